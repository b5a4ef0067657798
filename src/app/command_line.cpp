// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

#include <cstdlib>

namespace kvarnely {

namespace {

constexpr std::string_view kUsageEnglish =
    "Usage: kvarnely [OPTION]\n"
    "Noughts and crosses against the computer, at three levels.\n"
    "Without an option the game starts with its level menu.\n"
    "\n"
    "  -h, --help     show this help and exit\n"
    "      --version  show the version and exit\n";

constexpr std::string_view kUsageRussian =
    "Использование: kvarnely [ПАРАМЕТР]\n"
    "Крестики-нолики против компьютера, три уровня.\n"
    "Без параметров игра открывает меню уровней.\n"
    "\n"
    "  -h, --help     показать эту справку и выйти\n"
    "      --version  показать версию и выйти\n";

// Exit status of a command line the program does not understand, as in the usual tools.
constexpr int kUsageError = 2;

bool isSet(const char* value) {
    return value != nullptr && *value != '\0';
}

std::string refusal(std::string_view argument, Language language) {
    const bool option = argument.starts_with('-');
    std::string text = "kvarnely: ";
    if (language == Language::Russian) {
        text += option ? "неизвестный параметр «" : "лишний аргумент «";
        text += argument;
        text += "»\nСправка: kvarnely --help\n";
    } else {
        text += option ? "unknown option '" : "unexpected argument '";
        text += argument;
        text += "'\nTry 'kvarnely --help' for more information.\n";
    }
    return text;
}

}  // namespace

std::string_view programVersion() {
    return KVARNELY_VERSION;
}

Language messageLanguage(const char* lcAll, const char* lcMessages, const char* lang) {
    const char* chosen = isSet(lcAll) ? lcAll : isSet(lcMessages) ? lcMessages : lang;
    if (!isSet(chosen)) {
        return Language::English;
    }
    // "ru", "ru_RU.UTF-8", "ru_UA@..." but not "rue" or "run".
    const std::string_view name(chosen);
    const bool russian =
        name.starts_with("ru") &&
        (name.size() == 2 || std::string_view("_.@").find(name[2]) != std::string_view::npos);
    return russian ? Language::Russian : Language::English;
}

Language messageLanguage() {
    return messageLanguage(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

CommandLine readCommandLine(std::span<const std::string_view> arguments, Language language) {
    if (arguments.empty()) {
        return {};
    }
    const std::string_view first = arguments.front();
    if (first == "-h" || first == "--help") {
        return {false, 0,
                std::string(language == Language::Russian ? kUsageRussian : kUsageEnglish)};
    }
    if (first == "--version") {
        return {false, 0, "kvarnely " + std::string(programVersion()) + "\n"};
    }
    return {false, kUsageError, refusal(first, language)};
}

}  // namespace kvarnely
