// The singles: the last free cell of a unit, a digit with one place left in a unit (scanning),
// and a cell with one candidate left. Each is worded here once, for every caller.
#include "solver/techniques/finders.h"
#include "solver/techniques/wording.h"

namespace techniques {

namespace {

// The singles of one kind, in scan order, handed to take until it answers true: what each rests
// on, and a call that words it.
template <typename Take>
void FullHouses(const Board& b, Take&& take)
{
    for (int unit = 0; unit < 27; ++unit) {
        // Eight digits placed leave one free cell, when the unit has no clash.
        if (DigitCount(b.placed[unit]) != 8) continue;
        int empty = -1, count = 0;
        for (int cell : Geo().units[unit])
            if (b.digit[cell] == 0) {
                empty = cell;
                ++count;
            }
        if (count != 1) continue;
        const Mask missing = static_cast<Mask>(AllDigits & ~b.placed[unit]);
        if (DigitCount(missing) != 1 || (b.cand[empty] & missing) == 0) continue;
        const int d = LowestDigit(missing);
        const RestingOn restsOn(b);
        if (take(restsOn, [&] {
                return Placement(Technique::FullHouse, empty, d, OneCell(empty), unit, restsOn,
                                 ": In " + UnitWord(unit) + " ist nur noch " + CellWord(empty) +
                                     " frei; dort fehlt die " + DigitWord(d) + ".");
            }))
            return;
    }
}

template <typename Take>
void HiddenSingles(const Board& b, UnitKind kind, Technique technique, Take&& take)
{
    for (int unit = FirstUnitOf(kind); unit < FirstUnitOf(kind) + 9; ++unit)
        for (int d = 1; d <= 9; ++d) {
            if (b.PlaceCount(unit, d) != 1) continue;
            const PlaceList places = b.Places(unit, d);
            RestingOn restsOn(b);
            restsOn.GoneFromUnitBut(unit, d, places);
            if (take(restsOn, [&] {
                    return Placement(technique, places[0], d, places, unit, restsOn,
                                     ": In " + UnitWord(unit) + " kann die " + DigitWord(d) + " nur in " +
                                         CellWord(places[0]) + " stehen.");
                }))
                return;
        }
}

template <typename Take>
void NakedSingles(const Board& b, Take&& take)
{
    for (int cell = 0; cell < 81; ++cell)
        if (b.digit[cell] == 0 && DigitCount(b.cand[cell]) == 1) {
            const int d = LowestDigit(b.cand[cell]);
            RestingOn restsOn(b);
            restsOn.Gone(cell, static_cast<Mask>(AllDigits & ~DigitBit(d)));
            if (take(restsOn, [&] {
                    return Placement(Technique::NakedSingle, cell, d, OneCell(cell), std::nullopt, restsOn,
                                     ": Für " + CellWord(cell) + " bleibt nur die " + DigitWord(d) + ".");
                }))
                return;
        }
}

// A taker that keeps the first single.
struct First {
    Found& found;
    template <typename Word>
    bool operator()(const RestingOn&, Word&& word) const
    {
        found = word();
        return true;
    }
};

}  // namespace

Found FindFullHouse(const Board& b)
{
    Found found;
    FullHouses(b, First{found});
    return found;
}

Found FindHiddenSingleInBlock(const Board& b)
{
    Found found;
    HiddenSingles(b, UnitKind::Block, Technique::HiddenSingleBlock, First{found});
    return found;
}

Found FindHiddenSingleInRow(const Board& b)
{
    Found found;
    HiddenSingles(b, UnitKind::Row, Technique::HiddenSingleRow, First{found});
    return found;
}

Found FindHiddenSingleInColumn(const Board& b)
{
    Found found;
    HiddenSingles(b, UnitKind::Column, Technique::HiddenSingleColumn, First{found});
    return found;
}

Found FindNakedSingle(const Board& b)
{
    Found found;
    NakedSingles(b, First{found});
    return found;
}

std::vector<Deduction> EverySingle(const Board& b, const SingleWanted& wanted)
{
    std::vector<Deduction> singles;
    const auto keep = [&](const RestingOn& restsOn, auto&& word) {
        if (!wanted || wanted(restsOn.List())) singles.push_back(word());
        return false;
    };
    FullHouses(b, keep);
    HiddenSingles(b, UnitKind::Block, Technique::HiddenSingleBlock, keep);
    HiddenSingles(b, UnitKind::Row, Technique::HiddenSingleRow, keep);
    HiddenSingles(b, UnitKind::Column, Technique::HiddenSingleColumn, keep);
    NakedSingles(b, keep);
    return singles;
}

}  // namespace techniques
