// The board on other devices: a picture twice the screen's size drawn at that size, and PDF
// pages whose board is text and lines, read back with pdftotext and rasterised with pdftoppm.
#include <QBuffer>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include "qt_test_helpers.h"
#include "test_game.h"
#include "view/board_picture.h"
#include "view/board_view.h"

namespace {


// A board with a new digit (red on the screen) and the cursor on an empty cell.
struct PictureGame {
    TestGame t{{"5........", "", "", "", "....7"}};
    PictureGame()
    {
        t->SetDigit(8, 8, 3);
        t->CursorCol = 2;
        t->CursorRow = 2;
    }
};

bool AnyPixel(const QImage& image, const QRect& area, const QColor& colour)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) == colour) return true;
    return false;
}

// The square of a cell at the picture's scale.
QRect ScaledSquare(int col, int row, double scale)
{
    const CellPoint c = CellCentre(col, row);
    return QRect(QPoint(qRound((c.X - 21) * scale), qRound((c.Y - 21) * scale)),
                 QPoint(qRound((c.X + 20) * scale), qRound((c.Y + 20) * scale)));
}

QByteArray PdfOf(const GameFields& game, bool showCandidates, const BoardPage& page)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QPageSize::A4));
    if (!PaintBoardPages(writer, game, showCandidates, page)) qFatal("no painter on the PDF writer");
    return bytes;
}

// The bytes saved as a PDF file in the folder; its path.
QString SavedPdf(const QTemporaryDir& dir, const QByteArray& pdf)
{
    const QString path = dir.filePath(QStringLiteral("seite.pdf"));
    WriteFile(path, pdf);
    return path;
}

QString TextOfPdf(const QTemporaryDir& dir, const QByteArray& pdf)
{
    return PdfText(SavedPdf(dir, pdf));
}

int CountDigits(const QString& text)
{
    int count = 0;
    for (QChar c : text) count += c.isDigit();
    return count;
}

}  // namespace

class BoardPictureTest : public QObject {
    Q_OBJECT

private slots:
    void PictureIsTheBoardAtTwiceItsSizeWithoutCursorOrRed()
    {
        PictureGame g;
        const QImage picture = BoardPicture(g.t.game(), false, 948);
        QCOMPARE(picture.size(), QSize(948, 948));

        // A1's square runs from 15 to 56 on the screen, from 30 to 113 here.
        QCOMPARE(picture.pixelColor(30, 30), CellColour);
        QCOMPARE(picture.pixelColor(113, 113), CellColour);
        QCOMPARE(picture.pixelColor(29, 40), White);
        QCOMPARE(picture.pixelColor(114, 40), White);
        // The block lines, 3 pixels at 160 on the screen, are 6 pixels at 320.
        for (int x = 317; x <= 322; ++x) QCOMPARE(picture.pixelColor(x, 200), Black);
        QCOMPARE(picture.pixelColor(315, 200), White);
        QCOMPARE(picture.pixelColor(324, 200), White);
        // Digits are black, the new one too; the empty cells stay plain without Analyse.
        QVERIFY(AnyPixel(picture, ScaledSquare(0, 0, 2), Black));
        QVERIFY(AnyPixel(picture, ScaledSquare(4, 4, 2), Black));
        QVERIFY(AnyPixel(picture, ScaledSquare(8, 8, 2), Black));
        QVERIFY(!AnyPixel(picture, ScaledSquare(1, 1, 2), Blue));

        const QSet<QRgb> allowed = {White.rgb(), CellColour.rgb(), Black.rgb(), QColor(0, 0, 160).rgb()};
        for (int y = 0; y < 948; ++y)
            for (int x = 0; x < 948; ++x)
                if (!allowed.contains(picture.pixel(x, y)))
                    QFAIL(qPrintable(QStringLiteral("colour %1 at %2,%3")
                                         .arg(picture.pixel(x, y), 0, 16)
                                         .arg(x)
                                         .arg(y)));
    }

    void PictureShowsCandidatesOnlyWithAnalyse()
    {
        PictureGame g;
        const QImage with = BoardPicture(g.t.game(), true, 948);
        const QImage without = BoardPicture(g.t.game(), false, 948);
        QVERIFY(AnyPixel(with, ScaledSquare(1, 1, 2), Blue));
        QVERIFY(!AnyPixel(without, ScaledSquare(1, 1, 2), Blue));
        // A filled cell shows its digit, never candidates.
        QVERIFY(!AnyPixel(with, ScaledSquare(0, 0, 2), Blue));
    }

    void PdfPageHoldsTheBoardAsTextAndLines()
    {
        QTemporaryDir dir;
        PictureGame g;
        const QByteArray pdf = PdfOf(g.t.game(), false, {QStringLiteral("Rätsel 7 – 15.12.2026"), {}});
        QVERIFY(pdf.contains("/Subtype /Type0"));  // the digits and labels are text in an embedded font
        QVERIFY(!pdf.contains("/Subtype /Image"));
        const QString text = TextOfPdf(dir, pdf);
        QVERIFY2(text.contains(QStringLiteral("Rätsel 7 – 15.12.2026")), qPrintable(text));
        for (const char* label : {"A", "I", "9"}) QVERIFY(text.contains(QLatin1String(label)));
        // The labels 1..9, the title's digits, and the three digits on the board.
        QCOMPARE(CountDigits(text), 9 + 9 + 3);

        const QString analysed = TextOfPdf(dir, PdfOf(g.t.game(), true, {QStringLiteral("x"), {}}));
        QVERIFY(CountDigits(analysed) > 9 + 3 + 70 * 5);
    }

    void PdfPageRasterisesToTheBoardAcrossMostOfItsWidth()
    {
        QTemporaryDir dir;
        PictureGame g;
        // With no output name, pdftoppm writes the one page to its standard output.
        const QByteArray png = RunPdfTool(QStringLiteral("pdftoppm"),
                                          {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("100"),
                                           QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                                           SavedPdf(dir, PdfOf(g.t.game(), false, {QStringLiteral("Titel"), {}}))});
        const QImage page = QImage::fromData(png, "PNG").convertToFormat(QImage::Format_RGB32);
        QVERIFY(!page.isNull());

        // The first line of cell squares gives the board's place and scale: squares run from
        // 15 to 458 of the board's 474 pixels.
        int top = -1;
        for (int y = 0; y < page.height() && top < 0; ++y)
            if (page.pixelColor(page.width() / 2, y) == CellColour) top = y;
        QVERIFY(top > 0);
        int first = -1;
        int last = -1;
        for (int x = 0; x < page.width(); ++x)
            if (page.pixelColor(x, top + 5) == CellColour) {
                if (first < 0) first = x;
                last = x;
            }
        const double scale = (last + 1 - first) / 444.0;
        const double left = first - 15 * scale;
        const double boardTop = top - 15 * scale;
        QVERIFY2(BoardExtent * scale > 0.85 * page.width(), qPrintable(QString::number(scale)));
        QVERIFY(qAbs(left + BoardExtent * scale / 2 - page.width() / 2.0) < 0.02 * page.width());
        auto at = [&](double x, double y) { return page.pixelColor(qRound(left + x * scale), qRound(boardTop + y * scale)); };
        QCOMPARE(at(36, 100), CellColour);        // inside column A
        QCOMPARE(at(60, 100), White);             // the gap between A and B
        QCOMPARE(at(160, 100), Black);            // the first vertical block line
        QCOMPARE(at(100, 313), Black);            // the second horizontal one
        QCOMPARE(at(8, 8), White);                // the board's white corner
        QVERIFY(page.pixelColor(qRound(left - 5), qRound(boardTop + 100 * scale)) == White);
    }

    void SvgHoldsTheBoardAsShapesAndText()
    {
        PictureGame g;
        const QString svg = QString::fromUtf8(BoardSvg(g.t.game(), false, 948).value_or(QByteArray()));
        QVERIFY(svg.contains(QLatin1String("<svg")));
        QVERIFY(svg.contains(QLatin1String("width=\"948\"")) || svg.contains(QLatin1String("width=\"948px\"")));
        QVERIFY(!svg.contains(QLatin1String("<image")));
        // Labels A..I and 1..9, then the three digits: each its own text.
        QCOMPARE(svg.count(QLatin1String("</text>")), 18 + 3);
        for (const char* digit : {">5</text>", ">7</text>", ">3</text>", ">A</text>", ">9</text>"})
            QVERIFY2(svg.contains(QLatin1String(digit)), digit);
        const QString analysed = QString::fromUtf8(BoardSvg(g.t.game(), true, 948).value_or(QByteArray()));
        QVERIFY(analysed.count(QLatin1String("</text>")) > 18 + 3 + 70 * 5);
    }

    // An encoder or painter that fails is told, never taken for an empty picture.
    void FailedPicturesGiveNothing()
    {
        PictureGame g;
        const std::optional<QByteArray> png = BoardPng(g.t.game(), false, 948);
        QVERIFY(png && png->startsWith("\x89PNG"));
        QCOMPARE(BoardPng(g.t.game(), false, 0), std::nullopt);  // no image for the encoder

        QByteArray bytes;
        QBuffer readOnly(&bytes);
        readOnly.open(QIODevice::ReadOnly);
        QVERIFY(!PaintBoardSvg(readOnly, g.t.game(), false, 948));
        QVERIFY(bytes.isEmpty());
    }

    void ProtocolRunsOnToFurtherPages()
    {
        QTemporaryDir dir;
        PictureGame g;
        BoardPage page{QStringLiteral("Neue Datei – 01.02.2027"), {}};
        for (int i = 1; i <= 120; ++i) page.ProtocolLines << QStringLiteral("Zeile %1: X:A1 B2 C3").arg(i);
        page.ProtocolLines << QString(400, QLatin1Char('w'));  // one word longer than the page is wide
        const QString text = TextOfPdf(dir, PdfOf(g.t.game(), false, page));
        QVERIFY(text.count(QLatin1Char('\f')) >= 2);
        QVERIFY(text.indexOf(QStringLiteral("Zeile 1:")) < text.indexOf(QStringLiteral("Zeile 120:")));
        QVERIFY(text.contains(QStringLiteral("Zeile 120: X:A1 B2 C3")));
        QVERIFY(text.contains(QStringLiteral("wwwww")));
    }
};

QTEST_MAIN(BoardPictureTest)
#include "board_picture_test.moc"
