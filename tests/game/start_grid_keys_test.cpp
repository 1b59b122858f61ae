// Typing the starting puzzle: what each key does to the cursor cell, the cursor and the beep.
#include <gtest/gtest.h>

#include <string>

#include "game/start_grid_keys.h"
#include "test_game.h"

namespace {

TEST(EnterStartGridKey, ActsOnTheCursorCellByKey)
{
    struct Case {
        const char* name;
        BoardRows start;
        int col;
        int row;
        char32_t key;
        bool repaint;
        const char* firstRow;  // row 1 of Grid and StartGrid afterwards
        int cursorCol;
        int cursorRow;
        int beeps;
    };
    const Case cases[] = {
        {"a digit on an empty cell", {"5........"}, 1, 0, U'3', true, "53.......", 2, 0, 0},
        {"a digit on a filled cell", {"5........"}, 0, 0, U'3', false, "5........", 0, 0, 1},
        {"a non-candidate digit is placed", {"5........"}, 1, 0, U'5', true, "55.......", 2, 0, 0},
        {"a digit on I9 wraps to A1", {}, 8, 8, U'4', true, ".........", 0, 0, 0},
        {"plus moves on", {}, 3, 0, U'+', true, ".........", 4, 0, 0},
        {"plus at the row's end", {}, 8, 2, U'+', true, ".........", 0, 3, 0},
        {"minus moves back", {}, 3, 0, U'-', true, ".........", 2, 0, 0},
        {"minus at A1 wraps to I9", {}, 0, 0, U'-', true, ".........", 8, 8, 0},
        {"zero clears the cell", {"5........"}, 0, 0, U'0', true, ".........", 0, 0, 0},
        {"a letter beeps", {"5........"}, 1, 0, U'a', false, "5........", 1, 0, 1},
        {"a blank beeps", {}, 1, 0, U' ', false, ".........", 1, 0, 1},
        {"a non-ASCII digit beeps", {}, 1, 0, U'\u0663', false, ".........", 1, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame t(c.start);
        t->CursorCol = c.col;
        t->CursorRow = c.row;

        EXPECT_EQ(EnterStartGridKey(t.game(), c.key), c.repaint);

        EXPECT_EQ(RowsOfGrid(t->Grid)[0], c.firstRow);
        EXPECT_EQ(RowsOfGrid(t->StartGrid)[0], c.firstRow);
        EXPECT_EQ(t->CursorCol, c.cursorCol);
        EXPECT_EQ(t->CursorRow, c.cursorRow);
        EXPECT_EQ(t.beeper.count, c.beeps);
    }
}

TEST(EnterStartGridKey, ZeroGivesBackTheFlagsTheClearedDigitStruck)
{
    TestGame t({"5........"});
    EnterStartGridKey(t.game(), U'0');
    EXPECT_EQ(t.CandidatesOf(8, 0), "123456789");
    EXPECT_EQ(t.CandidatesOf(0, 8), "123456789");
}

TEST(EnterStartGridKey, WithImpossibleDigitsLockedARefusedDigitStillMovesTheCursor)
{
    TestGame t({"5........"});
    t.refuseImpossible.checked = true;
    t->CursorCol = 1;

    EXPECT_TRUE(EnterStartGridKey(t.game(), U'5'));

    EXPECT_EQ(RowsOfGrid(t->Grid)[0], "5........");
    EXPECT_EQ(t->CursorCol, 2);
    EXPECT_EQ(t.beeper.count, 1);
}

}  // namespace
