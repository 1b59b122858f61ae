// The network of chains shared by the chain techniques: nodes (a digit in one cell, in a group of
// cells where a block meets a line, or in the cells of an almost locked set that hold it),
// strong links (a cell with two candidates, a unit whose places for the digit fall into two
// nodes, two digits of an almost locked set) and weak links (two digits of one cell, the same
// digit in two nodes whose cells all see each other).
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "solver/techniques/board.h"
#include "solver/techniques/chain_search.h"

namespace techniques {

// The largest almost locked set that a chain may pass through.
constexpr int MaxAlmostLockedSize = 4;

// Why a strong link holds: an almost locked set (its number, 0 and up), a cell with two
// candidates, or a unit with the digit's places in the two nodes.
constexpr int BivalueCell = -1;
constexpr int UnitLink(int unit) { return -2 - unit; }
constexpr int UnitOfLink(int why) { return -2 - why; }

struct ChainNode {
    int digit = 0;
    int cellCount = 0;
    std::array<int, MaxAlmostLockedSize> cells{};
    CellBits bits;
    CellBits seenByAll;  // the cells that see every cell of the node

    std::vector<int> Cells() const { return {cells.begin(), cells.begin() + cellCount}; }
};

struct AlmostLockedSet {
    std::array<int, MaxAlmostLockedSize> cells{};
    int size = 0;
    Mask digits = 0;

    std::vector<int> Cells() const { return {cells.begin(), cells.begin() + size}; }
};

// Nodes of several cells by their key (never 0): an open table that keeps its memory from one
// search to the next, emptied slot by slot.
class NodeIndex {
public:
    void Clear()
    {
        if (keys_.empty()) Resize(4096);
        for (const std::size_t slot : used_) keys_[slot] = 0;
        used_.clear();
        count_ = 0;
    }
    int Find(std::uint64_t key) const
    {
        for (std::size_t i = Slot(key);; i = (i + 1) & (keys_.size() - 1)) {
            if (keys_[i] == key) return nodes_[i];
            if (keys_[i] == 0) return -1;
        }
    }
    void Insert(std::uint64_t key, int node)
    {
        if (2 * (count_ + 1) > keys_.size()) Grow();
        std::size_t i = Slot(key);
        while (keys_[i] != 0) i = (i + 1) & (keys_.size() - 1);
        keys_[i] = key;
        nodes_[i] = node;
        used_.push_back(i);
        ++count_;
    }

private:
    std::size_t Slot(std::uint64_t key) const
    {
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & (keys_.size() - 1);
    }
    void Resize(std::size_t size)
    {
        keys_.assign(size, 0);
        nodes_.assign(size, -1);
    }
    void Grow()
    {
        const std::vector<std::uint64_t> keys = keys_;
        const std::vector<int> nodes = nodes_;
        Resize(2 * keys.size());
        used_.clear();
        count_ = 0;
        for (std::size_t i = 0; i < keys.size(); ++i)
            if (keys[i] != 0) Insert(keys[i], nodes[i]);
    }

    std::vector<std::uint64_t> keys_;
    std::vector<int> nodes_;
    std::vector<std::size_t> used_;
    std::size_t count_ = 0;
};

struct ChainGraph {
    std::vector<ChainNode> nodes;
    std::vector<AlmostLockedSet> sets;
    std::array<CellBits, 10> holders;          // the cells where each digit is a candidate
    std::vector<LinkLists::Link> strongLinks;  // both ways, a pair may come more than once
    std::array<int, 810> single;               // the node of a digit in one cell: cell * 10 + digit
    // The node of a digit where a block meets a line, by SegmentOf; -1 where it has no place.
    std::array<int, 10 * 9 * 6> segment;
    NodeIndex index;                           // the nodes of several cells

    void Clear()
    {
        nodes.clear();
        sets.clear();
        holders = {};
        strongLinks.clear();
        single.fill(-1);
        index.Clear();
    }

    // A block's three rows (across) or columns, i from 0, for each digit.
    static constexpr int SegmentOf(int d, int block, int i, bool across)
    {
        return (d * 9 + block) * 6 + i * 2 + (across ? 1 : 0);
    }

    // Seven bits a cell, in ascending order; nodes have at most MaxAlmostLockedSize cells, so
    // that the key stays unique.
    static_assert(7 * MaxAlmostLockedSize + 4 <= 64);
    static std::uint64_t Key(int d, std::span<const int> cells)
    {
        std::uint64_t key = 0;
        for (int cell : cells) key = (key << 7) | static_cast<std::uint64_t>(cell + 1);
        return (key << 4) | static_cast<std::uint64_t>(d);
    }
    int Find(int d, std::span<const int> cells) const
    {
        if (cells.size() == 1) return single[cells[0] * 10 + d];
        return index.Find(Key(d, cells));
    }
    int Add(int d, std::span<const int> cells)
    {
        if (cells.size() == 1) {
            int& known = single[cells[0] * 10 + d];
            if (known < 0) known = Append(d, cells);
            return known;
        }
        const std::uint64_t key = Key(d, cells);
        if (const int known = index.Find(key); known >= 0) return known;
        const int added = Append(d, cells);
        index.Insert(key, added);
        return added;
    }
    // A node not known yet; Add finds it again only once it is indexed.
    int Append(int d, std::span<const int> cells)
    {
        ChainNode node;
        node.digit = d;
        node.cellCount = static_cast<int>(cells.size());
        node.seenByAll = CellBits::All();
        for (std::size_t i = 0; i < cells.size(); ++i) {
            node.cells[i] = cells[i];
            node.bits.Set(cells[i]);
            node.seenByAll &= PeerBits()[cells[i]];
        }
        nodes.push_back(node);
        return static_cast<int>(nodes.size()) - 1;
    }
    // Links a and b both ways; a pair linked again keeps its first reason (see
    // LinkLists::AssignFirstOfEachPair).
    void LinkStrong(int a, int b, int why)
    {
        if (a < 0 || b < 0 || a == b) return;
        strongLinks.push_back({a, b, why});
        strongLinks.push_back({b, a, why});
    }
};

// The board's chain graph with its strong and weak links, in memory kept from one search to
// the next on the same thread.
struct ChainNetwork {
    ChainGraph graph;
    LinkLists strong, weak;
    std::vector<LinkLists::Link> links;
};

// The network of the board. The networks of the last few boards are kept on each thread, so a
// board asked for again is not made anew; the network given holds until the thread's next call.
const ChainNetwork& MakeNetwork(const Board& b);

// What the strong link from a node taken as false to the next one, taken as true, rests on: its
// premises are added to restsOn, the cells of an almost locked set behind it to cells; the answer
// is the note that says why it holds when that is an almost locked set, else empty.
std::string RestOnStrongLink(const Board& b, const ChainNetwork& network, int from, int to, RestingOn& restsOn,
                             std::vector<int>& cells);

void AddCells(std::vector<int>& cells, const std::vector<int>& more);

}  // namespace techniques
