// Cell selection by mouse position and the typing of the starting puzzle: the board side of
// the window's mouse and key handlers, in plain C++ so that it runs without a window.
#pragma once

#include <optional>

#include "game/game_state.h"

struct Cell {
    int Col = 0;
    int Row = 0;
    friend bool operator==(const Cell&, const Cell&) = default;
};

// The cell whose 43-pixel zone holds the point; none in the gaps between cells and outside.
std::optional<Cell> CellAtPoint(int x, int y);

// The cursor in reading order, wrapping from I9 to A1 and back.
void AdvanceCursor(GameState& game);
void RetreatCursor(GameState& game);

// One typed character during start-grid entry: "1".."9" places the digit on an empty
// cursor cell and moves on, "+" and "-" move the cursor, "0" clears the cell, anything
// else beeps. True when the board needs a repaint.
bool EnterStartGridKey(GameState& game, char32_t key);
