// The geometry and the pens of the marks of Teste, Tip and Zwilling, and the commands that
// draw them.
#include "view/board_marks.h"

#include "solver/auto_solve.h"
#include "solver/unit_matching.h"
#include "view/board_view.h"

namespace {

// A whole outline of the box around the cell's centre, starting left of the centre.
void DrawAround(Canvas& canvas, const CellPoint& c, int halfWidth, int halfHeight)
{
    canvas.Arc(c.X - halfWidth, c.Y - halfHeight, c.X + halfWidth, c.Y + halfHeight, c.X - 7, c.Y, c.X - 7, c.Y);
}

TColor LineColour(TwinMark::Direction along)
{
    return along == TwinMark::AlongRow ? clBlue : clGreen;
}

}  // namespace

void DrawTwinMarks(Canvas& canvas, const TwinMarks& marks)
{
    canvas.Pen.Width = 1;
    for (const TwinMark& mark : marks.Struck) {
        const CellPoint c = CellCentre(mark.Col, mark.Row);
        canvas.Pen.Color = LineColour(mark.Along);
        if (mark.Along == TwinMark::AlongRow)
            DrawAround(canvas, c, 23, 20);
        else
            DrawAround(canvas, c, 20, 23);
    }
    if (marks.LastLine) canvas.Pen.Color = LineColour(*marks.LastLine);
}

void DrawTipCircles(Canvas& canvas, const std::vector<int>& cellNumbers)
{
    canvas.Pen.Color = clGreen;
    canvas.Pen.Width = 1;
    for (int cell : cellNumbers) DrawAround(canvas, CellCentre(cell % 9, cell / 9), 23, 23);
}

void DrawRowMark(Canvas& canvas, int row, bool passes)
{
    canvas.Brush.Color = passes ? clGreen : clRed;
    canvas.FillRect({CentreX(0) - 32, CentreY(row) - 3, CentreX(0) - 26, CentreY(row) + 3});
}

void DrawColumnMark(Canvas& canvas, int col, bool passes)
{
    canvas.Brush.Color = passes ? clGreen : clRed;
    canvas.FillRect({CentreX(col) - 3, CentreY(0) - 32, CentreX(col) + 3, CentreY(0) - 26});
}

void DrawBlockMark(Canvas& canvas, int firstCol, int firstRow, bool passes)
{
    const int left = CentreX(firstCol);
    const int top = CentreY(firstRow);
    const int right = CentreX(firstCol + 2);
    const int bottom = CentreY(firstRow + 2);
    auto frame = [&](int k) { canvas.FrameRect({left - k, top - k, right + k, bottom + k}); };
    canvas.Brush.Color = passes ? clGreen : clRed;
    frame(26);
    if (passes) return;
    frame(24);
    frame(22);
}

void DrawImpossibleCircles(Canvas& canvas, int col, int row)
{
    canvas.Pen.Color = clRed;
    const CellPoint c = CellCentre(col, row);
    DrawAround(canvas, c, 20, 20);
    DrawAround(canvas, c, 18, 18);
}

void DrawRedBoardFrame(Canvas& canvas)
{
    canvas.Pen.Color = clRed;
    canvas.Pen.Width = 4;
    const int left = CentreX(0) - 32;
    const int top = CentreY(0) - 32;
    const int right = CentreX(8) + 32;
    const int bottom = CentreY(8) + 32;
    canvas.MoveTo(left, top);
    canvas.LineTo(right, top);
    canvas.LineTo(right, bottom);
    canvas.LineTo(left, bottom);
    canvas.LineTo(left, top);
}

void TwinAnalysis(GameState& game, Canvas& canvas)
{
    DrawTwinMarks(canvas, StrikeTwins(game));
}

void ShowTip(GameState& game, Canvas& canvas)
{
    DrawTipCircles(canvas, TipCells(game));
}

namespace {

// Tests nine units in order (blocks in reading order) and marks each; true when all pass.
template <class Verdict, class Mark>
bool TestNineUnits(Verdict&& passes, Mark&& mark)
{
    bool allPass = true;
    for (int unit = 0; unit < 9; ++unit) {
        const bool ok = passes(unit);
        mark(unit, ok);
        allPass = allPass && ok;
    }
    return allPass;
}

}  // namespace

bool TestRows(const GameState& game, Canvas& canvas)
{
    return TestNineUnits([&](int row) { return RowIsSatisfiable(game, row); },
                         [&](int row, bool ok) { DrawRowMark(canvas, row, ok); });
}

bool TestCols(const GameState& game, Canvas& canvas)
{
    return TestNineUnits([&](int col) { return ColIsSatisfiable(game, col); },
                         [&](int col, bool ok) { DrawColumnMark(canvas, col, ok); });
}

bool TestBlocks(const GameState& game, Canvas& canvas)
{
    return TestNineUnits([&](int block) { return BlockIsSatisfiable(game, 3 * (block % 3), 3 * (block / 3)); },
                         [&](int block, bool ok) { DrawBlockMark(canvas, 3 * (block % 3), 3 * (block / 3), ok); });
}

bool CheckFirstBadStep(const GameState& game, Canvas& canvas)
{
    if (game.FirstBadStep <= 0) return true;
    DrawImpossibleCircles(canvas, game.FirstBadCol, game.FirstBadRow);
    return false;
}

bool TestPosition(const GameState& game, Canvas& canvas)
{
    bool ok = false;
    if (CheckFirstBadStep(game, canvas)) {
        // Every unit is tested and marked, whatever the others gave.
        const bool rows = TestRows(game, canvas);
        const bool cols = TestCols(game, canvas);
        const bool blocks = TestBlocks(game, canvas);
        ok = rows && cols && blocks;
    }
    if (!ok) DrawRedBoardFrame(canvas);
    return ok;
}
