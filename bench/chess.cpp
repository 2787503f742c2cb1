// The chess rules' costs. The machine's choice, look-ahead included, on every
// board where it is to move in 1,000 seeded games (goal: at most 1 ms in the
// worst case, so a move never costs a frame), and the count of placement
// sequences to depth 9 from the empty board (goal: at most 0.5 s).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/platform/Random.h"
#include "scenes/chess/ChessMachine.h"
#include "scenes/chess/ChessPerft.h"

namespace {

// The machine's positions of seeded games, the player placing at random.
struct MachineTurn {
    ChessBoard board;
    int round;
};

std::vector<MachineTurn> MachineTurns(int games) {
    std::vector<MachineTurn> turns;
    eng::RandomSource random(1234);
    for (int g = 0; g < games; ++g) {
        ChessBoard board;
        const bool playerFirst = g % 2 == 0;
        for (int round = 1; round <= ChessBoard::roundCount; ++round) {
            for (int half = 0; half < 2; ++half) {
                const bool machine = (half == 0) != playerFirst;
                if (machine) {
                    turns.push_back({board, round});
                    if (auto c = ChessMachine::ChooseCell(board, round, random)) board.Place(c->x, c->y, -1);
                } else {
                    std::vector<ChessCell> legal;
                    for (int i = 0; i < ChessBoard::cellCount; ++i) {
                        ChessCell c = ChessBoard::CellOf(i);
                        if (board.IsLegalMove(c.x, c.y, 1)) legal.push_back(c);
                    }
                    if (!legal.empty()) {
                        ChessCell c = legal[random.Range(0, static_cast<int>(legal.size()))];
                        board.Place(c.x, c.y, 1);
                    }
                }
            }
            if (round < ChessBoard::roundCount) board.ChangeOwners();
        }
    }
    return turns;
}

}  // namespace

static void BM_MachineChoiceOnEveryBoardOf1000Games(benchmark::State& state) {
    const std::vector<MachineTurn> turns = MachineTurns(1000);
    // Each board's best time over the iterations, so a pause of the machine is not taken for its cost.
    std::vector<double> micros(turns.size(), 1e300);
    eng::RandomSource random(99);
    for (auto _ : state) {
        for (size_t i = 0; i < turns.size(); ++i) {
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(ChessMachine::ChooseCell(turns[i].board, turns[i].round, random));
            const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
            micros[i] = std::min(micros[i], us);
        }
    }
    std::sort(micros.begin(), micros.end());
    state.counters["boards"] = static_cast<double>(turns.size());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["worst_us"] = micros.back();
}
BENCHMARK(BM_MachineChoiceOnEveryBoardOf1000Games)->Unit(benchmark::kMillisecond)->Iterations(3);

static void BM_PlacementSequencesToDepth9(benchmark::State& state) {
    uint64_t count = 0;
    for (auto _ : state) count = CountPlacementSequences(ChessPosition{}, 9);
    state.counters["sequences"] = static_cast<double>(count);
}
BENCHMARK(BM_PlacementSequencesToDepth9)->Unit(benchmark::kMillisecond);
