// New puzzles for a game without a book: random, with exactly one solution, minimal (taking
// away any given makes it ambiguous), and of a chosen level.
#pragma once

#include <functional>
#include <optional>
#include <random>

#include "game/board_types.h"
#include "solver/puzzle_level.h"

// A random filled grid, emptied cell by cell in a random order wherever the puzzle keeps
// exactly one solution. One pass is enough for minimality: a given that could not go then
// cannot go later either, when fewer givens are left.
DigitGrid MakeMinimalPuzzle(std::mt19937& random);

// Draws minimal puzzles until one has the level; one that needs guessing has none. keepGoing is asked before every further
// draw; when it answers false the search stops and gives nothing.
std::optional<DigitGrid> GeneratePuzzle(PuzzleLevel level, std::mt19937& random,
                                        const std::function<bool()>& keepGoing = {});
