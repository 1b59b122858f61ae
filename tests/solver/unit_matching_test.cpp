// Teste's verdicts: which rows, columns and blocks can still get nine different digits, the
// search from any depth, and agreement with the search without its stop check.
#include "solver/unit_matching.h"

#include "bare_search.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

#include "teste_positions.h"
#include "test_game.h"

namespace {

// Each position's failing units, as the solver finds them unit by unit.
TEST(Teste, FindsExactlyTheUnitsWithoutAWayOut)
{
    ForEachTestePosition([](TestGame& g, const TestePosition& position) {
        EXPECT_EQ(FailingUnitsOf(g.game()), position.failing);
    });
}

// The search from a given depth looks only at the unit's cells from that position of its
// order on, and never gives a cell a digit that is already used.
TEST(UnitHasMatching, SearchesTheRemainingCellsInTheirOrderWithoutUsedDigits)
{
    struct Case {
        const char* name;
        UnitKind kind;
        int baseCol, baseRow;
        int lastCol, lastRow;  // the ninth cell of the order
        int secondCol, secondRow;
    };
    const Case cases[] = {
        {"row 5", UnitKind::Row, 0, 4, 8, 4, 1, 4},
        {"column F", UnitKind::Column, 5, 0, 5, 8, 5, 1},
        {"block D4-F6", UnitKind::Block, 3, 3, 5, 5, 4, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        KeepOnly(g.game(), c.lastCol, c.lastRow, {5});
        DigitFlags none{};
        DigitFlags fiveUsed{};
        fiveUsed[5] = true;
        DigitFlags fourUsed{};
        fourUsed[4] = true;

        EXPECT_TRUE(UnitHasMatching(g->Candidates, fiveUsed, c.baseCol, c.baseRow, 9, c.kind));
        EXPECT_TRUE(UnitHasMatching(g->Candidates, fourUsed, c.baseCol, c.baseRow, 8, c.kind));
        EXPECT_FALSE(UnitHasMatching(g->Candidates, fiveUsed, c.baseCol, c.baseRow, 8, c.kind));
        EXPECT_TRUE(UnitHasMatching(g->Candidates, none, c.baseCol, c.baseRow, 0, c.kind));

        // The second cell of the order keeps only 5 too: two cells, one digit.
        KeepOnly(g.game(), c.secondCol, c.secondRow, {5});
        EXPECT_FALSE(UnitHasMatching(g->Candidates, none, c.baseCol, c.baseRow, 0, c.kind));
        EXPECT_TRUE(UnitHasMatching(g->Candidates, none, c.baseCol, c.baseRow, 2, c.kind));
    }
}

// What the search says without its stop check, with the digit check that rows and columns
// make first.
struct PlainAnswers {
    std::array<bool, 9> rows{}, cols{}, blocks{};
};

PlainAnswers AnswerByPlainSearch(const CandidateSet& candidates)
{
    PlainAnswers answers;
    for (int i = 0; i < 9; ++i) {
        answers.rows[i] =
            EveryDigitHasACellInRow(candidates, i) && BareSearch(candidates, {}, 0, i, 0, UnitKind::Row);
        answers.cols[i] =
            EveryDigitHasACellInCol(candidates, i) && BareSearch(candidates, {}, i, 0, 0, UnitKind::Column);
        answers.blocks[i] = BareSearch(candidates, {}, 3 * (i % 3), 3 * (i / 3), 0, UnitKind::Block);
    }
    return answers;
}

// Random flags, from very sparse to fairly dense, with some cells left with one flag or
// none: enough units with and without a way out, and the plain search stays quick.
CandidateSet RandomCandidates(std::mt19937& random, double density)
{
    std::bernoulli_distribution flag(density);
    std::uniform_int_distribution<int> special(0, 19);
    std::uniform_int_distribution<int> digit(1, 9);
    CandidateSet candidates{};
    for (int col = 0; col < 9; ++col)
        for (int row = 0; row < 9; ++row) {
            const int kind = special(random);
            if (kind == 0) continue;
            if (kind == 1) {
                candidates[col][row][digit(random)] = 1;
                continue;
            }
            for (int d = 1; d <= 9; ++d) candidates[col][row][d] = flag(random) ? 1 : 0;
        }
    return candidates;
}

TEST(UnitHasMatching, AgreesWithTheBareSearchOnRandomFlags)
{
    std::mt19937 random(20261215);
    std::array<int, 2> outcomes{};  // units that failed, units that passed
    for (double density : {0.15, 0.3, 0.45, 0.6, 0.75, 0.9}) {
        for (int board = 0; board < 60; ++board) {
            TestGame g;
            g->Candidates = RandomCandidates(random, density);
            const PlainAnswers plain = AnswerByPlainSearch(g->Candidates);
            for (int i = 0; i < 9; ++i) {
                SCOPED_TRACE("density " + std::to_string(density) + ", board " + std::to_string(board) +
                             ", unit " + std::to_string(i));
                EXPECT_EQ(RowIsSatisfiable(g.game(), i), plain.rows[i]);
                EXPECT_EQ(ColIsSatisfiable(g.game(), i), plain.cols[i]);
                EXPECT_EQ(BlockIsSatisfiable(g.game(), 3 * (i % 3), 3 * (i / 3)), plain.blocks[i]);
                for (bool answer : {plain.rows[i], plain.cols[i], plain.blocks[i]}) ++outcomes[answer];

                // From a later depth, with some digits already given away.
                DigitFlags used{};
                for (int d = 1; d <= 9; ++d) used[d] = (random() % 4) == 0;
                const int depth = static_cast<int>(random() % 9);
                const auto kind = static_cast<UnitKind>(random() % 3);
                const int baseCol = kind == UnitKind::Row ? 0 : kind == UnitKind::Column ? i : 3 * (i % 3);
                const int baseRow = kind == UnitKind::Row ? i : kind == UnitKind::Column ? 0 : 3 * (i / 3);
                EXPECT_EQ(UnitHasMatching(g->Candidates, used, baseCol, baseRow, depth, kind),
                          BareSearch(g->Candidates, used, baseCol, baseRow, depth, kind));
            }
        }
    }
    // Both answers must be well represented, or the comparison proves little.
    EXPECT_GT(outcomes[0], 1000);
    EXPECT_GT(outcomes[1], 1000);
}

}  // namespace
