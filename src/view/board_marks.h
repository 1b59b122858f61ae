// The marks that Teste, Tip and Zwilling draw on top of the board: where each kind stands
// around CellCentre and with which pen or brush. The commands decide what to mark.
#pragma once

#include <optional>
#include <vector>

#include "view/canvas.h"

// A cell whose candidate Zwilling struck, and the line along which it was struck.
struct TwinMark {
    enum Direction { AlongRow, AlongColumn };
    int Col = 0;
    int Row = 0;
    Direction Along = AlongRow;
    friend bool operator==(const TwinMark&, const TwinMark&) = default;
};

// What one Zwilling analysis marks: the struck cells in order, and the line of the last test
// that held, whether it struck anything or not: the pen keeps that line's colour.
struct TwinMarks {
    std::vector<TwinMark> Struck;
    std::optional<TwinMark::Direction> LastLine;
};

// Zwilling: a blue ellipse, wider than high, around a cell struck along its row; a green one,
// higher than wide, along its column. The pen is left 1 pixel wide even when nothing is
// marked: later marks that keep the pen's width inherit it.
void DrawTwinMarks(Canvas& canvas, const TwinMarks& marks);

// Tip: a green circle around each cell, given by cell number. The pen is left green and
// 1 pixel wide even when no cell is circled.
void DrawTipCircles(Canvas& canvas, const std::vector<int>& cellNumbers);

// Teste: a small square left of a row, above a column, green when the unit passes and red
// when it fails; a green frame around a block that passes, three red frames around one that fails.
void DrawRowMark(Canvas& canvas, int row, bool passes);
void DrawColumnMark(Canvas& canvas, int col, bool passes);
void DrawBlockMark(Canvas& canvas, int firstCol, int firstRow, bool passes);
// Teste: two red circles around the cell of the first impossible placement, drawn with the pen
// width that earlier drawing left.
void DrawImpossibleCircles(Canvas& canvas, int col, int row);
// Teste: the red frame around the whole board when anything is wrong.
void DrawRedBoardFrame(Canvas& canvas);
