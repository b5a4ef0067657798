// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "banner/memory_label.h"
#include "board/cell_name.h"
#include "board/memory_board.h"
#include "design/window_design.h"
#include "fakes.h"

namespace kvarnely {
namespace {

using testing::nameOf;
using Log = std::vector<std::string>;

// One window as the fake front end draws it, kept after it closes so that a test can still look
// at it.
struct FakeWindow {
    explicit FakeWindow(WindowInstance instance)
        : instance(instance), line(windowDesign(instance.id).banner.line) {}
    WindowInstance instance;
    MemoryBoard board;  // the pictures as the images drawn, the enabled flags, the move labels
    MemoryLabel line;
    std::array<std::string, kCellCount> names;  // what a screen reader calls each cell
};

// A front end over plain data that logs what the program asks of it, but for what the windows
// draw and the cells' names, which it keeps.
class FakeFrontEnd final : public FrontEnd {
public:
    void createWindow(WindowInstance instance) override {
        log.push_back("create " + nameOf(instance.id));
        windows.emplace_back(instance.id, std::make_unique<FakeWindow>(instance));
    }
    void showWindow(WindowId id, std::string_view name) override {
        std::string entry = "show " + nameOf(id);
        if (id != WindowId::Form3) {
            // Appended in place: GCC 12 at -O3 takes `" " + string` for an overlapping copy
            // (a false -Wrestrict).
            entry.append(" ").append(latest(id).board.cells());
        }
        log.push_back(entry);
        shownAs.emplace_back(name);
        if (onShow) {
            onShow(id);
        }
    }
    void destroyWindow(WindowId id) override { log.push_back("destroy " + nameOf(id)); }
    void endProgram() override { log.emplace_back("end"); }
    void restoreWindow(WindowId id) override { log.push_back("restore " + nameOf(id)); }
    void showCellPicture(WindowId board, CellIndex cell, Image image) override {
        latest(board).board.setCellPicture(cell, image);
    }
    void enableCell(WindowId board, CellIndex cell, bool enabled) override {
        latest(board).board.setCellEnabled(cell, enabled);
    }
    void showLabelText(WindowId board, MoveLabel label, std::string_view text) override {
        latest(board).board.setLabelText(label, std::string(text));
    }
    void placeLine(WindowId id, float left, float top) override {
        latest(id).line.setLeft(left);
        latest(id).line.setTop(top);
    }
    void showLine(WindowId id, bool visible) override { latest(id).line.setVisible(visible); }
    void focusCell(WindowId board, CellIndex cell) override {
        log.push_back("focus " + nameOf(board) + " " + std::to_string(cell));
    }
    void focusMenuControl(std::string_view control) override {
        log.push_back("focus " + std::string(control));
    }
    void nameCell(WindowId board, CellIndex cell, std::string_view name) override {
        latest(board).names.at(static_cast<std::size_t>(cell)) = name;
    }
    void announce(WindowId board, std::string_view text) override {
        log.push_back("announce " + nameOf(board) + ": " + std::string(text));
    }
    void showMessage(WindowId board, std::string_view text) override {
        log.push_back("message " + nameOf(board) + ": " + std::string(text));
    }

    // The instance of the last window built for that id, which its events name.
    WindowInstance open(WindowId id) { return latest(id).instance; }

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
    std::vector<std::string> shownAs;      // the names the windows were shown with, in turn
    std::function<void(WindowId)> onShow;  // runs inside showWindow
    std::vector<std::pair<WindowId, std::unique_ptr<FakeWindow>>> windows;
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
        program.cellPressed(front.open(board), cell, time_);
        program.cellReleased(front.open(board), cell, time_ + 100);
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
        program.menuButton(front.open(WindowId::Form3), row.button);
        EXPECT_EQ(front.log, row.log);
        EXPECT_EQ(program.ended(), row.button == MenuButton::Command1);
    }
}

TEST_F(Run, AFinishedGameWaitsForTheMessageToBeDismissedBeforeTheMenuComesBack) {
    program.menuButton(front.open(WindowId::Form3), MenuButton::Command3);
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
    program.menuButton(front.open(WindowId::Form3), MenuButton::Command3);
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

TEST(ScriptedRun, ANoviceBoardFilledWithoutALineGoesBackAtOnce) {
    // The Novice's replies as drawn: the board comes to "XXOOOXXO.".
    testing::ScriptedRandom random(testing::valuesFor({2, 3, 4, 7}));
    FakeFrontEnd front;
    Program program(front, random);
    program.start();
    program.menuButton(front.open(WindowId::Form3), MenuButton::Command4);
    for (const CellIndex cell : {0, 1, 5, 6}) {
        program.cellClicked(front.open(WindowId::Form1), cell);
    }
    ASSERT_EQ(front.latest(WindowId::Form1).board.cells(), "XXOOOXXO.");
    // The player's fifth cross fills the board: the silent end needs no message, and the cross
    // is heard in the menu that comes back.
    front.log.clear();
    program.cellClicked(front.open(WindowId::Form1), 8);
    EXPECT_EQ(front.log, (Log{"focus Form1 8", "destroy Form1", "create Form3", "show Form3",
                              "focus Command1", "announce Form3: нижний правый: крестик"}));
}

TEST_F(Run, WhileTheMessageIsUpTheBoardTakesNoInputButItsBannerRunsOn) {
    program.menuButton(front.open(WindowId::Form3), MenuButton::Command3);
    playToTheEnd(WindowId::Form4);
    ASSERT_TRUE(program.messageShown());
    MemoryBoard& cells = board(WindowId::Form4);
    const std::string before = cells.cells();
    MemoryLabel& line = front.latest(WindowId::Form4).line;
    const float lineBefore = line.left();
    const Log log = events([&] {
        for (CellIndex cell = 0; cell < kCellCount; ++cell) {
            click(WindowId::Form4, cell);
        }
        program.keyPressed(front.open(WindowId::Form4), key(Key::Down));
        program.keyPressed(front.open(WindowId::Form4), key(Key::Space));
        program.cellFocused(front.open(WindowId::Form4), 8);
        program.closeRequested(front.open(WindowId::Form4));
        program.menuButton(front.open(WindowId::Form3), MenuButton::Command1);
        // Its first tick in a run leaves the line where it is.
        program.timerTick(front.open(WindowId::Form4));
        program.timerTick(front.open(WindowId::Form4));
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
    program.menuButton(front.open(WindowId::Form3), MenuButton::Command3);
    playToTheEnd(WindowId::Form4);
    program.messageDismissed();
    FakeWindow& closed = front.latest(WindowId::Form4);
    const std::string cells = closed.board.cells();
    const float left = closed.line.left();
    FakeWindow& secondMenu = front.latest(WindowId::Form3);
    program.menuButton(front.open(WindowId::Form3), MenuButton::Command4);

    const Log log = events([&] {
        for (CellIndex cell = 0; cell < kCellCount; ++cell) {
            click(WindowId::Form4, cell);
        }
        program.keyPressed(front.open(WindowId::Form4), key(Key::Space));
        program.keyPressed(front.open(WindowId::Form3), key(Key::Space));
        program.cellFocused(front.open(WindowId::Form4), 3);
        program.windowActivated(front.open(WindowId::Form3));
        program.windowMinimised(front.open(WindowId::Form4));
        program.timerTick(front.open(WindowId::Form4));
        program.timerTick(front.open(WindowId::Form3));
        program.closeRequested(front.open(WindowId::Form4));
        program.closeRequested(front.open(WindowId::Form3));
        program.menuButton(front.open(WindowId::Form3), MenuButton::Command2);
        program.menuButton(front.open(WindowId::Form3), MenuButton::Command1);
    });
    EXPECT_EQ(log, Log{});
    EXPECT_EQ(closed.board.cells(), cells);
    EXPECT_EQ(closed.line.left(), left);
    EXPECT_TRUE(menu.line.visible());
    EXPECT_TRUE(secondMenu.line.visible());
    EXPECT_TRUE(program.isOpen(WindowId::Form1));
}

// A window opened again under the same name is another window: what is still reported of the
// one closed before reaches nothing.
TEST_F(Run, AnEventOfAClosedWindowIsNotTakenForTheOneOpenUnderItsName) {
    const WindowInstance firstMenu = front.open(WindowId::Form3);
    program.menuButton(firstMenu, MenuButton::Command2);
    const WindowInstance firstBoard = front.open(WindowId::Form2);
    playToTheEnd(WindowId::Form2);
    program.messageDismissed();
    ASSERT_NE(front.open(WindowId::Form3), firstMenu);
    EXPECT_EQ(events([&] { program.menuButton(firstMenu, MenuButton::Command1); }), Log{});
    program.menuButton(front.open(WindowId::Form3), MenuButton::Command2);
    ASSERT_NE(front.open(WindowId::Form2), firstBoard);

    EXPECT_EQ(events([&] {
                  program.cellPressed(firstBoard, 0, 100);
                  program.cellReleased(firstBoard, 0, 200);
                  program.cellClicked(firstBoard, 1);
                  program.keyPressed(firstBoard, key(Key::Space));
                  program.closeRequested(firstBoard);
              }),
              Log{});
    EXPECT_EQ(board(WindowId::Form2).cells(), ".........");
    // The window system may act on a key of a window that is gone.
    EXPECT_FALSE(program.keyPressed(firstBoard, key(Key::Tab)));
    EXPECT_TRUE(program.keyPressed(front.open(WindowId::Form2), key(Key::Tab)));
    EXPECT_EQ(events([&] { program.cellClicked(front.open(WindowId::Form2), 1); }).at(0),
              "focus Form2 1");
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
            program.menuButton(front.open(WindowId::Form3), *row.level);
        }
        EXPECT_FALSE(program.ended());
        front.log.clear();
        program.closeRequested(front.open(row.closed));
        EXPECT_EQ(front.log, (Log{"destroy " + nameOf(row.closed), "end"}));
        EXPECT_TRUE(program.ended());
    }
}

// A window system that moves the focus as it shows a window reports events from inside the
// program's handler; they nest in it, and the run does not end between a close and an open.
TEST_F(Run, EventsReportedFromInsideAHandlerNestInIt) {
    front.onShow = [this](WindowId id) {
        program.windowActivated(front.open(id));
        program.cellFocused(front.open(id), 0);
        program.timerTick(front.open(WindowId::Form3));
    };
    EXPECT_EQ(
        events([&] { program.menuButton(front.open(WindowId::Form3), MenuButton::Command2); }),
        (Log{"destroy Form3", "create Form2", "show Form2 .........", "focus Form2 0",
             "focus Form2 0"}));
    EXPECT_FALSE(program.ended());
    playToTheEnd(WindowId::Form2);
    program.messageDismissed();
    EXPECT_TRUE(program.isOpen(WindowId::Form3));
    EXPECT_FALSE(program.ended());
}

TEST_F(Run, APressTakesTheFocusAndAClickOnAFreeCellPlaysIt) {
    program.menuButton(front.open(WindowId::Form3), MenuButton::Command3);
    MemoryBoard& cells = board(WindowId::Form4);

    // A taken cell takes the focus but no mark.
    EXPECT_EQ(events([&] { click(WindowId::Form4, 4); }), Log{"focus Form4 4"});
    EXPECT_EQ(cells.cells(), "....O....");

    // Pressed on one cell, let go on another: no click.
    EXPECT_EQ(events([&] {
                  program.cellPressed(front.open(WindowId::Form4), 0, 100);
                  program.cellReleased(front.open(WindowId::Form4), 3, 300);
                  program.cellReleased(front.open(WindowId::Form4), 0, 400);
              }),
              Log{"focus Form4 0"});
    EXPECT_EQ(cells.cells(), "....O....");

    // Released within a few milliseconds but reported elsewhere: the cell pressed is played.
    program.cellPressed(front.open(WindowId::Form4), 2, 1000);
    program.cellReleased(front.open(WindowId::Form4), std::nullopt, 1003);
    EXPECT_EQ(cells.cells()[2], 'X');
    EXPECT_EQ(cells.labelText(MoveLabel::Label1), "2");
}

TEST_F(Run, KeysOnABoardMoveItsFocusAndPlay) {
    program.menuButton(front.open(WindowId::Form3), MenuButton::Command4);
    MemoryBoard& cells = board(WindowId::Form1);
    KeyPress ctrlSpace{Key::Space};
    ctrlSpace.control = true;
    KeyPress backTab{Key::Tab};
    backTab.shift = true;
    KeyPress heldReturn{Key::Return};
    heldReturn.repeat = true;

    EXPECT_EQ(
        events([&] {
            program.keyPressed(front.open(WindowId::Form1), heldReturn);  // held since the menu
            program.keyPressed(front.open(WindowId::Form1), ctrlSpace);
            program.keyPressed(front.open(WindowId::Form1), key(Key::Up));  // at the edge already
        }),
        Log{});
    EXPECT_EQ(cells.cells(), ".........");

    EXPECT_EQ(events([&] { program.keyPressed(front.open(WindowId::Form1), backTab); }),
              Log{"focus Form1 8"});
    program.keyPressed(front.open(WindowId::Form1), key(Key::Space));
    EXPECT_EQ(cells.cells()[8], 'X');

    // The focus stays on the cell played; the window system may move it, playing nothing.
    const std::string before = cells.cells();
    EXPECT_EQ(events([&] { program.cellFocused(front.open(WindowId::Form1), 3); }), Log{});
    EXPECT_EQ(events([&] { program.windowActivated(front.open(WindowId::Form1)); }),
              Log{"focus Form1 3"});
    EXPECT_EQ(cells.cells(), before);
}

TEST_F(Run, KeysOnTheMenuMoveItsFocusAndPressItsButtons) {
    KeyPress ctrlReturn{Key::Return};
    ctrlReturn.control = true;
    EXPECT_EQ(events([&] {
                  program.keyPressed(front.open(WindowId::Form3), key(Key::Tab));
                  program.keyPressed(front.open(WindowId::Form3), ctrlReturn);
              }),
              Log{"focus Command2"});
    EXPECT_EQ(events([&] { program.keyPressed(front.open(WindowId::Form3), key(Key::Return)); }),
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
                  program.keyPressed(front.open(WindowId::Form3), heldReturn);
                  program.keyPressed(front.open(WindowId::Form3), heldReturn);
                  // The same repeat as a window system that misses the pair reports it.
                  program.keyReleased(front.open(WindowId::Form3), Key::Return, 9000);
                  program.keyPressed(front.open(WindowId::Form3), pairedReturn);
              }),
              Log{});
    EXPECT_FALSE(program.ended());
    program.menuControlFocused(front.open(WindowId::Form3), "Command3");
    EXPECT_EQ(events([&] { program.windowActivated(front.open(WindowId::Form3)); }),
              Log{"focus Command3"});
    EXPECT_EQ(
        events([&] { program.keyPressed(front.open(WindowId::Form3), key(Key::Space)); }).at(1),
        "create Form4");
}

TEST_F(Run, EachMarkRenamesItsCellFromThePictureGiven) {
    program.menuButton(front.open(WindowId::Form3), MenuButton::Command3);
    FakeWindow& window = front.latest(WindowId::Form4);
    for (CellIndex cell = 0; cell < kCellCount; ++cell) {
        EXPECT_EQ(window.names.at(static_cast<std::size_t>(cell)),
                  cell == 4 ? "центр: нолик" : std::string(cellPlace(cell)) + ": пусто");
    }
    click(WindowId::Form4, 0);
    for (CellIndex cell = 0; cell < kCellCount; ++cell) {
        EXPECT_EQ(window.names.at(static_cast<std::size_t>(cell)),
                  cellName(cell, markOf(window.board, cell)));
    }
}

// What a screen reader hears, whole games on each level: the window's name as it arrives, and
// after each move one utterance, the cross, then the reply, then the message when the game ends
// (the Novice board that fills without a line closes, and its last cross is heard in the menu).
TEST_F(Run, EveryMoveIsHeardAsTheCrossTheReplyAndTheMessage) {
    const std::pair<MenuButton, WindowId> levels[] = {{MenuButton::Command4, WindowId::Form1},
                                                      {MenuButton::Command2, WindowId::Form2},
                                                      {MenuButton::Command3, WindowId::Form4}};
    for (int game = 0; game < 4; ++game) {
        for (const auto& [button, id] : levels) {
            SCOPED_TRACE(nameOf(id) + " game " + std::to_string(game));
            program.menuButton(front.open(WindowId::Form3), button);
            EXPECT_EQ(front.shownAs.back(), windowDesign(id).accessibleName);
            while (program.isOpen(id) && !program.messageShown()) {
                const std::string before = board(id).cells();
                CellIndex cell = 0;
                while (!board(id).cellEnabled(cell)) {
                    ++cell;
                }
                const Log log = events([&] { click(id, cell); });
                if (!program.isOpen(id)) {
                    // Its last cross is heard in the menu that comes back, once its name is.
                    const auto said = std::find_if(
                        log.begin(), log.end(),
                        [](const std::string& entry) { return entry.starts_with("announce"); });
                    ASSERT_NE(said, log.end());
                    EXPECT_EQ(*said, "announce Form3: " + cellName(cell, Mark::Player));
                    EXPECT_EQ(said + 1, log.end()) << "said once, last";
                    EXPECT_NE(std::find(log.begin(), said, "show Form3"), said);
                    break;
                }
                const std::string after = board(id).cells();
                std::string words = cellName(cell, Mark::Player);
                for (CellIndex other = 0; other < kCellCount; ++other) {
                    if (other != cell && before[other] != after[other]) {
                        words += ", " + cellName(other, Mark::Computer);
                    }
                }
                Log expected{"focus " + nameOf(id) + " " + std::to_string(cell),
                             "announce " + nameOf(id) + ": " + words};
                if (program.messageShown()) {
                    const std::string message =
                        front.log.back().substr(front.log.back().find(": ") + 2);
                    expected[1] += ". " + message;
                    expected.push_back("message " + nameOf(id) + ": " + message);
                }
                EXPECT_EQ(log, expected) << before << " -> " << after;
            }
            program.messageDismissed();
            EXPECT_EQ(front.shownAs.back(), kMenuAccessibleName);
        }
    }
}

TEST_F(Run, AMinimisedWindowComesBack) {
    EXPECT_EQ(events([&] { program.windowMinimised(front.open(WindowId::Form3)); }),
              Log{"restore Form3"});
    program.menuButton(front.open(WindowId::Form3), MenuButton::Command4);
    EXPECT_EQ(events([&] { program.windowMinimised(front.open(WindowId::Form1)); }),
              Log{"restore Form1"});
}

TEST_F(Run, TimerTicksStepTheirOwnWindowsBanner) {
    MemoryLabel& menuLine = front.latest(WindowId::Form3).line;
    program.timerTick(front.open(WindowId::Form3));
    EXPECT_FALSE(menuLine.visible());
    program.menuButton(front.open(WindowId::Form3), MenuButton::Command4);
    MemoryLabel& boardLine = front.latest(WindowId::Form1).line;
    program.timerTick(front.open(WindowId::Form1));
    EXPECT_EQ(boardLine.left(), 1100.0f);
    EXPECT_EQ(boardLine.top(), 600.0f);
}

// The boards of a run, each with an image list of its own.
TEST(HandleSource, EveryListHasHandlesOfItsOwn) {
    HandleSource source;
    std::set<Handle> seen;
    for (int list = 0; list < 9; ++list) {
        const ImageList images = source.nextImageList();
        for (const Image image : {Image::Cross, Image::Nought}) {
            EXPECT_NE(images.handleOf(image), 0);
            EXPECT_TRUE(seen.insert(images.handleOf(image)).second) << "a handle came twice";
        }
        EXPECT_EQ(images.ListImages(1), images.handleOf(Image::Cross));
    }
}

}  // namespace
}  // namespace kvarnely
