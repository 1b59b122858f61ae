// The commands that draw on the board, through the recording canvas: Zwilling's marks around
// the struck cells with the pen they leave, Tip's circles, and Teste's unit marks, the double
// circle around the first impossible digit and the red board frame.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "game/errors.h"
#include "game/steps.h"
#include "marks_text.h"
#include "puzzles.h"
#include "recording_canvas.h"
#include "solver/auto_solve.h"
#include "teste_positions.h"
#include "test_game.h"
#include "view/board_marks.h"
#include "view/board_view.h"

namespace {

// ---- Zwilling ----------------------------------------------------------------------------

// The marks drawn are the cells the analysis struck, one each, in the order it struck them.
TEST(TwinAnalysis, DrawsAMarkAroundEachStruckCellAndNothingElse)
{
    const BoardRows boards[] = {
        {"14.......", "26.......", "378......"},  // 5 and 9 struck down column C
        {"123......", "467......", "8........"},  // 5 and 9 struck along row 3
        {"123......", "4.6......", "789......"},  // 5 struck along row 2 and column B
    };
    for (const BoardRows& board : boards) {
        SCOPED_TRACE(board[0]);
        TestGame drawn(board);
        TestGame counted(board);
        const std::string struck = MarksOf(StrikeTwins(counted.game()));
        ASSERT_FALSE(struck.empty());
        RecordingCanvas canvas;

        TwinAnalysis(drawn.game(), canvas);

        EXPECT_EQ(MarksOf(canvas), struck);
        EXPECT_EQ(canvas.calls.size(), canvas.Calls(CanvasCall::Arc).size()) << "nothing but marks is drawn";
        EXPECT_EQ(drawn->Candidates, counted->Candidates);
    }
}

TEST(TwinAnalysis, MarksSitOnTheCellCentre)
{
    TestGame t({"14.......", "26.......", "378......"});
    RecordingCanvas canvas;
    TwinAnalysis(t.game(), canvas);
    ASSERT_FALSE(canvas.calls.empty());
    EXPECT_EQ(canvas.calls[0].args, (std::vector<int>{112, 166, 152, 212, 125, 189, 125, 189}));  // C4

    TestGame u({"123......", "467......", "8........"});
    RecordingCanvas rowCanvas;
    TwinAnalysis(u.game(), rowCanvas);
    ASSERT_FALSE(rowCanvas.calls.empty());
    EXPECT_EQ(rowCanvas.calls[0].args, (std::vector<int>{166, 112, 212, 152, 182, 132, 182, 132}));  // D3
}

// A lone placed digit passes a row and a column test of its block without striking anything;
// each passing test still sets the colour, so the test that passes last decides it.
TEST(TwinAnalysis, LeavesThePenInTheColourOfTheLastTestThatHeldAndWidth1)
{
    const struct {
        const char* name;
        BoardRows board;
        TPen pen;
    } cases[] = {
        {"no test holds", {}, {clRed, 1}},
        {"the column test of I9 holds last", {".", ".", ".", ".", ".", ".", ".", ".", "........5"}, {clGreen, 1}},
        {"the row test of G9 holds last", {".", ".", ".", ".", ".", ".", ".", ".", "......5.."}, {clBlue, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame t(c.board);
        RecordingCanvas canvas;
        canvas.Pen = {clRed, 3};

        TwinAnalysis(t.game(), canvas);

        EXPECT_TRUE(canvas.calls.empty());
        EXPECT_EQ(canvas.Pen, c.pen);
    }
}

// ---- Tip ---------------------------------------------------------------------------------

TEST(ShowTip, CirclesTheFirstCellsOfYThenXThenEinzelneOnThePaintedBoard)
{
    const DigitGrid start = GridFromRows(ThreeFirstsBoard);
    TestGame t(ThreeFirstsBoard);
    RecordingCanvas canvas;
    DrawBoard(t.game(), canvas, false);  // as the window does before it asks for the tip
    canvas.calls.clear();

    ShowTip(t.game(), canvas);

    EXPECT_EQ(MarksOf(canvas), "I9o A1o E5o ");
    ASSERT_EQ(canvas.calls.size(), 3u) << "nothing but the circles is drawn";
    EXPECT_EQ(canvas.calls[1].args, (std::vector<int>{13, 13, 59, 59, 29, 36, 29, 36}));
    EXPECT_EQ(t->ShownGrid, start);
}

TEST(ShowTip, DrawsNothingWhenTheHistoryIsFull)
{
    TestGame t(ThreeFirstsBoard);
    for (int step = 0; step < HistoryCapacity; ++step) t->PushHistory();
    RecordingCanvas canvas;

    EXPECT_THROW(ShowTip(t.game(), canvas), RangeError);

    EXPECT_TRUE(canvas.calls.empty());
    EXPECT_EQ(canvas.Pen, TPen{}) << "no tool setting changed";
}

// ---- Teste -------------------------------------------------------------------------------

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


TEST(Teste, MarksEveryUnitGreenOrRedThenFramesTheBoardWhenAnyFails)
{
    ForEachTestePosition([](TestGame& g, const TestePosition& position) {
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
    });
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

}  // namespace
