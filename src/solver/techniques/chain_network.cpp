// The network of chains: its nodes and links, made from the board.
#include "solver/techniques/chain_network.h"

#include <algorithm>

#include "solver/techniques/wording.h"

namespace techniques {

namespace {

void AddNodes(const Board& b, ChainGraph& g)
{
    for (int cell = 0; cell < 81; ++cell)
        for (int d : DigitBits(b.cand[cell])) {
            g.single[cell * 10 + d] = g.Append(d, OneCell(cell));
            g.holders[d].Set(cell);
        }
    for (int d = 1; d <= 9; ++d)
        for (int block = 0; block < 9; ++block) {
            const int top = block / 3 * 3, left = block % 3 * 3;
            for (int i = 0; i < 3; ++i)
                for (const bool across : {true, false}) {
                    ShortList<3> cells;
                    for (int j = 0; j < 3; ++j) {
                        const int cell = across ? CellNumber(left + j, top + i) : CellNumber(left + i, top + j);
                        if (HasDigit(b.cand[cell], d)) cells.push_back(cell);
                    }
                    int& node = g.segment[ChainGraph::SegmentOf(d, block, i, across)];
                    node = cells.empty() ? -1 : cells.size() == 1 ? g.single[cells[0] * 10 + d] : g.Add(d, cells);
                }
        }
}

// Strong links inside units: the places split by block (in a line) or by line (in a block); and
// the two digits of a cell that has no other.
void LinkUnitsAndCells(const Board& b, ChainGraph& g)
{
    // The places of a unit by the unit's cells as bits: three in a row of a line's block or a
    // block's row, and those of a block's columns.
    constexpr std::array<std::uint16_t, 3> ByThree = {0x7, 0x38, 0x1C0};
    constexpr std::array<std::uint16_t, 3> ByColumn = {0x49, 0x92, 0x124};
    for (int d = 1; d <= 9; ++d)
        for (int unit = 0; unit < 27; ++unit) {
            const std::uint16_t places = b.where[unit][d];
            if (DigitCount(places) < 2) continue;
            // The places split into the part of the first and one other part: those two nodes.
            const auto splitBy = [&](const std::array<std::uint16_t, 3>& parts, auto&& nodeOf) {
                int first = 0;
                while ((places & parts[first]) == 0) ++first;
                const std::uint16_t rest = places & static_cast<std::uint16_t>(~parts[first]);
                if (rest == 0) return;
                for (int second = first + 1; second < 3; ++second)
                    if ((rest & ~parts[second]) == 0)
                        g.LinkStrong(nodeOf(first), nodeOf(second), UnitLink(unit));
            };
            const int index = unit % 9;
            const auto segment = [&](int block, int i, bool across) {
                return g.segment[ChainGraph::SegmentOf(d, block, i, across)];
            };
            if (KindOf(unit) == UnitKind::Block) {
                splitBy(ByThree, [&](int i) { return segment(index, i, true); });
                splitBy(ByColumn, [&](int i) { return segment(index, i, false); });
            } else if (KindOf(unit) == UnitKind::Row) {
                splitBy(ByThree, [&](int k) { return segment(index / 3 * 3 + k, index % 3, true); });
            } else {
                splitBy(ByThree, [&](int k) { return segment(k * 3 + index / 3, index % 3, false); });
            }
        }
    for (int cell = 0; cell < 81; ++cell)
        if (b.digit[cell] == 0 && DigitCount(b.cand[cell]) == 2) {
            const int low = LowestDigit(b.cand[cell]);
            const int high = LowestDigit(static_cast<Mask>(b.cand[cell] & ~DigitBit(low)));
            g.LinkStrong(g.single[cell * 10 + low], g.single[cell * 10 + high], BivalueCell);
        }
}

// Every choice of size of the open cells, in lexical order, with its digits, leaving out those
// that have more than size + 1 digits already on the way: more cells only bring more digits.
template <typename Visit>
void ForEachFewDigitChoice(const Board& b, const PlaceList& open, int size, Visit&& visit)
{
    std::array<int, MaxAlmostLockedSize> chosen{};
    const int openCount = static_cast<int>(open.size());
    const auto choose = [&](const auto& self, int depth, int from, Mask digits) -> void {
        if (depth == size) {
            visit(std::span<const int>(chosen.data(), size), digits);
            return;
        }
        for (int i = from; i <= openCount - (size - depth); ++i) {
            const Mask more = digits | b.cand[open[i]];
            if (DigitCount(more) > size + 1) continue;
            chosen[depth] = i;
            self(self, depth + 1, i + 1, more);
        }
    };
    choose(choose, 0, 0, 0);
}

// Almost locked sets: n cells of a unit with n + 1 digits. Without one of the digits the cells
// hold all the others, so each digit missing from them puts every other one in.
void LinkAlmostLockedSets(const Board& b, ChainGraph& g)
{
    for (int unit = 0; unit < 27; ++unit) {
        PlaceList open;
        for (int cell : Geo().units[unit])
            if (b.digit[cell] == 0) open.push_back(cell);
        for (int size = 2; size <= std::min<int>(MaxAlmostLockedSize, static_cast<int>(open.size()) - 1); ++size)
            ForEachFewDigitChoice(b, open, size, [&](std::span<const int> chosen, Mask digits) {
                if (DigitCount(digits) != size + 1) return;
                AlmostLockedSet set;
                set.size = size;
                set.digits = digits;
                // Every unit lists its cells in ascending order, so the set's cells come sorted.
                for (int i = 0; i < size; ++i) set.cells[i] = open[chosen[i]];
                const std::span<const int> cells(set.cells.data(), size);
                // A set in one row or column of a block was met in that line already.
                if (KindOf(unit) == UnitKind::Block && (RowOf(cells.front()) == RowOf(cells.back()) ||
                                                         std::all_of(cells.begin(), cells.end(), [&](int c) {
                                                             return ColOf(c) == ColOf(cells.front());
                                                         })))
                    return;
                std::array<int, MaxAlmostLockedSize + 1> nodes{};
                int nodeCount = 0;
                for (int d : DigitBits(digits)) {
                    std::array<int, MaxAlmostLockedSize> holders{};
                    int holderCount = 0;
                    for (int cell : cells)
                        if (HasDigit(b.cand[cell], d)) holders[holderCount++] = cell;
                    nodes[nodeCount++] = g.Add(d, std::span<const int>(holders.data(), holderCount));
                }
                g.sets.push_back(set);
                // Each pair once: LinkStrong links both ways.
                for (int x = 0; x < nodeCount; ++x)
                    for (int y = x + 1; y < nodeCount; ++y)
                        g.LinkStrong(nodes[x], nodes[y], static_cast<int>(g.sets.size()) - 1);
            });
    }
}

// Weak links: a node that x sees whole has its first cell among the cells that see all of x;
// and the digits of one cell. A chain goes on from a node reached by a weak link only through a
// strong one, and takes a weak link only from a node reached by a strong one, so nodes without
// strong links are left out at both ends.
void WeakLinks(const Board& b, const ChainGraph& g, const LinkLists& strong, std::vector<LinkLists::Link>& weak)
{
    const int n = static_cast<int>(g.nodes.size());
    const auto linked = [&](int node) { return !strong.Of(node).empty(); };
    thread_local std::vector<LinkLists::Link> byFirstCellList;
    thread_local LinkLists byFirstCell;
    byFirstCellList.clear();
    for (int i = 0; i < n; ++i)
        if (linked(i)) byFirstCellList.push_back({g.nodes[i].cells[0] * 10 + g.nodes[i].digit, i});
    byFirstCell.Assign(810, byFirstCellList);
    weak.clear();
    for (int i = 0; i < n; ++i) {
        if (!linked(i)) continue;
        const ChainNode& x = g.nodes[i];
        (x.seenByAll & g.holders[x.digit]).ForEach([&](int cell) {
            for (int j : byFirstCell.Of(cell * 10 + x.digit)) {
                const ChainNode& y = g.nodes[j];
                if (!(x.bits & y.bits).Any() && !y.bits.Without(x.seenByAll).Any()) weak.push_back({i, j});
            }
        });
    }
    for (int cell = 0; cell < 81; ++cell)
        for (int x : DigitBits(b.cand[cell]))
            for (int y : DigitBits(b.cand[cell]))
                if (x != y && linked(g.single[cell * 10 + x]) && linked(g.single[cell * 10 + y]))
                    weak.push_back({g.single[cell * 10 + x], g.single[cell * 10 + y]});
}

void Make(const Board& b, ChainNetwork& network)
{
    ChainGraph& g = network.graph;
    g.Clear();
    AddNodes(b, g);
    LinkUnitsAndCells(b, g);
    LinkAlmostLockedSets(b, g);
    const int n = static_cast<int>(g.nodes.size());
    network.strong.AssignFirstOfEachPair(n, g.strongLinks);
    WeakLinks(b, g, network.strong, network.links);
    network.weak.Assign(n, network.links);
}

// The networks of the last boards asked for. The explainer asks for a board again a few
// networks later: where the techniques stop, a proof looks on the board their chains searched;
// a look-ahead's chain search may be on a board the solver searched before.
struct RecentNetworks {
    struct Kept {
        std::array<int, 81> digit{};
        std::array<Mask, 81> cand{};
        ChainNetwork network;
        std::uint64_t asked = 0;  // when it was last asked for; 0 for none yet
    };
    std::array<Kept, 8> kept;
    std::uint64_t asks = 0;
};

}  // namespace

const ChainNetwork& MakeNetwork(const Board& b)
{
    thread_local RecentNetworks recent;
    ++recent.asks;
    for (RecentNetworks::Kept& kept : recent.kept)
        if (kept.asked != 0 && kept.digit == b.digit && kept.cand == b.cand) {
            kept.asked = recent.asks;
            return kept.network;
        }
    RecentNetworks::Kept& oldest = *std::min_element(
        recent.kept.begin(), recent.kept.end(),
        [](const RecentNetworks::Kept& x, const RecentNetworks::Kept& y) { return x.asked < y.asked; });
    Make(b, oldest.network);
    oldest.digit = b.digit;
    oldest.cand = b.cand;
    oldest.asked = recent.asks;
    return oldest.network;
}

void AddCells(std::vector<int>& cells, const std::vector<int>& more)
{
    for (int cell : more)
        if (std::find(cells.begin(), cells.end(), cell) == cells.end()) cells.push_back(cell);
}

std::string RestOnStrongLink(const Board& b, const ChainNetwork& network, int from, int to, RestingOn& restsOn,
                             std::vector<int>& cells)
{
    const ChainGraph& g = network.graph;
    const ChainNode& x = g.nodes[from];
    const ChainNode& y = g.nodes[to];
    const int why = network.strong.Why(from, to);
    if (why == BivalueCell) {
        restsOn.Gone(y.cells[0], static_cast<Mask>(~b.cand[y.cells[0]]));
        return {};
    }
    if (why < BivalueCell) {
        std::vector<int> own = x.Cells();
        AddCells(own, y.Cells());
        restsOn.GoneFromUnitBut(UnitOfLink(why), y.digit, own);
        return {};
    }
    const AlmostLockedSet& set = g.sets[why];
    AddCells(cells, set.Cells());
    // The set holds its digits only, and the two nodes' digits only in the nodes' cells.
    for (int cell : set.Cells()) {
        restsOn.Gone(cell, static_cast<Mask>(~set.digits));
        if (!x.bits.Has(cell)) restsOn.Gone(cell, DigitBit(x.digit));
        if (!y.bits.Has(cell)) restsOn.Gone(cell, DigitBit(y.digit));
    }
    return CellList(set.Cells()) + " haben zusammen nur " + DigitList(DigitsOf(set.digits));
}

}  // namespace techniques
