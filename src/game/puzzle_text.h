// Puzzles as text, the way they travel between web pages, forums and the clipboard: reading
// the usual forms, and writing one line of 81 characters.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "board_types.h"

struct ParsedPuzzle {
    std::optional<DigitGrid> Grid;  // the puzzle, when the text is one
    std::string Error;              // otherwise what is wrong with the text, in German
};

// Reads a puzzle (UTF-8 text) in either form:
// - one line of 81 cells;
// - nine lines of nine cells, in which blanks and "|" bars are ignored, and separator lines
//   ("+---+---+", "-------------", "=====") are skipped.
// A cell is 1..9 for a given digit, or one of "0", ".", "-", "*", "_" for an empty cell. A
// line of exactly nine "-" (bars and blanks aside) is a row of nine empty cells, since that is
// how a game file writes one; longer or shorter dash lines, and any with "+" or "=", separate.
ParsedPuzzle ParsePuzzleText(std::string_view text);

// The grid in reading order, row 1 first, as 81 characters: the digit, or "." for an empty cell.
std::string PuzzleLine(const DigitGrid& grid);
