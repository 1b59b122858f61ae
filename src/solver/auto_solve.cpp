// Alle (automatic solving) and Tip.
#include "solver/auto_solve.h"

#include "game/steps.h"
#include "solver/singles.h"
#include "solver/twin_analysis.h"

namespace {

constexpr int SolveCycles = 81;

}  // namespace

void SolveAll(GameState& game)
{
    // Always every cycle, even when the board is full or a cycle changed nothing.
    for (int cycle = 0; cycle < SolveCycles; ++cycle) {
        SolveRows(game);
        SolveCols(game);
        SolveSingles(game);
        StrikeTwins(game);
    }
}

void StepSolve(GameState& game)
{
    // The line goes into the protocol before the solving starts, as the step's own record.
    LogStep(game, [] { return std::string(SolveLine); });
    SolveAll(game);
}

std::vector<int> TipCells(GameState& game)
{
    std::vector<int> cells;
    game.PushHistory();
    // Y runs on the candidates as they stand; X and Einzelne on freshly rebuilt ones.
    for (int (*trial)(GameState&) : {SolveCols, SolveRows, SolveSingles}) {
        const int firstPlacement = trial(game);
        game.RestoreFromHistory();
        game.RecomputeCandidates();
        if (firstPlacement != NoCell) cells.push_back(firstPlacement);
    }
    game.PopHistory();
    return cells;
}
