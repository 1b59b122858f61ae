// Alle and Tip on real puzzles and small boards, and every logged solving command refused
// whole when the history is full.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "game/errors.h"
#include "game/given_entry.h"
#include "solver/auto_solve.h"
#include "puzzles.h"
#include "solver/singles.h"
#include "solver_fixtures.h"

namespace {

// ---- An independent check of the puzzles ------------------------------------------------

bool Allows(const DigitGrid& grid, int col, int row, int digit)
{
    // The grid is indexed [col][row], so grid[i][row] runs along the row and grid[col][i] down the
    // column, both in one loop.
    for (int i = 0; i < 9; ++i)
        if (grid[i][row] == digit || grid[col][i] == digit) return false;
    // Integer division finds the box's first column and row, e.g. col 7 gives 7 / 3 * 3 = 6.
    const int firstCol = col / 3 * 3;
    const int firstRow = row / 3 * 3;
    for (int c = firstCol; c < firstCol + 3; ++c)
        for (int r = firstRow; r < firstRow + 3; ++r)
            if (grid[c][r] == digit) return false;
    return true;
}

// Plain backtracking, stopping once two solutions are known.
void CollectSolutions(DigitGrid& grid, std::vector<DigitGrid>& found)
{
    // Cells are visited row by row, e.g. cell 10 is column 1, row 1; only the first empty cell is
    // tried, and the recursion fills the rest.
    for (int cell = 0; cell < 81; ++cell) {
        const int col = cell % 9;
        const int row = cell / 9;
        if (grid[col][row] != 0) continue;
        // Each trial digit is reset to 0 afterwards, so the grid comes back unchanged; stopping at
        // two solutions is enough to tell unique from not.
        for (int digit = 1; digit <= 9 && found.size() < 2; ++digit)
            if (Allows(grid, col, row, digit)) {
                grid[col][row] = digit;
                CollectSolutions(grid, found);
                grid[col][row] = 0;
            }
        // An empty cell that no digit fits ends this branch without a solution.
        return;
    }
    // Reached only when no cell is empty, so the grid here is a full solution.
    found.push_back(grid);
}

DigitGrid OnlySolution(const BoardRows& puzzle)
{
    DigitGrid grid = GridFromRows(puzzle);
    std::vector<DigitGrid> found;
    CollectSolutions(grid, found);
    EXPECT_EQ(found.size(), 1u) << "the puzzle should have exactly one solution";
    // An empty grid is returned on failure, so the test still runs after the expectation above
    // fails.
    return found.empty() ? DigitGrid{} : found[0];
}

int FilledCells(const DigitGrid& grid)
{
    int filled = 0;
    for (const auto& column : grid)
        for (int value : column) filled += value > 0;
    return filled;
}

// ---- Alle --------------------------------------------------------------------------------

TEST(Alle, SolvesANewspaperPuzzleInOneStepThatOneUndoTakesBack)
{
    const DigitGrid start = GridFromRows(NewspaperPuzzle);
    const DigitGrid solution = OnlySolution(NewspaperPuzzle);
    TestGame t(NewspaperPuzzle);
    const CandidateSet startCandidates = t->Candidates;

    // One solving command: one protocol line and one history snapshot, which holds the start grid.
    StepSolve(t.game());

    EXPECT_EQ(RowsOfGrid(t->Grid), RowsOfGrid(solution));
    EXPECT_EQ(t.lines(), std::vector<std::string>{"Solve"});
    EXPECT_EQ(t->HistoryCount, 1);
    EXPECT_EQ(t->History[0], start);
    EXPECT_EQ(t->StartGrid, start);

    Undo(t.game());

    EXPECT_EQ(t->Grid, start);
    EXPECT_EQ(t->Candidates, startCandidates);
    EXPECT_EQ(t->HistoryCount, 0);
    EXPECT_TRUE(t.lines().empty());
}

TEST(Alle, FinishesWithBlockLineEliminationsWhatSinglesLeave)
{
    TestGame singlesOnly(BlockLinePuzzle);
    // Eighty-one rounds of rows, columns and singles alone; the assertion below shows they leave
    // cells open, so SolveAll needs more than singles to finish.
    for (int round = 0; round < 81; ++round) {
        SolveRows(singlesOnly.game());
        SolveCols(singlesOnly.game());
        SolveSingles(singlesOnly.game());
    }
    ASSERT_LT(FilledCells(singlesOnly->Grid), 81) << "the puzzle should need more than singles";

    TestGame t(BlockLinePuzzle);
    SolveAll(t.game());

    EXPECT_EQ(RowsOfGrid(t->Grid), RowsOfGrid(OnlySolution(BlockLinePuzzle)));
    // FirstBadStep stays 0 after SolveAll on this puzzle.
    EXPECT_EQ(t->FirstBadStep, 0);
}

// The protocol line stands before the solving starts: when the line arrives, the board is
// still the puzzle as it was, and the step's snapshot is already taken.
TEST(Alle, LogsItsLineBeforeItSolves)
{
    // Records the grid and history count at the moment each protocol line arrives, then passes the
    // line on so Lines() still holds it.
    struct BoardAtEachLine : ProtocolList {
        const GameState* game = nullptr;
        std::vector<DigitGrid> grids;
        std::vector<int> historyCounts;
        void Append(const std::string& line) override
        {
            grids.push_back(game->Grid);
            historyCounts.push_back(game->HistoryCount);
            ProtocolList::Append(line);
        }
    };
    CountingBeeper beeper;
    FakeSetting refuseImpossible;
    BoardAtEachLine protocol;
    const auto game = std::make_unique<GameState>(beeper, refuseImpossible, protocol);
    // The game needs the protocol to be built, so the protocol learns the game only afterwards.
    protocol.game = game.get();
    game->ClearBoard();
    EnterGivens(*game, GridFromRows(BlockLinePuzzle));
    const DigitGrid start = game->Grid;

    StepSolve(*game);

    ASSERT_EQ(protocol.Lines(), std::vector<std::string>{"Solve"});
    EXPECT_EQ(protocol.grids, std::vector<DigitGrid>{start});
    // The history count is already 1 when the line arrives, so the snapshot was pushed before the
    // line.
    EXPECT_EQ(protocol.historyCounts, std::vector<int>{1});
    EXPECT_NE(game->Grid, start) << "the puzzle should be solved afterwards";
}

TEST(Alle, LeavesAPuzzleThatNeedsGuessingPartlyFilledAndRight)
{
    const DigitGrid start = GridFromRows(GuessingPuzzle);
    const DigitGrid solution = OnlySolution(GuessingPuzzle);
    TestGame t(GuessingPuzzle);

    StepSolve(t.game());

    // More cells than the start are filled but not all 81, and every filled cell agrees with the
    // only solution.
    EXPECT_GT(FilledCells(t->Grid), FilledCells(start));
    EXPECT_LT(FilledCells(t->Grid), 81);
    for (int col = 0; col < 9; ++col)
        for (int row = 0; row < 9; ++row)
            if (t->Grid[col][row] > 0) {
                EXPECT_EQ(t->Grid[col][row], solution[col][row]) << CellName(col, row);
            }
    EXPECT_EQ(t.lines(), std::vector<std::string>{"Solve"});
}

// ---- Tip ---------------------------------------------------------------------------------

TEST(Tip, FindsTheFirstCellsOfYThenXThenEinzelneAndLeavesTheGameAsItWas)
{
    const DigitGrid start = GridFromRows(ThreeFirstsBoard);
    TestGame t(ThreeFirstsBoard);
    const CandidateSet candidates = t->Candidates;

    // The cells come in the order Y, X, Einzelne: I9, then A1, then E5.
    EXPECT_EQ(MarksOf(TipCells(t.game())), "I9o A1o E5o ");

    // Tip leaves the grid, the candidates, the history and the protocol as they were.
    EXPECT_EQ(t->Grid, start);
    EXPECT_EQ(t->Candidates, candidates);
    EXPECT_EQ(t->HistoryCount, 0);
    EXPECT_TRUE(t.lines().empty());
    EXPECT_EQ(t->FirstBadStep, 0);

    t->SetDigit(8, 0, 9);
    EXPECT_EQ(t->StartGrid[8][0], 9) << "the start grid can still be typed";
}

TEST(Tip, YSeesFlagsStruckEarlierWhileXAndEinzelneSeeRebuiltOnes)
{
    TestGame t;
    // With an "X:" line already in the protocol, flag 1 is cleared in A2 to A9.
    t.protocol.Append("X:");
    for (int row = 1; row < 9; ++row) t->Candidates[0][row][1] = 0;  // as a Zwilling analysis leaves them

    // Y places 1 in A1; X and Einzelne, on an empty board with every flag back, place nothing.
    EXPECT_EQ(MarksOf(TipCells(t.game())), "A1o ");
    EXPECT_EQ(t->Grid, DigitGrid{});
    for (int col = 0; col < 9; ++col)
        for (int row = 0; row < 9; ++row) EXPECT_EQ(t.CandidatesOf(col, row), "123456789") << CellName(col, row);
    EXPECT_EQ(t.lines(), std::vector<std::string>{"X:"});
}

// ---- A full history ----------------------------------------------------------------------

struct RefusedCase {
    const char* name;
    std::function<void(GameState&)> command;
    friend void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }
};

class FullHistory : public testing::TestWithParam<RefusedCase> {};

TEST_P(FullHistory, RefusesTheCommandBeforeItChangesAnything)
{
    const RefusedCase& c = GetParam();
    TestGame t(ThreeFirstsBoard);
    // The history is filled straight to capacity, and one "Solve" line is logged, so the check
    // below shows that no further line was added.
    for (int step = 0; step < HistoryCapacity; ++step) t->PushHistory();
    t.protocol.Append("Solve");
    const DigitGrid grid = t->Grid;
    const CandidateSet candidates = t->Candidates;

    // Each case must throw before touching grid, candidates, history or protocol.
    EXPECT_THROW(c.command(t.game()), RangeError);

    EXPECT_EQ(t->Grid, grid);
    EXPECT_EQ(t->Candidates, candidates);
    EXPECT_EQ(t->HistoryCount, HistoryCapacity);
    EXPECT_EQ(t.lines(), std::vector<std::string>{"Solve"});
}

// Tip's result is discarded; only whether it throws and what it leaves behind matter here.
const RefusedCase refusedCases[] = {
    {"X", StepX},
    {"Y", StepY},
    {"Einzelne", StepSingles},
    {"Alle", StepSolve},
    {"Tip", [](GameState& game) { TipCells(game); }},
};

// The name generator turns each case's name into its test name, so a failure names the command.
INSTANTIATE_TEST_SUITE_P(Solver, FullHistory, testing::ValuesIn(refusedCases),
                         [](const testing::TestParamInfo<RefusedCase>& info) { return info.param.name; });

}  // namespace
