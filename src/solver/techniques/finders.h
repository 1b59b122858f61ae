// The finders of the techniques, one a row of the table, each in the file of its family: each
// gives the first deduction of its technique on the board, or nothing.
#pragma once

#include <limits>

#include "solver/techniques/board.h"
#include "solver/techniques/chain_network.h"

namespace techniques {

// singles.cpp
Found FindFullHouse(const Board& b);
Found FindHiddenSingleInBlock(const Board& b);
Found FindHiddenSingleInRow(const Board& b);
Found FindHiddenSingleInColumn(const Board& b);
Found FindNakedSingle(const Board& b);
// Every single of the board, in the order of the table, each way it can be seen; only those that
// wanted takes by what they rest on, when it is given.
std::vector<Deduction> EverySingle(const Board& b, const SingleWanted& wanted = {});

// intersections.cpp
Found FindPointing(const Board& b);
Found FindClaiming(const Board& b);

// subsets.cpp
Found FindNakedPair(const Board& b);
Found FindHiddenPair(const Board& b);
Found FindNakedTriple(const Board& b);
Found FindHiddenTriple(const Board& b);
Found FindNakedQuad(const Board& b);
Found FindHiddenQuad(const Board& b);

// fish.cpp
Found FindXWing(const Board& b);
Found FindSwordfish(const Board& b);
Found FindJellyfish(const Board& b);

// wings_colouring.cpp
Found FindXYWing(const Board& b);
Found FindXYZWing(const Board& b);
Found FindWWing(const Board& b);
Found FindSkyscraper(const Board& b);
Found FindKite(const Board& b);
Found FindSimpleColouring(const Board& b);

// uniqueness.cpp
Found FindUniqueRectangle1(const Board& b);
Found FindUniqueRectangle2(const Board& b);
Found FindBugPlusOne(const Board& b);

// chains.cpp
Found FindXChain(const Board& b);
Found FindXYChain(const Board& b);

// alternating_chains.cpp
Found FindAlternatingChain(const Board& b);
// The same, taking a kept chain that still holds before searching, and keeping the other
// chains of the search's length.
Found FindAlternatingChain(const Board& b, ChainMemory& memory);
// The shortest alternating chains of the network that strike something or place their start, as
// ShortestChains gives them: each as its nodes, from the first starts, at most most of them.
std::vector<std::vector<int>> ShortestStrikingChains(const Board& b, const ChainNetwork& network, std::size_t most);
// The shortest alternating chain that places the digit in the cell, from "the cell is not the
// digit" back to "the cell is the digit".
Found FindPlacingChain(const Board& b, int cell, int d);
// The shortest chain of a few links that places any digit.
Found FindAnyPlacingChain(const Board& b);

// forcing_chains.cpp
Found FindForcingChain(const Board& b, int cell, int d);
// Of the alternating chains that return to a target and the forcing chains that lead to one, for
// every target, the one in the fewest words.
Found ShortestProof(const Board& b, std::span<const CellDigit> targets);

// The same on a network made already; and the links of the placing chain when it has fewer than
// fewerThan, else the largest int.
Found PlacingChainFor(const Board& b, const ChainNetwork& network, int cell, int d);
int PlacingChainLinks(const Board& b, const ChainNetwork& network, int cell, int d,
                      int fewerThan = std::numeric_limits<int>::max());
Found ForcingChainFor(const Board& b, const ChainNetwork& network, int cell, int d);

// forcing_nets.cpp
// Of the forcing nets that prove one of the targets, those that name the fewest singles: the best
// of each target, at most most of them, the shortest first.
std::vector<Deduction> ShortestNets(const Board& b, std::span<const CellDigit> targets, std::size_t most);

// The finder of a row that the solver does not try.
inline constexpr Found (*NotSearched)(const Board&) = nullptr;

}  // namespace techniques
