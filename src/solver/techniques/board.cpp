// The board as the techniques see it, and the tools that build their deductions.
#include "solver/techniques/board.h"

#include <algorithm>
#include <cstring>

#include "solver/techniques/wording.h"

namespace techniques {


// Finds the cell's own unit of the same kind as unit (row, column or block) and compares. For
// example, cell 10 is column 1, and unit 10 is column 1, so the result is true.
bool InUnit(int cell, int unit)
{
    return Geo().unitsOf[cell][static_cast<int>(KindOf(unit))] == unit;
}

std::vector<int> DigitsOf(Mask mask)
{
    std::vector<int> digits;
    for (int d = 1; d <= 9; ++d)
        if (HasDigit(mask, d)) digits.push_back(d);
    return digits;
}

Mask Board::PlacedAround(int cell) const
{
    // A digit in any of the cell's three units rules it out here, so the union of their placed
    // masks is the answer.
    const auto& units = Geo().unitsOf[cell];
    return static_cast<Mask>(placed[units[0]] | placed[units[1]] | placed[units[2]]);
}

namespace {

// The digits 1..9 whose flag is set, as a mask: the flags of 1 to 8 read as one word, each byte
// folded to its lowest bit, and those bits gathered by one multiplication, which puts each of
// them in a place of its own (no carries).
Mask FlagMask(const std::array<std::uint8_t, 10>& flags)
{
    std::uint64_t bytes = 0;
    std::memcpy(&bytes, flags.data() + 1, sizeof bytes);
    // After the three folds, bit 0 of each byte holds the OR of all eight bits of that same byte.
    // Any nonzero flag counts as set, not only 1.
    bytes |= bytes >> 4;
    bytes |= bytes >> 2;
    bytes |= bytes >> 1;
    bytes &= 0x0101010101010101ull;
    const auto lowEight = static_cast<unsigned>((bytes * 0x0102040810204080ull) >> 56);
    // Digit 9's flag lies past the eight bytes read, so it is added on its own. The result is
    // shifted up one place because bit d stands for digit d; flags[0] is never read.
    return static_cast<Mask>((lowEight << 1) | (static_cast<unsigned>(flags[9] != 0) << 9));
}

}  // namespace

Board MakeBoard(const DigitGrid& grid, const CandidateSet& candidates)
{
    Board b;
    for (int cell = 0; cell < 81; ++cell) {
        const int v = grid[ColOf(cell)][RowOf(cell)];
        // Values above 9 become -1 and values of zero or less become empty. Only 1..9 enter
        // placed.
        b.digit[cell] = v <= 0 ? 0 : (v <= 9 ? v : -1);
        if (b.digit[cell] > 0)
            for (int unit : Geo().unitsOf[cell]) b.placed[unit] |= DigitBit(b.digit[cell]);
    }
    for (int cell = 0; cell < 81; ++cell) {
        if (b.digit[cell] != 0) continue;
        // Filled cells keep an empty candidate mask. A flag for a digit already placed in a peer
        // is dropped.
        b.cand[cell] = static_cast<Mask>(FlagMask(candidates[ColOf(cell)][RowOf(cell)]) & ~b.PlacedAround(cell));
    }
    // Since bit d of a mask is digit d, countr_zero gives the digit directly. For example,
    // candidates {3,5} at place 4 of a unit set bit 4 in both where[unit][3] and where[unit][5].
    for (int unit = 0; unit < 27; ++unit)
        for (int i = 0; i < 9; ++i)
            for (Mask digits = b.cand[Geo().units[unit][i]]; digits != 0; digits &= static_cast<Mask>(digits - 1))
                b.where[unit][std::countr_zero(digits)] |= static_cast<std::uint16_t>(1u << i);
    return b;
}

bool AnyFreeCellWith(const Board& b, const CellBits& cells, int fewest, int most)
{
    bool any = false;
    cells.ForEach([&](int cell) {
        const int count = DigitCount(b.cand[cell]);
        // The walk does not stop at the first match; filled cells never count, whatever their
        // mask.
        any = any || (b.digit[cell] == 0 && count >= fewest && count <= most);
    });
    return any;
}

void Strikes::Add(int cell, int d)
{
    // Only live candidates are marked, so striking the same candidate twice records it once.
    if (HasDigit(board_.cand[cell], d)) {
        marks_[cell] |= DigitBit(d);
        any_ = true;
    }
}

void Strikes::AddMask(int cell, Mask digits)
{
    const Mask struck = static_cast<Mask>(board_.cand[cell] & digits);
    marks_[cell] |= struck;
    any_ = any_ || struck != 0;
}

std::vector<CellDigit> Strikes::List() const
{
    std::vector<CellDigit> list;
    for (int cell = 0; cell < 81; ++cell)
        for (int d : DigitBits(marks_[cell])) list.push_back({ColOf(cell), RowOf(cell), d});
    return list;
}

Strikes SeeingBoth(const Board& b, int end1, int end2, int d)
{
    Strikes strikes(b);
    // end1 is not among its own peers, and end2 is skipped, so only third cells that see both ends
    // are struck.
    for (int cell : Geo().peers[end1])
        if (cell != end2 && Sees(cell, end2)) strikes.Add(cell, d);
    return strikes;
}

void RestingOn::Gone(int cell, Mask digits)
{
    if (board_.digit[cell] != 0) return;
    // AllDigits keeps bits 1..9 only, since callers may pass a complemented mask with bits 0 and
    // 10..15 set. Digits ruled out by a placed digit around the cell are not counted.
    const auto gone = static_cast<Mask>(digits & AllDigits & ~board_.cand[cell] & ~board_.PlacedAround(cell));
    if (gone == 0) return;
    marks_[cell] |= gone;
    marked_.Mark(cell);
}

void RestingOn::GoneFromUnitBut(int unit, int d, std::span<const int> own)
{
    for (int cell : Geo().units[unit])
        if (std::find(own.begin(), own.end(), cell) == own.end()) Gone(cell, DigitBit(d));
}

std::vector<CellDigit> RestingOn::List() const
{
    std::vector<CellDigit> list;
    marked_.ForEach([&](int cell) {
        for (int d : DigitBits(marks_[cell])) list.push_back({ColOf(cell), RowOf(cell), d});
    });
    return list;
}

std::vector<Cell> CellsOf(std::span<const int> cells)
{
    std::vector<Cell> result;
    for (int cell : cells) result.push_back({ColOf(cell), RowOf(cell)});
    return result;
}

BoardUnit UnitOf(int unit)
{
    // For example, unit 20 gives a block with index 2.
    return {KindOf(unit), unit % 9};
}

Deduction Placement(Technique kind, int cell, int d, std::span<const int> proof, std::optional<int> unit,
                    const RestingOn& restsOn, const std::string& sentence)
{
    Deduction deduction;
    deduction.Kind = kind;
    // FoundIn is left at its default when no unit is given.
    if (unit) deduction.FoundIn = UnitOf(*unit);
    deduction.Cells = CellsOf(proof);
    deduction.Digits = {d};
    deduction.Placements = {{ColOf(cell), RowOf(cell), d}};
    deduction.RestsOn = restsOn.List();
    deduction.Reason = NameOf(kind) + sentence;
    deduction.Text = deduction.Reason;
    return deduction;
}

Deduction Elimination(Technique kind, std::span<const int> cells, std::vector<int> digits,
                      std::optional<int> unit, const Strikes& strikes, const RestingOn& restsOn,
                      const std::string& reason)
{
    Deduction deduction;
    deduction.Kind = kind;
    if (unit) deduction.FoundIn = UnitOf(*unit);
    deduction.Cells = CellsOf(cells);
    deduction.Digits = std::move(digits);
    deduction.Eliminations = strikes.List();
    deduction.RestsOn = restsOn.List();
    deduction.Reason = NameOf(kind) + reason;
    deduction.Text = deduction.Reason + StrikeText(deduction.Eliminations) + ".";
    // The article is added only when the pattern has exactly one digit.
    deduction.BriefReason = NameOf(kind) + " mit " + (deduction.Digits.size() == 1 ? "der " : "") +
                            DigitList(deduction.Digits) + " in " + CellList(cells) + ": ";
    return deduction;
}

}  // namespace techniques

// What every deduction offers, beside the table: its brief words and its narrowing.

std::string BriefText(const Deduction& deduction)
{
    // Placements have no eliminations, and deductions without a brief reason also fall back to the
    // full text.
    if (deduction.Eliminations.empty() || deduction.BriefReason.empty()) return deduction.Text;
    return deduction.BriefReason + techniques::BriefStrikeText(deduction.Eliminations) + ".";
}

Deduction NarrowedTo(const Deduction& deduction, std::vector<CellDigit> eliminations)
{
    Deduction narrowed = deduction;
    narrowed.Eliminations = std::move(eliminations);
    // BriefReason is kept as it is, so BriefText on the result also shows the narrowed list.
    narrowed.Text = narrowed.Reason + techniques::StrikeText(narrowed.Eliminations) + ".";
    return narrowed;
}

