// The snapshot history.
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

    Undo(t.game());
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

}  // namespace
