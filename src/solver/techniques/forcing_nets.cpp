// Forcing nets (Auswirkungsnetze) that prove a digit the explainer already knows: every candidate
// of one cell, or every place of one digit in a unit, taken as true, leads by singles alone
// either to that digit in its cell or to a board without a way on (a cell without a candidate,
// a digit without a place in a unit). A net says in a few hundred characters what chains and
// subsets would take thousands for; the explainer uses it only where a line would be too long
// to read otherwise. The solver does not search them.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>

#include "solver/techniques/chain_network.h"
#include "solver/techniques/chain_words.h"
#include "solver/techniques/finders.h"
#include "solver/techniques/wording.h"

namespace techniques {

namespace {

constexpr int Unreached = std::numeric_limits<int>::max();
constexpr std::int8_t None = -1;

// A set of singles of one case, by their number in it (at most 81).
using SingleSet = CellBits;

int CountOf(const SingleSet& set)
{
    return std::popcount(set.low) + std::popcount(set.high);
}

// What one digit in one cell, taken as true, brings about by singles, in the order they follow.
struct Consequences {
    struct Single {
        int cell = 0;
        int digit = 0;
        int unit = -1;  // the unit of a hidden single; -1 for a naked single and for the case itself
    };
    std::array<Single, 81> singles{};  // the case first
    int count = 0;
    std::array<std::array<std::int8_t, 10>, 81> struckBy{};  // the single that struck each candidate
    std::array<std::int8_t, 81> placedAt{};                // the single placed in each cell
    // Where the singles end without a way on: a cell without a candidate, or a digit without a
    // place in a unit.
    int emptyCell = -1;
    int emptyUnit = -1;
    int missingDigit = 0;
    // The singles that each single needs, itself and the case included; those the end needs.
    std::array<SingleSet, 81> needs{};
    SingleSet endNeeds;

    bool Contradicts() const { return emptyCell >= 0 || emptyUnit >= 0; }
};

// Calls visit with every candidate of the board (a cell and a digit) that must be struck for the
// cell to keep only the digit keep (0: none), or for the digit to have no place in the unit but
// keep (-1: none).
template <typename Visit>
void ForEachCellCause(const Board& b, int cell, int keep, Visit&& visit)
{
    for (int d : DigitBits(b.cand[cell]))
        if (d != keep) visit(cell, d);
}

template <typename Visit>
void ForEachUnitCause(const Board& b, int unit, int d, int keep, Visit&& visit)
{
    for (int cell : Geo().units[unit])
        if (cell != keep && HasDigit(b.cand[cell], d)) visit(cell, d);
}

// The causes of a single of the case, or of its end (single -1).
template <typename Visit>
void ForEachCause(const Board& b, const Consequences& c, int single, Visit&& visit)
{
    if (single == 0) return;
    if (single < 0) {
        if (c.emptyCell >= 0) ForEachCellCause(b, c.emptyCell, 0, visit);
        if (c.emptyUnit >= 0) ForEachUnitCause(b, c.emptyUnit, c.missingDigit, -1, visit);
        return;
    }
    const Consequences::Single& s = c.singles[single];
    if (s.unit < 0)
        ForEachCellCause(b, s.cell, s.digit, visit);
    else
        ForEachUnitCause(b, s.unit, s.digit, s.cell, visit);
}

constexpr std::array<std::array<std::int8_t, 10>, 81> NoneStruck = [] {
    std::array<std::array<std::int8_t, 10>, 81> none{};
    for (auto& digits : none) digits.fill(None);
    return none;
}();

class Follower {
public:
    explicit Follower(const Board& b) : b_(b) {}

    void Follow(int cell, int d, Consequences& c)
    {
        c.count = 0;
        c.struckBy = NoneStruck;
        c.placedAt.fill(None);
        c.emptyCell = c.emptyUnit = -1;
        c.missingDigit = 0;
        cand_ = b_.cand;
        placed_ = b_.placed;
        where_ = b_.where;
        pending_.assign(1, {cell, d, -1});
        for (std::size_t next = 0; next < pending_.size() && !c.Contradicts(); ++next) {
            const Consequences::Single single = pending_[next];
            // Struck since it was found, or placed twice: the counts tell what that leads to.
            if (!HasDigit(cand_[single.cell], single.digit)) continue;
            Place(c, single);
        }
        for (int i = 0; i < c.count; ++i) c.needs[i] = NeedsOf(c, i);
        c.endNeeds = c.Contradicts() ? NeedsOf(c, -1) : SingleSet{};
    }

private:
    void Place(Consequences& c, const Consequences::Single& single)
    {
        const auto index = static_cast<std::int8_t>(c.count++);
        c.singles[index] = single;
        c.placedAt[single.cell] = index;
        for (int unit : Geo().unitsOf[single.cell]) placed_[unit] |= DigitBit(single.digit);
        for (int d : DigitBits(cand_[single.cell])) Strike(c, single.cell, d, index);
        for (int peer : Geo().peers[single.cell])
            if (HasDigit(cand_[peer], single.digit)) Strike(c, peer, single.digit, index);
    }

    void Strike(Consequences& c, int cell, int d, std::int8_t by)
    {
        cand_[cell] &= static_cast<Mask>(~DigitBit(d));
        c.struckBy[cell][d] = by;
        for (int k = 0; k < 3; ++k) {
            const int unit = Geo().unitsOf[cell][k];
            std::uint16_t& places = where_[unit][d];
            places &= static_cast<std::uint16_t>(~(1u << Geo().placeIn[cell][k]));
            // Two places or more left: no hidden single.
            if (HasDigit(placed_[unit], d) || (places & (places - 1)) != 0) continue;
            if (places == 0)
                NoWayOn(c, -1, unit, d);
            else
                pending_.push_back({Geo().units[unit][std::countr_zero(places)], d, unit});
        }
        if (c.placedAt[cell] != None) return;
        if (cand_[cell] == 0)
            NoWayOn(c, cell, -1, 0);
        else if (DigitCount(cand_[cell]) == 1)
            pending_.push_back({cell, LowestDigit(cand_[cell]), -1});
    }

    static void NoWayOn(Consequences& c, int cell, int unit, int d)
    {
        if (c.Contradicts()) return;
        c.emptyCell = cell;
        c.emptyUnit = unit;
        c.missingDigit = d;
    }

    // A single's causes were struck before it followed, so theirs are known already.
    SingleSet NeedsOf(const Consequences& c, int single) const
    {
        SingleSet needs;
        if (single >= 0) needs.Set(single);
        ForEachCause(b_, c, single, [&](int cell, int d) {
            if (c.struckBy[cell][d] != None) needs |= c.needs[c.struckBy[cell][d]];
        });
        return needs;
    }

    const Board& b_;
    std::array<Mask, 81> cand_{};
    std::array<Mask, 27> placed_{};
    std::array<std::array<std::uint16_t, 10>, 27> where_{};  // as the board's, for cand_
    std::vector<Consequences::Single> pending_;
};

// The singles a case names to reach the digit in the cell, the case itself not counted;
// Unreached when it does not.
int ReachLength(const Consequences& c, int cell, int d)
{
    const std::int8_t reached = c.placedAt[cell];
    if (reached == None || c.singles[reached].digit != d) return Unreached;
    return CountOf(c.needs[reached]) - 1;
}

// The singles a case names to end without a way on; Unreached when it does not.
int EndLength(const Consequences& c)
{
    return c.Contradicts() ? CountOf(c.endNeeds) - 1 : Unreached;
}

struct Net {
    int cell = -1;  // the target
    int digit = 0;
    int unit = -1;  // the cases: a unit's places of one digit, or a cell's candidates
    std::vector<std::pair<int, int>> cases;
    int length = Unreached;
};

// "Ist B5 die 1, so folgen der Reihe nach die Einer D1=3, G2=8 und C9=1." or "…, und F3 bleibt
// ohne Ziffer.": the singles of the case that lead to the target or end it, whichever are fewer.
// What they rest on goes to restsOn.
std::string CaseWords(const Consequences& c, const Net& net, RestingOn& restsOn,
                      std::vector<int>& cells, Mask& digits)
{
    const Consequences::Single& start = c.singles[0];
    const bool ends = EndLength(c) < ReachLength(c, net.cell, net.digit);
    const SingleSet needed = ends ? c.endNeeds : c.needs[c.placedAt[net.cell]];
    std::vector<std::string> singles;
    needed.ForEach([&](int i) {
        if (i == 0) return;
        // What the board has struck already of the single's other candidates or places.
        const Consequences::Single& s = c.singles[i];
        if (s.unit < 0)
            restsOn.Gone(s.cell, static_cast<Mask>(AllDigits & ~DigitBit(s.digit)));
        else
            restsOn.GoneFromUnitBut(s.unit, s.digit, {s.cell});
        singles.push_back(CellWord(s.cell) + "=" + DigitWord(s.digit));
        AddCells(cells, {s.cell});
        digits |= DigitBit(s.digit);
    });
    std::string text = " Ist " + CellWord(start.cell) + " die " + DigitWord(start.digit) + ", so ";
    if (singles.size() == 1) text += "folgt der Einer " + singles.front();
    if (singles.size() > 1) text += "folgen der Reihe nach die Einer " + JoinWords(singles);
    if (!ends) return text + ".";
    if (c.emptyCell >= 0)
        restsOn.Gone(c.emptyCell, AllDigits);
    else
        restsOn.GoneFromUnitBut(c.emptyUnit, c.missingDigit, {-1});
    // "…, und F3 bleibt ohne Ziffer." after singles, "so bleibt F3 ohne Ziffer." without.
    const std::string where = c.emptyCell >= 0 ? CellWord(c.emptyCell) : "in " + UnitWord(c.emptyUnit);
    const std::string what =
        c.emptyCell >= 0 ? " ohne Ziffer." : " kein Platz für die " + DigitWord(c.missingDigit) + ".";
    if (c.emptyCell >= 0) AddCells(cells, {c.emptyCell});
    if (singles.empty()) return text + "bleibt " + where + what;
    return text + ", und " + where + " bleibt" + what;
}

}  // namespace

namespace {

Deduction NetDeduction(const Board& b, const Net& net, const std::vector<Consequences>& cases,
                       const std::array<std::array<int, 10>, 81>& index)
{
    RestingOn restsOn(b);
    const auto [firstCell, caseDigit] = net.cases.front();
    if (net.unit < 0)
        restsOn.Gone(firstCell, static_cast<Mask>(~b.cand[firstCell]));
    else
        restsOn.GoneFromUnitBut(net.unit, caseDigit, b.Places(net.unit, caseDigit));
    std::vector<int> cells;
    for (const auto& [c, d] : net.cases) AddCells(cells, {c});
    Mask digits = DigitBit(net.digit);
    std::string text = ": " + CasesWords(net.unit, net.cases);
    for (const auto& [c, d] : net.cases)
        if (c != net.cell || d != net.digit) text += CaseWords(cases[index[c][d]], net, restsOn, cells, digits);
    text += " Also steht in " + CellWord(net.cell) + " in jedem Fall die " + DigitWord(net.digit) + ".";
    std::erase(cells, net.cell);
    cells.push_back(net.cell);
    Deduction deduction = Placement(Technique::ForcingNet, net.cell, net.digit, cells, std::nullopt, restsOn, text);
    deduction.Digits = DigitsOf(digits);
    return deduction;
}

}  // namespace

std::vector<Deduction> ShortestNets(const Board& b, std::span<const CellDigit> targets, std::size_t most)
{
    Follower follower(b);
    std::array<std::array<int, 10>, 81> index{};
    thread_local std::vector<Consequences> cases;
    std::size_t caseCount = 0;
    for (int cell = 0; cell < 81; ++cell)
        for (int d : DigitBits(b.cand[cell])) index[cell][d] = static_cast<int>(caseCount++);
    if (cases.size() < caseCount) cases.resize(caseCount);
    // Each case is followed when a net first needs it: a source fails at its first case that
    // neither ends nor reaches the target, so for a few targets most cases are never needed.
    std::vector<bool> followed(caseCount, false);
    const auto consequences = [&](int cell, int d) -> const Consequences& {
        const int i = index[cell][d];
        if (!followed[i]) {
            follower.Follow(cell, d, cases[i]);
            followed[i] = true;
        }
        return cases[i];
    };
    // Where a net may start: the candidates of a cell, or the places of a digit in a unit.
    struct Source {
        int unit = -1;
        std::vector<std::pair<int, int>> cases;
    };
    std::vector<Source> sources;
    for (int c = 0; c < 81; ++c) {
        if (DigitCount(b.cand[c]) < 2) continue;
        Source& source = sources.emplace_back();
        for (int d : DigitBits(b.cand[c])) source.cases.emplace_back(c, d);
    }
    for (int unit = 0; unit < 27; ++unit)
        for (int d = 1; d <= 9; ++d) {
            if (HasDigit(b.placed[unit], d) || b.PlaceCount(unit, d) < 2) continue;
            Source& source = sources.emplace_back(Source{unit, {}});
            for (int c : b.Places(unit, d)) source.cases.emplace_back(c, d);
        }
    // The best net of each target, the fewest singles first; at most most of them.
    std::vector<Net> best;
    // A case lies in several sources: its length for the target is worked out once.
    std::vector<int> lengths(caseCount), lengthsFor(caseCount, -1);
    for (int t = 0; t < static_cast<int>(targets.size()); ++t) {
        const CellDigit& target = targets[static_cast<std::size_t>(t)];
        const int cell = CellNumber(target.Col, target.Row);
        if (!HasDigit(b.cand[cell], target.Digit)) continue;
        const auto length = [&](int c, int d) {
            if (c == cell && d == target.Digit) return 0;
            const int i = index[c][d];
            if (lengthsFor[i] != t) {
                const Consequences& k = consequences(c, d);
                lengths[i] = std::min(EndLength(k), ReachLength(k, cell, target.Digit));
                lengthsFor[i] = t;
            }
            return lengths[i];
        };
        // The source whose cases lead to the target in the fewest singles, fewer than the best so far.
        int bound = best.size() < most ? Unreached : best.back().length;
        const Source* from = nullptr;
        for (const Source& source : sources) {
            int sum = 0;
            for (const auto& [c, d] : source.cases) {
                const int links = length(c, d);
                sum = links == Unreached ? Unreached : sum + links;
                if (sum >= bound) break;
            }
            if (sum >= bound) continue;
            bound = sum;
            from = &source;
        }
        if (from == nullptr) continue;
        const auto place = std::upper_bound(best.begin(), best.end(), bound,
                                            [](int length, const Net& other) { return length < other.length; });
        best.insert(place, Net{cell, target.Digit, from->unit, from->cases, bound});
        if (best.size() > most) best.pop_back();
    }
    std::vector<Deduction> nets;
    for (const Net& net : best) nets.push_back(NetDeduction(b, net, cases, index));
    return nets;
}

}  // namespace techniques
