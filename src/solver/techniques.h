// The technique solver: the simplest next deduction that a player can make on a board, found by
// the named techniques of human solving and returned as a value, with a German sentence for it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/board_types.h"

// In order of difficulty: a lower value is simpler, and FindDeduction tries them in this order.
enum class Technique {
    FullHouse,
    NakedSingle,
    HiddenSingleBlock,
    HiddenSingleRow,
    HiddenSingleColumn,
    LockedPointing,
    LockedClaiming,
    NakedPair,
    HiddenPair,
    NakedTriple,
    HiddenTriple,
    NakedQuad,
    HiddenQuad,
    XWing,
    Swordfish,
    Jellyfish,
    XYWing,
    XYZWing,
    WWing,
    Skyscraper,
    TwoStringKite,
    SimpleColouring,
    UniqueRectangle1,
    UniqueRectangle2,
    BugPlusOne,
    XChain,
    XYChain,
    AlternatingChain,
};

// A digit in a cell: a placement, or a candidate that is struck.
struct CellDigit {
    int Col = 0;
    int Row = 0;
    int Digit = 0;
    friend bool operator==(const CellDigit&, const CellDigit&) = default;
};

struct Deduction {
    Technique Kind = Technique::FullHouse;
    std::vector<Cell> Cells;  // the cells of the pattern that proves it, in the order Text names them
    std::vector<int> Digits;  // the digits of the pattern
    std::vector<CellDigit> Placements;    // digits that the deduction places (singles, BUG+1)
    std::vector<CellDigit> Eliminations;  // candidates that the deduction strikes
    // One German sentence in a player's words, naming units as "Zeile 3", "Spalte C",
    // "Block D4..F6" and cells as "E5", e.g. "In Block D4..F6 kann die 7 nur in E5 stehen."
    // or "X-Wing mit der 4 in den Zeilen 2 und 8: die 4 fällt in Spalte C und G überall sonst weg."
    std::string Text;
};

// The German name of a technique, as a player knows it: "Nackter Einer", "X-Wing", ...
std::string TechniqueName(Technique technique);

// The candidates of every empty cell as the digits on the board leave them (nothing struck by
// any analysis); filled cells have no candidate.
CandidateSet CandidatesOf(const DigitGrid& grid);

// The simplest deduction on the board, with the given candidates of its empty cells (flags of
// filled cells are ignored): nothing when the board is full or no technique applies. The
// uniqueness techniques (unique rectangles, BUG+1) are used only when uniqueSolution says that
// the puzzle has exactly one solution. Every deduction is sound: it never places a digit or
// strikes a candidate that a solution of the board contradicts.
std::optional<Deduction> FindDeduction(const DigitGrid& grid, const CandidateSet& candidates,
                                       bool uniqueSolution = true);

// Carries out a deduction: places its placements (striking each placed digit from the cell's
// row, column and block) and strikes its eliminations.
void ApplyDeduction(DigitGrid& grid, CandidateSet& candidates, const Deduction& deduction);

// The first deduction of one technique alone, in the same scan order that FindDeduction uses;
// nothing when that technique changes nothing on the board. For checking one technique apart
// from the simpler ones.
std::optional<Deduction> FindDeductionBy(Technique technique, const DigitGrid& grid, const CandidateSet& candidates,
                                         bool uniqueSolution = true);
