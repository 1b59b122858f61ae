// Forcing chains (Auswirkungsketten) that prove a digit the explainer already knows: every
// candidate of one cell, or every place of one digit in a unit, leads by an alternating chain
// to that digit in its cell, so it stands there whichever of them is true. The solver does not
// search them; they let a placement that would take many steps be said in one.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "solver/techniques/chain_network.h"
#include "solver/techniques/chain_words.h"
#include "solver/techniques/finders.h"
#include "solver/techniques/wording.h"

namespace techniques {

namespace {

constexpr int Unreached = std::numeric_limits<int>::max();
constexpr std::array<int, 10> NoLinks = {Unreached, Unreached, Unreached, Unreached, Unreached,
                                         Unreached, Unreached, Unreached, Unreached, Unreached};

// Which digits in which cells, taken as true, lead to the target: found backwards from the
// target taken as true. States are node * 2 (false) and node * 2 + 1 (true).
struct Implications {
    // The states reached from the current target; towards and length hold for those.
    SearchMarks marks;
    std::vector<int> towards;                  // the next state on the way to the target; -1 at it
    std::vector<int> length;                   // links from the state to the target
    std::array<std::array<int, 10>, 81> from;  // the first state after cell * 10 + digit taken as true
    std::array<std::array<int, 10>, 81> links = [] {
        std::array<std::array<int, 10>, 81> none;
        none.fill(NoLinks);
        return none;
    }();                                       // links from cell * 10 + digit taken as true
    std::array<CellBits, 10> leading;          // the cells of each digit that lead to the target
    std::array<Mask, 27> leadingIn{};          // the digits of each unit that lead in one of its cells
    std::vector<int> linked;                   // cell * 10 + digit of the links set, to reset them
};

// Branches of at least bound links are of no use: the search stops before it would find one.
void LeadingTo(const Board& b, const ChainNetwork& network, int target, Implications& implied, int bound)
{
    const ChainGraph& g = network.graph;
    const int states = 2 * static_cast<int>(g.nodes.size());
    SearchMarks::Search reached = implied.marks.NewSearch(states);
    implied.towards.resize(std::max<std::size_t>(implied.towards.size(), states));
    implied.length.resize(std::max<std::size_t>(implied.length.size(), states));
    for (const int at : implied.linked) implied.links[at / 10][at % 10] = Unreached;
    implied.linked.clear();
    implied.leading = {};
    implied.leadingIn = {};
    thread_local std::vector<int> queue;
    queue.assign(1, 2 * target + 1);
    reached.Reach(2 * target + 1);
    implied.towards[2 * target + 1] = -1;
    implied.length[2 * target + 1] = 0;
    const ChainNode& goal = g.nodes[target];
    const auto lead = [&](int cell, int d, int links, int from) {
        implied.links[cell][d] = links;
        implied.from[cell][d] = from;
        implied.linked.push_back(cell * 10 + d);
        implied.leading[d].Set(cell);
        for (const int unit : Geo().unitsOf[cell]) implied.leadingIn[unit] |= DigitBit(d);
    };
    lead(goal.cells[0], goal.digit, 0, -1);
    const auto reach = [&](int state, int next) {
        if (!reached.Reach(state)) return;
        implied.towards[state] = next;
        implied.length[state] = implied.length[next] + 1;
        queue.push_back(state);
    };
    // A digit in a cell, taken as true, makes the node false: it may start a branch.
    const auto start = [&](int cell, int d, int falseState) {
        if (implied.links[cell][d] == Unreached) lead(cell, d, implied.length[falseState] + 1, falseState);
    };
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const int state = queue[head];
        // The queue goes by length: whatever comes from here on starts a branch of bound links or more.
        if (implied.length[state] + 1 >= bound) break;
        const int node = state / 2;
        const ChainNode& y = g.nodes[node];
        if (state % 2 == 1) {
            // y is true when a node strongly linked to it is false.
            for (int x : network.strong.Of(node)) reach(2 * x, state);
            continue;
        }
        // y is false when a node it is weakly linked to is true; the links are mutual.
        for (int x : network.weak.Of(node)) reach(2 * x + 1, state);
        (y.seenByAll & g.holders[y.digit]).ForEach([&](int cell) { start(cell, y.digit, state); });
        if (y.cellCount == 1)
            for (int d : DigitBits(b.cand[y.cells[0]]))
                if (d != y.digit) start(y.cells[0], d, state);
    }
}

// The branch from the digit in the cell, taken as true, to the target: its nodes.
std::vector<int> Branch(const ChainNetwork& network, const Implications& implied, int cell, int d)
{
    std::vector<int> nodes{network.graph.single[cell * 10 + d]};
    for (int state = implied.from[cell][d]; state >= 0; state = implied.towards[state]) nodes.push_back(state / 2);
    return nodes;
}

// A way to split the board into cases: the candidates of a cell, or the places of a digit in a unit.
struct Cases {
    std::vector<std::pair<int, int>> cases;  // cell, digit
    int unit = -1;                           // the unit, or -1 for a cell
    int links = Unreached;                   // of all branches together
};

// The links so far with a branch's added, or most when they reach it (a branch may be Unreached).
int AddBranch(int links, int branch, int most)
{
    return branch >= most - links ? most : links + branch;
}

// The cases with the fewest links in all, the first of them in the order cells, then units; none
// (links Unreached) when no cases have fewer than bound. A sum stops as soon as it reaches the
// best so far; cases of which none leads to the target are passed over.
Cases BestCases(const Board& b, const Implications& implied, int bound)
{
    int bestLinks = bound, bestCell = -1, bestUnit = -1, bestDigit = 0;
    CellBits anyLeading;
    for (const CellBits& cells : implied.leading) anyLeading |= cells;
    anyLeading.ForEach([&](int cell) {
        if (b.digit[cell] != 0 || DigitCount(b.cand[cell]) < 2) return;
        int links = 0;
        for (int d : DigitBits(b.cand[cell]))
            if ((links = AddBranch(links, implied.links[cell][d], bestLinks)) == bestLinks) return;
        bestLinks = links;
        bestCell = cell;
    });
    for (int unit = 0; unit < 27; ++unit)
        for (int d : DigitBits(implied.leadingIn[unit])) {
            const std::uint16_t places = b.where[unit][d];
            if (DigitCount(places) < 2) continue;
            int links = 0;
            for (std::uint16_t bits = places; bits != 0 && links < bestLinks; bits &= static_cast<std::uint16_t>(bits - 1))
                links = AddBranch(links, implied.links[Geo().units[unit][std::countr_zero(bits)]][d], bestLinks);
            if (links < bestLinks) {
                bestLinks = links;
                bestUnit = unit;
                bestDigit = d;
            }
        }
    Cases best;
    if (bestCell < 0 && bestUnit < 0) return best;
    best.links = bestLinks;
    if (bestUnit >= 0) {
        best.unit = bestUnit;
        for (int cell : b.Places(bestUnit, bestDigit)) best.cases.emplace_back(cell, bestDigit);
    } else {
        for (int d : DigitBits(b.cand[bestCell])) best.cases.emplace_back(bestCell, d);
    }
    return best;
}

}  // namespace

// The cases that lead to the digit in the cell, with the fewest links in all; none (links
// Unreached) when no cases do in fewer than bound links.
Cases ForcingCases(const Board& b, const ChainNetwork& network, int cell, int d, Implications& implied,
                   int bound = Unreached)
{
    const int target = network.graph.single[cell * 10 + d];
    if (!HasDigit(b.cand[cell], d) || target < 0) return {};
    LeadingTo(b, network, target, implied, bound);
    return BestCases(b, implied, bound);
}

Deduction ForcingDeduction(const Board& b, const ChainNetwork& network, int cell, int d, const Implications& implied,
                           const Cases& cases)
{
    const ChainGraph& g = network.graph;
    RestingOn restsOn(b);
    std::vector<int> cells;
    Mask digits = DigitBit(d);
    std::string text = ": " + CasesWords(cases.unit, cases.cases);
    if (cases.unit < 0)
        restsOn.Gone(cases.cases[0].first, static_cast<Mask>(~b.cand[cases.cases[0].first]));
    else
        restsOn.GoneFromUnitBut(cases.unit, cases.cases[0].second, b.Places(cases.unit, cases.cases[0].second));
    for (const auto& [from, digit] : cases.cases) {
        const std::vector<int> branch = Branch(network, implied, from, digit);
        ChainWording words;
        words.startsTrue = true;
        for (std::size_t i = 0; i < branch.size(); ++i) {
            const ChainNode& node = g.nodes[branch[i]];
            digits |= DigitBit(node.digit);
            AddCells(cells, node.Cells());
            words.nodes.push_back({node.digit, node.Cells()});
            words.notes.emplace_back();
            // Strong links lead from a false node to the true one after it.
            if (i > 0 && i % 2 == 0)
                words.notes.back() = RestOnStrongLink(b, network, branch[i - 1], branch[i], restsOn, cells);
        }
        if (branch.size() > 1) text += " " + BranchWords(words) + ".";
    }
    text += " Also steht in " + CellWord(cell) + " in jedem Fall die " + DigitWord(d) + ".";
    std::erase(cells, cell);
    cells.push_back(cell);
    Deduction deduction = Placement(Technique::ForcingChain, cell, d, cells, std::nullopt, restsOn, text);
    deduction.Digits = DigitsOf(digits);
    return deduction;
}

Found ForcingChainFor(const Board& b, const ChainNetwork& network, int cell, int d)
{
    thread_local Implications implied;
    const Cases cases = ForcingCases(b, network, cell, d, implied);
    if (cases.links == Unreached) return std::nullopt;
    return ForcingDeduction(b, network, cell, d, implied, cases);
}

Found FindForcingChain(const Board& b, int cell, int d)
{
    return ForcingChainFor(b, MakeNetwork(b), cell, d);
}

namespace {

// A set of targets by their place in the list, up to this many.
using TargetBits = std::uint64_t;
constexpr std::size_t MostTargetBits = 64;

constexpr TargetBits TargetBit(std::size_t target) { return TargetBits{1} << target; }

// The targets that each state of the network leads to by any number of links: found for all
// targets at once, a bit for each. States are node * 2 (false) and node * 2 + 1 (true).
class TargetSpread {
public:
    void Begin(std::size_t states)
    {
        reaching_.assign(states, 0);
        fresh_.assign(states, 0);
        queue_.clear();
    }
    void Seed(int state, std::size_t target) { Reach(state, TargetBit(target)); }
    // What leads to the seeds: a true node is made so by a false node it is strongly linked to, a
    // false node by a true node it is weakly linked to.
    void Run(const ChainNetwork& network)
    {
        for (std::size_t head = 0; head < queue_.size(); ++head) {
            const int state = queue_[head];
            const TargetBits bits = fresh_[state];
            fresh_[state] = 0;
            const int node = state / 2;
            const bool isTrue = state % 2 == 1;
            for (int x : isTrue ? network.strong.Of(node) : network.weak.Of(node))
                Reach(2 * x + (isTrue ? 0 : 1), bits);
        }
    }
    TargetBits Of(int state) const { return reaching_[state]; }

private:
    void Reach(int state, TargetBits bits)
    {
        const TargetBits more = bits & ~reaching_[state];
        if (more == 0) return;
        if (fresh_[state] == 0) queue_.push_back(state);
        reaching_[state] |= more;
        fresh_[state] |= more;  // still to be passed on along its links
    }

    std::vector<TargetBits> reaching_, fresh_;
    std::vector<int> queue_;
};

// The node of a target, or -1 when its digit is no candidate.
int TargetNode(const Board& b, const ChainGraph& g, const CellDigit& target)
{
    const int cell = CellNumber(target.Col, target.Row);
    return HasDigit(b.cand[cell], target.Digit) ? g.single[cell * 10 + target.Digit] : -1;
}

// The targets that have chains at all: found for all targets at once, by what leads to each of
// them, a bit for each.
struct TargetsWithChains {
    TargetBits cases = 0;  // the cases of a cell or of a digit in a unit all lead to the target
    TargetBits loops = 0;  // the target taken as false leads back to it taken as true
};

// What leads to each target by any number of links, as LeadingTo finds it for one: the states,
// and the digits in cells; then the cases of every cell and of every digit in every unit are asked
// whether all of them lead to a target.
TargetsWithChains TargetsWithSomeChain(const Board& b, const ChainNetwork& network, std::span<const CellDigit> targets)
{
    const ChainGraph& g = network.graph;
    thread_local TargetSpread spread;
    spread.Begin(2 * g.nodes.size());
    std::array<std::array<TargetBits, 10>, 81> leading{};
    for (std::size_t i = 0; i < targets.size(); ++i)
        if (const int target = TargetNode(b, g, targets[i]); target >= 0) {
            leading[CellNumber(targets[i].Col, targets[i].Row)][targets[i].Digit] |= TargetBit(i);
            spread.Seed(2 * target + 1, i);
        }
    spread.Run(network);
    TargetsWithChains with;
    for (std::size_t i = 0; i < targets.size(); ++i)
        if (const int target = TargetNode(b, g, targets[i]);
            target >= 0 && (spread.Of(2 * target) & TargetBit(i)) != 0)
            with.loops |= TargetBit(i);
    // A digit in a cell, taken as true, makes a node false: it leads where the false node leads.
    for (std::size_t node = 0; node < g.nodes.size(); ++node) {
        const TargetBits bits = spread.Of(2 * static_cast<int>(node));
        if (bits == 0) continue;
        const ChainNode& y = g.nodes[node];
        (y.seenByAll & g.holders[y.digit]).ForEach([&](int cell) { leading[cell][y.digit] |= bits; });
        if (y.cellCount == 1)
            for (int d : DigitBits(b.cand[y.cells[0]]))
                if (d != y.digit) leading[y.cells[0]][d] |= bits;
    }
    for (int cell = 0; cell < 81; ++cell) {
        if (b.digit[cell] != 0 || DigitCount(b.cand[cell]) < 2) continue;
        TargetBits all = ~TargetBits{0};
        for (int d : DigitBits(b.cand[cell])) all &= leading[cell][d];
        with.cases |= all;
    }
    for (int unit = 0; unit < 27; ++unit)
        for (int d = 1; d <= 9; ++d) {
            const std::uint16_t places = b.where[unit][d];
            if (DigitCount(places) < 2) continue;
            TargetBits all = ~TargetBits{0};
            for (std::uint16_t bits = places; bits != 0; bits &= static_cast<std::uint16_t>(bits - 1))
                all &= leading[Geo().units[unit][std::countr_zero(bits)]][d];
            with.cases |= all;
        }
    return with;
}

}  // namespace

Found ShortestProof(const Board& b, std::span<const CellDigit> targets)
{
    const ChainNetwork& network = MakeNetwork(b);
    // The target with the fewest links of each kind first; then the words of both. A target
    // without chains of a kind is passed over at once: most targets have none.
    const bool filtered = targets.size() <= MostTargetBits;
    const TargetsWithChains with = filtered ? TargetsWithSomeChain(b, network, targets) : TargetsWithChains{};
    thread_local Implications implied;
    int forcingLinks = Unreached, loopLinks = Unreached;
    CellDigit forcingTarget{}, loopTarget{};
    for (const CellDigit& target : targets) {
        const int cell = CellNumber(target.Col, target.Row);
        // Only a target with fewer links than the best so far can take its place.
        const TargetBits bit = filtered ? TargetBit(static_cast<std::size_t>(&target - targets.data())) : 0;
        const Cases cases = !filtered || (with.cases & bit) != 0
                                ? ForcingCases(b, network, cell, target.Digit, implied, forcingLinks)
                                : Cases{};
        if (cases.links < forcingLinks) {
            forcingLinks = cases.links;
            forcingTarget = target;
        }
        const int loop = !filtered || (with.loops & bit) != 0
                             ? PlacingChainLinks(b, network, cell, target.Digit, loopLinks)
                             : Unreached;
        if (loop < loopLinks) {
            loopLinks = loop;
            loopTarget = target;
        }
    }
    Found best;
    if (loopLinks != Unreached)
        best = PlacingChainFor(b, network, CellNumber(loopTarget.Col, loopTarget.Row), loopTarget.Digit);
    if (forcingLinks != Unreached) {
        Found forcing = ForcingChainFor(b, network, CellNumber(forcingTarget.Col, forcingTarget.Row), forcingTarget.Digit);
        if (!best || forcing->Text.size() < best->Text.size()) best = std::move(forcing);
    }
    return best;
}

}  // namespace techniques
