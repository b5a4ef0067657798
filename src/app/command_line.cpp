// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

#include <algorithm>
#include <cstdlib>

namespace kvarnely {

namespace {

// Turns the arguments after the program's name into a CommandLine: the default one, which starts
// the game, or one that carries a text and an exit status. readCommandLine looks for the first
// argument isOption accepts and answers with a usage text, the version or a refusal, in the
// language it is handed. messageLanguage derives such a language from locale names. Each answer is
// worded twice, for a terminal and for a message box, and nothing here prints or exits.
constexpr std::string_view kUsageEnglish =
    "Usage: kvarnely [OPTION]\n"
    "Noughts and crosses against the computer, at three levels.\n"
    "Without an option the game starts with its level menu; other arguments,\n"
    "such as a file dropped on the program, are ignored.\n"
    "\n"
    "  -h, --help, -?, /?  show this help and exit\n"
    "      --version       show the version and exit\n";

constexpr std::string_view kUsageRussian =
    "Использование: kvarnely [ПАРАМЕТР]\n"
    "Крестики-нолики против компьютера, три уровня.\n"
    "Без параметров игра открывает меню уровней; прочие аргументы,\n"
    "например брошенный на программу файл, пропускаются.\n"
    "\n"
    "  -h, --help, -?, /?  показать эту справку и выйти\n"
    "      --version       показать версию и выйти\n";

// A literal without \n at its end runs on into the next one, so a paragraph reaches the box as a
// single line. The space before such a closing quote keeps two words from joining.
constexpr std::string_view kDialogUsageEnglish =
    "Noughts and crosses against the computer, at three levels.\n"
    "\n"
    "Without an option the game starts with its level menu; other arguments, such as a file "
    "dropped on the program, are ignored.\n"
    "\n"
    "kvarnely --help (or -h, -?, /?) shows this help.\n"
    "kvarnely --version shows the version.";

constexpr std::string_view kDialogUsageRussian =
    "Крестики-нолики против компьютера, три уровня.\n"
    "\n"
    "Без параметров игра открывает меню уровней; прочие аргументы, например брошенный на "
    "программу файл, пропускаются.\n"
    "\n"
    "kvarnely --help (или -h, -?, /?) показывает эту справку.\n"
    "kvarnely --version показывает версию.";

// Exit status of a command line the program does not understand, as in the usual tools.
constexpr int kUsageError = 2;

// Null is tested before the first character is read, as getenv gives null for a variable that is
// not set.
bool isSet(const char* value) {
    return value != nullptr && *value != '\0';
}

// An option begins with '-'; "/?" is the Windows way of asking for help. Anything else (a file
// dropped on the program, a shortcut's parameter) is no option.
bool isOption(std::string_view argument) {
    // A lone "-" or "--" passes as an option too and ends up refused; an empty argument does not
    // pass and is ignored.
    return argument.starts_with('-') || argument == "/?";
}

std::string dialogRefusal(std::string_view option, Language language) {
    if (language == Language::Russian) {
        return "Неизвестный параметр «" + std::string(option) +
               "».\n\nkvarnely --help показывает, какие параметры есть.";
    }
    return "Unknown option '" + std::string(option) +
           "'.\n\nkvarnely --help shows the options there are.";
}

std::string refusal(std::string_view option, Language language) {
    std::string text = "kvarnely: ";
    if (language == Language::Russian) {
        text += "неизвестный параметр «";
        text += option;
        text += "»\nСправка: kvarnely --help\n";
    } else {
        text += "unknown option '";
        text += option;
        text += "'\nTry 'kvarnely --help' for more information.\n";
    }
    return text;
}

}  // namespace

std::string_view programVersion() {
    return KVARNELY_VERSION;
}

Language messageLanguage(const char* lcAll, const char* lcMessages, const char* lang) {
    // The first value set decides alone, whatever it names: LC_ALL=C with LANG=ru_RU.UTF-8 gives
    // English.
    const char* chosen = isSet(lcAll) ? lcAll : isSet(lcMessages) ? lcMessages : lang;
    // lang was taken unchecked, so it may still be null or empty here, and a string_view must not
    // be built from null.
    if (!isSet(chosen)) {
        return Language::English;
    }
    // "ru", "ru_RU.UTF-8", "ru_UA@..." but not "rue" or "run".
    const std::string_view name(chosen);
    // The size is tested before name[2] is read. "ru.UTF-8" has '.' there and passes, "rue" has
    // 'e' and fails; capitals do not match.
    const bool russian =
        name.starts_with("ru") &&
        (name.size() == 2 || std::string_view("_.@").find(name[2]) != std::string_view::npos);
    return russian ? Language::Russian : Language::English;
}

Language messageLanguage() {
    return messageLanguage(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

CommandLine readCommandLine(std::span<const std::string_view> arguments, Language language) {
    // The search stops at the first option, so "notes.txt --version --help" gives the version, and
    // an unknown option further on goes unnoticed.
    const auto found = std::find_if(arguments.begin(), arguments.end(), isOption);
    if (found == arguments.end()) {
        // The defaults of CommandLine: play is true and both texts are empty.
        return {};
    }
    const std::string_view first = *found;
    const bool russian = language == Language::Russian;
    if (first == "-h" || first == "--help" || first == "-?" || first == "/?") {
        return {false, 0, std::string(russian ? kUsageRussian : kUsageEnglish),
                std::string(russian ? kDialogUsageRussian : kDialogUsageEnglish)};
    }
    if (first == "--version") {
        const std::string version = "kvarnely " + std::string(programVersion());
        return {false, 0, version + "\n", version};
    }
    // The non-zero status also sends the refusal to standard error, where help and version go to
    // standard output.
    return {false, kUsageError, refusal(first, language), dialogRefusal(first, language)};
}

}  // namespace kvarnely
