// Naked and hidden subsets in a unit: n cells that together hold only n digits (those digits go
// from the unit's other cells), and n digits that can only stand in n cells (the other digits go
// from those cells); pairs, triples and quads.
#include <algorithm>

#include "solver/techniques/finders.h"
#include "solver/techniques/wording.h"

namespace techniques {

namespace {

// Scans the units in order and returns the first naked subset of k cells that strikes something. A
// subset whose digits are already gone from the rest of the unit is passed over, so later choices
// and units are still tried.
Found FindNakedSubset(const Board& b, int k, Technique technique)
{
    for (int unit = 0; unit < 27; ++unit) {
        if (!b.lookIn.HasUnit(unit)) continue;
        PlaceList cells;
        // Only empty cells with one to k candidates can belong to k cells that hold k digits; a
        // cell with more candidates could never fit.
        for (int cell : Geo().units[unit])
            if (b.digit[cell] == 0 && DigitCount(b.cand[cell]) >= 1 && DigitCount(b.cand[cell]) <= k)
                cells.push_back(cell);
        Found found;
        ForEachChoice(static_cast<int>(cells.size()), k, [&](std::span<const int> chosen) {
            Mask digits = 0;
            for (int i : chosen) digits |= b.cand[cells[i]];
            // The chosen k cells must hold exactly k digits between them. For k = 2, cells with
            // {3,7} and {3,7} give 3 and 7, so no other cell of the unit can take either digit.
            if (DigitCount(digits) != k) return false;
            PlaceList subset;
            for (int i : chosen) subset.push_back(cells[i]);
            Strikes strikes(b);
            for (int cell : Geo().units[unit])
                if (std::find(subset.begin(), subset.end(), cell) == subset.end()) strikes.AddMask(cell, digits);
            if (strikes.Empty()) return false;
            RestingOn restsOn(b);
            // The reason names each subset cell's other digits as already struck, which is what
            // ties those cells to the subset's digits.
            for (int cell : subset) restsOn.Gone(cell, static_cast<Mask>(~digits));
            found = Elimination(technique, subset, DigitsOf(digits), unit, strikes, restsOn,
                                " in " + UnitWord(unit) + ": " + CellList(subset) + " enthalten nur " +
                                    DigitList(DigitsOf(digits)) + "; ");
            return true;
        });
        // The callback answers true only after setting found, so the first unit with a working
        // subset ends the scan.
        if (found) return found;
    }
    return std::nullopt;
}

// Scans the units in order like the naked search, but chooses k digits instead of k cells.
Found FindHiddenSubset(const Board& b, int k, Technique technique)
{
    for (int unit = 0; unit < 27; ++unit) {
        if (!b.lookIn.HasUnit(unit)) continue;
        ShortList<9> digits;
        // Indexed by digit, so entry 0 stays zero; placed digits also keep zero and are never
        // chosen.
        std::array<std::uint16_t, 10> where{};  // bit i: the unit's cell i
        for (int d = 1; d <= 9; ++d) {
            if (HasDigit(b.placed[unit], d)) continue;
            where[d] = b.where[unit][d];
            const int n = DigitCount(static_cast<Mask>(where[d]));
            if (n >= 1 && n <= k) digits.push_back(d);
        }
        Found found;
        ForEachChoice(static_cast<int>(digits.size()), k, [&](std::span<const int> chosen) {
            std::uint16_t cellsMask = 0;
            Mask subset = 0;
            for (int i : chosen) {
                cellsMask |= where[digits[i]];
                subset |= DigitBit(digits[i]);
            }
            // The chosen k digits must share exactly k cells. If 4 and 9 can stand only in the
            // unit's cells 2 and 6, cellsMask has two bits, and every other digit goes from those
            // two cells.
            if (DigitCount(static_cast<Mask>(cellsMask)) != k) return false;
            PlaceList cells;
            Strikes strikes(b);
            for (int i = 0; i < 9; ++i)
                if ((cellsMask >> i) & 1) {
                    const int cell = Geo().units[unit][i];
                    cells.push_back(cell);
                    strikes.AddMask(cell, static_cast<Mask>(AllDigits & ~subset));
                }
            if (strikes.Empty()) return false;
            RestingOn restsOn(b);
            for (int cell : Geo().units[unit])
                if (std::find(cells.begin(), cells.end(), cell) == cells.end()) restsOn.Gone(cell, subset);
            found = Elimination(technique, cells, DigitsOf(subset), unit, strikes, restsOn,
                                " in " + UnitWord(unit) + ": " + DigitList(DigitsOf(subset)) + " können nur in " +
                                    CellList(cells) + " stehen; ");
            return true;
        });
        if (found) return found;
    }
    return std::nullopt;
}

}  // namespace

// Each wrapper fixes the subset size k and the technique the deduction reports.
Found FindNakedPair(const Board& b) { return FindNakedSubset(b, 2, Technique::NakedPair); }
Found FindHiddenPair(const Board& b) { return FindHiddenSubset(b, 2, Technique::HiddenPair); }
Found FindNakedTriple(const Board& b) { return FindNakedSubset(b, 3, Technique::NakedTriple); }
Found FindHiddenTriple(const Board& b) { return FindHiddenSubset(b, 3, Technique::HiddenTriple); }
Found FindNakedQuad(const Board& b) { return FindNakedSubset(b, 4, Technique::NakedQuad); }
Found FindHiddenQuad(const Board& b) { return FindHiddenSubset(b, 4, Technique::HiddenQuad); }

}  // namespace techniques
