// SPDX-License-Identifier: GPL-3.0-or-later
// How long the game logic takes over the in-memory board: whole games, and the longest draw.
#include <benchmark/benchmark.h>

#include <string_view>

#include "board/memory_board.h"
#include "game/board_window.h"

namespace kvarnely {
namespace {

class SilentHost final : public GameHost {
public:
    void showMessage(std::string_view) override {}
    void returnToMenu() override { over = true; }
    bool over = false;
};

// The player takes the first free cell every turn; the computer answers from the one generator.
void wholeGame(benchmark::State& state, const Level& level) {
    Generator random;
    BoardVariables vars;
    for (auto _ : state) {
        MemoryBoard board;
        SilentHost host;
        BoardWindow window(level, board, host, random, vars);
        window.Form_Load();
        while (!host.over) {
            CellIndex cell = 0;
            while (!board.cellEnabled(cell)) {
                ++cell;
            }
            window.Picture1_Click(cell);
        }
        benchmark::DoNotOptimize(board);
    }
}

void BM_NoviceGame(benchmark::State& state) {
    wholeGame(state, kNovice);
}
void BM_SpecialistGame(benchmark::State& state) {
    wholeGame(state, kSpecialist);
}
void BM_ProfessionalGame(benchmark::State& state) {
    wholeGame(state, kProfessional);
}

// One computer move with cell 0 the only empty cell: 16 draws on average, the longest loop.
void BM_DrawIntoLastCellZero(benchmark::State& state) {
    Generator random;
    BoardVariables vars{0, true, true};
    const MemoryBoard start(".XOXOXOXO");
    std::int64_t moves = 0;
    for (auto _ : state) {
        MemoryBoard board = start;
        board.setLabelText(MoveLabel::Label1, "1");
        SilentHost host;
        BoardWindow window(kNovice, board, host, random, vars);
        benchmark::DoNotOptimize(window.wer());
        ++moves;
    }
    state.SetItemsProcessed(moves);
}

BENCHMARK(BM_NoviceGame);
BENCHMARK(BM_SpecialistGame);
BENCHMARK(BM_ProfessionalGame);
BENCHMARK(BM_DrawIntoLastCellZero);

}  // namespace
}  // namespace kvarnely
