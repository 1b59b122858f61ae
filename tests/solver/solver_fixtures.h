// Readers shared by the solver tests: the marks on a recording canvas written as short text.
#pragma once

#include <cstdio>
#include <string>

#include "puzzles.h"
#include "recording_canvas.h"
#include "test_game.h"
#include "view/board_view.h"

// The Arc calls as text, one token each, in drawing order: the cell the figure is centred on,
// then "-" for a blue row mark 46 x 40, "|" for a green column mark 40 x 46, "o" for a green tip
// circle 46 across, each a whole outline starting at (x - 7, y) drawn with a pen of width 1.
// Anything else shows up in the token: "?" for an unknown shape, and the pen or start point
// that was off.
inline std::string MarksOf(const RecordingCanvas& canvas)
{
    std::string marks;
    for (const CanvasCall& call : canvas.Calls(CanvasCall::Arc)) {
        const std::vector<int>& a = call.args;
        const int width = a[2] - a[0];
        const int height = a[3] - a[1];
        const CellPoint centre{(a[0] + a[2]) / 2, (a[1] + a[3]) / 2};
        std::string token = "(" + std::to_string(centre.X) + "," + std::to_string(centre.Y) + ")";
        for (int col = 0; col < 9; ++col)
            for (int row = 0; row < 9; ++row)
                if (CellCentre(col, row) == centre) token = CellName(col, row);
        char shape = '?';
        if (width == 46 && height == 40) shape = '-';
        if (width == 40 && height == 46) shape = '|';
        if (width == 46 && height == 46) shape = 'o';
        token += shape;
        if (a[4] != centre.X - 7 || a[5] != centre.Y || a[6] != a[4] || a[7] != a[5])
            token += "(start " + std::to_string(a[4]) + "," + std::to_string(a[5]) + " end " +
                     std::to_string(a[6]) + "," + std::to_string(a[7]) + ")";
        const TPen expected{shape == '-' ? clBlue : clGreen, 1};
        if (call.pen != expected) {
            char pen[40];
            std::snprintf(pen, sizeof pen, "(pen %06X width %d)", call.pen.Color, call.pen.Width);
            token += pen;
        }
        marks += token + ' ';
    }
    return marks;
}
