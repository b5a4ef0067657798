// SPDX-License-Identifier: GPL-3.0-or-later
// What the window tests ask Windows about the program's windows, from another process as a
// screen reader would, in UTF-8, fields split by tabs:
//   window_probe              one line per visible top-level window:
//     handle  class  owner  client-left  client-top  client-width  client-height  title  text...
//     where client-left/top is the client area's corner on the screen, owner is 0 for none, and
//     the texts are those of the window's child controls in Z order (a message box's static
//     text, a button's caption);
//   window_probe watch SECONDS  "ready", then a line per name, live region or alert event heard:
//     kind  handle  class  text
//   window_probe name HANDLE    the accessible names of the window's frame and client objects.
// Handles print in hexadecimal.
#include <oleacc.h>
#include <windows.h>

#include <cwchar>
#include <string>

namespace {

// Windows 8's event for a live region, which Windows 7's headers do not name.
constexpr DWORD kLiveRegionChanged = 0x8019;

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

std::wstring wideHex(HWND window) {
    const std::string digits = hex(window);
    return {digits.begin(), digits.end()};
}

void print(const std::wstring& text) {
    const std::string line = utf8(text + L'\n');
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), line.data(), static_cast<DWORD>(line.size()),
              &written, nullptr);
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

void CALLBACK heard(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD,
                    DWORD) {
    const wchar_t* kind = nullptr;
    if (event == EVENT_OBJECT_NAMECHANGE) {
        kind = L"name";
    } else if (event == kLiveRegionChanged) {
        kind = L"live";
    } else if (event == EVENT_SYSTEM_ALERT) {
        kind = L"alert";
    }
    if (kind == nullptr || window == nullptr || object != OBJID_CLIENT || child != CHILDID_SELF) {
        return;
    }
    wchar_t className[256] = L"";
    GetClassNameW(window, className, 256);
    print(std::wstring(kind) + L'\t' + wideHex(window) + L'\t' + className + L'\t' +
          windowText(window));
}

int watch(DWORD seconds) {
    const HWINEVENTHOOK hook = SetWinEventHook(EVENT_MIN, EVENT_MAX, nullptr, heard, 0, 0,
                                               WINEVENT_OUTOFCONTEXT | WINEVENT_SKIPOWNPROCESS);
    if (hook == nullptr) {
        return 1;
    }
    print(L"ready");
    // Out-of-context events come as messages to this thread.
    const ULONGLONG end = GetTickCount64() + seconds * 1000ULL;
    while (GetTickCount64() < end) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            DispatchMessageW(&message);
        }
    }
    UnhookWinEvent(hook);
    return 0;
}

bool printName(HWND window, LONG object, const wchar_t* label) {
    IAccessible* accessible = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(object), IID_IAccessible,
                                          reinterpret_cast<void**>(&accessible))) ||
        accessible == nullptr) {
        return false;
    }
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    const HRESULT result = accessible->get_accName(self, &name);
    accessible->Release();
    print(std::wstring(label) + L'\t' + (SUCCEEDED(result) && name != nullptr ? name : L""));
    SysFreeString(name);
    return SUCCEEDED(result);
}

int names(HWND window) {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const bool frame = printName(window, OBJID_WINDOW, L"window");
    const bool client = printName(window, OBJID_CLIENT, L"client");
    CoUninitialize();
    return frame && client ? 0 : 1;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc == 1) {
        return EnumWindows(printTopLevel, 0) ? 0 : 1;
    }
    if (argc == 3 && std::wcscmp(argv[1], L"watch") == 0) {
        return watch(std::wcstoul(argv[2], nullptr, 10));
    }
    if (argc == 3 && std::wcscmp(argv[1], L"name") == 0) {
        return names(
            reinterpret_cast<HWND>(static_cast<UINT_PTR>(std::wcstoul(argv[2], nullptr, 16))));
    }
    print(L"usage: window_probe [watch SECONDS | name HANDLE]");
    return 2;
}
