// The marks of Zwilling and Tip written as short text, from a recording canvas or from the
// solver's own values, so that a test of either reads the same: "C4| C5| D3- A1o ".
#pragma once

#include <string>
#include <vector>

#include "recording_canvas.h"
#include "solver/twin_analysis.h"
#include "view/board_view.h"

// The Arc calls as text, one token each, in drawing order: the cell the figure is centred on,
// then "-" for a blue row mark 46 x 40, "|" for a green column mark 40 x 46, "o" for a green tip
// circle 46 across, each a whole outline starting at (x - 7, y) drawn with a pen of width 1.
// Any other arc shows up as the whole call, described as every recorded call is.
inline std::string MarksOf(const RecordingCanvas& canvas)
{
    std::string marks;
    for (const CanvasCall& call : canvas.Calls(CanvasCall::Arc)) {
        const std::vector<int>& a = call.args;
        const CellPoint centre{(a[0] + a[2]) / 2, (a[1] + a[3]) / 2};
        const std::string size = std::to_string(a[2] - a[0]) + "x" + std::to_string(a[3] - a[1]);
        char shape = '?';
        if (size == "46x40" && call.pen.Color == clBlue) shape = '-';
        if (size == "40x46" && call.pen.Color == clGreen) shape = '|';
        if (size == "46x46" && call.pen.Color == clGreen) shape = 'o';
        std::string cell;
        for (int col = 0; col < 9; ++col)
            for (int row = 0; row < 9; ++row)
                if (CellCentre(col, row) == centre) cell = CellName(col, row);
        const bool standard = shape != '?' && !cell.empty() && call.pen.Width == 1 && a[4] == centre.X - 7 &&
                              a[5] == centre.Y && a[6] == a[4] && a[7] == a[5];
        marks += (standard ? cell + shape : Describe(call)) + ' ';
    }
    return marks;
}

// The struck cells of a Zwilling analysis in the same notation: "C4| D3- ".
inline std::string MarksOf(const TwinMarks& marks)
{
    std::string text;
    for (const TwinMark& mark : marks.Struck)
        text += CellName(mark.Col, mark.Row) + (mark.Along == TwinMark::AlongRow ? "- " : "| ");
    return text;
}

// Tip's cells, by cell number, in the same notation: "I9o A1o ".
inline std::string MarksOf(const std::vector<int>& tipCells)
{
    std::string text;
    for (int cell : tipCells) text += CellName(cell % 9, cell / 9) + "o ";
    return text;
}
