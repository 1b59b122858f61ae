// Placement with candidate upkeep, the record of the first impossible placement, the start
// grid during entry, the candidate rebuild and the reset of the board.
#include <gtest/gtest.h>

#include "game/errors.h"
#include "test_game.h"

namespace {

bool SharesUnit(int col, int row, int otherCol, int otherRow)
{
    return col == otherCol || row == otherRow || (col / 3 == otherCol / 3 && row / 3 == otherRow / 3);
}

TEST(SetDigit, PlacesTheDigitAndStrikesItFromRowColumnAndBlock)
{
    TestGame t;
    t->SetDigit(4, 4, 5);

    EXPECT_EQ(t->Grid[4][4], 5);
    EXPECT_EQ(t.CandidatesOf(4, 4), "5");
    int struck = 0;
    for (int col = 0; col < 9; ++col)
        for (int row = 0; row < 9; ++row) {
            if (col == 4 && row == 4) continue;
            const bool peer = SharesUnit(4, 4, col, row);
            struck += peer;
            EXPECT_EQ(t.CandidatesOf(col, row), peer ? "12346789" : "123456789") << CellName(col, row);
        }
    EXPECT_EQ(struck, 20);
}

TEST(SetDigit, EliminateInBlockCoversTheWholeBlockOfTheCell)
{
    TestGame t;
    t->EliminateInBlock(6, 4, 7);
    for (int col = 0; col < 9; ++col)
        for (int row = 0; row < 9; ++row)
            EXPECT_EQ(t->Candidates[col][row][6], (col >= 3 && col <= 5 && row >= 6) ? 0 : 1);
}

TEST(SetDigit, RefusesANonCandidateWithOneBeepWhileImpossibleDigitsAreLocked)
{
    TestGame t;
    t->SetDigit(0, 0, 7);
    t.refuseImpossible.checked = true;
    const DigitGrid grid = t->Grid;
    const CandidateSet candidates = t->Candidates;

    t->SetDigit(2, 1, 7);  // C2 shares the block with A1

    EXPECT_EQ(t.beeper.count, 1);
    EXPECT_EQ(t->Grid, grid);
    EXPECT_EQ(t->StartGrid, grid);
    EXPECT_EQ(t->Candidates, candidates);
    EXPECT_EQ(t->FirstBadStep, 0);
}

TEST(SetDigit, RecordsOnlyTheFirstNonCandidatePlacedInPlay)
{
    TestGame t;
    t->SetDigit(0, 0, 7);
    for (int i = 0; i < 4; ++i) t->PushHistory();

    t->SetDigit(2, 1, 7);
    EXPECT_EQ(t->Grid[2][1], 7);
    EXPECT_EQ(t.CandidatesOf(2, 1), "7");
    EXPECT_EQ(t->FirstBadStep, 4);
    EXPECT_EQ(t->FirstBadCol, 2);
    EXPECT_EQ(t->FirstBadRow, 1);

    t->PushHistory();
    t->SetDigit(8, 0, 7);
    EXPECT_EQ(t->FirstBadStep, 4);
    EXPECT_EQ(t->FirstBadCol, 2);
    EXPECT_EQ(t.beeper.count, 0);
}

TEST(SetDigit, DuringEntryWritesTheStartGridAndRecordsNothing)
{
    TestGame t;
    t->SetDigit(0, 0, 7);
    t->SetDigit(2, 1, 7);

    EXPECT_EQ(t->FirstBadStep, 0);
    EXPECT_EQ(t->StartGrid[2][1], 7);
    EXPECT_EQ(t->StartGrid, t->Grid);

    t->SetDigit(2, 1, 0);
    EXPECT_EQ(t->Grid[2][1], 0);
    EXPECT_EQ(t->StartGrid[2][1], 0);
}

TEST(SetDigit, InPlayLeavesTheStartGridAlone)
{
    TestGame t({"5........"});
    t->PushHistory();
    t->SetDigit(1, 0, 3);
    t->SetDigit(0, 0, 0);
    EXPECT_EQ(t->Grid[1][0], 3);
    EXPECT_EQ(t->Grid[0][0], 0);
    EXPECT_EQ(t->StartGrid, GridFromRows({"5........"}));
}

TEST(SetDigit, ClearingChangesNoFlag)
{
    TestGame t;
    t->SetDigit(4, 4, 5);
    const CandidateSet candidates = t->Candidates;
    t->SetDigit(4, 4, 0);
    EXPECT_EQ(t->Grid[4][4], 0);
    EXPECT_EQ(t->Candidates, candidates);
    EXPECT_EQ(t.beeper.count, 0);
}

TEST(SetDigit, OnAFilledCellWithAnotherDigitIsANonCandidatePlacement)
{
    TestGame t({"5........"});
    t->PushHistory();
    t->SetDigit(0, 0, 3);
    EXPECT_EQ(t->Grid[0][0], 3);
    EXPECT_EQ(t->FirstBadStep, 1);
    EXPECT_EQ(t->Candidates[1][0][5], 0) << "the old digit's eliminations stay";
}

struct RangeCase {
    const char* name;
    void (*call)(GameState&);
};

class RangeErrors : public testing::TestWithParam<RangeCase> {};

TEST_P(RangeErrors, AreRaisedBeforeAnythingChanges)
{
    TestGame t({"123......"});
    t->PushHistory();
    const DigitGrid grid = t->Grid;
    const CandidateSet candidates = t->Candidates;

    EXPECT_THROW(GetParam().call(t.game()), RangeError);
    EXPECT_EQ(t->Grid, grid);
    EXPECT_EQ(t->Candidates, candidates);
    EXPECT_EQ(t->HistoryCount, 1);
    EXPECT_EQ(t->FirstBadStep, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Game, RangeErrors,
    testing::Values(RangeCase{"Digit10", [](GameState& g) { g.SetDigit(4, 4, 10); }},
                    RangeCase{"DigitMinus1", [](GameState& g) { g.SetDigit(4, 4, -1); }},
                    RangeCase{"Column9", [](GameState& g) { g.SetDigit(9, 0, 1); }},
                    RangeCase{"RowMinus1", [](GameState& g) { g.SetDigit(0, -1, 0); }},
                    RangeCase{"EliminateDigit0", [](GameState& g) { g.EliminateInRow(0, 0); }},
                    RangeCase{"EliminateColumn9", [](GameState& g) { g.EliminateInCol(1, 9); }},
                    RangeCase{"EliminateBlockRow9", [](GameState& g) { g.EliminateInBlock(1, 0, 9); }},
                    RangeCase{"ClearCellColumn9", [](GameState& g) { g.ClearCellCandidates(9, 0); }},
                    RangeCase{"MoveDigit0", [](GameState& g) { MakeMove(g, 0); }}),
    [](const testing::TestParamInfo<RangeCase>& info) { return info.param.name; });

TEST(RecomputeCandidates, RebuildsEveryFlagFromTheGrid)
{
    TestGame t({"5........", "", "", "", "....3...."});
    t->EliminateInRow(9, 8);
    t->SetDigit(0, 0, 0);
    t->RecomputeCandidates();

    TestGame fresh({"", "", "", "", "....3...."});
    EXPECT_EQ(t->Candidates, fresh->Candidates);
}

TEST(RecomputeCandidates, ARepeatedDigitIsPlacedSecondAsANonCandidate)
{
    TestGame t;
    t->Grid = GridFromRows({"5..5....."});
    for (int i = 0; i < 3; ++i) t->PushHistory();

    t->RecomputeCandidates();

    EXPECT_EQ(t->FirstBadStep, 3);
    EXPECT_EQ(t->FirstBadCol, 3);
    EXPECT_EQ(t->FirstBadRow, 0);
    EXPECT_EQ(t.CandidatesOf(0, 0), "") << "D1 struck A1's only flag";
    EXPECT_EQ(t.CandidatesOf(3, 0), "5");
    EXPECT_EQ(t->Candidates[3][5][5], 0) << "D1's own 5 strikes column D";
    EXPECT_EQ(t.beeper.count, 0);
}

TEST(RecomputeCandidates, ARepeatedDigitIsSkippedWithABeepWhileLocked)
{
    TestGame t;
    t->Grid = GridFromRows({"5..5....."});
    for (int i = 0; i < 3; ++i) t->PushHistory();
    t.refuseImpossible.checked = true;

    t->RecomputeCandidates();

    EXPECT_EQ(t.beeper.count, 1);
    EXPECT_EQ(t->FirstBadStep, 0);
    EXPECT_EQ(t->Grid[3][0], 5);
    EXPECT_EQ(t.CandidatesOf(3, 0), "12346789") << "D1 keeps what A1 did not strike";
    EXPECT_EQ(t->Candidates[3][5][5], 1) << "column D keeps 5";
    EXPECT_EQ(t->Candidates[4][1][5], 1) << "D1's block keeps 5";
}

TEST(RecomputeCandidates, DuringEntryWritesTheStartGridAgain)
{
    TestGame t;
    t->Grid = GridFromRows({"..7......"});
    t->RecomputeCandidates();
    EXPECT_EQ(t->StartGrid[2][0], 7);
}

TEST(RecomputeCandidates, StopsAtTheFirstValueAboveNine)
{
    TestGame t;
    t->Grid[1][0] = 4;
    t->Grid[5][0] = 12;
    t->Grid[2][3] = 6;
    EXPECT_THROW(t->RecomputeCandidates(), RangeError);
    EXPECT_EQ(t.CandidatesOf(1, 0), "4") << "cells before it are placed";
    EXPECT_EQ(t.CandidatesOf(2, 3), "123456789") << "cells after it are not";
}

TEST(ClearBoard, ResetsTheGameButKeepsTheCursorAndTheFileName)
{
    TestGame t({"12345...."});
    t->PushHistory();
    t->SetDigit(0, 1, 1);
    t->AppendProtocolLine("[A2]=1");
    t->CursorCol = 6;
    t->CursorRow = 2;
    t->GameFileName = "spiel.sud";
    t->ShownGrid = t->Grid;

    t->ClearBoard();

    EXPECT_EQ(t->Grid, DigitGrid{});
    EXPECT_EQ(t->StartGrid, DigitGrid{});
    EXPECT_EQ(t->ShownGrid, DigitGrid{});
    EXPECT_EQ(t->HistoryCount, 0);
    EXPECT_EQ(t->FirstBadStep, 0);
    EXPECT_TRUE(t.lines().empty());
    for (int col = 0; col < 9; ++col)
        for (int row = 0; row < 9; ++row) EXPECT_EQ(t.CandidatesOf(col, row), "123456789");
    EXPECT_EQ(t->CursorCol, 6);
    EXPECT_EQ(t->CursorRow, 2);
    EXPECT_EQ(t->GameFileName, "spiel.sud");
}

}  // namespace
