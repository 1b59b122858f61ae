// How long Alle takes on a typical newspaper puzzle, and one Zwilling analysis on a fresh board.
#include <benchmark/benchmark.h>

#include "solver/auto_solve.h"
#include "solver/twin_analysis.h"
#include "puzzles.h"
#include "test_game.h"

namespace {

// All 81 cycles run whether or not the puzzle is solved early, so this is the full cost of Alle.
void BM_SolveAll(benchmark::State& state)
{
    TestGame t(NewspaperPuzzle);
    const DigitGrid grid = t->Grid;
    const CandidateSet candidates = t->Candidates;
    for (auto _ : state) {
        state.PauseTiming();
        t->Grid = grid;
        t->Candidates = candidates;
        state.ResumeTiming();
        SolveAll(t.game());
        benchmark::DoNotOptimize(t->Grid);
    }
}
BENCHMARK(BM_SolveAll)->Unit(benchmark::kMicrosecond);

// Every flag set: every block is counted and every test runs, but nothing is struck, so the
// board stays fresh from one iteration to the next.
void BM_TwinAnalysisFreshBoard(benchmark::State& state)
{
    TestGame t;
    for (auto _ : state) {
        StrikeTwins(t.game());
        benchmark::DoNotOptimize(t->Candidates);
    }
}
BENCHMARK(BM_TwinAnalysisFreshBoard);

}  // namespace
