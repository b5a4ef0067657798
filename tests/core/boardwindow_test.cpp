// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/board_window.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "board/memory_board.h"
#include "fakes.h"
#include "judge/judge.h"

namespace kvarnely {
namespace {

using testing::ClosingBoard;
using testing::RecordingHost;
using testing::ScriptedRandom;
using testing::valuesFor;

// One board window over an in-memory board that refuses to be touched once the game has ended.
struct Table {
    Table(const Level& level, const char* cells, std::vector<float> values = {})
        : memory(cells),
          board(memory, host),
          random(std::move(values)),
          window(level, board, host, random, vars) {}

    // Members are built in the order they stand here, whatever the constructor's list says: the
    // closing board needs memory and host, and the window needs the four before it.
    MemoryBoard memory;
    RecordingHost host;
    ClosingBoard board;
    ScriptedRandom random;
    BoardVariables vars;
    BoardWindow window;
};

TEST(PlayerMove, MarksTheCellRecordsItAndSetsTheTurnFlags) {
    Table t(kSpecialist, "");
    EXPECT_EQ(t.window.Picture1_Click(3), Game::GoesOn);
    EXPECT_EQ(t.memory.cells(), "...XO....");  // the centre reply
    EXPECT_FALSE(t.memory.cellEnabled(3));
    EXPECT_EQ(t.memory.labelText(MoveLabel::Label1), "3");
    EXPECT_EQ(t.memory.labelText(MoveLabel::Label2), "");  // no draw was made
    EXPECT_FALSE(t.vars.computerToMove);                   // cleared by the centre step
    EXPECT_TRUE(t.vars.drawPending);
}

TEST(PlayerMove, NoviceLeavesTheFlagsAlone) {
    // The one scripted draw is 5, an empty cell, so the nought lands there at once.
    Table t(kNovice, "", valuesFor({5}));
    t.window.Picture1_Click(0);
    EXPECT_EQ(t.memory.cells(), "X....O...");
    EXPECT_EQ(t.memory.labelText(MoveLabel::Label2), "5");
    EXPECT_EQ(t.vars.computerCell, 5);
    EXPECT_FALSE(t.vars.computerToMove);
    EXPECT_FALSE(t.vars.drawPending);
}

TEST(PlayerMove, RandomReplyKeepsComputerToMoveSet) {
    // The cross takes the centre, so the reply has to be drawn. The first draw, 4, is the cell
    // just marked; the second, 6, is free and gets the nought.
    Table t(kSpecialist, "", valuesFor({4, 6}));
    t.window.Picture1_Click(4);
    EXPECT_EQ(t.memory.cells(), "....X.O..");
    EXPECT_EQ(t.vars.computerCell, 6);
    EXPECT_TRUE(t.vars.computerToMove);
}

// One row of the table: a position, the click that ends the game, and what must be left
// afterwards. Boards are written as nine characters, cell 0 first, with a dot for an empty cell.
struct EndCase {
    const char* name;
    const Level* level;
    const char* before;
    CellIndex click;
    // The exact draws of the turn, refused ones included, since the test compares their number
    // with those taken.
    std::vector<float> values;
    std::vector<std::string> messages;
    const char* after;
};

// GoogleTest finds this by its name and argument type, and shows the row's name in a failure
// instead of raw bytes.
void PrintTo(const EndCase& c, std::ostream* os) {
    *os << c.name;
}

// Whole last turns: which message, how many, and what stands on the board when it shows.
class LastTurn : public ::testing::TestWithParam<EndCase> {};

TEST_P(LastTurn, AnnouncesOneOutcomeAndStops) {
    const EndCase& c = GetParam();
    Table t(*c.level, c.before, c.values);
    // A known earlier draw, in the variable and in the label, so that a turn without a draw can be
    // seen to leave both alone.
    t.vars.computerCell = 3;
    t.memory.setLabelText(MoveLabel::Label2, "3");
    EXPECT_EQ(t.window.Picture1_Click(c.click), Game::Over);
    EXPECT_EQ(t.host.messages, c.messages);
    EXPECT_EQ(t.host.returns, 1);
    EXPECT_EQ(t.memory.cells(), c.after);
    // A draw too many or too few fails here even if the board comes out right.
    EXPECT_EQ(t.random.taken(), c.values.size());
    if (c.values.empty()) {
        // No draw: the last draw's cell and text stay as they were.
        EXPECT_EQ(t.vars.computerCell, 3);
        EXPECT_EQ(t.memory.labelText(MoveLabel::Label2), "3");
    }
}

const std::vector<std::string> kWin{std::string(kWinText)};
const std::vector<std::string> kLoss{std::string(kLossText)};
const std::vector<std::string> kDraw{std::string(kDrawText)};
// No message at all, yet the test still expects the game to be over and the host to be asked to
// return once.
const std::vector<std::string> kSilent{};

// Cells run down the columns, so 0, 1, 2 is a line and so is 0, 3, 6. In
// computer_reply_completes_its_line the cross goes to 8, draw 0 hits a cross, draw 7 is free, and
// noughts on 1, 4, 7 lose the game for the player. In player_line_beats_the_replys_line both sides
// end with a full column, and the player's counts. In reply_stands_before_the_win_is_told the
// nought on 6 comes without a draw and is on the board although the cross on 1 has already won.
INSTANTIATE_TEST_SUITE_P(
    Turns, LastTurn,
    ::testing::Values(
        EndCase{
            "novice_full_board_ends_silently", &kNovice, "XXOOOXXO.", 8, {}, kSilent, "XXOOOXXOX"},
        EndCase{"specialist_full_board_is_a_draw",
                &kSpecialist,
                "XXOOOXXO.",
                8,
                {},
                kDraw,
                "XXOOOXXOX"},
        EndCase{
            "novice_fifth_mark_fills_and_wins", &kNovice, "XX.OOXXOO", 2, {}, kWin, "XXXOOXXOO"},
        EndCase{"specialist_fifth_mark_fills_and_wins",
                &kSpecialist,
                "XX.OOXXOO",
                2,
                {},
                kWin,
                "XXXOOXXOO"},
        EndCase{"one_click_two_lines_one_message", &kNovice, ".XXXOOXOO", 0, {}, kWin, "XXXXOOXOO"},
        EndCase{"reply_stands_before_the_win_is_told",
                &kSpecialist,
                "X.XXO...O",
                1,
                {},
                kWin,
                "XXXXO.O.O"},
        EndCase{"player_line_beats_the_replys_line", &kNovice, "XX.OO....", 2, valuesFor({5}), kWin,
                "XXXOOO..."},
        EndCase{"computer_reply_completes_its_line", &kNovice, "XO.XO....", 8, valuesFor({0, 7}),
                kLoss, "XO.XO..OX"},
        EndCase{"professional_ninth_mark_draw", &kProfessional, "OXXXOOO..", 8, valuesFor({7}),
                kDraw, "OXXXOOOOX"},
        EndCase{"professional_ninth_mark_completes_a_line", &kProfessional, "OXXXOOO..", 7,
                valuesFor({8}), kLoss, "OXXXOOOXO"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Judge, DrawIsAnnouncedOnceAndClearsBothFlags) {
    // The last cross goes on 8 and makes no line, so this is the draw of the table above, looked
    // at here for its flags.
    Table t(kSpecialist, "XXOOOXXO.");
    t.window.Picture1_Click(8);
    EXPECT_FALSE(t.vars.drawPending);
    EXPECT_FALSE(t.vars.computerToMove);
}

TEST(Judge, FullBoardWithoutPendingDrawChangesNothing) {
    MemoryBoard board("XXOOOXXOX");
    RecordingHost host;
    ScriptedRandom random({});
    // In order: computerCell, computerToMove, drawPending. With no draw pending, judging a full
    // board must not announce one, and computerToMove must stay set.
    BoardVariables vars{0, true, false};
    BoardWindow window(kSpecialist, board, host, random, vars);
    EXPECT_EQ(window.qwe(), Game::GoesOn);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(host.returns, 0);
    EXPECT_TRUE(vars.computerToMove);
}

TEST(ProfessionalOpening, PutsTheNoughtInTheCentreAndNothingElse) {
    Table t(kProfessional, "");
    // Values that differ from a fresh window's, so that an opening that reset or recorded anything
    // would show up in the checks below.
    t.vars = {6, true, false};
    t.memory.setLabelText(MoveLabel::Label2, "6");
    t.window.Form_Load();
    EXPECT_EQ(t.memory.cells(), "....O....");
    EXPECT_FALSE(t.memory.cellEnabled(kCentre));
    EXPECT_EQ(t.vars.computerCell, 6);
    EXPECT_TRUE(t.vars.computerToMove);
    EXPECT_FALSE(t.vars.drawPending);
    EXPECT_EQ(t.memory.labelText(MoveLabel::Label1), "");
    EXPECT_EQ(t.memory.labelText(MoveLabel::Label2), "6");
    EXPECT_TRUE(t.host.messages.empty());
}

TEST(ProfessionalOpening, OtherLevelsOpenOnAnEmptyBoard) {
    for (const Level* level : {&kNovice, &kSpecialist}) {
        Table t(*level, "");
        t.window.Form_Load();
        EXPECT_EQ(t.memory.cells(), ".........");
    }
}

}  // namespace
}  // namespace kvarnely
