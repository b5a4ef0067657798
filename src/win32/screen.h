// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include "design/twips.h"

namespace kvarnely::win32 {

// The screen's density: the program declares itself aware of it, monitor by monitor, so Windows
// leaves the scaling of twips and art to the program. Read at start, and changed when the window
// moves to a monitor of another density.
class Screen {
public:
    static Screen current();

    void setDpi(int dpi) { dpi_ = dpi; }

    [[nodiscard]] int dpi() const { return dpi_; }
    [[nodiscard]] int pixels(double twips) const { return pixelsAt(twips, dpi_); }
    // A size given in pixels at 96 dots per inch, on this screen.
    [[nodiscard]] int scaled(int pixels) const { return pixelsAt(pixels * kTwipsPerPixel, dpi_); }
    [[nodiscard]] RECT rect(const TwipRect& box) const;
    // Device pixels to a pixel at 96 dots per inch.
    [[nodiscard]] double ratio() const { return static_cast<double>(dpi_) / kBaseDpi; }

private:
    explicit Screen(int dpi) : dpi_(dpi) {}

    int dpi_;
};

}  // namespace kvarnely::win32
