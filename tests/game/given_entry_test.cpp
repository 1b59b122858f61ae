// A whole starting puzzle entered at once: the same state as typing it with the digit keys.
#include <gtest/gtest.h>

#include <string>

#include "puzzles.h"
#include "game/given_entry.h"
#include "test_game.h"

namespace {

TEST(EnterGivens, LeavesTheStateThatTypingLeaves)
{
    TestGame typed(NewspaperPuzzle);
    TestGame entered;
    EnterGivens(entered.game(), GridFromLine(NewspaperLine));
    EXPECT_EQ(entered->Grid, typed->Grid);
    EXPECT_EQ(entered->StartGrid, GridFromLine(NewspaperLine));
    EXPECT_EQ(entered->Candidates, typed->Candidates);
    EXPECT_EQ(entered->HistoryCount, 0);
    EXPECT_TRUE(entered.lines().empty());
    EXPECT_EQ(entered.beeper.count, 0);
}

TEST(EnterGivens, ARefusedDigitBeepsAndStaysOutAsFromTheKeyboard)
{
    TestGame t;
    t.refuseImpossible.checked = true;
    EnterGivens(t.game(), GridFromLine("5.......5" + std::string(72, '.')));
    EXPECT_EQ(t->StartGrid[0][0], 5);
    EXPECT_EQ(t->StartGrid[8][0], 0);
    EXPECT_EQ(t.beeper.count, 1);
}

}  // namespace
