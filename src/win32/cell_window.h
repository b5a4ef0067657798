// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>

#include "app/input.h"
#include "board/board.h"
#include "win32/window.h"

namespace kvarnely::win32 {

// A board cell: a picture box with a sunken frame showing its mark unscaled from the inner
// corner, cut off at the inner edge. Its window text is its name for a screen reader, who hears
// it as a button, unavailable once taken, and may press it. It reports the left button going down
// and coming up (the place in its board's client area), and getting the keyboard focus; it decides
// nothing.
class CellWindow final : public Window {
public:
    struct Events {
        std::function<void(EventTime)> pressed;
        std::function<void(POINT, EventTime)> released;
        std::function<void()> focused;
        std::function<void()> clicked;  // by a screen reader
    };

    CellWindow(HWND board, const RECT& box, int markSize, Events events);

    void setPicture(HICON picture);
    // Whether a screen reader hears the cell as one that takes clicks; its look stays the same.
    void setAvailable(bool available);
    // Sets the name and tells screen readers that it changed.
    void setName(const std::wstring& name);

protected:
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void paint(HDC dc);

    HWND board_;
    int markSize_;
    Events events_;
    HICON picture_ = nullptr;
    bool available_ = true;
};

}  // namespace kvarnely::win32
