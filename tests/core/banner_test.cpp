// SPDX-License-Identifier: GPL-3.0-or-later
#include "banner/banner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "banner/memory_label.h"
#include "board/memory_board.h"
#include "fakes.h"
#include "game/forms.h"

namespace kvarnely {
namespace {

using testing::ScriptedRandom;

TEST(MenuBanner, BlinksEveryTick) {
    MemoryLabel line(1320, 360);
    std::vector<bool> seen;
    for (int tick = 0; tick < 4; ++tick) {
        blinkStep(line);
        seen.push_back(line.visible());
    }
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false, true}));
}

TEST(NoviceBanner, ScrollsLeftAndWrapsToThePanelWidth) {
    constexpr float kPanelWidth = 5895;
    MemoryLabel line(1200, 600);
    scrollStep(line, kPanelWidth);
    EXPECT_EQ(line.left(), 1100);
    for (int tick = 2; tick <= 55; ++tick) {
        scrollStep(line, kPanelWidth);
    }
    EXPECT_EQ(line.left(), -4300);  // exactly the limit: not wrapped yet
    scrollStep(line, kPanelWidth);
    EXPECT_EQ(line.left(), kPanelWidth);  // the 56th tick wraps within the tick
    for (int tick = 1; tick < 102; ++tick) {
        scrollStep(line, kPanelWidth);
    }
    EXPECT_EQ(line.left(), -4205);
    scrollStep(line, kPanelWidth);  // the 102nd tick after a wrap wraps again
    EXPECT_EQ(line.left(), kPanelWidth);
    EXPECT_EQ(line.top(), 600);
}

TEST(SpecialistBanner, RoundsTheJumpHalfToEven) {
    const std::vector<std::pair<float, std::int16_t>> cases{
        {0.0f, 0},
        {0.0625f, 62},
        {0.1875f, 188},
        // The nearest float to 0.9995 lies just below it; formed exactly, it stays below the tie.
        {0.9995f, 999},
        {std::nextafter(0.9995f, 1.0f), 1000},
        {std::nextafter(1.0f, 0.0f), 1000},
    };
    for (const auto& [r, expected] : cases) {
        MemoryLabel line(1080, 600);
        ScriptedRandom random({r});
        std::int16_t bannerLeft = -1;
        jumpStep(line, random, bannerLeft);
        EXPECT_EQ(bannerLeft, expected) << r;
        EXPECT_EQ(line.left(), expected) << r;
        EXPECT_EQ(line.top(), 600);
    }
}

using Positions = std::vector<std::pair<float, float>>;

Positions drift(MemoryLabel& line, DriftSteps& steps, int ticks) {
    Positions seen;
    for (int tick = 0; tick < ticks; ++tick) {
        driftStep(line, steps);
        seen.emplace_back(line.left(), line.top());
    }
    return seen;
}

TEST(ProfessionalBanner, DriftsToThePointAndShakes) {
    MemoryLabel line(1320, 600);
    DriftSteps steps;
    EXPECT_EQ(drift(line, steps, 7), (Positions{{1320, 600},
                                                {1220, 520},
                                                {1120, 440},
                                                {1020, 520},
                                                {920, 440},
                                                {1020, 520},
                                                {920, 440}}));
}

TEST(ProfessionalBanner, TheThresholdsThemselvesTurnNoStep) {
    MemoryLabel line(1000, 500);
    DriftSteps steps{-1, -1};
    driftStep(line, steps);  // to (900, 420)
    EXPECT_EQ(steps.stepX, 1);
    EXPECT_EQ(steps.stepY, 1);
    MemoryLabel atLimit(1100, 580);
    driftStep(atLimit, steps);  // to (1200, 660)
    EXPECT_EQ(steps.stepX, -1);
    EXPECT_EQ(steps.stepY, -1);
    MemoryLabel exactly(900, 420);
    DriftSteps forward{1, 1};
    driftStep(exactly, forward);  // lands on (1000, 500) exactly
    EXPECT_EQ(forward.stepX, 1);
    EXPECT_EQ(forward.stepY, 1);
}

TEST(ProfessionalBanner, AReopenedWindowMovesByTheKeptSteps) {
    for (const auto& [kept, first] : std::vector<std::pair<DriftSteps, std::pair<float, float>>>{
             {{1, 1}, {1420, 680}}, {{-1, -1}, {1220, 520}}}) {
        MemoryLabel line(1320, 600);  // a fresh window's line
        DriftSteps steps = kept;
        driftStep(line, steps);
        EXPECT_EQ(std::make_pair(line.left(), line.top()), first);
    }
}

// The Specialist banner and the Specialist computer draw from one sequence: each tick taken
// before a move shifts the computer's random reply.
TEST(SpecialistBanner, SharesTheSequenceWithTheComputer) {
    const std::vector<float> values = testing::valuesFor({2, 6, 7});
    std::vector<std::string> replies;
    for (int ticks = 0; ticks < 3; ++ticks) {
        MemoryBoard board;
        MemoryLabel line(1080, 600);
        testing::RecordingHost host;
        ScriptedRandom random(values);
        WindowVariables vars;
        Form2 form({board, line}, host, random, vars);
        for (int tick = 0; tick < ticks; ++tick) {
            form.Timer1_Timer();
        }
        form.Picture1_Click(kCentre);  // opening in the centre gets a random reply
        replies.push_back(board.cells());
    }
    EXPECT_EQ(replies, (std::vector<std::string>{"..O.X....", "....X.O..", "....X..O."}));
}

// However the line moves, a screen reader reads each panel as the same one text; the blank that
// ends one window's copy of the line is not read.
TEST(BannerReading, IsTheLineAndTheAddressAsOneText) {
    for (const BannerDesign* design :
         {&kMenuBanner, &kNoviceBanner, &kSpecialistBanner, &kProfessionalBanner}) {
        EXPECT_EQ(bannerReading(*design),
                  "Tovrian - the best coin exchange site, www.tovrian.example");
    }
}

}  // namespace
}  // namespace kvarnely
