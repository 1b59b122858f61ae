// A logged step and its take-back: LogStep, the manual move, undo with notes in the protocol,
// redo, and the take-back with which the replay tries a step again.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/errors.h"
#include "game/start_grid_keys.h"
#include "game/steps.h"
#include "puzzles.h"
#include "solver/auto_solve.h"
#include "solver/singles.h"
#include "solver/twin_analysis.h"
#include "test_game.h"

namespace {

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

TEST(MakeMove, PlacesTheDigitWithASnapshotAndALine)
{
    TestGame t({"5........"});
    t->CursorCol = 2;
    t->CursorRow = 3;

    EXPECT_TRUE(MakeMove(t.game(), 7));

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
    EXPECT_FALSE(MakeMove(t.game(), 3));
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

    EXPECT_FALSE(MakeMove(t.game(), 5));

    EXPECT_EQ(t.beeper.count, 1);
    EXPECT_EQ(t->Grid, GridFromRows({"5........"}));
    EXPECT_EQ(t->HistoryCount, 0);
    EXPECT_TRUE(t.lines().empty());
}

TEST(MakeMove, WithAFullHistoryPlacesNothing)
{
    TestGame t;
    for (int i = 0; i < HistoryCapacity; ++i) t->PushHistory();
    EXPECT_THROW(MakeMove(t.game(), 4), RangeError);
    EXPECT_EQ(t->Grid[0][0], 0);
    EXPECT_TRUE(t.lines().empty());
}

TEST(Undo, RestoresTheBoardRebuildsTheCandidatesAndReopensEntry)
{
    TestGame t({"5........"});
    TestGame fresh({"5........"});
    t->CursorCol = 1;
    MakeMove(t.game(), 3);
    t->EliminateInRow(9, 8);  // as a Zwilling analysis would

    Undo(t.game());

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
        MakeMove(t.game(), col == 2 ? 1 : col + 1);  // C1 = 1 repeats A1's digit: step 3
    }
    ASSERT_EQ(t->FirstBadStep, 3);
    ASSERT_EQ(t->HistoryCount, 5);

    Undo(t.game());
    EXPECT_EQ(t->FirstBadStep, 3);
    Undo(t.game());
    EXPECT_EQ(t->FirstBadStep, 3);
    Undo(t.game());
    EXPECT_EQ(t->HistoryCount, 2);
    EXPECT_EQ(t->FirstBadStep, 0);
}

TEST(Undo, LeavesNoNewRecordForAConflictInTheRestoredGrid)
{
    TestGame t({"5..5....."});
    t->CursorCol = 8;
    t->CursorRow = 8;
    MakeMove(t.game(), 1);
    ASSERT_EQ(t->FirstBadStep, 0);

    Undo(t.game());

    EXPECT_EQ(t->FirstBadStep, 0);
    EXPECT_EQ(t->Grid, GridFromRows({"5..5....."}));
}

TEST(Undo, WhileLockedBeepsOnceForEachConflictInTheRestoredGrid)
{
    TestGame t({"5..5.....", ".", ".", "5........"});
    t->CursorCol = 8;
    MakeMove(t.game(), 1);
    t.refuseImpossible.checked = true;
    Undo(t.game());
    EXPECT_EQ(t.beeper.count, 2);
}

// A line as a step wrote it, and one the user typed.
ProtocolLine Step(std::string text)
{
    return {std::move(text), true};
}
ProtocolLine Typed(std::string text)
{
    return {std::move(text), false};
}

// Undo takes back the step and the newest line that a step wrote; the user's notes stay where
// they are, after the step or between steps, even those that read exactly like a step.
TEST(Undo, RemovesTheStepsOwnLineAndKeepsTheNotes)
{
    struct Case {
        const char* name;
        std::vector<ProtocolLine> before;  // the protocol, notes typed among the steps
        std::vector<std::string> after;    // after one undo
    };
    const Case cases[] = {
        {"no notes", {Step("[A1]=4"), Step("[B1]=5")}, {"[A1]=4"}},
        {"a note after the step", {Step("[A1]=4"), Step("[B1]=5"), Typed("Super!")}, {"[A1]=4", "Super!"}},
        {"notes between the steps",
         {Typed("Start"), Step("[A1]=4"), Typed("Schöner Zug"), Step("[B1]=5"), Typed("Y-Achse"), Typed("[A1 ist klar")},
         {"Start", "[A1]=4", "Schöner Zug", "Y-Achse", "[A1 ist klar"}},
        {"notes that begin like steps",
         {Step("[A1]=4"), Step("[B1]=5"), Typed("Solve it!"), Typed("X: meine Zeile"), Typed("[B1]=5 sicher"),
          Typed("Einzelne")},
         {"[A1]=4", "Solve it!", "X: meine Zeile", "[B1]=5 sicher", "Einzelne"}},
        {"typed lines in the exact form of every kind of step",
         {Step("[A1]=4"), Step("[B1]=5"), Typed("[D1]=6"), Typed("X:"), Typed("X:A1 B2 "), Typed("Y:C3 "),
          Typed("Einzelne:B1 "), Typed("Solve"), Typed("Solve ")},
         {"[A1]=4", "[D1]=6", "X:", "X:A1 B2 ", "Y:C3 ", "Einzelne:B1 ", "Solve", "Solve "}},
        {"a step's line that the user typed again after it",
         {Step("[A1]=4"), Step("[B1]=5"), Typed("[B1]=5")}, {"[A1]=4", "[B1]=5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame t;
        MakeMove(t.game(), 4);
        const GameFields afterFirstMove = t.game();
        t->CursorCol = 1;
        MakeMove(t.game(), 5);
        t.protocol.Assign(c.before);

        Undo(t.game());

        EXPECT_EQ(t.lines(), c.after);
        EXPECT_EQ(t->HistoryCount, 1);
        EXPECT_EQ(t->Grid, afterFirstMove.Grid);
        EXPECT_EQ(t->Candidates, afterFirstMove.Candidates);
        // The first move's line is the one line left that a step wrote.
        int stepLines = 0;
        for (int i = 0; i < t.protocol.Count(); ++i) stepLines += t.protocol.WrittenByStep(i) ? 1 : 0;
        EXPECT_EQ(stepLines, 1);
    }
}

TEST(Undo, WithNoStepInEffectLeavesTheNotes)
{
    TestGame t;
    MakeMove(t.game(), 4);
    t.protocol.AppendNote("meine Notiz");

    Undo(t.game());
    EXPECT_EQ(t->HistoryCount, 0);
    EXPECT_EQ(t->Grid, DigitGrid{});
    EXPECT_EQ(t.lines(), std::vector<std::string>{"meine Notiz"});

    Undo(t.game());  // nothing left to take back: no error, and the note stays
    EXPECT_EQ(t->HistoryCount, 0);
    EXPECT_EQ(t.lines(), std::vector<std::string>{"meine Notiz"});
    EXPECT_FALSE(CanUndo(t.game()));
}

// Every field of the game in use (not the redo list, nor history entries above HistoryCount),
// and the protocol: what undo and redo must restore.
struct WholeState {
    GameFields fields;
    std::vector<std::string> lines;

    explicit WholeState(const TestGame& t) : fields(*t.state), lines(t.lines())
    {
        fields.RedoSteps.clear();
        for (int k = fields.HistoryCount; k < HistoryCapacity; ++k) {
            fields.History[k] = {};
            fields.HistoryCandidates[k] = {};
        }
    }
    friend bool operator==(const WholeState&, const WholeState&) = default;
};

void PlayMove(TestGame& t, int col, int row, int digit)
{
    t->CursorCol = col;
    t->CursorRow = row;
    ASSERT_TRUE(MakeMove(t.game(), digit));
}

void PlaySolve(TestGame& t)
{
    StepSolve(t.game());
}

// Moves (one of them not a candidate), X after a Zwilling analysis, Y, Einzelne, notes and Alle.
// What happens between two steps (the analysis, a note) counts to the state after the first.
const std::vector<std::function<void(TestGame&)>> EveryKindOfStep = {
    [](TestGame& t) { PlayMove(t, 2, 0, 2); },
    [](TestGame& t) {
        PlayMove(t, 3, 0, 8);  // A1 holds 8: the first impossible digit
        StrikeTwins(t.game());
    },
    [](TestGame& t) {
        StepX(t.game());
        t.protocol.AppendNote("Notiz: ab hier geraten");
    },
    [](TestGame& t) { StepY(t.game()); },
    [](TestGame& t) { StepSingles(t.game()); },
    [](TestGame& t) {
        PlaySolve(t);
        t.protocol.AppendNote("Super!");
    },
};

TEST(Redo, PutsBackEachStepExactlyAsItStoodAfterIt)
{
    TestGame t(HardPuzzle);
    std::vector<WholeState> states{WholeState(t)};
    for (const auto& step : EveryKindOfStep) {
        step(t);
        states.emplace_back(t);
    }
    ASSERT_EQ(t->FirstBadStep, 2);

    // Back to the start; each undo gives the board, history and lines before the step.
    for (std::size_t k = states.size() - 1; k > 0; --k) {
        SCOPED_TRACE("undo of step " + std::to_string(k));
        EXPECT_TRUE(CanRedo(t.game()) == (k < states.size() - 1));
        Undo(t.game());
        EXPECT_EQ(t->Grid, states[k - 1].fields.Grid);
        EXPECT_EQ(t->HistoryCount, states[k - 1].fields.HistoryCount);
        EXPECT_EQ(t->FirstBadStep, k - 1 >= 2 ? 2 : 0);
    }
    // The notes typed after a step stay where they are.
    EXPECT_EQ(t.lines(), (std::vector<std::string>{"Notiz: ab hier geraten", "Super!"}));

    // Redo all of it: every field, candidates included, as it stood after each step.
    for (std::size_t k = 1; k < states.size(); ++k) {
        SCOPED_TRACE("redo of step " + std::to_string(k));
        ASSERT_TRUE(CanRedo(t.game()));
        Redo(t.game());
        EXPECT_EQ(t->Grid, states[k].fields.Grid);
        EXPECT_EQ(t->Candidates, states[k].fields.Candidates);
        EXPECT_EQ(t->FirstBadStep, states[k].fields.FirstBadStep);
        EXPECT_EQ(t->HistoryCount, states[k].fields.HistoryCount);
        for (int i = 0; i < t->HistoryCount; ++i) EXPECT_EQ(t->History[i], states[k].fields.History[i]);
    }
    EXPECT_FALSE(CanRedo(t.game()));
    EXPECT_EQ(WholeState(t), states.back());
}

TEST(Redo, UndoAndRedoInAnyOrderReturnToTheSameStates)
{
    TestGame t(HardPuzzle);
    std::vector<WholeState> states{WholeState(t)};
    for (const auto& step : EveryKindOfStep) {
        step(t);
        states.emplace_back(t);
    }
    // Undo two, redo one, undo three, redo four, ...: after each redo the game is the one saved.
    std::size_t at = states.size() - 1;
    for (const int change : {-2, 1, -3, 4, -6, 6}) {
        for (int i = 0; i < -change; ++i, --at) Undo(t.game());
        for (int i = 0; i < change; ++i, ++at) Redo(t.game());
        SCOPED_TRACE("at step " + std::to_string(at));
        EXPECT_EQ(t->Grid, states[at].fields.Grid);
        EXPECT_EQ(t->HistoryCount, states[at].fields.HistoryCount);
        // Notes typed after a step stay at the end while it is undone, so only the fields compare.
        if (change > 0) {
            EXPECT_TRUE(WholeState(t).fields == states[at].fields);
        }
    }
    EXPECT_EQ(WholeState(t), states.back());
}

TEST(Redo, PutsTheLineBackInItsPlaceAmongTheNotes)
{
    TestGame t;
    MakeMove(t.game(), 4);
    t.protocol.AppendNote("erst die 5");
    PlayMove(t, 1, 0, 5);
    t.protocol.AppendNote("Super!");
    const WholeState played(t);

    Undo(t.game());
    EXPECT_EQ(t.lines(), (std::vector<std::string>{"[A1]=4", "erst die 5", "Super!"}));
    Redo(t.game());

    EXPECT_EQ(WholeState(t), played);
}

// A typed line that reads like the step's own stays the user's through undo and redo.
TEST(Redo, PutsBackTheStepsLineBesideATypedCopyOfIt)
{
    TestGame t;
    MakeMove(t.game(), 4);
    t.protocol.AppendNote("[A1]=4");

    Undo(t.game());
    EXPECT_EQ(t.lines(), std::vector<std::string>{"[A1]=4"});
    EXPECT_FALSE(t.protocol.WrittenByStep(0));
    Redo(t.game());
    EXPECT_EQ(t.lines(), (std::vector<std::string>{"[A1]=4", "[A1]=4"}));
    EXPECT_TRUE(t.protocol.WrittenByStep(0));
    EXPECT_FALSE(t.protocol.WrittenByStep(1));
    Undo(t.game());
    EXPECT_EQ(t->HistoryCount, 0);
    EXPECT_EQ(t.lines(), std::vector<std::string>{"[A1]=4"});
    EXPECT_FALSE(t.protocol.WrittenByStep(0));
}

TEST(Redo, IsEmptiedByANewStepANewGameOrAChangedStartGrid)
{
    struct Case {
        const char* name;
        std::function<void(TestGame&)> action;
        int historyCount;
    };
    const Case cases[] = {
        {"a move", [](TestGame& t) { PlayMove(t, 4, 4, 1); }, 1},
        {"X", [](TestGame& t) { StepX(t.game()); }, 1},
        {"Alle", PlaySolve, 1},
        {"Neu", [](TestGame& t) { t->ClearBoard(); }, 0},
        {"a typed given", [](TestGame& t) { EnterStartGridKey(t.game(), U'3'); }, 0},
        {"a cleared given", [](TestGame& t) { EnterStartGridKey(t.game(), U'0'); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame t({"5........"});
        t->CursorCol = 1;
        PlayMove(t, 1, 0, 3);
        Undo(t.game());
        ASSERT_TRUE(CanRedo(t.game()));

        c.action(t);

        EXPECT_FALSE(CanRedo(t.game()));
        EXPECT_EQ(t->HistoryCount, c.historyCount);
        Redo(t.game());  // nothing to put back: no change
        EXPECT_EQ(t->HistoryCount, c.historyCount);
    }
}

TEST(Redo, IsKeptByWhatIsNoStep)
{
    TestGame t({"5........"});
    PlayMove(t, 1, 0, 3);
    Undo(t.game());
    t.protocol.AppendNote("eine Notiz");
    t->CursorCol = 0;
    EXPECT_FALSE(MakeMove(t.game(), 7)) << "A1 is filled";
    TipCells(t.game());

    ASSERT_TRUE(CanRedo(t.game()));
    Redo(t.game());
    EXPECT_EQ(t->Grid[1][0], 3);
    EXPECT_EQ(t.lines(), (std::vector<std::string>{"[B1]=3", "eine Notiz"}));
}

TEST(BoardBefore, TakeBackStepLeavesTheGameAsBeforeTheStep)
{
    TestGame t(HardPuzzle);
    PlayMove(t, 3, 0, 8);  // not a candidate: recorded
    t->FirstBadStep = 0;
    t->CursorCol = 2;
    const WholeState before(t);
    const BoardBefore board(t.game());

    ASSERT_TRUE(MakeMove(t.game(), 8));  // not a candidate either: recorded with this step
    ASSERT_EQ(t->FirstBadStep, 2);
    board.TakeBackStep(t.game());

    EXPECT_EQ(WholeState(t), before);
}

}  // namespace
