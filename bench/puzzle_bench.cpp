// The exact solver counting to two on the hardest known puzzles and on a few hundred generated
// minimal ones, and the generation of a new puzzle per level. Per-puzzle figures (median and
// maximum over the set) are counters in microseconds of the thread's CPU time, so that other
// work on the machine does not inflate them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <random>
#include <vector>

#include "puzzles.h"
#include "solver/exact_solver.h"
#include "solver/puzzle_generator.h"

namespace {

double CpuMicroseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

// The median and the maximum of the times, as counters.
void ReportSpread(benchmark::State& state, std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    state.counters["median_us"] = times[times.size() / 2];
    state.counters["max_us"] = times.back();
}

// The best of a few runs of one puzzle: the cost of the search, without the noise of a busy machine.
double CountTime(const DigitGrid& puzzle)
{
    double best = 1e12;
    for (int run = 0; run < 5; ++run) {
        const double start = CpuMicroseconds();
        benchmark::DoNotOptimize(CountSolutions(puzzle, 2));
        best = std::min(best, CpuMicroseconds() - start);
    }
    return best;
}

void BM_CountHardestPuzzle(benchmark::State& state)
{
    const DigitGrid puzzle = GridFromLine(HardestPuzzles[state.range(0)].line);
    for (auto _ : state) benchmark::DoNotOptimize(CountSolutions(puzzle, 2));
    state.SetLabel(HardestPuzzles[state.range(0)].name);
}
BENCHMARK(BM_CountHardestPuzzle)->DenseRange(0, HardestPuzzles.size() - 1)->Unit(benchmark::kMicrosecond);

void BM_CountHardestPuzzlesSpread(benchmark::State& state)
{
    std::vector<double> times;
    for (auto _ : state) {
        times.clear();
        for (const NamedPuzzle& puzzle : HardestPuzzles) times.push_back(CountTime(GridFromLine(puzzle.line)));
    }
    ReportSpread(state, times);
}
BENCHMARK(BM_CountHardestPuzzlesSpread)->Iterations(1)->Unit(benchmark::kMillisecond);

constexpr int GeneratedCount = 300;

void BM_CountGeneratedPuzzlesSpread(benchmark::State& state)
{
    std::mt19937 random(2024);
    std::vector<DigitGrid> puzzles;
    for (int i = 0; i < GeneratedCount; ++i) puzzles.push_back(MakeMinimalPuzzle(random));
    std::vector<double> times;
    for (auto _ : state) {
        times.clear();
        for (const DigitGrid& puzzle : puzzles) times.push_back(CountTime(puzzle));
    }
    ReportSpread(state, times);
}
BENCHMARK(BM_CountGeneratedPuzzlesSpread)->Iterations(1)->Unit(benchmark::kMillisecond);

constexpr unsigned GenerationSeeds = 100;

void BM_GeneratePuzzleSpread(benchmark::State& state)
{
    const PuzzleLevel level = PuzzleLevels[state.range(0)];
    std::vector<double> times;
    for (auto _ : state) {
        times.clear();
        for (unsigned seed = 1; seed <= GenerationSeeds; ++seed) {
            std::mt19937 random(seed);
            const double start = CpuMicroseconds();
            benchmark::DoNotOptimize(GeneratePuzzle(level, random));
            times.push_back(CpuMicroseconds() - start);
        }
    }
    ReportSpread(state, times);
    state.SetLabel(LevelName(level));
}
BENCHMARK(BM_GeneratePuzzleSpread)->DenseRange(0, PuzzleLevels.size() - 1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
