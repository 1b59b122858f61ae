// Loading a game: the replay of every kind of line, the grid lines, line ends, Ctrl-Z, the
// limit of the history, and loads that fail and leave the previous game exactly as it was.
#include <sys/stat.h>

#include <filesystem>
#include <algorithm>
#include <array>
#include <functional>
#include <random>
#include <gtest/gtest.h>

#include "file_fixtures.h"
#include "files/game_file.h"
#include "game/errors.h"
#include "game/given_entry.h"
#include "solver/auto_solve.h"
#include "solver/singles.h"
#include "solver/twin_analysis.h"
#include "puzzles.h"
#include "test_game.h"

namespace {

// Every grid row full but for I1, which X, Einzelne and Solve fill with 9.
const std::vector<std::string> NineMissing = {"12345678-"};

std::optional<ReplayDifference> LoadText(TestGame& t, const std::string& content)
{
    TempFolder folder;
    WriteBytes(folder / "partie.sud", content);
    return LoadGame(t.game(), folder / "partie.sud");
}

std::string FirstRow(TestGame& t)
{
    return RowsOfGrid(t->Grid)[0];
}

void MoveAt(TestGame& t, int col, int row, int digit)
{
    t->CursorCol = col;
    t->CursorRow = row;
    MakeMove(t.game(), digit);
}

// A game with every kind of line: moves, one of them not a candidate and one followed by a
// note that begins like it, X, Y, Einzelne, Solve, and typed notes between the steps.
void PlayEveryKindOfLine(TestGame& t)
{
    t.TypeStartGrid(HardPuzzle);
    MoveAt(t, 2, 0, 2);
    t.protocol.AppendNote("[C1]=2 sicher – Grüße");
    MoveAt(t, 3, 0, 8);  // A1 holds 8 already
    StepX(t.game());
    StepY(t.game());
    StepSingles(t.game());
    t.protocol.AppendNote("Notiz: ab hier geraten");
    StepSolve(t.game());
    MoveAt(t, 4, 0, 7);
}

TEST(LoadGame, ReplaysASavedGameIntoTheSameState)
{
    struct Case {
        const char* name;
        std::function<void(TestGame&)> play;
    };
    const Case cases[] = {
        {"a new game", [](TestGame&) {}},
        {"a game with every kind of line", PlayEveryKindOfLine},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const std::string path = folder / "partie.sud";
        TestGame played;
        c.play(played);
        SaveGame(played.game(), path);
        // Somewhere else a game is going on; its cursor stays where it is.
        TestGame loaded;
        PlayEveryKindOfLine(loaded);
        loaded->CursorCol = 5;
        loaded->CursorRow = 7;

        EXPECT_EQ(LoadGame(loaded.game(), path), std::nullopt) << "every step was rebuilt as saved";

        // The loaded candidates are rebuilt from the board, without the strikes of Zwilling.
        played->RecomputeCandidates();
        played->CursorCol = 5;
        played->CursorRow = 7;
        EXPECT_TRUE(SameGame(played.game(), loaded.game()));
        EXPECT_EQ(loaded.lines(), played.lines()) << "typed notes stay where they were";
        EXPECT_EQ(loaded.beeper.count, 0);
    }
}

TEST(LoadGame, ReplaysOnlyStepLinesAndKeepsEveryNote)
{
    struct Case {
        const char* line;
        std::vector<std::string> protocol;
        int historyCount;
        const char* firstRow;
    };
    const Case cases[] = {
        // Notes, whatever they begin with: kept as they are, with no snapshot.
        {"X", {"X"}, 0, "12345678."},
        {"", {""}, 0, "12345678."},
        {"[I1]=", {"[I1]="}, 0, "12345678."},
        {"x: I1", {"x: I1"}, 0, "12345678."},
        {" X:I1", {" X:I1"}, 0, "12345678."},
        {"Notiz", {"Notiz"}, 0, "12345678."},
        {"Gr\xFC\xDF" "e", {"Grüße"}, 0, "12345678."},
        {"Xyz", {"Xyz"}, 0, "12345678."},
        {"Yes", {"Yes"}, 0, "12345678."},
        {"Super!", {"Super!"}, 0, "12345678."},
        {"Sch\xF6ner Zug", {"Schöner Zug"}, 0, "12345678."},
        {"Erst die 9", {"Erst die 9"}, 0, "12345678."},
        {"Y-Achse", {"Y-Achse"}, 0, "12345678."},
        {"X: meine Zeile", {"X: meine Zeile"}, 0, "12345678."},
        {"[I1 ist klar", {"[I1 ist klar"}, 0, "12345678."},
        {"[I1]x9 und mehr", {"[I1]x9 und mehr"}, 0, "12345678."},
        {"[I1]=9 Gr\xFC\xDF" "e", {"[I1]=9 Grüße"}, 0, "12345678."},
        {"[J1]=5", {"[J1]=5"}, 0, "12345678."},
        {"[A0]=5", {"[A0]=5"}, 0, "12345678."},
        {"[A2]=x", {"[A2]=x"}, 0, "12345678."},
        {"[a2]=4", {"[a2]=4"}, 0, "12345678."},
        // Steps: the X, Y, Einzelne and Solve steps run afresh and write their own lines.
        {"X:", {"X:I1 "}, 1, "123456789"},
        {"Y:", {"Y:"}, 1, "12345678."},
        {"Einzelne:A7 ", {"Einzelne:I1 "}, 1, "123456789"},
        {"Solve", {"Solve"}, 1, "123456789"},
        {"Solve ", {"Solve"}, 1, "123456789"},
        {"[I1]=9", {"[I1]=9"}, 1, "123456789"},
        {"[I1]=9 ", {"[I1]=9 "}, 1, "123456789"},  // a move line is kept as read
        {"[A1]=0", {"[A1]=0"}, 1, ".2345678."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        TestGame t;
        const std::optional<ReplayDifference> difference = LoadText(t, GameText(NineMissing, {c.line}));
        if (c.historyCount == 0) {
            EXPECT_EQ(difference, std::nullopt) << "no message for a note";
        }
        EXPECT_EQ(t.lines(), c.protocol);
        EXPECT_EQ(t->HistoryCount, c.historyCount);
        EXPECT_EQ(FirstRow(t), c.firstRow);
    }
}

// Notes typed among the steps of a played game, in the forms that once were taken for steps:
// the game reopens as it was saved, without a message, and saves to the same bytes.
TEST(LoadGame, NotesAmongStepsLeaveTheSavedGameAsItWas)
{
    const std::vector<std::string> notes = {
        "S", "Super!", "Schöner Zug", "Start", "Solve it", "E", "Erst die 5", "Einzelne", "X", "Xyz", "X: meine Zeile",
        "X:A1", "Y", "Y-Achse", "Y:A1 B1", "[", "[A", "[A1", "[A1]", "[A1]=", "[A1 ist klar", "[A1]=5 sicher", "[J1]=5",
        "Solve  ", "Grüße € ", "", " ",
        // Typed in the exact form of every kind of step.
        "[D1]=6", "[D1]=0", "X:", "X:A1 ", "Y:", "Y:C3 ", "Einzelne:", "Einzelne:B1 ", "Solve", "Solve ", " Solve",
        "  X:",
    };
    TestGame played;
    PlayEveryKindOfLine(played);
    for (const std::string& note : notes) {
        played.protocol.AppendNote(note);
        StepX(played.game());
        Undo(played.game());  // takes back the step and its line, not the note
    }
    TempFolder folder;
    SaveGame(played.game(), folder / "partie.sud");
    const std::string saved = ReadBytes(folder / "partie.sud");

    TestGame loaded;
    EXPECT_EQ(LoadGame(loaded.game(), folder / "partie.sud"), std::nullopt);

    played->RecomputeCandidates();
    loaded->CursorCol = played->CursorCol;  // the cursor is no part of the file
    loaded->CursorRow = played->CursorRow;
    EXPECT_TRUE(SameGame(played.game(), loaded.game()));
    EXPECT_EQ(loaded.lines(), played.lines());
    SaveGame(loaded.game(), folder / "zweite.sud");
    EXPECT_EQ(ReadBytes(folder / "zweite.sud"), saved);
}

// A typed line in the exact form of a step is a note for good: undo takes back the step's own
// line instead; the file stores the note with one blank more in front, which no reader takes
// for a step, and the reopened game shows it as typed, still a note, with no step replayed.
TEST(LoadGame, TypedLinesInAStepsFormStayNotesThroughUndoAndReopen)
{
    const std::vector<std::string> forms = {"[D1]=6", "[D1]=0", "X:",    "X:A1 B2 ", "Y:",     "Y:C3 ",
                                            "Einzelne:", "Einzelne:B1 ", "Solve", "Solve ", " Solve", "  [A1]=5"};
    for (const std::string& form : forms) {
        SCOPED_TRACE(form);
        TestGame played(HardPuzzle);
        MoveAt(played, 2, 0, 2);
        MoveAt(played, 1, 0, 4);
        played.protocol.AppendNote(form);
        Undo(played.game());
        EXPECT_EQ(played.lines(), (std::vector<std::string>{"[C1]=2", form}));
        TempFolder folder;
        SaveGame(played.game(), folder / "partie.sud");
        const std::string saved = ReadBytes(folder / "partie.sud");
        EXPECT_TRUE(saved.ends_with("\r\n[C1]=2\r\n " + form + "\r\n")) << saved;

        TestGame loaded;
        EXPECT_EQ(LoadGame(loaded.game(), folder / "partie.sud"), std::nullopt);
        EXPECT_EQ(loaded.lines(), played.lines());
        EXPECT_FALSE(loaded.protocol.WrittenByStep(1));
        EXPECT_EQ(loaded->HistoryCount, 1);
        EXPECT_EQ(loaded->Grid, played->Grid);
        SaveGame(loaded.game(), folder / "zweite.sud");
        EXPECT_EQ(ReadBytes(folder / "zweite.sud"), saved);
        Undo(loaded.game());
        EXPECT_EQ(loaded.lines(), std::vector<std::string>{form});
    }
}

// Undo after a typed note, saved and reopened: the undone step is gone, the note is there.
TEST(LoadGame, AnUndoAfterANoteLeavesNoLineOfTheUndoneStep)
{
    TestGame played(HardPuzzle);
    MoveAt(played, 2, 0, 2);
    played.protocol.AppendNote("Super!");
    MoveAt(played, 1, 0, 4);
    played.protocol.AppendNote("[B1 ist klar");
    Undo(played.game());
    TempFolder folder;
    SaveGame(played.game(), folder / "partie.sud");

    TestGame loaded;
    LoadGame(loaded.game(), folder / "partie.sud");

    EXPECT_EQ(loaded.lines(), (std::vector<std::string>{"[C1]=2", "Super!", "[B1 ist klar"}));
    EXPECT_EQ(loaded->Grid, played->Grid);
    EXPECT_EQ(loaded->HistoryCount, 1);
}

// A file of nothing but short notes, as large as a game file may be, loads at once; the alarm
// only stops a run that hangs.
TEST(LoadGame, AFileFullOfNotesLoads)
{
    std::string content = GameText(NineMissing, {});
    while (content.size() + 4 <= MaxGameFileBytes) content += "Sx\r\n";
    TestGame t;
    {
        const AlarmIfBlocked alarm;
        LoadText(t, content);
    }
    EXPECT_EQ(t->HistoryCount, 0);
    EXPECT_EQ(t.lines().size(), (MaxGameFileBytes - 101) / 4);
    EXPECT_EQ(FirstRow(t), "12345678.");
}

TEST(LoadGame, KeepsNotesInPlaceSoThatASecondSaveWritesTheSameBytes)
{
    const std::string content = GameText(NineMissing, {"Anfang", "[I1]=9", "", "x", "Gr\xFC\xDF" "e \x80\x81",
                                                       "[A2]=", "Notiz", "X:", "Fertig"});
    TempFolder folder;
    WriteBytes(folder / "partie.sud", content);
    TestGame t;

    LoadGame(t.game(), folder / "partie.sud");

    EXPECT_EQ(t.lines(), (std::vector<std::string>{"Anfang", "[I1]=9", "", "x", "Grüße €\u0081", "[A2]=", "Notiz",
                                                   "X:", "Fertig"}));
    EXPECT_EQ(t->HistoryCount, 2) << "notes take no snapshot";

    SaveGame(t.game(), folder / "zweite.sud");
    EXPECT_EQ(ReadBytes(folder / "zweite.sud"), content);
    TestGame again;
    LoadGame(again.game(), folder / "zweite.sud");
    SaveGame(again.game(), folder / "dritte.sud");
    EXPECT_EQ(ReadBytes(folder / "dritte.sud"), content);
}

TEST(LoadGame, RebuildsStepsThatFollowedTheZwillingAnalysisAsTheyWereSaved)
{
    // Each letter one action on the newspaper puzzle: Z the Zwilling analysis, which leaves no
    // line, and X, Y or E the logged step.
    const char* const cases[] = {"ZX", "ZZX", "ZZY", "ZE", "ZXE", "XZY", "ZZZX"};
    for (const std::string actions : cases) {
        SCOPED_TRACE(actions);
        TestGame played(NewspaperPuzzle);
        for (const char action : actions) {
            if (action == 'Z') StrikeTwins(played.game());
            if (action == 'X') StepX(played.game());
            if (action == 'Y') StepY(played.game());
            if (action == 'E') StepSingles(played.game());
        }
        TempFolder folder;
        SaveGame(played.game(), folder / "partie.sud");
        TestGame loaded;

        EXPECT_EQ(LoadGame(loaded.game(), folder / "partie.sud"), std::nullopt);

        played->RecomputeCandidates();
        EXPECT_TRUE(SameGame(played.game(), loaded.game()));
        EXPECT_EQ(loaded.lines(), played.lines());
    }
}

TEST(LoadGame, RebuildsRandomGamesOfZwillingThenAStepAsSaved)
{
    // Random puzzles: about a third of the cells of a relabelled solution, then one to three
    // Zwilling analyses and one X, Y or Einzelne step. Without the retry, about half of them
    // would reopen with another board.
    std::mt19937 random(20261215);
    void (*const steps[])(GameState&) = {StepX, StepY, StepSingles};
    const DigitGrid solution = GridFromRows(NewspaperSolution);
    for (int game = 0; game < 100; ++game) {
        SCOPED_TRACE(game);
        std::array<int, 10> digits{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        std::shuffle(digits.begin() + 1, digits.end(), random);
        DigitGrid givens{};
        for (int row = 0; row < 9; ++row)
            for (int col = 0; col < 9; ++col)
                if (random() % 3 == 0) givens[col][row] = digits[solution[col][row]];
        TestGame played;
        EnterGivens(played.game(), givens);
        for (int analyses = 1 + random() % 3; analyses > 0; --analyses) StrikeTwins(played.game());
        steps[random() % 3](played.game());
        const std::string text = GameFileText(played.game());
        TestGame loaded;

        EXPECT_EQ(LoadGameText(loaded.game(), text, "partie.sud"), std::nullopt);

        EXPECT_EQ(RowsOfGrid(loaded->Grid), RowsOfGrid(played->Grid));
        EXPECT_EQ(GameFileText(loaded.game()), text);
    }
}

TEST(LoadGame, ReportsTheFirstStepThatComesOutOtherwiseThanSaved)
{
    // Neither step can give the saved line, with or without the Zwilling analysis before it.
    TestGame t;
    const std::optional<ReplayDifference> difference =
        LoadText(t, GameText(NineMissing, {"Notiz", "[A2]=4", "X:A9 ", "Y:C3 "}));

    ASSERT_TRUE(difference.has_value());
    EXPECT_EQ(*difference, (ReplayDifference{2, "X:"}));
    EXPECT_EQ(DifferenceMessage(*difference), "Schritt 2 (X:) wurde beim Laden anders ausgeführt als gespeichert.");
    // The game is the one that replaying the steps afresh gives.
    TestGame played({"12345678."});
    played.protocol.AppendNote("Notiz");
    MoveAt(played, 0, 1, 4);
    StepX(played.game());
    StepY(played.game());
    played->RecomputeCandidates();
    played->CursorCol = 0;
    played->CursorRow = 0;
    played->GameFileName = t->GameFileName;
    EXPECT_TRUE(SameGame(played.game(), t.game()));
    EXPECT_EQ(t.lines(), played.lines());
}

TEST(LoadGame, ReadsTheStartGridCharacterByCharacter)
{
    struct Case {
        const char* name;
        std::string content;
        const char* firstRow;  // nullptr: the load fails with the range error
    };
    const Case cases[] = {
        {"dots, blanks and dashes", GameText({"5-3. 8..."}, {}), "5.3..8..."},
        {"zero and every character below it", GameText({"0/!+,-.  "}, {}), "........."},
        {"characters after the ninth", GameText({"123456789xyz"}, {}), "123456789"},
        {"x above 9", GameText({"5-3. 8x.."}, {}), nullptr},
        {"a colon, just above 9", GameText({"5-3:....."}, {}), nullptr},
        {"a byte above 127", GameText({"5-3\xE4....."}, {}), nullptr},
        {"a short grid line", GameText({"5-3"}, {}), nullptr},
        {"an empty grid line", GameText({"123456789", ""}, {}), nullptr},
        {"five grid lines only", JoinLines({"---------", "---------", "---------", "---------", "---------"}),
         nullptr},
        {"an empty file", "", nullptr},
        {"Ctrl-Z in the grid", JoinLines({"---------", "---------", "---\x1A------"}) + GameText({}, {}), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame t;
        if (c.firstRow == nullptr) {
            EXPECT_THROW(LoadText(t, c.content), RangeError);
            continue;
        }
        LoadText(t, c.content);
        EXPECT_EQ(FirstRow(t), c.firstRow);
        EXPECT_EQ(RowsOfGrid(t->StartGrid)[0], c.firstRow);
        EXPECT_EQ(t->HistoryCount, 0);
    }
}

TEST(LoadGame, SkipsLineTenWhateverItHolds)
{
    const std::vector<std::string> grid(9, "---------");
    struct Case {
        const char* name;
        std::string content;
        std::vector<std::string> protocol;
    };
    const Case cases[] = {
        {"a move in line 10", JoinLines(grid) + JoinLines({"[I1]=9", "[A2]=4"}), {"[A2]=4"}},
        {"an X step in line 10", JoinLines(grid) + JoinLines({"X:", "[A2]=4"}), {"[A2]=4"}},
        {"no line 10 at all", JoinLines(grid), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame t;
        LoadText(t, c.content);
        EXPECT_EQ(t.lines(), c.protocol);
        EXPECT_EQ(t->HistoryCount, static_cast<int>(c.protocol.size()));
    }
}

TEST(LoadGame, EndsLinesAtCrLfALoneCrOrALoneLf)
{
    std::vector<std::string> lines(9, "---------");
    lines[0] = "12345678-";
    lines.insert(lines.end(), {"", "[I1]=9", "[A2]=4"});
    std::string mixed;
    const char* ends[] = {"\r\n", "\n", "\r"};
    for (std::size_t i = 0; i < lines.size(); ++i) mixed += lines[i] + ends[i % 3];
    const std::string crLf = JoinLines(lines, "\r\n");
    const std::string cases[] = {crLf, JoinLines(lines, "\n"), JoinLines(lines, "\r"), mixed,
                                 crLf.substr(0, crLf.size() - 2)};
    for (const std::string& content : cases) {
        SCOPED_TRACE(testing::PrintToString(content));
        TestGame t;
        LoadText(t, content);
        EXPECT_EQ(t.lines(), (std::vector<std::string>{"[I1]=9", "[A2]=4"}));
        EXPECT_EQ(t->HistoryCount, 2);
        EXPECT_EQ(RowsOfGrid(t->Grid)[0], "123456789");
        EXPECT_EQ(RowsOfGrid(t->Grid)[1], "4........");
        EXPECT_EQ(RowsOfGrid(t->StartGrid)[0], "12345678.");
    }
}

TEST(LoadGame, TakesCtrlZAsTheEndOfTheFile)
{
    struct Case {
        std::string content;
        std::vector<std::string> protocol;
    };
    const Case cases[] = {
        {GameText(NineMissing, {"[I1]=9", "\x1A[A2]=4", "[A3]=5"}), {"[I1]=9"}},
        // The line left is too short for a move: a note.
        {GameText(NineMissing, {"[I1]=9", "[A2]=\x1A" "4", "[A3]=5"}), {"[I1]=9", "[A2]="}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.content));
        TestGame t;
        LoadText(t, c.content);
        EXPECT_EQ(t.lines(), c.protocol);
        EXPECT_EQ(t->HistoryCount, 1);
    }
}

TEST(LoadGame, ReplaysAsManyStepsAsTheHistoryHolds)
{
    TestGame t;
    LoadText(t, GameText(NineMissing, std::vector<std::string>(HistoryCapacity, "X:")));

    EXPECT_EQ(t->HistoryCount, 281);
    ASSERT_EQ(t.lines().size(), 281u);
    EXPECT_EQ(t.lines().front(), "X:I1 ");
    EXPECT_EQ(t.lines().back(), "X:");
}

TEST(LoadGame, WithImpossibleDigitsLockedANonCandidateMoveBeepsAndKeepsOnlyItsLine)
{
    TestGame t;
    t.refuseImpossible.checked = true;

    LoadText(t, GameText({"5--------"}, {"[B1]=5", "[C1]=4"}));

    EXPECT_EQ(t.beeper.count, 1);
    EXPECT_EQ(FirstRow(t), "5.4......");
    EXPECT_EQ(t.lines(), (std::vector<std::string>{"[B1]=5", "[C1]=4"}));
    EXPECT_EQ(t->HistoryCount, 2);
    EXPECT_EQ(t->FirstBadStep, 0);
}

TEST(LoadGame, WithImpossibleDigitsLockedAStartGridConflictStaysInTheStartGrid)
{
    TestGame t;
    t.refuseImpossible.checked = true;

    LoadText(t, GameText({"5--5-----"}, {}));

    EXPECT_EQ(RowsOfGrid(t->StartGrid)[0], "5..5.....");
    EXPECT_EQ(FirstRow(t), "5..5.....");
    EXPECT_EQ(t.beeper.count, 2) << "once after the grid is read, once in the final rebuild";
}

TEST(LoadGame, AFailedLoadLeavesThePreviousGameAsItWas)
{
    enum class Source { Text, MissingFile, Folder, Fifo, Socket, DevZero };
    struct Case {
        const char* name;
        Source source;
        std::string content;
        const char* message;
    };
    const char* const rangeError = "Fehler bei Bereichsprüfung";
    const char* const notRegular = "Nur gewöhnliche Dateien lassen sich öffnen";
    const char* const tooLarge = "Die Datei ist zu groß für ein Spiel.";
    const Case cases[] = {
        {"a missing file", Source::MissingFile, "", "Datei nicht gefunden"},
        {"a folder", Source::Folder, "", "Dateizugriff verweigert"},
        {"a FIFO", Source::Fifo, "", notRegular},
        {"a socket", Source::Socket, "", notRegular},
        {"an endless device", Source::DevZero, "", notRegular},
        {"a file over the bound", Source::Text, GameText({}, {std::string(MaxGameFileBytes, 'x')}), tooLarge},
        {"a grid character above 9", Source::Text, GameText({"5-3. 8x.."}, {}), rangeError},
        {"a short grid line", Source::Text, GameText({"5-3"}, {}), rangeError},
        {"a 282nd step", Source::Text, GameText(NineMissing, std::vector<std::string>(HistoryCapacity + 1, "X:")),
         rangeError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const std::string path = c.source == Source::DevZero ? "/dev/zero" : folder / "partie.sud";
        if (c.source == Source::Text) WriteBytes(path, c.content);
        if (c.source == Source::Folder) std::filesystem::create_directory(path);
        if (c.source == Source::Fifo) {
            ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
        }
        const ListeningSocket socket(c.source == Source::Socket ? path : "");
        TestGame t;
        PlayEveryKindOfLine(t);
        t->GameFileName = "alt.sud";
        t->ShownGrid = t->Grid;
        const GameFields before = t.game();
        const std::vector<std::string> lines = t.lines();

        try {
            const AlarmIfBlocked alarm;
            LoadGame(t.game(), path);
            ADD_FAILURE() << "the load succeeded";
        } catch (const TessarinError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }

        EXPECT_TRUE(SameGame(before, t.game()));
        EXPECT_EQ(t.lines(), lines);
    }
}

}  // namespace
