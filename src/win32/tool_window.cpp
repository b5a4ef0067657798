// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/tool_window.h"

#include <string>
#include <utility>

#include "app/placement.h"
#include "win32/accessible.h"
#include "win32/application.h"
#include "win32/failure.h"
#include "win32/text.h"

namespace kvarnely::win32 {

namespace {

constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
// A tool window has the narrow title bar and stays out of the task bar.
constexpr DWORD kExStyle = WS_EX_TOOLWINDOW;
constexpr UINT_PTR kTimer1 = 1;
// Windows 8.1's message, which Windows 7's headers do not name.
constexpr UINT kDpiChanged = 0x02E0;

// AdjustWindowRectExForDpi where Windows has it (10, 1607 on), for a frame at another density
// than the system's; AdjustWindowRectEx, at the system's, where it has not.
BOOL adjustedForDpi(RECT& frame, int dpi) {
    using Adjust = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
    static const auto adjust = reinterpret_cast<Adjust>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"user32.dll"), "AdjustWindowRectExForDpi")));
    if (adjust != nullptr) {
        return adjust(&frame, kStyle, FALSE, kExStyle, static_cast<UINT>(dpi));
    }
    return AdjustWindowRectEx(&frame, kStyle, FALSE, kExStyle);
}

}  // namespace

ToolWindow::ToolWindow(Application& application, WindowInstance instance)
    : application_(application), instance_(instance), screen_(application.screen()) {
    const WindowDesign design = windowDesign(instance.id);
    const SIZE frame = frameSize();
    const std::wstring className = wide(design.name);
    const std::wstring caption = wide(design.caption);
    create(className.c_str(), caption.c_str(), kStyle, kExStyle, {0, 0, frame.cx, frame.cy},
           nullptr, L"the window " + className);
    if (SetTimer(hwnd(), kTimer1, static_cast<UINT>(design.banner.timerIntervalMs), nullptr) == 0) {
        fail(L"Could not start the timer of the window " + className + L".");
    }
}

SIZE ToolWindow::frameSize() const {
    const WindowDesign design = windowDesign(instance_.id);
    RECT frame{0, 0, screen_.pixels(design.clientWidth), screen_.pixels(design.clientHeight)};
    adjustedForDpi(frame, screen_.dpi());
    return {frame.right - frame.left, frame.bottom - frame.top};
}

void ToolWindow::changeDpi(int dpi, const RECT& suggested) {
    application_.changeDpi(dpi);
    SIZE frame = frameSize();
    SetWindowPos(hwnd(), nullptr, suggested.left, suggested.top, frame.cx, frame.cy,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    // Where the frame is not drawn for the new density (Wine), the client area comes out
    // another size: the frame is made up for it.
    const WindowDesign design = windowDesign(instance_.id);
    RECT client{};
    GetClientRect(hwnd(), &client);
    const int wider = screen_.pixels(design.clientWidth) - client.right;
    const int taller = screen_.pixels(design.clientHeight) - client.bottom;
    if (wider != 0 || taller != 0) {
        frame.cx += wider;
        frame.cy += taller;
        SetWindowPos(hwnd(), nullptr, 0, 0, frame.cx, frame.cy,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    layoutControls();
    RedrawWindow(hwnd(), nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void ToolWindow::open(std::wstring name) {
    name_ = std::move(name);
    RECT area{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    RECT frame{};
    GetWindowRect(hwnd(), &frame);
    const ScreenPoint place =
        centredFrame({area.left, area.top, area.right - area.left, area.bottom - area.top},
                     frame.right - frame.left, frame.bottom - frame.top);
    SetWindowPos(hwnd(), nullptr, place.x, place.y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(hwnd(), SW_SHOWNORMAL);
    SetForegroundWindow(hwnd());
}

void ToolWindow::restore() {
    ShowWindow(hwnd(), SW_RESTORE);
}

LRESULT ToolWindow::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CLOSE:
            application_.program().closeRequested(instance_);
            return 0;
        case WM_TIMER:
            if (wParam == kTimer1) {
                application_.program().timerTick(instance_);
                return 0;
            }
            break;
        // Not to Windows, which would give the focus to the window itself: the program says
        // which control gets it.
        case WM_ACTIVATE:
            if (LOWORD(wParam) != WA_INACTIVE) {
                application_.program().windowActivated(instance_);
                return 0;
            }
            break;
        case kDpiChanged:
            changeDpi(LOWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
            return 0;
        case WM_SIZE:
            if (wParam == SIZE_MINIMIZED) {
                application_.program().windowMinimised(instance_);
                return 0;
            }
            break;
        // Named as the program says, not by its caption: a board's is blank.
        case WM_GETOBJECT:
            if (const LRESULT object =
                    accessibleObject(hwnd(), wParam, lParam, {name_, {}, false, {}, false});
                object != 0) {
                return object;
            }
            break;
        default:
            break;
    }
    return Window::handle(message, wParam, lParam);
}

}  // namespace kvarnely::win32
