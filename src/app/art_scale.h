// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace kvarnely {

// Every picture comes drawn for 1, 2 and 3 device pixels to a pixel.
inline constexpr int kDensestArt = 3;

// How a picture is shown on a screen with this many device pixels to a pixel.
struct ArtChoice {
    int density;  // the art to take: drawn for 1, 2 or 3 device pixels to a pixel
    bool exact;   // drawn for this very screen: shown pixel for pixel; else smoothed to size
};

// The least dense art that need not be enlarged, so at 1.25 or 1.5 the 2x art and beyond 2 the
// 3x; denser screens than the densest art enlarge it. Art that is not exact is brought to the
// screen's size of the picture (devicePixels) with smooth filtering, on every front end.
[[nodiscard]] ArtChoice artFor(double devicePixelRatio);

// How many device pixels a length of this many pixels takes on that screen, to the nearest.
[[nodiscard]] int devicePixels(int pixels, double devicePixelRatio);

}  // namespace kvarnely
