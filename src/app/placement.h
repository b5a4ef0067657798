// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace kvarnely {

// A rectangle on the screen, in the front end's pixels.
struct ScreenRect {
    int left;
    int top;
    int width;
    int height;
};

struct ScreenPoint {
    int x;
    int y;
};

// Where a window's frame of this width and height goes on the screen's free area: centred, but
// never hanging off it; a frame larger than the area keeps its title bar's corner on it.
[[nodiscard]] ScreenPoint centredFrame(const ScreenRect& area, int frameWidth, int frameHeight);

// For a front end that can scale its windows (a web page): how far a frame of this width and
// height is brought down to fit wholly on the area, keeping its proportions; 1 when it fits.
[[nodiscard]] double fittingScale(const ScreenRect& area, int frameWidth, int frameHeight);

}  // namespace kvarnely
