// SPDX-License-Identifier: GPL-3.0-or-later
// Many whole games per level, played at random, checked against an independent line check.
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <random>
#include <string>

#include "board/memory_board.h"
#include "fakes.h"
#include "game/board_window.h"
#include "judge/judge.h"

namespace kvarnely {
namespace {

// Lines found by geometry rather than the program's table: columns, rows, diagonals on a grid
// whose cell (column c, row r) is c * 3 + r in the board's notation.
bool hasLine(const std::string& cells, char mark) {
    // The index runs down the columns, so column 2, row 0 is cell 6. A free cell counts as no mark
    // at all, and a line needs three equal marks.
    auto at = [&](int column, int row) { return cells[column * 3 + row] == mark; };
    // Each step tests column i and row i together. For i = 0 these are cells 0, 1, 2 and cells 0,
    // 3, 6.
    for (int i = 0; i < 3; ++i) {
        if ((at(i, 0) && at(i, 1) && at(i, 2)) || (at(0, i) && at(1, i) && at(2, i))) {
            return true;
        }
    }
    // The diagonals lie on cells 0, 4, 8 and 6, 4, 2.
    return (at(0, 0) && at(1, 1) && at(2, 2)) || (at(2, 0) && at(1, 1) && at(0, 2));
}

// The cast gives a signed int, so counts taken before and after a click can be subtracted
// directly.
int count(const std::string& cells, char mark) {
    return static_cast<int>(std::count(cells.begin(), cells.end(), mark));
}

// The level is held by pointer and not owned, so it must outlive the tests; the rows below point
// at namespace-level constants.
struct LevelCase {
    const char* name;
    const Level* level;
};

// GoogleTest finds this overload through the type's namespace and prints the level's name instead
// of the raw bytes of the struct.
void PrintTo(const LevelCase& c, std::ostream* os) {
    *os << c.name;
}

class RandomPlay : public ::testing::TestWithParam<LevelCase> {};

TEST_P(RandomPlay, EveryGameEndsWithTheRightVerdict) {
    const Level& level = *GetParam().level;
    Generator random;  // the program's generator, shared by every game as in a real run
    // The fixed seed makes the player's number sequence repeat from run to run, so a failing game
    // can be replayed with the same standard library. It sits outside the loop, otherwise each
    // game would start with the same player numbers.
    std::mt19937 player(20261218);
    BoardVariables vars;
    for (int game = 0; game < 2000; ++game) {
        // Cells, messages and the return count start afresh for each game. The board refers to
        // memory and host, and the window to the board, so they are declared in that order and
        // destroyed in reverse.
        MemoryBoard memory;
        testing::RecordingHost host;
        testing::ClosingBoard board(memory, host);
        BoardWindow window(level, board, host, random, vars);
        window.Form_Load();
        int turns = 0;
        while (host.returns == 0) {
            // The player moves first on nine cells, so five clicks fill the board at the latest. A
            // sixth turn means the window never returned, and stopping here prevents an endless
            // loop.
            ASSERT_LT(++turns, 6) << "game " << game << " did not end";
            const std::string before = memory.cells();
            std::vector<CellIndex> empty;
            for (CellIndex cell = 0; cell < kCellCount; ++cell) {
                if (memory.cellEnabled(cell)) {
                    empty.push_back(cell);
                }
            }
            // Without a free cell, size() - 1 below would wrap round to a huge unsigned number and
            // the draw would index outside the vector.
            ASSERT_FALSE(empty.empty());
            const CellIndex click =
                empty[std::uniform_int_distribution<std::size_t>(0, empty.size() - 1)(player)];
            const Game result = window.Picture1_Click(click);
            const std::string after = memory.cells();

            ASSERT_EQ(count(after, 'X'), count(before, 'X') + 1) << after;
            const int placed = count(after, 'O') - count(before, 'O');
            ASSERT_LE(placed, 1) << after;
            ASSERT_LE(host.messages.size(), 1u) << after;
            // The verdict returned by the click and the call recorded by the host must agree on
            // every turn, not just the last.
            ASSERT_EQ(result == Game::Over, host.returns == 1) << after;
            ASSERT_LE(host.returns, 1);

            const bool full = after.find('.') == std::string::npos;
            std::string expected;
            bool over = true;
            // X is tested first because the computer still answers a winning click when a cell is
            // free. Its answer may complete a line of O as well, and the player's win must stand.
            if (hasLine(after, 'X')) {
                expected = kWinText;
            } else if (hasLine(after, 'O')) {
                expected = kLossText;
            } else if (full) {
                // A level that does not announce draws still has to return on a full board, but
                // with no message.
                expected = level.announcesDraw ? std::string(kDrawText) : "";
            } else {
                over = false;
            }
            ASSERT_EQ(host.returns == 1, over) << after;
            if (over) {
                // An empty message list is compared as an empty text, which matches the silent
                // draw.
                ASSERT_EQ(host.messages.empty() ? "" : host.messages.front(), expected) << after;
            }
            // With a cell still free after the click, the computer always answers.
            if (count(before, '.') > 1) {
                // With two cells free before the click, one is left and must be answered. With one
                // free, the click fills the board and zero replies are accepted.
                ASSERT_EQ(placed, 1) << after;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, RandomPlay,
                         ::testing::Values(LevelCase{"Novice", &kNovice},
                                           LevelCase{"Specialist", &kSpecialist},
                                           LevelCase{"Professional", &kProfessional}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kvarnely
