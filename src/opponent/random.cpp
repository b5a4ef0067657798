// SPDX-License-Identifier: GPL-3.0-or-later
#include "opponent/random.h"

#include <cmath>

namespace kvarnely {

float Generator::next() {
    // 64-bit LCG (Knuth's MMIX constants); its top bits are the well-mixed ones. 24 of them make
    // a value that single precision holds exactly, so r * 8 and r * 1000 have no hidden rounding.
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<float>(state_ >> 40) * 0x1p-24f;
}

double roundHalfEven(double value) {
    const double floor = std::floor(value);
    const double fraction = value - floor;
    if (fraction > 0.5) {
        return floor + 1.0;
    }
    if (fraction < 0.5) {
        return floor;
    }
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

}  // namespace kvarnely
