// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace kvarnely {

// Window designs are kept in twips (1/1440 inch); a front end maps them to its own units.
inline constexpr int kTwipsPerPixel = 15;  // at 96 dots per inch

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

}  // namespace kvarnely
