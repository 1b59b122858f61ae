// Puzzles as 81-character lines in reading order ('.' for an empty cell): the hardest ones known
// from the puzzle community, and the three level puzzles of the solver tests.
#pragma once

#include <array>
#include <string_view>

#include "game/board_types.h"

struct NamedPuzzle {
    const char* name;
    std::string_view line;
};

// Each has exactly one solution; they take the exact solver's search the longest.
inline constexpr std::array<NamedPuzzle, 9> HardestPuzzles = {{
    {"AIEscargot", "1....7.9..3..2...8..96..5....53..9...1..8...26....4...3......1..4......7..7...3.."},
    {"EasterMonster", "1.......2.9.4...5...6...7...5.9.3.......7.......85..4.7.....6...3...9.8...2.....1"},
    {"PlatinumBlonde", ".......12........3..23..4....18....5.6..7.8.......9.....85.....9...4.5..47...6..."},
    {"GoldenNugget", ".......39.....1..5..3.5.8....8.9...6.7...2...1..4.......9.8..5..2....6..4..7....."},
    {"RedDwarf", "12.3....435....1....4........54..2..6...7.........8.9...31..5.......9.7.....6...8"},
    {"Coly", "..3..6.8....1..2......7...4..9..8.6..3..4...1.7.2.....3....5.....5...6..98.....5."},
    {"Inkala2010", "8..........36......7..9.2...5...7.......457.....1...3...1....68..85...1..9....4.."},
    {"AgainstBruteForce", "..............3.85..1.2.......5.7.....4...1...9.......5......73..2.1........4...9"},
    {"SeventeenGivens", "000000010400000000020000000000050407008000300001090000300400200050100000000806000"},
}};

// A classic newspaper puzzle: X, Y and Einzelne alone finish it.
inline constexpr std::string_view NewspaperLine =
    "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
// The same with seven givens fewer: singles stall, Alle with its block/line eliminations finishes.
inline constexpr std::string_view BlockLineLine =
    "53..7.......1.5....98....6.8...6.......8....17...2.....6....28....419..5.......79";
// Unique, but Alle leaves it unfinished.
inline constexpr std::string_view GuessingLine =
    "53..........1.5....98....6.8...6...34....3..1....2...6.6....28....4.9..........7.";

// The line as a grid; '1'..'9' are givens, any other character an empty cell.
inline DigitGrid GridFromLine(std::string_view line)
{
    DigitGrid grid{};
    for (int cell = 0; cell < 81 && cell < static_cast<int>(line.size()); ++cell) {
        const char c = line[cell];
        grid[cell % 9][cell / 9] = (c >= '1' && c <= '9') ? c - '0' : 0;
    }
    return grid;
}
