// Alle and Tip: automatic solving in 81 cycles of X, Y, Einzelne and Zwilling, and the tip
// that circles the first cell each of Y, X and Einzelne would fill.
#pragma once

#include <vector>

#include "game/game_state.h"
#include "view/canvas.h"

void SolveAll(GameState& game, Canvas& canvas);
// A snapshot, the line "Solve", then SolveAll: one step that one undo takes back.
void StepSolve(GameState& game, Canvas& canvas);
// Tries Y, X and Einzelne on the board, each taken back again, and returns the number of the
// first cell each filled, where one did. Leaves Grid, the history and the protocol as they
// were, with the candidates rebuilt.
std::vector<int> TipCells(GameState& game);
// TipCells, circled on the board. The window paints the board first and starts its repaint
// timer afterwards.
void ShowTip(GameState& game, Canvas& canvas);
