// A whole starting puzzle typed in at once, as the digit keys would type it cell by cell.
#pragma once

#include "game_state.h"

// Places every given (1..9) with SetDigit in reading order, row 1 first. Run on a game that has
// just been cleared, so that the digits go into the starting puzzle as well; a digit that
// "Unmögliche sperren" refuses gets its beep and stays out, as it would from the keyboard.
void EnterGivens(GameState& game, const DigitGrid& givens);
