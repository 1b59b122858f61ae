// X, Y and Einzelne: which single each pass finds first, cascades within a pass, and the
// logged commands with their snapshot and protocol line.
#include <gtest/gtest.h>

#include "solver/singles.h"
#include "solver_fixtures.h"

namespace {

using Pass = int (*)(GameState&);
using Command = void (*)(GameState&);

// ---- The first placement -------------------------------------------------------------

struct FirstCase {
    const char* name;
    BoardRows board;
    Pass pass;
    int first;  // the cell number the pass reports
    int digit;  // what it put there; unused when first is NoCell
    friend void PrintTo(const FirstCase& c, std::ostream* os) { *os << c.name; }
};

class FirstPlacement : public testing::TestWithParam<FirstCase> {};

TEST_P(FirstPlacement, IsTheFirstCellInLoopOrder)
{
    const FirstCase& c = GetParam();
    TestGame t(c.board);

    EXPECT_EQ(c.pass(t.game()), c.first);

    if (c.first == NoCell) {
        EXPECT_EQ(t->Grid, GridFromRows(c.board));
    } else {
        EXPECT_EQ(t->Grid[c.first % 9][c.first / 9], c.digit);
        EXPECT_EQ(t.CandidatesOf(c.first % 9, c.first / 9), std::string(1, static_cast<char>('0' + c.digit)));
    }
    EXPECT_EQ(t.beeper.count, 0);
    EXPECT_EQ(t->FirstBadStep, 0) << "a pass only places candidates";
}

// The transpose of LoopOrderBoard: columns A and I each lack one digit.
constexpr BoardRows TransposedLoopOrderBoard = {
    "........2", "1.......3", "2.......4", "3.......5", "4.......6",
    "5.......7", "6.......8", "7.......9", "8........",
};

const FirstCase firstCases[] = {
    {"XHiddenSingleOfRow1InA1", ThreeFirstsBoard, SolveRows, 0, 1},
    {"YHiddenSingleOfColumnIInI9", ThreeFirstsBoard, SolveCols, 80, 1},
    {"EinzelneNakedSingleInE5", ThreeFirstsBoard, SolveSingles, 40, 5},
    {"XLowestDigitBeforeLowestCellNumber", LoopOrderBoard, SolveRows, 80, 1},
    {"YLowestDigitBeforeLowestCellNumber", TransposedLoopOrderBoard, SolveCols, 80, 1},
    {"EinzelneColumnAFirstGivesA1AsZero", LoopOrderBoard, SolveSingles, 0, 9},
    {"YWithNothingToPlace", LoopOrderBoard, SolveCols, NoCell, 0},
    {"XWithNothingToPlace", TransposedLoopOrderBoard, SolveRows, NoCell, 0},
};

INSTANTIATE_TEST_SUITE_P(Singles, FirstPlacement, testing::ValuesIn(firstCases),
                         [](const testing::TestParamInfo<FirstCase>& info) { return info.param.name; });

TEST(Einzelne, LeavesACellWithNoFlagOrSeveralFlagsEmpty)
{
    TestGame t;
    t->ClearCellCandidates(4, 4);  // E5 can take nothing, every other cell anything

    EXPECT_EQ(SolveSingles(t.game()), NoCell);
    EXPECT_EQ(t->Grid, DigitGrid{});
}

// ---- Cascades ----------------------------------------------------------------------------

struct CascadeCase {
    const char* name;
    BoardRows board;
    const char* firstLine;
    const char* secondLine;
    BoardRows after;
    friend void PrintTo(const CascadeCase& c, std::ostream* os) { *os << c.name; }
};

class XCascade : public testing::TestWithParam<CascadeCase> {};

// One of rows 1 and 4 lacks only its 1 in column A; the other lacks 1 and 9 in columns A and
// E. Placing the 1 in column A leaves the other row one place for its 1, and then one for its 9.
TEST_P(XCascade, ReachesLaterRowsInTheSamePassAndEarlierRowsOnlyInTheNext)
{
    const CascadeCase& c = GetParam();
    TestGame t(c.board);

    StepX(t.game());
    StepX(t.game());

    EXPECT_EQ(t.lines(), (std::vector<std::string>{c.firstLine, c.secondLine}));
    EXPECT_EQ(RowsOfGrid(t->Grid), RowsOfGrid(GridFromRows(c.after)));
}

const CascadeCase cascadeCases[] = {
    {"LaterRow",
     {".23456789", ".........", ".........", ".326.4875"},
     "X:A1 A4 E4 ",
     "X:",
     {"123456789", ".........", ".........", "932614875"}},
    {"EarlierRow",
     {".326.4875", ".........", ".........", ".23456789"},
     "X:A4 ",
     "X:A1 E1 ",
     {"932614875", ".........", ".........", "123456789"}},
};

INSTANTIATE_TEST_SUITE_P(Singles, XCascade, testing::ValuesIn(cascadeCases),
                         [](const testing::TestParamInfo<CascadeCase>& info) { return info.param.name; });

// ---- The logged commands -----------------------------------------------------------------

struct StepCase {
    const char* name;
    Command command;
    const char* line;
    friend void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }
};

class LoggedStep : public testing::TestWithParam<StepCase> {};

// Under X, A1 is placed after I9 and still listed first: cells come column by column.
TEST_P(LoggedStep, AddsOneSnapshotAndOneLineThatOneUndoTakesBack)
{
    const StepCase& c = GetParam();
    const DigitGrid start = GridFromRows(LoopOrderBoard);
    TestGame t(LoopOrderBoard);

    c.command(t.game());

    EXPECT_EQ(t.lines(), std::vector<std::string>{c.line});
    EXPECT_EQ(t->HistoryCount, 1);
    EXPECT_EQ(t->History[0], start);
    EXPECT_EQ(t->StartGrid, start) << "the step ended the entry phase before placing";

    Undo(t.game());

    EXPECT_EQ(t->Grid, start);
    EXPECT_EQ(t->HistoryCount, 0);
    EXPECT_TRUE(t.lines().empty());
}

const StepCase stepCases[] = {
    {"X", StepX, "X:A1 I9 "},
    {"YPlacingNothing", StepY, "Y:"},
    {"Einzelne", StepSingles, "Einzelne:A1 I9 "},
};

INSTANTIATE_TEST_SUITE_P(Singles, LoggedStep, testing::ValuesIn(stepCases),
                         [](const testing::TestParamInfo<StepCase>& info) { return info.param.name; });

}  // namespace
