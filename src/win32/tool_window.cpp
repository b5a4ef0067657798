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

}  // namespace

ToolWindow::ToolWindow(Application& application, WindowInstance instance)
    : application_(application), instance_(instance), screen_(application.screen()) {
    const WindowDesign design = windowDesign(instance.id);
    RECT frame{0, 0, screen_.pixels(design.clientWidth), screen_.pixels(design.clientHeight)};
    AdjustWindowRectEx(&frame, kStyle, FALSE, kExStyle);
    OffsetRect(&frame, -frame.left, -frame.top);
    const std::wstring className = wide(design.name);
    const std::wstring caption = wide(design.caption);
    create(className.c_str(), caption.c_str(), kStyle, kExStyle, frame, nullptr,
           L"the window " + className);
    if (SetTimer(hwnd(), kTimer1, static_cast<UINT>(design.banner.timerIntervalMs), nullptr) == 0) {
        fail(L"Could not start the timer of the window " + className + L".");
    }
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
        case WM_SIZE:
            if (wParam == SIZE_MINIMIZED) {
                application_.program().windowMinimised(instance_);
                return 0;
            }
            break;
        // Named as the program says, not by its caption: a board's is blank.
        case WM_GETOBJECT:
            if (const LRESULT object =
                    accessibleObject(hwnd(), wParam, lParam, {name_, {}, false, {}});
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
