// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/banner_panel.h"

#include "banner/banner.h"
#include "qt/pixels.h"
#include "qt/shared_art.h"
#include "qt/text.h"

namespace kvarnely::qt {

// The frame is set up by PictureBox before the labels are placed from its inner corner.
BannerPanel::BannerPanel(const BannerDesign& design, QWidget* parent)
    : PictureBox(parent),
      line_(design.line, contentsRect().topLeft(), this),
      address_(design.address, contentsRect().topLeft(), this) {
    setObjectName(toQString(design.panelName));
    setGeometry(pixelRect(design.panel));
    setPicture(bannerPicture(design.bitmap));
    setAccessibleName(toQString(bannerReading(design)));
}

}  // namespace kvarnely::qt
