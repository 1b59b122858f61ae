// Fish: n rows (or columns) in which a digit can only stand in the same n columns (or rows);
// there it fills those lines, so it goes from the rest of them. X-Wing, Schwertfisch, Qualle.
#include "solver/techniques/finders.h"
#include "solver/techniques/wording.h"

namespace techniques {

namespace {

// Each looked-at digit is tried with rows as base lines, then with columns; the first fish of size
// n that strikes something is returned.
Found FindFish(const Board& b, int n, Technique technique)
{
    for (int d : DigitBits(b.lookIn.digits))
        for (const UnitKind base : {UnitKind::Row, UnitKind::Column}) {
            const UnitKind cover = base == UnitKind::Row ? UnitKind::Column : UnitKind::Row;
            ShortList<9> lines;
            // spots[line] holds the places of d in a base line as bits by position, and a bit's
            // position is also the index of the cover line through that place.
            std::array<std::uint16_t, 9> spots{};
            for (int line = 0; line < 9; ++line) {
                const int unit = FirstUnitOf(base) + line;
                // A line where d is already placed keeps spots 0 and cannot be a base line.
                if (HasDigit(b.placed[unit], d)) continue;
                spots[line] = b.where[unit][d];
                const int count = DigitCount(static_cast<Mask>(spots[line]));
                // Only lines with 2 to n places can be base lines; with n = 2, a row with d in
                // three places is left out.
                if (count >= 2 && count <= n) lines.push_back(line);
            }
            Found found;
            // Each choice of n of these lines is tried; the callback returns true only after it
            // sets found.
            ForEachChoice(static_cast<int>(lines.size()), n, [&](std::span<const int> chosen) {
                std::uint16_t covered = 0;
                std::uint16_t baseLines = 0;
                for (int i : chosen) {
                    covered |= spots[lines[i]];
                    baseLines |= static_cast<std::uint16_t>(1u << lines[i]);
                }
                // The places of the n chosen lines must fall in exactly n cover lines. For
                // example, rows 2 and 6 with d only in columns 3 and 7 give covered = bits 3 and
                // 7, a count of 2.
                if (DigitCount(static_cast<Mask>(covered)) != n) return false;
                Strikes strikes(b);
                RestingOn restsOn(b);
                std::vector<std::string> baseNames, coverNames;
                for (int i = 0; i < 9; ++i) {
                    const bool isBase = (baseLines >> i) & 1;
                    const bool isCover = (covered >> i) & 1;
                    if (isBase) baseNames.push_back(base == UnitKind::Row ? RowWord(i) : ColumnWord(i));
                    if (isCover) coverNames.push_back(cover == UnitKind::Row ? RowWord(i) : ColumnWord(i));
                    for (int j = 0; j < 9; ++j) {
                        // Cell j of cover line i is cell i of base line j.
                        const int cell = Geo().units[FirstUnitOf(cover) + i][j];
                        const bool inBase = (baseLines >> j) & 1;
                        // d is struck from cover-line cells that lie outside the base lines.
                        if (isCover && !inBase) strikes.Add(cell, d);
                        // Base-line cells outside the cover lines already lack d, and the fish
                        // rests on that.
                        if (!isCover && inBase) restsOn.Gone(cell, DigitBit(d));
                    }
                }
                // A fish that strikes nothing is passed over, and the next choice is tried.
                if (strikes.Empty()) return false;
                std::vector<int> cells;
                // The fish's own cells are every candidate of d in its base lines.
                for (int cell = 0; cell < 81; ++cell) {
                    const int line = base == UnitKind::Row ? RowOf(cell) : ColOf(cell);
                    if (((baseLines >> line) & 1) && HasDigit(b.cand[cell], d)) cells.push_back(cell);
                }
                const std::string baseWord = base == UnitKind::Row ? "Zeilen" : "Spalten";
                const std::string coverWord = cover == UnitKind::Row ? "Zeilen" : "Spalten";
                // The reason names the digit, the base lines and the cover lines, and ends in "; "
                // before what the fish strikes.
                found = Elimination(technique, cells, {d}, std::nullopt, strikes, restsOn,
                                    " mit der " + DigitWord(d) + ": In den " + baseWord + " " + JoinWords(baseNames) +
                                        " steht sie nur in den " + coverWord + " " + JoinWords(coverNames) + "; ");
                return true;
            });
            // The first striking fish ends the whole search, before the other orientation and the
            // later digits are tried.
            if (found) return found;
        }
    return std::nullopt;
}

}  // namespace

// The three fish differ only in the number of lines n.
Found FindXWing(const Board& b) { return FindFish(b, 2, Technique::XWing); }
Found FindSwordfish(const Board& b) { return FindFish(b, 3, Technique::Swordfish); }
Found FindJellyfish(const Board& b) { return FindFish(b, 4, Technique::Jellyfish); }

}  // namespace techniques
