// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/window.h"

#include <string>

#include "design/window_design.h"
#include "win32/failure.h"
#include "win32/text.h"

namespace kvarnely::win32 {

// Joins a Windows window to a C++ object, so that its messages reach the object's virtual handle.
// The classes start out with DefWindowProcW; create, which needs its class registered by then,
// puts the object's address into the window's user data and then swaps in the shared procedure,
// which reads the address back for each message. Whichever side ends first cuts the tie: the
// destructor, or the procedure on WM_NCDESTROY.
void registerClasses(HINSTANCE instance, HICON icon, HICON smallIcon) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.hIcon = icon;
    windowClass.hIconSm = smallIcon;
    std::wstring names[] = {wide(windowName(WindowId::Form1)),
                            wide(windowName(WindowId::Form2)),
                            wide(windowName(WindowId::Form3)),
                            wide(windowName(WindowId::Form4)),
                            kCellClass,
                            kPanelClass};
    for (const std::wstring& name : names) {
        windowClass.lpszClassName = name.c_str();
        if (RegisterClassExW(&windowClass) == 0) {
            fail(L"Could not register the window class " + name + L".");
        }
    }
}

Window::~Window() {
    // Null when no window was made or when it went first, as a child does with its parent.
    if (hwnd_ != nullptr) {
        // Parted first, so that the messages of its end do not reach an object half gone.
        SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
        SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(DefWindowProcW));
        DestroyWindow(hwnd_);
    }
}

void Window::create(const wchar_t* className, const wchar_t* text, DWORD style, DWORD exStyle,
                    const RECT& box, HWND parent, std::wstring_view what) {
    // The box holds edges while Windows asks for a size: {10, 20, 110, 70} becomes 100 by 50 at
    // (10, 20).
    const HWND hwnd =
        CreateWindowExW(exStyle, className, text, style, box.left, box.top, box.right - box.left,
                        box.bottom - box.top, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (hwnd == nullptr) {
        fail(L"Could not create " + std::wstring(what) + L".");
    }
    hwnd_ = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    // Swapped in only now, so handle misses what Windows sends during CreateWindowExW, WM_CREATE
    // among it; set-up that depends on the window belongs after create.
    SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Window::procedure));
}

LRESULT Window::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(hwnd_, message, wParam, lParam);
}

LRESULT CALLBACK Window::procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* window = reinterpret_cast<Window*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (window == nullptr) {
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    // The last message a window gets. It bypasses handle, so an override cannot do its clean-up
    // there.
    if (message == WM_NCDESTROY) {
        // Gone with its parent: nothing is left to destroy.
        window->hwnd_ = nullptr;
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    return window->handle(message, wParam, lParam);
}

}  // namespace kvarnely::win32
