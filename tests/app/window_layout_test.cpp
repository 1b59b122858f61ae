// The main window's layout and life: the controls at their places with their captions, what
// shows before and after Neu, the menu, the banner and the board's paint, and the help window.
#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <algorithm>
#include <iterator>

#include "app/digit_panel.h"
#include "app/help_window.h"
#include "window_fixture.h"

namespace {

enum class Shown { AtStart, Play, Always, Never };

struct ControlRow {
    const char* name;
    QRect geometry;
    const char* caption;
    Shown shown;
};

const ControlRow Controls[] = {
    {"Label1", {160, 176, 305, 217}, nullptr, Shown::AtStart},
    {"checkboxFalscheVerhindern", {490, 0, 129, 17}, "Unmögliche sperren", Shown::Play},
    {"Memo1", {624, 16, 121, 465}, nullptr, Shown::Play},
    {"Button1", {504, 184, 89, 49}, "Teste", Shown::Play},
    {"Button8", {504, 248, 89, 25}, "Tip", Shown::Play},
    {"Button10", {504, 280, 89, 25}, "Zwilling", Shown::Play},
    {"CheckBoxHilfe", {504, 312, 65, 17}, "Analyse", Shown::Play},
    {"Label2", {504, 360, 89, 13}, "Automatik", Shown::Play},
    {"Button3", {504, 384, 89, 25}, "X", Shown::Play},
    {"Button5", {504, 416, 89, 25}, "Y", Shown::Play},
    {"Button4", {504, 448, 89, 25}, "Einzelne", Shown::Play},
    {"Button2", {504, 488, 89, 25}, "Alle", Shown::Play},
    {"ButtonUndo", {632, 488, 89, 25}, "Rückgängig", Shown::Play},
    {"Button6", {8, 152, 75, 25}, "Test X", Shown::Never},
    {"Button7", {8, 184, 75, 25}, "Test Y", Shown::Never},
    {"Button9", {8, 216, 75, 25}, "Test Block", Shown::Never},
};

QString CaptionOf(QWidget& widget)
{
    if (auto* button = qobject_cast<QAbstractButton*>(&widget)) return button->text();
    if (auto* label = qobject_cast<QLabel*>(&widget)) return label->text();
    return {};
}

void CheckVisibility(TForm1& window, bool afterNeu)
{
    for (const ControlRow& row : Controls) {
        QWidget* control = Child<QWidget>(window, row.name);
        const bool expected = row.shown == Shown::Always || (row.shown == Shown::AtStart && !afterNeu) ||
                              (row.shown == Shown::Play && afterNeu);
        QVERIFY2(control->isVisible() == expected, row.name);
    }
    QVERIFY(Child<QLabel>(window, "Label3")->isVisible());
    for (int digit = 1; digit <= 9; ++digit)
        QCOMPARE(Child<DigitPanel>(window, qPrintable(QStringLiteral("DigitPanel%1").arg(digit)))->isVisible(),
                 afterNeu);
}

// The actions that the test picks out, in their order in the menu.
template <class Pick>
QList<QAction*> Documented(const QList<QAction*>& actions, Pick pick)
{
    QList<QAction*> picked;
    std::copy_if(actions.begin(), actions.end(), std::back_inserter(picked), pick);
    return picked;
}

}  // namespace

class WindowLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void ControlsStandAtTheirPlacesWithTheirCaptions()
    {
        WindowFixture f;
        auto window = f.Start();
        QCOMPARE(window->windowTitle(), QStringLiteral("Velkaro Tessarin"));
        for (const ControlRow& row : Controls) {
            QWidget* control = Child<QWidget>(*window, row.name);
            QVERIFY2(control->parentWidget() == Surface(*window), row.name);
            QCOMPARE(control->geometry(), row.geometry);
            if (row.caption != nullptr) QCOMPARE(CaptionOf(*control), QString::fromUtf8(row.caption));
        }
        auto* version = Child<QLabel>(*window, "Label3");
        QCOMPARE(version->text(), QStringLiteral("V1.5"));
        QCOMPARE(version->geometry(), QRect(QPoint(720, 0), version->sizeHint()));
        QCOMPARE(Child<QLabel>(*window, "Label1")->text(),
                 QStringLiteral("Velkaro kleines\n Sudoku - Spielfeld\n\n(mit Lösungshilfen)"));
        for (const char* name : {"checkboxFalscheVerhindern", "CheckBoxHilfe"})
            QVERIFY(!Child<QCheckBox>(*window, name)->isChecked());
    }

    void DigitPanelsFormAKeypad()
    {
        WindowFixture f;
        auto window = f.Start();
        const QList<DigitPanel*> panels = window->findChildren<DigitPanel*>();
        QCOMPARE(panels.size(), 9);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                const int digit = 3 * i + j + 1;
                // Created in digit order, so the panels stand in that order among the children.
                DigitPanel* panel = panels[digit - 1];
                QCOMPARE(panel->Tag(), digit);
                QCOMPARE(panel->text(), QString::number(digit));
                QCOMPARE(panel->geometry(), QRect(490 + 40 * j, 122 - 40 * i, 32, 32));
                QVERIFY(!panel->IsLowered());
                QCOMPARE(panel->font().pixelSize(), 11);
            }
    }

    void NeuShowsThePlayControlsAndKeepsTheCursor()
    {
        WindowFixture f;
        auto window = f.Start();
        CheckVisibility(*window, false);
        window->Game().CursorCol = 5;
        window->Game().CursorRow = 2;

        window->Neu1Click();
        CheckVisibility(*window, true);
        QCOMPARE(window->windowTitle(), QStringLiteral("Velkaro Tessarin    -    Neue Datei"));
        QCOMPARE(window->Game().CursorCol, 5);
        QCOMPARE(window->Game().CursorRow, 2);
        QCOMPARE(window->Game().HistoryCount, 0);
        QCOMPARE(window->Game().Candidates[0][0][9], 1);

        window->Neu1Click();
        CheckVisibility(*window, true);
    }

    void TabOrderFollowsTheTable()
    {
        WindowFixture f;
        auto window = f.StartNewGame();
        const char* const order[] = {"Button3", "Button4",  "Button5",  "Button2",  "Memo1",
                                     "CheckBoxHilfe",       "ButtonUndo", "Button8", "checkboxFalscheVerhindern",
                                     "Button1", "Button10"};
        Child<QWidget>(*window, order[0])->setFocus();
        for (std::size_t i = 1; i < std::size(order); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(order[i]));
        }
    }

    void FontsAndBanner()
    {
        WindowFixture f;
        auto window = f.Start();
        QCOMPARE(window->font().family(), QStringLiteral("Tahoma"));
        QCOMPARE(window->font().pixelSize(), 11);
        auto* banner = Child<QLabel>(*window, "Label1");
        QCOMPARE(banner->font().pixelSize(), 24);
        QVERIFY(banner->font().bold());
        QCOMPARE(banner->palette().color(QPalette::WindowText), QColor(0x80, 0x00, 0x80));
        QCOMPARE(banner->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QCOMPARE(Child<QLabel>(*window, "Label2")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        auto* memo = Child<QPlainTextEdit>(*window, "Memo1");
        QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::NoWrap);
        QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QVERIFY(!memo->isReadOnly());
    }

    // Added menus and items may stand beside the documented ones; these keep their captions,
    // names and order, and have no shortcut.
    void MenuHasItsItemsWithoutShortcuts()
    {
        WindowFixture f;
        auto window = f.Start();
        const QList<QAction*> top = Documented(window->menuBar()->actions(), [](const QAction* action) {
            return action->text() == QStringLiteral("&Datei") || action->objectName() == QStringLiteral("Hilfe1");
        });
        QCOMPARE(top.size(), 2);
        QCOMPARE(top[0]->text(), QStringLiteral("&Datei"));
        QCOMPARE(top[0]->menu(), Child<QMenu>(*window, "Datei1"));
        QCOMPARE(top[1]->text(), QStringLiteral("&Hilfe"));
        QCOMPARE(top[1]->objectName(), QStringLiteral("Hilfe1"));
        QVERIFY(top[1]->menu() == nullptr);
        const char* const captions[] = {"&Neu", "Öffnen", "&Speichern", "", "B&eenden"};
        const char* const names[] = {"Neu1", "ffnen1", "Speichern1", "N1", "Beenden1"};
        const QList<QAction*> items =
            Documented(Child<QMenu>(*window, "Datei1")->actions(), [&names](const QAction* action) {
                return std::find(std::begin(names), std::end(names), action->objectName().toStdString()) !=
                       std::end(names);
            });
        QCOMPARE(items.size(), 5);
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(items[i]->text(), QString::fromUtf8(captions[i]));
            QCOMPARE(items[i]->objectName(), QString::fromLatin1(names[i]));
            QVERIFY(items[i]->shortcut().isEmpty());
        }
        QVERIFY(items[3]->isSeparator());
    }

    void WindowOpensAtItsPlaceAndSize()
    {
        WindowFixture f;
        auto window = f.Start();
        QTRY_COMPARE(window->frameGeometry(), QRect(246, 127, 780, 588));
        QCOMPARE(window->centralWidget()->mapTo(window.get(), QPoint(0, 0)).x(), 0);
        QVERIFY(window->centralWidget()->height() >= 513);
    }

    void BannerKeepsTheBoardUnpainted()
    {
        WindowFixture f;
        auto window = f.Start();
        Surface(*window)->repaint();
        QVERIFY(window->grab(QRect(QPoint(0, window->menuBar()->height()), QSize(10, 10))).toImage().pixelColor(2, 2) !=
                QColor(Qt::white));
        QVERIFY(window->BoardImage().pixelColor(0, 0) != QColor(Qt::white));

        window->Neu1Click();
        QCoreApplication::processEvents();
        const int top = Surface(*window)->mapTo(window.get(), QPoint(0, 0)).y();
        QCOMPARE(window->grab(QRect(0, top, 10, 10)).toImage().pixelColor(2, 2), QColor(Qt::white));
    }

    // A repaint the program asked for shows the new digit red. A repaint by the platform
    // paints the board again, which turns the digit black, but only when it touches the board.
    void OwnRepaintsKeepNewDigitsRed()
    {
        WindowFixture f;
        auto window = f.StartNewGame();
        ClickCell(*window, 4, 4);
        Type(*window, QStringLiteral("7"));
        QCoreApplication::processEvents();
        QVERIFY(CellShows(*window, 4, 4, Qt::red));

        Surface(*window)->repaint(QRect(600, 0, 100, 100));
        QVERIFY(CellShows(*window, 4, 4, Qt::red));
        Surface(*window)->repaint();
        QVERIFY(CellShows(*window, 4, 4, Qt::black));
        QVERIFY(!CellShows(*window, 4, 4, Qt::red));
    }

    void HelpShowsOnceAndOkHidesIt()
    {
        WindowFixture f;
        auto window = f.Start();
        TFormHelp help;
        window->SetHelpWindow(&help);
        QVERIFY(help.isHidden());
        QCOMPARE(help.windowTitle(), QStringLiteral("Tessarin - Hilfe"));

        window->Hilfe1Click();
        window->Hilfe1Click();
        QVERIFY(help.isVisible());
        QCOMPARE(QApplication::topLevelWidgets().count(&help), 1);
        QTRY_COMPARE(help.frameGeometry(), QRect(247, 127, 777, 587));

        auto* memo = Child<QPlainTextEdit>(help, "Memo1");
        QCOMPARE(memo->geometry(), QRect(8, 8, 745, 513));
        QCOMPARE(memo->font().pixelSize(), 11);
        QVERIFY(QFontInfo(memo->font()).fixedPitch());
        QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        // Edits stay while the program runs.
        memo->appendPlainText(QStringLiteral("Notiz"));

        auto* ok = Child<QPushButton>(help, "Button1");
        QCOMPARE(ok->geometry(), QRect(680, 528, 75, 25));
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        QTest::mouseClick(ok, Qt::LeftButton);
        QVERIFY(help.isHidden());
        QVERIFY(window->isVisible());

        window->Hilfe1Click();
        QVERIFY(help.isVisible());
        QVERIFY(memo->toPlainText().endsWith(QStringLiteral("Notiz")));
    }

    void HelpTextHasSixSectionsIn72Lines()
    {
        TFormHelp help;
        const QStringList lines = Child<QPlainTextEdit>(help, "Memo1")->toPlainText().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 72);
        const char* const titles[] = {"1) Eingeben des Ausgangsspielfeldes", "2) Spielen", "3) Korrigieren",
                                      "4) Hilfen", "5) Lösen    (Automatik)", "6) Speichern"};
        int from = 0;
        for (const char* title : titles) {
            const int at = lines.indexOf(QString::fromUtf8(title), from);
            QVERIFY2(at >= 0, title);
            QCOMPARE(lines[at + 1], QString(35, QLatin1Char('=')));
            from = at + 2;
        }
        QVERIFY(lines.join(QLatin1Char(' ')).contains(QStringLiteral("C4..C9")));
    }

    void BeendenClosesTheWindow()
    {
        WindowFixture f;
        auto window = f.Start();
        window->Beenden1Click();
        QVERIFY(!window->isVisible());
    }
};

QTEST_MAIN(WindowLayoutTest)
#include "window_layout_test.moc"
