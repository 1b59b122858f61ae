// The Zwilling analysis: block/line eliminations with a mark around every struck cell.
#include "solver/twin_analysis.h"

#include <array>

#include "view/board_view.h"

namespace {

struct BlockTallies {
    std::array<std::array<int, 10>, 3> BlockRowCount{};  // [row within the block][digit]
    std::array<std::array<int, 10>, 3> BlockColCount{};  // [column within the block][digit]
    std::array<int, 10> BlockTotal{};                    // [digit]
};

BlockTallies CountBlock(const GameState& game, int firstCol, int firstRow)
{
    BlockTallies tallies;
    for (int k = 0; k < 3; ++k)
        for (int j = 0; j < 3; ++j)
            for (int digit = 1; digit <= 9; ++digit)
                if (game.Candidates[firstCol + k][firstRow + j][digit]) {
                    ++tallies.BlockRowCount[j][digit];
                    ++tallies.BlockColCount[k][digit];
                    ++tallies.BlockTotal[digit];
                }
    return tallies;
}

// A blue ellipse, wider than high, around a cell struck along its row.
void DrawRowMark(Canvas& canvas, int col, int row)
{
    const CellPoint c = CellCentre(col, row);
    canvas.Arc(c.X - 23, c.Y - 20, c.X + 23, c.Y + 20, c.X - 7, c.Y, c.X - 7, c.Y);
}

// A green ellipse, higher than wide, around a cell struck along its column.
void DrawColumnMark(Canvas& canvas, int col, int row)
{
    const CellPoint c = CellCentre(col, row);
    canvas.Arc(c.X - 20, c.Y - 23, c.X + 20, c.Y + 23, c.X - 7, c.Y, c.X - 7, c.Y);
}

void StrikeAlongRow(GameState& game, Canvas& canvas, int digit, int row, int firstCol)
{
    for (int col = 0; col < 9; ++col) {
        if (col >= firstCol && col < firstCol + 3) continue;
        if (!game.Candidates[col][row][digit]) continue;
        game.Candidates[col][row][digit] = 0;
        DrawRowMark(canvas, col, row);
    }
}

void StrikeAlongColumn(GameState& game, Canvas& canvas, int digit, int col, int firstRow)
{
    for (int row = 0; row < 9; ++row) {
        if (row >= firstRow && row < firstRow + 3) continue;
        if (!game.Candidates[col][row][digit]) continue;
        game.Candidates[col][row][digit] = 0;
        DrawColumnMark(canvas, col, row);
    }
}

void AnalyseBlock(GameState& game, Canvas& canvas, int firstCol, int firstRow)
{
    const BlockTallies tallies = CountBlock(game, firstCol, firstRow);
    canvas.Pen.Width = 1;
    for (int digit = 1; digit <= 9; ++digit)
        for (int k = 0; k < 3; ++k) {
            // Plain equality: a digit with no flag in the block passes all six tests.
            if (tallies.BlockTotal[digit] == tallies.BlockRowCount[k][digit]) {
                canvas.Pen.Color = clBlue;
                StrikeAlongRow(game, canvas, digit, firstRow + k, firstCol);
            }
            if (tallies.BlockTotal[digit] == tallies.BlockColCount[k][digit]) {
                canvas.Pen.Color = clGreen;
                StrikeAlongColumn(game, canvas, digit, firstCol + k, firstRow);
            }
        }
}

}  // namespace

void TwinAnalysis(GameState& game, Canvas& canvas)
{
    for (int blockCol = 0; blockCol < 3; ++blockCol)
        for (int blockRow = 0; blockRow < 3; ++blockRow) AnalyseBlock(game, canvas, 3 * blockCol, 3 * blockRow);
}
