// Wings and single-digit patterns: XY-Wing, XYZ-Wing and W-Wing over cells with two or three
// candidates; Wolkenkratzer, Drachen and simple colouring over the places of one digit.
#include <algorithm>

#include "solver/techniques/finders.h"
#include "solver/techniques/wording.h"

namespace techniques {

namespace {

// "H2 (1 und 4)"
std::string PairWords(int cell, Mask mask)
{
    // Gives the cell's word followed by its digits in parentheses, for the wing explanations.
    return CellWord(cell) + " (" + DigitList(DigitsOf(mask)) + ")";
}

}  // namespace

// Takes each free pivot with two digits and a peer sharing exactly one of them. A second peer must
// hold the pivot's other digit plus the first peer's other digit. The digit both peers hold is
// struck from cells seeing both, and the first wing with strikes is returned.
Found FindXYWing(const Board& b)
{
    // Its three cells have two candidates each.
    if (!AnyFreeCellWith(b, b.lookIn.cells, 2, 2)) return std::nullopt;
    for (int pivot = 0; pivot < 81; ++pivot) {
        if (b.digit[pivot] != 0 || DigitCount(b.cand[pivot]) != 2) continue;
        const Mask pm = b.cand[pivot];
        for (int w1 : Geo().peers[pivot]) {
            const Mask m1 = b.cand[w1];
            if (b.digit[w1] != 0 || DigitCount(m1) != 2 || DigitCount(m1 & pm) != 1) continue;
            const Mask c = static_cast<Mask>(m1 & ~pm);
            // Example: pivot 1 and 4 with w1 4 and 7 give c = 7 and m2 = 1 and 7, so z will be 7.
            const Mask m2 = static_cast<Mask>((pm & ~m1) | c);
            for (int w2 : Geo().peers[pivot]) {
                if (w2 == w1 || b.digit[w2] != 0 || b.cand[w2] != m2) continue;
                const int z = LowestDigit(c);
                Strikes strikes(b);
                for (int cell : Geo().peers[w1])
                    if (cell != pivot && Sees(cell, w2)) strikes.Add(cell, z);
                if (strikes.Empty()) continue;
                RestingOn restsOn(b);
                // The three cells have only these digits because the others were struck, so the
                // wing rests on those strikes.
                for (const int cell : {pivot, w1, w2}) restsOn.Gone(cell, static_cast<Mask>(~b.cand[cell]));
                return Elimination(Technique::XYWing, {pivot, w1, w2}, {z}, std::nullopt, strikes, restsOn,
                                   ": " + PairWords(pivot, pm) + " sieht " + PairWords(w1, m1) + " und " +
                                       PairWords(w2, m2) + ", also ist " + CellWord(w1) + " oder " + CellWord(w2) +
                                       " die " + DigitWord(z) + "; ");
            }
        }
    }
    return std::nullopt;
}

// Takes a free pivot with three digits and two different peers whose two digits lie within the
// pivot's. Two different two-digit subsets of three digits share exactly one digit, which becomes
// z.
Found FindXYZWing(const Board& b)
{
    // Its pivot has three candidates, the others two.
    if (!AnyFreeCellWith(b, b.lookIn.cells, 2, 3)) return std::nullopt;
    for (int pivot = 0; pivot < 81; ++pivot) {
        if (b.digit[pivot] != 0 || DigitCount(b.cand[pivot]) != 3) continue;
        const Mask pm = b.cand[pivot];
        for (int w1 : Geo().peers[pivot]) {
            const Mask m1 = b.cand[w1];
            if (b.digit[w1] != 0 || DigitCount(m1) != 2 || (m1 & ~pm) != 0) continue;
            for (int w2 : Geo().peers[pivot]) {
                const Mask m2 = b.cand[w2];
                if (w2 == w1 || b.digit[w2] != 0 || DigitCount(m2) != 2 || (m2 & ~pm) != 0 || m2 == m1) continue;
                // Example: pivot 2, 5, 8 with w1 2, 8 and w2 5, 8 gives z = 8.
                const int z = LowestDigit(static_cast<Mask>(m1 & m2));
                Strikes strikes(b);
                // z may end in any of the three cells, so a cell must see the pivot as well as
                // both wings to lose it.
                for (int cell : Geo().peers[pivot])
                    if (Sees(cell, w1) && Sees(cell, w2)) strikes.Add(cell, z);
                if (strikes.Empty()) continue;
                RestingOn restsOn(b);
                for (const int cell : {pivot, w1, w2}) restsOn.Gone(cell, static_cast<Mask>(~b.cand[cell]));
                return Elimination(Technique::XYZWing, {pivot, w1, w2}, {z}, std::nullopt, strikes, restsOn,
                                   ": " + PairWords(pivot, pm) + " sieht " + PairWords(w1, m1) + " und " +
                                       PairWords(w2, m2) + ", also ist eines der drei Felder die " + DigitWord(z) +
                                       "; ");
            }
        }
    }
    return std::nullopt;
}

// Takes two free cells with the same two digits that do not see each other, with q after p so each
// pair comes once. Each of the two digits is then tried as x, with the other as y.
Found FindWWing(const Board& b)
{
    for (int p = 0; p < 81; ++p) {
        if (b.digit[p] != 0 || DigitCount(b.cand[p]) != 2) continue;
        for (int q = p + 1; q < 81; ++q) {
            if (b.digit[q] != 0 || b.cand[q] != b.cand[p] || Sees(p, q)) continue;
            for (int x : DigitBits(b.cand[p])) {
                const int y = LowestDigit(static_cast<Mask>(b.cand[p] & ~DigitBit(x)));
                for (int unit = 0; unit < 27; ++unit) {
                    // Only a unit where x has exactly two places can link p and q.
                    if (b.PlaceCount(unit, x) != 2) continue;
                    const PlaceList places = b.Places(unit, x);
                    if (places.size() != 2) continue;
                    const int s = places[0], t = places[1];
                    if (s == p || s == q || t == p || t == q) continue;
                    // s must see one of p and q and t the other. If neither were y, both would be
                    // x and x would have no place left in the unit, so one of p and q is y.
                    if (!((Sees(s, p) && Sees(t, q)) || (Sees(s, q) && Sees(t, p)))) continue;
                    Strikes strikes(b);
                    // p and q do not see each other, so a cell seeing both is a third cell and
                    // loses y.
                    for (int cell : Geo().peers[p])
                        if (Sees(cell, q)) strikes.Add(cell, y);
                    if (strikes.Empty()) continue;
                    RestingOn restsOn(b);
                    for (const int cell : {p, q}) restsOn.Gone(cell, static_cast<Mask>(~b.cand[cell]));
                    // The link holds because x was struck from the rest of the unit.
                    restsOn.GoneFromUnitBut(unit, x, places);
                    return Elimination(Technique::WWing, {p, q, s, t}, {x, y}, std::nullopt, strikes, restsOn,
                                       ": " + CellWord(p) + " und " + CellWord(q) + " haben nur " + DigitWord(x) +
                                           " und " + DigitWord(y) + ", und in " + UnitWord(unit) + " kann die " +
                                           DigitWord(x) + " nur in " + CellWord(s) + " oder " + CellWord(t) +
                                           " stehen; also ist " + CellWord(p) + " oder " + CellWord(q) + " die " +
                                           DigitWord(y) + "; ");
                }
            }
        }
    }
    return std::nullopt;
}

// Searches only the digits in scope. Taking rows and then columns as lines, it collects each line
// where the digit has exactly two places. Two such lines with one end on the same cross line and
// the other ends apart put the digit in one of those other ends.
Found FindSkyscraper(const Board& b)
{
    for (int d : DigitBits(b.lookIn.digits))
        for (const UnitKind base : {UnitKind::Row, UnitKind::Column}) {
            std::vector<PlaceList> lines;
            std::vector<int> units;
            for (int unit = FirstUnitOf(base); unit < FirstUnitOf(base) + 9; ++unit) {
                if (b.PlaceCount(unit, d) != 2) continue;
                PlaceList places = b.Places(unit, d);
                if (places.size() != 2) continue;
                lines.push_back(places);
                units.push_back(unit);
            }
            // For row lines the cross position is the column; for column lines it is the row.
            const auto across = [&](int cell) { return base == UnitKind::Row ? ColOf(cell) : RowOf(cell); };
            for (std::size_t i = 0; i < lines.size(); ++i)
                for (std::size_t j = i + 1; j < lines.size(); ++j)
                    for (int a = 0; a < 2; ++a)
                        for (int c = 0; c < 2; ++c) {
                            // lines[i][a] and lines[j][c] stand on one column (or row): the base.
                            if (across(lines[i][a]) != across(lines[j][c])) continue;
                            // Example: one row with places in columns 2 and 6 and another with
                            // columns 2 and 8 match on column 2, and the cells in columns 6 and 8
                            // become end1 and end2.
                            const int end1 = lines[i][1 - a], end2 = lines[j][1 - c];
                            if (across(end1) == across(end2)) continue;  // an X-Wing
                            const Strikes strikes = SeeingBoth(b, end1, end2, d);
                            // The base cells share a cross line, so at most one holds the digit.
                            // The line whose base cell lacks it has the digit at its other end, so
                            // cells seeing both ends lose it.
                            if (strikes.Empty()) continue;
                            RestingOn restsOn(b);
                            restsOn.GoneFromUnitBut(units[i], d, lines[i]);
                            restsOn.GoneFromUnitBut(units[j], d, lines[j]);
                            return Elimination(
                                Technique::Skyscraper, {lines[i][a], end1, lines[j][c], end2}, {d}, std::nullopt,
                                strikes, restsOn,
                                " mit der " + DigitWord(d) + ": In " + UnitWord(units[i]) + " steht sie nur in " +
                                    CellWord(lines[i][a]) + " oder " + CellWord(end1) + ", in " +
                                    UnitWord(units[j]) + " nur in " + CellWord(lines[j][c]) + " oder " +
                                    CellWord(end2) + "; " + CellWord(lines[i][a]) + " und " + CellWord(lines[j][c]) +
                                    " können sie nicht beide haben, also steht sie in " + CellWord(end1) + " oder " +
                                    CellWord(end2) + "; ");
                        }
        }
    return std::nullopt;
}

// Pairs a row and a column where the digit has exactly two places each and no place is shared. One
// place of each must lie in a common block; the other two places are the ends.
Found FindKite(const Board& b)
{
    for (int d : DigitBits(b.lookIn.digits))
        for (int row = RowUnit(0); row < RowUnit(9); ++row) {
            if (b.PlaceCount(row, d) != 2) continue;
            const PlaceList rowPlaces = b.Places(row, d);
            if (rowPlaces.size() != 2) continue;
            for (int col = ColumnUnit(0); col < ColumnUnit(9); ++col) {
                if (b.PlaceCount(col, d) != 2) continue;
                const PlaceList colPlaces = b.Places(col, d);
                if (colPlaces.size() != 2) continue;
                bool overlap = false;
                for (int r : rowPlaces)
                    for (int c : colPlaces) overlap = overlap || r == c;
                if (overlap) continue;
                for (int i = 0; i < 2; ++i)
                    for (int j = 0; j < 2; ++j) {
                        // The two cells in one block cannot both hold the digit. If the row's
                        // block cell lacks it, end1 holds it, and if the column's block cell lacks
                        // it, end2 does.
                        if (BlockOf(rowPlaces[i]) != BlockOf(colPlaces[j])) continue;
                        const int end1 = rowPlaces[1 - i], end2 = colPlaces[1 - j];
                        const Strikes strikes = SeeingBoth(b, end1, end2, d);
                        if (strikes.Empty()) continue;
                        RestingOn restsOn(b);
                        restsOn.GoneFromUnitBut(row, d, rowPlaces);
                        restsOn.GoneFromUnitBut(col, d, colPlaces);
                        return Elimination(Technique::TwoStringKite, {end1, rowPlaces[i], colPlaces[j], end2}, {d},
                                           std::nullopt, strikes, restsOn,
                                           " mit der " + DigitWord(d) + ": In " + UnitWord(row) +
                                               " steht sie nur in " + CellList(rowPlaces) + ", in " + UnitWord(col) +
                                               " nur in " + CellList(colPlaces) + "; " + CellWord(rowPlaces[i]) +
                                               " und " + CellWord(colPlaces[j]) +
                                               " teilen einen Block, also steht sie in " + CellWord(end1) + " oder " +
                                               CellWord(end2) + "; ");
                    }
            }
        }
    return std::nullopt;
}

// For each digit in scope, links the two places of every unit where the digit has exactly two. It
// colours each linked cluster in two alternating colours and returns the first cluster that
// strikes something.
Found FindSimpleColouring(const Board& b)
{
    struct Link {
        int to;
        int unit;
    };
    // A cell lies in three units, so it has three links at most.
    struct Links {
        std::array<Link, 3> links;
        int count = 0;
        const Link* begin() const { return links.data(); }
        const Link* end() const { return links.data() + count; }
        bool empty() const { return count == 0; }
        void push_back(const Link& link) { links[count++] = link; }
    };
    for (int d : DigitBits(b.lookIn.digits)) {
        // The units in which the digit has exactly two places link those two.
        std::array<Links, 81> links{};
        for (int unit = 0; unit < 27; ++unit) {
            if (b.PlaceCount(unit, d) != 2) continue;
            const PlaceList places = b.Places(unit, d);
            links[places[0]].push_back({places[1], unit});
            links[places[1]].push_back({places[0], unit});
        }
        // -1 marks a cell not yet coloured. Colours stay set across clusters, so each cell joins
        // only one cluster.
        std::array<int, 81> colour;
        colour.fill(-1);
        for (int start = 0; start < 81; ++start) {
            if (links[start].empty() || colour[start] >= 0) continue;
            // cluster is the queue of a breadth-first walk: it grows while being read by index.
            ShortList<81> cluster{start};
            colour[start] = 0;
            bool consistent = true;
            // The colours rest on the links through which the cells got them.
            RestingOn restsOn(b);
            for (std::size_t i = 0; i < cluster.size(); ++i)
                for (const Link& link : links[cluster[i]]) {
                    if (colour[link.to] < 0) {
                        colour[link.to] = 1 - colour[cluster[i]];
                        cluster.push_back(link.to);
                        // Only the links that gave a cell its colour are recorded.
                        restsOn.GoneFromUnitBut(link.unit, d, {cluster[i], link.to});
                    } else if (colour[link.to] == colour[cluster[i]]) {
                        // A link with the same colour at both ends means an odd loop, and the
                        // whole cluster is dropped. Its colours stay, so its cells are not walked
                        // again.
                        consistent = false;
                    }
                }
            if (!consistent) continue;
            // Sorting the cluster also sorts both sides, which fixes the order of cells in the
            // text.
            std::sort(cluster.begin(), cluster.end());
            std::array<ShortList<81>, 2> sides;
            for (int cell : cluster) sides[colour[cell]].push_back(cell);
            const auto either = [&] {
                return " mit der " + DigitWord(d) + ": Sie steht entweder in " + CellList(sides[0]) + " oder in " +
                       CellList(sides[1]) + "; ";
            };
            // A colour with two cells in one unit would put the digit there twice: it is false.
            for (int side = 0; side < 2; ++side)
                for (int x : sides[side])
                    for (int y : sides[side])
                        if (x < y && Sees(x, y)) {
                            Strikes strikes(b);
                            for (int cell : sides[side]) strikes.Add(cell, d);
                            return Elimination(Technique::SimpleColouring, cluster, {d}, std::nullopt, strikes,
                                               restsOn,
                                               either() + CellWord(x) + " und " + CellWord(y) +
                                                   " sehen einander, also steht sie in " + CellList(sides[1 - side]) +
                                                   "; ");
                        }
            Strikes strikes(b);
            for (int cell = 0; cell < 81; ++cell) {
                // Cells without the digit are left out, as are cells coloured by this or an
                // earlier cluster.
                if (!HasDigit(b.cand[cell], d) || colour[cell] >= 0) continue;
                const auto seen = [&](const ShortList<81>& side) {
                    return std::any_of(side.begin(), side.end(), [&](int c) { return Sees(cell, c); });
                };
                // One colour is true, so a cell that sees a cell of each colour sees the digit
                // wherever it stands.
                if (seen(sides[0]) && seen(sides[1])) strikes.Add(cell, d);
            }
            if (strikes.Empty()) continue;
            return Elimination(Technique::SimpleColouring, cluster, {d}, std::nullopt, strikes, restsOn,
                               either() + "wo sie beide Seiten sieht, kann sie nicht stehen; ");
        }
    }
    return std::nullopt;
}

}  // namespace techniques
