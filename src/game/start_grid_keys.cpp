// Start-grid entry by keyboard: digits, "+", "-" and "0" on the cursor cell.
#include "game/start_grid_keys.h"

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
        // A changed start grid is another game: no step taken back before fits it any more.
        game.RedoSteps.clear();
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
        game.RedoSteps.clear();
        game.SetDigit(game.CursorCol, game.CursorRow, 0);
        // Gives back the flags that the removed digit had struck.
        game.RecomputeCandidates();
        return true;
    default:
        game.Beep();
        return false;
    }
}
