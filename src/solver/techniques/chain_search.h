// What the chain techniques share: sets of cells as bits, links as flat lists, and the search
// for the shortest chain of alternating strong and weak links.
#pragma once

#include <algorithm>
#include <bit>
#include <concepts>
#include <cstdint>
#include <limits>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "solver/techniques/board.h"

namespace techniques {

// Links from each node to others, in the order they were added, as one flat list; each link may
// carry a number that says why it holds.
class LinkLists {
public:
    struct Link {
        int from = 0;
        int to = 0;
        int why = -1;
    };
    // Each node keeps its links in the order of the list. The lists keep their memory when
    // they are filled again, as the searches do for every board.
    void Assign(int nodeCount, const std::vector<Link>& links)
    {
        first_.assign(nodeCount + 1, 0);
        for (const Link& link : links) ++first_[link.from + 1];
        for (int node = 0; node < nodeCount; ++node) first_[node + 1] += first_[node];
        to_.resize(links.size());
        why_.resize(links.size());
        next_.assign(first_.begin(), first_.end() - 1);
        for (const Link& link : links) {
            to_[next_[link.from]] = link.to;
            why_[next_[link.from]++] = link.why;
        }
    }
    // As Assign, with each pair of nodes once: the first of its links in the list.
    void AssignFirstOfEachPair(int nodeCount, const std::vector<Link>& links)
    {
        Assign(nodeCount, links);
        seenFrom_.assign(nodeCount, -1);
        int kept = 0;
        for (int node = 0; node < nodeCount; ++node) {
            const int begin = first_[node], end = first_[node + 1];
            first_[node] = kept;
            for (int i = begin; i < end; ++i) {
                if (seenFrom_[to_[i]] == node) continue;
                seenFrom_[to_[i]] = node;
                to_[kept] = to_[i];
                why_[kept++] = why_[i];
            }
        }
        first_[nodeCount] = kept;
        to_.resize(kept);
        why_.resize(kept);
    }
    int NodeCount() const { return static_cast<int>(first_.size()) - 1; }
    std::span<const int> Of(int node) const
    {
        return {to_.data() + first_[node], static_cast<std::size_t>(first_[node + 1] - first_[node])};
    }
    // Why the first link node -> to holds, or -1.
    int Why(int node, int to) const
    {
        const std::span<const int> links = Of(node);
        const auto it = std::find(links.begin(), links.end(), to);
        return it == links.end() ? -1 : why_[first_[node] + (it - links.begin())];
    }

private:
    std::vector<int> first_;
    std::vector<int> to_;
    std::vector<int> why_;
    std::vector<int> next_;
    std::vector<int> seenFrom_;  // the last node that listed a link to each node
};

// Which states a search has reached, kept from one search to the next: a state is reached when
// its mark is the number of the current search, so that nothing is cleared between searches.
class SearchMarks {
public:
    // The states reached in one search. A value of its own, so that the search's number stays
    // in a register while the marks are written.
    class Search {
    public:
        // Marks the state reached; false when it was already.
        bool Reach(int state)
        {
            if (marks_[state] == number_) return false;
            marks_[state] = number_;
            return true;
        }

    private:
        friend class SearchMarks;
        Search(std::uint32_t* marks, std::uint32_t number) : marks_(marks), number_(number) {}
        std::uint32_t* marks_;
        std::uint32_t number_;
    };

    // Makes room for the states and begins a new search.
    Search NewSearch(std::size_t states)
    {
        if (marks_.size() < states || searches_ == std::numeric_limits<std::uint32_t>::max()) {
            marks_.assign(std::max(marks_.size(), states), 0);
            searches_ = 0;
        }
        return Search(marks_.data(), ++searches_);
    }

private:
    std::vector<std::uint32_t> marks_;
    std::uint32_t searches_ = 0;
};

// Chains up to this many links are searched from every start first.
inline constexpr int ShortChain = 9;

// An accept that knows beforehand which starts it may take at a node: told the starts in their
// order of bits when a search from all of them begins, it gives for a node the bits of the starts
// it may take there, and never takes another.
template <typename Accept>
concept NarrowsStarts = requires(Accept& accept, const std::vector<int>& starts, int node) {
    accept.BeginStarts(starts);
    { accept.StartsThatMay(node) } -> std::same_as<const std::uint64_t*>;
};

// An accept that knows of some nodes that it takes no chain from them: they are no start.
template <typename Accept>
concept PassesOverStarts = requires(Accept& accept, int node) {
    { accept.MayStart(node) } -> std::same_as<bool>;
};

// A breadth-first search from every start at once, one depth after the other, for the depth at
// which the first chain that accept takes ends: each state carries the set of starts that reach
// it first at the depth, a bit for each start, so that a link is followed once for all of them.
// The breadth-first search from one start reaches the same states at the same depths, so this
// finds the depth of the shortest chains and the starts that have one.
class AllStartsSearch {
public:
    struct Result {
        int depth = -1;           // the links of the shortest chains; -1 when there is none
        std::vector<int> starts;  // the first starts (most asked for) with a chain that long
        std::vector<int> cut;     // without one: the starts still reaching further at the limit
    };

    template <typename Accept>
    Result Run(const LinkLists& strong, const LinkLists& weak, Accept&& accept, std::size_t most, int limit)
    {
        starts_.clear();
        for (int node = 0; node < strong.NodeCount(); ++node) {
            if (strong.Of(node).empty()) continue;
            if constexpr (PassesOverStarts<std::remove_reference_t<Accept>>)
                if (!accept.MayStart(node)) continue;
            starts_.push_back(node);
        }
        Begin(strong);
        if constexpr (NarrowsStarts<std::remove_reference_t<Accept>>) accept.BeginStarts(starts_);
        Result result;
        for (int depth = 0; !current_.empty(); ++depth) {
            const bool isTrue = depth % 2 == 1;
            if (isTrue && AcceptAny(accept, most, result)) {
                result.depth = depth;
                break;
            }
            if (depth == limit) {
                result.cut = StartsOf(Union());
                break;
            }
            Expand(isTrue ? weak : strong, isTrue ? 0 : 1);
        }
        End();
        return result;
    }

private:
    using Word = std::uint64_t;

    Word* Bits(std::vector<Word>& bits, int state) { return bits.data() + static_cast<std::size_t>(state) * words_; }

    // The states reached are 0 between searches, so that a search clears only what it used; the
    // bits of a depth are written when a state is first reached at it.
    void Begin(const LinkLists& strong)
    {
        const int nodeCount = strong.NodeCount();
        words_ = (starts_.size() + 63) / 64;
        const std::size_t states = 2 * static_cast<std::size_t>(nodeCount);
        if (reached_.size() < states * words_) {
            reached_.resize(states * words_);
            now_.resize(states * words_);
            next_.resize(states * words_);
        }
        if (listed_.size() < states) listed_.resize(states);
        current_.clear();
        for (std::size_t i = 0; i < starts_.size(); ++i) {
            const int state = 2 * starts_[i];
            std::fill_n(Bits(now_, state), words_, 0);
            Bits(now_, state)[i / 64] |= Word{1} << (i % 64);
            Bits(reached_, state)[i / 64] |= Word{1} << (i % 64);
            current_.push_back(state);
        }
        touched_ = current_;
    }

    void End()
    {
        for (const int state : touched_) std::fill_n(Bits(reached_, state), words_, 0);
    }

    // Offers accept every start and true state of the current depth; notes the starts it takes,
    // the first most of them by number.
    template <typename Accept>
    bool AcceptAny(Accept&& accept, std::size_t most, Result& result)
    {
        found_.assign(words_, 0);
        bool any = false;
        for (const int state : current_) {
            const Word* bits = Bits(now_, state);
            const Word* may = nullptr;
            if constexpr (NarrowsStarts<std::remove_reference_t<Accept>>) may = accept.StartsThatMay(state >> 1);
            for (std::size_t w = 0; w < words_; ++w)
                for (Word rest = bits[w] & ~found_[w] & (may ? may[w] : ~Word{0}); rest != 0; rest &= rest - 1) {
                    const int i = static_cast<int>(64 * w) + std::countr_zero(rest);
                    if (!accept(starts_[i], state >> 1)) continue;
                    found_[w] |= Word{1} << (i % 64);
                    any = true;
                }
        }
        if (!any) return false;
        result.starts = StartsOf(found_);
        if (result.starts.size() > most) result.starts.resize(most);
        return true;
    }

    std::vector<Word> Union()
    {
        std::vector<Word> all(words_, 0);
        for (const int state : current_) {
            const Word* bits = Bits(now_, state);
            for (std::size_t w = 0; w < words_; ++w) all[w] |= bits[w];
        }
        return all;
    }

    std::vector<int> StartsOf(const std::vector<Word>& bits) const
    {
        std::vector<int> starts;
        for (std::size_t w = 0; w < words_; ++w)
            for (Word rest = bits[w]; rest != 0; rest &= rest - 1)
                starts.push_back(starts_[64 * w + std::countr_zero(rest)]);
        return starts;
    }

    // The next depth: every start of a state goes on along its links to the states it has not
    // reached yet.
    void Expand(const LinkLists& links, int toTrue)
    {
        // The usual numbers of words are known when the program is built, so that their loops
        // unroll.
        switch (words_) {
        case 1: return ExpandBy<1>(links, toTrue);
        case 2: return ExpandBy<2>(links, toTrue);
        case 3: return ExpandBy<3>(links, toTrue);
        case 4: return ExpandBy<4>(links, toTrue);
        case 5: return ExpandBy<5>(links, toTrue);
        case 6: return ExpandBy<6>(links, toTrue);
        case 7: return ExpandBy<7>(links, toTrue);
        case 8: return ExpandBy<8>(links, toTrue);
        default: return ExpandBy<0>(links, toTrue);
        }
    }

    // Expand with Words words a state, or words_ for 0: with a known number, every loop over the
    // words of a state is written out.
    template <std::size_t Words>
    void ExpandBy(const LinkLists& links, int toTrue)
    {
        const std::size_t words = Words != 0 ? Words : words_;
        const auto eachWord = [&](auto&& step) {
            if constexpr (Words != 0)
                [&]<std::size_t... W>(std::index_sequence<W...>) { (step(W), ...); }(std::make_index_sequence<Words>());
            else
                for (std::size_t w = 0; w < words; ++w) step(w);
        };
        if (++layer_ == 0) {
            std::fill(listed_.begin(), listed_.end(), 0u);
            layer_ = 1;
        }
        following_.clear();
        Word* const now = now_.data();
        Word* const next = next_.data();
        for (const int state : current_) {
            const Word* from = now + static_cast<std::size_t>(state) * words;
            for (const int node : links.Of(state >> 1)) {
                const int reached = 2 * node + toTrue;
                Word* to = next + static_cast<std::size_t>(reached) * words;
                if (listed_[reached] != layer_) {
                    listed_[reached] = layer_;
                    following_.push_back(reached);
                    eachWord([&](std::size_t w) { to[w] = from[w]; });
                } else {
                    eachWord([&](std::size_t w) { to[w] |= from[w]; });
                }
            }
        }
        current_.clear();
        for (const int state : following_) {
            Word* bits = next + static_cast<std::size_t>(state) * words;
            Word* reached = Bits(reached_, state);
            Word any = 0;
            eachWord([&](std::size_t w) {
                bits[w] &= ~reached[w];
                reached[w] |= bits[w];
                any |= bits[w];
            });
            if (any == 0) continue;
            current_.push_back(state);
            touched_.push_back(state);
        }
        std::swap(now_, next_);
    }

    std::vector<int> starts_;  // the nodes with strong links that may start a chain; start i is bit i
    std::size_t words_ = 0;
    std::vector<Word> reached_, now_, next_;  // for each state, words_ words of start bits
    std::vector<Word> found_;
    std::vector<std::uint32_t> listed_;  // the layer in which a state was last listed
    std::uint32_t layer_ = 0;
    std::vector<int> current_, following_, touched_;
};

// One search from all starts for each thread, whatever the chains it looks for: its memory is
// large and kept from one search to the next.
inline AllStartsSearch& ThreadsAllStartsSearch()
{
    thread_local AllStartsSearch search;
    return search;
}

// The shortest alternations of links from a start taken as false (strong: if this is false, that
// is true; weak: if this is true, that is false) to a node reached as true that accept(start,
// node) takes, each as the list of its nodes: the first one from each start, up to the most
// asked for, all equally short; none when there is none. Chains up to ShortChain links are
// looked for from every start at once; longer chains (unless shortOnly) by a deeper search from
// each start whose short search the limit cut off. Of chains equally short, those from earlier
// starts come first, and from one start the first that its breadth-first search reaches.
template <typename Accept>
std::vector<std::vector<int>> ShortestChains(const LinkLists& strong, const LinkLists& weak, Accept&& accept,
                                             std::size_t most, bool shortOnly = false)
{
    const int nodeCount = strong.NodeCount();
    // The search's state keeps its memory from one search to the next; the queue holds each state
    // reached with the place in the queue it came from.
    struct Reached {
        int state;
        int from;
    };
    thread_local SearchMarks marks;
    thread_local std::vector<Reached> queue;
    queue.resize(2 * nodeCount);
    std::vector<std::vector<int>> chains;
    // The links a new chain may have: any number until one is found, then no more than it has,
    // and fewer once there are enough.
    int mostLinks = std::numeric_limits<int>::max();
    // From the start, as deep as the limit; true states deeper than checkedUpTo are offered to
    // accept. The queue goes one depth after the other, and the depth says what a state is: the
    // start is false, so the states at an odd depth are true.
    const auto search = [&](int start, int limit, int checkedUpTo) {
        SearchMarks::Search fromStart = marks.NewSearch(2 * static_cast<std::size_t>(nodeCount));
        Reached* const reached = queue.data();
        reached[0] = {2 * start, -1};
        fromStart.Reach(2 * start);
        int tail = 1;
        for (int depth = 0, head = 0; head < tail && depth <= mostLinks; ++depth) {
            const int depthEnd = tail;
            const bool isTrue = depth % 2 == 1;
            if (isTrue && depth > checkedUpTo)
                for (int at = head; at < depthEnd; ++at) {
                    if (!accept(start, reached[at].state >> 1)) continue;
                    std::vector<int> chain;
                    for (int back = at; back >= 0; back = reached[back].from) chain.push_back(reached[back].state >> 1);
                    std::reverse(chain.begin(), chain.end());
                    if (!chains.empty() && chain.size() < chains.front().size()) chains.clear();
                    chains.push_back(std::move(chain));
                    mostLinks = depth + (chains.size() < most ? 0 : -1);
                    return;
                }
            if (depth == limit) return;
            const LinkLists& links = isTrue ? weak : strong;
            const int toTrue = isTrue ? 0 : 1;
            for (; head < depthEnd; ++head)
                for (int next : links.Of(reached[head].state >> 1)) {
                    const int nextState = 2 * next + toTrue;
                    if (fromStart.Reach(nextState)) reached[tail++] = {nextState, head};
                }
        }
    };
    const AllStartsSearch::Result found = ThreadsAllStartsSearch().Run(strong, weak, accept, most, ShortChain);
    if (found.depth >= 0) {
        // Each start's own search gives its chain: the first its queue reaches.
        mostLinks = found.depth;
        for (const int start : found.starts) search(start, found.depth, -1);
        return chains;
    }
    if (!shortOnly)
        for (const int start : found.cut) search(start, 2 * nodeCount, ShortChain);
    return chains;
}

// The shortest chain of all, see ShortestChains; empty when there is none.
template <typename Accept>
std::vector<int> ShortestChain(const LinkLists& strong, const LinkLists& weak, Accept&& accept)
{
    std::vector<std::vector<int>> chains = ShortestChains(strong, weak, accept, 1);
    return chains.empty() ? std::vector<int>() : std::move(chains.front());
}

// The shortest alternation of links from the start taken as false to a node reached as true that
// accept(node) takes, of fewer links than fewerThan; empty when there is none.
template <typename Accept>
std::vector<int> ShortestChainFrom(int start, const LinkLists& strong, const LinkLists& weak, Accept&& accept,
                                   int fewerThan = std::numeric_limits<int>::max())
{
    const int nodeCount = strong.NodeCount();
    // The search's state keeps its memory from one search to the next; parent and links hold for
    // the states reached in this search.
    thread_local std::vector<int> parent, queue, links;
    thread_local SearchMarks marks;
    const std::size_t states = 2 * static_cast<std::size_t>(nodeCount);
    SearchMarks::Search reached = marks.NewSearch(states);
    parent.resize(std::max(parent.size(), states));
    links.resize(std::max(links.size(), states));
    queue.assign(1, 2 * start);
    std::vector<int> chain;
    reached.Reach(2 * start);
    parent[2 * start] = -1;
    links[2 * start] = 0;
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const int state = queue[head];
        // The queue goes by links: every state from here on has as many as the bound or more.
        if (links[state] >= fewerThan) break;
        const int node = state / 2;
        const bool isTrue = state % 2 == 1;
        if (isTrue && accept(node)) {
            for (int s = state; s >= 0; s = parent[s]) chain.push_back(s / 2);
            std::reverse(chain.begin(), chain.end());
            return chain;
        }
        for (int next : isTrue ? weak.Of(node) : strong.Of(node)) {
            const int nextState = 2 * next + (isTrue ? 0 : 1);
            if (!reached.Reach(nextState)) continue;
            parent[nextState] = state;
            links[nextState] = links[state] + 1;
            queue.push_back(nextState);
        }
    }
    return chain;
}

}  // namespace techniques
