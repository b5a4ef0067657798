// SPDX-License-Identifier: GPL-3.0-or-later
// What the window tests ask Windows about the program's windows, from another process as a
// screen reader would: one line per visible top-level window, in UTF-8, fields split by tabs:
//   handle  class  owner  client-left  client-top  client-width  client-height  title  text...
// where client-left/top is the client area's corner on the screen, owner is 0 for none, and the
// texts are those of the window's child controls in Z order (a message box's static text, a
// button's caption). Handles print in hexadecimal.
#include <windows.h>

#include <string>

namespace {

std::string utf8(const std::wstring& text) {
    if (text.empty()) {
        return {};
    }
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string result(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), result.data(), size,
                        nullptr, nullptr);
    return result;
}

// The text through WM_GETTEXT, which reaches a control of another process (GetWindowText
// would not).
std::wstring windowText(HWND window) {
    DWORD_PTR length = 0;
    if (SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 1000, &length) == 0) {
        return L"?";
    }
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                        SMTO_ABORTIFHUNG, 1000, &copied);
    text.resize(copied);
    // A tab or line break inside would split the line's fields.
    for (wchar_t& c : text) {
        if (c == L'\t' || c == L'\r' || c == L'\n') {
            c = L' ';
        }
    }
    return text;
}

std::string hex(HWND window) {
    char digits[20];
    wsprintfA(digits, "%lx", static_cast<unsigned long>(reinterpret_cast<UINT_PTR>(window)));
    return digits;
}

std::string line;

BOOL CALLBACK addChild(HWND child, LPARAM parent) {
    if (GetParent(child) == reinterpret_cast<HWND>(parent)) {
        line += '\t' + utf8(windowText(child));
    }
    return TRUE;
}

BOOL CALLBACK printTopLevel(HWND window, LPARAM) {
    if (!IsWindowVisible(window)) {
        return TRUE;
    }
    wchar_t className[256] = L"";
    GetClassNameW(window, className, 256);
    RECT client{};
    GetClientRect(window, &client);
    POINT corner{0, 0};
    ClientToScreen(window, &corner);
    line = hex(window) + '\t' + utf8(className) + '\t' + hex(GetWindow(window, GW_OWNER)) + '\t' +
           std::to_string(corner.x) + '\t' + std::to_string(corner.y) + '\t' +
           std::to_string(client.right) + '\t' + std::to_string(client.bottom) + '\t' +
           utf8(windowText(window));
    EnumChildWindows(window, addChild, reinterpret_cast<LPARAM>(window));
    line += '\n';
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), line.data(), static_cast<DWORD>(line.size()),
              &written, nullptr);
    return TRUE;
}

}  // namespace

int wmain() {
    return EnumWindows(printTopLevel, 0) ? 0 : 1;
}
