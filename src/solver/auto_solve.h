// Alle and Tip: automatic solving in 81 cycles of X, Y, Einzelne and Zwilling, and the cells
// the tip circles: the first cell each of Y, X and Einzelne would fill.
#pragma once

#include <vector>

#include "game/game_state.h"

void SolveAll(GameState& game);
// A snapshot, the line "Solve", then SolveAll: one step that one undo takes back.
void StepSolve(GameState& game);
// Tries Y, X and Einzelne on the board, each taken back again, and returns the number of the
// first cell each filled, where one did. Leaves Grid, the history and the protocol as they
// were, with the candidates rebuilt.
std::vector<int> TipCells(GameState& game);
