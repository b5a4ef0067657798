// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/screen.h"

namespace kvarnely::win32 {

// Reads the density from the whole screen's device context, with kBaseDpi standing in when there
// is no context or no positive value.
Screen Screen::current() {
    const HDC screen = GetDC(nullptr);
    const int dpi = screen != nullptr ? GetDeviceCaps(screen, LOGPIXELSX) : kBaseDpi;
    if (screen != nullptr) {
        ReleaseDC(nullptr, screen);
    }
    return Screen(dpi > 0 ? dpi : kBaseDpi);
}

RECT Screen::rect(const TwipRect& box) const {
    const int left = pixels(box.left);
    const int top = pixels(box.top);
    // Width and height are rounded apart from the position, so equal boxes stay equal wherever
    // they stand.
    return {left, top, left + pixels(box.width), top + pixels(box.height)};
}

}  // namespace kvarnely::win32
