// A plain search that counts the completions of a grid: the empty cell with the fewest digits
// that fit, each of them in turn, no other reasoning. Slow on bad grids, but plainly right: the
// reference that the exact solver's counts are checked against.
#pragma once

#include <array>
#include <optional>

#include "game/board_types.h"

class ReferenceCounter {
public:
    // The completions up to the limit, or nothing when the search needs more than `budget` steps
    // or the grid breaks the rules (two equal digits in a unit, a value above 9).
    static std::optional<int> Count(const DigitGrid& grid, int limit, long budget)
    {
        ReferenceCounter counter(grid, limit, budget);
        if (!counter.valid_) return std::nullopt;
        counter.Search();
        if (counter.steps_ > budget) return std::nullopt;
        return counter.found_;
    }

private:
    ReferenceCounter(const DigitGrid& grid, int limit, long budget) : grid_(grid), limit_(limit), budget_(budget)
    {
        for (int col = 0; col < 9; ++col)
            for (int row = 0; row < 9; ++row) {
                const int digit = grid[col][row];
                if (digit <= 0) {
                    grid_[col][row] = 0;
                    continue;
                }
                if (digit > 9 || !Fits(col, row, digit)) valid_ = false;
                if (digit <= 9) Mark(col, row, digit, true);
            }
    }

    bool Fits(int col, int row, int digit) const
    {
        const int bit = 1 << digit;
        return !(rows_[row] & bit) && !(cols_[col] & bit) && !(blocks_[3 * (row / 3) + col / 3] & bit);
    }

    void Mark(int col, int row, int digit, bool on)
    {
        const int bit = 1 << digit;
        for (int* used : {&rows_[row], &cols_[col], &blocks_[3 * (row / 3) + col / 3]}) *used = on ? *used | bit : *used & ~bit;
        grid_[col][row] = on ? digit : 0;
    }

    void Search()
    {
        if (found_ >= limit_ || ++steps_ > budget_) return;
        int bestCol = -1;
        int bestRow = -1;
        int fewest = 10;
        for (int col = 0; col < 9; ++col)
            for (int row = 0; row < 9; ++row) {
                if (grid_[col][row] != 0) continue;
                int fitting = 0;
                for (int digit = 1; digit <= 9; ++digit) fitting += Fits(col, row, digit);
                if (fitting < fewest) {
                    fewest = fitting;
                    bestCol = col;
                    bestRow = row;
                }
            }
        if (bestCol < 0) {
            ++found_;
            return;
        }
        for (int digit = 1; digit <= 9; ++digit) {
            if (!Fits(bestCol, bestRow, digit)) continue;
            Mark(bestCol, bestRow, digit, true);
            Search();
            Mark(bestCol, bestRow, digit, false);
        }
    }

    DigitGrid grid_;
    std::array<int, 9> rows_{};
    std::array<int, 9> cols_{};
    std::array<int, 9> blocks_{};
    int limit_;
    long budget_;
    long steps_ = 0;
    int found_ = 0;
    bool valid_ = true;
};
