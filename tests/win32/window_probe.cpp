// SPDX-License-Identifier: GPL-3.0-or-later
// What the window tests ask Windows about the program's windows, from another process as a
// screen reader would, in UTF-8, fields split by tabs:
//   window_probe              one line per visible top-level window:
//     handle  class  owner  client-left  client-top  client-width  client-height  title  text...
//     where client-left/top is the client area's corner on the screen, owner is 0 for none, and
//     the texts are those of the window's child controls in Z order (a message box's static
//     text, a button's caption);
//   window_probe watch SECONDS  "ready", then a line per name, live region or alert event heard,
//     and per window made ("created"): kind  handle  class  text  time, the time in
//     milliseconds when the event was raised (Wine delivers events out of their order)
//   window_probe controls HANDLE  a line per child control of the window, as its accessible
//     object tells a screen reader of it: "shown" or "hidden" (invisible to readers), its role,
//     its name;
//   window_probe name HANDLE    the accessible names of the window's frame and client objects.
//   window_probe press HANDLE NAME  of the child control of window HANDLE with that text,
//                               "available" or "unavailable" as its accessible object says, then
//                               presses it through that object as a screen reader does;
//   window_probe version FILE   the file's version resource: "fixed  FileVersion  a.b.c.d" (and
//                               ProductVersion), then for each of its translations
//                               "LLLLCCCC  Name  value" (LLLL the language, CCCC the code page);
//   window_probe icons FILE     the images of the file's first icon, the one the shell shows:
//                               "WxH  bits  png|bmp";
//   window_probe manifest FILE  the file's manifest as it is;
//   window_probe link FILE      the program a shortcut (.lnk) starts, then its description;
//   window_probe dpi HANDLE DPI sends the window WM_DPICHANGED for that DPI, as a move to
//                               another monitor does.
// Handles print in hexadecimal.
#include <oleacc.h>
#include <windows.h>

#include <shlobj.h>

#include <cstring>
#include <cwchar>
#include <string>
#include <vector>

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
                    DWORD time) {
    const wchar_t* kind = nullptr;
    LONG whole = OBJID_CLIENT;
    if (event == EVENT_OBJECT_NAMECHANGE) {
        kind = L"name";
    } else if (event == kLiveRegionChanged) {
        kind = L"live";
    } else if (event == EVENT_SYSTEM_ALERT) {
        kind = L"alert";
    } else if (event == EVENT_OBJECT_CREATE) {
        kind = L"created";
        whole = OBJID_WINDOW;
    }
    if (kind == nullptr || window == nullptr || object != whole || child != CHILDID_SELF) {
        return;
    }
    wchar_t className[256] = L"";
    GetClassNameW(window, className, 256);
    print(std::wstring(kind) + L'\t' + wideHex(window) + L'\t' + className + L'\t' +
          windowText(window) + L'\t' + std::to_wstring(time));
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

// The child id by which an accessible object means itself.
VARIANT itself() {
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    return self;
}

bool printName(HWND window, LONG object, const wchar_t* label) {
    IAccessible* accessible = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(object), IID_IAccessible,
                                          reinterpret_cast<void**>(&accessible))) ||
        accessible == nullptr) {
        return false;
    }
    VARIANT self = itself();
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

BOOL CALLBACK printControl(HWND control, LPARAM parent) {
    if (GetParent(control) != reinterpret_cast<HWND>(parent)) {
        return TRUE;
    }
    IAccessible* accessible = nullptr;
    if (FAILED(AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT),
                                          IID_IAccessible,
                                          reinterpret_cast<void**>(&accessible))) ||
        accessible == nullptr) {
        print(L"?\t?\t" + windowText(control));
        return TRUE;
    }
    VARIANT self = itself();
    VARIANT state;
    VariantInit(&state);
    VARIANT role;
    VariantInit(&role);
    BSTR name = nullptr;
    const bool hidden = SUCCEEDED(accessible->get_accState(self, &state)) && state.vt == VT_I4 &&
                        (state.lVal & STATE_SYSTEM_INVISIBLE) != 0;
    wchar_t roleText[64] = L"?";
    if (SUCCEEDED(accessible->get_accRole(self, &role)) && role.vt == VT_I4) {
        GetRoleTextW(static_cast<DWORD>(role.lVal), roleText, 64);
    }
    accessible->get_accName(self, &name);
    print(std::wstring(hidden ? L"hidden" : L"shown") + L'\t' + roleText + L'\t' +
          (name != nullptr ? name : L""));
    SysFreeString(name);
    accessible->Release();
    return TRUE;
}

int controls(HWND window) {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    EnumChildWindows(window, printControl, reinterpret_cast<LPARAM>(window));
    CoUninitialize();
    return 0;
}

struct Named {
    std::wstring text;
    HWND found = nullptr;
};

BOOL CALLBACK findNamed(HWND child, LPARAM named) {
    auto& wanted = *reinterpret_cast<Named*>(named);
    if (windowText(child) == wanted.text) {
        wanted.found = child;
        return FALSE;
    }
    return TRUE;
}

int press(HWND window, const wchar_t* name) {
    Named named{name};
    EnumChildWindows(window, findNamed, reinterpret_cast<LPARAM>(&named));
    if (named.found == nullptr) {
        print(L"no such control");
        return 1;
    }
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    IAccessible* accessible = nullptr;
    bool pressed = false;
    if (SUCCEEDED(AccessibleObjectFromWindow(named.found, static_cast<DWORD>(OBJID_CLIENT),
                                             IID_IAccessible,
                                             reinterpret_cast<void**>(&accessible))) &&
        accessible != nullptr) {
        VARIANT self = itself();
        VARIANT state;
        VariantInit(&state);
        if (SUCCEEDED(accessible->get_accState(self, &state)) && state.vt == VT_I4) {
            print((state.lVal & STATE_SYSTEM_UNAVAILABLE) != 0 ? L"unavailable" : L"available");
        }
        pressed = SUCCEEDED(accessible->accDoDefaultAction(self));
        accessible->Release();
    }
    CoUninitialize();
    return pressed ? 0 : 1;
}

std::wstring fourHex(unsigned value) {
    wchar_t digits[8];
    wsprintfW(digits, L"%04x", value & 0xFFFFU);
    return digits;
}

std::wstring dotted(DWORD high, DWORD low) {
    return std::to_wstring(HIWORD(high)) + L'.' + std::to_wstring(LOWORD(high)) + L'.' +
           std::to_wstring(HIWORD(low)) + L'.' + std::to_wstring(LOWORD(low));
}

int version(const wchar_t* file) {
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(file, &ignored);
    std::vector<BYTE> data(size);
    if (size == 0 || GetFileVersionInfoW(file, 0, size, data.data()) == 0) {
        print(L"no version resource");
        return 1;
    }
    void* value = nullptr;
    UINT length = 0;
    if (VerQueryValueW(data.data(), L"\\", &value, &length) == 0 ||
        length < sizeof(VS_FIXEDFILEINFO)) {
        return 1;
    }
    const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
    print(L"fixed\tFileVersion\t" + dotted(fixed->dwFileVersionMS, fixed->dwFileVersionLS));
    print(L"fixed\tProductVersion\t" +
          dotted(fixed->dwProductVersionMS, fixed->dwProductVersionLS));
    if (VerQueryValueW(data.data(), L"\\VarFileInfo\\Translation", &value, &length) == 0) {
        return 1;
    }
    const auto* pairs = static_cast<const WORD*>(value);
    const UINT words = length / sizeof(WORD);
    for (UINT i = 0; i + 1 < words; i += 2) {
        const std::wstring block = fourHex(pairs[i]) + fourHex(pairs[i + 1]);
        for (const wchar_t* name :
             {L"CompanyName", L"FileDescription", L"FileVersion", L"InternalName",
              L"LegalCopyright", L"OriginalFilename", L"ProductName", L"ProductVersion"}) {
            const std::wstring path = L"\\StringFileInfo\\" + block + L"\\" + name;
            if (VerQueryValueW(data.data(), path.c_str(), &value, &length) != 0) {
                print(block + L'\t' + name + L'\t' + static_cast<const wchar_t*>(value));
            }
        }
    }
    return 0;
}

HMODULE resourcesOf(const wchar_t* file) {
    return LoadLibraryExW(file, nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
}

std::vector<BYTE> resource(HMODULE module, const wchar_t* name, const wchar_t* type) {
    const HRSRC found = FindResourceW(module, name, type);
    const HGLOBAL loaded = found != nullptr ? LoadResource(module, found) : nullptr;
    const auto* first = static_cast<const BYTE*>(LockResource(loaded));
    if (first == nullptr) {
        return {};
    }
    return {first, first + SizeofResource(module, found)};
}

BOOL CALLBACK firstName(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR found) {
    // Icons here are named by number; a name by string would need copying.
    *reinterpret_cast<LPWSTR*>(found) = name;
    return FALSE;
}

// An icon group's entries as the resource stores them (GRPICONDIRENTRY), 14 bytes each.
#pragma pack(push, 2)
struct IconEntry {
    BYTE width;
    BYTE height;
    BYTE colours;
    BYTE reserved;
    WORD planes;
    WORD bits;
    DWORD bytes;
    WORD id;
};
#pragma pack(pop)

int iconImages(const wchar_t* file) {
    const HMODULE module = resourcesOf(file);
    LPWSTR group = nullptr;
    if (module == nullptr) {
        return 1;
    }
    EnumResourceNamesW(module, RT_GROUP_ICON, firstName, reinterpret_cast<LONG_PTR>(&group));
    const std::vector<BYTE> directory =
        group != nullptr ? resource(module, group, RT_GROUP_ICON) : std::vector<BYTE>{};
    if (directory.size() < 6) {
        print(L"no icon");
        return 1;
    }
    WORD count = 0;
    std::memcpy(&count, directory.data() + 4, sizeof(count));
    for (WORD i = 0; i < count && 6 + (i + 1) * sizeof(IconEntry) <= directory.size(); ++i) {
        IconEntry entry{};
        std::memcpy(&entry, directory.data() + 6 + i * sizeof(IconEntry), sizeof(entry));
        const std::vector<BYTE> image = resource(module, MAKEINTRESOURCEW(entry.id), RT_ICON);
        const bool png = image.size() > 8 && std::memcmp(image.data(), "\x89PNG", 4) == 0;
        const int width = entry.width == 0 ? 256 : entry.width;
        const int height = entry.height == 0 ? 256 : entry.height;
        print(std::to_wstring(width) + L'x' + std::to_wstring(height) + L'\t' +
              std::to_wstring(entry.bits) + L'\t' + (png ? L"png" : L"bmp"));
    }
    FreeLibrary(module);
    return 0;
}

int manifest(const wchar_t* file) {
    const HMODULE module = resourcesOf(file);
    if (module == nullptr) {
        return 1;
    }
    const std::vector<BYTE> text =
        resource(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));  // RT_MANIFEST
    FreeLibrary(module);
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), text.data(), static_cast<DWORD>(text.size()),
              &written, nullptr);
    return text.empty() ? 1 : 0;
}

// Sends the window WM_DPICHANGED for that density, as Windows does when it moves to a monitor of
// another: the suggested frame keeps its corner and scales its size, in a RECT written into the
// window's own process, where lParam points.
int changeDpi(HWND window, int dpi) {
    constexpr UINT kDpiChanged = 0x02E0;
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    const HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_WRITE, FALSE, pid);
    if (process == nullptr) {
        return 1;
    }
    RECT frame{};
    GetWindowRect(window, &frame);
    void* remote = VirtualAllocEx(process, nullptr, sizeof(RECT), MEM_COMMIT, PAGE_READWRITE);
    const bool sent = remote != nullptr &&
                      WriteProcessMemory(process, remote, &frame, sizeof(frame), nullptr) != 0;
    if (sent) {
        SendMessageW(window, kDpiChanged, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(remote));
    }
    if (remote != nullptr) {
        VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    }
    CloseHandle(process);
    return sent ? 0 : 1;
}

int linkTarget(const wchar_t* file) {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    IShellLinkW* link = nullptr;
    IPersistFile* persist = nullptr;
    wchar_t target[MAX_PATH] = L"";
    wchar_t description[INFOTIPSIZE] = L"";
    bool read = false;
    if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                   reinterpret_cast<void**>(&link)))) {
        if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&persist)))) {
            read = SUCCEEDED(persist->Load(file, STGM_READ)) &&
                   SUCCEEDED(link->GetPath(target, MAX_PATH, nullptr, 0)) &&
                   SUCCEEDED(link->GetDescription(description, INFOTIPSIZE));
            persist->Release();
        }
        link->Release();
    }
    CoUninitialize();
    if (read) {
        print(target);
        print(description);
    }
    return read ? 0 : 1;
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
    if (argc == 3 && std::wcscmp(argv[1], L"controls") == 0) {
        return controls(
            reinterpret_cast<HWND>(static_cast<UINT_PTR>(std::wcstoul(argv[2], nullptr, 16))));
    }
    if (argc == 4 && std::wcscmp(argv[1], L"press") == 0) {
        return press(
            reinterpret_cast<HWND>(static_cast<UINT_PTR>(std::wcstoul(argv[2], nullptr, 16))),
            argv[3]);
    }
    if (argc == 3 && std::wcscmp(argv[1], L"version") == 0) {
        return version(argv[2]);
    }
    if (argc == 3 && std::wcscmp(argv[1], L"icons") == 0) {
        return iconImages(argv[2]);
    }
    if (argc == 3 && std::wcscmp(argv[1], L"manifest") == 0) {
        return manifest(argv[2]);
    }
    if (argc == 4 && std::wcscmp(argv[1], L"dpi") == 0) {
        return changeDpi(
            reinterpret_cast<HWND>(static_cast<UINT_PTR>(std::wcstoul(argv[2], nullptr, 16))),
            static_cast<int>(std::wcstoul(argv[3], nullptr, 10)));
    }
    if (argc == 3 && std::wcscmp(argv[1], L"link") == 0) {
        return linkTarget(argv[2]);
    }
    print(
        L"usage: window_probe [watch SECONDS | name HANDLE | controls HANDLE | press HANDLE NAME | "
        L"version FILE | "
        L"icons FILE | "
        L"manifest FILE | link FILE (its target, then its description) | dpi HANDLE DPI]");
    return 2;
}
