// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QStringList>

namespace kvarnely::qt {

// Every picture comes in the art drawn for 1, 2 and 3 device pixels per pixel: "name.ext",
// "name@2x.ext", "name@3x.ext".

// The picture for screens of that many device pixels per pixel, as the program's one rule for
// dense screens chooses it and brings it to size.
[[nodiscard]] QPixmap densePicture(const QString& file, qreal devicePixelRatio);

// The same for a picture that stands at `at` on a larger one of size `whole` (both in pixels at
// 1x), brought to size as a part of it: where the art is smoothed to the screen's size, the two
// are filtered alike and still meet pixel for pixel.
[[nodiscard]] QPixmap densePart(const QString& file, QSize whole, QPoint at);

// The picture for the program's densest screen.
[[nodiscard]] QPixmap densePicture(const QString& file);

// An icon of the files in every density they come in, so each screen is drawn from its own art.
[[nodiscard]] QIcon denseIcon(const QStringList& files);

}  // namespace kvarnely::qt
