// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include "design/banner_design.h"
#include "opponent/random.h"

namespace kvarnely {

// A banner label as the animations see it: positions in twips, stored exactly as set.
class BannerLabel {
public:
    virtual ~BannerLabel() = default;
    [[nodiscard]] virtual float left() const = 0;
    virtual void setLeft(float twips) = 0;
    [[nodiscard]] virtual float top() const = 0;
    virtual void setTop(float twips) = 0;
    [[nodiscard]] virtual bool visible() const = 0;
    virtual void setVisible(bool visible) = 0;
};

// What a screen reader says for a banner panel: its line and its address as one text, however
// the line moves or blinks.
[[nodiscard]] std::string bannerReading(const BannerDesign& design);

// The direction the drifting line moves in, each -1, 0 or +1; both 0 until the first tick.
struct DriftSteps {
    std::int16_t stepX = 0;
    std::int16_t stepY = 0;
};

// One timer tick of each window's animation. Each reads positions back from the label after
// setting them, so a label that stores twips exactly behaves the same on every front end.

// The menu: the line blinks.
void blinkStep(BannerLabel& line);

// The Novice board: the line scrolls left and comes in again from the panel's right edge.
void scrollStep(BannerLabel& line, float panelWidth);

// The Specialist board: the line jumps to a random place 0..1000 twips from the left.
void jumpStep(BannerLabel& line, RandomSource& random, std::int16_t& bannerLeft);

// The Professional board: the line drifts towards (1000, 500) and shakes there.
void driftStep(BannerLabel& line, DriftSteps& steps);

}  // namespace kvarnely
