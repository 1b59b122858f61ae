// Readers shared by the solver tests: the test game, the puzzles, and marks written as short text.
#pragma once

#include "marks_text.h"
#include "puzzles.h"
#include "test_game.h"
