// The exact solver: candidate bit sets per cell, naked and hidden singles as propagation, and
// a depth-first search that branches on the empty cell with the fewest candidates.
#include "solver/exact_solver.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

namespace {

using Mask = std::uint16_t;  // bit d - 1 stands for digit d
constexpr Mask AllDigits = 0x1FF;
constexpr int CellCount = 81;

// Cells are numbered in reading order here: row * 9 + column.
struct Tables {
    std::array<std::array<std::uint8_t, 9>, 27> unitCells{};  // rows, columns, blocks
    std::array<std::array<std::uint8_t, 20>, CellCount> peers{};
    std::array<std::array<std::uint8_t, 3>, CellCount> unitsOfCell{};
};

Tables BuildTables()
{
    Tables t;
    for (int i = 0; i < 9; ++i)
        for (int j = 0; j < 9; ++j) {
            t.unitCells[i][j] = static_cast<std::uint8_t>(i * 9 + j);
            t.unitCells[9 + i][j] = static_cast<std::uint8_t>(j * 9 + i);
            const int row = 3 * (i / 3) + j / 3;
            const int col = 3 * (i % 3) + j % 3;
            t.unitCells[18 + i][j] = static_cast<std::uint8_t>(row * 9 + col);
        }
    for (int unit = 0; unit < 27; ++unit)
        for (const std::uint8_t cell : t.unitCells[unit])
            t.unitsOfCell[cell][unit / 9] = static_cast<std::uint8_t>(unit);
    for (int cell = 0; cell < CellCount; ++cell) {
        const int row = cell / 9;
        const int col = cell % 9;
        int count = 0;
        for (int other = 0; other < CellCount; ++other) {
            if (other == cell) continue;
            const int r = other / 9;
            const int c = other % 9;
            const bool sameBlock = r / 3 == row / 3 && c / 3 == col / 3;
            if (r == row || c == col || sameBlock) t.peers[cell][count++] = static_cast<std::uint8_t>(other);
        }
    }
    return t;
}

const Tables& Units()
{
    static const Tables tables = BuildTables();
    return tables;
}

constexpr Mask Bit(int digit) { return static_cast<Mask>(1u << (digit - 1)); }
constexpr int DigitOf(Mask single) { return std::countr_zero(single) + 1; }

// One position of the search; copied whole at every branch.
struct Board {
    std::array<Mask, CellCount> candidates{};  // of empty cells; 0 for filled ones
    std::array<std::uint8_t, CellCount> value{};
    std::array<Mask, 27> placedInUnit{};
    int emptyCells = CellCount;
    // Empty cells that went down to one candidate and await their placement.
    std::array<std::uint8_t, CellCount> singles{};
    int singleCount = 0;
    bool broken = false;  // an empty cell lost its last candidate

    void Place(int cell, int digit)
    {
        value[cell] = static_cast<std::uint8_t>(digit);
        candidates[cell] = 0;
        --emptyCells;
        const Mask digitBit = Bit(digit);
        for (const std::uint8_t unit : Units().unitsOfCell[cell]) placedInUnit[unit] |= digitBit;
        for (const std::uint8_t peer : Units().peers[cell]) {
            if (!(candidates[peer] & digitBit)) continue;
            candidates[peer] &= static_cast<Mask>(~digitBit);
            if (candidates[peer] == 0)
                broken = true;
            else if (std::has_single_bit(candidates[peer]))
                singles[singleCount++] = peer;
        }
    }
};

// Places the awaited naked singles, and those they bring about in turn.
bool PlaceNakedSingles(Board& board)
{
    while (board.singleCount > 0 && !board.broken) {
        const int cell = board.singles[--board.singleCount];
        if (board.value[cell] == 0) board.Place(cell, DigitOf(board.candidates[cell]));
    }
    return !board.broken;
}

// Fills naked singles (a cell with one candidate) and hidden singles (a digit with one place
// in a unit) until neither is left. False when the position has no solution.
bool Propagate(Board& board)
{
    for (bool progress = true; progress;) {
        if (!PlaceNakedSingles(board)) return false;
        progress = false;
        for (int unitIndex = 0; unitIndex < 27; ++unitIndex) {
            const auto& unit = Units().unitCells[unitIndex];
            Mask once = 0;
            Mask twice = 0;
            for (const std::uint8_t cell : unit) {
                const Mask m = board.candidates[cell];
                twice |= once & m;
                once |= m;
            }
            if ((once | board.placedInUnit[unitIndex]) != AllDigits) return false;
            for (Mask hidden = once & ~twice; hidden != 0; hidden &= hidden - 1) {
                const Mask digitBit = hidden & -hidden;
                // The one cell is gone when an earlier hidden single of this unit filled it.
                const auto cell = std::find_if(unit.begin(), unit.end(),
                                               [&](std::uint8_t c) { return board.candidates[c] & digitBit; });
                if (cell == unit.end()) return false;
                board.Place(*cell, DigitOf(digitBit));
                if (board.broken) return false;
                progress = true;
            }
        }
    }
    return !board.broken;
}

int FewestCandidatesCell(const Board& board)
{
    int best = -1;
    int bestCount = 10;
    for (int cell = 0; cell < CellCount; ++cell) {
        if (board.value[cell] != 0) continue;
        const int count = std::popcount(board.candidates[cell]);
        if (count < bestCount) {
            best = cell;
            bestCount = count;
            if (count == 2) break;
        }
    }
    return best;
}

struct Search {
    int limit;
    std::mt19937* random;  // null: digits in ascending order
    SolutionCount result;

    // Takes the board as its own; every branch works on a copy.
    void Run(Board& board)
    {
        if (!Propagate(board)) return;
        if (board.emptyCells == 0) {
            if (result.Count == 0)
                for (int cell = 0; cell < CellCount; ++cell) result.Solution[cell % 9][cell / 9] = board.value[cell];
            ++result.Count;
            return;
        }
        const int cell = FewestCandidatesCell(board);
        std::array<int, 9> digits{};
        int count = 0;
        for (Mask m = board.candidates[cell]; m != 0; m &= m - 1) digits[count++] = DigitOf(m & -m);
        if (random) std::shuffle(digits.begin(), digits.begin() + count, *random);
        for (int i = 0; i + 1 < count && result.Count < limit; ++i) {
            Board branch = board;
            branch.Place(cell, digits[i]);
            Run(branch);
        }
        if (result.Count < limit) {
            board.Place(cell, digits[count - 1]);
            Run(board);
        }
    }
};

// The board of the grid's givens, or false when two givens clash or a value is above 9.
bool StartBoard(const DigitGrid& grid, Board& board)
{
    board.candidates.fill(AllDigits);
    for (int cell = 0; cell < CellCount; ++cell) {
        const int digit = grid[cell % 9][cell / 9];
        if (digit <= 0) continue;
        if (digit > 9 || !(board.candidates[cell] & Bit(digit))) return false;
        board.Place(cell, digit);
    }
    return !board.broken;
}

}  // namespace

SolutionCount CountSolutions(const DigitGrid& grid, int limit)
{
    Search search{limit, nullptr, {}};
    Board board;
    if (limit > 0 && StartBoard(grid, board)) search.Run(board);
    return search.result;
}

DigitGrid RandomSolvedGrid(std::mt19937& random)
{
    Search search{1, &random, {}};
    Board board;
    StartBoard(DigitGrid{}, board);
    search.Run(board);
    return search.result.Solution;
}
