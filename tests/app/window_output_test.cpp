// Drucken, Als PDF speichern and Als Bild speichern from the window: the print dialog and the
// file dialog answered by the fixture, the printer writing a PDF, and failed writes.
#include <QAction>
#include <QClipboard>
#include <QDate>
#include <QMenu>
#include <QDir>
#include <QGuiApplication>
#include <QFile>
#include <QImage>
#include <QMenuBar>
#include <QTemporaryDir>


#include "app/board_export.h"
#include "game/errors.h"
#include "qt_test_helpers.h"
#include "window_fixture.h"

namespace {

QString Today()
{
    return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
}

// Row 1 typed in and filled by X, "X:I1 " in the protocol, and a folder for the output.
struct GameWithOneStep {
    QTemporaryDir dir;
    WindowFixture f;
    std::unique_ptr<TForm1> window = f.StartWithRowOneTyped();
    GameWithOneStep() { window->Button3Click(); }
    QString PathOf(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
};

}  // namespace

class WindowOutputTest : public QObject {
    Q_OBJECT

private slots:
    // After Speichern, before the separator, each with an access letter of its own in the menu
    // and none of the menu bar's.
    void PrintAndExportStandAfterSpeichern()
    {
        WindowFixture f;
        auto window = f.Start();
        const QList<QAction*> items = Child<QMenu>(*window, "Datei1")->actions();
        const auto at = [&](const char* name) { return items.indexOf(Child<QAction>(*window, name)); };
        QCOMPARE(at("Drucken1"), at("Speichern1") + 1);
        QCOMPARE(at("AlsPDFspeichern1"), at("Speichern1") + 2);
        QCOMPARE(at("AlsBildspeichern1"), at("Speichern1") + 3);
        QCOMPARE(at("N1"), at("Speichern1") + 4);
        QCOMPARE(items[at("Drucken1")]->text(), QStringLiteral("Dr&ucken…"));
        QCOMPARE(items[at("AlsPDFspeichern1")]->text(), QStringLiteral("Als &PDF speichern…"));
        QCOMPARE(items[at("AlsBildspeichern1")]->text(), QStringLiteral("Als B&ild speichern…"));
        QCOMPARE(items[at("Drucken1")]->shortcut(), QKeySequence(QKeySequence::Print));

        QList<QAction*> lettered = items;
        lettered << window->menuBar()->actions();
        QVERIFY(AccessLettersDiffer(lettered));
    }

    // Output, copying and the checks wait for a game; pasting starts one and is always there.
    void CommandsThatNeedAGameWaitForOne()
    {
        WindowFixture f;
        auto window = f.Start();
        const char* const names[] = {"Drucken1",       "AlsPDFspeichern1", "AlsBildspeichern1", "RaetselKopieren1",
                                     "StandKopieren1", "RaetselPruefen1",  "StandPruefen1"};
        for (const char* name : names) QVERIFY2(!Child<QAction>(*window, name)->isEnabled(), name);
        QVERIFY(Child<QAction>(*window, "RaetselEinfuegen1")->isEnabled());
        // The copy key copies nothing while the banner shows.
        QGuiApplication::clipboard()->setText(QStringLiteral("unverändert"));
        QTest::keyClick(window.get(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("unverändert"));
        window->Neu1Click();
        for (const char* name : names) QVERIFY2(Child<QAction>(*window, name)->isEnabled(), name);
    }

    void PrintsTheBoardWithTitleAndOnRequestTheProtocol()
    {
        GameWithOneStep g;
        WindowFixture& f = g.f;
        f.printTo = g.PathOf("druck.pdf");
        g.window->Drucken1Click();
        QString text = PdfText(*f.printTo);
        // The unsaved game goes by the name its caption shows.
        QCOMPARE(g.window->windowTitle(), QStringLiteral("Velkaro Tessarin    -    Neue Datei"));
        QVERIFY2(text.contains(QStringLiteral("Neue Datei – ") + Today()), qPrintable(text));
        QVERIFY(text.contains(QLatin1String("9")));
        QVERIFY(!text.contains(QLatin1String("X:I1")));

        f.printProtocol = true;
        g.window->Drucken1Click();
        text = PdfText(*f.printTo);
        QVERIFY(text.contains(QLatin1String("X:I1")));
        QVERIFY(f.errors.isEmpty());

        // A printer that cannot take the page says so.
        QVERIFY(QFile::remove(*f.printTo));
        f.printTo = g.PathOf("fehlt/druck.pdf");
        g.window->Drucken1Click();
        QCOMPARE(f.errors, QStringList{QStringLiteral("Drucken nicht möglich.")});

        // Cancelled: nothing is printed.
        f.printTo.reset();
        g.window->Drucken1Click();
        QCOMPARE(f.printDialogs, 4);
        QVERIFY(QDir(g.dir.path()).entryList(QDir::Files).isEmpty());
    }

    void SavesThePageAsPdfAndTheBoardAsPicture()
    {
        GameWithOneStep g;
        WindowFixture& f = g.f;
        TForm1& window = *g.window;
        f.saveAnswer = g.PathOf("meine partie.sud");
        window.Speichern1Click();

        f.exportAnswer = g.PathOf("seite.pdf");
        window.AlsPDFspeichern1Click();
        QVERIFY(ReadFile(*f.exportAnswer).startsWith("%PDF"));
        QVERIFY(PdfText(*f.exportAnswer).contains(QStringLiteral("meine partie – ") + Today()));

        f.exportAnswer = g.PathOf("brett.png");
        window.AlsBildspeichern1Click();
        const QImage picture(*f.exportAnswer, "PNG");
        QCOMPARE(picture.size(), QSize(PictureSide, PictureSide));
        QCOMPARE(picture.pixelColor(2 * 36, 2 * 100), CellColour);
        QCOMPARE(picture.pixelColor(2 * 160, 2 * 100), Black);
        // A name ending in .svg gets the board as a drawing.
        f.exportAnswer = g.PathOf("brett.SVG");
        window.AlsBildspeichern1Click();
        const QByteArray drawing = ReadFile(*f.exportAnswer);
        QVERIFY(drawing.contains("<svg"));
        QVERIFY(drawing.contains(">9</text>"));
        QCOMPARE(f.exportSuffixes, (QStringList{QStringLiteral("pdf"), QStringLiteral("png"), QStringLiteral("png")}));

        // Cancelled: nothing more is written.
        f.exportAnswer.reset();
        window.AlsBildspeichern1Click();
        QCOMPARE(QDir(g.dir.path()).entryList(QDir::Files).size(), 4);
        QVERIFY(f.errors.isEmpty());
    }

    void FailedExportShowsTheErrorAndLeavesTheOldFile()
    {
        QTemporaryDir dir;
        WindowFixture f;
        auto window = f.StartNewGame();
        f.exportAnswer = dir.filePath(QStringLiteral("fehlt/brett.png"));
        window->AlsBildspeichern1Click();
        QCOMPARE(f.errors, QStringList{QStringLiteral("Datei nicht gefunden.")});
        QVERIFY(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());

        // A read-only folder: permission bits do not stop root, so the write runs as nobody.
        const QString target = dir.filePath(QStringLiteral("brett.pdf"));
        WriteFile(target, "alt");
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
        const QByteArray page = BoardPdf(window->Game(), false, PageOf(window->Game(), false));
        const QString outcome = AsNobody([&] {
            try {
                WriteExportFile(target, page);
                return QStringLiteral("written");
            } catch (const IoError& error) {
                return QString::fromUtf8(error.what());
            }
        });
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (outcome == QLatin1String("SKIP")) QSKIP("running as root without the right to become another user");
        QCOMPARE(outcome, QStringLiteral("Dateizugriff verweigert"));
        QCOMPARE(ReadFile(target), QByteArray("alt"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{QStringLiteral("brett.pdf")});
    }

    // An error while the platform repaints opens no box inside the paint: it is told after.
    void APaintErrorIsToldOnceThePaintIsOver()
    {
        WindowFixture f;
        auto window = f.StartNewGame();
        struct FailingCanvas : NullCanvas {
            void FillRect(const TRect&) override { throw IoError("Zeichnen nicht möglich"); }
        } canvas;

        window->FormPaint(canvas);

        QVERIFY(f.errors.isEmpty());
        QTRY_COMPARE(f.errors, QStringList{ErrorBoxText(QStringLiteral("Zeichnen nicht möglich"))});
    }
};

QTEST_MAIN(WindowOutputTest)
#include "window_output_test.moc"
