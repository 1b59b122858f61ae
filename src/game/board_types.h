// The board's value types: digit grids, candidate flags, cell numbers and cell names.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// Digits on the board, indexed [column 0..8][row 0..8]; 0 = empty, 1..9 = the digit.
// Every test for a filled cell is value >= 1, so a value <= 0 counts as empty.
using DigitGrid = std::array<std::array<std::int32_t, 9>, 9>;

// Candidate flags, indexed [column][row][digit 1..9]; 1 = still possible, 0 = struck.
// Index 0 of the digit is not used.
using CandidateSet = std::array<std::array<std::array<std::uint8_t, 10>, 9>, 9>;

// The techniques report a cell as column + 9 * row, from 0 (A1) to 80 (I9); -1 = no cell.
inline constexpr int NoCell = -1;

// A cell by column and row, each 0..8.
struct Cell {
    int Col = 0;
    int Row = 0;
    friend bool operator==(const Cell&, const Cell&) = default;
};

inline constexpr int CellNumber(int col, int row) { return col + 9 * row; }

// The code 0..255 of a byte of text, whatever the signedness of char.
inline constexpr int CodeOf(char c) { return static_cast<unsigned char>(c); }

// "A1" is the top-left cell: the column letter, then the row digit.
inline std::string CellName(int col, int row)
{
    return {static_cast<char>('A' + col), static_cast<char>('1' + row)};
}
