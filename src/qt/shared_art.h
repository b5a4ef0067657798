// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QIcon>
#include <QPixmap>

#include "design/banner_design.h"

namespace kvarnely::qt {

// The artwork and fonts every window draws with, made once for the run on first use and shared
// by all windows. Windows come and go with every game; anything they built afresh would pile up
// in Qt's caches. Freed when the QApplication goes.
[[nodiscard]] const QPixmap& crossPicture();
[[nodiscard]] const QPixmap& noughtPicture();
[[nodiscard]] const QPixmap& bannerPicture(BannerBitmap bitmap);
// The menu's line as the banner generator drew it on its bitmap, on a clear ground.
[[nodiscard]] const QPixmap& bannerLinePicture();
[[nodiscard]] const QIcon& exitIcon();
[[nodiscard]] const QFont& fontOf(const FontDesign& design);

}  // namespace kvarnely::qt
