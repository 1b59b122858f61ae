// X, Y and Einzelne, and their logged commands.
#include "solver/singles.h"

#include "game/steps.h"

namespace {

// Places the digit when the cell is empty; keeps the first placement of the pass.
void PlaceSingle(GameState& game, int col, int row, int digit, int& firstPlacement)
{
    if (game.IsFilled(col, row)) return;
    game.SetDigit(col, row, digit);
    if (firstPlacement < 0) firstPlacement = CellNumber(col, row);
}

// The digit of a cell with exactly one set flag, or 0. Reading stops at the second set flag.
int SingleCandidate(const GameState& game, int col, int row)
{
    int found = 0;
    for (int digit = 1; digit <= 9; ++digit) {
        if (!game.Candidates[col][row][digit]) continue;
        if (found != 0) return 0;
        found = digit;
    }
    return found;
}

void LogPass(GameState& game, std::string_view prefix, int (*pass)(GameState&))
{
    LogStep(game, [&] {
        pass(game);
        return CellsLine(prefix, game);
    });
}

}  // namespace

int UniqueColInRow(const GameState& game, int digit, int row)
{
    int count = 0;
    int position = -1;
    for (int col = 0; col < 9; ++col)
        if (game.Candidates[col][row][digit]) {
            ++count;
            position = col;
        }
    return count == 1 ? position : -1;
}

int UniqueRowInCol(const GameState& game, int digit, int col)
{
    int count = 0;
    int position = -1;
    for (int row = 0; row < 9; ++row)
        if (game.Candidates[col][row][digit]) {
            ++count;
            position = row;
        }
    return count == 1 ? position : -1;
}

int SolveRows(GameState& game)
{
    int firstPlacement = NoCell;
    for (int digit = 1; digit <= 9; ++digit)
        for (int row = 0; row < 9; ++row) {
            const int col = UniqueColInRow(game, digit, row);
            if (col >= 0) PlaceSingle(game, col, row, digit, firstPlacement);
        }
    return firstPlacement;
}

int SolveCols(GameState& game)
{
    int firstPlacement = NoCell;
    for (int digit = 1; digit <= 9; ++digit)
        for (int col = 0; col < 9; ++col) {
            const int row = UniqueRowInCol(game, digit, col);
            if (row >= 0) PlaceSingle(game, col, row, digit, firstPlacement);
        }
    return firstPlacement;
}

int SolveSingles(GameState& game)
{
    int firstPlacement = NoCell;
    for (int col = 0; col < 9; ++col)
        for (int row = 0; row < 9; ++row) {
            const int digit = SingleCandidate(game, col, row);
            if (digit != 0) PlaceSingle(game, col, row, digit, firstPlacement);
        }
    return firstPlacement;
}

void StepX(GameState& game)
{
    LogPass(game, RowSinglesPrefix, SolveRows);
}

void StepY(GameState& game)
{
    LogPass(game, ColumnSinglesPrefix, SolveCols);
}

void StepSingles(GameState& game)
{
    LogPass(game, SinglesPrefix, SolveSingles);
}
