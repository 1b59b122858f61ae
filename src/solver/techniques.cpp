// The technique solver: tries the named techniques of human solving from the simplest up and
// returns the first deduction that changes the board, worded in German.
#include "solver/techniques.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <deque>

namespace {

using Mask = std::uint16_t;  // bit d set: digit d (1..9)
constexpr Mask AllDigits = 0x3FE;

// ---- Geometry: cells 0..80 in reading order (column + 9 * row), units 0..26 --------------

constexpr int ColOf(int cell) { return cell % 9; }
constexpr int RowOf(int cell) { return cell / 9; }
constexpr int BlockOf(int cell) { return (RowOf(cell) / 3) * 3 + ColOf(cell) / 3; }

// Units 0..8 are the rows, 9..17 the columns, 18..26 the blocks (reading order).
enum UnitKind { RowUnit, ColUnit, BlockUnit };
constexpr UnitKind KindOf(int unit) { return static_cast<UnitKind>(unit / 9); }

struct Geometry {
    std::array<std::array<int, 9>, 27> units{};
    std::array<std::array<int, 3>, 81> unitsOf{};
    std::array<std::array<int, 20>, 81> peers{};
    std::array<std::array<bool, 81>, 81> sees{};  // distinct cells sharing a unit
};

Geometry MakeGeometry()
{
    Geometry g;
    for (int i = 0; i < 9; ++i)
        for (int j = 0; j < 9; ++j) {
            g.units[i][j] = 9 * i + j;
            g.units[9 + i][j] = i + 9 * j;
            g.units[18 + i][j] = (i / 3 * 3 + j / 3) * 9 + (i % 3) * 3 + j % 3;
        }
    for (int cell = 0; cell < 81; ++cell) {
        g.unitsOf[cell] = {RowOf(cell), 9 + ColOf(cell), 18 + BlockOf(cell)};
        int count = 0;
        for (int other = 0; other < 81; ++other) {
            const bool shares = other != cell && (RowOf(other) == RowOf(cell) || ColOf(other) == ColOf(cell) ||
                                                  BlockOf(other) == BlockOf(cell));
            g.sees[cell][other] = shares;
            if (shares) g.peers[cell][count++] = other;
        }
    }
    return g;
}

const Geometry& Geo()
{
    static const Geometry geometry = MakeGeometry();
    return geometry;
}

bool Sees(int a, int b) { return Geo().sees[a][b]; }

int Count(Mask mask) { return std::popcount(static_cast<unsigned>(mask)); }
int LowestDigit(Mask mask) { return std::countr_zero(static_cast<unsigned>(mask)); }
bool Has(Mask mask, int digit) { return (mask >> digit) & 1; }
constexpr Mask Bit(int digit) { return static_cast<Mask>(1u << digit); }

std::vector<int> DigitsOf(Mask mask)
{
    std::vector<int> digits;
    for (int d = 1; d <= 9; ++d)
        if (Has(mask, d)) digits.push_back(d);
    return digits;
}

// ---- The board as the techniques see it ---------------------------------------------------

struct Board {
    std::array<int, 9 * 9> digit{};  // 0 = empty, 1..9, -1 = filled with something else
    std::array<Mask, 81> cand{};     // empty for filled cells
    std::array<Mask, 27> placed{};   // digits already in each unit

    // The cells of the unit where the digit is still a candidate.
    std::vector<int> Places(int unit, int d) const
    {
        std::vector<int> cells;
        for (int cell : Geo().units[unit])
            if (Has(cand[cell], d)) cells.push_back(cell);
        return cells;
    }
    int PlaceCount(int unit, int d) const
    {
        int n = 0;
        for (int cell : Geo().units[unit]) n += Has(cand[cell], d);
        return n;
    }
};

// The given flags, minus every digit that a filled peer already holds: such a flag cannot be
// right, and taking it at its word could place a second digit in a unit.
Board MakeBoard(const DigitGrid& grid, const CandidateSet& candidates)
{
    Board b;
    for (int cell = 0; cell < 81; ++cell) {
        const int v = grid[ColOf(cell)][RowOf(cell)];
        b.digit[cell] = v <= 0 ? 0 : (v <= 9 ? v : -1);
        if (b.digit[cell] > 0)
            for (int unit : Geo().unitsOf[cell]) b.placed[unit] |= Bit(b.digit[cell]);
    }
    for (int cell = 0; cell < 81; ++cell) {
        if (b.digit[cell] != 0) continue;
        Mask mask = 0;
        for (int d = 1; d <= 9; ++d)
            if (candidates[ColOf(cell)][RowOf(cell)][d]) mask |= Bit(d);
        for (int unit : Geo().unitsOf[cell]) mask &= static_cast<Mask>(~b.placed[unit]);
        b.cand[cell] = mask;
    }
    return b;
}

// ---- German words -------------------------------------------------------------------------

std::string Name(int cell) { return CellName(ColOf(cell), RowOf(cell)); }

std::string RowName(int row) { return std::to_string(row + 1); }
std::string ColName(int col) { return std::string(1, static_cast<char>('A' + col)); }

std::string UnitName(int unit)
{
    const int i = unit % 9;
    switch (KindOf(unit)) {
    case RowUnit: return "Zeile " + RowName(i);
    case ColUnit: return "Spalte " + ColName(i);
    case BlockUnit: break;
    }
    const int col = (i % 3) * 3, row = (i / 3) * 3;
    return "Block " + CellName(col, row) + ".." + CellName(col + 2, row + 2);
}

// "a", "a und b", "a, b und c".
std::string JoinWords(const std::vector<std::string>& words)
{
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0) text += i + 1 == words.size() ? " und " : ", ";
        text += words[i];
    }
    return text;
}

std::string CellList(const std::vector<int>& cells)
{
    std::vector<std::string> words;
    for (int cell : cells) words.push_back(Name(cell));
    return JoinWords(words);
}

std::string DigitList(const std::vector<int>& digits)
{
    std::vector<std::string> words;
    for (int d : digits) words.push_back(std::to_string(d));
    return JoinWords(words);
}

// "die 7" for one digit, "3 und 7" for several.
std::string DigitWords(const std::vector<int>& digits)
{
    return digits.size() == 1 ? "die " + std::to_string(digits[0]) : DigitList(digits);
}

// What the eliminations strike, e.g. "die 4 fällt in C5 und G1 weg" or
// "in B2 fallen 3 und 7 weg, in C3 fällt die 5 weg".
std::string StrikeText(const std::vector<CellDigit>& eliminations)
{
    bool oneDigit = true;
    for (const CellDigit& e : eliminations) oneDigit = oneDigit && e.Digit == eliminations.front().Digit;
    if (oneDigit) {
        std::vector<int> cells;
        for (const CellDigit& e : eliminations) cells.push_back(CellNumber(e.Col, e.Row));
        return "die " + std::to_string(eliminations.front().Digit) + " fällt in " + CellList(cells) + " weg";
    }
    std::vector<std::string> parts;
    for (std::size_t i = 0; i < eliminations.size();) {
        std::vector<int> digits;
        std::size_t j = i;
        for (; j < eliminations.size() && eliminations[j].Col == eliminations[i].Col &&
               eliminations[j].Row == eliminations[i].Row;
             ++j)
            digits.push_back(eliminations[j].Digit);
        parts.push_back("in " + CellName(eliminations[i].Col, eliminations[i].Row) +
                        (digits.size() == 1 ? " fällt " : " fallen ") + DigitWords(digits) + " weg");
        i = j;
    }
    return JoinWords(parts);
}

// ---- Building deductions ------------------------------------------------------------------

std::vector<Cell> CellsOf(const std::vector<int>& cells)
{
    std::vector<Cell> result;
    for (int cell : cells) result.push_back({ColOf(cell), RowOf(cell)});
    return result;
}

Deduction Placement(Technique kind, int cell, int d, std::vector<int> proof, std::string text)
{
    Deduction deduction;
    deduction.Kind = kind;
    deduction.Cells = CellsOf(proof);
    deduction.Digits = {d};
    deduction.Placements = {{ColOf(cell), RowOf(cell), d}};
    deduction.Text = std::move(text);
    return deduction;
}

// Collects the candidates a pattern strikes, each once, in reading order.
class Strikes {
public:
    explicit Strikes(const Board& board) : board_(board) {}
    void Add(int cell, int d)
    {
        if (Has(board_.cand[cell], d)) marks_[cell] |= Bit(d);
    }
    void AddMask(int cell, Mask digits)
    {
        marks_[cell] |= static_cast<Mask>(board_.cand[cell] & digits);
    }
    bool Empty() const
    {
        return std::all_of(marks_.begin(), marks_.end(), [](Mask m) { return m == 0; });
    }
    std::vector<CellDigit> List() const
    {
        std::vector<CellDigit> list;
        for (int cell = 0; cell < 81; ++cell)
            for (int d : DigitsOf(marks_[cell])) list.push_back({ColOf(cell), RowOf(cell), d});
        return list;
    }

private:
    const Board& board_;
    std::array<Mask, 81> marks_{};
};

// A deduction that strikes; the text's last part names what falls.
Deduction Elimination(Technique kind, std::vector<int> cells, std::vector<int> digits, const Strikes& strikes,
                      const std::string& reason)
{
    Deduction deduction;
    deduction.Kind = kind;
    deduction.Cells = CellsOf(cells);
    deduction.Digits = std::move(digits);
    deduction.Eliminations = strikes.List();
    deduction.Text = reason + StrikeText(deduction.Eliminations) + ".";
    return deduction;
}

using Found = std::optional<Deduction>;

// ---- Singles ------------------------------------------------------------------------------

Found FindFullHouse(const Board& b)
{
    for (int unit = 0; unit < 27; ++unit) {
        int empty = -1, count = 0;
        for (int cell : Geo().units[unit])
            if (b.digit[cell] == 0) {
                empty = cell;
                ++count;
            }
        if (count != 1) continue;
        const Mask missing = static_cast<Mask>(AllDigits & ~b.placed[unit]);
        if (Count(missing) != 1 || (b.cand[empty] & missing) == 0) continue;
        const int d = LowestDigit(missing);
        return Placement(Technique::FullHouse, empty, d, {empty},
                         "In " + UnitName(unit) + " ist nur noch " + Name(empty) + " frei: dort fehlt die " +
                             std::to_string(d) + ".");
    }
    return std::nullopt;
}

Found FindNakedSingle(const Board& b)
{
    for (int cell = 0; cell < 81; ++cell)
        if (b.digit[cell] == 0 && Count(b.cand[cell]) == 1) {
            const int d = LowestDigit(b.cand[cell]);
            return Placement(Technique::NakedSingle, cell, d, {cell},
                             "In " + Name(cell) + " ist nur noch die " + std::to_string(d) + " möglich.");
        }
    return std::nullopt;
}

Found FindHiddenSingle(const Board& b, UnitKind kind, Technique technique)
{
    for (int unit = 9 * kind; unit < 9 * kind + 9; ++unit)
        for (int d = 1; d <= 9; ++d) {
            if (Has(b.placed[unit], d)) continue;
            const std::vector<int> places = b.Places(unit, d);
            if (places.size() != 1) continue;
            return Placement(technique, places[0], d, {places[0]},
                             "In " + UnitName(unit) + " kann die " + std::to_string(d) + " nur in " +
                                 Name(places[0]) + " stehen.");
        }
    return std::nullopt;
}

Found FindBy(Technique technique, const Board& b, bool uniqueSolution)
{
    (void)uniqueSolution;
    switch (technique) {
    case Technique::FullHouse: return FindFullHouse(b);
    case Technique::NakedSingle: return FindNakedSingle(b);
    case Technique::HiddenSingleBlock: return FindHiddenSingle(b, BlockUnit, technique);
    case Technique::HiddenSingleRow: return FindHiddenSingle(b, RowUnit, technique);
    case Technique::HiddenSingleColumn: return FindHiddenSingle(b, ColUnit, technique);
    default: return std::nullopt;
    }
}

constexpr int TechniqueCount = static_cast<int>(Technique::AlternatingChain) + 1;

}  // namespace

std::string TechniqueName(Technique technique)
{
    switch (technique) {
    case Technique::FullHouse: return "Letzte freie Zelle";
    case Technique::NakedSingle: return "Nackter Einer";
    case Technique::HiddenSingleBlock: return "Versteckter Einer im Block";
    case Technique::HiddenSingleRow: return "Versteckter Einer in der Zeile";
    case Technique::HiddenSingleColumn: return "Versteckter Einer in der Spalte";
    case Technique::LockedPointing: return "Block-Linien-Ausschluss";
    case Technique::LockedClaiming: return "Linien-Block-Ausschluss";
    case Technique::NakedPair: return "Nacktes Paar";
    case Technique::HiddenPair: return "Verstecktes Paar";
    case Technique::NakedTriple: return "Nackter Drilling";
    case Technique::HiddenTriple: return "Versteckter Drilling";
    case Technique::NakedQuad: return "Nackter Vierling";
    case Technique::HiddenQuad: return "Versteckter Vierling";
    case Technique::XWing: return "X-Wing";
    case Technique::Swordfish: return "Swordfish";
    case Technique::Jellyfish: return "Jellyfish";
    case Technique::XYWing: return "XY-Wing";
    case Technique::XYZWing: return "XYZ-Wing";
    case Technique::WWing: return "W-Wing";
    case Technique::Skyscraper: return "Skyscraper";
    case Technique::TwoStringKite: return "2-String Kite";
    case Technique::SimpleColouring: return "Einfache Färbung";
    case Technique::UniqueRectangle1: return "Eindeutiges Rechteck Typ 1";
    case Technique::UniqueRectangle2: return "Eindeutiges Rechteck Typ 2";
    case Technique::BugPlusOne: return "BUG+1";
    case Technique::XChain: return "X-Kette";
    case Technique::XYChain: return "XY-Kette";
    case Technique::AlternatingChain: return "Alternierende Kette";
    }
    return {};
}

CandidateSet CandidatesOf(const DigitGrid& grid)
{
    CandidateSet all{};
    for (auto& column : all)
        for (auto& flags : column) flags.fill(1);
    const Board board = MakeBoard(grid, all);
    CandidateSet candidates{};
    for (int cell = 0; cell < 81; ++cell)
        for (int d = 1; d <= 9; ++d) candidates[ColOf(cell)][RowOf(cell)][d] = Has(board.cand[cell], d) ? 1 : 0;
    return candidates;
}

std::optional<Deduction> FindDeductionBy(Technique technique, const DigitGrid& grid, const CandidateSet& candidates,
                                         bool uniqueSolution)
{
    return FindBy(technique, MakeBoard(grid, candidates), uniqueSolution);
}

std::optional<Deduction> FindDeduction(const DigitGrid& grid, const CandidateSet& candidates, bool uniqueSolution)
{
    const Board board = MakeBoard(grid, candidates);
    for (int t = 0; t < TechniqueCount; ++t)
        if (Found found = FindBy(static_cast<Technique>(t), board, uniqueSolution)) return found;
    return std::nullopt;
}

void ApplyDeduction(DigitGrid& grid, CandidateSet& candidates, const Deduction& deduction)
{
    for (const CellDigit& p : deduction.Placements) {
        grid[p.Col][p.Row] = p.Digit;
        candidates[p.Col][p.Row].fill(0);
        const int cell = CellNumber(p.Col, p.Row);
        for (int peer : Geo().peers[cell]) candidates[ColOf(peer)][RowOf(peer)][p.Digit] = 0;
    }
    for (const CellDigit& e : deduction.Eliminations) candidates[e.Col][e.Row][e.Digit] = 0;
}
