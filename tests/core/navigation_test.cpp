// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/navigation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/menu.h"
#include "banner/banner.h"
#include "fakes.h"

namespace kvarnely {
namespace {

using testing::nameOf;

// Tests the order in which windows open and close and the moment the program ends. Navigation
// calls a window system, replaced here by one that writes each call to a log, and the tests
// compare that log line by line. The fixture drives it as the program would: a menu button or a
// close request runs as an event, and then eventHandled checks whether a window is still open. The
// board tests at the end use Navigation without the fixture, so several windows can be open at
// once.
class RecordingWindows final : public WindowSystem {
public:
    void createWindow(WindowId id) override { log.push_back("open " + nameOf(id)); }
    void destroyWindow(WindowId id) override { log.push_back("close " + nameOf(id)); }
    void endProgram() override { log.emplace_back("end"); }

    std::vector<std::string> log;
};

// Form3 needs a banner label to be built; this one ignores every write, because these tests do not
// look at the banner.
class NullLabel final : public BannerLabel {
public:
    float left() const override { return 0; }
    void setLeft(float) override {}
    float top() const override { return 0; }
    void setTop(float) override {}
    bool visible() const override { return true; }
    void setVisible(bool) override {}
};

using Log = std::vector<std::string>;

struct Program : ::testing::Test {
    Program() { navigation.start(); }

    // One event of the program: the handler, then the check for an empty screen.
    template <typename Handler>
    void event(Handler handler) {
        // Drops what earlier events logged, so a test compares the calls of its last event alone.
        windows.log.clear();
        handler();
        // Has to follow the handler: between closing the menu and opening a board no window is
        // open, and a check at that point would end the program.
        navigation.eventHandled();
    }

    // Members are built in this order: the navigation takes the windows, and the menu takes the
    // navigation and the label. The constructor's body runs after them all, so start() finds
    // everything ready.
    RecordingWindows windows;
    Navigation navigation{windows};
    NullLabel label1;
    Form3 menu{navigation, label1};
};

TEST_F(Program, StartsOnTheMenu) {
    EXPECT_EQ(windows.log, (Log{"open Form3"}));
    EXPECT_TRUE(navigation.isOpen(WindowId::Form3));
}

TEST_F(Program, LevelButtonsCloseTheMenuBeforeOpeningTheBoard) {
    event([&] { menu.Command4_Click(); });
    EXPECT_EQ(windows.log, (Log{"close Form3", "open Form1"}));
    // Called outside event(), this only brings the menu back for the next button; its log lines
    // are cleared when the next event starts.
    navigation.returnToMenu(WindowId::Form1);
    event([&] { menu.Command2_Click(); });
    EXPECT_EQ(windows.log, (Log{"close Form3", "open Form2"}));
    navigation.returnToMenu(WindowId::Form2);
    event([&] { menu.Command3_Click(); });
    EXPECT_EQ(windows.log, (Log{"close Form3", "open Form4"}));
}

TEST_F(Program, FinishedGameClosesTheBoardBeforeTheMenuOpens) {
    event([&] { menu.Command2_Click(); });
    event([&] { navigation.returnToMenu(WindowId::Form2); });
    EXPECT_EQ(windows.log, (Log{"close Form2", "open Form3"}));
    EXPECT_FALSE(navigation.ended());
}

TEST_F(Program, CloseBoxesEndTheProgramAfterTheEvent) {
    // Three rounds through a board and back come first. A window left open by one of them would
    // add a close line to the final log or hold back the end.
    for (int game = 0; game < 3; ++game) {
        event([&] { menu.Command3_Click(); });
        event([&] { navigation.returnToMenu(WindowId::Form4); });
    }
    event([&] { menu.Command4_Click(); });
    event([&] { navigation.close(WindowId::Form1); });
    EXPECT_EQ(windows.log, (Log{"close Form1", "end"}));
    EXPECT_TRUE(navigation.ended());
}

TEST_F(Program, ClosingTheMenuEndsTheProgram) {
    event([&] { navigation.close(WindowId::Form3); });
    EXPECT_EQ(windows.log, (Log{"close Form3", "end"}));
}

TEST_F(Program, ExitEndsAtOnceWithoutClosingAnything) {
    // Going to a board and back first shows that the exit also works from a menu that was opened
    // again.
    event([&] { menu.Command2_Click(); });
    event([&] { navigation.returnToMenu(WindowId::Form2); });
    event([&] { menu.Command1_Click(); });
    EXPECT_EQ(windows.log, (Log{"end"}));
    // Nothing after the end reaches the windows.
    event([&] { navigation.close(WindowId::Form3); });
    // The event still finishes with eventHandled(), so this also shows that the end is not
    // reported a second time.
    EXPECT_EQ(windows.log, (Log{}));
}

struct UnloadCase {
    WindowId board;
    Log log;
};

void PrintTo(const UnloadCase& c, std::ostream* os) {
    *os << nameOf(c.board);
}

// A board's closing handler closes every other window in its own order; whichever are open go,
// each through its own closing handler, before the board itself.
class BoardUnload : public ::testing::TestWithParam<UnloadCase> {};

TEST_P(BoardUnload, ClosesTheOthersInOrder) {
    RecordingWindows windows;
    Navigation navigation(windows);
    // Opens the board and the menu directly, a pair the menu's own buttons would not leave open
    // together, to give the closing handler something to close.
    navigation.open(GetParam().board);
    navigation.open(WindowId::Form3);
    windows.log.clear();
    // No eventHandled() follows, so the log holds the closes without an "end", although no window
    // is left.
    navigation.close(GetParam().board);
    EXPECT_EQ(windows.log, GetParam().log);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, BoardUnload,
    ::testing::Values(UnloadCase{WindowId::Form1, {"close Form3", "close Form1"}},
                      UnloadCase{WindowId::Form2, {"close Form3", "close Form2"}},
                      UnloadCase{WindowId::Form4, {"close Form3", "close Form4"}}));

TEST(BoardUnloadOrder, FollowsEachBoardsTable) {
    struct Row {
        WindowId board;
        Log log;
    };
    // With every window open, the board's first close runs that window's own handler too.
    const std::vector<Row> rows{
        {WindowId::Form1, {"close Form3", "close Form4", "close Form2", "close Form1"}},
        {WindowId::Form2, {"close Form3", "close Form4", "close Form1", "close Form2"}},
        {WindowId::Form4, {"close Form3", "close Form2", "close Form1", "close Form4"}},
    };
    for (const Row& row : rows) {
        RecordingWindows windows;
        Navigation navigation(windows);
        // The windows open in the order Form1, Form2, Form3, Form4, which no expected row follows,
        // so the closing order has to come from the board being closed. Each window must appear
        // once in the log.
        for (const WindowId id :
             {WindowId::Form1, WindowId::Form2, WindowId::Form3, WindowId::Form4}) {
            navigation.open(id);
        }
        windows.log.clear();
        navigation.close(row.board);
        EXPECT_EQ(windows.log, row.log) << nameOf(row.board);
    }
}

}  // namespace
}  // namespace kvarnely
