// The protocol's line grammar: the lines each kind of step writes, how a read line is told
// apart, and the one way a step is logged.
#include <gtest/gtest.h>

#include "game/errors.h"
#include "game/protocol.h"
#include "test_game.h"

namespace {

TEST(ChangedCells, ListsCellsColumnByColumnEachWithABlank)
{
    const DigitGrid before = GridFromRows({"1........"});
    const DigitGrid after = GridFromRows({"12.......", ".", ".", ".", ".", ".", "4........", ".", "........9"});
    EXPECT_EQ(ChangedCells(after, before), "A7 B1 I9 ");
    EXPECT_EQ(ChangedCells(before, after), "A7 B1 I9 ");
    EXPECT_EQ(ChangedCells(before, before), "");
}

TEST(MoveLine, NamesTheCellAndTheDigit)
{
    EXPECT_EQ(MoveLine(2, 3, 7), "[C4]=7");
    EXPECT_EQ(MoveLine(8, 8, 1), "[I9]=1");
}

TEST(KindOfLine, GoesByTheFirstCharacterAndTheLengthOfAMove)
{
    struct Case {
        const char* line;
        LineKind kind;
    };
    const Case cases[] = {
        {"[C4]=7", LineKind::Move},
        {"[C4]x7 mit Kommentar", LineKind::Move},  // characters 4, 5 and 7 on are not read
        {"[C4]=", LineKind::Note},                 // five characters: too short for a move
        {"X:A7 B2 ", LineKind::RowSingles},
        {"Xyz", LineKind::RowSingles},
        {"Y:", LineKind::ColumnSingles},
        {"Einzelne:", LineKind::Singles},
        {"Ende", LineKind::Singles},
        {"Solve", LineKind::Solve},
        {"Sx", LineKind::Solve},
        {"X", LineKind::Note},  // one character
        {"", LineKind::Note},
        {"x: A1", LineKind::Note},
        {" X:", LineKind::Note},
        {"Notiz", LineKind::Note},
    };
    for (const Case& c : cases) EXPECT_EQ(KindOfLine(c.line), c.kind) << c.line;
}

TEST(MoveOfLine, ReadsCharactersTwoThreeAndSix)
{
    const MoveCell move = MoveOfLine("[C4]=7");
    EXPECT_EQ(move.Col, 2);
    EXPECT_EQ(move.Row, 3);
    EXPECT_EQ(move.Digit, 7);
    const MoveCell outside = MoveOfLine("[J0]=x");
    EXPECT_EQ(outside.Col, 9);
    EXPECT_EQ(outside.Row, -1);
    EXPECT_EQ(outside.Digit, 'x' - '0');
}

TEST(LogStep, TakesTheSnapshotBeforeTheChangeAndAppendsItsLine)
{
    TestGame t({"5........"});
    const DigitGrid before = t->Grid;

    LogStep(t.game(), [&] {
        EXPECT_EQ(t->HistoryCount, 1) << "the snapshot comes first";
        t->SetDigit(1, 0, 3);
        return CellsLine(RowSinglesPrefix, t.game());
    });

    EXPECT_EQ(t->History[0], before);
    EXPECT_EQ(t.lines(), std::vector<std::string>{"X:B1 "});
}

TEST(LogStep, WithAFullHistoryChangesNothing)
{
    TestGame t;
    for (int i = 0; i < HistoryCapacity; ++i) t->PushHistory();
    bool changed = false;

    EXPECT_THROW(LogStep(t.game(),
                         [&] {
                             changed = true;
                             return std::string(SolveLine);
                         }),
                 RangeError);

    EXPECT_FALSE(changed);
    EXPECT_TRUE(t.lines().empty());
}

TEST(ProtocolList, ALineOutsideTheListIsARangeError)
{
    ProtocolList protocol;
    protocol.Append("X:");
    EXPECT_EQ(protocol.Line(0), "X:");
    EXPECT_THROW(protocol.Line(1), RangeError);
    EXPECT_THROW(protocol.Line(-1), RangeError);
}

}  // namespace
