// A hunt for grids that make the exact solver work long: hill-climbing over grids without two
// equal digits in a unit, scored by the steps of the search (the times it asks keepGoing) when
// it counts to two. Also reports those steps and the time for the grids of a puzzle file.
//
//   slow_grid_search hunt [starts] [climbs] [seed]   best grids found, slowest first
//   slow_grid_search measure FILE                    steps and time of every grid in the file
//   slow_grid_search count FILE                      counts every grid once, for a profiler
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "puzzle_file.h"
#include "puzzles.h"
#include "game/puzzle_text.h"
#include "solver/exact_solver.h"

namespace {

// Beyond this the search is cut short; such a grid scores the cap.
constexpr long StepCap = 2'000'000;

long SearchSteps(const DigitGrid& grid)
{
    long steps = 0;
    CountSolutions(grid, 2, [&steps] { return ++steps < StepCap; });
    return steps;
}

double Microseconds(const DigitGrid& grid)
{
    double best = 1e300;
    for (int run = 0; run < 3; ++run) {
        const auto start = std::chrono::steady_clock::now();
        CountSolutions(grid, 2);
        best = std::min(best, std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

bool Fits(const DigitGrid& grid, int col, int row, int digit)
{
    for (int i = 0; i < 9; ++i) {
        if (grid[i][row] == digit && i != col) return false;
        if (grid[col][i] == digit && i != row) return false;
        const int c = 3 * (col / 3) + i % 3;
        const int r = 3 * (row / 3) + i / 3;
        if (grid[c][r] == digit && (c != col || r != row)) return false;
    }
    return true;
}

std::vector<int> Givens(const DigitGrid& grid)
{
    std::vector<int> cells;
    for (int cell = 0; cell < 81; ++cell)
        if (grid[cell % 9][cell / 9] != 0) cells.push_back(cell);
    return cells;
}

// A random given added where it fits, one taken away, or one moved or changed.
DigitGrid Neighbour(DigitGrid grid, std::mt19937& random)
{
    const std::vector<int> givens = Givens(grid);
    const int move = static_cast<int>(random() % 3);
    if (move == 1 && givens.size() > 12) {
        const int cell = givens[random() % givens.size()];
        grid[cell % 9][cell / 9] = 0;
        return grid;
    }
    if (move == 2 && !givens.empty()) {
        const int cell = givens[random() % givens.size()];
        grid[cell % 9][cell / 9] = 0;
    }
    for (int attempt = 0; attempt < 50; ++attempt) {
        const int cell = static_cast<int>(random() % 81);
        const int digit = static_cast<int>(random() % 9) + 1;
        if (grid[cell % 9][cell / 9] == 0 && Fits(grid, cell % 9, cell / 9, digit)) {
            grid[cell % 9][cell / 9] = digit;
            break;
        }
    }
    return grid;
}

DigitGrid RandomGrid(std::mt19937& random)
{
    DigitGrid grid{};
    const int givens = 14 + static_cast<int>(random() % 14);
    for (int placed = 0; placed < givens;) {
        const int cell = static_cast<int>(random() % 81);
        const int digit = static_cast<int>(random() % 9) + 1;
        if (grid[cell % 9][cell / 9] == 0 && Fits(grid, cell % 9, cell / 9, digit)) {
            grid[cell % 9][cell / 9] = digit;
            ++placed;
        }
    }
    return grid;
}

int Hunt(int starts, int climbs, unsigned seed)
{
    std::mt19937 random(seed);
    std::map<std::string, long> found;
    for (int start = 0; start < starts; ++start) {
        DigitGrid grid = RandomGrid(random);
        long steps = SearchSteps(grid);
        for (int climb = 0; climb < climbs; ++climb) {
            const DigitGrid next = Neighbour(grid, random);
            const long nextSteps = SearchSteps(next);
            if (nextSteps >= steps) {
                grid = next;
                steps = nextSteps;
            }
        }
        found[PuzzleLine(grid)] = steps;
        std::fprintf(stderr, "start %d: %s %ld steps\n", start, PuzzleLine(grid).c_str(), steps);
    }
    std::vector<std::pair<long, std::string>> ranked;
    for (const auto& [line, steps] : found) ranked.emplace_back(steps, line);
    std::sort(ranked.rbegin(), ranked.rend());
    for (const auto& [steps, line] : ranked)
        std::printf("%s %d steps=%ld us=%.0f\n", line.c_str(), std::min(CountSolutions(GridFromLine(line)).Count, 2),
                    steps, Microseconds(GridFromLine(line)));
    return 0;
}

int Measure(const std::string& path)
{
    for (const PuzzleFileLine& line : ReadPuzzleFile(path)) {
        const DigitGrid grid = GridFromLine(line.grid);
        std::printf("%s %d steps=%ld us=%.1f\n", line.grid.c_str(), CountSolutions(grid).Count, SearchSteps(grid),
                    Microseconds(grid));
    }
    return 0;
}

int CountOnce(const std::string& path)
{
    int solutions = 0;
    for (const PuzzleFileLine& line : ReadPuzzleFile(path)) solutions += CountSolutions(GridFromLine(line.grid)).Count;
    std::printf("%d solutions counted to two\n", solutions);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "hunt")
        return Hunt(argc > 2 ? std::atoi(argv[2]) : 20, argc > 3 ? std::atoi(argv[3]) : 2000,
                    argc > 4 ? static_cast<unsigned>(std::atoi(argv[4])) : 1);
    if (mode == "measure" && argc > 2) return Measure(argv[2]);
    if (mode == "count" && argc > 2) return CountOnce(argv[2]);
    std::fprintf(stderr, "usage: slow_grid_search hunt [starts] [climbs] [seed] | measure FILE | count FILE\n");
    return 2;
}
