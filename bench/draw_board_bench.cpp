// The whole-board paint into the window's backing image through the QPainter canvas, as the
// window does it (one painter opened and closed around the paint), with "Analyse" on and every
// candidate of a fresh board shown: the heaviest paint there is.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QtMath>

#include "test_game.h"
#include "view/board_view.h"
#include "view/qt_canvas.h"

namespace {

// Fonts need a GUI application; it lives until the process ends.
void EnsureGuiApplication()
{
    static int argc = 1;
    static char name[] = "draw_board_bench";
    static char* argv[] = {name, nullptr};
    if (QGuiApplication::instance() != nullptr) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    new QGuiApplication(argc, argv);
}

void DrawBoardAllCandidates(benchmark::State& state)
{
    EnsureGuiApplication();
    const qreal ratio = static_cast<qreal>(state.range(0));
    const int side = qCeil(BoardExtent * ratio);
    QImage image(side, side, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    QtCanvas canvas;
    TestGame fresh;
    for (auto _ : state) {
        QPainter painter(&image);
        canvas.SetPainter(&painter);
        DrawBoard(fresh.game(), canvas, true);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
// Device pixel ratio 1 and 2 (a HiDPI screen).
BENCHMARK(DrawBoardAllCandidates)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
