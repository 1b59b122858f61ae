// The search for the shortest chains, on the chain networks of boards along hard paths: from
// every start at once it finds the chains that a breadth-first search from one start after the
// other finds, the same chains in the same order. The networks themselves: a board asked for
// again gets its own network, and a pair of nodes is linked once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "puzzles.h"
#include "solver/techniques.h"
#include "solver/techniques/board.h"
#include "solver/techniques/chain_network.h"
#include "solver/techniques/finders.h"
#include "top_puzzle_sample.h"

namespace {

using techniques::LinkLists;

// The shortest chains as the search defines them, start by start: from each start taken as false,
// breadth first along strong and weak links in turn, the first true state that accept takes ends
// the start's chain; the shortest of all, from the first starts that have one, up to most; with
// shortOnly none longer than the short chains.
template <typename Accept>
std::vector<std::vector<int>> StartByStart(const LinkLists& strong, const LinkLists& weak, Accept accept,
                                           std::size_t most, bool shortOnly)
{
    struct Entry {
        int state;
        int from;
        int depth;
    };
    const int nodeCount = strong.NodeCount();
    const int deepest = shortOnly ? techniques::ShortChain : std::numeric_limits<int>::max();
    std::vector<std::vector<int>> chains;
    int best = std::numeric_limits<int>::max();
    for (int start = 0; start < nodeCount; ++start) {
        if (strong.Of(start).empty()) continue;
        std::vector<Entry> queue{{2 * start, -1, 0}};
        std::vector<bool> seen(2 * static_cast<std::size_t>(nodeCount), false);
        seen[2 * start] = true;
        for (std::size_t head = 0; head < queue.size(); ++head) {
            const Entry entry = queue[head];
            if (entry.depth > best || entry.depth > deepest) break;
            const bool isTrue = entry.state % 2 == 1;
            if (isTrue && accept(start, entry.state / 2)) {
                std::vector<int> chain;
                for (int at = static_cast<int>(head); at >= 0; at = queue[at].from) chain.insert(chain.begin(), queue[at].state / 2);
                if (entry.depth < best) chains.clear();
                best = entry.depth;
                if (chains.size() < most) chains.push_back(std::move(chain));
                break;
            }
            for (const int next : (isTrue ? weak : strong).Of(entry.state / 2)) {
                const int state = 2 * next + (isTrue ? 0 : 1);
                if (seen[state]) continue;
                seen[state] = true;
                queue.push_back({state, static_cast<int>(head), entry.depth + 1});
            }
        }
    }
    return chains;
}

// Mixes two numbers into one that looks random, for an accept that takes pairs scattered over
// the network.
std::uint32_t Mix(int a, int b)
{
    std::uint32_t x = static_cast<std::uint32_t>(a) * 0x9E3779B1u ^ static_cast<std::uint32_t>(b) * 0x85EBCA77u;
    x ^= x >> 15;
    x *= 0x2C1B3C6Du;
    return x ^ (x >> 13);
}

// Takes scattered pairs of nodes that are equal modulo five, from starts that are not 3 modulo 7,
// and tells the search from all starts so beforehand, as the alternating chains' test of strikes
// does by digit and cell.
class NarrowingAccept {
public:
    bool operator()(int start, int node) const
    {
        return MayStart(start) && start % 5 == node % 5 && Mix(start, node) % 97 == 0;
    }
    bool MayStart(int start) const { return start % 7 != 3; }
    void BeginStarts(const std::vector<int>& starts)
    {
        ++searches;
        words_ = (starts.size() + 63) / 64;
        byResidue_.assign(5 * words_, 0);
        for (std::size_t i = 0; i < starts.size(); ++i)
            byResidue_[(starts[i] % 5) * words_ + i / 64] |= std::uint64_t{1} << (i % 64);
    }
    const std::uint64_t* StartsThatMay(int node) { return &byResidue_[(node % 5) * words_]; }

    int searches = 0;

private:
    std::size_t words_ = 0;
    std::vector<std::uint64_t> byResidue_;
};

// Calls visit with the chain network of every sixth board along the simplest-first paths of
// every fourth puzzle of the hard sample.
template <typename Visit>
void ForEachNetworkOfHardPaths(Visit&& visit)
{
    for (std::size_t p = 0; p < TopPuzzleSample.size(); p += 4) {
        DigitGrid grid = GridFromLine(TopPuzzleSample[p]);
        CandidateSet candidates = CandidatesOf(grid);
        for (int step = 0; step < 120; ++step) {
            const std::optional<Deduction> next = FindDeduction(grid, candidates);
            if (!next) break;
            if (step % 6 == 0) {
                SCOPED_TRACE("puzzle " + std::to_string(p) + " step " + std::to_string(step));
                const techniques::Board board = techniques::MakeBoard(grid, candidates);
                visit(board, techniques::MakeNetwork(board));
                if (::testing::Test::HasFailure()) return;
            }
            ApplyDeduction(grid, candidates, *next);
        }
    }
}

TEST(ChainSearch, FromEveryStartAtOnceFindsWhatASearchStartByStartFinds)
{
    int networks = 0, wideNetworks = 0, deepChains = 0;
    ForEachNetworkOfHardPaths([&](const techniques::Board&, const techniques::ChainNetwork& network) {
        const LinkLists& strong = network.strong;
        const LinkLists& weak = network.weak;
        int starts = 0;
        for (int node = 0; node < strong.NodeCount(); ++node) starts += !strong.Of(node).empty();
        ++networks;
        wideNetworks += starts > 128;
        // Pairs scattered over the network, found at many depths; rare ones, which may be further
        // than the short chains go; and chains that return to their start.
        const auto scattered = [](int start, int node) { return Mix(start, node) % 509 == 0; };
        const auto rare = [](int start, int node) { return Mix(start, node) % 60013 == 0; };
        const auto returning = [](int start, int node) { return start == node; };
        for (const std::size_t most : {std::size_t{1}, std::size_t{5}}) {
            EXPECT_EQ(techniques::ShortestChains(strong, weak, scattered, most),
                      StartByStart(strong, weak, scattered, most, false))
                << "most " << most;
            const std::vector<std::vector<int>> far = techniques::ShortestChains(strong, weak, rare, most);
            EXPECT_EQ(far, StartByStart(strong, weak, rare, most, false)) << "most " << most;
            EXPECT_EQ(techniques::ShortestChains(strong, weak, rare, most, true),
                      StartByStart(strong, weak, rare, most, true))
                << "most " << most;
            deepChains += !far.empty() && static_cast<int>(far.front().size()) - 1 > techniques::ShortChain;
            EXPECT_EQ(techniques::ShortestChains(strong, weak, returning, most),
                      StartByStart(strong, weak, returning, most, false))
                << "most " << most;
        }
        NarrowingAccept narrowing;
        EXPECT_EQ(techniques::ShortestChains(strong, weak, narrowing, 5),
                  StartByStart(strong, weak, [&](int start, int node) { return narrowing(start, node); }, 5, false));
        EXPECT_EQ(narrowing.searches, 1);
    });
    EXPECT_GT(networks, 20);
    // Networks with more starts than two words of bits hold.
    EXPECT_GT(wideNetworks, 0);
    // Some chains are longer than the short ones that every start is searched for first.
    EXPECT_GT(deepChains, 0);
}

void ExpectSameNetwork(const techniques::ChainNetwork& network, const techniques::ChainNetwork& made)
{
    ASSERT_EQ(network.graph.nodes.size(), made.graph.nodes.size());
    for (std::size_t i = 0; i < made.graph.nodes.size(); ++i) {
        EXPECT_EQ(network.graph.nodes[i].digit, made.graph.nodes[i].digit) << "node " << i;
        EXPECT_EQ(network.graph.nodes[i].Cells(), made.graph.nodes[i].Cells()) << "node " << i;
        const auto strong = network.strong.Of(static_cast<int>(i)), madeStrong = made.strong.Of(static_cast<int>(i));
        const auto weak = network.weak.Of(static_cast<int>(i)), madeWeak = made.weak.Of(static_cast<int>(i));
        EXPECT_TRUE(std::equal(strong.begin(), strong.end(), madeStrong.begin(), madeStrong.end())) << "node " << i;
        EXPECT_TRUE(std::equal(weak.begin(), weak.end(), madeWeak.begin(), madeWeak.end())) << "node " << i;
        for (const int to : madeStrong)
            EXPECT_EQ(network.strong.Why(static_cast<int>(i), to), made.strong.Why(static_cast<int>(i), to));
    }
}

// The network has a node for each candidate of the board, and for no other digit in a cell.
void ExpectNodesOfTheBoard(const techniques::ChainNetwork& network, const techniques::Board& board)
{
    for (int cell = 0; cell < 81; ++cell)
        for (int d = 1; d <= 9; ++d)
            EXPECT_EQ(network.graph.single[cell * 10 + d] >= 0, techniques::HasDigit(board.cand[cell], d))
                << "cell " << cell << " digit " << d;
}

// A board asked for again gets its own network, whether it was one of the last few boards or
// longer ago, and among boards with the same digits.
TEST(ChainNetwork, ABoardAskedForAgainGetsItsOwnNetwork)
{
    DigitGrid grid = GridFromLine(TopPuzzleSample[3]);
    CandidateSet candidates = CandidatesOf(grid);
    std::vector<techniques::Board> boards;
    std::vector<techniques::ChainNetwork> made;
    for (int step = 0; step < 200 && boards.size() < 12; ++step) {
        const std::optional<Deduction> next = FindDeduction(grid, candidates);
        if (!next) break;
        if (next->Placements.empty()) {
            boards.push_back(techniques::MakeBoard(grid, candidates));
            made.push_back(techniques::MakeNetwork(boards.back()));
            ExpectNodesOfTheBoard(made.back(), boards.back());
        }
        ApplyDeduction(grid, candidates, *next);
    }
    ASSERT_EQ(boards.size(), 12u);
    EXPECT_EQ(boards[10].digit, boards[11].digit);
    for (std::size_t i = boards.size(); i-- > 0;) {
        SCOPED_TRACE("board " + std::to_string(i));
        ExpectSameNetwork(techniques::MakeNetwork(boards[i]), made[i]);
    }
    ExpectSameNetwork(techniques::MakeNetwork(boards[5]), made[5]);
}

// A pair of nodes linked again, for another reason or the same, keeps its first link and its
// place in the node's list; the other nodes' lists keep their order.
// Whether "start or end is true" strikes something, or a chain back to a single cell places it,
// worked out from the cells: with one digit, the digit in a cell that sees every cell of both;
// with two single cells, another digit of the one cell, or one's digit in the other when they see
// each other.
bool StrikesOrPlaces(const techniques::Board& b, const techniques::ChainGraph& g, int start, int end)
{
    const techniques::ChainNode& x = g.nodes[start];
    const techniques::ChainNode& y = g.nodes[end];
    if (start == end && x.cellCount == 1) return true;
    if (x.digit == y.digit) {
        for (int cell = 0; cell < 81; ++cell) {
            if (!techniques::HasDigit(b.cand[cell], x.digit)) continue;
            bool seesAll = true;
            for (const techniques::ChainNode* node : {&x, &y})
                for (int i = 0; i < node->cellCount; ++i) seesAll = seesAll && techniques::Sees(cell, node->cells[i]);
            if (seesAll) return true;
        }
        return false;
    }
    if (x.cellCount != 1 || y.cellCount != 1) return false;
    const int c1 = x.cells[0], c2 = y.cells[0];
    if (c1 == c2) return techniques::DigitCount(b.cand[c1]) > 2;
    return techniques::Sees(c1, c2) &&
           (techniques::HasDigit(b.cand[c1], y.digit) || techniques::HasDigit(b.cand[c2], x.digit));
}

// The alternating chains that strike something are the shortest that a search start by start
// finds with the strikes worked out anew: the search passes over no start that may strike.
TEST(ChainSearch, StrikingChainsAreTheShortestThatStrike)
{
    int found = 0;
    ForEachNetworkOfHardPaths([&](const techniques::Board& b, const techniques::ChainNetwork& network) {
        const auto strikes = [&](int start, int end) { return StrikesOrPlaces(b, network.graph, start, end); };
        const std::vector<std::vector<int>> chains = techniques::ShortestStrikingChains(b, network, 8);
        EXPECT_EQ(chains, StartByStart(network.strong, network.weak, strikes, 8, false));
        found += !chains.empty();
    });
    EXPECT_GT(found, 20);
}

// Graphs of random links, wider than the networks of boards: the search keeps a state's bits of
// the starts in a number of words that it knows when the program is built, up to a number, and
// counts them at run time beyond it.
TEST(ChainSearch, FromEveryStartAtOnceOnWideGraphs)
{
    for (const int nodes : {40, 300, 700}) {
        std::vector<LinkLists::Link> strongLinks, weakLinks;
        for (int node = 0; node < nodes; ++node)
            for (int k = 0; k < 5; ++k) {
                const int other = static_cast<int>(Mix(node, k) % static_cast<std::uint32_t>(nodes));
                if (other == node) continue;
                auto& links = k < 2 ? strongLinks : weakLinks;
                links.push_back({node, other});
                links.push_back({other, node});
            }
        LinkLists strong, weak;
        strong.AssignFirstOfEachPair(nodes, strongLinks);
        weak.AssignFirstOfEachPair(nodes, weakLinks);
        const auto scattered = [](int start, int node) { return Mix(start, node) % 2003 == 0; };
        const std::vector<std::vector<int>> chains = techniques::ShortestChains(strong, weak, scattered, 5);
        EXPECT_FALSE(chains.empty()) << nodes << " nodes";
        EXPECT_EQ(chains, StartByStart(strong, weak, scattered, 5, false)) << nodes << " nodes";
    }
}

TEST(ChainSearch, LinkListsKeepTheFirstLinkOfEachPair)
{
    const std::vector<LinkLists::Link> links = {{0, 2, 7}, {1, 0, 3}, {0, 1, 5}, {0, 2, 9}, {2, 0, 4},
                                                {0, 1, 5}, {1, 0, 8}, {3, 1, 1}, {0, 3, 6}, {1, 2, 2}};
    LinkLists lists;
    lists.AssignFirstOfEachPair(4, links);
    ASSERT_EQ(lists.NodeCount(), 4);
    const std::vector<std::vector<int>> to = {{2, 1, 3}, {0, 2}, {0}, {1}};
    const std::vector<std::vector<int>> why = {{7, 5, 6}, {3, 2}, {4}, {1}};
    for (int node = 0; node < 4; ++node) {
        const std::span<const int> of = lists.Of(node);
        EXPECT_EQ(std::vector<int>(of.begin(), of.end()), to[node]) << "node " << node;
        for (std::size_t i = 0; i < to[node].size(); ++i)
            EXPECT_EQ(lists.Why(node, to[node][i]), why[node][i]) << "node " << node << " to " << to[node][i];
    }
    // Filled again with fewer nodes and no repeats, nothing of the first filling is left.
    lists.AssignFirstOfEachPair(2, {{1, 0, 3}, {0, 1, 5}});
    EXPECT_EQ(lists.Why(0, 1), 5);
    EXPECT_EQ(lists.Why(1, 0), 3);
    EXPECT_EQ(lists.Of(0).size() + lists.Of(1).size(), 2u);
}

}  // namespace
