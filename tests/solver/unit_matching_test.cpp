// Teste: which rows, columns and blocks pass, the exact marks that say so, the double circle
// around the first impossible digit, and agreement with the search without its stop check.
#include "solver/unit_matching.h"

#include "bare_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "puzzles.h"
#include "recording_canvas.h"
#include "solver/twin_analysis.h"
#include "test_game.h"
#include "view/board_view.h"

namespace {

// Cell centres by column or row index, written out so the expected marks do not lean on the
// geometry code under test.
constexpr std::array<int, 9> Centre{36, 84, 132, 189, 237, 285, 342, 390, 438};


// The expected calls, written as the recorded ones are described.
std::string BrushCall(CanvasCall::Kind kind, std::vector<int> args, TColor brush)
{
    return Describe(CanvasCall{kind, std::move(args), {}, {}, {brush}, {}});
}

std::string PenCall(CanvasCall::Kind kind, std::vector<int> args, TColor pen, int width)
{
    return Describe(CanvasCall{kind, std::move(args), {}, {pen, width}, {}, {}});
}

struct FailingUnits {
    std::set<int> rows;
    std::set<int> cols;
    std::set<int> blocks;  // 3 * block row + block column
    bool Any() const { return !rows.empty() || !cols.empty() || !blocks.empty(); }
};

std::vector<std::string> BoardFrame()
{
    return {PenCall(CanvasCall::MoveTo, {4, 4}, clRed, 4), PenCall(CanvasCall::LineTo, {470, 4}, clRed, 4),
            PenCall(CanvasCall::LineTo, {470, 470}, clRed, 4), PenCall(CanvasCall::LineTo, {4, 470}, clRed, 4),
            PenCall(CanvasCall::LineTo, {4, 4}, clRed, 4)};
}

std::vector<std::string> ExpectedRowMarks(const FailingUnits& failing)
{
    std::vector<std::string> marks;
    for (int row = 0; row < 9; ++row)
        marks.push_back(BrushCall(CanvasCall::FillRect, {4, Centre[row] - 3, 10, Centre[row] + 3},
                                  failing.rows.count(row) ? clRed : clGreen));
    return marks;
}

std::vector<std::string> ExpectedColMarks(const FailingUnits& failing)
{
    std::vector<std::string> marks;
    for (int col = 0; col < 9; ++col)
        marks.push_back(BrushCall(CanvasCall::FillRect, {Centre[col] - 3, 4, Centre[col] + 3, 10},
                                  failing.cols.count(col) ? clRed : clGreen));
    return marks;
}

std::vector<std::string> ExpectedBlockMarks(const FailingUnits& failing)
{
    std::vector<std::string> marks;
    for (int blockRow = 0; blockRow < 3; ++blockRow)
        for (int blockCol = 0; blockCol < 3; ++blockCol) {
            const int left = Centre[3 * blockCol], top = Centre[3 * blockRow];
            const int right = Centre[3 * blockCol + 2], bottom = Centre[3 * blockRow + 2];
            const bool fails = failing.blocks.count(3 * blockRow + blockCol) > 0;
            for (int k : fails ? std::vector<int>{26, 24, 22} : std::vector<int>{26})
                marks.push_back(BrushCall(CanvasCall::FrameRect, {left - k, top - k, right + k, bottom + k},
                                          fails ? clRed : clGreen));
        }
    return marks;
}

std::vector<std::string> ExpectedTesteMarks(const FailingUnits& failing)
{
    std::vector<std::string> marks = ExpectedRowMarks(failing);
    for (auto part : {ExpectedColMarks(failing), ExpectedBlockMarks(failing)})
        marks.insert(marks.end(), part.begin(), part.end());
    if (failing.Any()) {
        const auto frame = BoardFrame();
        marks.insert(marks.end(), frame.begin(), frame.end());
    }
    return marks;
}

void KeepOnly(GameState& game, int col, int row, std::initializer_list<int> digits)
{
    game.ClearCellCandidates(col, row);
    for (int digit : digits) game.Candidates[col][row][digit] = 1;
}

bool EveryDigitHasACellInRow(const CandidateSet& candidates, int row)
{
    for (int digit = 1; digit <= 9; ++digit) {
        bool found = false;
        for (int col = 0; col < 9; ++col) found = found || candidates[col][row][digit];
        if (!found) return false;
    }
    return true;
}

bool EveryDigitHasACellInCol(const CandidateSet& candidates, int col)
{
    for (int digit = 1; digit <= 9; ++digit) {
        bool found = false;
        for (int row = 0; row < 9; ++row) found = found || candidates[col][row][digit];
        if (!found) return false;
    }
    return true;
}

struct Position {
    const char* name;
    std::function<void(TestGame&)> setUp;
    FailingUnits failing;
};

const Position Positions[] = {
    {"empty board: the first path of every search succeeds", [](TestGame&) {}, {}},
    {"solved board: every cell keeps only its own flag", [](TestGame& g) { g.TypeStartGrid(NewspaperSolution); }, {}},
    {"I1 has lost every flag: the row fails the digit check, column and block the search",
     [](TestGame& g) {
         g.TypeStartGrid({"12345678.", "........9"});
         ASSERT_EQ(g.CandidatesOf(8, 0), "");
     },
     {{0}, {8}, {2}}},
    {"three cells of row 1 share only 1 and 2 while every digit still has a cell",
     [](TestGame& g) {
         for (int col : {0, 3, 6}) KeepOnly(g.game(), col, 0, {1, 2});
         ASSERT_TRUE(EveryDigitHasACellInRow(g->Candidates, 0));
     },
     {{0}, {}, {}}},
    {"three cells of column A share only 1 and 2 while every digit still has a cell",
     [](TestGame& g) {
         for (int row : {0, 3, 6}) KeepOnly(g.game(), 0, row, {1, 2});
         ASSERT_TRUE(EveryDigitHasACellInCol(g->Candidates, 0));
     },
     {{}, {0}, {}}},
    {"three cells of block A1-C3 share only 1 and 2",
     [](TestGame& g) {
         for (int i : {0, 4, 8}) KeepOnly(g.game(), i % 3, i / 3, {1, 2});
     },
     {{}, {}, {0}}},
    {"two 5s typed into row 1 while entering the puzzle: A1 lost its only flag",
     [](TestGame& g) {
         g.TypeStartGrid({"5..5....."});
         ASSERT_EQ(g->FirstBadStep, 0);
         ASSERT_EQ(g.CandidatesOf(0, 0), "");
     },
     {{0}, {0}, {0}}},
    {"two 5s in row 1 rebuilt with refusal on: D1 keeps its flags, only flags count",
     [](TestGame& g) {
         g->Grid = GridFromRows({"5..5....."});
         g.refuseImpossible.checked = true;
         g->RecomputeCandidates();
         ASSERT_EQ(g.beeper.count, 1);
         ASSERT_EQ(g.CandidatesOf(3, 0), "12346789");
     },
     {}},
    {"Zwilling confines 1 to row 1 in block A1-C3 and so takes column D's last 1",
     [](TestGame& g) {
         for (int col = 0; col < 3; ++col)
             for (int row = 1; row < 3; ++row) g->Candidates[col][row][1] = 0;
         for (int row = 1; row < 9; ++row) g->Candidates[3][row][1] = 0;
         NullCanvas null;
         ASSERT_TRUE(TestPosition(g.game(), null));
         TwinAnalysis(g.game(), null);
         ASSERT_EQ(g.CandidatesOf(3, 0), "23456789");
     },
     {{}, {3}, {}}},
};

TEST(Teste, MarksEveryUnitGreenOrRedThenFramesTheBoardWhenAnyFails)
{
    for (const Position& position : Positions) {
        SCOPED_TRACE(position.name);
        TestGame g;
        position.setUp(g);
        if (testing::Test::HasFatalFailure()) continue;

        RecordingCanvas canvas;
        EXPECT_EQ(TestPosition(g.game(), canvas), !position.failing.Any());
        EXPECT_EQ(Describe(canvas), ExpectedTesteMarks(position.failing));

        // The hidden single-unit buttons draw the same marks, with no board frame.
        RecordingCanvas rows, cols, blocks;
        EXPECT_EQ(TestRows(g.game(), rows), position.failing.rows.empty());
        EXPECT_EQ(TestCols(g.game(), cols), position.failing.cols.empty());
        EXPECT_EQ(TestBlocks(g.game(), blocks), position.failing.blocks.empty());
        EXPECT_EQ(Describe(rows), ExpectedRowMarks(position.failing));
        EXPECT_EQ(Describe(cols), ExpectedColMarks(position.failing));
        EXPECT_EQ(Describe(blocks), ExpectedBlockMarks(position.failing));
    }
}

class FirstImpossibleDigit : public testing::Test {
protected:
    // 5 at A1 from the puzzle, then the moves B1=5 (no longer a candidate) and I9=1.
    void SetUp() override
    {
        g.TypeStartGrid({"5........"});
        Move(1, 0, 5);
        Move(8, 8, 1);
        ASSERT_EQ(g->FirstBadStep, 1);
    }

    void Move(int col, int row, int digit)
    {
        g->CursorCol = col;
        g->CursorRow = row;
        ASSERT_TRUE(MakeMove(g.game(), digit));
    }

    static std::vector<std::string> CirclesAroundB1(int penWidth)
    {
        return {PenCall(CanvasCall::Arc, {64, 16, 104, 56, 77, 36, 77, 36}, clRed, penWidth),
                PenCall(CanvasCall::Arc, {66, 18, 102, 54, 77, 36, 77, 36}, clRed, penWidth)};
    }

    static std::vector<std::string> CirclesThenFrame(int penWidth)
    {
        auto marks = CirclesAroundB1(penWidth);
        const auto frame = BoardFrame();
        marks.insert(marks.end(), frame.begin(), frame.end());
        return marks;
    }

    TestGame g;
};

TEST_F(FirstImpossibleDigit, ShowsOnlyTheCirclesInTheInheritedPenAndTheFrame)
{
    RecordingCanvas canvas;
    DrawBoard(g.game(), canvas, false);
    canvas.calls.clear();

    EXPECT_FALSE(TestPosition(g.game(), canvas));
    EXPECT_EQ(Describe(canvas), CirclesThenFrame(3));

    // Pressed again before the repaint: the circles take the frame's width.
    canvas.calls.clear();
    EXPECT_FALSE(TestPosition(g.game(), canvas));
    EXPECT_EQ(Describe(canvas), CirclesThenFrame(4));
}

TEST_F(FirstImpossibleDigit, StaysUntilAnUndoGoesBackBeforeIt)
{
    Undo(g.game());
    RecordingCanvas kept;
    kept.Pen.Width = 3;
    EXPECT_FALSE(TestPosition(g.game(), kept));
    EXPECT_EQ(Describe(kept), CirclesThenFrame(3));

    Undo(g.game());
    ASSERT_EQ(g->FirstBadStep, 0);
    RecordingCanvas cleared;
    EXPECT_TRUE(TestPosition(g.game(), cleared));
    EXPECT_EQ(Describe(cleared), ExpectedTesteMarks({}));
}

TEST(Teste, ChangesNoGameState)
{
    struct Case {
        const char* name;
        std::function<void(TestGame&)> setUp;
    };
    const Case cases[] = {
        {"a unit fails", [](TestGame& g) { g.TypeStartGrid({"5..5....."}); }},
        {"an impossible digit is recorded",
         [](TestGame& g) {
             g.TypeStartGrid({"5........"});
             g->CursorCol = 1;
             MakeMove(g.game(), 5);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        c.setUp(g);
        const GameFields before = g.game();
        const auto linesBefore = g.lines();
        const int beepsBefore = g.beeper.count;

        RecordingCanvas canvas;
        EXPECT_FALSE(TestPosition(g.game(), canvas));

        EXPECT_TRUE(static_cast<const GameFields&>(g.game()) == before);
        EXPECT_EQ(g.lines(), linesBefore);
        EXPECT_EQ(g.beeper.count, beepsBefore);
    }
}

// The search from a given depth looks only at the unit's cells from that position of its
// order on, and never gives a cell a digit that is already used.
TEST(UnitHasMatching, SearchesTheRemainingCellsInTheirOrderWithoutUsedDigits)
{
    struct Case {
        const char* name;
        UnitKind kind;
        int baseCol, baseRow;
        int lastCol, lastRow;  // the ninth cell of the order
        int secondCol, secondRow;
    };
    const Case cases[] = {
        {"row 5", UnitKind::Row, 0, 4, 8, 4, 1, 4},
        {"column F", UnitKind::Column, 5, 0, 5, 8, 5, 1},
        {"block D4-F6", UnitKind::Block, 3, 3, 5, 5, 4, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        KeepOnly(g.game(), c.lastCol, c.lastRow, {5});
        DigitFlags none{};
        DigitFlags fiveUsed{};
        fiveUsed[5] = true;
        DigitFlags fourUsed{};
        fourUsed[4] = true;

        EXPECT_TRUE(UnitHasMatching(g->Candidates, fiveUsed, c.baseCol, c.baseRow, 9, c.kind));
        EXPECT_TRUE(UnitHasMatching(g->Candidates, fourUsed, c.baseCol, c.baseRow, 8, c.kind));
        EXPECT_FALSE(UnitHasMatching(g->Candidates, fiveUsed, c.baseCol, c.baseRow, 8, c.kind));
        EXPECT_TRUE(UnitHasMatching(g->Candidates, none, c.baseCol, c.baseRow, 0, c.kind));

        // The second cell of the order keeps only 5 too: two cells, one digit.
        KeepOnly(g.game(), c.secondCol, c.secondRow, {5});
        EXPECT_FALSE(UnitHasMatching(g->Candidates, none, c.baseCol, c.baseRow, 0, c.kind));
        EXPECT_TRUE(UnitHasMatching(g->Candidates, none, c.baseCol, c.baseRow, 2, c.kind));
    }
}

// What the search says without its stop check, with the digit check that rows and columns
// make first.
struct PlainAnswers {
    std::array<bool, 9> rows{}, cols{}, blocks{};
};

PlainAnswers AnswerByPlainSearch(const CandidateSet& candidates)
{
    PlainAnswers answers;
    for (int i = 0; i < 9; ++i) {
        answers.rows[i] =
            EveryDigitHasACellInRow(candidates, i) && BareSearch(candidates, {}, 0, i, 0, UnitKind::Row);
        answers.cols[i] =
            EveryDigitHasACellInCol(candidates, i) && BareSearch(candidates, {}, i, 0, 0, UnitKind::Column);
        answers.blocks[i] = BareSearch(candidates, {}, 3 * (i % 3), 3 * (i / 3), 0, UnitKind::Block);
    }
    return answers;
}

// Random flags, from very sparse to fairly dense, with some cells left with one flag or
// none: enough units with and without a way out, and the plain search stays quick.
CandidateSet RandomCandidates(std::mt19937& random, double density)
{
    std::bernoulli_distribution flag(density);
    std::uniform_int_distribution<int> special(0, 19);
    std::uniform_int_distribution<int> digit(1, 9);
    CandidateSet candidates{};
    for (int col = 0; col < 9; ++col)
        for (int row = 0; row < 9; ++row) {
            const int kind = special(random);
            if (kind == 0) continue;
            if (kind == 1) {
                candidates[col][row][digit(random)] = 1;
                continue;
            }
            for (int d = 1; d <= 9; ++d) candidates[col][row][d] = flag(random) ? 1 : 0;
        }
    return candidates;
}

TEST(UnitHasMatching, AgreesWithTheBareSearchOnRandomFlags)
{
    std::mt19937 random(20261215);
    std::array<int, 2> outcomes{};  // units that failed, units that passed
    for (double density : {0.15, 0.3, 0.45, 0.6, 0.75, 0.9}) {
        for (int board = 0; board < 60; ++board) {
            TestGame g;
            g->Candidates = RandomCandidates(random, density);
            const PlainAnswers plain = AnswerByPlainSearch(g->Candidates);
            RecordingCanvas blocks;
            TestBlocks(g.game(), blocks);
            for (int i = 0; i < 9; ++i) {
                SCOPED_TRACE("density " + std::to_string(density) + ", board " + std::to_string(board) +
                             ", unit " + std::to_string(i));
                EXPECT_EQ(RowIsSatisfiable(g.game(), i), plain.rows[i]);
                EXPECT_EQ(ColIsSatisfiable(g.game(), i), plain.cols[i]);
                const int left = Centre[3 * (i % 3)] - 26, top = Centre[3 * (i / 3)] - 26;
                const auto outer = std::find_if(blocks.calls.begin(), blocks.calls.end(), [&](const CanvasCall& call) {
                    return call.args[0] == left && call.args[1] == top;
                });
                ASSERT_NE(outer, blocks.calls.end());
                EXPECT_EQ(outer->brush.Color == clGreen, plain.blocks[i]);
                for (bool answer : {plain.rows[i], plain.cols[i], plain.blocks[i]}) ++outcomes[answer];

                // From a later depth, with some digits already given away.
                DigitFlags used{};
                for (int d = 1; d <= 9; ++d) used[d] = (random() % 4) == 0;
                const int depth = static_cast<int>(random() % 9);
                const auto kind = static_cast<UnitKind>(random() % 3);
                const int baseCol = kind == UnitKind::Row ? 0 : kind == UnitKind::Column ? i : 3 * (i % 3);
                const int baseRow = kind == UnitKind::Row ? i : kind == UnitKind::Column ? 0 : 3 * (i / 3);
                EXPECT_EQ(UnitHasMatching(g->Candidates, used, baseCol, baseRow, depth, kind),
                          BareSearch(g->Candidates, used, baseCol, baseRow, depth, kind));
            }
        }
    }
    // Both answers must be well represented, or the comparison proves little.
    EXPECT_GT(outcomes[0], 1000);
    EXPECT_GT(outcomes[1], 1000);
}

}  // namespace
