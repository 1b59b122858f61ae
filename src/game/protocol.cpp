// The protocol's line grammar: building the lines of each kind of step and telling them apart.
#include "game/protocol.h"

namespace {

int CodeOf(char c)
{
    return static_cast<unsigned char>(c);
}

}  // namespace

std::string ChangedCells(const DigitGrid& a, const DigitGrid& b)
{
    std::string cells;
    for (int col = 0; col < 9; ++col)
        for (int row = 0; row < 9; ++row)
            if (a[col][row] != b[col][row]) cells += CellName(col, row) + ' ';
    return cells;
}

std::string MoveLine(int col, int row, int digit)
{
    return '[' + CellName(col, row) + "]=" + std::to_string(digit);
}

std::string CellsLine(std::string_view prefix, const GameState& game)
{
    return std::string(prefix) + ChangedCells(game.Grid, game.History[game.HistoryCount - 1]);
}

LineKind KindOfLine(std::string_view line)
{
    if (line.size() < 2) return LineKind::Note;
    switch (line[0]) {
    case 'E':
        return LineKind::Singles;
    case 'S':
        return LineKind::Solve;
    case 'X':
        return LineKind::RowSingles;
    case 'Y':
        return LineKind::ColumnSingles;
    case '[':
        return line.size() >= 6 ? LineKind::Move : LineKind::Note;
    default:
        return LineKind::Note;
    }
}

MoveCell MoveOfLine(std::string_view line)
{
    return {CodeOf(line[1]) - 'A', CodeOf(line[2]) - '1', CodeOf(line[5]) - '0'};
}
