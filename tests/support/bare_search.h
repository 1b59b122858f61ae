// The unit matching search without its stop check: every digit in ascending order at every
// cell, to the end. Slow on bad patterns, but plainly right: the reference that the position
// test's answers are checked and measured against.
#pragma once

#include "solver/unit_matching.h"

inline bool BareSearch(const CandidateSet& candidates, DigitFlags used, int baseCol, int baseRow, int depth,
                       UnitKind kind)
{
    if (depth > 8) return true;
    int col = baseCol + depth % 3;
    int row = baseRow + depth / 3;
    if (kind == UnitKind::Row) {
        col = baseCol + depth;
        row = baseRow;
    } else if (kind == UnitKind::Column) {
        col = baseCol;
        row = baseRow + depth;
    }
    for (int digit = 1; digit <= 9; ++digit) {
        if (!candidates[col][row][digit] || used[digit]) continue;
        DigitFlags withDigit = used;
        withDigit[digit] = true;
        if (BareSearch(candidates, withDigit, baseCol, baseRow, depth + 1, kind)) return true;
    }
    return false;
}
