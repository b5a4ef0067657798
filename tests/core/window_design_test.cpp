// SPDX-License-Identifier: GPL-3.0-or-later
#include "design/window_design.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/placement.h"

namespace kvarnely {
namespace {

// The same design sizes are converted at several densities. Form1 doubles exactly from 96 to 192,
// 526 by 129 becoming 1052 by 258, while Form4 at 120 shows the rounding: 1.25 times 538 is 672.5,
// and 673 is expected.
TEST(WindowDesign, ClientAreasInPixelsAtEveryDensity) {
    struct Row {
        WindowId id;
        int dpi;
        int width;
        int height;
    };
    const Row rows[] = {
        {WindowId::Form3, 96, 447, 142},  {WindowId::Form1, 96, 526, 129},
        {WindowId::Form2, 96, 520, 132},  {WindowId::Form4, 96, 538, 131},
        {WindowId::Form3, 144, 671, 213}, {WindowId::Form1, 192, 1052, 258},
        {WindowId::Form4, 120, 673, 164},
    };
    for (const Row& row : rows) {
        const WindowDesign design = windowDesign(row.id);
        // The trace names the window and density of a failing row. EXPECT lets the remaining rows
        // run, so one run shows all wrong sizes.
        SCOPED_TRACE(std::string(design.name) + " at " + std::to_string(row.dpi));
        EXPECT_EQ(pixelsAt(design.clientWidth, row.dpi), row.width);
        EXPECT_EQ(pixelsAt(design.clientHeight, row.dpi), row.height);
    }
}

TEST(WindowDesign, FontsAndCellsInPixels) {
    EXPECT_EQ(fontPixelsAt(kAddressFont.points), 13);
    EXPECT_EQ(fontPixelsAt(kBoardLineFont.points), 19);
    EXPECT_EQ(fontPixelsAt(kMenuLineFont.points), 21);
    // Twice the density gives twice the 21 pixels expected above, so the omitted argument stands
    // for 96.
    EXPECT_EQ(fontPixelsAt(kMenuLineFont.points, 192), 42);
    EXPECT_EQ(pixelsAt(kCellSize), 33);
    EXPECT_EQ(pixelsAt(kCellSize, 144), 50) << "halves round away from zero";
    // A negative length must round to the nearest pixel too.
    EXPECT_EQ(pixelsAt(-4300), -287);
}

TEST(WindowDesign, EachWindowHasItsOwnCaptionAndTimer) {
    EXPECT_EQ(windowDesign(WindowId::Form3).caption, "Программа \"Кварнелы\"");
    EXPECT_EQ(windowDesign(WindowId::Form3).banner.timerIntervalMs, 100);
    // The three boards share one interval, twice that of the menu window, and have no caption.
    for (const WindowId board : {WindowId::Form1, WindowId::Form2, WindowId::Form4}) {
        EXPECT_EQ(windowDesign(board).caption, "");
        EXPECT_EQ(windowDesign(board).banner.timerIntervalMs, 200);
        // The addresses are compared, not the contents: both functions must lead to the same
        // banner object, so an equal copy would fail.
        EXPECT_EQ(&windowDesign(board).banner, &boardDesign(board).banner);
    }
    EXPECT_EQ(&boardDesign(WindowId::Form2), &kForm2Design);
    EXPECT_EQ(windowName(WindowId::Form4), "Form4");
}

// A screen reader names the menu by its title and each board by its level, as its button says.
TEST(WindowDesign, EachWindowHasTheNameAScreenReaderGivesIt) {
    EXPECT_EQ(windowDesign(WindowId::Form3).accessibleName, "Программа \"Кварнелы\"");
    EXPECT_EQ(windowDesign(WindowId::Form1).accessibleName, "Новичок");
    EXPECT_EQ(windowDesign(WindowId::Form2).accessibleName, "Специалист");
    EXPECT_EQ(windowDesign(WindowId::Form4).accessibleName, "Профессионал");
    // Ties the first menu button to the board it is named after. Changing one text without the
    // other fails here.
    EXPECT_EQ(kMenuButtons[0].caption, windowDesign(WindowId::Form1).accessibleName);
}

TEST(MenuDesign, TabOrderFollowsTheTabIndexesAndStartsOnExit) {
    // Both sides become vectors so that GoogleTest can compare and print them. The expected list
    // has an extra pair of parentheses because the macro would otherwise split it at the commas
    // inside the braces.
    EXPECT_EQ(std::vector<std::string_view>(kMenuTabOrder.begin(), kMenuTabOrder.end()),
              (std::vector<std::string_view>{"Command1", "Command2", "Command3", "Command4",
                                             "Picture1"}));
    // The starting focus is also the first entry of the tab order, so the two have to be changed
    // together.
    EXPECT_EQ(kMenuStartFocus, "Command1");
}

TEST(Placement, CentresTheFrameAndKeepsItOnTheArea) {
    struct Row {
        const char* name;
        // Given as left, top, width, height; the left and top need not be zero when a task bar
        // takes part of the screen.
        ScreenRect area;
        int width;
        int height;
        ScreenPoint place;
    };
    // Half the spare room is added to the area's near edge: (1024 - 454) / 2 = 285, and below a
    // top task bar 40 + (560 - 200) / 2 = 220. An odd 571 also gives 285. Where the frame is
    // larger than the area the spare room is negative, and that axis stays at the near edge, so
    // the frame's left or top remains visible. Each axis is settled by itself: the wider frame
    // sits at x = 10 but is still centred at y = 236.
    const Row rows[] = {
        {"centred", {0, 0, 1024, 768}, 454, 168, {285, 300}},
        {"odd room rounds towards the near edge", {0, 0, 1025, 769}, 454, 168, {285, 300}},
        {"area below a task bar at the top", {0, 40, 800, 560}, 400, 200, {200, 220}},
        {"area right of a task bar on the left", {60, 0, 740, 600}, 340, 200, {260, 200}},
        {"exactly as large", {0, 0, 454, 168}, 454, 168, {0, 0}},
        {"wider than the area", {10, 20, 300, 600}, 454, 168, {10, 236}},
        {"taller than the area", {0, 30, 800, 100}, 454, 168, {173, 30}},
        {"larger both ways", {5, 7, 200, 100}, 454, 168, {5, 7}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const ScreenPoint place = centredFrame(row.area, row.width, row.height);
        EXPECT_EQ(place.x, row.place.x);
        EXPECT_EQ(place.y, row.place.y);
    }
}

TEST(Placement, AFrameLargerThanThePageIsBroughtDownToFitKeepingItsProportions) {
    struct Row {
        const char* name;
        ScreenRect area;
        double scale;
    };
    // The smaller of the two ratios wins, and it is capped at 1 so that a small frame is never
    // enlarged. For 400 by 84 the width allows about 0.88 but the height only 84 / 168 = 0.5. The
    // upright phone is limited by its width, and 360.0 keeps that division from being done in
    // integers and giving 0.
    const Row rows[] = {
        {"fits", {0, 0, 1024, 768}, 1.0},
        {"exactly as large", {0, 0, 454, 168}, 1.0},
        {"a phone held upright", {0, 0, 360, 640}, 360.0 / 454},
        {"low more than narrow", {0, 0, 400, 84}, 0.5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Allows the last few bits to differ, since 360.0 / 454 has no exact binary value.
        EXPECT_DOUBLE_EQ(fittingScale(row.area, 454, 168), row.scale);
    }
}

}  // namespace
}  // namespace kvarnely
