// Alle and Tip: automatic solving in 81 cycles of X, Y, Einzelne and Zwilling, and the tip
// that circles the first cell each of Y, X and Einzelne would fill.
#pragma once

#include "game/game_state.h"
#include "view/canvas.h"

void SolveAll(GameState& game, Canvas& canvas);
// A snapshot, the line "Solve", then SolveAll: one step that one undo takes back.
void StepSolve(GameState& game, Canvas& canvas);
// Repaints the board, then tries Y, X and Einzelne on it, each taken back again, and circles
// the first cell each filled. Leaves Grid, the history and the protocol as they were, with
// the candidates rebuilt. The window starts its repaint timer afterwards.
void ShowTip(GameState& game, Canvas& canvas, bool showCandidates);
