// Zwilling: where a digit's flags inside a block lie in one row (or column) of it, the digit
// is struck from that row (or column) outside the block, with a mark around each struck cell.
#pragma once

#include "game/game_state.h"
#include "view/board_marks.h"

// Strikes the candidates and returns the struck cells in the order they were struck.
TwinMarks StrikeTwins(GameState& game);
// StrikeTwins, then the marks around the struck cells.
void TwinAnalysis(GameState& game, Canvas& canvas);
