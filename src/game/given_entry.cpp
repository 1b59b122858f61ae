// Typing a whole starting puzzle.
#include "given_entry.h"

void EnterGivens(GameState& game, const DigitGrid& givens)
{
    for (int row = 0; row < 9; ++row)
        for (int col = 0; col < 9; ++col)
            if (givens[col][row] >= 1 && givens[col][row] <= 9) game.SetDigit(col, row, givens[col][row]);
}
