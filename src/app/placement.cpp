// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/placement.h"

#include <algorithm>

namespace kvarnely {

namespace {

int centredStart(int areaStart, int areaLength, int length) {
    const int centred = areaStart + (areaLength - length) / 2;
    // The far edge is pulled in first, so that when the frame is the larger the near edge wins.
    return std::max(areaStart, std::min(centred, areaStart + areaLength - length));
}

}  // namespace

ScreenPoint centredFrame(const ScreenRect& area, int frameWidth, int frameHeight) {
    return {centredStart(area.left, area.width, frameWidth),
            centredStart(area.top, area.height, frameHeight)};
}

double fittingScale(const ScreenRect& area, int frameWidth, int frameHeight) {
    if (frameWidth <= 0 || frameHeight <= 0) {
        return 1.0;
    }
    return std::min({1.0, static_cast<double>(area.width) / frameWidth,
                     static_cast<double>(area.height) / frameHeight});
}

}  // namespace kvarnely
