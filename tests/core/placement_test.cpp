// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "app/placement.h"

namespace kvarnely {
namespace {

// Checks that a window's frame is centred in the free area of the screen, and that a frame too
// large for it starts at the area's left or top edge.
TEST(Placement, CentresTheFrameAndKeepsItsCornerOnTheScreen) {
    struct Case {
        const char* name;
        ScreenRect area;
        int width;
        int height;
        ScreenPoint corner;
    };
    // Beside the panel, left is 60 + (1220 - 536) / 2 = 402. In the 400 wide area the same sum
    // gives -68, so left stays at 0 while top is still centred at 70.
    const Case cases[] = {
        {"fits: centred", {0, 0, 1280, 1024}, 536, 160, {372, 432}},
        {"free area off the origin, beside a panel", {60, 24, 1220, 1000}, 536, 160, {402, 444}},
        {"exactly as large", {0, 0, 536, 160}, 536, 160, {0, 0}},
        {"too wide: the left edge stays on", {0, 0, 400, 300}, 536, 160, {0, 70}},
        {"too small both ways", {10, 20, 400, 100}, 536, 160, {10, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ScreenPoint corner = centredCorner(c.area, c.width, c.height);
        EXPECT_EQ(corner.left, c.corner.left);
        EXPECT_EQ(corner.top, c.corner.top);
    }
}

}  // namespace
}  // namespace kvarnely
