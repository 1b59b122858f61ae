// Puzzles that the tests and benchmarks share, as nine row strings: two well-known ones, and two
// boards whose singles are worked out by hand.
#pragma once

#include "test_game.h"

// A classic newspaper puzzle: X, Y and Einzelne alone finish it.
inline constexpr BoardRows NewspaperPuzzle = {"53..7....", "6..195...", ".98....6.", "8...6...3", "4..8.3..1",
                                              "7...2...6", ".6....28.", "...419..5", "....8..79"};

// Its only solution.
inline constexpr BoardRows NewspaperSolution = {"534678912", "672195348", "198342567", "859761423", "426853791",
                                                "713924856", "961537284", "287419635", "345286179"};

// A hard puzzle with 21 givens, on which X, Y and Einzelne find nothing.
inline constexpr BoardRows HardPuzzle = {"8........", "..36.....", ".7..9.2..", ".5...7...", "....457..",
                                         "...1...3.", "..1....68", "..85...1.", ".9....4.."};

// Rows 1 and 9 each lack one digit: A1 can only be 9 and I9 only 1; everything else is open.
// X meets the 1 in row 9 (digit 1) before the 9 in row 1, so it reports I9 (80) although A1
// (0) is the lower cell number; Einzelne reads column A first and reports A1; Y finds nothing.
inline constexpr BoardRows LoopOrderBoard = {".12345678", ".........", ".........", ".........", ".........",
                                             ".........", ".........", ".........", "23456789."};

// Three different firsts. Y: column I allows 1 only in I9 (its other cells are filled or lie in
// blocks that hold a 1). X: row 1 allows 1 only in A1, which could also take 5..9. Einzelne:
// E5 sees every digit but 5, and no cell of columns A to D, nor E1 to E4, is down to one.
inline constexpr BoardRows ThreeFirstsBoard = {".23......", "....1....", ".......1.", "...2.....", "467...1..",
                                               ".....3...", "........4", "....8...5", "....9...."};
