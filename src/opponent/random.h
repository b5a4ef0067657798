// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace kvarnely {

// Where the program's random values come from: uniform single-precision values in [0, 1).
class RandomSource {
public:
    virtual ~RandomSource() = default;
    [[nodiscard]] virtual float next() = 0;
};

// The program's one generator. It always starts from the same state and is never reseeded, so
// every run draws the same sequence; all its consumers share it.
class Generator final : public RandomSource {
public:
    [[nodiscard]] float next() override;

private:
    std::uint64_t state_ = 0x6b7661726e656c79;  // fixed start: the same sequence in every run
};

// Round to the nearest integer, ties to the even one, independent of the FPU's rounding mode.
[[nodiscard]] double roundHalfEven(double value);

}  // namespace kvarnely
