// Puzzles that several tests and benchmarks share, as nine row strings.
#pragma once

#include "test_game.h"

// A classic newspaper puzzle: X, Y and Einzelne alone finish it.
inline constexpr BoardRows NewspaperPuzzle = {
    "53..7....", "6..195...", ".98....6.", "8...6...3", "4..8.3..1",
    "7...2...6", ".6....28.", "...419..5", "....8..79",
};

// Its only solution.
inline constexpr BoardRows NewspaperSolution = {
    "534678912", "672195348", "198342567", "859761423", "426853791",
    "713924856", "961537284", "287419635", "345286179",
};

// A hard puzzle with 21 givens: the techniques stall on it early, and Alle leaves most of it open.
inline constexpr BoardRows HardPuzzle = {
    "8........", "..36.....", ".7..9.2..", ".5...7...", "....457..",
    "...1...3.", "..1....68", "..85...1.", ".9....4..",
};
