// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QSize>

#include "design/twips.h"

namespace kvarnely::qt {

// Designs are in twips; widgets are placed in device-independent pixels, which Qt scales.
inline int pixels(double twips) {
    return pixelsAt(twips);
}

inline QSize pixelSize(int widthTwips, int heightTwips) {
    return {pixels(widthTwips), pixels(heightTwips)};
}

inline QRect pixelRect(const TwipRect& box) {
    return {pixels(box.left), pixels(box.top), pixels(box.width), pixels(box.height)};
}

}  // namespace kvarnely::qt
