// SPDX-License-Identifier: GPL-3.0-or-later
// The least a window like the game's menu costs to start: a fixed-size tool window, centred by
// its frame, with four push buttons in the menu's places, driven by IsDialogMessage. Any button
// or the close box ends it. bench/windows_startup.sh times the game against it.
#include <windows.h>

namespace {

constexpr int kClientWidth = 447;
constexpr int kClientHeight = 142;
// No sizing border or maximize box, so the size stays fixed. AdjustWindowRectEx and
// CreateWindowExW must get the same styles, or the client area comes out the wrong size.
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kExStyle = WS_EX_TOOLWINDOW;

struct Button {
    const wchar_t* caption;
    int left;
    int width;
};

// The buttons stand 15 pixels apart: the first ends at 8 + 73 = 81 and the next starts at 96.
constexpr Button kButtons[] = {
    {L"Новичок", 8, 73},
    {L"Специалист", 96, 97},
    {L"Профессионал", 208, 121},
    {L"Выход", 344, 97},
};

// A button click destroys the window, WM_DESTROY posts WM_QUIT, and the message loop ends. The
// close box gets there through DefWindowProcW, which destroys the window on WM_CLOSE.
LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            if (HIWORD(wParam) == BN_CLICKED) {
                DestroyWindow(window);
            }
            return 0;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcW(window, message, wParam, lParam);
    }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"KvarnelyBaseline";
    if (RegisterClassW(&windowClass) == 0) {
        return 1;
    }

    // The frame is added outwards around the client rectangle, so left and top go negative and the
    // window's size is the difference of the edges.
    RECT frame{0, 0, kClientWidth, kClientHeight};
    AdjustWindowRectEx(&frame, kStyle, FALSE, kExStyle);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    HWND window = CreateWindowExW(kExStyle, windowClass.lpszClassName, L"Программа \"Кварнелы\"",
                                  kStyle, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                                  (GetSystemMetrics(SM_CYSCREEN) - height) / 2, width, height,
                                  nullptr, nullptr, instance, nullptr);
    if (window == nullptr) {
        return 1;
    }
    auto* font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    for (const Button& button : kButtons) {
        HWND control = CreateWindowExW(
            0, L"BUTTON", button.caption, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
            button.left, 8, button.width, 41, window, nullptr, instance, nullptr);
        if (control == nullptr) {
            return 1;
        }
        // Without this the buttons draw in the system font; the stock font needs no deleting.
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
    ShowWindow(window, show);

    MSG message;
    // GetMessageW gives 0 for WM_QUIT and -1 on failure; both end the loop.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // IsDialogMessageW handles Tab and the arrow keys and dispatches what it takes, so those
        // messages must not be dispatched again.
        if (!IsDialogMessageW(window, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return static_cast<int>(message.wParam);
}
