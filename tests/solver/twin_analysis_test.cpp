// The Zwilling analysis: which flags it strikes, the cells it reports struck along which line,
// the line of the last test that held, and how blocks later in the order feed a second analysis.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "solver/twin_analysis.h"
#include "solver_fixtures.h"

namespace {

// The flags set in before and clear in after, by digit, each cell column by column:
// "5: C4 C5; 9: C4". A flag that came back is listed with a "+".
std::string StruckFlags(const CandidateSet& before, const CandidateSet& after)
{
    std::string text;
    for (int digit = 1; digit <= 9; ++digit) {
        std::string cells;
        for (int col = 0; col < 9; ++col)
            for (int row = 0; row < 9; ++row) {
                if (before[col][row][digit] && !after[col][row][digit]) cells += ' ' + CellName(col, row);
                if (!before[col][row][digit] && after[col][row][digit]) cells += " +" + CellName(col, row);
            }
        if (cells.empty()) continue;
        if (!text.empty()) text += "; ";
        text += std::to_string(digit) + ':' + cells;
    }
    return text;
}

// Where one digit may stand: 'x' keeps its flag, '.' strikes it. Other digits stay as they are.
void SetFlagsOfDigit(GameState& game, int digit, const BoardRows& map)
{
    for (int row = 0; row < 9; ++row)
        for (int col = 0; col < 9; ++col) game.Candidates[col][row][digit] = map[row][col] == 'x';
}

struct TwinCase {
    const char* name;
    BoardRows board;
    std::function<void(GameState&)> prepare;
    const char* marks;
    const char* struck;
    friend void PrintTo(const TwinCase& c, std::ostream* os) { *os << c.name; }
};

class Zwilling : public testing::TestWithParam<TwinCase> {};

TEST_P(Zwilling, StrikesAlongTheLineAndReportsEachStruckCell)
{
    const TwinCase& c = GetParam();
    TestGame t(c.board);
    if (c.prepare) c.prepare(t.game());
    const CandidateSet before = t->Candidates;

    EXPECT_EQ(MarksOf(StrikeTwins(t.game())), c.marks);
    EXPECT_EQ(StruckFlags(before, t->Candidates), c.struck);
    EXPECT_EQ(t->Grid, GridFromRows(c.board));
    EXPECT_EQ(t->HistoryCount, 0);
    EXPECT_TRUE(t.lines().empty());
}

const TwinCase twinCases[] = {
    // Block A1-C3 keeps 5 and 9 only in C1 and C2.
    {"PointingPairInAColumn",
     {"14.......", "26.......", "378......"},
     nullptr,
     "C4| C5| C6| C7| C8| C9| C4| C5| C6| C7| C8| C9| ",
     "5: C4 C5 C6 C7 C8 C9; 9: C4 C5 C6 C7 C8 C9"},
    // Block A1-C3 keeps 5 and 9 only in B3 and C3.
    {"PointingPairInARow",
     {"123......", "467......", "8........"},
     nullptr,
     "D3- E3- F3- G3- H3- I3- D3- E3- F3- G3- H3- I3- ",
     "5: D3 E3 F3 G3 H3 I3; 9: D3 E3 F3 G3 H3 I3"},
    // B2 is the one place for 5 in its block: struck along row 2 and along column B.
    {"OneFlagInTheBlock",
     {"123......", "4.6......", "789......"},
     nullptr,
     "D2- E2- F2- G2- H2- I2- B4| B5| B6| B7| B8| B9| ",
     "5: B4 B5 B6 B7 B8 B9 D2 E2 F2 G2 H2 I2"},
    // No flag for 7 in block G7-I9: all three rows and columns through it pass, and the row
    // test strikes the own flag of the 7 in D7 as well.
    {"NoFlagInTheBlock",
     {".", ".", ".", ".", ".", ".", "...7....."},
     [](GameState& game) { game.EliminateInBlock(7, 8, 8); },
     "D7- G1| G2| G3| G4| G5| G6| A8- B8- C8- H1| H2| H3| H4| H5| H6| A9- B9- C9- I1| I2| I3| I4| I5| I6| ",
     "7: A8 A9 B8 B9 C8 C9 D7 G1 G2 G3 G4 G5 G6 H1 H2 H3 H4 H5 H6 I1 I2 I3 I4 I5 I6"},
    {"NothingOnAFreshBoard", {}, nullptr, "", ""},
};

INSTANTIATE_TEST_SUITE_P(Twin, Zwilling, testing::ValuesIn(twinCases),
                         [](const testing::TestParamInfo<TwinCase>& info) { return info.param.name; });

TEST(Zwilling, ASecondAnalysisStrikesWhatLaterBlocksMadePossible)
{
    TestGame t;
    // Block D1-F3 keeps 5 in row 1 only; block A1-C3 keeps it in rows 1 and 2.
    SetFlagsOfDigit(t.game(), 5,
                    {"xxxxxxxxx", "xxx...xxx", "......xxx", "xxxxxxxxx", "xxxxxxxxx", "xxxxxxxxx", "xxxxxxxxx",
                     "xxxxxxxxx", "xxxxxxxxx"});

    EXPECT_EQ(MarksOf(StrikeTwins(t.game())), "A1- B1- C1- G1- H1- I1- ");

    // Only now does block A1-C3 keep 5 in row 2 alone.
    EXPECT_EQ(MarksOf(StrikeTwins(t.game())), "G2- H2- I2- ");

    EXPECT_EQ(MarksOf(StrikeTwins(t.game())), "");
    EXPECT_EQ(t.CandidatesOf(6, 2), "123456789");
    EXPECT_EQ(t.CandidatesOf(6, 1), "12346789");
}

struct LastLineCase {
    const char* name;
    BoardRows board;
    std::optional<TwinMark::Direction> lastLine;
    friend void PrintTo(const LastLineCase& c, std::ostream* os) { *os << c.name; }
};

class ZwillingLastLine : public testing::TestWithParam<LastLineCase> {};

// A lone placed digit passes a row and a column test of its block without striking anything;
// each passing test still counts, so the test that passes last decides the line.
TEST_P(ZwillingLastLine, IsTheLineOfTheLastTestThatHeld)
{
    const LastLineCase& c = GetParam();
    TestGame t(c.board);

    const TwinMarks marks = StrikeTwins(t.game());

    EXPECT_TRUE(marks.Struck.empty());
    EXPECT_EQ(marks.LastLine, c.lastLine);
}

const LastLineCase lastLineCases[] = {
    {"NoTestHolds", {}, std::nullopt},
    {"ColumnTestLastForI9", {".", ".", ".", ".", ".", ".", ".", ".", "........5"}, TwinMark::AlongColumn},
    {"RowTestLastForG9", {".", ".", ".", ".", ".", ".", ".", ".", "......5.."}, TwinMark::AlongRow},
};

INSTANTIATE_TEST_SUITE_P(Twin, ZwillingLastLine, testing::ValuesIn(lastLineCases),
                         [](const testing::TestParamInfo<LastLineCase>& info) { return info.param.name; });

}  // namespace
