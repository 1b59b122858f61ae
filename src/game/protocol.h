// The protocol's line grammar and the logged step: how each kind of line is built, how a line
// read back from a game file is told apart, and the one way a step adds its snapshot and line.
#pragma once

#include <string>
#include <string_view>

#include "game/game_state.h"

// The first characters of the lines that the techniques write; a step's cells follow them.
inline constexpr std::string_view RowSinglesPrefix = "X:";
inline constexpr std::string_view ColumnSinglesPrefix = "Y:";
inline constexpr std::string_view SinglesPrefix = "Einzelne:";
inline constexpr std::string_view SolveLine = "Solve";

// The cells whose values differ between the two grids, column by column and top to bottom
// within a column, each as its name followed by one blank: "A7 B2 ".
std::string ChangedCells(const DigitGrid& a, const DigitGrid& b);

// The protocol line of a move: "[C4]=7".
std::string MoveLine(int col, int row, int digit);

// The line of an X, Y or Einzelne step, made inside LogStep: its prefix and the cells that
// differ from the step's snapshot, the newest in the history.
std::string CellsLine(std::string_view prefix, const GameState& game);

// What a line read back from a game file asks for. Only the first character counts, except
// that a move needs six characters; every other line is a note, which runs nothing.
enum class LineKind { Note, Move, RowSingles, ColumnSingles, Singles, Solve };
LineKind KindOfLine(std::string_view line);

// The column, row and digit of a line of kind Move, from its characters 2, 3 and 6; the
// other characters are not read. Values outside the board are passed on for SetDigit to refuse.
struct MoveCell {
    int Col = 0;
    int Row = 0;
    int Digit = 0;
};
MoveCell MoveOfLine(std::string_view line);

// One logged step: a snapshot of Grid, then the change, which returns the step's line, then
// that line at the end of the protocol. A full history stops the step before anything changes.
template <class Change>
void LogStep(GameState& game, Change&& change)
{
    game.PushHistory();
    game.AppendProtocolLine(change());
}
