// Cell selection by mouse position and start-grid entry by keyboard.
#include "app/cell_input.h"

#include <cstdlib>

#include "view/board_view.h"

namespace {

// A point within 21 pixels of a cell centre lies in that cell's zone.
int ZoneIndex(int coordinate)
{
    int found = -1;
    for (int i = 0; i < 9; ++i)
        if (std::abs(coordinate - CellCentre(i, i).X) < 22) found = i;
    return found;
}

}  // namespace

std::optional<Cell> CellAtPoint(int x, int y)
{
    const int col = ZoneIndex(x);
    const int row = ZoneIndex(y);
    if (col < 0 || row < 0) return std::nullopt;
    return Cell{col, row};
}

void AdvanceCursor(GameState& game)
{
    if (++game.CursorCol > 8) {
        game.CursorCol = 0;
        if (++game.CursorRow > 8) game.CursorRow = 0;
    }
}

void RetreatCursor(GameState& game)
{
    if (--game.CursorCol < 0) {
        game.CursorCol = 8;
        if (--game.CursorRow < 0) game.CursorRow = 8;
    }
}

bool EnterStartGridKey(GameState& game, char32_t key)
{
    if (key >= U'1' && key <= U'9') {
        if (game.IsFilled(game.CursorCol, game.CursorRow)) {
            game.Beep();
            return false;
        }
        // The cursor moves on even when the digit is refused.
        game.SetDigit(game.CursorCol, game.CursorRow, static_cast<int>(key - U'0'));
        AdvanceCursor(game);
        return true;
    }
    switch (key) {
    case U'+':
        AdvanceCursor(game);
        return true;
    case U'-':
        RetreatCursor(game);
        return true;
    case U'0':
        game.SetDigit(game.CursorCol, game.CursorRow, 0);
        // Gives back the flags that the removed digit had struck.
        game.RecomputeCandidates();
        return true;
    default:
        game.Beep();
        return false;
    }
}
