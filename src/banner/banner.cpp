// SPDX-License-Identifier: GPL-3.0-or-later
#include "banner/banner.h"

namespace kvarnely {

std::string bannerReading(const BannerDesign& design) {
    std::string_view line = design.line.text;
    // One window's copy of the line ends in a blank, which a reader should not pause on.
    while (!line.empty() && line.back() == ' ') {
        line.remove_suffix(1);
    }
    std::string reading(line);
    reading += ", ";
    reading += design.address.text;
    return reading;
}

void blinkStep(BannerLabel& line) {
    line.setVisible(!line.visible());
}

void scrollStep(BannerLabel& line, float panelWidth) {
    constexpr float kStep = 100.0f;
    constexpr float kWrapBelow = -4300.0f;
    line.setLeft(line.left() - kStep);
    if (line.left() < kWrapBelow) {
        line.setLeft(panelWidth);
    }
}

void jumpStep(BannerLabel& line, RandomSource& random, std::int16_t& bannerLeft) {
    // In double the product of a 24-bit value and 1000 is exact, so only the final rounding counts.
    bannerLeft =
        static_cast<std::int16_t>(roundHalfEven(static_cast<double>(random.next()) * 1000.0));
    line.setLeft(bannerLeft);
}

void driftStep(BannerLabel& line, DriftSteps& steps) {
    // Each direction turns on one threshold alone, so the line settles around this point.
    constexpr float kSettleLeft = 1000.0f;
    constexpr float kSettleTop = 500.0f;
    line.setLeft(static_cast<float>(steps.stepX * 100) + line.left());
    line.setTop(static_cast<float>(steps.stepY * 80) + line.top());
    steps.stepX = line.left() > kSettleLeft ? -1 : 1;
    steps.stepY = line.top() > kSettleTop ? -1 : 1;
}

}  // namespace kvarnely
