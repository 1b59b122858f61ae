// The autosave of a game with 200 steps: what a step costs the window (the game's bytes taken,
// from a list and from the window's protocol box, and handed to the writer's thread), and what
// one whole write costs that thread (the game file and the index, each through the atomic write
// with its flush to the disk).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QPlainTextEdit>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/protocol_box.h"
#include "files/autosave.h"
#include "game/steps.h"
#include "solver/singles.h"
#include "puzzles.h"
#include "test_game.h"

namespace {

// A private folder, removed at the end of the benchmark.
class Folder {
public:
    Folder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "tessarin-autosave-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        path_ = pattern;
    }
    ~Folder() { std::filesystem::remove_all(path_); }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

// Every empty cell of the newspaper puzzle filled from its solution, then X steps up to 200.
void PlayTwoHundredSteps(TestGame& t)
{
    const DigitGrid solution = GridFromRows(NewspaperSolution);
    for (int row = 0; row < 9; ++row)
        for (int col = 0; col < 9; ++col) {
            if (t->IsFilled(col, row)) continue;
            t->CursorCol = col;
            t->CursorRow = row;
            MakeMove(t.game(), solution[col][row]);
        }
    while (t->HistoryCount < 200) StepX(t.game());
    if (t->HistoryCount != 200) std::abort();
}

void BM_AutosaveStepHandedOver(benchmark::State& state)
{
    TestGame t(NewspaperPuzzle);
    PlayTwoHundredSteps(t);
    Folder folder;
    AutosaveWriter writer(folder.Path() + "/Tessarin", nullptr);
    writer.StartNewGame("buch1");
    std::int64_t now = 1797331320;
    for (auto _ : state) writer.Write(SnapshotOf(t.game(), ++now));
    writer.Flush();
}
BENCHMARK(BM_AutosaveStepHandedOver)->Unit(benchmark::kMicrosecond);

// The protocol read from the lines of the window's text box, as the program reads it.
void BM_AutosaveStepFromProtocolBox(benchmark::State& state)
{
    QPlainTextEdit memo;
    ProtocolBoxLines protocol(memo);
    CountingBeeper beeper;
    FakeSetting refuseImpossible;
    auto game = std::make_unique<GameState>(beeper, refuseImpossible, protocol);
    TestGame t(NewspaperPuzzle);
    PlayTwoHundredSteps(t);
    game->ReplaceGame(t.game());
    if (protocol.Count() != 200) std::abort();
    Folder folder;
    AutosaveWriter writer(folder.Path() + "/Tessarin", nullptr);
    writer.StartNewGame("buch1");
    std::int64_t now = 1797331320;
    for (auto _ : state) writer.Write(SnapshotOf(*game, ++now));
    writer.Flush();
}
BENCHMARK(BM_AutosaveStepFromProtocolBox)->Unit(benchmark::kMicrosecond);

void BM_AutosaveStepWritten(benchmark::State& state)
{
    TestGame t(NewspaperPuzzle);
    PlayTwoHundredSteps(t);
    Folder folder;
    GameAutosave autosave(folder.Path() + "/Tessarin");
    autosave.StartNewGame("buch1");
    std::int64_t now = 1797331320;
    for (auto _ : state) autosave.Write(t.game(), ++now);
}
BENCHMARK(BM_AutosaveStepWritten)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
