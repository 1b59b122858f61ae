// Reading puzzle text in the forms it arrives in from web pages and forums, and the messages
// for text that is not a puzzle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "puzzles.h"
#include "game/puzzle_text.h"

namespace {

// The newspaper puzzle, as every form below writes it.
constexpr std::string_view Newspaper = NewspaperLine;

struct TextCase {
    const char* name;
    std::string text;
};

const std::vector<TextCase> puzzleTexts = {
    {"LineWithDots", std::string(Newspaper)},
    {"LineWithZeros", "530070000600195000098000060800060003400803001700020006060000280000419005000080079"},
    {"LineWithEveryEmptyMark", "53-_7*...6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79"},
    {"LineWithLineEndAndBlanks", "  " + std::string(Newspaper) + " \r\n"},
    {"NineLines", "53..7....\n6..195...\n.98....6.\n8...6...3\n4..8.3..1\n7...2...6\n.6....28.\n...419..5\n....8..79\n"},
    {"NineLinesAsAGameFileWritesThem",
     "53--7----\r\n6--195---\r\n-98----6-\r\n8---6---3\r\n4--8-3--1\r\n7---2---6\r\n-6----28-\r\n---419--5\r\n----8--79\r\n"},
    {"NineLinesWithLoneCarriageReturns",
     "53..7....\r6..195...\r.98....6.\r8...6...3\r4..8.3..1\r7...2...6\r.6....28.\r...419..5\r....8..79"},
    {"GridWithBarsAndPlusSeparators",
     "+-------+-------+-------+\n"
     "| 5 3 . | . 7 . | . . . |\n| 6 . . | 1 9 5 | . . . |\n| . 9 8 | . . . | . 6 . |\n"
     "+-------+-------+-------+\n"
     "| 8 . . | . 6 . | . . 3 |\n| 4 . . | 8 . 3 | . . 1 |\n| 7 . . | . 2 . | . . 6 |\n"
     "+-------+-------+-------+\n"
     "| . 6 . | . . . | 2 8 . |\n| . . . | 4 1 9 | . . 5 |\n| . . . | . 8 . | . 7 9 |\n"
     "+-------+-------+-------+\n"},
    {"GridWithDashSeparators",
     "5 3 0 | 0 7 0 | 0 0 0\n6 0 0 | 1 9 5 | 0 0 0\n0 9 8 | 0 0 0 | 0 6 0\n"
     "---------------------\n"
     "8 0 0 | 0 6 0 | 0 0 3\n4 0 0 | 8 0 3 | 0 0 1\n7 0 0 | 0 2 0 | 0 0 6\n"
     "------+-------+------\n"
     "0 6 0 | 0 0 0 | 2 8 0\n0 0 0 | 4 1 9 | 0 0 5\n0 0 0 | 0 8 0 | 0 7 9\n"},
    {"CompactGridWithShortSeparators",
     "53.|.7.|...\n6..|195|...\n.98|...|.6.\n-----------\n8..|.6.|..3\n4..|8.3|..1\n7..|.2.|..6\n"
     "===========\n.6.|...|28.\n...|419|..5\n...|.8.|.79\n"},
    {"DrawnGridWithNoBreakSpaces",
     "┌───────┬───────┬───────┐\n"
     "│\u00A05 3 . │ . 7 . │ . . .\u00A0│\n│ 6 . . │ 1 9 5 │ . . . │\n│ . 9 8 │ . . . │ . 6 . │\n"
     "├───────┼───────┼───────┤\n"
     "│ 8 . . │ . 6 . │ . . 3 │\n│ 4 . . │ 8 . 3 │ . . 1 │\n│ 7 . . │ . 2 . │ . . 6 │\n"
     "├───────┼───────┼───────┤\n"
     "│ . 6 . │ . . . │ 2 8 . │\n│ . . . │ 4 1 9 │ . . 5 │\n│ . . . │ . 8 . │ . 7 9 │\n"
     "└───────┴───────┴───────┘\n"},
    {"ByteOrderMark", "\xEF\xBB\xBF" + std::string(Newspaper)},
    // Any division of the 81 cells into lines reads in reading order, three rows to a line too.
    {"ThreeLinesOf27", std::string(Newspaper.substr(0, 27)) + "\n" + std::string(Newspaper.substr(27, 27)) + "\n" +
                           std::string(Newspaper.substr(54)) + "\n"},
};

class PuzzleTextForms : public testing::TestWithParam<TextCase> {};

TEST_P(PuzzleTextForms, ReadTheNewspaperPuzzle)
{
    const ParsedPuzzle parsed = ParsePuzzleText(GetParam().text);
    ASSERT_TRUE(parsed.Grid.has_value()) << parsed.Error;
    EXPECT_EQ(*parsed.Grid, GridFromLine(Newspaper));
    EXPECT_EQ(parsed.Error, "");
}

INSTANTIATE_TEST_SUITE_P(Forms, PuzzleTextForms, testing::ValuesIn(puzzleTexts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PuzzleText, ANineDashLineIsARowOfEmptyCells)
{
    const ParsedPuzzle parsed =
        ParsePuzzleText("---------\n6--195---\n-98----6-\n8---6---3\n4--8-3--1\n7---2---6\n-6----28-\n---419--5\n----8--79");
    ASSERT_TRUE(parsed.Grid.has_value()) << parsed.Error;
    for (int col = 0; col < 9; ++col) EXPECT_EQ((*parsed.Grid)[col][0], 0);
    EXPECT_EQ((*parsed.Grid)[0][1], 6);
}

struct BrokenCase {
    const char* name;
    std::string text;
    std::string message;
};

const std::vector<BrokenCase> brokenTexts = {
    {"LineTwoShort", std::string(Newspaper.substr(0, 79)), "Der Text enthält 79 Felder statt 81."},
    {"LineOneLong", std::string(Newspaper) + "1", "Der Text enthält 82 Felder statt 81."},
    {"OneCell", "5", "Der Text enthält 1 Feld statt 81."},
    {"Empty", "", "Der Text enthält kein Rätsel."},
    {"OnlyBlanksAndSeparators", "  \n+---+---+\n\t\n", "Der Text enthält kein Rätsel."},
    {"StrayLetter", std::string(Newspaper.substr(0, 40)) + "x" + std::string(Newspaper.substr(41)),
     "Textzeile 1 enthält das Zeichen „x“, das weder eine Ziffer noch ein leeres Feld ist."},
    {"TitleLine", "Rätsel:\n" + std::string(Newspaper),
     "Textzeile 1 enthält das Zeichen „R“, das weder eine Ziffer noch ein leeres Feld ist."},
    {"StrayUmlaut", "53..7....\n6..195...\n.98..ä.6.\n8...6...3\n4..8.3..1\n7...2...6\n.6....28.\n...419..5\n....8..79",
     "Textzeile 3 enthält das Zeichen „ä“, das weder eine Ziffer noch ein leeres Feld ist."},
    {"ControlCharacter", std::string(Newspaper.substr(0, 9)) + "\x01" + std::string(Newspaper.substr(9)),
     "Textzeile 1 enthält ein Steuerzeichen, das weder eine Ziffer noch ein leeres Feld ist."},
    {"NineLinesOneShort", "53..7....\n6..195...\n.98....6.\n8...6..3\n4..8.3..1\n7...2...6\n.6....28.\n...419..5\n....8..79",
     "Textzeile 4 enthält 8 Felder statt 9."},
    {"TenLines", "53..7....\n6..195...\n.98....6.\n8...6...3\n4..8.3..1\n7...2...6\n.6....28.\n...419..5\n....8..79\n.........",
     "Der Text enthält 90 Felder statt 81."},
    {"EightLines", "53..7....\n6..195...\n.98....6.\n8...6...3\n4..8.3..1\n7...2...6\n.6....28.\n...419..5",
     "Der Text enthält 72 Felder statt 81."},
};

class BrokenPuzzleTexts : public testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenPuzzleTexts, SayWhatIsWrong)
{
    const ParsedPuzzle parsed = ParsePuzzleText(GetParam().text);
    EXPECT_FALSE(parsed.Grid.has_value());
    EXPECT_EQ(parsed.Error, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Texts, BrokenPuzzleTexts, testing::ValuesIn(brokenTexts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PuzzleLine, WritesReadingOrderWithDotsAndReadsBack)
{
    const DigitGrid grid = GridFromLine(Newspaper);
    EXPECT_EQ(PuzzleLine(grid), Newspaper);
    EXPECT_EQ(PuzzleLine(DigitGrid{}), std::string(81, '.'));
    EXPECT_EQ(*ParsePuzzleText(PuzzleLine(grid)).Grid, grid);
}

TEST(PuzzleLine, ColumnsRunAlongTheLine)
{
    DigitGrid grid{};
    grid[8][0] = 9;  // I1
    grid[0][8] = 1;  // A9
    const std::string line = PuzzleLine(grid);
    EXPECT_EQ(line[8], '9');
    EXPECT_EQ(line[72], '1');
}

}  // namespace
