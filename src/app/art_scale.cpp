// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/art_scale.h"

#include <algorithm>
#include <cmath>

namespace kvarnely {

namespace {

// Ratios are read from the window system's settings, which may be a hair off a whole number.
constexpr double kTolerance = 0.001;

}  // namespace

ArtChoice artFor(double devicePixelRatio) {
    const int density =
        std::clamp(static_cast<int>(std::ceil(devicePixelRatio - kTolerance)), 1, kDensestArt);
    return {density, std::abs(devicePixelRatio - density) <= kTolerance};
}

int devicePixels(int pixels, double devicePixelRatio) {
    return static_cast<int>(std::lround(pixels * devicePixelRatio));
}

}  // namespace kvarnely
