// Rätsel prüfen and Stand prüfen: the sentences for equal digits in a unit, and the verdicts on
// the solutions of the starting puzzle and of the current board.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "puzzles.h"
#include "solver/exact_solver.h"
#include "solver/puzzle_check.h"

namespace {

std::string WithCells(std::string line, std::initializer_list<std::pair<int, char>> cells)
{
    for (const auto& [cell, c] : cells) line[cell] = c;
    return line;
}

const std::string Empty(81, '.');

struct DuplicateCase {
    const char* name;
    std::string line;
    std::vector<std::string> sentences;
};

const std::vector<DuplicateCase> duplicateCases = {
    {"None", std::string(NewspaperLine), {}},
    {"TwoInARow", WithCells(Empty, {{18 + 2, '5'}, {18 + 7, '5'}}), {"Die 5 steht zweimal in Zeile 3 (C3 und H3)."}},
    {"TwoInAColumn", WithCells(Empty, {{4, '9'}, {76, '9'}}), {"Die 9 steht zweimal in Spalte E (E1 und E9)."}},
    {"TwoInABlockOnly", WithCells(Empty, {{30, '1'}, {50, '1'}}), {"Die 1 steht zweimal im Block D4..F6 (D4 und F6)."}},
    {"ThreeInARowTwoOfThemInOneBlock", WithCells(Empty, {{0, '7'}, {1, '7'}, {8, '7'}}),
     {"Die 7 steht dreimal in Zeile 1 (A1, B1 und I1)."}},
    {"RowColumnAndBlockInThatOrder", WithCells(Empty, {{60, '2'}, {80, '2'}, {9, '4'}, {72, '4'}, {3, '3'}, {5, '3'}}),
     {"Die 3 steht zweimal in Zeile 1 (D1 und F1).", "Die 4 steht zweimal in Spalte A (A2 und A9).",
      "Die 2 steht zweimal im Block G7..I9 (G7 und I9)."}},
};

class DuplicateDigitsTable : public testing::TestWithParam<DuplicateCase> {};

TEST_P(DuplicateDigitsTable, NameTheDigitTheUnitAndTheCells)
{
    EXPECT_EQ(DuplicateDigits(GridFromLine(GetParam().line)), GetParam().sentences);
}

INSTANTIATE_TEST_SUITE_P(Grids, DuplicateDigitsTable, testing::ValuesIn(duplicateCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct PuzzleCase {
    const char* name;
    std::string line;
    PuzzleState state;
    std::string message;
};

const std::vector<PuzzleCase> puzzleCases = {
    {"Newspaper", std::string(NewspaperLine), PuzzleState::OneSolution, "Das Rätsel hat genau eine Lösung."},
    {"AIEscargot", std::string(HardestPuzzles[0].line), PuzzleState::OneSolution, "Das Rätsel hat genau eine Lösung."},
    {"Empty", Empty, PuzzleState::SeveralSolutions, "Das Rätsel hat mehr als eine Lösung."},
    {"OneGiven", WithCells(Empty, {{40, '5'}}), PuzzleState::SeveralSolutions, "Das Rätsel hat mehr als eine Lösung."},
    {"NewspaperWithAWrongGiven", WithCells(std::string(NewspaperLine), {{2, '1'}}), PuzzleState::NoSolution,
     "Das Rätsel hat keine Lösung."},
    {"TwoConflicts", WithCells(Empty, {{0, '5'}, {1, '5'}, {9, '6'}, {81 - 9, '6'}}), PuzzleState::Conflict,
     "Die 5 steht zweimal in Zeile 1 (A1 und B1).\nDie 6 steht zweimal in Spalte A (A2 und A9)."},
};

class CheckPuzzleTable : public testing::TestWithParam<PuzzleCase> {};

TEST_P(CheckPuzzleTable, SaysWhichHolds)
{
    const PuzzleVerdict verdict = CheckPuzzle(GridFromLine(GetParam().line));
    EXPECT_EQ(verdict.State, GetParam().state);
    EXPECT_EQ(verdict.Message, GetParam().message);
}

TEST_P(CheckPuzzleTable, SaysTheSameWhenTheCallerLetsItRun)
{
    int asked = 0;
    const std::optional<PuzzleVerdict> verdict = CheckPuzzle(GridFromLine(GetParam().line), [&] {
        ++asked;
        return true;
    });
    ASSERT_TRUE(verdict.has_value());
    EXPECT_EQ(verdict->State, GetParam().state);
    EXPECT_EQ(verdict->Message, GetParam().message);
    EXPECT_EQ(asked > 0, GetParam().state != PuzzleState::Conflict) << "only the solver asks";
}

INSTANTIATE_TEST_SUITE_P(Puzzles, CheckPuzzleTable, testing::ValuesIn(puzzleCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The newspaper puzzle's solution begins 534678912 in row 1.
struct PositionCase {
    const char* name;
    std::string grid;
    bool solvable;
    const char* message;
};

const char* const Solvable = "Der Stand ist noch lösbar.";
const char* const Lost = "Der Stand führt zu keiner Lösung mehr.";
const char* const Solved = "Das Rätsel ist gelöst.";
const char* const Solution = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

const std::vector<PositionCase> positionCases = {
    {"TheStartItself", std::string(NewspaperLine), true, Solvable},
    {"RightDigitsPlaced", WithCells(std::string(NewspaperLine), {{2, '4'}, {3, '6'}}), true, Solvable},
    {"TheWholeSolution", Solution, true, Solved},
    {"TheSolutionButOneCell", WithCells(Solution, {{72, '.'}}), true, Solvable},
    // Full, with C1 and D1 swapped: row 1 still holds every digit, columns C and D do not.
    {"AFullBoardThatIsNoSolution", WithCells(Solution, {{2, '6'}, {3, '4'}}), false, Lost},
    {"AWrongDigitThatIsStillACandidate", WithCells(std::string(NewspaperLine), {{2, '1'}}), false, Lost},
    {"TwoEqualDigitsInARow", WithCells(std::string(NewspaperLine), {{2, '5'}}), false, Lost},
    {"AGivenOverwritten", WithCells(std::string(NewspaperLine), {{0, '4'}}), false, Lost},
    {"AGivenMissingIsTakenFromTheStart", WithCells(std::string(NewspaperLine), {{0, '.'}}), true, Solvable},
};

class CheckPositionTable : public testing::TestWithParam<PositionCase> {};

TEST_P(CheckPositionTable, SaysWhetherTheBoardCanStillBeCompleted)
{
    const PositionVerdict verdict = CheckPosition(GridFromLine(NewspaperLine), GridFromLine(GetParam().grid));
    EXPECT_EQ(verdict.Solvable, GetParam().solvable);
    EXPECT_EQ(verdict.Message, GetParam().message);
}

TEST_P(CheckPositionTable, SaysTheSameWhenTheCallerLetsItRun)
{
    const std::optional<PositionVerdict> verdict =
        CheckPosition(GridFromLine(NewspaperLine), GridFromLine(GetParam().grid), [] { return true; });
    ASSERT_TRUE(verdict.has_value());
    EXPECT_EQ(verdict->Solvable, GetParam().solvable);
}

INSTANTIATE_TEST_SUITE_P(Positions, CheckPositionTable, testing::ValuesIn(positionCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CheckPosition, ABoardOfAnAmbiguousPuzzleIsSolvableWhileOneCompletionFits)
{
    const DigitGrid start{};
    EXPECT_TRUE(CheckPosition(start, GridFromLine(NewspaperLine)).Solvable);
}

// A "no" from the caller ends a check that needs the solver with no verdict; equal digits and an
// overwritten given are answered without it.
TEST(Checks, GiveNoVerdictWhenTheCallerStopsTheSolver)
{
    const auto stop = [] { return false; };
    const DigitGrid newspaper = GridFromLine(NewspaperLine);
    EXPECT_FALSE(CheckPuzzle(newspaper, stop).has_value());
    EXPECT_FALSE(CheckPuzzle(DigitGrid{}, stop).has_value());
    EXPECT_FALSE(CheckPosition(newspaper, newspaper, stop).has_value());

    EXPECT_EQ(CheckPuzzle(GridFromLine(WithCells(Empty, {{0, '5'}, {1, '5'}})), stop)->State, PuzzleState::Conflict);
    EXPECT_FALSE(CheckPosition(newspaper, GridFromLine(WithCells(std::string(NewspaperLine), {{0, '4'}})), stop)->Solvable);
}

}  // namespace
