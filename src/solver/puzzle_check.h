// The two checks of the Bearbeiten menu: whether the starting puzzle is a proper puzzle (no two
// equal digits in a unit, exactly one solution), and whether the current board can still be
// completed. Both answer in German sentences for the message box.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/board_types.h"

enum class PuzzleState { Conflict, NoSolution, OneSolution, SeveralSolutions };

struct PuzzleVerdict {
    PuzzleState State;
    std::string Message;
};

struct PositionVerdict {
    bool Solvable;
    std::string Message;
};

// Every digit that stands more than once in a row, column or block, one sentence each:
// "Die 5 steht zweimal in Zeile 3 (C3 und H3)." Rows first, then columns, then blocks; a block
// whose equal digits all lie in one row or column is left to that row's or column's sentence.
std::vector<std::string> DuplicateDigits(const DigitGrid& grid);

// The conflicts (one sentence a line), or else whether the puzzle has no, one or several solutions.
PuzzleVerdict CheckPuzzle(const DigitGrid& start);
// The same, with keepGoing asked at every step of the solver's search; nothing when it answers
// false.
std::optional<PuzzleVerdict> CheckPuzzle(const DigitGrid& start, const std::function<bool()>& keepGoing);

// Whether the board, with the givens of the starting puzzle, can still be completed to a
// solution of that puzzle; a full board that is a solution is "gelöst".
PositionVerdict CheckPosition(const DigitGrid& start, const DigitGrid& grid);
// The same, with keepGoing asked at every step of the solver's search; nothing when it answers
// false.
std::optional<PositionVerdict> CheckPosition(const DigitGrid& start, const DigitGrid& grid,
                                             const std::function<bool()>& keepGoing);
