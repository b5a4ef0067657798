// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/banner_panel.h"

#include "qt/dense_art.h"
#include "qt/pixels.h"
#include "qt/text.h"

namespace kvarnely::qt {

namespace {

QString bitmapFile(BannerBitmap bitmap) {
    switch (bitmap) {
        case BannerBitmap::Menu:
            return QStringLiteral(":/assets/banner_menu.bmp");
        case BannerBitmap::Board:
            break;
    }
    return QStringLiteral(":/assets/banner_board.bmp");
}

}  // namespace

// The frame is set up by PictureBox before the labels are placed from its inner corner.
BannerPanel::BannerPanel(const BannerDesign& design, QWidget* parent)
    : PictureBox(parent),
      line_(design.line, contentsRect().topLeft(), this),
      address_(design.address, contentsRect().topLeft(), this) {
    setObjectName(toQString(design.panelName));
    setGeometry(pixelRect(design.panel));
    setPicture(densePicture(bitmapFile(design.bitmap)));
    setAccessibleName(toQString(bannerReading(design)));
}

}  // namespace kvarnely::qt
