// How long a whole Teste (27 units) takes on the flag patterns that are hardest for the
// depth-first search, and on an ordinary position; and the search with and without its check.
#include <benchmark/benchmark.h>

#include <functional>

#include "bare_search.h"
#include "solver/unit_matching.h"
#include "view/board_marks.h"
#include "test_game.h"

namespace {

using CellFlags = std::function<std::uint16_t(int col, int row)>;  // bit d = digit d allowed

constexpr std::uint16_t AllDigits = 0x3FE;
constexpr std::uint16_t OnlyOne = 1 << 1;
constexpr std::uint16_t OneToEight = 0x1FE;

void SetFlags(GameState& game, const CellFlags& flags)
{
    for (int col = 0; col < 9; ++col)
        for (int row = 0; row < 9; ++row)
            for (int digit = 1; digit <= 9; ++digit) game.Candidates[col][row][digit] = (flags(col, row) >> digit) & 1;
}

// The ninth cell of each row (column I), of each column (row 9) and of each block (its
// bottom-right cell) has no flag; every other cell allows every digit. Without help the
// search tries all 9!/1 orders of the first eight cells before it gives up.
std::uint16_t LastCellWithoutFlag(int col, int row)
{
    return (col == 8 || row == 8 || (col % 3 == 2 && row % 3 == 2)) ? 0 : AllDigits;
}

// The eighth and ninth cells of each row, column and block allow only 1: two cells, one digit.
std::uint16_t LastTwoCellsOnlyOne(int col, int row)
{
    return (col >= 7 || row >= 7 || (row % 3 == 2 && col % 3 >= 1)) ? OnlyOne : AllDigits;
}

// Rows 1-8 and columns A-H have a matching, but only with 1 in their last cell, which the
// search gives to the first cell first.
std::uint16_t LastCellOnlyOne(int col, int row)
{
    return (col == 8 || row == 8) ? OnlyOne : AllDigits;
}

// Only the first cell of rows 2-9 (column A) and of columns B-I (row 1) can take 9; the
// search tries 1 to 8 there first and exhausts the other eight cells each time. The worst
// whole board found for units that do have a matching.
std::uint16_t OnlyFirstCellTakesNine(int col, int row)
{
    return (col == 0 || row == 0) ? AllDigits : OneToEight;
}

void RunTeste(benchmark::State& state, const CellFlags& flags)
{
    TestGame g;
    SetFlags(g.game(), flags);
    NullCanvas canvas;
    for (auto _ : state) benchmark::DoNotOptimize(TestPosition(g.game(), canvas));
}

void BM_Teste_LastCellWithoutFlag(benchmark::State& state) { RunTeste(state, LastCellWithoutFlag); }
void BM_Teste_LastTwoCellsOnlyOne(benchmark::State& state) { RunTeste(state, LastTwoCellsOnlyOne); }
void BM_Teste_LastCellOnlyOne(benchmark::State& state) { RunTeste(state, LastCellOnlyOne); }
void BM_Teste_OnlyFirstCellTakesNine(benchmark::State& state) { RunTeste(state, OnlyFirstCellTakesNine); }

// A puzzle with its first three rows solved: the kind of position Teste meets in play.
void BM_Teste_MidGame(benchmark::State& state)
{
    TestGame g({"534678912", "672195348", "198342567", "8...6...3", "4..8.3..1", "7...2...6", ".6....28.",
                "...419..5", "....8..79"});
    NullCanvas canvas;
    for (auto _ : state) benchmark::DoNotOptimize(TestPosition(g.game(), canvas));
}

template <typename Search>
void SearchAllUnits(benchmark::State& state, const CellFlags& flags, Search search)
{
    TestGame g;
    SetFlags(g.game(), flags);
    for (auto _ : state)
        for (int i = 0; i < 9; ++i) {
            benchmark::DoNotOptimize(search(g->Candidates, {}, 0, i, 0, UnitKind::Row));
            benchmark::DoNotOptimize(search(g->Candidates, {}, i, 0, 0, UnitKind::Column));
            benchmark::DoNotOptimize(search(g->Candidates, {}, 3 * (i % 3), 3 * (i / 3), 0, UnitKind::Block));
        }
}

void BM_BareSearchAllUnits_LastCellWithoutFlag(benchmark::State& state)
{
    SearchAllUnits(state, LastCellWithoutFlag, BareSearch);
}
void BM_BareSearchAllUnits_OnlyFirstCellTakesNine(benchmark::State& state)
{
    SearchAllUnits(state, OnlyFirstCellTakesNine, BareSearch);
}
void BM_UnitHasMatchingAllUnits_LastCellWithoutFlag(benchmark::State& state)
{
    SearchAllUnits(state, LastCellWithoutFlag, UnitHasMatching);
}
void BM_UnitHasMatchingAllUnits_OnlyFirstCellTakesNine(benchmark::State& state)
{
    SearchAllUnits(state, OnlyFirstCellTakesNine, UnitHasMatching);
}

}  // namespace

BENCHMARK(BM_Teste_LastCellWithoutFlag)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Teste_LastTwoCellsOnlyOne)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Teste_LastCellOnlyOne)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Teste_OnlyFirstCellTakesNine)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Teste_MidGame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareSearchAllUnits_LastCellWithoutFlag)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareSearchAllUnits_OnlyFirstCellTakesNine)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UnitHasMatchingAllUnits_LastCellWithoutFlag)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UnitHasMatchingAllUnits_OnlyFirstCellTakesNine)->Unit(benchmark::kMicrosecond);
