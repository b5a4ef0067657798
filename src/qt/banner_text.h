// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QPoint>

#include "design/banner_design.h"

namespace kvarnely::qt {

// A label on a banner panel, drawn where it is told, in twips from the panel's inner corner.
class BannerText final {
public:
    // origin: the panel's inner top-left corner, which the design's places count from.
    BannerText(const BannerLabelDesign& design, QPoint origin, QWidget* panel);

    void place(float left, float top);
    void setVisible(bool visible);

    [[nodiscard]] QLabel& label() const { return *label_; }

private:
    QLabel* label_;  // owned by the panel
    QPoint origin_;
};

}  // namespace kvarnely::qt
