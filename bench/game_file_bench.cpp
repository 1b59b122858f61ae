// Loading game files from disk: a typical played game, the heaviest file the history allows,
// a hard puzzle followed by 281 "Solve" steps (each 81 cycles of X, Y, Einzelne and Zwilling),
// and 281 X steps that each come out otherwise than saved.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "files/game_file.h"
#include "game/steps.h"
#include "solver/singles.h"
#include "game_file_on_disk.h"
#include "puzzles.h"
#include "test_game.h"

namespace {

// Thirty moves from the solution in reading order, then one X, Y and Einzelne step each.
std::string TypicalGameText()
{
    TestGame t(NewspaperPuzzle);
    const DigitGrid solution = GridFromRows(NewspaperSolution);
    int moves = 0;
    for (int row = 0; row < 9 && moves < 30; ++row)
        for (int col = 0; col < 9 && moves < 30; ++col) {
            if (t->IsFilled(col, row)) continue;
            t->CursorCol = col;
            t->CursorRow = row;
            moves += MakeMove(t.game(), solution[col][row]);
        }
    StepX(t.game());
    StepY(t.game());
    StepSingles(t.game());
    return GameFileText(t.game());
}

std::string HeaviestGameText()
{
    TestGame t(HardPuzzle);
    std::string text = GameFileText(t.game());
    for (int step = 0; step < HistoryCapacity; ++step) text += "Solve\r\n";
    return text;
}

// Every step an X line that no replay can give, so each is tried again after one, two and three
// Zwilling analyses before the documented result is kept.
std::string DifferingGameText()
{
    TestGame t(NewspaperPuzzle);
    std::string text = GameFileText(t.game());
    for (int step = 0; step < HistoryCapacity; ++step) text += "X:A1 \r\n";
    return text;
}

void LoadFromDisk(benchmark::State& state, const std::string& content, int expectedSteps)
{
    const GameFileOnDisk file(content);
    TestGame t;
    LoadGame(t.game(), file.Path());
    if (t->HistoryCount != expectedSteps) {
        state.SkipWithError("the game file did not load as expected");
        return;
    }
    for (auto _ : state) {
        LoadGame(t.game(), file.Path());
        benchmark::DoNotOptimize(t->HistoryCount);
    }
    state.counters["steps"] = t->HistoryCount;
    state.counters["bytes"] = static_cast<double>(content.size());
}

void BM_LoadTypicalGame(benchmark::State& state)
{
    LoadFromDisk(state, TypicalGameText(), 33);
}
BENCHMARK(BM_LoadTypicalGame)->Unit(benchmark::kMicrosecond);

void BM_LoadHardPuzzleWith281SolveSteps(benchmark::State& state)
{
    LoadFromDisk(state, HeaviestGameText(), HistoryCapacity);
}
BENCHMARK(BM_LoadHardPuzzleWith281SolveSteps)->Unit(benchmark::kMillisecond);

void BM_LoadNewspaperPuzzleWith281DifferingXSteps(benchmark::State& state)
{
    LoadFromDisk(state, DifferingGameText(), HistoryCapacity);
}
BENCHMARK(BM_LoadNewspaperPuzzleWith281DifferingXSteps)->Unit(benchmark::kMillisecond);

}  // namespace
