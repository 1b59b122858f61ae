// The board as the techniques see it: cells 0..80 in reading order, the 27 units, candidates as
// bit masks; and the tools every family uses to collect what a pattern strikes and what it rests
// on, and to build its deduction.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "solver/techniques.h"

namespace techniques {

using Mask = std::uint16_t;  // bit d set: digit d (1..9)
inline constexpr Mask AllDigits = 0x3FE;

// ---- Geometry: cells 0..80 (column + 9 * row), units 0..26 -----------------------------------

constexpr int ColOf(int cell) { return cell % 9; }
constexpr int RowOf(int cell) { return cell / 9; }
constexpr int BlockOf(int cell) { return (RowOf(cell) / 3) * 3 + ColOf(cell) / 3; }

// Units 0..8 are the rows, 9..17 the columns, 18..26 the blocks (reading order).
constexpr UnitKind KindOf(int unit) { return static_cast<UnitKind>(unit / 9); }
constexpr int FirstUnitOf(UnitKind kind) { return 9 * static_cast<int>(kind); }
constexpr int RowUnit(int row) { return row; }
constexpr int ColumnUnit(int col) { return 9 + col; }
constexpr int BlockUnit(int block) { return 18 + block; }

struct Geometry {
    std::array<std::array<int, 9>, 27> units{};
    std::array<std::array<int, 3>, 81> unitsOf{};  // row, column, block
    std::array<std::array<int, 3>, 81> placeIn{};  // the cell's place in each of those units
    std::array<std::array<int, 20>, 81> peers{};
    std::array<std::array<bool, 81>, 81> sees{};  // distinct cells sharing a unit
};

constexpr Geometry MakeGeometry()
{
    Geometry g;
    for (int i = 0; i < 9; ++i)
        for (int j = 0; j < 9; ++j) {
            g.units[RowUnit(i)][j] = 9 * i + j;
            g.units[ColumnUnit(i)][j] = i + 9 * j;
            g.units[BlockUnit(i)][j] = (i / 3 * 3 + j / 3) * 9 + (i % 3) * 3 + j % 3;
        }
    for (int cell = 0; cell < 81; ++cell) {
        g.unitsOf[cell] = {RowUnit(RowOf(cell)), ColumnUnit(ColOf(cell)), BlockUnit(BlockOf(cell))};
        g.placeIn[cell] = {ColOf(cell), RowOf(cell), RowOf(cell) % 3 * 3 + ColOf(cell) % 3};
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

// Made when the program is built, so that the hot loops read it without a first-use check.
inline constexpr Geometry TheGeometry = MakeGeometry();

inline const Geometry& Geo() { return TheGeometry; }

inline bool Sees(int a, int b) { return Geo().sees[a][b]; }
bool InUnit(int cell, int unit);

// ---- Digit masks ---------------------------------------------------------------------------

// A table, since the build targets processors without a population count instruction.
inline constexpr std::array<std::uint8_t, 1024> DigitCounts = [] {
    std::array<std::uint8_t, 1024> table{};
    for (unsigned m = 0; m < 1024; ++m) table[m] = static_cast<std::uint8_t>(std::popcount(m));
    return table;
}();

inline int DigitCount(Mask mask) { return DigitCounts[mask & 0x3FF]; }
inline int LowestDigit(Mask mask) { return std::countr_zero(static_cast<unsigned>(mask)); }
inline bool HasDigit(Mask mask, int digit) { return (mask >> digit) & 1; }
constexpr Mask DigitBit(int digit) { return static_cast<Mask>(1u << digit); }
std::vector<int> DigitsOf(Mask mask);

// The digits of a mask, ascending, to walk without making a list: for (int d : DigitBits(mask)).
class DigitBits {
public:
    explicit DigitBits(Mask mask) : mask_(mask) {}
    class Iterator {
    public:
        explicit Iterator(Mask rest) : rest_(rest) {}
        int operator*() const { return std::countr_zero(static_cast<unsigned>(rest_)); }
        Iterator& operator++()
        {
            rest_ = static_cast<Mask>(rest_ & (rest_ - 1));
            return *this;
        }
        bool operator!=(const Iterator& other) const { return rest_ != other.rest_; }

    private:
        Mask rest_;
    };
    Iterator begin() const { return Iterator(mask_); }
    Iterator end() const { return Iterator(0); }

private:
    Mask mask_;
};

// ---- The board -----------------------------------------------------------------------------

// A short list of cells or digits, at most Capacity, without asking for memory.
template <std::size_t Capacity>
class ShortList {
public:
    ShortList() = default;
    ShortList(std::initializer_list<int> items)
    {
        for (int item : items) push_back(item);
    }
    void push_back(int cell) { cells_[count_++] = cell; }
    const int* begin() const { return cells_.data(); }
    const int* end() const { return cells_.data() + count_; }
    int* begin() { return cells_.data(); }
    int* end() { return cells_.data() + count_; }
    const int* data() const { return cells_.data(); }
    std::size_t size() const { return static_cast<std::size_t>(count_); }
    bool empty() const { return count_ == 0; }
    int operator[](std::size_t i) const { return cells_[i]; }
    int front() const { return cells_[0]; }
    int back() const { return cells_[count_ - 1]; }
    std::vector<int> ToVector() const { return {begin(), end()}; }
    operator std::span<const int>() const { return {begin(), size()}; }

private:
    std::array<int, Capacity> cells_{};
    int count_ = 0;
};

// The places of a digit in a unit.
using PlaceList = ShortList<9>;

// A set of cells 0..80 as two words.
struct CellBits {
    std::uint64_t low = 0;   // cells 0..63
    std::uint64_t high = 0;  // cells 64..80

    static constexpr CellBits All() { return {~std::uint64_t{0}, (std::uint64_t{1} << 17) - 1}; }
    constexpr void Set(int cell)
    {
        if (cell < 64)
            low |= std::uint64_t{1} << cell;
        else
            high |= std::uint64_t{1} << (cell - 64);
    }
    bool Has(int cell) const { return cell < 64 ? (low >> cell) & 1 : (high >> (cell - 64)) & 1; }
    bool Any() const { return (low | high) != 0; }
    CellBits operator&(const CellBits& o) const { return {low & o.low, high & o.high}; }
    CellBits operator|(const CellBits& o) const { return {low | o.low, high | o.high}; }
    CellBits Without(const CellBits& o) const { return {low & ~o.low, high & ~o.high}; }
    CellBits& operator&=(const CellBits& o) { return *this = *this & o; }
    CellBits& operator|=(const CellBits& o) { return *this = *this | o; }
    // Calls visit with every cell of the set, in ascending order.
    template <typename Visit>
    void ForEach(Visit&& visit) const
    {
        for (std::uint64_t w = low; w != 0; w &= w - 1) visit(std::countr_zero(w));
        for (std::uint64_t w = high; w != 0; w &= w - 1) visit(64 + std::countr_zero(w));
    }
};

// The peers of each cell as a set, made when the program is built.
inline constexpr std::array<CellBits, 81> ThePeerBits = [] {
    std::array<CellBits, 81> bits{};
    for (int cell = 0; cell < 81; ++cell)
        for (int peer : TheGeometry.peers[cell]) bits[cell].Set(peer);
    return bits;
}();

inline const std::array<CellBits, 81>& PeerBits() { return ThePeerBits; }

// Where on the board a finder looks: a technique that looks at one digit at a time looks at these
// digits only, one that looks at one unit at a time at these units only (bit u: unit u), and one
// whose pattern lies in a few cells at patterns with one of these cells; the others look
// everywhere. The solver narrows it where a technique can find nothing new elsewhere.
struct Scope {
    static constexpr std::uint32_t AllUnits = (std::uint32_t{1} << 27) - 1;
    Mask digits = AllDigits;
    std::uint32_t units = AllUnits;
    CellBits cells = CellBits::All();

    bool HasUnit(int unit) const { return (units >> unit) & 1; }
    bool Empty() const { return digits == 0 && units == 0 && !cells.Any(); }
};

struct Board {
    std::array<int, 81> digit{};   // 0 = empty, 1..9, -1 = filled with something else
    std::array<Mask, 81> cand{};   // empty for filled cells
    std::array<Mask, 27> placed{}; // digits already in each unit
    // Where each digit is a candidate in each unit: bit i for the unit's cell i.
    std::array<std::array<std::uint16_t, 10>, 27> where{};
    Scope lookIn;  // everywhere, unless the solver narrows it for one finder

    // The cells of the unit where the digit is still a candidate.
    PlaceList Places(int unit, int d) const
    {
        PlaceList cells;
        for (std::uint16_t bits = where[unit][d]; bits != 0; bits &= static_cast<std::uint16_t>(bits - 1))
            cells.push_back(Geo().units[unit][std::countr_zero(bits)]);
        return cells;
    }
    int PlaceCount(int unit, int d) const { return DigitCount(where[unit][d]); }
    // The digits that a digit in the cell's row, column or block rules out.
    Mask PlacedAround(int cell) const;
};

// Whether a free cell of the set has fewest to most candidates.
bool AnyFreeCellWith(const Board& b, const CellBits& cells, int fewest, int most);

// The given flags, minus every digit that a filled peer already holds: such a flag cannot be
// right, and taking it at its word could place a second digit in a unit.
Board MakeBoard(const DigitGrid& grid, const CandidateSet& candidates);

// ---- Collecting a pattern's strikes and what it rests on -----------------------------------

// The candidates a pattern strikes, each once, in reading order.
class Strikes {
public:
    explicit Strikes(const Board& board) : board_(board) {}
    void Add(int cell, int d);
    void AddMask(int cell, Mask digits);
    bool Empty() const { return !any_; }
    std::vector<CellDigit> List() const;

private:
    const Board& board_;
    std::array<Mask, 81> marks_{};
    bool any_ = false;
};

// The cells marked so far, to list them without looking at all 81.
struct MarkedCells {
    std::array<std::uint64_t, 2> words{};
    void Mark(int cell) { words[cell >> 6] |= std::uint64_t{1} << (cell & 63); }
    template <typename Visit>
    void ForEach(Visit&& visit) const
    {
        for (int w = 0; w < 2; ++w)
            for (std::uint64_t bits = words[w]; bits != 0; bits &= bits - 1) visit(64 * w + std::countr_zero(bits));
    }
};

// The strikes of the digit in every cell that sees both ends (when one of them holds it).
Strikes SeeingBoth(const Board& b, int end1, int end2, int d);

// The struck candidates a pattern rests on: those of the given digits that are gone from an
// empty cell although no digit in its row, column or block rules them out.
class RestingOn {
public:
    explicit RestingOn(const Board& board) : board_(board) {}
    void Gone(int cell, Mask digits);
    // The digit gone from every cell of the unit but the pattern's own.
    void GoneFromUnitBut(int unit, int d, std::span<const int> own);
    void GoneFromUnitBut(int unit, int d, std::initializer_list<int> own) { GoneFromUnitBut(unit, d, std::span(own)); }
    std::vector<CellDigit> List() const;

private:
    const Board& board_;
    std::array<Mask, 81> marks_{};
    MarkedCells marked_;
};

// ---- Building deductions -------------------------------------------------------------------

std::vector<Cell> CellsOf(std::span<const int> cells);
// One cell as a list of cells.
inline std::span<const int> OneCell(const int& cell) { return {&cell, 1}; }
BoardUnit UnitOf(int unit);

// A deduction that places the digit; sentence is the whole text after the technique's name.
Deduction Placement(Technique kind, int cell, int d, std::span<const int> proof, std::optional<int> unit,
                    const RestingOn& restsOn, const std::string& sentence);

// A deduction that strikes; reason is the text after the technique's name and before what falls.
Deduction Elimination(Technique kind, std::span<const int> cells, std::vector<int> digits,
                      std::optional<int> unit, const Strikes& strikes, const RestingOn& restsOn,
                      const std::string& reason);
inline Deduction Elimination(Technique kind, std::initializer_list<int> cells, std::vector<int> digits,
                             std::optional<int> unit, const Strikes& strikes, const RestingOn& restsOn,
                             const std::string& reason)
{
    return Elimination(kind, std::span(cells), std::move(digits), unit, strikes, restsOn, reason);
}

using Found = std::optional<Deduction>;

// Calls visit with every choice of k indices out of 0..n-1 (k at most 9), in lexical order, as a
// span, until it answers true; answers whether it did.
template <typename Visit>
bool ForEachChoice(int n, int k, Visit&& visit)
{
    if (k > n) return false;
    std::array<int, 9> chosen{};
    for (int i = 0; i < k; ++i) chosen[i] = i;
    while (true) {
        if (visit(std::span<const int>(chosen.data(), k))) return true;
        int i = k - 1;
        while (i >= 0 && chosen[i] == n - k + i) --i;
        if (i < 0) return false;
        ++chosen[i];
        for (int j = i + 1; j < k; ++j) chosen[j] = chosen[j - 1] + 1;
    }
}

}  // namespace techniques
