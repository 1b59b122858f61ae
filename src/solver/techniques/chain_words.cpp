// The words of chains.
#include "solver/techniques/chain_words.h"

#include "solver/techniques/wording.h"

namespace techniques {

namespace {

// The digit as each node phrase ends in it, "die 4".
std::string DigitPhrase(const ChainNodeWords& node)
{
    return "die " + DigitWord(node.digit);
}

// "C5 die 4", "eine von D4 und D6 die 3"
std::string IsWords(const ChainNodeWords& node)
{
    // A single cell is named outright; a group of cells in a unit is said as one of them holding
    // the digit.
    if (node.cells.size() == 1) return CellWord(node.cells[0]) + " " + DigitPhrase(node);
    return "eine von " + CellList(node.cells) + " " + DigitPhrase(node);
}

// "C5 nicht die 4", "keine von D4 und D6 die 3"
std::string NotWords(const ChainNodeWords& node)
{
    if (node.cells.size() == 1) return CellWord(node.cells[0]) + " nicht " + DigitPhrase(node);
    return "keine von " + CellList(node.cells) + " " + DigitPhrase(node);
}

// "D3 oder I9 die 3", "D1 die 9 oder E5 die 8"
std::string EitherWords(const ChainNodeWords& start, const ChainNodeWords& end)
{
    // With one digit in two single cells, the digit is said once, "D3 oder I9 die 3"; groups or
    // two different digits give each end its own words.
    if (start.digit == end.digit && start.cells.size() == 1 && end.cells.size() == 1)
        return CellWord(start.cells[0]) + " oder " + CellWord(end.cells[0]) + " " + DigitPhrase(start);
    return IsWords(start) + " oder " + IsWords(end);
}

std::string Note(const ChainWording& chain, std::size_t i)
{
    // notes may be shorter than nodes, and an empty note marks a plain link; both give no words.
    return i < chain.notes.size() && !chain.notes[i].empty() ? " (" + chain.notes[i] + ")" : std::string();
}

// "Wenn C1 nicht die 4 ist, ist C5 die 4, also ist C5 nicht die 2, also ist F5 die 2"
std::string Walk(const ChainWording& chain)
{
    const std::vector<ChainNodeWords>& nodes = chain.nodes;
    // Needs at least two nodes: the start is taken as false, and the second node, reached by a
    // strong link, is taken as true with its note.
    std::string text = "Wenn " + NotWords(nodes[0]) + " ist, ist " + IsWords(nodes[1]) + Note(chain, 1);
    // Odd nodes are reached by strong links and said as true with their notes; even nodes are
    // reached by weak links and said as false. For C1, C5, C5, F5 with 4, 4, 2, 2, node 2 gives
    // "C5 nicht die 2" and node 3 gives "F5 die 2".
    for (std::size_t i = 2; i < nodes.size(); ++i)
        text += ", also ist " + (i % 2 == 1 ? IsWords(nodes[i]) + Note(chain, i) : NotWords(nodes[i]));
    return text;
}

// "(4)C1=(4)C5-(2)C5=(2)F5", or "C1=C5-…" when the digit is said once; with the notes after it.
std::string Notation(const ChainWording& chain)
{
    std::string text;
    std::vector<std::string> notes;
    for (std::size_t i = 0; i < chain.nodes.size(); ++i) {
        const ChainNodeWords& node = chain.nodes[i];
        // Link i leads into node i. For a chain that starts false, odd i is strong "=" and even i
        // is weak "-"; startsTrue flips this, so a branch begins with "-".
        if (i > 0) text += (i % 2 == 1) != chain.startsTrue ? "=" : "-";
        if (!chain.oneDigit) text += "(" + DigitWord(node.digit) + ")";
        // A group's cells are joined by "/", as in "(3)D4/D6".
        for (std::size_t j = 0; j < node.cells.size(); ++j) text += (j > 0 ? "/" : "") + CellWord(node.cells[j]);
        if (i < chain.notes.size() && !chain.notes[i].empty()) notes.push_back(chain.notes[i]);
    }
    if (!notes.empty()) text += " (" + JoinWords(notes) + ")";
    return text;
}

bool InWords(const ChainWording& chain)
{
    return chain.nodes.size() <= MaxWordedChainNodes;
}

std::string Intro(const ChainWording& chain)
{
    // A one-digit chain takes its digit from the first node, since all its nodes share it.
    const std::string digit = chain.oneDigit ? " mit der " + DigitWord(chain.nodes[0].digit) : std::string();
    // The caller walks a short chain in words, so only the colon follows here.
    if (InWords(chain)) return digit + ": ";
    // A long chain is given once in notation, then a sentence begins on its start taken as false,
    // which the caller ends with what follows.
    return digit + " " + Notation(chain) + ": Ist " + NotWords(chain.nodes[0]) + ", so ist ";
}

}  // namespace

std::string BranchWords(const ChainWording& branch)
{
    const std::vector<ChainNodeWords>& nodes = branch.nodes;
    // A branch starts true, so the parity of Walk is turned: odd nodes are false, and even nodes
    // are true with their notes.
    std::string text = "Ist " + IsWords(nodes[0]) + ", so ";
    // A long branch names only its start, its notation and its end.
    if (!InWords(branch)) return text + "folgt über " + Notation(branch) + ", dass " + IsWords(nodes.back()) + " ist";
    for (std::size_t i = 1; i < nodes.size(); ++i)
        text += std::string(i == 1 ? "ist " : ", also ist ") +
                (i % 2 == 0 ? IsWords(nodes[i]) + Note(branch, i) : NotWords(nodes[i]));
    return text;
}

std::string ChainBrief(const ChainWording& chain)
{
    const std::string digit = chain.oneDigit ? " mit der " + DigitWord(chain.nodes[0].digit) : std::string();
    return digit + " " + Notation(chain) + ": ";
}

std::string ChainReason(const ChainWording& chain)
{
    const ChainNodeWords& start = chain.nodes.front();
    const ChainNodeWords& end = chain.nodes.back();
    // A short chain ends with what follows for both its ends together: one of them is true.
    if (InWords(chain)) return Intro(chain) + Walk(chain) + "; also ist " + EitherWords(start, end) + "; ";
    // A long chain finishes Intro's "so ist" with its end taken as true.
    return Intro(chain) + IsWords(end) + "; ";
}

std::string ChainPlacementSentence(const ChainWording& chain)
{
    const ChainNodeWords& start = chain.nodes.front();
    // A placing chain starts and ends in the same node, so its first cell is where the digit goes.
    const std::string conclusion = "also steht in " + CellWord(start.cells[0]) + " " + DigitPhrase(start) + ".";
    if (InWords(chain)) return Intro(chain) + Walk(chain) + "; " + conclusion;
    // Intro's "so ist" is finished with the start's own digit: taken as false, the start comes
    // back true.
    return Intro(chain) + "es doch " + DigitPhrase(start) + "; " + conclusion;
}

std::string CasesWords(int unit, const std::vector<std::pair<int, int>>& cases)
{
    std::vector<std::string> words;
    // For a cell the cases differ by digit, said as "die 3"; for a unit they differ by cell.
    for (const auto& [cell, d] : cases) words.push_back(unit < 0 ? "die " + DigitWord(d) : CellWord(cell));
    std::string list = JoinWords(words);
    // The cases are alternatives, so the last " und " of the list becomes " oder ", as in "A3, D3
    // oder H3".
    list.replace(list.rfind(" und "), 5, " oder ");
    if (unit < 0) return CellWord(cases.front().first) + " ist " + list + ".";
    return "In " + UnitWord(unit) + " steht die " + DigitWord(cases.front().second) + " in " + list + ".";
}

}  // namespace techniques
