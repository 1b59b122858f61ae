// Rating a puzzle with the real techniques on a scratch game.
#include "solver/puzzle_level.h"

#include <memory>

#include "game/game_state.h"
#include "game/given_entry.h"
#include "solver/auto_solve.h"
#include "solver/singles.h"

namespace {

class SilentBeeper : public Beeper {
public:
    void Beep() override {}
};

class Unticked : public Setting {
public:
    bool IsChecked() const override { return false; }
};

// A game nobody sees; it lives on the heap because its history is large.
struct ScratchGame {
    SilentBeeper beeper;
    Unticked refuseImpossible;
    ProtocolList protocol;
    GameState game{beeper, refuseImpossible, protocol};
};

void TypeGivens(GameState& game, const DigitGrid& puzzle)
{
    game.ClearBoard();
    EnterGivens(game, puzzle);
}

bool IsFull(const GameState& game)
{
    for (int col = 0; col < 9; ++col)
        for (int row = 0; row < 9; ++row)
            if (!game.IsFilled(col, row)) return false;
    return true;
}

// X, Y and Einzelne in turn until a round of the three places nothing.
void RepeatSingles(GameState& game)
{
    for (bool placed = true; placed;) {
        placed = SolveRows(game) != NoCell;
        placed = SolveCols(game) != NoCell || placed;
        placed = SolveSingles(game) != NoCell || placed;
    }
}

}  // namespace

std::string LevelName(PuzzleLevel level)
{
    switch (level) {
    case PuzzleLevel::Easy:
        return "leicht";
    case PuzzleLevel::Medium:
        return "mittel";
    case PuzzleLevel::Hard:
        break;
    }
    return "schwer";
}

PuzzleLevel RatePuzzle(const DigitGrid& puzzle)
{
    const auto scratch = std::make_unique<ScratchGame>();
    GameState& game = scratch->game;
    TypeGivens(game, puzzle);
    RepeatSingles(game);
    if (IsFull(game)) return PuzzleLevel::Easy;
    TypeGivens(game, puzzle);
    SolveAll(game);
    return IsFull(game) ? PuzzleLevel::Medium : PuzzleLevel::Hard;
}
