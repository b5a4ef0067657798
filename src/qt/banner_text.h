// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QPoint>

#include "banner/banner.h"
#include "design/banner_design.h"

namespace kvarnely::qt {

// A label on a banner panel as the animations see it. Its place is kept in twips exactly as
// set; pixels are worked out only to move the widget.
class BannerText final : public BannerLabel {
public:
    // origin: the panel's inner top-left corner, which the design's places count from.
    BannerText(const BannerLabelDesign& design, QPoint origin, QWidget* panel);

    [[nodiscard]] float left() const override { return left_; }
    void setLeft(float twips) override;
    [[nodiscard]] float top() const override { return top_; }
    void setTop(float twips) override;
    [[nodiscard]] bool visible() const override;
    void setVisible(bool visible) override;

    [[nodiscard]] QLabel& label() const { return *label_; }

    // Shows the line as this picture of it instead of laying its text out.
    void showPicture(const QPixmap& picture);

private:
    void place();

    QLabel* label_;  // owned by the panel
    QPoint origin_;
    float left_;
    float top_;
};

}  // namespace kvarnely::qt
