// Levels and new puzzles: the level rules on puzzles whose level is known, and generated
// puzzles for many seeds, each unique, minimal and of the level asked for.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "puzzles.h"
#include "game/given_entry.h"
#include "game/puzzle_text.h"
#include "solver/auto_solve.h"
#include "solver/exact_solver.h"
#include "solver/puzzle_generator.h"
#include "solver/singles.h"
#include "test_game.h"

namespace {

struct LevelCase {
    const char* name;
    std::string_view line;
    PuzzleLevel level;
};

const LevelCase levelCases[] = {
    {"NewspaperFallsToSingles", NewspaperLine, PuzzleLevel::Easy},
    {"BlockLineNeedsZwilling", BlockLineLine, PuzzleLevel::Medium},
    {"GuessingDefeatsAlle", GuessingLine, PuzzleLevel::Hard},
    {"AIEscargot", HardestPuzzles[0].line, PuzzleLevel::Hard},
    {"GoldenNugget", HardestPuzzles[3].line, PuzzleLevel::Hard},
};

class LevelRules : public testing::TestWithParam<LevelCase> {};

TEST_P(LevelRules, RateKnownPuzzles)
{
    EXPECT_EQ(RatePuzzle(GridFromLine(GetParam().line)), GetParam().level);
}

INSTANTIATE_TEST_SUITE_P(Puzzles, LevelRules, testing::ValuesIn(levelCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LevelNames, AreTheGermanWords)
{
    EXPECT_EQ(LevelName(PuzzleLevel::Easy), "leicht");
    EXPECT_EQ(LevelName(PuzzleLevel::Medium), "mittel");
    EXPECT_EQ(LevelName(PuzzleLevel::Hard), "schwer");
}

bool IsFull(const GameState& game)
{
    for (int col = 0; col < 9; ++col)
        for (int row = 0; row < 9; ++row)
            if (!game.IsFilled(col, row)) return false;
    return true;
}

// What a player gets by pressing X, Y and Einzelne until nothing changes any more.
bool ButtonsXYEinzelneFinish(const DigitGrid& puzzle)
{
    TestGame t;
    EnterGivens(t.game(), puzzle);
    for (DigitGrid before{}; before != t->Grid;) {
        before = t->Grid;
        StepX(t.game());
        StepY(t.game());
        StepSingles(t.game());
    }
    return IsFull(t.game());
}

// What a player gets by pressing Alle once after typing the puzzle.
bool ButtonAlleFinishes(const DigitGrid& puzzle)
{
    TestGame t;
    EnterGivens(t.game(), puzzle);
    StepSolve(t.game());
    return IsFull(t.game());
}

struct SeedCase {
    PuzzleLevel level;
    unsigned seed;
};

class GeneratedPuzzles : public testing::TestWithParam<SeedCase> {};

TEST_P(GeneratedPuzzles, AreUniqueMinimalAndOfTheLevel)
{
    std::mt19937 random(GetParam().seed);
    const std::optional<DigitGrid> made = GeneratePuzzle(GetParam().level, random);
    ASSERT_TRUE(made.has_value());
    const DigitGrid& puzzle = *made;
    SCOPED_TRACE(PuzzleLine(puzzle));

    EXPECT_EQ(CountSolutions(puzzle).Count, 1);
    for (int col = 0; col < 9; ++col)
        for (int row = 0; row < 9; ++row) {
            if (puzzle[col][row] == 0) continue;
            DigitGrid fewer = puzzle;
            fewer[col][row] = 0;
            EXPECT_EQ(CountSolutions(fewer).Count, 2) << "without " << CellName(col, row);
        }

    const bool singlesFinish = ButtonsXYEinzelneFinish(puzzle);
    const bool alleFinishes = ButtonAlleFinishes(puzzle);
    switch (GetParam().level) {
    case PuzzleLevel::Easy:
        EXPECT_TRUE(singlesFinish);
        break;
    case PuzzleLevel::Medium:
        EXPECT_FALSE(singlesFinish);
        EXPECT_TRUE(alleFinishes);
        break;
    case PuzzleLevel::Hard:
        EXPECT_FALSE(alleFinishes);
        break;
    }
}

std::vector<SeedCase> SeedCases()
{
    std::vector<SeedCase> cases;
    for (const PuzzleLevel level : PuzzleLevels)
        for (unsigned seed = 1; seed <= 25; ++seed) cases.push_back({level, seed});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Seeds, GeneratedPuzzles, testing::ValuesIn(SeedCases()), [](const auto& info) {
    return LevelName(info.param.level) + std::to_string(info.param.seed);
});

TEST(GeneratePuzzle, TheSameSeedGivesTheSamePuzzle)
{
    std::mt19937 first(42);
    std::mt19937 second(42);
    std::mt19937 other(43);
    const DigitGrid a = *GeneratePuzzle(PuzzleLevel::Medium, first);
    EXPECT_EQ(a, *GeneratePuzzle(PuzzleLevel::Medium, second));
    EXPECT_NE(a, *GeneratePuzzle(PuzzleLevel::Medium, other));
}

// keepGoing is asked once before every draw after the first; a "no" ends the search with nothing.
TEST(GeneratePuzzle, StopsWhenTheCallerSaysSo)
{
    std::mt19937 counting(5);
    int draws = 1;
    GeneratePuzzle(PuzzleLevel::Medium, counting, [&] {
        ++draws;
        return true;
    });
    ASSERT_GT(draws, 1) << "the first draw of this seed is already mittel; take another seed";

    std::mt19937 stopping(5);
    int asked = 0;
    const std::optional<DigitGrid> stopped = GeneratePuzzle(PuzzleLevel::Medium, stopping, [&] {
        ++asked;
        return asked < draws - 1;
    });
    EXPECT_FALSE(stopped.has_value());
    EXPECT_EQ(asked, draws - 1);
}

}  // namespace
