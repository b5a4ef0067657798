// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "banner/banner.h"
#include "design/banner_design.h"

namespace kvarnely {

// A banner label over plain data, keeping its twips exactly as set; it starts where its design
// puts it, shown.
class MemoryLabel final : public BannerLabel {
public:
    MemoryLabel(float left, float top) : left_(left), top_(top) {}
    explicit MemoryLabel(const BannerLabelDesign& design)
        : MemoryLabel(static_cast<float>(design.box.left), static_cast<float>(design.box.top)) {}

    [[nodiscard]] float left() const override { return left_; }
    void setLeft(float twips) override { left_ = twips; }
    [[nodiscard]] float top() const override { return top_; }
    void setTop(float twips) override { top_ = twips; }
    [[nodiscard]] bool visible() const override { return visible_; }
    void setVisible(bool visible) override { visible_ = visible; }

private:
    float left_;
    float top_;
    bool visible_ = true;
};

}  // namespace kvarnely
