// Positions for Teste with the rows, columns and blocks that fail on each: the solver's
// verdicts and the marks that show them are both checked against this one table.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <set>

#include "puzzles.h"
#include "solver/twin_analysis.h"
#include "solver/unit_matching.h"
#include "test_game.h"

struct FailingUnits {
    std::set<int> rows;
    std::set<int> cols;
    std::set<int> blocks;  // 3 * block row + block column
    bool Any() const { return !rows.empty() || !cols.empty() || !blocks.empty(); }
    friend bool operator==(const FailingUnits&, const FailingUnits&) = default;
};

// The units that the solver finds without a way out.
inline FailingUnits FailingUnitsOf(const GameState& game)
{
    FailingUnits failing;
    for (int i = 0; i < 9; ++i) {
        if (!RowIsSatisfiable(game, i)) failing.rows.insert(i);
        if (!ColIsSatisfiable(game, i)) failing.cols.insert(i);
        if (!BlockIsSatisfiable(game, 3 * (i % 3), 3 * (i / 3))) failing.blocks.insert(i);
    }
    return failing;
}

inline void KeepOnly(GameState& game, int col, int row, std::initializer_list<int> digits)
{
    game.ClearCellCandidates(col, row);
    for (int digit : digits) game.Candidates[col][row][digit] = 1;
}

// Whether each digit has a flag in some cell of the row (or column) with the given index.
inline bool EveryDigitHasACellInLine(const CandidateSet& candidates, bool row, int index)
{
    for (int digit = 1; digit <= 9; ++digit) {
        bool found = false;
        for (int i = 0; i < 9; ++i) found = found || (row ? candidates[i][index][digit] : candidates[index][i][digit]);
        if (!found) return false;
    }
    return true;
}

inline bool EveryDigitHasACellInRow(const CandidateSet& candidates, int row)
{
    return EveryDigitHasACellInLine(candidates, true, row);
}

inline bool EveryDigitHasACellInCol(const CandidateSet& candidates, int col)
{
    return EveryDigitHasACellInLine(candidates, false, col);
}

struct TestePosition {
    const char* name;
    std::function<void(TestGame&)> setUp;
    FailingUnits failing;
};

inline const TestePosition TestePositions[] = {
    {"empty board: the first path of every search succeeds", [](TestGame&) {}, {}},
    {"solved board: every cell keeps only its own flag", [](TestGame& g) { g.TypeStartGrid(NewspaperSolution); }, {}},
    {"I1 has lost every flag: the row fails the digit check, column and block the search",
     [](TestGame& g) {
         g.TypeStartGrid({"12345678.", "........9"});
         ASSERT_EQ(g.CandidatesOf(8, 0), "");
     },
     {{0}, {8}, {2}}},
    {"three cells of row 1 share only 1 and 2 while every digit still has a cell",
     [](TestGame& g) {
         for (int col : {0, 3, 6}) KeepOnly(g.game(), col, 0, {1, 2});
         ASSERT_TRUE(EveryDigitHasACellInRow(g->Candidates, 0));
     },
     {{0}, {}, {}}},
    {"three cells of column A share only 1 and 2 while every digit still has a cell",
     [](TestGame& g) {
         for (int row : {0, 3, 6}) KeepOnly(g.game(), 0, row, {1, 2});
         ASSERT_TRUE(EveryDigitHasACellInCol(g->Candidates, 0));
     },
     {{}, {0}, {}}},
    {"three cells of block A1-C3 share only 1 and 2",
     [](TestGame& g) {
         for (int i : {0, 4, 8}) KeepOnly(g.game(), i % 3, i / 3, {1, 2});
     },
     {{}, {}, {0}}},
    {"two 5s typed into row 1 while entering the puzzle: A1 lost its only flag",
     [](TestGame& g) {
         g.TypeStartGrid({"5..5....."});
         ASSERT_EQ(g->FirstBadStep, 0);
         ASSERT_EQ(g.CandidatesOf(0, 0), "");
     },
     {{0}, {0}, {0}}},
    {"two 5s in row 1 rebuilt with refusal on: D1 keeps its flags, only flags count",
     [](TestGame& g) {
         g->Grid = GridFromRows({"5..5....."});
         g.refuseImpossible.checked = true;
         g->RecomputeCandidates();
         ASSERT_EQ(g.beeper.count, 1);
         ASSERT_EQ(g.CandidatesOf(3, 0), "12346789");
     },
     {}},
    {"Zwilling confines 1 to row 1 in block A1-C3 and so takes column D's last 1",
     [](TestGame& g) {
         for (int col = 0; col < 3; ++col)
             for (int row = 1; row < 3; ++row) g->Candidates[col][row][1] = 0;
         for (int row = 1; row < 9; ++row) g->Candidates[3][row][1] = 0;
         ASSERT_FALSE(FailingUnitsOf(g.game()).Any());
         StrikeTwins(g.game());
         ASSERT_EQ(g.CandidatesOf(3, 0), "23456789");
     },
     {{}, {3}, {}}},
};

// Sets up each position in a game of its own and hands both to check; a position whose set-up
// failed is reported and skipped.
template <class Check>
void ForEachTestePosition(Check&& check)
{
    for (const TestePosition& position : TestePositions) {
        SCOPED_TRACE(position.name);
        TestGame g;
        position.setUp(g);
        if (testing::Test::HasFatalFailure()) continue;
        check(g, position);
    }
}
