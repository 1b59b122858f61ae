// What the screen-reader support adds to a board paint: the snapshot of what the paint shows,
// taken before every paint, the names of all 81 cells, and the paint into the window's image
// through the canvas that reads the aids' marks back, beside the same paint without it.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "test_game.h"
#include "view/board_view.h"
#include "view/board_words.h"
#include "view/mark_reader.h"
#include "view/qt_canvas.h"

namespace {

void EnsureGuiApplication()
{
    static int argc = 1;
    static char name[] = "board_words_bench";
    static char* argv[] = {name, nullptr};
    if (QGuiApplication::instance() != nullptr) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    new QGuiApplication(argc, argv);
}

void SnapshotBeforePaint(benchmark::State& state)
{
    TestGame fresh;
    ShownBoard last;
    int changed = 0;
    for (auto _ : state) {
        const ShownBoard now = ReadShownBoard(fresh.game(), true);
        for (int col = 0; col < 9; ++col)
            for (int row = 0; row < 9; ++row) changed += now.Cells[col][row] != last.Cells[col][row];
        last = now;
        benchmark::DoNotOptimize(changed);
    }
}
BENCHMARK(SnapshotBeforePaint)->Unit(benchmark::kMicrosecond);

void AllCellNames(benchmark::State& state)
{
    TestGame fresh;
    const ShownBoard shown = ReadShownBoard(fresh.game(), true);
    for (auto _ : state)
        for (int col = 0; col < 9; ++col)
            for (int row = 0; row < 9; ++row) benchmark::DoNotOptimize(CellWords(shown, col, row));
}
BENCHMARK(AllCellNames)->Unit(benchmark::kMicrosecond);

// Arg 0: straight onto the image's canvas; arg 1: through the mark reader.
void PaintIntoImage(benchmark::State& state)
{
    EnsureGuiApplication();
    QImage image(BoardExtent, BoardExtent, QImage::Format_RGB32);
    QtCanvas canvas;
    TestGame fresh;
    for (auto _ : state) {
        QPainter painter(&image);
        canvas.SetPainter(&painter);
        if (state.range(0) == 0) {
            DrawBoard(fresh.game(), canvas, true);
        } else {
            MarkReader reader(canvas);
            DrawBoard(fresh.game(), reader, true);
            benchmark::DoNotOptimize(reader.Seen().TipCells.size());
        }
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(PaintIntoImage)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
