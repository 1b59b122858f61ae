// X-chains and XY-chains. A node is a candidate: cell * 10 + digit. An X-chain keeps to one
// digit, linked strongly where a unit has two places for it; an XY-chain runs through cells
// with two candidates, linked weakly by the same digit in cells that see each other.
#include "solver/techniques/chain_search.h"
#include "solver/techniques/chain_words.h"
#include "solver/techniques/finders.h"
#include "solver/techniques/wording.h"

namespace techniques {

namespace {

constexpr int NodeCount = 810;
constexpr int NodeCell(int node) { return node / 10; }
constexpr int NodeDigit(int node) { return node % 10; }

enum class ChainKind { X, XY };

struct ChainLinks {
    LinkLists strong;  // an X-chain's links say the unit with the two places
    LinkLists weak;
    std::vector<LinkLists::Link> strongList, weakList;
};

// The links of the board, in lists that keep their memory from one search to the next.
const ChainLinks& MakeLinks(const Board& b, ChainKind kind)
{
    thread_local ChainLinks links;
    std::vector<LinkLists::Link>& strong = links.strongList;
    std::vector<LinkLists::Link>& weak = links.weakList;
    strong.clear();
    weak.clear();
    // An X-chain keeps to one digit: it looks at the digits it is told to.
    const Mask digits = kind == ChainKind::X ? b.lookIn.digits : AllDigits;
    for (int cell = 0; cell < 81; ++cell) {
        if (b.digit[cell] != 0) continue;
        for (int d : DigitBits(static_cast<Mask>(b.cand[cell] & digits))) {
            const int node = cell * 10 + d;
            if (kind == ChainKind::XY && DigitCount(b.cand[cell]) == 2)
                strong.push_back({node, cell * 10 + LowestDigit(static_cast<Mask>(b.cand[cell] & ~DigitBit(d)))});
            if (kind == ChainKind::X) {
                std::size_t mine = strong.size();
                for (int unit : Geo().unitsOf[cell]) {
                    if (b.PlaceCount(unit, d) != 2) continue;
                    const PlaceList places = b.Places(unit, d);
                    const int other = (places[0] == cell ? places[1] : places[0]) * 10 + d;
                    bool known = false;
                    for (std::size_t i = mine; i < strong.size(); ++i) known = known || strong[i].to == other;
                    if (!known) strong.push_back({node, other, unit});
                }
            }
        }
    }
    links.strong.Assign(NodeCount, strong);
    // A chain goes on from a node reached by a weak link only through a strong one, and takes a
    // weak link only from a node reached by a strong one: nodes without strong links are left out.
    const auto linked = [&](int node) { return !links.strong.Of(node).empty(); };
    for (int cell = 0; cell < 81; ++cell)
        for (int d : DigitBits(b.cand[cell])) {
            const int node = cell * 10 + d;
            if (b.digit[cell] != 0 || !linked(node)) continue;
            for (int peer : Geo().peers[cell])
                if (HasDigit(b.cand[peer], d) && linked(peer * 10 + d)) weak.push_back({node, peer * 10 + d});
        }
    links.weak.Assign(NodeCount, weak);
    return links;
}

// Whether "start or end is true" strikes anything: the digit of both ends, wherever it sees both.
bool ChainStrikesAny(const Board& b, int start, int end)
{
    if (NodeDigit(start) != NodeDigit(end) || NodeCell(start) == NodeCell(end)) return false;
    const int d = NodeDigit(start), c1 = NodeCell(start), c2 = NodeCell(end);
    for (int cell : Geo().peers[c1])
        if (cell != c2 && HasDigit(b.cand[cell], d) && Sees(cell, c2)) return true;
    return false;
}

Strikes ChainStrikes(const Board& b, int start, int end)
{
    if (!ChainStrikesAny(b, start, end)) return Strikes(b);
    return SeeingBoth(b, NodeCell(start), NodeCell(end), NodeDigit(start));
}

Deduction ChainDeduction(const Board& b, ChainKind kind, const ChainLinks& links, const std::vector<int>& path)
{
    const Technique technique = kind == ChainKind::X ? Technique::XChain : Technique::XYChain;
    ChainWording words;
    words.oneDigit = kind == ChainKind::X;
    std::vector<int> cells;
    Mask digits = 0;
    RestingOn restsOn(b);
    for (std::size_t i = 0; i < path.size(); ++i) {
        const int node = path[i], cell = NodeCell(node), d = NodeDigit(node);
        digits |= DigitBit(d);
        if (std::find(cells.begin(), cells.end(), cell) == cells.end()) cells.push_back(cell);
        words.nodes.push_back({d, {cell}});
        // The path alternates strong and weak links, starting and ending with a strong one.
        if (i % 2 == 0) continue;
        if (kind == ChainKind::XY)
            restsOn.Gone(cell, static_cast<Mask>(~b.cand[cell]));
        else
            restsOn.GoneFromUnitBut(links.strong.Why(path[i - 1], node), d, {NodeCell(path[i - 1]), cell});
    }
    const int start = path.front(), end = path.back();
    if (start == end) {
        Deduction deduction = Placement(technique, NodeCell(start), NodeDigit(start), cells, std::nullopt, restsOn,
                                        ChainPlacementSentence(words));
        deduction.Digits = DigitsOf(digits);
        return deduction;
    }
    Deduction deduction = Elimination(technique, cells, DigitsOf(digits), std::nullopt, ChainStrikes(b, start, end),
                                      restsOn, ChainReason(words));
    deduction.BriefReason = NameOf(technique) + ChainBrief(words);
    return deduction;
}

// The shortest chain of the kind that strikes something, or places its start.
Found FindChain(const Board& b, ChainKind kind)
{
    // An XY-chain runs through cells with two candidates.
    if (kind == ChainKind::XY && !AnyFreeCellWith(b, b.lookIn.cells, 2, 2)) return std::nullopt;
    const ChainLinks& links = MakeLinks(b, kind);
    const std::vector<int> path = ShortestChain(links.strong, links.weak, [&](int start, int end) {
        return start == end || ChainStrikesAny(b, start, end);
    });
    if (path.empty()) return std::nullopt;
    return ChainDeduction(b, kind, links, path);
}

}  // namespace

Found FindXChain(const Board& b)
{
    return FindChain(b, ChainKind::X);
}

Found FindXYChain(const Board& b)
{
    return FindChain(b, ChainKind::XY);
}

}  // namespace techniques
