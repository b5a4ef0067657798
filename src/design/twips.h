// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>

namespace kvarnely {

// Window designs are kept in twips (1/1440 inch); a front end maps them to its own units.
inline constexpr int kTwipsPerInch = 1440;
inline constexpr int kBaseDpi = 96;
inline constexpr int kTwipsPerPixel = kTwipsPerInch / kBaseDpi;  // 15 at 96 dots per inch

struct TwipRect {
    int left;
    int top;
    int width;
    int height;
};

struct TwipPoint {
    int left;
    int top;
};

// A length in twips as whole pixels on a screen of the given density, to the nearest pixel; at
// 96 dots per inch a pixel is 15 twips.
inline int pixelsAt(double twips, int dpi = kBaseDpi) {
    return static_cast<int>(std::lround(twips * dpi / kTwipsPerInch));
}

// A font's height in pixels for its size in points (1/72 inch).
inline int fontPixelsAt(double points, int dpi = kBaseDpi) {
    return static_cast<int>(std::lround(points * dpi / 72.0));
}

}  // namespace kvarnely
