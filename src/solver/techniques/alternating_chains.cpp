// Alternating inference chains over the chain network: from a node taken as false, strong and
// weak links in turn to a node reached as true; whatever sees both ends goes, and a chain that
// returns to its start as true places it.
#include <algorithm>
#include <array>
#include <limits>

#include "solver/techniques/chain_network.h"
#include "solver/techniques/chain_words.h"
#include "solver/techniques/finders.h"
#include "solver/techniques/wording.h"

namespace techniques {

namespace {

// Whether "start or end is true" strikes anything, asked for one start after the other: what the
// start alone decides is kept until the next start.
class StrikeTest {
public:
    StrikeTest(const Board& b, const ChainGraph& g) : b_(b), g_(g) {}

    // A chain that returns to a start of one cell places it, as well.
    bool operator()(int start, int end)
    {
        if (start != start_) Begin(start);
        const ChainNode& y = g_.nodes[end];
        if (start == end && x_->cellCount == 1) return true;
        if (x_->digit == y.digit) return (struck_ & y.seenByAll).Any();
        if (x_->cellCount != 1 || y.cellCount != 1) return false;
        const int c1 = x_->cells[0], c2 = y.cells[0];
        if (c1 == c2) return (b_.cand[c1] & ~DigitBit(x_->digit) & ~DigitBit(y.digit)) != 0;
        return Sees(c1, c2) && (HasDigit(b_.cand[c1], y.digit) || HasDigit(b_.cand[c2], x_->digit));
    }

    // A node of several cells strikes something only with a node of its digit, where a cell that
    // sees both holds it; none where no cell sees all of its own.
    bool MayStart(int start) const
    {
        const ChainNode& x = g_.nodes[start];
        return x.cellCount == 1 || (x.seenByAll & g_.holders[x.digit]).Any();
    }

    // A chain strikes something only between nodes of one digit, or between single cells that
    // are one cell or see each other.
    void BeginStarts(const std::vector<int>& starts)
    {
        words_ = (starts.size() + 63) / 64;
        byDigit_.assign(10 * words_, 0);
        nearSingle_.assign(81 * words_, 0);
        may_.resize(words_);
        none_.assign(words_, 0);
        for (std::size_t i = 0; i < starts.size(); ++i) {
            const ChainNode& x = g_.nodes[starts[i]];
            const std::uint64_t bit = std::uint64_t{1} << (i % 64);
            byDigit_[x.digit * words_ + i / 64] |= bit;
            if (x.cellCount != 1) continue;
            nearSingle_[x.cells[0] * words_ + i / 64] |= bit;
            PeerBits()[x.cells[0]].ForEach([&](int peer) { nearSingle_[peer * words_ + i / 64] |= bit; });
        }
    }
    const std::uint64_t* StartsThatMay(int end)
    {
        const ChainNode& y = g_.nodes[end];
        const std::uint64_t* sameDigit = &byDigit_[y.digit * words_];
        // A node of several cells that no cell sees whole ends no chain that strikes.
        if (y.cellCount != 1) return (y.seenByAll & g_.holders[y.digit]).Any() ? sameDigit : none_.data();
        const std::uint64_t* near = &nearSingle_[y.cells[0] * words_];
        for (std::size_t w = 0; w < words_; ++w) may_[w] = sameDigit[w] | near[w];
        return may_.data();
    }

private:
    void Begin(int start)
    {
        start_ = start;
        x_ = &g_.nodes[start];
        struck_ = x_->seenByAll & g_.holders[x_->digit];
    }

    const Board& b_;
    const ChainGraph& g_;
    int start_ = -1;
    const ChainNode* x_ = nullptr;
    CellBits struck_;  // the start's digit where it sees every cell of the start
    // For a search from all starts, a bit for each start: those of each digit, and the single
    // cells in or beside each cell.
    std::size_t words_ = 0;
    std::vector<std::uint64_t> byDigit_, nearSingle_, may_, none_;
};

// What "start or end is true" strikes.
Strikes ChainStrikes(const Board& b, const ChainGraph& g, int start, int end)
{
    Strikes strikes(b);
    const ChainNode& x = g.nodes[start];
    const ChainNode& y = g.nodes[end];
    if (x.digit == y.digit) {
        (x.seenByAll & y.seenByAll & g.holders[x.digit]).ForEach([&](int cell) { strikes.Add(cell, x.digit); });
        return strikes;
    }
    if (x.cellCount != 1 || y.cellCount != 1) return strikes;
    const int c1 = x.cells[0], c2 = y.cells[0];
    if (c1 == c2) {
        strikes.AddMask(c1, static_cast<Mask>(AllDigits & ~DigitBit(x.digit) & ~DigitBit(y.digit)));
    } else if (Sees(c1, c2)) {
        strikes.Add(c1, y.digit);
        strikes.Add(c2, x.digit);
    }
    return strikes;
}

Deduction ChainDeduction(const Board& b, const ChainNetwork& network, const std::vector<int>& path)
{
    const ChainGraph& g = network.graph;
    ChainWording words;
    std::vector<int> cells;
    Mask digits = 0;
    RestingOn restsOn(b);
    for (std::size_t i = 0; i < path.size(); ++i) {
        const ChainNode& node = g.nodes[path[i]];
        digits |= DigitBit(node.digit);
        AddCells(cells, node.Cells());
        words.nodes.push_back({node.digit, node.Cells()});
        words.notes.emplace_back();
        if (i % 2 == 1) words.notes.back() = RestOnStrongLink(b, network, path[i - 1], path[i], restsOn, cells);
    }
    const ChainNode& first = g.nodes[path.front()];
    if (path.front() == path.back() && first.cellCount == 1) {
        Deduction deduction = Placement(Technique::AlternatingChain, first.cells[0], first.digit, cells, std::nullopt,
                                        restsOn, ChainPlacementSentence(words));
        deduction.Digits = DigitsOf(digits);
        return deduction;
    }
    Deduction deduction = Elimination(Technique::AlternatingChain, cells, DigitsOf(digits), std::nullopt,
                                      ChainStrikes(b, g, path.front(), path.back()), restsOn, ChainReason(words));
    deduction.BriefReason = NameOf(Technique::AlternatingChain) + ChainBrief(words);
    return deduction;
}

}  // namespace

std::vector<std::vector<int>> ShortestStrikingChains(const Board& b, const ChainNetwork& network, std::size_t most)
{
    StrikeTest strikesOrPlaces(b, network.graph);
    return ShortestChains(network.strong, network.weak, strikesOrPlaces, most);
}

Found FindAlternatingChain(const Board& b)
{
    const ChainNetwork& network = MakeNetwork(b);
    const std::vector<std::vector<int>> best = ShortestStrikingChains(b, network, 1);
    if (best.empty()) return std::nullopt;
    return ChainDeduction(b, network, best.front());
}

namespace {

// A search keeps this many chains at most, of the equally short ones it looks at: those that
// strike something that no chain before them strikes. A chain and the same chain read backwards
// strike the same, and many chains strike one candidate.
constexpr std::size_t KeptChains = 8;
constexpr std::size_t ChainsLookedAt = 24;

// The kept chain narrowed to what it still strikes, when its digits still stand.
Found StillHolds(const Board& b, const ChainMemory::Kept& kept)
{
    for (const CellDigit& node : kept.nodes)
        if (!HasDigit(b.cand[CellNumber(node.Col, node.Row)], node.Digit)) return std::nullopt;
    if (!kept.deduction.Placements.empty()) return kept.deduction;
    std::vector<CellDigit> strikes;
    for (const CellDigit& e : kept.deduction.Eliminations)
        if (HasDigit(b.cand[CellNumber(e.Col, e.Row)], e.Digit)) strikes.push_back(e);
    if (strikes.empty()) return std::nullopt;
    if (strikes.size() == kept.deduction.Eliminations.size()) return kept.deduction;
    return NarrowedTo(kept.deduction, std::move(strikes));
}

}  // namespace

Found FindAlternatingChain(const Board& b, ChainMemory& memory)
{
    while (!memory.kept.empty()) {
        Found found = StillHolds(b, memory.kept.front());
        memory.kept.erase(memory.kept.begin());
        if (found) return found;
    }
    const ChainNetwork& network = MakeNetwork(b);
    const ChainGraph& g = network.graph;
    const std::vector<std::vector<int>> chains = ShortestStrikingChains(b, network, ChainsLookedAt);
    if (chains.empty()) return std::nullopt;
    std::array<Mask, 81> struck{};
    const auto strikesMore = [&](const std::vector<int>& chain) {
        if (chain.front() == chain.back() && g.nodes[chain.front()].cellCount == 1) return true;
        bool more = false;
        for (const CellDigit& e : ChainStrikes(b, g, chain.front(), chain.back()).List()) {
            Mask& digits = struck[CellNumber(e.Col, e.Row)];
            more = more || !HasDigit(digits, e.Digit);
            digits |= DigitBit(e.Digit);
        }
        return more;
    };
    strikesMore(chains.front());
    for (std::size_t i = 1; i < chains.size() && memory.kept.size() < KeptChains; ++i) {
        if (!strikesMore(chains[i])) continue;
        ChainMemory::Kept kept{ChainDeduction(b, network, chains[i]), {}};
        for (int node : chains[i])
            for (int cell : g.nodes[node].Cells()) kept.nodes.push_back({ColOf(cell), RowOf(cell), g.nodes[node].digit});
        memory.kept.push_back(std::move(kept));
    }
    return ChainDeduction(b, network, chains.front());
}

Found FindAnyPlacingChain(const Board& b)
{
    const ChainNetwork& network = MakeNetwork(b);
    const ChainGraph& g = network.graph;
    const std::vector<std::vector<int>> best = ShortestChains(
        network.strong, network.weak,
        [&](int start, int end) { return start == end && g.nodes[start].cellCount == 1; }, 1, true);
    if (best.empty()) return std::nullopt;
    return ChainDeduction(b, network, best.front());
}

Found FindPlacingChain(const Board& b, int cell, int d)
{
    return PlacingChainFor(b, MakeNetwork(b), cell, d);
}

int PlacingChainLinks(const Board& b, const ChainNetwork& network, int cell, int d, int fewerThan)
{
    if (!HasDigit(b.cand[cell], d)) return std::numeric_limits<int>::max();
    const int start = network.graph.single[cell * 10 + d];
    if (start < 0 || network.strong.Of(start).empty()) return std::numeric_limits<int>::max();
    const std::vector<int> chain =
        ShortestChainFrom(start, network.strong, network.weak, [&](int node) { return node == start; }, fewerThan);
    return chain.empty() ? std::numeric_limits<int>::max() : static_cast<int>(chain.size()) - 1;
}

Found PlacingChainFor(const Board& b, const ChainNetwork& network, int cell, int d)
{
    if (!HasDigit(b.cand[cell], d)) return std::nullopt;
    const int start = network.graph.single[cell * 10 + d];
    if (start < 0 || network.strong.Of(start).empty()) return std::nullopt;
    const std::vector<int> chain =
        ShortestChainFrom(start, network.strong, network.weak, [&](int node) { return node == start; });
    if (chain.empty()) return std::nullopt;
    return ChainDeduction(b, network, chain);
}

}  // namespace techniques
