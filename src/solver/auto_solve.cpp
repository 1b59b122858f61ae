// Alle (automatic solving) and Tip.
#include "solver/auto_solve.h"

#include "game/protocol.h"
#include "solver/singles.h"
#include "solver/twin_analysis.h"
#include "view/board_view.h"

namespace {

constexpr int SolveCycles = 81;

void DrawTipCircle(Canvas& canvas, int cellNumber)
{
    const CellPoint c = CellCentre(cellNumber % 9, cellNumber / 9);
    canvas.Arc(c.X - 23, c.Y - 23, c.X + 23, c.Y + 23, c.X - 7, c.Y, c.X - 7, c.Y);
}

}  // namespace

void SolveAll(GameState& game, Canvas& canvas)
{
    // Always every cycle, even when the board is full or a cycle changed nothing.
    for (int cycle = 0; cycle < SolveCycles; ++cycle) {
        SolveRows(game);
        SolveCols(game);
        SolveSingles(game);
        TwinAnalysis(game, canvas);
    }
}

void StepSolve(GameState& game, Canvas& canvas)
{
    LogStep(game, [&] {
        SolveAll(game, canvas);
        return std::string(SolveLine);
    });
}

void ShowTip(GameState& game, Canvas& canvas, bool showCandidates)
{
    DrawBoard(game, canvas, showCandidates);
    game.PushHistory();
    canvas.Pen.Color = clGreen;
    canvas.Pen.Width = 1;
    // Y runs on the candidates as they stand; X and Einzelne on freshly rebuilt ones.
    for (int (*trial)(GameState&) : {SolveCols, SolveRows, SolveSingles}) {
        const int firstPlacement = trial(game);
        game.RestoreFromHistory();
        game.RecomputeCandidates();
        if (firstPlacement != NoCell) DrawTipCircle(canvas, firstPlacement);
    }
    game.PopHistory();
}
