// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace kvarnely {

// The program's version, as the build gives it.
[[nodiscard]] std::string_view programVersion();

enum class Language { English, Russian };

// The language of the user's messages by POSIX precedence: the first of LC_ALL, LC_MESSAGES and
// LANG that is set and not empty; Russian if it names ru, otherwise English. Null means unset.
[[nodiscard]] Language messageLanguage(const char* lcAll, const char* lcMessages, const char* lang);
// The same, read from the environment.
[[nodiscard]] Language messageLanguage();

// What the command line asks for. When play is false the program prints output (to standard
// output when exitCode is 0, to standard error otherwise) and ends with exitCode, before any
// window system is touched; where it has no stream to print to (a Windows program started from
// the desktop), it shows dialog in a message box instead: the same words written for a box that
// wraps its own lines, in paragraphs rather than a terminal's columns.
struct CommandLine {
    bool play = true;
    int exitCode = 0;
    std::string output;
    std::string dialog;
};

// Reads the arguments after the program's name: the first option decides; arguments that are no
// option (not beginning with '-', nor "/?") are ignored, so a file dropped on the program starts
// the game. Help is -h, --help, and the Windows ways -? and /?.
[[nodiscard]] CommandLine readCommandLine(std::span<const std::string_view> arguments,
                                          Language language);

}  // namespace kvarnely
