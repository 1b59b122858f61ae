// The typing of the starting puzzle: one key at a time on the cursor cell, which moves on in
// reading order.
#pragma once

#include "game/game_state.h"

// The cursor in reading order, wrapping from I9 to A1 and back.
void AdvanceCursor(GameState& game);
void RetreatCursor(GameState& game);

// One typed character during start-grid entry: "1".."9" places the digit on an empty
// cursor cell and moves on, "+" and "-" move the cursor, "0" clears the cell, anything
// else beeps. True when the board needs a repaint.
bool EnterStartGridKey(GameState& game, char32_t key);
