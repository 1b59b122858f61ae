// Locked candidates, where a block meets a row or a column: a digit of a block that can only
// stand in one line goes from the rest of that line, and a digit of a line that can only stand
// in one block goes from the rest of that block.
#include <algorithm>

#include "solver/techniques/finders.h"
#include "solver/techniques/wording.h"

namespace techniques {

namespace {

bool AllIn(const PlaceList& cells, int unit)
{
    return std::all_of(cells.begin(), cells.end(), [&](int cell) { return InUnit(cell, unit); });
}

// "In Block A4..C6 steht die 3 nur in Spalte C (C5 und C6); "
std::string LockedReason(int unit, int d, int within, const PlaceList& places)
{
    return ": In " + UnitWord(unit) + " steht die " + DigitWord(d) + " nur in " + UnitWord(within) + " (" +
           CellList(places) + "); ";
}

}  // namespace

Found FindPointing(const Board& b)
{
    for (int block = BlockUnit(0); block < BlockUnit(9); ++block)
        for (int d : DigitBits(b.lookIn.digits)) {
            if (b.PlaceCount(block, d) < 2) continue;
            const PlaceList places = b.Places(block, d);
            if (places.size() < 2) continue;
            for (int line : {RowUnit(RowOf(places[0])), ColumnUnit(ColOf(places[0]))}) {
                if (!AllIn(places, line)) continue;
                Strikes strikes(b);
                for (int cell : Geo().units[line])
                    if (!InUnit(cell, block)) strikes.Add(cell, d);
                if (strikes.Empty()) continue;
                RestingOn restsOn(b);
                restsOn.GoneFromUnitBut(block, d, places);
                return Elimination(Technique::LockedPointing, places, {d}, block, strikes, restsOn,
                                   LockedReason(block, d, line, places));
            }
        }
    return std::nullopt;
}

Found FindClaiming(const Board& b)
{
    for (int line = 0; line < BlockUnit(0); ++line)
        for (int d : DigitBits(b.lookIn.digits)) {
            if (b.PlaceCount(line, d) < 2) continue;
            const PlaceList places = b.Places(line, d);
            if (places.size() < 2) continue;
            const int block = BlockUnit(BlockOf(places[0]));
            if (!AllIn(places, block)) continue;
            Strikes strikes(b);
            for (int cell : Geo().units[block])
                if (!InUnit(cell, line)) strikes.Add(cell, d);
            if (strikes.Empty()) continue;
            RestingOn restsOn(b);
            restsOn.GoneFromUnitBut(line, d, places);
            return Elimination(Technique::LockedClaiming, places, {d}, line, strikes, restsOn,
                               LockedReason(line, d, block, places));
        }
    return std::nullopt;
}

}  // namespace techniques
