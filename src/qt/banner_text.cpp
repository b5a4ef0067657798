// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/banner_text.h"

#include <QPalette>

#include "qt/pixels.h"
#include "qt/shared_art.h"
#include "qt/text.h"

namespace kvarnely::qt {

// Builds one banner label from its design and moves it in twips. The constructor gets its first
// position from place, so later moves use the same origin and conversion.
BannerText::BannerText(const BannerLabelDesign& design, QPoint origin, QWidget* panel)
    : label_(new QLabel(panel)), origin_(origin) {
    label_->setObjectName(toQString(design.name));
    label_->setText(toQString(design.text));
    label_->setFont(fontOf(design.font));
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_->setFixedSize(pixelSize(design.box.width, design.box.height));
    // Otherwise it would take the panel's button roles.
    label_->setForegroundRole(QPalette::WindowText);
    if (design.colour == TextColour::Blue) {
        // This is a copy: the blue shows only once it is set back, and the other colours stay as
        // they were.
        QPalette palette = label_->palette();
        palette.setColor(QPalette::WindowText, QColor(kBlue.red, kBlue.green, kBlue.blue));
        label_->setPalette(palette);
    }
    place(static_cast<float>(design.box.left), static_cast<float>(design.box.top));
}

void BannerText::place(float left, float top) {
    // Counted from the origin each time, not from the last position, so repeated calls do not add
    // up. The origin is already in pixels; only left and top are converted.
    label_->move(origin_ + QPoint(pixels(left), pixels(top)));
}

void BannerText::setVisible(bool visible) {
    label_->setVisible(visible);
}

}  // namespace kvarnely::qt
