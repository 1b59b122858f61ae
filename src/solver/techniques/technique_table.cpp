// The table of the techniques, made from the list of rows, and the technique solver that walks
// it from the simplest row down.
#include <algorithm>
#include <array>
#include <utility>

#include "solver/techniques/finders.h"
#include "solver/techniques/wording.h"

namespace {

using techniques::Board;
using techniques::Found;

struct TechniqueRow {
    Technique technique;
    const char* name;
    PuzzleLevel level;
    Found (*find)(const Board&);  // none for a technique the solver does not try
    bool oneSolutionOnly;  // rests on the puzzle having exactly one solution
};

constexpr std::array<TechniqueRow, TechniqueCount> Table = {{
#define TESSARIN_TECHNIQUE_ROW(identifier, name, level, finder, oneSolution) \
    {Technique::identifier, name, PuzzleLevel::level, techniques::finder, oneSolution},
    TESSARIN_TECHNIQUES(TESSARIN_TECHNIQUE_ROW)
#undef TESSARIN_TECHNIQUE_ROW
}};

// The rows go from easy to hard, and a level never falls again further down.
constexpr bool LevelsRiseWithTheRows()
{
    for (std::size_t i = 1; i < Table.size(); ++i)
        if (Table[i].level < Table[i - 1].level) return false;
    return true;
}
static_assert(LevelsRiseWithTheRows());

const TechniqueRow& RowOf(Technique technique)
{
    return Table[static_cast<std::size_t>(technique)];
}

Found FindBy(const TechniqueRow& row, const Board& board, bool uniqueSolution)
{
    if (row.find == nullptr || (row.oneSolutionOnly && !uniqueSolution)) return std::nullopt;
    return row.find(board);
}

}  // namespace

std::string TechniqueName(Technique technique)
{
    return RowOf(technique).name;
}

PuzzleLevel LevelOfTechnique(Technique technique)
{
    return RowOf(technique).level;
}

CandidateSet CandidatesOf(const DigitGrid& grid)
{
    CandidateSet all{};
    for (auto& column : all)
        for (auto& flags : column) flags.fill(1);
    const Board board = techniques::MakeBoard(grid, all);
    CandidateSet candidates{};
    for (int cell = 0; cell < 81; ++cell)
        for (int d = 1; d <= 9; ++d)
            candidates[techniques::ColOf(cell)][techniques::RowOf(cell)][d] =
                techniques::HasDigit(board.cand[cell], d) ? 1 : 0;
    return candidates;
}

std::optional<Deduction> FindDeductionBy(Technique technique, const DigitGrid& grid, const CandidateSet& candidates,
                                         bool uniqueSolution)
{
    return FindBy(RowOf(technique), techniques::MakeBoard(grid, candidates), uniqueSolution);
}

std::optional<Deduction> FindDeduction(const DigitGrid& grid, const CandidateSet& candidates, bool uniqueSolution)
{
    const Board board = techniques::MakeBoard(grid, candidates);
    if (std::none_of(board.digit.begin(), board.digit.end(), [](int d) { return d == 0; })) return std::nullopt;
    for (const TechniqueRow& row : Table)
        if (Found found = FindBy(row, board, uniqueSolution)) return found;
    return std::nullopt;
}

std::optional<Deduction> FindDeductionUpTo(const DigitGrid& grid, const CandidateSet& candidates, PuzzleLevel most,
                                           bool uniqueSolution)
{
    const Board board = techniques::MakeBoard(grid, candidates);
    if (std::none_of(board.digit.begin(), board.digit.end(), [](int d) { return d == 0; })) return std::nullopt;
    for (const TechniqueRow& row : Table) {
        if (row.level > most) break;
        if (Found found = FindBy(row, board, uniqueSolution)) return found;
    }
    return std::nullopt;
}

namespace {

// The techniques that look at one digit, one unit or a few cells at a time: where one found
// nothing, it can find something on a board with fewer candidates only where that lost some.
constexpr bool LooksPartByPart(Technique technique)
{
    switch (technique) {
    case Technique::XYWing:
    case Technique::XYZWing:
    case Technique::UniqueRectangle1:
    case Technique::UniqueRectangle2:
    case Technique::XYChain:
    case Technique::LockedPointing:
    case Technique::LockedClaiming:
    case Technique::NakedPair:
    case Technique::HiddenPair:
    case Technique::NakedTriple:
    case Technique::HiddenTriple:
    case Technique::NakedQuad:
    case Technique::HiddenQuad:
    case Technique::XWing:
    case Technique::Swordfish:
    case Technique::Jellyfish:
    case Technique::Skyscraper:
    case Technique::TwoStringKite:
    case Technique::SimpleColouring:
    case Technique::XChain:
        return true;
    default:
        return false;
    }
}

// The techniques asked on one board of a game with what they learnt on the boards before it (see
// SolverMemory). The singles are asked as they are: they cost less than what they could learn. A
// kept alternating chain may hold where a search finds none, so that technique is always asked.
class RememberingSolver {
public:
    RememberingSolver(const DigitGrid& grid, const CandidateSet& candidates, SolverMemory& memory)
        : board_(techniques::MakeBoard(grid, candidates)), memory_(memory)
    {
    }

    const Board& Now() const { return board_; }

    // What find, a finder of the row's technique on the board, gives; nothing without asking it
    // when the technique found nothing on this board before.
    template <typename Find>
    Found Ask(const TechniqueRow& row, Find&& find)
    {
        if (row.technique < Technique::LockedPointing || row.technique == Technique::AlternatingChain)
            return find(std::as_const(board_));
        int& nothingOn = memory_.nothingOn[static_cast<std::size_t>(row.technique)];
        if (nothingOn >= 0) {
            const techniques::Scope changed = ChangedSince(nothingOn);
            if (changed.Empty()) {
                nothingOn = Remembered();
                return std::nullopt;
            }
            if (LooksPartByPart(row.technique)) board_.lookIn = changed;
        }
        Found found = find(std::as_const(board_));
        board_.lookIn = {};
        nothingOn = found ? -1 : Remembered();
        return found;
    }

private:
    // The board's place in the memory's boards, where it is noted when first asked for.
    int Remembered()
    {
        if (now_ >= 0) return now_;
        SolverMemory::Seen seen{board_.digit, board_.cand};
        if (memory_.boards.empty() || memory_.boards.back().digit != seen.digit ||
            memory_.boards.back().cand != seen.cand)
            memory_.boards.push_back(seen);
        now_ = static_cast<int>(memory_.boards.size()) - 1;
        return now_;
    }

    // The digits that lost candidates (or were placed) since the board remembered, their cells and
    // the units of those; everywhere when that board lacks something of this one.
    techniques::Scope ChangedSince(int before)
    {
        for (const auto& [board, scope] : changedSince_)
            if (board == before) return scope;
        const SolverMemory::Seen& then = memory_.boards[static_cast<std::size_t>(before)];
        techniques::Scope changed{0, 0, {}};
        for (int cell = 0; cell < 81; ++cell) {
            const techniques::Mask gained = board_.cand[cell] & ~then.cand[cell];
            if (gained != 0 || (then.digit[cell] != 0 && then.digit[cell] != board_.digit[cell])) {
                changed = {};
                break;
            }
            techniques::Mask digits = then.cand[cell] & ~board_.cand[cell];
            if (board_.digit[cell] > 0 && then.digit[cell] != board_.digit[cell])
                digits |= techniques::DigitBit(board_.digit[cell]);
            if (digits == 0) continue;
            changed.digits |= digits;
            changed.cells.Set(cell);
            for (int unit : techniques::Geo().unitsOf[cell]) changed.units |= std::uint32_t{1} << unit;
        }
        changedSince_.emplace_back(before, changed);
        return changed;
    }

    Board board_;
    SolverMemory& memory_;
    int now_ = -1;
    std::vector<std::pair<int, techniques::Scope>> changedSince_;
};

}  // namespace

std::optional<Deduction> FindDeduction(const DigitGrid& grid, const CandidateSet& candidates, bool uniqueSolution,
                                       SolverMemory& memory)
{
    RememberingSolver solver(grid, candidates, memory);
    const Board& board = solver.Now();
    if (std::none_of(board.digit.begin(), board.digit.end(), [](int d) { return d == 0; })) return std::nullopt;
    for (const TechniqueRow& row : Table) {
        Found found = solver.Ask(row, [&](const Board& b) {
            return row.technique == Technique::AlternatingChain ? techniques::FindAlternatingChain(b, memory.chains)
                                                                : FindBy(row, b, uniqueSolution);
        });
        if (found) return found;
    }
    return std::nullopt;
}

std::optional<Deduction> FindSimplestStrike(const DigitGrid& grid, const CandidateSet& candidates, PuzzleLevel most,
                                            bool uniqueSolution, SolverMemory& memory)
{
    RememberingSolver solver(grid, candidates, memory);
    for (std::size_t t = static_cast<std::size_t>(Technique::LockedPointing); t < Table.size(); ++t) {
        if (Table[t].level > most) break;
        Found found = solver.Ask(Table[t], [&](const Board& b) { return FindBy(Table[t], b, uniqueSolution); });
        if (found && found->Placements.empty()) return found;
    }
    return std::nullopt;
}

std::optional<Deduction> FindSimplestStrike(const DigitGrid& grid, const CandidateSet& candidates, PuzzleLevel most,
                                            bool uniqueSolution)
{
    SolverMemory nothingLearnt;
    return FindSimplestStrike(grid, candidates, most, uniqueSolution, nothingLearnt);
}

void ApplyDeduction(DigitGrid& grid, CandidateSet& candidates, const Deduction& deduction)
{
    for (const CellDigit& p : deduction.Placements) {
        grid[p.Col][p.Row] = p.Digit;
        candidates[p.Col][p.Row].fill(0);
        for (int peer : techniques::Geo().peers[CellNumber(p.Col, p.Row)])
            candidates[techniques::ColOf(peer)][techniques::RowOf(peer)][p.Digit] = 0;
    }
    for (const CellDigit& e : deduction.Eliminations) candidates[e.Col][e.Row][e.Digit] = 0;
}

std::optional<Deduction> FindPlacingChain(const DigitGrid& grid, const CandidateSet& candidates,
                                          const CellDigit& target)
{
    return techniques::FindPlacingChain(techniques::MakeBoard(grid, candidates), CellNumber(target.Col, target.Row),
                                        target.Digit);
}

std::optional<Deduction> FindAnyPlacingChain(const DigitGrid& grid, const CandidateSet& candidates)
{
    return techniques::FindAnyPlacingChain(techniques::MakeBoard(grid, candidates));
}

std::optional<Deduction> FindForcingChain(const DigitGrid& grid, const CandidateSet& candidates,
                                          const CellDigit& target)
{
    return techniques::FindForcingChain(techniques::MakeBoard(grid, candidates), CellNumber(target.Col, target.Row),
                                        target.Digit);
}

std::optional<Deduction> ShortestPlacementProof(const DigitGrid& grid, const CandidateSet& candidates,
                                                const std::vector<CellDigit>& targets)
{
    return techniques::ShortestProof(techniques::MakeBoard(grid, candidates), targets);
}

std::vector<Deduction> ShortestNetProofs(const DigitGrid& grid, const CandidateSet& candidates,
                                         const std::vector<CellDigit>& targets, std::size_t most)
{
    return techniques::ShortestNets(techniques::MakeBoard(grid, candidates), targets, most);
}

std::vector<Deduction> AllSingles(const DigitGrid& grid, const CandidateSet& candidates)
{
    return techniques::EverySingle(techniques::MakeBoard(grid, candidates));
}

std::vector<Deduction> AllSingles(const DigitGrid& grid, const CandidateSet& candidates, const SingleWanted& wanted)
{
    return techniques::EverySingle(techniques::MakeBoard(grid, candidates), wanted);
}

