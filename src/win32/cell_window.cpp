// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/cell_window.h"

#include <windowsx.h>

#include <utility>

namespace kvarnely::win32 {

CellWindow::CellWindow(HWND board, const RECT& box, int markSize, Events events)
    : markSize_(markSize), events_(std::move(events)) {
    create(kCellClass, L"", WS_CHILD | WS_VISIBLE, WS_EX_CLIENTEDGE, box, board, L"a cell");
}

void CellWindow::setPicture(HICON picture, Handle handle) {
    picture_ = picture;
    handle_ = handle;
    InvalidateRect(hwnd(), nullptr, TRUE);
}

void CellWindow::setName(const std::wstring& name) {
    SetWindowTextW(hwnd(), name.c_str());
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
        case WM_KILLFOCUS:
            InvalidateRect(hwnd(), nullptr, TRUE);
            return 0;
        case WM_GETDLGCODE:
            return DLGC_WANTALLKEYS | DLGC_WANTARROWS | DLGC_WANTTAB;
        case WM_KEYDOWN:
            if (const auto key = boardKey(wParam)) {
                events_.key(*key);
                return 0;
            }
            break;
        // A click is a press and a release of the left button, both inside the cell.
        case WM_LBUTTONDOWN:
            pressed_ = true;
            SetCapture(hwnd());
            return 0;
        case WM_LBUTTONUP: {
            const bool wasPressed = pressed_;
            pressed_ = false;
            ReleaseCapture();
            RECT client;
            GetClientRect(hwnd(), &client);
            const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            if (wasPressed && PtInRect(&client, at)) {
                // May close the board: nothing of this window is touched afterwards.
                events_.clicked();
            }
            return 0;
        }
        case WM_CAPTURECHANGED:
            pressed_ = false;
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
    if (picture_ != nullptr) {
        DrawIconEx(dc, 0, 0, picture_, markSize_, markSize_, 0, nullptr, DI_NORMAL);
    }
    if (GetFocus() == hwnd()) {
        RECT inside = client;
        InflateRect(&inside, -1, -1);
        DrawFocusRect(dc, &inside);
    }
}

std::optional<BoardKey> CellWindow::boardKey(WPARAM key) {
    switch (key) {
        case VK_UP:
            return BoardKey::Up;
        case VK_DOWN:
            return BoardKey::Down;
        case VK_LEFT:
            return BoardKey::Left;
        case VK_RIGHT:
            return BoardKey::Right;
        case VK_TAB:
            return GetKeyState(VK_SHIFT) < 0 ? BoardKey::BackTab : BoardKey::Tab;
        case VK_SPACE:
            return BoardKey::Space;
        case VK_RETURN:
            return BoardKey::Return;
        default:
            break;
    }
    return std::nullopt;
}

}  // namespace kvarnely::win32
