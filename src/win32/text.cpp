// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/text.h"

#include <windows.h>

namespace kvarnely::win32 {

// Converts text in two passes: a call without a buffer returns the size needed, and a second fills
// a string of that size. Lengths are passed explicitly, so the views need no terminator. Empty
// text returns early, because both system functions treat a length of 0 as an error.
std::wstring wide(std::string_view utf8) {
    if (utf8.empty()) {
        return {};
    }
    const int length = static_cast<int>(utf8.size());
    const int size = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, nullptr, 0);
    std::wstring text(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, text.data(), size);
    return text;
}

std::string narrow(std::wstring_view utf16) {
    if (utf16.empty()) {
        return {};
    }
    const int length = static_cast<int>(utf16.size());
    // For CP_UTF8 the last two arguments, the default character and its flag, must be null.
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, utf16.data(), length, nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, utf16.data(), length, text.data(), size, nullptr, nullptr);
    return text;
}

}  // namespace kvarnely::win32
