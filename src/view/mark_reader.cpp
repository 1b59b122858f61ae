// Reading the marks back from their drawing calls: each kind of mark has its own size and
// place around a cell centre, a row number, a column letter or a block.
#include "view/mark_reader.h"

#include <algorithm>

#include "view/board_view.h"

namespace {

bool IsVerdictColour(TColor colour)
{
    return colour == clGreen || colour == clRed;
}

template <class T>
void AddOnce(std::vector<T>& list, const T& item)
{
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

// The index whose centre lies at the coordinate, or -1.
int IndexAtCentre(int coordinate, int (*centre)(int))
{
    for (int i = 0; i < 9; ++i)
        if (centre(i) == coordinate) return i;
    return -1;
}

}  // namespace

MarkReader::MarkReader(Canvas& target) : target_(target)
{
    Pen = target.Pen;
    Brush = target.Brush;
    Font = target.Font;
}

MarkReader::~MarkReader()
{
    Target();
}

Canvas& MarkReader::Target()
{
    target_.Pen = Pen;
    target_.Brush = Brush;
    target_.Font = Font;
    return target_;
}

void MarkReader::NoteUnit(const UnitMark& mark)
{
    // A failing block gets three frames; it is one mark.
    const auto same = [&](const UnitMark& seen) { return seen.Unit == mark.Unit && seen.Index == mark.Index; };
    if (std::none_of(seen_.Units.begin(), seen_.Units.end(), same)) seen_.Units.push_back(mark);
}

void MarkReader::FillRect(const TRect& rect)
{
    Target().FillRect(rect);
    const TRect wholeBoard{CentreX(0) - 36, CentreY(0) - 36, CentreX(8) + 36, CentreY(8) + 36};
    if (rect == wholeBoard) {
        seen_ = {};
        return;
    }
    if (!IsVerdictColour(Brush.Color) || rect.Right - rect.Left != 6 || rect.Bottom - rect.Top != 6) return;
    const bool passes = Brush.Color == clGreen;
    if (rect.Left == CentreX(0) - 32) {
        const int row = IndexAtCentre(rect.Top + 3, CentreY);
        if (row >= 0) NoteUnit({UnitMark::Row, row, passes});
    } else if (rect.Top == CentreY(0) - 32) {
        const int col = IndexAtCentre(rect.Left + 3, CentreX);
        if (col >= 0) NoteUnit({UnitMark::Column, col, passes});
    }
}

void MarkReader::FrameRect(const TRect& rect)
{
    Target().FrameRect(rect);
    if (!IsVerdictColour(Brush.Color)) return;
    // A block's frames lie around its middle cell.
    const std::optional<Cell> middle = CellAtPoint((rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2);
    if (!middle || middle->Col % 3 != 1 || middle->Row % 3 != 1) return;
    NoteUnit({UnitMark::Block, 3 * (middle->Row / 3) + middle->Col / 3, Brush.Color == clGreen});
}

void MarkReader::TextOut(int x, int y, const std::string& text)
{
    Target().TextOut(x, y, text);
}

void MarkReader::MoveTo(int x, int y)
{
    Target().MoveTo(x, y);
}

void MarkReader::LineTo(int x, int y)
{
    Target().LineTo(x, y);
    if (Pen.Color == clRed && Pen.Width == 4) seen_.BoardFrame = true;
}

void MarkReader::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    Target().Arc(x1, y1, x2, y2, x3, y3, x4, y4);
    const std::optional<Cell> cell = CellAtPoint((x1 + x2) / 2, (y1 + y2) / 2);
    if (!cell) return;
    const int width = x2 - x1;
    const int height = y2 - y1;
    if (width == 46 && height == 46)
        AddOnce(seen_.TipCells, *cell);
    else if (width == 46 && height == 40)
        AddOnce(seen_.TwinCells, TwinMark{cell->Col, cell->Row, TwinMark::AlongRow});
    else if (width == 40 && height == 46)
        AddOnce(seen_.TwinCells, TwinMark{cell->Col, cell->Row, TwinMark::AlongColumn});
    else if (width == height && (width == 40 || width == 36))
        seen_.Impossible = *cell;
}
