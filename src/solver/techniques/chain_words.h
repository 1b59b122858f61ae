// A chain in a player's words: short chains as "Wenn C1 nicht die 4 ist, ist C5 die 4, also …",
// long ones once in the bracket notation "(4)C1=(4)C5-(2)C5=(2)F5", with what follows for their
// ends. Shared by the X-, XY- and alternating chains.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace techniques {

// A digit in one cell, or in one of a few cells of a unit.
struct ChainNodeWords {
    int digit = 0;
    std::vector<int> cells;
};

struct ChainWording {
    // From the start, taken as false (or true, see startsTrue), alternately true and false, to
    // the end, reached as true.
    std::vector<ChainNodeWords> nodes;
    // For each node, why the strong link into it holds when that is more than a cell with two
    // candidates or a unit with two places ("B2, C2 und D2 haben zusammen nur 2, 3, 6 und 8").
    std::vector<std::string> notes;
    // All nodes have one digit, which is said once ("mit der 3").
    bool oneDigit = false;
    // A branch of a forcing chain: the first node is taken as true, so the links go weak,
    // strong, weak, … and the nodes true, false, true, …
    bool startsTrue = false;
};

// Chains up to this many nodes are told in words.
inline constexpr std::size_t MaxWordedChainNodes = 8;

// What comes after the technique's name when the chain strikes: how it runs and what follows
// for its ends, ending in "; " before what it strikes.
std::string ChainReason(const ChainWording& chain);

// The chain in its bracket notation, with the notes after it, for a brief: " (4)C1=(4)C5-…: ".
std::string ChainBrief(const ChainWording& chain);

// What comes after the technique's name when the chain returns to its start as true: the whole
// sentence that places the start's digit.
std::string ChainPlacementSentence(const ChainWording& chain);

// A branch of a forcing chain, from its start taken as true to its end reached as true:
// "Ist E5 die 3, so ist F5 nicht die 3, also ist F7 die 3, …, also ist B4 die 7"; a long one as
// "Ist E5 die 3, so folgt über (3)E5-(3)F5=(3)F7-…, dass B4 die 7 ist".
std::string BranchWords(const ChainWording& branch);

// The cases a forcing chain or net starts from, each a cell and a digit: every candidate of one
// cell ("E5 ist die 3 oder die 7.") or every place of one digit in a unit, given as unit ("In
// Zeile 3 steht die 5 in A3, D3 oder H3."); unit is -1 for a cell.
std::string CasesWords(int unit, const std::vector<std::pair<int, int>>& cases);

}  // namespace techniques
