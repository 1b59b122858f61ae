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

// Reads a puzzle (UTF-8 text). A cell is 1..9 for a given digit, or one of "0", ".", "-", "*",
// "_" for an empty cell. Blanks, tabs, "|" bars, no-break spaces and box-drawing characters
// are ignored, and separator lines ("+---+---+", "-------------", "=====") are skipped. A
// line of exactly nine "-" (bars and blanks aside) is a row of nine empty cells, since that is
// how a game file writes one; longer or shorter dash lines, and any with "+" or "=", separate.
// The cells of the remaining lines are read in reading order, row 1 first, and are a puzzle
// when they number 81, however the lines divide them: one line of 81, nine lines of nine and
// three lines of 27 (three rows to a line) give the same puzzle. Otherwise the message names
// the first line of a text of several lines that does not hold nine cells, or else the count.
ParsedPuzzle ParsePuzzleText(std::string_view text);

// The grid in reading order, row 1 first, as 81 characters: the digit, or "." for an empty cell.
std::string PuzzleLine(const DigitGrid& grid);
