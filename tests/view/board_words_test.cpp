// The board in words: the marks of Teste, Tip and Zwilling read back from their drawing calls,
// with every call still reaching the canvas below; each cell's name as the paint shows it; and
// the sentences that say what the marks show.
#include <gtest/gtest.h>

#include <functional>

#include "recording_canvas.h"
#include "test_game.h"
#include "view/board_view.h"
#include "view/board_words.h"
#include "view/mark_reader.h"

namespace {

struct ReadCase {
    const char* name;
    std::function<void(Canvas&)> draw;
    SeenMarks seen;
    friend void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }
};

class MarksReadBack : public testing::TestWithParam<ReadCase> {};

TEST_P(MarksReadBack, FromTheCallsThatDrawThem)
{
    const ReadCase& c = GetParam();
    RecordingCanvas below;
    RecordingCanvas direct;
    {
        MarkReader reader(below);
        c.draw(reader);
        EXPECT_EQ(reader.Seen(), c.seen);
    }
    c.draw(direct);
    EXPECT_EQ(Describe(below), Describe(direct)) << "every call reaches the canvas below, with its tools";
    EXPECT_EQ(below.Pen, direct.Pen);
    EXPECT_EQ(below.Brush, direct.Brush);
}

SeenMarks Units(std::vector<UnitMark> units, bool frame = false)
{
    SeenMarks seen;
    seen.Units = std::move(units);
    seen.BoardFrame = frame;
    return seen;
}

INSTANTIATE_TEST_SUITE_P(
    Marks, MarksReadBack,
    testing::Values(
        ReadCase{"RowsAndColumns",
                 [](Canvas& c) {
                     DrawRowMark(c, 0, true);
                     DrawRowMark(c, 8, false);
                     DrawColumnMark(c, 2, false);
                     DrawColumnMark(c, 0, true);
                 },
                 Units({{UnitMark::Row, 0, true},
                        {UnitMark::Row, 8, false},
                        {UnitMark::Column, 2, false},
                        {UnitMark::Column, 0, true}})},
        ReadCase{"BlocksOnceEachThoughAFailingOneHasThreeFrames",
                 [](Canvas& c) {
                     DrawBlockMark(c, 3, 0, false);
                     DrawBlockMark(c, 6, 6, true);
                     DrawRedBoardFrame(c);
                 },
                 Units({{UnitMark::Block, 1, false}, {UnitMark::Block, 8, true}}, true)},
        ReadCase{"ImpossiblePlacement",
                 [](Canvas& c) {
                     DrawImpossibleCircles(c, 4, 4);
                     DrawRedBoardFrame(c);
                 },
                 [] {
                     SeenMarks seen;
                     seen.Impossible = Cell{4, 4};
                     seen.BoardFrame = true;
                     return seen;
                 }()},
        ReadCase{"TipCirclesOnceEach", [](Canvas& c) { DrawTipCircles(c, {80, 0, 80}); },
                 [] {
                     SeenMarks seen;
                     seen.TipCells = {{8, 8}, {0, 0}};
                     return seen;
                 }()},
        ReadCase{"TwinsAlongRowsAndColumns",
                 [](Canvas& c) {
                     DrawTwinMarks(c, {{{3, 0, TwinMark::AlongRow}, {1, 6, TwinMark::AlongColumn}}, TwinMark::AlongRow});
                 },
                 [] {
                     SeenMarks seen;
                     seen.TwinCells = {{3, 0, TwinMark::AlongRow}, {1, 6, TwinMark::AlongColumn}};
                     return seen;
                 }()},
        ReadCase{"ABoardPaintCoversTheMarksBeforeIt",
                 [](Canvas& c) {
                     DrawTipCircles(c, {40});
                     DrawRowMark(c, 3, false);
                     TestGame t;
                     DrawBoard(t.game(), c, true);
                     DrawTwinMarks(c, {{{2, 5, TwinMark::AlongColumn}}, std::nullopt});
                 },
                 [] {
                     SeenMarks seen;
                     seen.TwinCells = {{2, 5, TwinMark::AlongColumn}};
                     return seen;
                 }()},
        ReadCase{"TheBoardAloneIsNoMark",
                 [](Canvas& c) {
                     TestGame t({"123456789"});
                     DrawBoard(t.game(), c, true);
                 },
                 SeenMarks{}}));

TEST(MarkReader, LeavesItsToolsOnTheCanvasBelow)
{
    RecordingCanvas below;
    below.Pen = {clBlue, 3};
    {
        MarkReader reader(below);
        EXPECT_EQ(reader.Pen, below.Pen) << "starts with the tools below";
        reader.Pen.Width = 1;  // set, nothing drawn
        reader.Brush.Color = clRed;
    }
    EXPECT_EQ(below.Pen, (TPen{clBlue, 1}));
    EXPECT_EQ(below.Brush.Color, clRed);
}

struct CellCase {
    const char* name;
    std::function<void(TestGame&)> play;
    bool candidates;
    Cell cell;
    const char* words;
    friend void PrintTo(const CellCase& c, std::ostream* os) { *os << c.name; }
};

class CellNames : public testing::TestWithParam<CellCase> {};

TEST_P(CellNames, SayWhereTheCellIsAndWhatThePaintShowsInIt)
{
    const CellCase& c = GetParam();
    TestGame t({"12.......", "", "", "", ".....4"});
    t->ShownGrid = t->Grid;  // painted once
    t->HistoryCount = 1;     // play has begun: new digits are moves
    if (c.play) c.play(t);
    EXPECT_EQ(CellWords(ReadShownBoard(t.game(), c.candidates), c.cell.Col, c.cell.Row), c.words);
}

INSTANTIATE_TEST_SUITE_P(
    Cells, CellNames,
    testing::Values(CellCase{"Empty", nullptr, false, {1, 4}, "B5, leer"},
                    CellCase{"EmptyWithCandidates", nullptr, true, {1, 4}, "B5, leer, Kandidaten 1 3 5 6 7 8 9"},
                    CellCase{"EmptyWithNoCandidateLeft",
                             [](TestGame& t) {
                                 for (int digit = 1; digit <= 9; ++digit) t->Candidates[1][4][digit] = 0;
                             },
                             true, {1, 4}, "B5, leer, keine Kandidaten"},
                    CellCase{"Given", nullptr, true, {5, 4}, "F5, 4, Vorgabe"},
                    CellCase{"NewMove", [](TestGame& t) { t->SetDigit(1, 4, 7); }, true, {1, 4}, "B5, 7, neu"},
                    CellCase{"MoveOnceShown",
                             [](TestGame& t) {
                                 t->SetDigit(1, 4, 7);
                                 t->ShownGrid = t->Grid;
                             },
                             false, {1, 4}, "B5, 7"},
                    CellCase{"GivenJustTyped",
                             [](TestGame& t) {
                                 t->HistoryCount = 0;
                                 t->SetDigit(8, 8, 9);
                             },
                             false, {8, 8}, "I9, 9, Vorgabe, neu"}));

TEST(CellNames, TheCursorIsTheFramedCell)
{
    TestGame t;
    t->CursorCol = 6;
    t->CursorRow = 2;
    EXPECT_EQ(ReadShownBoard(t.game(), false).Cursor, (Cell{6, 2}));
}

TEST(AidWords, Teste)
{
    SeenMarks allPass;
    for (int i = 0; i < 9; ++i) {
        allPass.Units.push_back({UnitMark::Row, i, true});
        allPass.Units.push_back({UnitMark::Column, i, true});
        allPass.Units.push_back({UnitMark::Block, i, true});
    }
    EXPECT_EQ(TestWords(allPass), "Teste: alle Zeilen, Spalten und Blöcke lösbar");

    SeenMarks failing = allPass;
    failing.Units[6] = {UnitMark::Row, 2, false};
    failing.Units[10] = {UnitMark::Column, 3, false};
    failing.Units[11] = {UnitMark::Block, 3, false};
    failing.BoardFrame = true;
    EXPECT_EQ(TestWords(failing), "Teste: Zeile 3, Spalte D und Block A4..C6 ohne Lösung");

    EXPECT_EQ(TestWords(Units({{UnitMark::Block, 1, false}}, true)), "Teste: Block D1..F3 ohne Lösung");
    EXPECT_EQ(TestWords(Units({{UnitMark::Row, 0, true}, {UnitMark::Row, 1, true}})), "Teste: alle Zeilen lösbar");

    SeenMarks impossible;
    impossible.Impossible = Cell{4, 4};
    impossible.BoardFrame = true;
    EXPECT_EQ(TestWords(impossible), "Teste: erste unmögliche Ziffer in E5");
    EXPECT_EQ(TestWords(SeenMarks{}), "");
}

TEST(AidWords, Tip)
{
    EXPECT_EQ(TipWords({{2, 2}, {7, 6}}), "Tip: C3, H7");
    EXPECT_EQ(TipWords({}), "Tip: keine Zelle gefunden");
}

TEST(AidWords, ZwillingNamesTheStruckDigitsOfTheMarkedCells)
{
    TestGame t;
    const CandidateSet before = t->Candidates;
    t->Candidates[1][6][5] = 0;  // B7
    t->Candidates[1][7][5] = 0;  // B8
    t->Candidates[1][7][3] = 0;
    t->Candidates[4][4][9] = 0;  // struck, but not marked: not said
    const std::vector<TwinMark> marked = {{1, 6, TwinMark::AlongColumn}, {1, 7, TwinMark::AlongColumn}};
    EXPECT_EQ(TwinWords(marked, before, t->Candidates), "Zwilling: 3 aus B8 gestrichen; 5 aus B7, B8 gestrichen");
    EXPECT_EQ(TwinWords({}, before, before), "Zwilling: nichts gestrichen");
}

}  // namespace
