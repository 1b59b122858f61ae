// The step explainer: the sentence and cells of a step on small boards, a wrong digit named
// before anything else, the digit offered where no technique helps, and whole paths replayed
// line by line: every placement follows from what its line and the lines before it name, and a
// line names nothing it does not need; then the command line's path.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "candidate_search.h"
#include "character_count.h"
#include "puzzles.h"
#include "game/protocol.h"
#include "game/puzzle_text.h"
#include "solver/exact_solver.h"
#include "solver/path_command.h"
#include "solver/puzzle_generator.h"
#include "solver/puzzle_level.h"
#include "solver/step_explainer.h"
#include "test_game.h"
#include "top_puzzle_sample.h"

namespace {

CandidateSet AllFlags()
{
    CandidateSet flags{};
    for (auto& column : flags)
        for (auto& cell : column)
            for (int d = 1; d <= 9; ++d) cell[d] = 1;
    return flags;
}

Deduction PlacementOf(const CellDigit& digit)
{
    Deduction placing;
    placing.Placements.push_back(digit);
    return placing;
}

ExplainedStep ExplainGivens(const DigitGrid& grid)
{
    return ExplainNextStep(grid, grid, AllFlags());
}

struct SentenceCase {
    const char* name;
    BoardRows rows;
    std::string text;
    CellDigit digit;
};

const SentenceCase sentenceCases[] = {
    {"FullHouse",
     {"12345678.", ".........", ".........", ".........", ".........", ".........", ".........", ".........",
      "........."},
     "Letztes freies Feld: In Zeile 1 ist nur noch I1 frei; dort fehlt die 9.",
     {8, 0, 9}},
    {"NakedSingle",
     {"....5....", "....6....", ".........", ".........", "1234.....", ".........", "....7....", "....8....",
      "........."},
     "Nackter Einer: Für E5 bleibt nur die 9.",
     {4, 4, 9}},
    // The 7 of A4, I6, D1 and F9 leaves only E5 for it in the middle block.
    {"HiddenSingleInABlock",
     {"...7.....", ".........", ".........", "7........", ".........", "........7", ".........", ".........",
      ".....7..."},
     "Versteckter Einer: In Block D4..F6 kann die 7 nur in E5 stehen.",
     {4, 4, 7}},
};

class Sentences : public testing::TestWithParam<SentenceCase> {};

TEST_P(Sentences, NameTheDigitTheCellAndTheUnit)
{
    const ExplainedStep step = ExplainGivens(GridFromRows(GetParam().rows));
    EXPECT_EQ(step.Kind, StepKind::Placement);
    EXPECT_EQ(step.Text, GetParam().text);
    ASSERT_TRUE(step.Digit.has_value());
    EXPECT_EQ(*step.Digit, GetParam().digit);
    ASSERT_FALSE(step.Cells.empty());
    EXPECT_EQ(step.Cells.back(), (Cell{GetParam().digit.Col, GetParam().digit.Row}));
}

INSTANTIATE_TEST_SUITE_P(Singles, Sentences, testing::ValuesIn(sentenceCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ExplainNextStep, NamesTheFirstWrongDigitInReadingOrder)
{
    const DigitGrid start = GridFromRows(NewspaperPuzzle);
    DigitGrid grid = start;
    grid[2][3] = 1;  // C4 is 9 in the solution
    grid[2][0] = 1;  // C1 is 4
    const ExplainedStep step = ExplainNextStep(start, grid, CandidatesOf(grid));
    EXPECT_EQ(step.Kind, StepKind::WrongDigit);
    EXPECT_EQ(step.Cells, (std::vector<Cell>{{2, 0}}));
    EXPECT_EQ(step.Text, "Die 1 in C1 ist falsch: Sie widerspricht der Lösung des Rätsels und muss zurückgenommen "
                         "werden, bevor es weitergeht. Eine weitere Ziffer auf dem Spielfeld ist ebenfalls falsch.");
}

TEST(ExplainNextStep, TakesARightDigitOfThePlayerAsGiven)
{
    const DigitGrid start = GridFromRows(NewspaperPuzzle);
    DigitGrid grid = start;
    grid[2][0] = 4;
    const ExplainedStep step = ExplainNextStep(start, grid, CandidatesOf(grid));
    EXPECT_EQ(step.Kind, StepKind::Placement);
    ASSERT_TRUE(step.Digit.has_value());
    EXPECT_NE(grid[step.Digit->Col][step.Digit->Row], step.Digit->Digit);
    EXPECT_EQ(GridFromRows(NewspaperSolution)[step.Digit->Col][step.Digit->Row], step.Digit->Digit);
}

TEST(ExplainNextStep, SaysWhenThePuzzleHasNoSolutionOrIsSolved)
{
    DigitGrid clash{};
    clash[0][0] = 5;
    clash[8][0] = 5;
    EXPECT_EQ(ExplainGivens(clash).Kind, StepKind::NoSolution);
    const DigitGrid solution = GridFromRows(NewspaperSolution);
    EXPECT_EQ(ExplainNextStep(GridFromRows(NewspaperPuzzle), solution, AllFlags()).Kind, StepKind::Solved);
}

// A flag struck on the board although the solution has that digit there (struck while a wrong
// digit stood) must not lead to a wrong step: the candidates are then taken from the digits.
TEST(ExplainNextStep, IgnoresFlagsThatStrikeTheSolution)
{
    const DigitGrid start = GridFromRows(NewspaperPuzzle);
    const DigitGrid solution = GridFromRows(NewspaperSolution);
    CandidateSet flags = CandidatesOf(start);
    for (int col = 0; col < 9; ++col)
        for (int row = 0; row < 9; ++row)
            if (start[col][row] == 0) flags[col][row][solution[col][row]] = 0;
    const ExplainedStep step = ExplainNextStep(start, start, flags);
    ASSERT_EQ(step.Kind, StepKind::Placement);
    EXPECT_EQ(solution[step.Digit->Col][step.Digit->Row], step.Digit->Digit);
}

// The candidate flags of the cell, or of the digit in one unit through the cell: one left.
bool IsASingle(const CandidateSet& candidates, const CellDigit& placed)
{
    int inCell = 0;
    for (int d = 1; d <= 9; ++d) inCell += candidates[placed.Col][placed.Row][d];
    int inRow = 0;
    int inColumn = 0;
    int inBlock = 0;
    for (int i = 0; i < 9; ++i) {
        inRow += candidates[i][placed.Row][placed.Digit];
        inColumn += candidates[placed.Col][i][placed.Digit];
        inBlock += candidates[placed.Col / 3 * 3 + i % 3][placed.Row / 3 * 3 + i / 3][placed.Digit];
    }
    return inCell == 1 || inRow == 1 || inColumn == 1 || inBlock == 1;
}

bool IsSingle(Technique technique)
{
    return LevelOfTechnique(technique) <= PuzzleLevel::Easy;
}

// Gone from the board: the cell holds a digit, or the flag is struck.
bool Gone(const DigitGrid& grid, const CandidateSet& candidates, const CellDigit& c)
{
    return grid[c.Col][c.Row] >= 1 || !candidates[c.Col][c.Row][c.Digit];
}

// Whether the digit follows from the board's candidates: no completion that keeps to them lacks
// it (for BUG+1, which rests on the one solution, not exactly one).
bool Follows(const DigitGrid& grid, CandidateSet candidates, const CellDigit& placed, Technique technique)
{
    candidates[placed.Col][placed.Row][placed.Digit] = 0;
    const int without = CandidateSearch::Count(grid, candidates, 2);
    return technique == Technique::BugPlusOne ? without != 1 : without == 0;
}

// The path from the givens, replayed line by line on a board that has only what the lines name:
// the board before each step is the one the step carries; every deduction a line names rests on
// candidates that are gone already (by the digits, the lines before, or the deductions before it
// on the line) and strikes no digit of the solution; the placement follows from the board then
// (checked by a search that knows no technique), and a single is a single there; the path ends
// in the solution. Answers the path.
SolutionPath CheckPath(const DigitGrid& puzzle, std::optional<PuzzleLevel> level = std::nullopt)
{
    const DigitGrid solution = CountSolutions(puzzle).Solution;
    const SolutionPath path = FindSolutionPath(puzzle, puzzle, CandidatesOf(puzzle), level);
    EXPECT_EQ(path.End.Kind, StepKind::Solved);
    DigitGrid grid = puzzle;
    CandidateSet candidates = CandidatesOf(grid);
    for (const PathStep& entry : path.Steps) {
        const ExplainedStep& step = entry.Step;
        if (!step.Digit) {
            ADD_FAILURE() << "a step without a digit";
            return path;
        }
        const CellDigit placed = *step.Digit;
        SCOPED_TRACE(step.Text);
        EXPECT_EQ(entry.Grid, grid);
        EXPECT_EQ(entry.Candidates, candidates);
        EXPECT_EQ(grid[placed.Col][placed.Row], 0);
        EXPECT_EQ(solution[placed.Col][placed.Row], placed.Digit);
        EXPECT_EQ(entry.Revealed, step.Deductions.empty());
        EXPECT_EQ(entry.Circles.back(), (Cell{placed.Col, placed.Row}));
        for (std::size_t i = 0; i < step.Deductions.size(); ++i) {
            const Deduction& named = step.Deductions[i];
            for (const CellDigit& gone : named.RestsOn)
                EXPECT_TRUE(Gone(grid, candidates, gone)) << named.Text << " rests on " << CellName(gone.Col, gone.Row)
                                                          << "-" << gone.Digit;
            if (i + 1 < step.Deductions.size()) {
                EXPECT_TRUE(named.Placements.empty());
                EXPECT_FALSE(named.Eliminations.empty());
                for (const CellDigit& struck : named.Eliminations)
                    EXPECT_NE(solution[struck.Col][struck.Row], struck.Digit) << CellName(struck.Col, struck.Row);
                ApplyDeduction(grid, candidates, named);
            }
        }
        if (!entry.Revealed) {
            const Deduction& placing = step.Deductions.back();
            EXPECT_EQ(placing.Placements.front(), placed);
            if (IsSingle(placing.Kind)) {
                EXPECT_TRUE(IsASingle(candidates, placed));
            }
            EXPECT_TRUE(Follows(grid, candidates, placed, placing.Kind));
        }
        ApplyDeduction(grid, candidates, PlacementOf(placed));
        if (::testing::Test::HasFailure()) return path;
    }
    EXPECT_EQ(grid, solution);
    return path;
}

// A line names no deduction it could do without: leaving any striking one out leaves a later
// one on the line (or the placement) resting on a candidate that is still there.
void ExpectNothingSpare(const SolutionPath& path)
{
    for (const PathStep& entry : path.Steps) {
        const std::vector<Deduction>& named = entry.Step.Deductions;
        for (std::size_t left = 0; left + 1 < named.size(); ++left) {
            DigitGrid grid = entry.Grid;
            CandidateSet candidates = entry.Candidates;
            bool missing = false;
            for (std::size_t i = 0; i < named.size() && !missing; ++i) {
                if (i == left) continue;
                if (i > left)
                    for (const CellDigit& gone : named[i].RestsOn) missing = missing || !Gone(grid, candidates, gone);
                if (i + 1 < named.size()) ApplyDeduction(grid, candidates, named[i]);
            }
            EXPECT_TRUE(missing) << "spare: " << named[left].Text << " in " << entry.Step.Text;
        }
    }
}

TEST(SolutionPath, LeadsFromKnownPuzzlesToTheirSolution)
{
    for (const std::string_view line : {NewspaperLine, BlockLineLine, GuessingLine}) {
        SCOPED_TRACE(line);
        CheckPath(GridFromLine(line));
    }
    for (const NamedPuzzle& hardest : HardestPuzzles) {
        SCOPED_TRACE(hardest.name);
        CheckPath(GridFromLine(hardest.line));
    }
}

TEST(SolutionPath, LeadsFromGeneratedPuzzlesToTheirSolution)
{
    std::mt19937 random(7);
    for (int i = 0; i < 40; ++i) {
        const DigitGrid puzzle = MakeMinimalPuzzle(random);
        SCOPED_TRACE(PuzzleLine(puzzle));
        CheckPath(puzzle);
    }
}

// Hard puzzles, whose placements need the most, explained as the command line explains them (as
// puzzles that need chains): every line is justified by itself and the lines before it, and
// names nothing spare.
TEST(SolutionPath, EveryLineOfHardPathsIsJustifiedAndNamesNothingSpare)
{
    int proofs = 0;
    for (std::size_t i = 0; i < TopPuzzleSample.size(); i += 2) {
        SCOPED_TRACE(TopPuzzleSample[i]);
        const SolutionPath path = CheckPath(GridFromLine(TopPuzzleSample[i]), PuzzleLevel::VeryHard);
        ExpectNothingSpare(path);
        for (const PathStep& step : path.Steps)
            proofs += !step.Step.Deductions.empty() && step.Step.Deductions.back().Kind == Technique::ForcingChain;
        if (HasFailure()) return;
    }
    // Some long steps are said by one forcing chain.
    EXPECT_GT(proofs, 0);
}

// Hard puzzles with a step that the techniques' deductions alone make thousands of characters
// long: a shorter proof from a board between the shown one and the techniques' one keeps every
// line readable, and the path stays justified.
TEST(SolutionPath, ALineTooLongToReadIsSaidByAShorterProof)
{
    for (const std::string_view line : {
             "3..8.1....5....6.9......4..5..7...8..4..6...........2.2..3.........9.1....7......",
             ".......8..72.....1..6.9...7.4..15.3.5........6..27.........81...98...37......3..5",
             "..5....1...4..3...2..7.4...5....26....1.6.5...9..7814...9....8...8.2...6......3..",
             // Chains leave a step of thousands of characters here; a net of singles says it.
             ".......1.2316....99......7..2..9.......4.1..61..2..5....8......3...8.9..64.9....2",
             "65.48..12...5......4...35....6..8.......2549.7...9...6.....7.2..69......8...3....",
             // Here only a net on the strikes that take no chain is short enough.
             "......1........2.568...4.....3..........73...9..6....1..29..5..1...8.7..49.1....6",
         }) {
        SCOPED_TRACE(line);
        const SolutionPath path = CheckPath(GridFromLine(line), PuzzleLevel::VeryHard);
        for (const std::string& text : PathLines(path)) EXPECT_LE(CharacterCount(text), 1500u) << text;
    }
}

// A net is said case by case: what the case is, the singles that follow from it in their order,
// and where they end, led to the digit or without a way on.
TEST(SolutionPath, ANetIsSaidCaseByCase)
{
    const DigitGrid puzzle =
        GridFromLine("65.48..12...5......4...35....6..8.......2549.7...9...6.....7.2..69......8...3....");
    const SolutionPath path = FindSolutionPath(puzzle, puzzle, CandidatesOf(puzzle), PuzzleLevel::VeryHard);
    const auto d6 = std::find_if(path.Steps.begin(), path.Steps.end(),
                                 [](const PathStep& entry) { return entry.Step.Digit == CellDigit{3, 5, 3}; });
    ASSERT_NE(d6, path.Steps.end());
    ASSERT_EQ(d6->Step.Deductions.size(), 1u);
    EXPECT_EQ(d6->Step.Deductions.front().Kind, Technique::ForcingNet);
    EXPECT_EQ(d6->Step.Text,
              "Auswirkungsnetz: D6 ist die 1 oder die 3. Ist D6 die 1, so folgen der Reihe nach die Einer D4=3, "
              "F6=4, D3=7, H4=5, F2=2, C6=5, F9=6, F8=1, I9=5, G7=6, G9=1, D9=9, G2=9, C9=2 und A3=9, und in "
              "Zeile 3 bleibt kein Platz für die 2. Also steht in D6 in jedem Fall die 3.");
}

// A puzzle that needs no chain is explained without one, however long a step gets: its player
// need not know them.
TEST(SolutionPath, APuzzleWithoutChainsIsExplainedWithoutThem)
{
    for (const unsigned seed : {1u, 2u, 3u, 4u}) {
        std::mt19937 random(seed);
        const DigitGrid puzzle = *GeneratePuzzle(PuzzleLevel::Hard, random);
        SCOPED_TRACE(PuzzleLine(puzzle));
        for (const std::optional<PuzzleLevel> level : {std::optional<PuzzleLevel>{}, std::optional{PuzzleLevel::Hard}})
            for (const PathStep& step : CheckPath(puzzle, level).Steps)
                for (const Deduction& named : step.Step.Deductions)
                    EXPECT_LT(LevelOfTechnique(named.Kind), PuzzleLevel::VeryHard) << named.Text;
    }
}

// On this puzzle the singles stall; block/line eliminations come before the next single,
// E9 = 8, which rests on two of them only: those that strike the 3 and the 5 from E9.
TEST(SolutionPath, NamesOnlyTheStepsThatThePlacementRestsOn)
{
    const DigitGrid puzzle = GridFromLine(BlockLineLine);
    const SolutionPath path = FindSolutionPath(puzzle, puzzle, CandidatesOf(puzzle));
    const auto e9 = std::find_if(path.Steps.begin(), path.Steps.end(),
                                 [](const PathStep& entry) { return entry.Step.Digit == CellDigit{4, 8, 8}; });
    ASSERT_NE(e9, path.Steps.end());
    const std::vector<Deduction>& named = e9->Step.Deductions;
    ASSERT_EQ(named.size(), 3u) << e9->Step.Text;
    for (const int i : {0, 1}) {
        EXPECT_EQ(named[i].Kind, Technique::LockedPointing);
        // Each strikes just what E9 needs.
        const std::vector<CellDigit> fromE9{{4, 8, 3 + 2 * i}};
        EXPECT_EQ(named[i].Eliminations, fromE9);
    }
    EXPECT_EQ(named[2].Kind, Technique::NakedSingle);
    // One deduction a line, each led by its technique's name, the placing one last.
    EXPECT_EQ(e9->Step.Text, named[0].Text + "\n" + named[1].Text + "\nNackter Einer: Für E9 bleibt nur die 8.");
    EXPECT_EQ(named[0].Text.rfind(TechniqueName(Technique::LockedPointing) + ": ", 0), 0u);
}

TEST(SolutionPath, StartsFromTheBoardAsThePlayerHasIt)
{
    const DigitGrid start = GridFromRows(NewspaperPuzzle);
    DigitGrid grid = start;
    grid[2][0] = 4;
    grid[3][0] = 6;
    const SolutionPath path = FindSolutionPath(start, grid, CandidatesOf(grid));
    EXPECT_EQ(path.Steps.size(), 49u);
    EXPECT_EQ(path.End.Kind, StepKind::Solved);

    grid[4][4] = 1;  // E5 is 5
    const SolutionPath stopped = FindSolutionPath(start, grid, CandidatesOf(grid));
    EXPECT_TRUE(stopped.Steps.empty());
    EXPECT_EQ(stopped.End.Kind, StepKind::WrongDigit);
    EXPECT_EQ(PathLines(stopped), std::vector<std::string>{stopped.End.Text});
}

// Where no technique helps, the digit offered is the solution's, in a cell still empty.
TEST(ExplainNextStep, OffersADigitOfTheSolutionWhenStuck)
{
    int stuck = 0;
    for (const NamedPuzzle& hardest : HardestPuzzles) {
        const DigitGrid puzzle = GridFromLine(hardest.line);
        const SolutionPath path = FindSolutionPath(puzzle, puzzle, CandidatesOf(puzzle));
        for (const PathStep& entry : path.Steps) {
            if (!entry.Revealed) continue;
            ++stuck;
            EXPECT_EQ(entry.Step.Kind, StepKind::Stuck);
            EXPECT_EQ(entry.Step.Text, RevealText(*entry.Step.Digit));
            EXPECT_EQ(entry.Step.Reveal, entry.Step.Text);
        }
    }
    EXPECT_GT(stuck, 0);
    const DigitGrid escargot = GridFromLine(HardestPuzzles[0].line);
    DigitGrid grid = escargot;
    CandidateSet candidates = CandidatesOf(grid);
    // Followed until the first place where the techniques give up.
    for (ExplainedStep step = ExplainNextStep(escargot, grid, candidates);; step = ExplainNextStep(escargot, grid, candidates)) {
        ASSERT_NE(step.Kind, StepKind::Solved);
        if (step.Kind == StepKind::Stuck) {
            ASSERT_TRUE(step.Digit.has_value());
            EXPECT_EQ(grid[step.Digit->Col][step.Digit->Row], 0);
            EXPECT_EQ(CountSolutions(escargot).Solution[step.Digit->Col][step.Digit->Row], step.Digit->Digit);
            EXPECT_EQ(step.Text, "Keine der Techniken findet hier die nächste Ziffer. Eine Ziffer der Lösung kann "
                                 "verraten werden.");
            EXPECT_EQ(RevealText(*step.Digit), "In " + CellName(step.Digit->Col, step.Digit->Row) + " steht die " +
                                                   std::to_string(step.Digit->Digit) + " (aus der Lösung des Rätsels).");
            break;
        }
        grid[step.Digit->Col][step.Digit->Row] = step.Digit->Digit;
        candidates = CandidatesOf(grid);
    }
}

// Where the techniques stop, a chain or a net proves the digit that would be revealed, or one of a
// cell with as few candidates, when it fits in a line: the techniques alone stall on this puzzle,
// and its path reveals nothing.
TEST(SolutionPath, WhereTheTechniquesStopAProofTakesTheRevealsPlace)
{
    const DigitGrid puzzle =
        GridFromLine(".5.1.8.7.4..3.....2.........1.7...8.9.....4............3.....1.....4.2......5.6..");
    DigitGrid grid = puzzle;
    CandidateSet candidates = CandidatesOf(grid);
    while (const std::optional<Deduction> deduction = FindDeduction(grid, candidates))
        ApplyDeduction(grid, candidates, *deduction);
    ASSERT_FALSE(IsFull(grid)) << "the techniques alone stall";
    const SolutionPath path = CheckPath(puzzle);
    EXPECT_TRUE(std::none_of(path.Steps.begin(), path.Steps.end(), [](const PathStep& step) { return step.Revealed; }));
}

// A board with several solutions (here: nothing typed yet) reveals a digit of one of them, and
// says so; the board with that digit can still be completed.
TEST(ExplainNextStep, RevealsFromOneOfSeveralSolutions)
{
    const DigitGrid empty{};
    const ExplainedStep step = ExplainNextStep(empty, empty, AllFlags());
    ASSERT_EQ(step.Kind, StepKind::Stuck);
    EXPECT_EQ(step.Text, "Keine der Techniken findet hier die nächste Ziffer, und das Rätsel hat mehr als eine Lösung. "
                         "Eine Ziffer aus einer dieser Lösungen kann verraten werden.");
    ASSERT_TRUE(step.Digit.has_value());
    EXPECT_EQ(step.Reveal, RevealText(*step.Digit, true));
    EXPECT_TRUE(step.Reveal.ends_with(" (aus einer Lösung des Rätsels)."));
    DigitGrid revealed = empty;
    revealed[step.Digit->Col][step.Digit->Row] = step.Digit->Digit;
    EXPECT_EQ(CountSolutions(revealed, 1).Count, 1);
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

TEST(SolutionPathCommand, PrintsTheNumberedPathAndTheLevel)
{
    const CommandOutput output = SolutionPathCommand(NewspaperLine);
    EXPECT_EQ(output.ExitStatus, 0);
    EXPECT_EQ(output.Err, "");
    const std::vector<std::string> lines = Lines(output.Out);
    ASSERT_EQ(lines.size(), 52u);
    EXPECT_EQ(lines.back(), "Stufe: Sehr leicht");
    DigitGrid grid = GridFromLine(NewspaperLine);
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        const std::string& line = lines[i];
        SCOPED_TRACE(line);
        EXPECT_EQ(line.rfind(std::to_string(i + 1) + ". ", 0), 0u);
        const std::string move = line.substr(line.size() - 6);
        ASSERT_EQ(KindOfLine(move), LineKind::Move);
        const MoveCell cell = MoveOfLine(move);
        EXPECT_EQ(grid[cell.Col][cell.Row], 0);
        grid[cell.Col][cell.Row] = cell.Digit;
    }
    EXPECT_EQ(grid, GridFromRows(NewspaperSolution));
}

TEST(SolutionPathCommand, MarksRevealedDigits)
{
    const CommandOutput output = SolutionPathCommand(HardestPuzzles[0].line);
    EXPECT_EQ(output.ExitStatus, 0);
    const std::vector<std::string> lines = Lines(output.Out);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "Stufe: nur mit Raten lösbar");
    int numbered = 0;
    int revealed = 0;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        if (lines[i].rfind("Verraten: In ", 0) == 0)
            ++revealed;
        else
            EXPECT_EQ(lines[i].rfind(std::to_string(++numbered) + ". ", 0), 0u) << lines[i];
    }
    EXPECT_GT(revealed, 0);
    EXPECT_EQ(numbered + revealed, 81 - 23);
}

TEST(SolutionPathCommand, RefusesWhatIsNoProperPuzzle)
{
    const struct {
        std::string text;
        std::string error;
    } cases[] = {
        {"abc", ParsePuzzleText("abc").Error + "\n"},
        {std::string(81, '.'), "Das Rätsel hat mehr als eine Lösung.\n"},
        {"55" + std::string(79, '.'), "Die 5 steht zweimal in Zeile 1 (A1 und B1).\n"},
        {"", ParsePuzzleText("").Error + "\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const CommandOutput output = SolutionPathCommand(c.text);
        EXPECT_EQ(output.ExitStatus, 2);
        EXPECT_EQ(output.Out, "");
        EXPECT_EQ(output.Err, c.error);
        EXPECT_FALSE(c.error == "\n");
    }
}

}  // namespace
