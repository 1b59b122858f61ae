// X, Y and Einzelne: hidden singles by row and by column, and naked singles; and the logged
// commands that wrap one pass in one history step with one protocol line.
#pragma once

#include "game/game_state.h"

// The column of the only cell of the row whose flag for the digit is set; -1 for none or several.
int UniqueColInRow(const GameState& game, int digit, int row);
// The row of the only cell of the column whose flag for the digit is set; -1 otherwise.
int UniqueRowInCol(const GameState& game, int digit, int col);

// One pass each, placing every single the moment it is found. The result is the cell number
// of the first cell placed, or -1.
int SolveRows(GameState& game);
int SolveCols(GameState& game);
int SolveSingles(GameState& game);

// A snapshot, one pass, and the line "X:", "Y:" or "Einzelne:" with the cells filled.
void StepX(GameState& game);
void StepY(GameState& game);
void StepSingles(GameState& game);
