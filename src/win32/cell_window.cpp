// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/cell_window.h"

#include <oleacc.h>
#include <windowsx.h>

#include <utility>

#include "win32/accessible.h"

namespace kvarnely::win32 {

namespace {

// Posted by the cell's accessible object when a screen reader presses the cell.
constexpr UINT kPressed = WM_APP + 2;

}  // namespace

CellWindow::CellWindow(HWND board, const RECT& box, int markSize, Events events)
    : board_(board), markSize_(markSize), events_(std::move(events)) {
    create(kCellClass, L"", WS_CHILD | WS_VISIBLE, WS_EX_CLIENTEDGE, box, board, L"a cell");
}

void CellWindow::setPicture(HICON picture) {
    picture_ = picture;
    InvalidateRect(hwnd(), nullptr, TRUE);
}

void CellWindow::relayout(const RECT& box, int markSize) {
    markSize_ = markSize;
    MoveWindow(hwnd(), box.left, box.top, box.right - box.left, box.bottom - box.top, TRUE);
}

void CellWindow::setAvailable(bool available) {
    if (available != available_) {
        available_ = available;
        NotifyWinEvent(EVENT_OBJECT_STATECHANGE, hwnd(), OBJID_CLIENT, CHILDID_SELF);
    }
}

void CellWindow::setName(const std::wstring& name) {
    SetWindowTextW(hwnd(), name.c_str());
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, hwnd(), OBJID_CLIENT, CHILDID_SELF);
}

LRESULT CellWindow::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT: {
            PAINTSTRUCT paintStruct;
            const HDC dc = BeginPaint(hwnd(), &paintStruct);
            paint(dc);
            EndPaint(hwnd(), &paintStruct);
            return 0;
        }
        case WM_SETFOCUS:
            InvalidateRect(hwnd(), nullptr, TRUE);
            events_.focused();
            return 0;
        case WM_KILLFOCUS:
            InvalidateRect(hwnd(), nullptr, TRUE);
            return 0;
        case WM_LBUTTONDOWN:
            events_.pressed(static_cast<EventTime>(GetMessageTime()));
            // The release comes here wherever the pointer has gone.
            SetCapture(hwnd());
            return 0;
        case WM_LBUTTONUP: {
            POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            MapWindowPoints(hwnd(), board_, &at, 1);
            const auto time = static_cast<EventTime>(GetMessageTime());
            if (GetCapture() == hwnd()) {
                ReleaseCapture();
            }
            // May close the board: nothing of this window is touched afterwards.
            events_.released(at, time);
            return 0;
        }
        case WM_GETOBJECT:
            if (const LRESULT object = accessibleObject(
                    hwnd(), wParam, lParam,
                    {std::nullopt, ROLE_SYSTEM_PUSHBUTTON, !available_, kPressed, false});
                object != 0) {
                return object;
            }
            break;
        case kPressed:
            // May close the board: nothing of this window is touched afterwards.
            events_.clicked();
            return 0;
        default:
            break;
    }
    return Window::handle(message, wParam, lParam);
}

void CellWindow::paint(HDC dc) {
    RECT client;
    GetClientRect(hwnd(), &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    // The focus rectangle goes under the mark: drawn over it, it would invert the mark's strokes.
    if (GetFocus() == hwnd()) {
        RECT inside = client;
        InflateRect(&inside, -1, -1);
        DrawFocusRect(dc, &inside);
    }
    if (picture_ != nullptr) {
        DrawIconEx(dc, 0, 0, picture_, markSize_, markSize_, 0, nullptr, DI_NORMAL);
    }
}

}  // namespace kvarnely::win32
