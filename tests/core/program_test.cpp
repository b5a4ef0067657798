// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "board/cell_name.h"
#include "board/memory_board.h"
#include "design/window_design.h"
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
    std::array<std::string, kCellCount> names;  // what a screen reader calls each cell
};

// A front end over plain data that logs what the program asks of it, but for the cells' names,
// which it keeps (and logs only when asked to).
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
            // Appended in place: GCC 12 at -O3 takes `" " + string` for an overlapping copy
            // (a false -Wrestrict).
            entry.append(" ").append(latest(id).board.cells());
        }
        log.push_back(entry);
        if (onShow) {
            onShow(id);
        }
    }
    void destroyWindow(WindowId id) override { log.push_back("destroy " + nameOf(id)); }
    void endProgram() override { log.emplace_back("end"); }
    void restoreWindow(WindowId id) override { log.push_back("restore " + nameOf(id)); }
    void focusCell(WindowId board, CellIndex cell) override {
        log.push_back("focus " + nameOf(board) + " " + std::to_string(cell));
    }
    void focusMenuControl(std::string_view control) override {
        log.push_back("focus " + std::string(control));
    }
    void nameCell(WindowId board, CellIndex cell, std::string_view name) override {
        latest(board).names.at(static_cast<std::size_t>(cell)) = name;
        if (logNames) {
            log.push_back("name " + std::string(name));
        }
    }
    void announce(WindowId board, std::string_view text) override {
        log.push_back("announce " + nameOf(board) + ": " + std::string(text));
    }
    void showMessage(WindowId board, std::string_view text) override {
        log.push_back("message " + nameOf(board) + ": " + std::string(text));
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
    bool logNames = false;
    std::function<void(WindowId)> onShow;  // runs inside showWindow
    std::vector<std::pair<WindowId, std::unique_ptr<FakeWindow>>> windows;

private:
    FakeWindow& make(WindowId id) {
        windows.emplace_back(id, std::make_unique<FakeWindow>(id));
        return *windows.back().second;
    }
};

KeyPress key(Key which) {
    return KeyPress{which};
}

// A run of the program, from its start.
struct Run : ::testing::Test {
    Run() { program.start(); }

    // What the program asked of the front end in one or more events.
    template <typename Events>
    Log events(Events handler) {
        front.log.clear();
        handler();
        return front.log;
    }

    // A press and a release on the cell, a tenth of a second apart.
    void click(WindowId board, CellIndex cell) {
        program.cellPressed(board, cell, time_);
        program.cellReleased(board, cell, time_ + 100);
        time_ += 1000;
    }

    MemoryBoard& board(WindowId id) { return front.latest(id).board; }

    // Clicks the first free cell again and again until the judge's message is up or the board
    // has closed.
    void playToTheEnd(WindowId id) {
        while (program.isOpen(id) && !program.messageShown()) {
            CellIndex cell = 0;
            while (!board(id).cellEnabled(cell)) {
                ++cell;
            }
            front.log.clear();
            click(id, cell);
        }
    }

    FakeFrontEnd front;
    Program program{front};
    EventTime time_ = 5000;
};

TEST_F(Run, StartsWithTheMenuShownAndTheFocusOnExit) {
    EXPECT_EQ(front.log, (Log{"create Form3", "show Form3", "focus Command1"}));
}

TEST_F(Run, EachButtonOfTheMenuDoesItsOwnThing) {
    struct Row {
        MenuButton button;
        Log log;
    };
    const Row rows[] = {
        {MenuButton::Command4,
         {"destroy Form3", "create Form1", "show Form1 .........", "focus Form1 0"}},
        {MenuButton::Command2,
         {"destroy Form3", "create Form2", "show Form2 .........", "focus Form2 0"}},
        // The centre nought stands before the board is shown.
        {MenuButton::Command3,
         {"destroy Form3", "create Form4", "show Form4 ....O....", "focus Form4 0"}},
        {MenuButton::Command1, {"end"}},
    };
    for (const Row& row : rows) {
        FakeFrontEnd front;
        Program program(front);
        program.start();
        front.log.clear();
        program.menuButton(row.button);
        EXPECT_EQ(front.log, row.log);
        EXPECT_EQ(program.ended(), row.button == MenuButton::Command1);
    }
}

TEST_F(Run, AFinishedGameWaitsForTheMessageToBeDismissedBeforeTheMenuComesBack) {
    program.menuButton(MenuButton::Command3);
    playToTheEnd(WindowId::Form4);
    ASSERT_TRUE(program.messageShown());
    // The last turn shows its marks and the message, and closes nothing yet.
    ASSERT_FALSE(front.log.empty());
    EXPECT_EQ(front.log.back().rfind("message Form4: ", 0), 0U) << front.log.back();
    EXPECT_TRUE(program.isOpen(WindowId::Form4));

    EXPECT_EQ(events([&] { program.messageDismissed(); }),
              (Log{"destroy Form4", "create Form3", "show Form3", "focus Command1"}));
    EXPECT_FALSE(program.messageShown());
    EXPECT_EQ(events([&] { program.messageDismissed(); }), Log{});
    EXPECT_FALSE(program.ended());
}

// A message box of the front end's own asks which keys answer it.
TEST_F(Run, ReturnOrSpaceAnswersTheMessageButNotTheRepeatsOfAKeyHeldBeforeIt) {
    KeyPress held{Key::Return};
    held.repeat = true;
    KeyPress ctrlReturn{Key::Return};
    ctrlReturn.control = true;
    EXPECT_FALSE(program.messageKeyPressed(key(Key::Return))) << "no message is up";
    program.menuButton(MenuButton::Command3);
    playToTheEnd(WindowId::Form4);
    ASSERT_TRUE(program.messageShown());
    EXPECT_FALSE(program.messageKeyPressed(held)) << "Return held on the deciding move";
    EXPECT_FALSE(program.messageKeyPressed(held));
    EXPECT_FALSE(program.messageKeyPressed(ctrlReturn));
    EXPECT_FALSE(program.messageKeyPressed(key(Key::Tab)));
    EXPECT_FALSE(program.messageKeyPressed(key(Key::Other)));
    for (const Key answer : {Key::Space, Key::Return}) {
        EXPECT_TRUE(program.messageKeyPressed(key(answer)));
    }
    // Return pressed on the message and held does answer with its repeats.
    EXPECT_TRUE(program.messageKeyPressed(held));
}

TEST_F(Run, ANoviceBoardFilledWithoutALineGoesBackAtOnce) {
    program.menuButton(MenuButton::Command4);
    // The player's fifth cross fills the board: the silent end needs no message.
    MemoryBoard& cells = board(WindowId::Form1);
    const std::string_view before = "XXOOOXXO.";
    for (CellIndex cell = 0; cell < 8; ++cell) {
        placeMark(cells, cell,
                  before[static_cast<std::size_t>(cell)] == 'X' ? Image::Cross : Image::Nought);
    }
    EXPECT_EQ(
        events([&] { click(WindowId::Form1, 8); }),
        (Log{"focus Form1 8", "destroy Form1", "create Form3", "show Form3", "focus Command1"}));
}

TEST_F(Run, WhileTheMessageIsUpTheBoardTakesNoInputButItsBannerRunsOn) {
    program.menuButton(MenuButton::Command3);
    playToTheEnd(WindowId::Form4);
    ASSERT_TRUE(program.messageShown());
    MemoryBoard& cells = board(WindowId::Form4);
    const std::string before = cells.cells();
    MemoryLabel& line = front.latest(WindowId::Form4).line;
    const float lineBefore = line.left();
    const Log log = events([&] {
        for (CellIndex cell = 0; cell < kCellCount; ++cell) {
            cells.setCellEnabled(cell, true);
            click(WindowId::Form4, cell);
        }
        program.keyPressed(WindowId::Form4, key(Key::Down));
        program.keyPressed(WindowId::Form4, key(Key::Space));
        program.cellFocused(WindowId::Form4, 8);
        program.closeRequested(WindowId::Form4);
        program.menuButton(MenuButton::Command1);
        // Its first tick in a run leaves the line where it is.
        program.timerTick(WindowId::Form4);
        program.timerTick(WindowId::Form4);
    });
    EXPECT_EQ(log, Log{});
    EXPECT_EQ(cells.cells(), before);
    EXPECT_NE(line.left(), lineBefore);
    EXPECT_TRUE(program.isOpen(WindowId::Form4));
    program.messageDismissed();
    EXPECT_TRUE(program.isOpen(WindowId::Form3));
}

TEST_F(Run, AClosedWindowTakesNoMoreInput) {
    FakeWindow& menu = front.latest(WindowId::Form3);
    program.menuButton(MenuButton::Command3);
    playToTheEnd(WindowId::Form4);
    program.messageDismissed();
    FakeWindow& closed = front.latest(WindowId::Form4);
    const std::string cells = closed.board.cells();
    const float left = closed.line.left();
    FakeWindow& secondMenu = front.latest(WindowId::Form3);
    program.menuButton(MenuButton::Command4);

    const Log log = events([&] {
        for (CellIndex cell = 0; cell < kCellCount; ++cell) {
            closed.board.setCellEnabled(cell, true);
            click(WindowId::Form4, cell);
        }
        program.keyPressed(WindowId::Form4, key(Key::Space));
        program.keyPressed(WindowId::Form3, key(Key::Space));
        program.cellFocused(WindowId::Form4, 3);
        program.windowActivated(WindowId::Form3);
        program.windowMinimised(WindowId::Form4);
        program.timerTick(WindowId::Form4);
        program.timerTick(WindowId::Form3);
        program.closeRequested(WindowId::Form4);
        program.closeRequested(WindowId::Form3);
        program.menuButton(MenuButton::Command2);
        program.menuButton(MenuButton::Command1);
    });
    EXPECT_EQ(log, Log{});
    EXPECT_EQ(closed.board.cells(), cells);
    EXPECT_EQ(closed.line.left(), left);
    EXPECT_TRUE(menu.line.visible());
    EXPECT_TRUE(secondMenu.line.visible());
    EXPECT_TRUE(program.isOpen(WindowId::Form1));
}

TEST_F(Run, ClosingTheLastWindowEndsTheRunAtTheEndOfThatEvent) {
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
        }
        EXPECT_FALSE(program.ended());
        front.log.clear();
        program.closeRequested(row.closed);
        EXPECT_EQ(front.log, (Log{"destroy " + nameOf(row.closed), "end"}));
        EXPECT_TRUE(program.ended());
    }
}

// A window system that moves the focus as it shows a window reports events from inside the
// program's handler; they nest in it, and the run does not end between a close and an open.
TEST_F(Run, EventsReportedFromInsideAHandlerNestInIt) {
    front.onShow = [this](WindowId id) {
        program.windowActivated(id);
        program.cellFocused(id, 0);
        program.timerTick(WindowId::Form3);
    };
    EXPECT_EQ(events([&] { program.menuButton(MenuButton::Command2); }),
              (Log{"destroy Form3", "create Form2", "show Form2 .........", "focus Form2 0",
                   "focus Form2 0"}));
    EXPECT_FALSE(program.ended());
    playToTheEnd(WindowId::Form2);
    program.messageDismissed();
    EXPECT_TRUE(program.isOpen(WindowId::Form3));
    EXPECT_FALSE(program.ended());
}

TEST_F(Run, APressTakesTheFocusAndAClickOnAFreeCellPlaysIt) {
    program.menuButton(MenuButton::Command3);
    MemoryBoard& cells = board(WindowId::Form4);

    // A taken cell takes the focus but no mark.
    EXPECT_EQ(events([&] { click(WindowId::Form4, 4); }), Log{"focus Form4 4"});
    EXPECT_EQ(cells.cells(), "....O....");

    // Pressed on one cell, let go on another: no click.
    EXPECT_EQ(events([&] {
                  program.cellPressed(WindowId::Form4, 0, 100);
                  program.cellReleased(WindowId::Form4, 3, 300);
                  program.cellReleased(WindowId::Form4, 0, 400);
              }),
              Log{"focus Form4 0"});
    EXPECT_EQ(cells.cells(), "....O....");

    // Released within a few milliseconds but reported elsewhere: the cell pressed is played.
    program.cellPressed(WindowId::Form4, 2, 1000);
    program.cellReleased(WindowId::Form4, std::nullopt, 1003);
    EXPECT_EQ(cells.cells()[2], 'X');
    EXPECT_EQ(cells.labelText(MoveLabel::Label1), "2");
}

TEST_F(Run, KeysOnABoardMoveItsFocusAndPlay) {
    program.menuButton(MenuButton::Command4);
    MemoryBoard& cells = board(WindowId::Form1);
    KeyPress ctrlSpace{Key::Space};
    ctrlSpace.control = true;
    KeyPress backTab{Key::Tab};
    backTab.shift = true;
    KeyPress heldReturn{Key::Return};
    heldReturn.repeat = true;

    EXPECT_EQ(events([&] {
                  program.keyPressed(WindowId::Form1, heldReturn);  // held since the menu
                  program.keyPressed(WindowId::Form1, ctrlSpace);
                  program.keyPressed(WindowId::Form1, key(Key::Up));  // at the edge already
              }),
              Log{});
    EXPECT_EQ(cells.cells(), ".........");

    EXPECT_EQ(events([&] { program.keyPressed(WindowId::Form1, backTab); }), Log{"focus Form1 8"});
    program.keyPressed(WindowId::Form1, key(Key::Space));
    EXPECT_EQ(cells.cells()[8], 'X');

    // The focus stays on the cell played; the window system may move it, playing nothing.
    const std::string before = cells.cells();
    EXPECT_EQ(events([&] { program.cellFocused(WindowId::Form1, 3); }), Log{});
    EXPECT_EQ(events([&] { program.windowActivated(WindowId::Form1); }), Log{"focus Form1 3"});
    EXPECT_EQ(cells.cells(), before);
}

TEST_F(Run, KeysOnTheMenuMoveItsFocusAndPressItsButtons) {
    KeyPress ctrlReturn{Key::Return};
    ctrlReturn.control = true;
    EXPECT_EQ(events([&] {
                  program.keyPressed(WindowId::Form3, key(Key::Tab));
                  program.keyPressed(WindowId::Form3, ctrlReturn);
              }),
              Log{"focus Command2"});
    EXPECT_EQ(events([&] { program.keyPressed(WindowId::Form3, key(Key::Return)); }),
              (Log{"destroy Form3", "create Form2", "show Form2 .........", "focus Form2 0"}));

    // Return held from the judge's message into the menu that comes back presses nothing: the
    // focus is on "Выход".
    playToTheEnd(WindowId::Form2);
    program.messageDismissed();
    KeyPress heldReturn{Key::Return};
    heldReturn.repeat = true;
    KeyPress pairedReturn{Key::Return};
    pairedReturn.time = 9000;
    EXPECT_EQ(events([&] {
                  program.keyPressed(WindowId::Form3, heldReturn);
                  program.keyPressed(WindowId::Form3, heldReturn);
                  // The same repeat as a window system that misses the pair reports it.
                  program.keyReleased(WindowId::Form3, Key::Return, 9000);
                  program.keyPressed(WindowId::Form3, pairedReturn);
              }),
              Log{});
    EXPECT_FALSE(program.ended());
    program.menuControlFocused("Command3");
    EXPECT_EQ(events([&] { program.windowActivated(WindowId::Form3); }), Log{"focus Command3"});
    EXPECT_EQ(events([&] { program.keyPressed(WindowId::Form3, key(Key::Space)); }).at(1),
              "create Form4");
}

TEST_F(Run, EachMarkRenamesItsCellAndTheReplyIsAnnounced) {
    program.menuButton(MenuButton::Command3);
    FakeWindow& window = front.latest(WindowId::Form4);
    for (CellIndex cell = 0; cell < kCellCount; ++cell) {
        EXPECT_EQ(window.names.at(static_cast<std::size_t>(cell)),
                  cell == 4 ? "центр: нолик" : std::string(cellPlace(cell)) + ": пусто");
    }

    front.logNames = true;
    const Log log = events([&] { click(WindowId::Form4, 0); });
    ASSERT_EQ(log.size(), 4U);
    EXPECT_EQ(log[0], "focus Form4 0");
    EXPECT_EQ(log[1], "name верхний левый: крестик");
    // The reply: its cell renamed, then said once.
    EXPECT_EQ(log[2].substr(0, 5), "name ");
    EXPECT_EQ(log[3], "announce Form4: " + log[2].substr(5));
    EXPECT_NE(log[3].find(": нолик"), std::string::npos) << log[3];
}

TEST_F(Run, TheLastReplyIsHeardBeforeTheMessage) {
    program.menuButton(MenuButton::Command3);
    playToTheEnd(WindowId::Form4);
    // The Professional board's last turn always has a reply: the computer fills the ninth cell.
    ASSERT_GE(front.log.size(), 2U);
    EXPECT_EQ(front.log[front.log.size() - 2].rfind("announce Form4: ", 0), 0U);
    EXPECT_EQ(front.log.back().rfind("message Form4: ", 0), 0U);
}

TEST_F(Run, AMinimisedWindowComesBack) {
    EXPECT_EQ(events([&] { program.windowMinimised(WindowId::Form3); }), Log{"restore Form3"});
    program.menuButton(MenuButton::Command4);
    EXPECT_EQ(events([&] { program.windowMinimised(WindowId::Form1); }), Log{"restore Form1"});
}

TEST_F(Run, TimerTicksStepTheirOwnWindowsBanner) {
    MemoryLabel& menuLine = front.latest(WindowId::Form3).line;
    program.timerTick(WindowId::Form3);
    EXPECT_FALSE(menuLine.visible());
    program.menuButton(MenuButton::Command4);
    MemoryLabel& boardLine = front.latest(WindowId::Form1).line;
    program.timerTick(WindowId::Form1);
    EXPECT_EQ(boardLine.left(), 1100.0f);
    EXPECT_EQ(boardLine.top(), 600.0f);
}

TEST_F(Run, EveryBoardGetsPictureHandlesOfItsOwn) {
    std::set<Handle> seen;
    for (int game = 0; game < 3; ++game) {
        for (const auto& [button, id] : {std::pair{MenuButton::Command4, WindowId::Form1},
                                         std::pair{MenuButton::Command2, WindowId::Form2},
                                         std::pair{MenuButton::Command3, WindowId::Form4}}) {
            program.menuButton(button);
            const ImageList& images = *front.latest(id).images;
            for (const Image image : {Image::Cross, Image::Nought}) {
                EXPECT_NE(images.handleOf(image), 0);
                EXPECT_TRUE(seen.insert(images.handleOf(image)).second) << "a handle came twice";
            }
            EXPECT_EQ(images.ListImages(1), images.handleOf(Image::Cross));
            playToTheEnd(id);
            program.messageDismissed();
        }
    }
}

}  // namespace
}  // namespace kvarnely
