// Pixels of the QPainter canvas: the board paint and the primitives land on the exact pixels
// of the board's geometry, in pure colours, at any device pixel ratio.
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QTest>

#include "puzzles.h"
#include "test_game.h"
#include "qt_test_helpers.h"
#include "view/board_view.h"
#include "view/qt_canvas.h"

namespace {

QImage BlankImage(qreal ratio = 1.0)
{
    const int side = qCeil(BoardExtent * ratio);
    QImage image(side, side, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(QColor(240, 240, 240));
    return image;
}

// Draws on the image through one painter that is open while the steps run, as the window does.
template <class Steps>
QRect PaintOn(QImage& image, QtCanvas& canvas, Steps steps)
{
    QPainter painter(&image);
    canvas.SetPainter(&painter);
    steps();
    canvas.SetPainter(nullptr);
    return canvas.TakeDrawnRect();
}

QColor Pixel(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y);
}

// The bounding box of the pixels of one colour inside a rectangle; empty when there are none.
QRect BoxOf(const QImage& image, const QRect& area, const QColor& colour)
{
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) == colour) box |= QRect(x, y, 1, 1);
    return box;
}

QRect CellSquare(int col, int row)
{
    const CellPoint c = CellCentre(col, row);
    return QRect(c.X - 21, c.Y - 21, 42, 42);
}

}  // namespace

class QtCanvasTest : public QObject {
    Q_OBJECT

private slots:
    void BoardGeometryLandsOnItsPixels()
    {
        TestGame t;
        t->CursorCol = 2;
        t->CursorRow = 7;
        QImage image = BlankImage();
        QtCanvas canvas;
        PaintOn(image, canvas, [&] { DrawBoard(t.game(), canvas, false); });

        QCOMPARE(Pixel(image, 0, 0), White);
        QCOMPARE(Pixel(image, 473, 473), White);
        // Cell A1's square covers 15..56 on both axes; the gaps around it are white.
        QCOMPARE(BoxOf(image, QRect(0, 0, 62, 62), CellColour), QRect(QPoint(15, 15), QPoint(56, 56)));
        QCOMPARE(Pixel(image, 57, 36), White);
        QCOMPARE(Pixel(image, 62, 36), White);
        QCOMPARE(Pixel(image, 63, 36), CellColour);
        // The block lines are 3 pixels wide around 160 and 313 and run from 16 to 458.
        for (int line : {160, 313}) {
            for (int x = line - 1; x <= line + 1; ++x) {
                QCOMPARE(Pixel(image, x, 100), Black);
                QCOMPARE(Pixel(image, 100, x), Black);
            }
            QCOMPARE(Pixel(image, line - 2, 100), White);
            QCOMPARE(Pixel(image, line + 2, 100), White);
            QCOMPARE(Pixel(image, line, 16), Black);
            QCOMPARE(Pixel(image, line, 457), Black);
            QCOMPARE(Pixel(image, line, 10), White);
            QCOMPARE(Pixel(image, line, 465), White);
        }
        // The cursor frame of C8 is a 48 x 48 outline in the gaps, 3 pixels off the square.
        const CellPoint c = CellCentre(2, 7);
        QCOMPARE(BoxOf(image, QRect(100, 330, 70, 90), Fuchsia),
                 QRect(QPoint(c.X - 24, c.Y - 24), QPoint(c.X + 23, c.Y + 23)));
        QCOMPARE(Pixel(image, c.X - 24, c.Y), Fuchsia);
        QCOMPARE(Pixel(image, c.X + 23, c.Y), Fuchsia);
        QCOMPARE(Pixel(image, c.X - 23, c.Y), White);
        QCOMPARE(Pixel(image, c.X, c.Y - 24), Fuchsia);
        QCOMPARE(Pixel(image, c.X, c.Y + 23), Fuchsia);
        QCOMPARE(Pixel(image, c.X, c.Y + 24), White);
    }

    void NewDigitIsRedThenBlack()
    {
        TestGame t;
        t->SetDigit(4, 4, 7);
        QImage image = BlankImage();
        QtCanvas canvas;
        const QRect square = CellSquare(4, 4);

        PaintOn(image, canvas, [&] { DrawBoard(t.game(), canvas, false); });
        const QRect red = BoxOf(image, square, Red);
        QVERIFY(!red.isEmpty());
        QVERIFY(BoxOf(image, square, Black).isEmpty());
        // The digit's cell starts at (X - 8, Y - 16).
        QVERIFY(red.left() >= 237 - 8 && red.top() >= 237 - 16);

        PaintOn(image, canvas, [&] { DrawBoard(t.game(), canvas, false); });
        QCOMPARE(BoxOf(image, square, Black), red);
        QVERIFY(BoxOf(image, square, Red).isEmpty());
    }

    void CandidatesStandInTheirSlots()
    {
        // Each candidate digit alone in a cell of its own, so its pixels show its slot.
        for (int digit = 1; digit <= 9; ++digit) {
            TestGame t;
            for (int other = 1; other <= 9; ++other) t->Candidates[4][4][other] = other == digit;
            QImage image = BlankImage();
            QtCanvas canvas;
            PaintOn(image, canvas, [&] { DrawBoard(t.game(), canvas, true); });

            const CellPoint c = CellCentre(4, 4);
            const QRect slot(c.X - 15 + 12 * ((digit - 1) % 3), c.Y - 17 + 12 * ((digit - 1) / 3), 12, 12);
            const QRect blue = BoxOf(image, CellSquare(4, 4), Blue);
            QVERIFY2(!blue.isEmpty(), qPrintable(QString::number(digit)));
            QVERIFY2(slot.contains(blue), qPrintable(QStringLiteral("digit %1 outside its slot").arg(digit)));
        }
    }

    void PaintsOnlyPureColours()
    {
        // No antialiasing: every pixel of a busy board is one of the drawing colours.
        TestGame t(NewspaperPuzzle);
        t->SetDigit(2, 0, 4);
        QImage image = BlankImage();
        QtCanvas canvas;
        PaintOn(image, canvas, [&] { DrawBoard(t.game(), canvas, true); });
        const QSet<QRgb> allowed = {White.rgb(), CellColour.rgb(), Black.rgb(), Red.rgb(),
                                    Blue.rgb(),  Fuchsia.rgb(),    QColor(0, 0, 160).rgb()};
        for (int y = 0; y < BoardExtent; ++y)
            for (int x = 0; x < BoardExtent; ++x)
                if (!allowed.contains(image.pixel(x, y)))
                    QFAIL(qPrintable(QStringLiteral("mixed colour at %1,%2").arg(x).arg(y)));
    }

    void PrimitivesCoverTheirRectangles()
    {
        QImage image = BlankImage();
        QtCanvas canvas;
        canvas.Brush.Color = clRed;
        QCOMPARE(PaintOn(image, canvas, [&] { canvas.FrameRect({10, 10, 158, 158}); }), QRect(10, 10, 148, 148));
        QCOMPARE(BoxOf(image, QRect(0, 0, 200, 200), Red), QRect(QPoint(10, 10), QPoint(157, 157)));
        QVERIFY(Pixel(image, 11, 11) != Red);

        // A whole ellipse when start and end coincide, inside the box's last pixels.
        canvas.Pen = {clGreen, 1};
        const QRect arc = PaintOn(image, canvas, [&] { canvas.Arc(200, 200, 246, 240, 216, 220, 216, 220); });
        const QRect green = BoxOf(image, QRect(190, 190, 70, 70), Green);
        QCOMPARE(green, QRect(QPoint(200, 200), QPoint(245, 239)));
        QVERIFY(arc.contains(green));

        // The text's cell is filled with the brush colour behind the glyphs.
        canvas.Brush.Color = CellBlue;
        canvas.Font = {27, clBlack};
        const QRect drawn = PaintOn(image, canvas, [&] { canvas.TextOut(300, 300, "8"); });
        const QRect text = BoxOf(image, QRect(290, 290, 60, 60), CellColour);
        QCOMPARE(text.topLeft(), QPoint(300, 300));
        QVERIFY(text.contains(BoxOf(image, QRect(290, 290, 60, 60), Black)));
        QVERIFY(drawn.contains(text));
    }

    void DoubleRatioScalesTheGeometry()
    {
        TestGame t;
        QImage image = BlankImage(2.0);
        QCOMPARE(image.width(), 2 * BoardExtent);
        QtCanvas canvas;
        PaintOn(image, canvas, [&] { DrawBoard(t.game(), canvas, false); });
        QCOMPARE(BoxOf(image, QRect(0, 0, 124, 124), CellColour), QRect(QPoint(30, 30), QPoint(113, 113)));
        QCOMPARE(Pixel(image, 2 * 160, 200), Black);
        QCOMPARE(Pixel(image, 2 * BoardExtent - 1, 2 * BoardExtent - 1), White);
    }
};

QTEST_MAIN(QtCanvasTest)
#include "qt_canvas_test.moc"
