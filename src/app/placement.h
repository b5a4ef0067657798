// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>

namespace kvarnely {

// A rectangle of the screen in the window system's own units.
struct ScreenRect {
    int left;
    int top;
    int width;
    int height;
};

struct ScreenPoint {
    int left;
    int top;
};

// Where a window's frame goes when it opens: in the middle of the screen's free area. A frame
// larger than the area keeps its top-left corner on it, so that the title bar and the first
// cells can still be reached.
constexpr ScreenPoint centredCorner(const ScreenRect& area, int frameWidth, int frameHeight) {
    return {area.left + std::max(0, (area.width - frameWidth) / 2),
            area.top + std::max(0, (area.height - frameHeight) / 2)};
}

}  // namespace kvarnely
