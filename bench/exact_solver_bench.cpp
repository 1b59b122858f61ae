// The exact solver counting to two over whole puzzle sets: a sample of the puzzles with 17
// givens, the "top 1465" hard puzzles, the hardest known puzzles and the guard set of grids that
// once made a solver search for long. Per set, the median and the maximum time of one puzzle
// are counters in microseconds of the thread's CPU time, so that other work on the machine does
// not inflate them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include "puzzle_file.h"
#include "puzzles.h"
#include "solver/exact_solver.h"

namespace {

double CpuMicroseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

// The best of a few counts of one grid; a grid slower than 10 ms is counted once, which is
// enough to show it.
double CountTime(const DigitGrid& grid)
{
    double best = 1e300;
    for (int run = 0; run < 5; ++run) {
        const double start = CpuMicroseconds();
        benchmark::DoNotOptimize(CountSolutions(grid, 2));
        best = std::min(best, CpuMicroseconds() - start);
        if (best > 10'000) break;
    }
    return best;
}

std::vector<DigitGrid> GridsOfFile(const std::string& name)
{
    std::vector<DigitGrid> grids;
    for (const PuzzleFileLine& line : ReadPuzzleFile(std::string(TESSARIN_BENCH_DATA) + "/" + name))
        grids.push_back(GridFromLine(line.grid));
    return grids;
}

std::vector<DigitGrid> HardestGrids()
{
    std::vector<DigitGrid> grids;
    for (const NamedPuzzle& puzzle : HardestPuzzles) grids.push_back(GridFromLine(puzzle.line));
    return grids;
}

void CountSet(benchmark::State& state, const std::vector<DigitGrid>& grids)
{
    std::vector<double> times;
    for (auto _ : state) {
        times.clear();
        for (const DigitGrid& grid : grids) times.push_back(CountTime(grid));
    }
    std::sort(times.begin(), times.end());
    state.counters["puzzles"] = static_cast<double>(times.size());
    state.counters["median_us"] = times[times.size() / 2];
    state.counters["max_us"] = times.back();
}

void BM_Count17Clues(benchmark::State& state) { CountSet(state, GridsOfFile("clue17_sample.txt")); }
void BM_CountTop1465(benchmark::State& state) { CountSet(state, GridsOfFile("top1465.txt")); }
void BM_CountHardest(benchmark::State& state) { CountSet(state, HardestGrids()); }
void BM_CountGuardGrids(benchmark::State& state) { CountSet(state, GridsOfFile("guard_grids.txt")); }

BENCHMARK(BM_Count17Clues)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CountTop1465)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CountHardest)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CountGuardGrids)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
