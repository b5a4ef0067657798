// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/window_design.h"
#include "board/memory_board.h"
#include "fakes.h"

namespace kvarnely {
namespace {

using testing::MemoryLabel;
using testing::nameOf;
using Log = std::vector<std::string>;

// One window as the fake front end builds it: plain data, kept after it closes so that a test
// can still look at it.
struct FakeWindow {
    explicit FakeWindow(WindowId id) : line(windowDesign(id).banner.line) {}
    MemoryBoard board;
    MemoryLabel line;
    std::optional<ImageList> images;
};

// A front end over plain data that logs what the program asks of it.
class FakeFrontEnd final : public FrontEnd {
public:
    BannerLabel& createMenu() override {
        log.emplace_back("create Form3");
        return make(WindowId::Form3).line;
    }
    BoardControls createBoard(WindowId board, const ImageList& images) override {
        log.push_back("create " + nameOf(board));
        FakeWindow& window = make(board);
        window.images = images;
        return {window.board, window.line};
    }
    void showWindow(WindowId id) override {
        std::string entry = "show " + nameOf(id);
        if (id != WindowId::Form3) {
            entry += " " + latest(id).board.cells();
        }
        log.push_back(entry);
    }
    void destroyWindow(WindowId id) override {
        log.push_back("destroy " + nameOf(id));
        if (onDestroy) {
            onDestroy();
        }
    }
    void endProgram() override { log.emplace_back("end"); }
    void showMessage(WindowId board, std::string_view text) override {
        log.push_back("message " + nameOf(board) + ": " + std::string(text));
        if (during) {
            during();
        }
    }

    // The last window built for that id.
    FakeWindow& latest(WindowId id) {
        for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
            if (it->first == id) {
                return *it->second;
            }
        }
        throw std::logic_error("no such window was built");
    }

    Log log;
    std::function<void()> during;     // runs while the judge's message is up
    std::function<void()> onDestroy;  // runs inside destroyWindow
    std::vector<std::pair<WindowId, std::unique_ptr<FakeWindow>>> windows;

private:
    FakeWindow& make(WindowId id) {
        windows.emplace_back(id, std::make_unique<FakeWindow>(id));
        return *windows.back().second;
    }
};

// A run of the program, each event followed by the front end's call once it is done.
struct Run : ::testing::Test {
    Run() { program.start(); }

    template <typename Event>
    Log event(Event handler) {
        front.log.clear();
        handler();
        program.eventHandled();
        return front.log;
    }

    // Clicks the first free cell again and again until the board has closed.
    void playToTheEnd(WindowId board) {
        while (program.isOpen(board)) {
            FakeWindow& window = front.latest(board);
            CellIndex cell = 0;
            while (!window.board.cellEnabled(cell)) {
                ++cell;
            }
            event([&] { program.cellClicked(board, cell); });
        }
    }

    FakeFrontEnd front;
    Program program{front};
};

TEST_F(Run, StartsWithTheMenuShown) {
    EXPECT_EQ(front.log, (Log{"create Form3", "show Form3"}));
}

TEST_F(Run, EachButtonOfTheMenuDoesItsOwnThing) {
    struct Row {
        MenuButton button;
        Log log;
    };
    const Row rows[] = {
        {MenuButton::Command4, {"destroy Form3", "create Form1", "show Form1 ........."}},
        {MenuButton::Command2, {"destroy Form3", "create Form2", "show Form2 ........."}},
        // The centre nought stands before the board is shown.
        {MenuButton::Command3, {"destroy Form3", "create Form4", "show Form4 ....O...."}},
        {MenuButton::Command1, {"end"}},
    };
    for (const Row& row : rows) {
        FakeFrontEnd front;
        Program program(front);
        program.start();
        front.log.clear();
        program.menuButton(row.button);
        EXPECT_EQ(front.log, row.log);
        program.eventHandled();
        EXPECT_EQ(program.ended(), row.button == MenuButton::Command1);
    }
}

TEST_F(Run, AFinishedGameClosesTheBoardAndBringsTheMenuBack) {
    event([&] { program.menuButton(MenuButton::Command3); });
    playToTheEnd(WindowId::Form4);
    const Log& last = front.log;
    ASSERT_EQ(last.size(), 4u);
    EXPECT_EQ(last[0].rfind("message Form4: ", 0), 0u) << last[0];
    EXPECT_EQ((Log{last.begin() + 1, last.end()}),
              (Log{"destroy Form4", "create Form3", "show Form3"}));
    EXPECT_FALSE(program.ended());
}

TEST_F(Run, WhileTheMessageIsUpTheBoardTakesNoClickKeyOrClose) {
    event([&] { program.menuButton(MenuButton::Command3); });
    std::string during;
    CellIndex focusDuring = -1;
    float lineBefore = 0;
    float lineDuring = 0;
    front.during = [&] {
        MemoryBoard& board = front.latest(WindowId::Form4).board;
        const std::string before = board.cells();
        for (CellIndex cell = 0; cell < kCellCount; ++cell) {
            board.setCellEnabled(cell, true);
            program.cellClicked(WindowId::Form4, cell);
        }
        program.keyPressed(WindowId::Form4, BoardKey::Down);
        program.keyPressed(WindowId::Form4, BoardKey::Space);
        program.cellFocused(WindowId::Form4, 8);
        program.closeRequested(WindowId::Form4);
        program.eventHandled();
        during = board.cells() == before ? "unchanged" : board.cells();
        focusDuring = program.focusedCell(WindowId::Form4).value_or(-1);
        // The banner runs on (its first tick in a run leaves the line where it is).
        MemoryLabel& line = front.latest(WindowId::Form4).line;
        lineBefore = line.left();
        program.timerTick(WindowId::Form4);
        program.timerTick(WindowId::Form4);
        lineDuring = line.left();
        EXPECT_TRUE(program.isOpen(WindowId::Form4));
        EXPECT_TRUE(program.messageShown());
    };
    CellIndex lastClick = 0;
    while (program.isOpen(WindowId::Form4)) {
        const MemoryBoard& board = front.latest(WindowId::Form4).board;
        while (!board.cellEnabled(lastClick)) {
            ++lastClick;
        }
        event([&] { program.cellClicked(WindowId::Form4, lastClick); });
    }
    EXPECT_EQ(during, "unchanged");
    EXPECT_EQ(focusDuring, lastClick);
    EXPECT_NE(lineDuring, lineBefore);
    EXPECT_FALSE(program.messageShown());
    EXPECT_TRUE(program.isOpen(WindowId::Form3));
}

TEST_F(Run, AClosedWindowTakesNoMoreInput) {
    FakeWindow& menu = front.latest(WindowId::Form3);
    event([&] { program.menuButton(MenuButton::Command3); });
    playToTheEnd(WindowId::Form4);
    FakeWindow& board = front.latest(WindowId::Form4);
    const std::string cells = board.board.cells();
    const float left = board.line.left();
    FakeWindow& secondMenu = front.latest(WindowId::Form3);
    event([&] { program.menuButton(MenuButton::Command4); });

    const Log log = event([&] {
        for (CellIndex cell = 0; cell < kCellCount; ++cell) {
            board.board.setCellEnabled(cell, true);
            program.cellClicked(WindowId::Form4, cell);
        }
        program.keyPressed(WindowId::Form4, BoardKey::Space);
        program.cellFocused(WindowId::Form4, 3);
        program.timerTick(WindowId::Form4);
        program.timerTick(WindowId::Form3);
        program.closeRequested(WindowId::Form4);
        program.closeRequested(WindowId::Form3);
        program.menuButton(MenuButton::Command2);
        program.menuButton(MenuButton::Command1);
    });
    EXPECT_EQ(log, Log{});
    EXPECT_EQ(board.board.cells(), cells);
    EXPECT_EQ(board.line.left(), left);
    EXPECT_TRUE(menu.line.visible());
    EXPECT_TRUE(secondMenu.line.visible());
    EXPECT_FALSE(program.focusedCell(WindowId::Form4).has_value());
    EXPECT_TRUE(program.isOpen(WindowId::Form1));
}

TEST_F(Run, TheProgramEndsOnlyOnceTheEventThatClosedTheLastWindowIsDone) {
    struct Row {
        const char* name;
        std::optional<MenuButton> level;
        WindowId closed;
    };
    const Row rows[] = {
        {"menu", std::nullopt, WindowId::Form3},
        {"novice", MenuButton::Command4, WindowId::Form1},
        {"specialist", MenuButton::Command2, WindowId::Form2},
        {"professional", MenuButton::Command3, WindowId::Form4},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FakeFrontEnd front;
        Program program(front);
        program.start();
        if (row.level) {
            program.menuButton(*row.level);
            program.eventHandled();
        }
        front.log.clear();
        program.closeRequested(row.closed);
        EXPECT_EQ(front.log, Log{"destroy " + nameOf(row.closed)});
        EXPECT_FALSE(program.ended());
        program.eventHandled();
        EXPECT_EQ(front.log, (Log{"destroy " + nameOf(row.closed), "end"}));
        EXPECT_TRUE(program.ended());
    }
}

// A front end that reports the end of an event too early, from inside a handler, cannot end the
// program between a close and an open.
TEST_F(Run, AnEventReportedDoneInsideAHandlerEndsNothing) {
    front.onDestroy = [this] { program.eventHandled(); };
    event([&] { program.menuButton(MenuButton::Command2); });
    EXPECT_EQ(front.log, (Log{"destroy Form3", "create Form2", "show Form2 ........."}));
    EXPECT_FALSE(program.ended());
    playToTheEnd(WindowId::Form2);
    EXPECT_TRUE(program.isOpen(WindowId::Form3));
    EXPECT_FALSE(program.ended());
}

TEST_F(Run, ClicksAndKeysPlayAndMoveTheFocus) {
    event([&] { program.menuButton(MenuButton::Command3); });
    const MemoryBoard& board = front.latest(WindowId::Form4).board;
    EXPECT_EQ(program.focusedCell(WindowId::Form4), 0);

    // A taken cell takes the focus but no mark.
    EXPECT_EQ(event([&] { program.cellClicked(WindowId::Form4, 4); }), Log{});
    EXPECT_EQ(program.focusedCell(WindowId::Form4), 4);
    event([&] { program.keyPressed(WindowId::Form4, BoardKey::Space); });
    EXPECT_EQ(board.cells(), "....O....");

    event([&] { program.keyPressed(WindowId::Form4, BoardKey::Down); });
    EXPECT_EQ(program.focusedCell(WindowId::Form4), 5);
    event([&] { program.keyPressed(WindowId::Form4, BoardKey::Return); });
    EXPECT_EQ(board.cells().substr(4, 2), "OX");
    EXPECT_EQ(board.labelText(MoveLabel::Label1), "5");

    event([&] { program.cellClicked(WindowId::Form4, 0); });
    EXPECT_EQ(board.cells()[0], 'X');
    EXPECT_EQ(program.focusedCell(WindowId::Form4), 0);

    // Focus given by the window system moves the board's focus and plays nothing.
    const std::string before = board.cells();
    EXPECT_EQ(event([&] { program.cellFocused(WindowId::Form4, 8); }), Log{});
    EXPECT_EQ(program.focusedCell(WindowId::Form4), 8);
    EXPECT_EQ(board.cells(), before);
}

TEST_F(Run, TimerTicksStepTheirOwnWindowsBanner) {
    MemoryLabel& menuLine = front.latest(WindowId::Form3).line;
    program.timerTick(WindowId::Form3);
    EXPECT_FALSE(menuLine.visible());
    event([&] { program.menuButton(MenuButton::Command4); });
    MemoryLabel& boardLine = front.latest(WindowId::Form1).line;
    program.timerTick(WindowId::Form1);
    EXPECT_EQ(boardLine.left(), 1100.0f);
    EXPECT_EQ(boardLine.top(), 600.0f);
}

TEST_F(Run, EveryBoardGetsPictureHandlesOfItsOwn) {
    std::set<Handle> seen;
    for (int game = 0; game < 3; ++game) {
        for (const auto& [button, board] : {std::pair{MenuButton::Command4, WindowId::Form1},
                                            std::pair{MenuButton::Command2, WindowId::Form2},
                                            std::pair{MenuButton::Command3, WindowId::Form4}}) {
            event([&] { program.menuButton(button); });
            const ImageList& images = *front.latest(board).images;
            for (const Image image : {Image::Cross, Image::Nought}) {
                EXPECT_NE(images.handleOf(image), 0);
                EXPECT_TRUE(seen.insert(images.handleOf(image)).second) << "a handle came twice";
            }
            EXPECT_EQ(images.ListImages(1), images.handleOf(Image::Cross));
            playToTheEnd(board);
        }
    }
}

}  // namespace
}  // namespace kvarnely
