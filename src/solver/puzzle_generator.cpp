// Making minimal puzzles with the exact solver and sorting them by level.
#include "solver/puzzle_generator.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "solver/exact_solver.h"

DigitGrid MakeMinimalPuzzle(std::mt19937& random)
{
    DigitGrid puzzle = RandomSolvedGrid(random);
    std::array<int, 81> order{};
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), random);
    for (const int cell : order) {
        int& value = puzzle[cell % 9][cell / 9];
        const int given = value;
        value = 0;
        if (CountSolutions(puzzle, 2).Count != 1) value = given;
    }
    return puzzle;
}

std::optional<DigitGrid> GeneratePuzzle(PuzzleLevel level, std::mt19937& random,
                                        const std::function<bool()>& keepGoing)
{
    for (bool first = true;; first = false) {
        if (!first && keepGoing && !keepGoing()) return std::nullopt;
        const DigitGrid puzzle = MakeMinimalPuzzle(random);
        if (RatePuzzle(puzzle, level) == level) return puzzle;
    }
}
