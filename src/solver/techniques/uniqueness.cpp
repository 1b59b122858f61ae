// The uniqueness techniques, for puzzles with exactly one solution: unique rectangles (four
// cells in two rows, two columns and two blocks that must not end with the same two digits), and
// BUG+1 (a board whose free cells all have two candidates but one).
#include <algorithm>

#include "solver/techniques/finders.h"
#include "solver/techniques/wording.h"

namespace techniques {

namespace {

// Walks every pair of rows, every pair of columns and every pair of digits the corners share, and
// returns the first rectangle that yields a strike. Type 1 needs three corners holding only the
// pair. Type 2 needs two such corners plus two in one row or column with the same three
// candidates.
Found FindUniqueRectangle(const Board& b, int type)
{
    const Technique technique = type == 1 ? Technique::UniqueRectangle1 : Technique::UniqueRectangle2;
    // A placed cell counts as having no candidates, so every corner the pair search accepts is
    // free.
    const auto freeCandidates = [&](int cell) { return b.digit[cell] == 0 ? b.cand[cell] : Mask{0}; };
    for (int r1 = 0; r1 < 9; ++r1)
        for (int r2 = r1 + 1; r2 < 9; ++r2) {
            // A rectangle looked at has a cell in scope, and that cell's row is.
            if (!b.lookIn.HasUnit(RowUnit(r1)) && !b.lookIn.HasUnit(RowUnit(r2))) continue;
            // The digits both free cells of each column have in the two rows.
            std::array<Mask, 9> inBoth{};
            // Cells are numbered column plus nine times row here, so row 2, column 4 is cell 22.
            for (int c = 0; c < 9; ++c) inBoth[c] = freeCandidates(c + 9 * r1) & freeCandidates(c + 9 * r2);
            for (int c1 = 0; c1 < 9; ++c1) {
                if (DigitCount(inBoth[c1]) < 2) continue;
                for (int c2 = c1 + 1; c2 < 9; ++c2) {
                    // The four corners must lie in exactly two blocks.
                    if ((r1 / 3 == r2 / 3) == (c1 / 3 == c2 / 3)) continue;
                    const Mask common = inBoth[c1] & inBoth[c2];
                    if (DigitCount(common) < 2) continue;
                    const std::array<int, 4> corners = {c1 + 9 * r1, c2 + 9 * r1, c1 + 9 * r2, c2 + 9 * r2};
                    // Corners run top left, top right, bottom left, bottom right, and the
                    // rectangle is skipped unless one of them is in scope.
                    if (std::none_of(corners.begin(), corners.end(), [&](int cell) { return b.lookIn.cells.Has(cell); }))
                        continue;
                    for (int a : DigitBits(common))
                        for (int z : DigitBits(common)) {
                            // Each unordered pair is taken once, smaller digit first: common
                            // digits 2, 5 and 7 give 2-5, 2-7 and 5-7.
                            if (z <= a) continue;
                            const Mask pair = static_cast<Mask>(DigitBit(a) | DigitBit(z));
                            PlaceList bare, extra;
                            // A corner is bare when its mask equals the pair exactly; the others
                            // are extra, kept in corner order.
                            for (int cell : corners) (b.cand[cell] == pair ? bare : extra).push_back(cell);
                            if (type == 1 ? bare.size() != 3 : bare.size() != 2) continue;
                            const std::span<const int> cells(corners);
                            const std::string rectangle = ": " + CellList(cells) + " mit " + DigitWord(a) + " und " +
                                                          DigitWord(z) + "; ";
                            RestingOn restsOn(b);
                            // The bare corners hold only the pair because their other digits were
                            // struck, so the deduction rests on those strikes.
                            for (int cell : bare) restsOn.Gone(cell, static_cast<Mask>(~pair));
                            if (type == 1 && bare.size() == 3) {
                                Strikes strikes(b);
                                // If the fourth corner also kept only a or z, the two digits could
                                // swap round the rectangle, so it loses both.
                                strikes.AddMask(extra[0], pair);
                                return Elimination(technique, cells, {a, z}, std::nullopt, strikes, restsOn,
                                                   rectangle + "hätte auch " + CellWord(extra[0]) +
                                                       " nur diese beiden, so hätte das Rätsel zwei Lösungen; ");
                            }
                            if (type != 2 || bare.size() != 2) continue;
                            // Two extras in different rows and different columns sit diagonally
                            // and are skipped.
                            if (RowOf(extra[0]) != RowOf(extra[1]) && ColOf(extra[0]) != ColOf(extra[1])) continue;
                            const Mask more = b.cand[extra[0]];
                            // Both extras need the same three digits, the pair plus one more: pair
                            // 3 and 8 with extras 3, 6, 8 gives x = 6.
                            if (DigitCount(more) != 3 || b.cand[extra[1]] != more) continue;
                            const int x = LowestDigit(static_cast<Mask>(more & ~pair));
                            const Strikes strikes = SeeingBoth(b, extra[0], extra[1], x);
                            // One extra holds x, so only cells seeing both can lose it; with none,
                            // the next digit pair is tried.
                            if (strikes.Empty()) continue;
                            for (int cell : extra) restsOn.Gone(cell, static_cast<Mask>(~more));
                            return Elimination(technique, cells, {a, z, x}, std::nullopt, strikes, restsOn,
                                               rectangle + "ohne die " + DigitWord(x) + " in " + CellWord(extra[0]) +
                                                   " oder " + CellWord(extra[1]) +
                                                   " hätte das Rätsel zwei Lösungen, also steht sie in einer von "
                                                   "beiden; ");
                        }
                }
            }
        }
    return std::nullopt;
}

}  // namespace

Found FindUniqueRectangle1(const Board& b)
{
    return FindUniqueRectangle(b, 1);
}

Found FindUniqueRectangle2(const Board& b)
{
    return FindUniqueRectangle(b, 2);
}

// Accepts only a board where each free cell has two candidates except one with three. It then
// tries each digit of that cell and places the one whose removal leaves every unit with zero or
// two places of every digit.
Found FindBugPlusOne(const Board& b)
{
    int odd = -1;
    for (int cell = 0; cell < 81; ++cell) {
        if (b.digit[cell] != 0) continue;
        const int n = DigitCount(b.cand[cell]);
        if (n == 2) continue;
        // A second three-candidate cell, or any free cell with one or with four or more
        // candidates, rules the pattern out.
        if (n != 3 || odd >= 0) return std::nullopt;
        odd = cell;
    }
    if (odd < 0) return std::nullopt;
    const auto& own = Geo().unitsOf[odd];
    for (int d : DigitBits(b.cand[odd])) {
        bool fits = true;
        for (int unit = 0; unit < 27 && fits; ++unit)
            for (int digit = 1; digit <= 9 && fits; ++digit) {
                const int n = b.PlaceCount(unit, digit);
                const bool mine = digit == d && std::find(own.begin(), own.end(), unit) != own.end();
                // The tried digit needs exactly three places in each of the odd cell's units;
                // every other unit and digit needs zero or two.
                fits = mine ? n == 3 : (n == 0 || n == 2);
            }
        if (!fits) continue;
        // The pattern is the whole board: every candidate gone from a free cell counts.
        RestingOn restsOn(b);
        for (int cell = 0; cell < 81; ++cell) restsOn.Gone(cell, static_cast<Mask>(~b.cand[cell]));
        return Placement(Technique::BugPlusOne, odd, d, OneCell(odd), std::nullopt, restsOn,
                         ": Bis auf " + CellWord(odd) + " haben alle freien Felder genau zwei Kandidaten; ohne die " +
                             DigitWord(d) + " in " + CellWord(odd) +
                             " hätte das Rätsel keine oder mehrere Lösungen, also steht dort die " + DigitWord(d) +
                             ".");
    }
    return std::nullopt;
}

}  // namespace techniques
