// The snapshot history, the protocol lines, the manual move and undo.
#include <gtest/gtest.h>

#include "game/errors.h"
#include "test_game.h"

namespace {

TEST(History, HoldsAtMost281Snapshots)
{
    TestGame t;
    for (int i = 0; i < HistoryCapacity; ++i) {
        t->Grid[i % 9][(i / 9) % 9] = 1 + i % 9;
        t->PushHistory();
    }
    EXPECT_EQ(t->HistoryCount, 281);
    const auto history = t->History;

    EXPECT_THROW(t->PushHistory(), RangeError);
    EXPECT_EQ(t->HistoryCount, 281);
    EXPECT_EQ(t->History, history);

    t->Undo();
    EXPECT_EQ(t->HistoryCount, 280);
    EXPECT_EQ(t->Grid, history[280]);
}

TEST(History, RestoreAndPopNeedASnapshot)
{
    TestGame t;
    EXPECT_THROW(t->RestoreFromHistory(), RangeError);
    EXPECT_THROW(t->PopHistory(), RangeError);
    EXPECT_EQ(t->HistoryCount, 0);
}

TEST(History, RestoreCopiesTheNewestSnapshotAndPopDropsIt)
{
    TestGame t({"1........"});
    t->PushHistory();
    t->SetDigit(1, 0, 2);
    t->PushHistory();
    t->SetDigit(2, 0, 3);

    t->RestoreFromHistory();
    EXPECT_EQ(t->Grid, GridFromRows({"12......."}));
    EXPECT_EQ(t->HistoryCount, 2);
    EXPECT_EQ(t.CandidatesOf(2, 0), "3") << "restoring leaves the flags alone";
    t->PopHistory();
    EXPECT_EQ(t->HistoryCount, 1);
    EXPECT_EQ(t->Grid, GridFromRows({"12......."}));
}

TEST(MakeMove, PlacesTheDigitWithASnapshotAndALine)
{
    TestGame t({"5........"});
    t->CursorCol = 2;
    t->CursorRow = 3;

    EXPECT_TRUE(t->MakeMove(7));

    EXPECT_EQ(t->Grid[2][3], 7);
    EXPECT_EQ(t->HistoryCount, 1);
    EXPECT_EQ(t->History[0], GridFromRows({"5........"}));
    EXPECT_EQ(t.lines(), std::vector<std::string>{"[C4]=7"});
    EXPECT_EQ(t->CursorCol, 2);
    EXPECT_EQ(t->CursorRow, 3);
    EXPECT_EQ(t->StartGrid, GridFromRows({"5........"})) << "the move ended the entry phase first";
}

TEST(MakeMove, OnAFilledCellBeepsAndChangesNothing)
{
    TestGame t({"5........"});
    EXPECT_FALSE(t->MakeMove(3));
    EXPECT_EQ(t.beeper.count, 1);
    EXPECT_EQ(t->Grid[0][0], 5);
    EXPECT_EQ(t->HistoryCount, 0);
    EXPECT_TRUE(t.lines().empty());
}

TEST(MakeMove, ARefusedDigitIsNotLogged)
{
    TestGame t({"5........"});
    t.refuseImpossible.checked = true;
    t->CursorCol = 4;

    EXPECT_FALSE(t->MakeMove(5));

    EXPECT_EQ(t.beeper.count, 1);
    EXPECT_EQ(t->Grid, GridFromRows({"5........"}));
    EXPECT_EQ(t->HistoryCount, 0);
    EXPECT_TRUE(t.lines().empty());
}

TEST(MakeMove, WithAFullHistoryPlacesNothing)
{
    TestGame t;
    for (int i = 0; i < HistoryCapacity; ++i) t->PushHistory();
    EXPECT_THROW(t->MakeMove(4), RangeError);
    EXPECT_EQ(t->Grid[0][0], 0);
    EXPECT_TRUE(t.lines().empty());
}

TEST(Undo, RestoresTheBoardRebuildsTheCandidatesAndReopensEntry)
{
    TestGame t({"5........"});
    TestGame fresh({"5........"});
    t->CursorCol = 1;
    t->MakeMove(3);
    t->EliminateInRow(9, 8);  // as a Zwilling analysis would

    t->Undo();

    EXPECT_EQ(t->Grid, GridFromRows({"5........"}));
    EXPECT_EQ(t->HistoryCount, 0);
    EXPECT_TRUE(t.lines().empty());
    EXPECT_EQ(t->Candidates, fresh->Candidates);
    t->SetDigit(1, 0, 4);
    EXPECT_EQ(t->StartGrid[1][0], 4) << "entry is open again";
}

TEST(Undo, ClearsTheRecordOnlyWhenGoingBackBeforeIt)
{
    TestGame t;
    for (int col = 0; col < 5; ++col) {
        t->CursorCol = col;
        t->MakeMove(col == 2 ? 1 : col + 1);  // C1 = 1 repeats A1's digit: step 3
    }
    ASSERT_EQ(t->FirstBadStep, 3);
    ASSERT_EQ(t->HistoryCount, 5);

    t->Undo();
    EXPECT_EQ(t->FirstBadStep, 3);
    t->Undo();
    EXPECT_EQ(t->FirstBadStep, 3);
    t->Undo();
    EXPECT_EQ(t->HistoryCount, 2);
    EXPECT_EQ(t->FirstBadStep, 0);
}

TEST(Undo, LeavesNoNewRecordForAConflictInTheRestoredGrid)
{
    TestGame t({"5..5....."});
    t->CursorCol = 8;
    t->CursorRow = 8;
    t->MakeMove(1);
    ASSERT_EQ(t->FirstBadStep, 0);

    t->Undo();

    EXPECT_EQ(t->FirstBadStep, 0);
    EXPECT_EQ(t->Grid, GridFromRows({"5..5....."}));
}

TEST(Undo, WhileLockedBeepsOnceForEachConflictInTheRestoredGrid)
{
    TestGame t({"5..5.....", ".", ".", "5........"});
    t->CursorCol = 8;
    t->MakeMove(1);
    t.refuseImpossible.checked = true;
    t->Undo();
    EXPECT_EQ(t.beeper.count, 2);
}

TEST(Undo, RemovesTheLastLineWhateverItIs)
{
    TestGame t;
    t->MakeMove(4);
    t->AppendProtocolLine("meine Notiz");

    t->Undo();
    EXPECT_EQ(t->HistoryCount, 0);
    EXPECT_EQ(t->Grid[0][0], 0);
    EXPECT_EQ(t.lines(), std::vector<std::string>{"[A1]=4"});

    t->Undo();
    EXPECT_TRUE(t.lines().empty());
    EXPECT_EQ(t->Grid, DigitGrid{});

    t->Undo();  // nothing left: no error
    EXPECT_EQ(t->HistoryCount, 0);
}

}  // namespace
