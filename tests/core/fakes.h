// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/navigation.h"
#include "banner/banner.h"
#include "board/board.h"
#include "design/window_design.h"
#include "game/board_window.h"
#include "opponent/random.h"

namespace kvarnely::testing {

// Hands out the given values in order; running out is a test failure, not a silent default.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<float> values) : values_(std::move(values)) {}

    float next() override {
        if (taken_ == values_.size()) {
            throw std::logic_error("the scripted random values ran out");
        }
        return values_[taken_++];
    }

    [[nodiscard]] std::size_t taken() const { return taken_; }

private:
    std::vector<float> values_;
    std::size_t taken_ = 0;
};

inline std::string nameOf(WindowId id) {
    return std::string(windowName(id));
}

// An r that a draw turns into the given cell (r itself must stay below 1).
constexpr float valueFor(CellIndex cell) {
    return cell == 8 ? 0.96875f : static_cast<float>(cell) / 8.0f;
}

inline std::vector<float> valuesFor(std::initializer_list<CellIndex> cells) {
    std::vector<float> values;
    for (const CellIndex cell : cells) {
        values.push_back(valueFor(cell));
    }
    return values;
}

// Records the messages and the end of the game, and lets a board refuse use after the end.
class RecordingHost final : public GameHost {
public:
    void showMessage(std::string_view text) override {
        EXPECT_EQ(returns, 0) << "a message after the game ended";
        messages.emplace_back(text);
    }
    void returnToMenu() override { ++returns; }

    std::vector<std::string> messages;
    int returns = 0;
};

// A board that fails the test when it is used after the game has returned to the menu.
class ClosingBoard final : public Board {
public:
    ClosingBoard(Board& inner, const RecordingHost& host) : inner_(inner), host_(host) {}

    void setCellPicture(CellIndex cell, Image image) override {
        check();
        inner_.setCellPicture(cell, image);
    }
    Handle cellPictureHandle(CellIndex cell) const override {
        check();
        return inner_.cellPictureHandle(cell);
    }
    Handle imagePictureHandle(Image image) const override {
        check();
        return inner_.imagePictureHandle(image);
    }
    void setCellEnabled(CellIndex cell, bool enabled) override {
        check();
        inner_.setCellEnabled(cell, enabled);
    }
    bool cellEnabled(CellIndex cell) const override {
        check();
        return inner_.cellEnabled(cell);
    }
    void setLabelText(MoveLabel label, const std::string& text) override {
        check();
        inner_.setLabelText(label, text);
    }
    std::string labelText(MoveLabel label) const override {
        check();
        return inner_.labelText(label);
    }

private:
    void check() const { EXPECT_EQ(host_.returns, 0) << "the board was touched after it closed"; }

    Board& inner_;
    const RecordingHost& host_;
};

}  // namespace kvarnely::testing
