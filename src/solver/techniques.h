// The technique solver: the simplest next deduction that a player can make on a board, found by
// the named techniques of human solving and returned as a value, with a German sentence for it.
// The techniques themselves live in techniques/, one file a family, listed in one table.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/board_types.h"
#include "solver/techniques/technique_list.h"

// The levels of puzzles, easiest first; each technique counts at one of them.
enum class PuzzleLevel { VeryEasy, Easy, Medium, Hard, VeryHard };

// In order of difficulty, as the table lists them: a lower value is simpler, and FindDeduction
// tries them in this order.
enum class Technique {
#define TESSARIN_TECHNIQUE_IDENTIFIER(identifier, name, level, finder, oneSolution) identifier,
    TESSARIN_TECHNIQUES(TESSARIN_TECHNIQUE_IDENTIFIER)
#undef TESSARIN_TECHNIQUE_IDENTIFIER
};

inline constexpr int TechniqueCount = static_cast<int>(Technique::ForcingNet) + 1;

// A digit in a cell: a placement, or a candidate that is struck.
struct CellDigit {
    int Col = 0;
    int Row = 0;
    int Digit = 0;
    friend bool operator==(const CellDigit&, const CellDigit&) = default;
};

// A row, column or block; Index 0..8 (blocks in reading order, block 0 = A1..C3).
struct BoardUnit {
    UnitKind Kind = UnitKind::Row;
    int Index = 0;
    friend bool operator==(const BoardUnit&, const BoardUnit&) = default;
};

struct Deduction {
    Technique Kind = Technique::FullHouse;
    // The unit the deduction was found in: a single's unit, a subset's, the block of a
    // Block-Linien-Ausschluss, the line of a Linien-Block-Ausschluss; none for patterns that span
    // several units.
    std::optional<BoardUnit> FoundIn;
    std::vector<Cell> Cells;  // the cells of the pattern that proves it, in the order Text names them
    std::vector<int> Digits;  // the digits of the pattern
    std::vector<CellDigit> Placements;    // digits that the deduction places (singles, BUG+1, chains)
    std::vector<CellDigit> Eliminations;  // candidates that the deduction strikes
    // The candidates of empty cells that must already be struck for the pattern to hold (those
    // that a digit in the same row, column or block rules out are not listed): what the
    // deduction rests on, so that an explanation can name the earlier steps it needs.
    std::vector<CellDigit> RestsOn;
    // The sentence up to what the deduction strikes; for a placement the whole sentence.
    std::string Reason;
    // The same in a few words, for explanations too long in whole sentences: the technique's
    // name with its digits and cells, a chain in its bracket notation (see BriefText).
    std::string BriefReason;
    // One German sentence in a player's words, led by the technique's name and naming units as
    // "Zeile 3", "Spalte C", "Block D4..F6" and cells as "E5", e.g.
    // "Versteckter Einer: In Block D4..F6 kann die 7 nur in E5 stehen." or
    // "X-Wing mit der 4: In den Zeilen 2 und 8 steht sie nur in den Spalten C und G; die 4 fällt in C5 und G1 weg."
    std::string Text;
};

// The German name of a technique, as German players know it: "Nackter Einer", "Schwertfisch", ...
std::string TechniqueName(Technique technique);

// The level at which a technique counts.
PuzzleLevel LevelOfTechnique(Technique technique);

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

// The simplest deduction among the techniques that count at the level or below; nothing when
// none of them applies.
std::optional<Deduction> FindDeductionUpTo(const DigitGrid& grid, const CandidateSet& candidates, PuzzleLevel most,
                                           bool uniqueSolution = true);

// The first deduction that strikes candidates, of the techniques from the block-line ones up to
// the level, each asked for its first deduction as FindDeductionBy asks it: a technique whose
// first deduction places a digit is passed over. Nothing when none of them strikes.
std::optional<Deduction> FindSimplestStrike(const DigitGrid& grid, const CandidateSet& candidates, PuzzleLevel most,
                                            bool uniqueSolution = true);

// Alternating chains that a search found beside the one it gave, kept for the searches that
// follow on one board while deductions are made on it one after another. A kept chain is given
// again while every digit it names still stands as a candidate in its cell and it still strikes
// or places something; it was among the shortest when it was found, and saves a search.
struct ChainMemory {
    struct Kept {
        Deduction deduction;
        std::vector<CellDigit> nodes;  // every digit in a cell that the chain names
    };
    std::vector<Kept> kept;
};

// What the techniques learnt on the boards of one game, for a caller that asks for deduction after
// deduction on a board that only loses candidates in between, with the same uniqueSolution: the
// chains a search kept, and for each technique the board on which it last found nothing. A
// technique finds nothing on that board again; one whose patterns lie in one digit, one unit or a
// few cells finds something new only where the board lost candidates since, and looks only there.
struct SolverMemory {
    struct Seen {
        std::array<int, 81> digit{};
        std::array<std::uint16_t, 81> cand{};  // bit d: digit d
    };
    ChainMemory chains;
    std::vector<Seen> boards;  // the boards where a technique found nothing, in order, each once
    std::array<int, TechniqueCount> nothingOn = [] {
        std::array<int, TechniqueCount> none{};
        none.fill(-1);
        return none;
    }();  // the board, by its place in boards, where each technique last found nothing; -1 for none
};

// FindDeduction for a caller that goes on from the deduction it gets, with what the techniques
// learnt on the boards before (see SolverMemory).
std::optional<Deduction> FindDeduction(const DigitGrid& grid, const CandidateSet& candidates, bool uniqueSolution,
                                       SolverMemory& memory);

// FindSimplestStrike with what the techniques learnt on the boards before.
std::optional<Deduction> FindSimplestStrike(const DigitGrid& grid, const CandidateSet& candidates, PuzzleLevel most,
                                            bool uniqueSolution, SolverMemory& memory);

// Carries out a deduction: places its placements (striking each placed digit from the cell's
// row, column and block) and strikes its eliminations.
void ApplyDeduction(DigitGrid& grid, CandidateSet& candidates, const Deduction& deduction);

// The first deduction of one technique alone, in the same scan order that FindDeduction uses;
// nothing when that technique changes nothing on the board. For checking one technique apart
// from the simpler ones.
std::optional<Deduction> FindDeductionBy(Technique technique, const DigitGrid& grid, const CandidateSet& candidates,
                                         bool uniqueSolution = true);

// An alternating chain that proves the digit in its cell: from "the cell is not the digit" back to
// "the cell is the digit", however long; nothing when there is none.
std::optional<Deduction> FindPlacingChain(const DigitGrid& grid, const CandidateSet& candidates,
                                          const CellDigit& target);

// The shortest alternating chain of a few links that proves any digit in its cell.
std::optional<Deduction> FindAnyPlacingChain(const DigitGrid& grid, const CandidateSet& candidates);

// A forcing chain (Auswirkungskette) that proves the digit in its cell: every candidate of one
// cell, or every place of one digit in a unit, leads by an alternating chain to the digit in the
// cell; of those, the one with the fewest links in all. Nothing when there is none.
std::optional<Deduction> FindForcingChain(const DigitGrid& grid, const CandidateSet& candidates,
                                          const CellDigit& target);

// Of the chains that prove one of the targets (a digit in its cell), alternating chains that
// return to it and forcing chains that lead to it, the one in the fewest words; nothing when no
// target has one.
std::optional<Deduction> ShortestPlacementProof(const DigitGrid& grid, const CandidateSet& candidates,
                                                const std::vector<CellDigit>& targets);

// A forcing net (Auswirkungsnetz) that proves one of the targets: every candidate of one cell, or
// every place of one digit in a unit, taken as true, leads by singles to the target's digit in its
// cell or to a cell without a candidate or a digit without a place. Of them, those that name the
// fewest singles: the best of each target, at most most of them, the shortest first; none when no
// target has one.
std::vector<Deduction> ShortestNetProofs(const DigitGrid& grid, const CandidateSet& candidates,
                                         const std::vector<CellDigit>& targets, std::size_t most);

// Every single on the board, each way it can be seen: every last free cell, every digit with one
// place left in a block, row or column, every cell with one candidate left; in that order. A
// digit may come more than once, seen in several ways.
std::vector<Deduction> AllSingles(const DigitGrid& grid, const CandidateSet& candidates);

// Asked of each single in that order with what it rests on: whether to word it and give it.
using SingleWanted = std::function<bool(const std::vector<CellDigit>& restsOn)>;

// The singles of AllSingles that wanted takes, in its order; a single is worded only when taken.
std::vector<Deduction> AllSingles(const DigitGrid& grid, const CandidateSet& candidates, const SingleWanted& wanted);

// The deduction in a few words: "Block-Linien-Ausschluss mit der 4 in B1 und C1: G1 und H1 ohne
// die 4."; a placement's whole sentence.
std::string BriefText(const Deduction& deduction);

// The same deduction striking only some of its eliminations (a subset of them, in their order),
// with its sentence saying just those.
Deduction NarrowedTo(const Deduction& deduction, std::vector<CellDigit> eliminations);
