// The whole-board paint with "Analyse" on and every candidate of a fresh board shown, the
// heaviest paint there is: into the window's backing image as the window does it (one painter
// opened and closed around the paint), onto an A4 PDF page in memory, and as the 948-pixel picture.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QtMath>

#include "test_game.h"
#include "view/board_picture.h"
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

void PdfPageAllCandidates(benchmark::State& state)
{
    EnsureGuiApplication();
    TestGame fresh;
    const BoardPage page{QStringLiteral("Neues Spiel – 15.12.2026"), {}};
    for (auto _ : state) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        {
            QPdfWriter writer(&buffer);
            writer.setPageSize(QPageSize(QPageSize::A4));
            benchmark::DoNotOptimize(PaintBoardPages(writer, fresh.game(), true, page));
        }
        benchmark::DoNotOptimize(bytes.size());
    }
}
BENCHMARK(PdfPageAllCandidates)->Unit(benchmark::kMillisecond);

void PictureAllCandidates(benchmark::State& state)
{
    EnsureGuiApplication();
    TestGame fresh;
    for (auto _ : state) {
        const QImage picture = BoardPicture(fresh.game(), true, 948);
        benchmark::DoNotOptimize(picture.constBits());
    }
}
BENCHMARK(PictureAllCandidates)->Unit(benchmark::kMillisecond);


}  // namespace
