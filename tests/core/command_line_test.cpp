// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kvarnely {
namespace {

// Checks what the program makes of its arguments: whether to play, which exit code to give and
// what to say in which language. readCommandLine returns the decision with its text in two forms,
// output and dialog, and messageLanguage picks the language from three locale settings. Two tables
// cover the decisions and the languages; the tests between them look at the wording and line
// breaks of the texts.
struct CommandLineCase {
    const char* name;
    // Without the program's own name: an empty list is a start with no arguments. The views point
    // at string literals, so they stay valid for the whole run.
    std::vector<std::string_view> arguments;
    Language language;
    bool play;
    // 0 for playing, help and version, 2 for an option that is refused.
    int exitCode;
    std::string_view firstLine;  // of the output; empty when the game starts
};

class CommandLineTest : public testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLineTest, DecidesAndSays) {
    const CommandLineCase& row = GetParam();
    const CommandLine command = readCommandLine(row.arguments, row.language);
    EXPECT_EQ(command.play, row.play);
    EXPECT_EQ(command.exitCode, row.exitCode);
    // Cuts the output at its first line break. Empty output has none, find gives npos, and substr
    // returns the empty string that rows starting the game expect.
    EXPECT_EQ(command.output.substr(0, command.output.find('\n')), row.firstLine);
    // A start of the game prints nothing, so only real output has to end its last line.
    if (!command.output.empty()) {
        EXPECT_TRUE(command.output.ends_with('\n'));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CommandLineTest,
    testing::Values(
        CommandLineCase{"no_arguments_plays", {}, Language::English, true, 0, ""},
        CommandLineCase{
            "help", {"--help"}, Language::English, false, 0, "Usage: kvarnely [OPTION]"},
        CommandLineCase{"short_help_in_russian",
                        {"-h"},
                        Language::Russian,
                        false,
                        0,
                        "Использование: kvarnely [ПАРАМЕТР]"},
        CommandLineCase{"version",
                        {"--version"},
                        Language::Russian,
                        false,
                        0,
                        "kvarnely " KVARNELY_PROJECT_VERSION},
        CommandLineCase{"unknown_option",
                        {"--level=3"},
                        Language::English,
                        false,
                        2,
                        "kvarnely: unknown option '--level=3'"},
        CommandLineCase{"unknown_option_in_russian",
                        {"-v"},
                        Language::Russian,
                        false,
                        2,
                        "kvarnely: неизвестный параметр «-v»"},
        CommandLineCase{"help_the_windows_way",
                        {"/?"},
                        Language::English,
                        false,
                        0,
                        "Usage: kvarnely [OPTION]"},
        CommandLineCase{"help_the_other_windows_way",
                        {"-?"},
                        Language::Russian,
                        false,
                        0,
                        "Использование: kvarnely [ПАРАМЕТР]"},
        // A file dropped on the program, or a shortcut's parameter, does not stop the game.
        CommandLineCase{
            "a_file_is_ignored", {"C:\\Users\\me\\game.txt"}, Language::English, true, 0, ""},
        CommandLineCase{"an_option_after_a_file_decides",
                        {"game.txt", "--bogus"},
                        Language::Russian,
                        false,
                        2,
                        "kvarnely: неизвестный параметр «--bogus»"},
        CommandLineCase{"first_argument_decides",
                        {"--version", "--bogus"},
                        Language::English,
                        false,
                        0,
                        "kvarnely " KVARNELY_PROJECT_VERSION},
        CommandLineCase{"help_after_a_wrong_one",
                        {"--bogus", "--help"},
                        Language::English,
                        false,
                        2,
                        "kvarnely: unknown option '--bogus'"},
        // Qt's own options are not the program's: it documents none of them.
        CommandLineCase{"qt_option",
                        {"-platform", "offscreen"},
                        Language::English,
                        false,
                        2,
                        "kvarnely: unknown option '-platform'"}),
    [](const testing::TestParamInfo<CommandLineCase>& info) { return info.param.name; });

TEST(CommandLine, RefusalEndsWithTheHint) {
    // The line break in front of the hint is part of the check: the hint has to be the whole last
    // line, not the tail of another sentence.
    EXPECT_TRUE(readCommandLine(std::vector<std::string_view>{"-x"}, Language::English)
                    .output.ends_with("\nTry 'kvarnely --help' for more information.\n"));
    EXPECT_TRUE(readCommandLine(std::vector<std::string_view>{"-x"}, Language::Russian)
                    .output.ends_with("\nСправка: kvarnely --help\n"));
}

TEST(CommandLine, HelpNamesEveryOption) {
    for (const Language language : {Language::English, Language::Russian}) {
        const CommandLine help = readCommandLine(std::vector<std::string_view>{"--help"}, language);
        // Both forms of the help are searched, so an option added to one and forgotten in the
        // other fails here.
        for (const std::string& text : {help.output, help.dialog}) {
            for (const char* option : {"-h", "--help", "-?", "/?", "--version"}) {
                EXPECT_NE(text.find(option), std::string::npos) << option << " in\n" << text;
            }
        }
    }
}

// A message box wraps its own lines: its text breaks only between paragraphs and between the
// lines of the option list, never inside a sentence.
TEST(CommandLine, DialogTextIsWrittenForABox) {
    // One list for each kind of text: help, a refusal and the version.
    const std::vector<std::vector<std::string_view>> asked{{"--help"}, {"--bogus"}, {"--version"}};
    for (const Language language : {Language::English, Language::Russian}) {
        for (const auto& arguments : asked) {
            const std::string dialog = readCommandLine(arguments, language).dialog;
            // Adds the whole text to any failure below, as a position alone would say little.
            SCOPED_TRACE(dialog);
            // Ends the test at once, for the checks that follow need a text to look at.
            ASSERT_FALSE(dialog.empty());
            EXPECT_FALSE(dialog.ends_with('\n'));
            // Visits each line break and looks at its neighbours. In "One.\n\nTwo" the breaks are
            // at 4 and 5, and each has the other beside it, so both count as a paragraph's end.
            for (std::size_t at = dialog.find('\n'); at != std::string::npos;
                 at = dialog.find('\n', at + 1)) {
                const bool paragraph = dialog[at - 1] == '\n' || dialog[at + 1] == '\n';
                // A single break passes only after a full stop, so each line of the option list
                // has to end with one.
                const bool sentence = dialog[at - 1] == '.';
                EXPECT_TRUE(paragraph || sentence) << "a break inside a sentence at " << at;
            }
        }
    }
}

// The three settings stand in their order of precedence. A null pointer means the variable is not
// set.
struct LanguageCase {
    const char* name;
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    Language expected;
};

class MessageLanguageTest : public testing::TestWithParam<LanguageCase> {};

TEST_P(MessageLanguageTest, FollowsThePosixOrder) {
    const LanguageCase& row = GetParam();
    // The first setting that is neither null nor empty decides alone. With LC_MESSAGES at "C" and
    // LANG at "ru_RU.UTF-8" the answer is English: a later Russian setting is not consulted.
    EXPECT_EQ(messageLanguage(row.lcAll, row.lcMessages, row.lang), row.expected);
}

// The language code is compared as a whole: "ru" and "ru_UA.UTF-8" are Russian whatever the
// territory, while "rue_UA.UTF-8" only begins with the same letters and gives English. GoogleTest
// builds test names from the row names, which must therefore be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Rows, MessageLanguageTest,
    testing::Values(
        LanguageCase{"nothing_set", nullptr, nullptr, nullptr, Language::English},
        LanguageCase{"lang_russian", nullptr, nullptr, "ru_RU.UTF-8", Language::Russian},
        LanguageCase{"bare_ru", nullptr, nullptr, "ru", Language::Russian},
        LanguageCase{"lc_messages_beats_lang", nullptr, "C", "ru_RU.UTF-8", Language::English},
        LanguageCase{"lc_all_beats_both", "ru_UA.UTF-8", "en_GB.UTF-8", "C", Language::Russian},
        LanguageCase{"empty_counts_as_unset", "", "", "ru_RU.UTF-8", Language::Russian},
        LanguageCase{"c_locale", "C.UTF-8", nullptr, "ru_RU.UTF-8", Language::English},
        LanguageCase{"rusyn_is_not_russian", nullptr, nullptr, "rue_UA.UTF-8", Language::English}),
    [](const testing::TestParamInfo<LanguageCase>& info) { return info.param.name; });

}  // namespace
}  // namespace kvarnely
