// Teste: whether every row, column and block can still get nine different digits from its
// cells' candidate flags, and the marks that show the answer on the board.
#pragma once

#include <array>

#include "game/game_state.h"
#include "view/canvas.h"

// Digits already given to a cell of the unit under test, indexed 1..9.
using DigitFlags = std::array<bool, 10>;

enum class UnitKind { Row = 0, Column = 1, Block = 2 };

// Depth-first search over the unit's cells from position depth on, digits ascending: true
// when they can be given distinct digits, each a candidate of its cell and none in used.
bool UnitHasMatching(const CandidateSet& candidates, DigitFlags used, int baseCol, int baseRow, int depth,
                     UnitKind kind);

bool RowIsSatisfiable(const GameState& game, int row);
bool ColIsSatisfiable(const GameState& game, int col);

// Each tests all nine units and marks each one green or red; true when all pass.
bool TestRows(const GameState& game, Canvas& canvas);
bool TestCols(const GameState& game, Canvas& canvas);
bool TestBlocks(const GameState& game, Canvas& canvas);
// True when no impossible placement is recorded; otherwise circles its cell in red.
bool CheckFirstBadStep(const GameState& game, Canvas& canvas);

// Teste without its timer: the circles or the unit marks, then the red board frame when
// anything is wrong. True when all is well.
bool TestPosition(const GameState& game, Canvas& canvas);
