// The game in play without a window: what each command tells its listeners (the paint it asks
// for, the marks it adds, a new game), the aids' results as values, one Open with one error
// path, and the autosave that follows every command by itself.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "files/game_file.h"
#include "game/errors.h"
#include "game/pencil.h"
#include "play/game_in_play.h"
#include "puzzles.h"
#include "test_game.h"

namespace {

namespace fs = std::filesystem;

// A game in play with observable services, and every change it told.
struct PlayFixture {
    CountingBeeper beeper;
    FakeSetting refuseImpossible;
    ProtocolList protocol;
    std::int64_t now = 1'800'000'000;
    // The services are declared above play, so C++ member order constructs them before play's
    // initializer takes them; the clock lambda captures this and reads now on each call, so a test
    // moves time just by adding to now.
    std::unique_ptr<GameInPlay> play =
        std::make_unique<GameInPlay>(beeper, refuseImpossible, protocol, [this] { return now; });
    // Every change the game told, in the order it came; last() reads its back, so a test must have
    // issued at least one command before calling last().
    std::vector<PlayChange> told;

    PlayFixture()
    {
        // The listener is added in the constructor body, so everything from the first command on
        // is recorded, including the paste in PasteNewspaper.
        play->Listen([this](const PlayChange& change) { told.push_back(change); });
    }
    GameState& game() { return play->Game(); }
    const PlayChange& last() const { return told.back(); }
    // The newspaper puzzle, pasted as one line.
    void PasteNewspaper() { ASSERT_FALSE(play->Paste(std::string(NewspaperLine))); }
};

// A folder of its own under the system's temporary folder, removed at the end.
struct Folder {
    fs::path path;
    Folder()
    {
        std::string name = (fs::temp_directory_path() / "play-test-XXXXXX").string();
        // mkdtemp replaces the trailing XXXXXX in place and creates the folder, which is why the
        // name is a mutable string whose data() is passed.
        path = ::mkdtemp(name.data());
    }
    // remove_all takes the folder with every file the test wrote into it.
    ~Folder() { fs::remove_all(path); }
    // Returns a string rather than a path, so the result can be passed to Open and Save and
    // compared with RememberedFile and GameFileName directly.
    std::string operator/(const std::string& name) const { return (path / name).string(); }
};

std::string Read(const std::string& path)
{
    // Binary mode reads the bytes as written, so the comparison with GameFileText sees no newline
    // translation.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(GameInPlay, StartsWithoutAGameUntilOneArrives)
{
    PlayFixture f;
    EXPECT_FALSE(f.play->HasGame());
    // Without a game only commands marked Always can run; InGame and Undo are refused until New or
    // a paste.
    EXPECT_TRUE(f.play->CanDo(Possible::Always));
    EXPECT_FALSE(f.play->CanDo(Possible::InGame));
    EXPECT_FALSE(f.play->CanDo(Possible::Undo));

    f.play->New();
    EXPECT_TRUE(f.play->HasGame());
    EXPECT_TRUE(f.play->CanDo(Possible::InGame));
    // New tells exactly one change, and it asks for both a new game and a full paint.
    ASSERT_EQ(f.told.size(), 1u);
    EXPECT_EQ(f.last().What, Command::New);
    EXPECT_TRUE(f.last().NewGame);
    EXPECT_TRUE(f.last().Repaint);
}

// Which commands paint the board anew, and which put their marks on top of it as it stands.
TEST(GameInPlay, EachCommandAsksForThePaintItsHandlerMakes)
{
    PlayFixture f;
    f.PasteNewspaper();
    f.game().CursorCol = 2;  // C1, empty; the newspaper's 4 goes there
    struct Case {
        const char* name;
        std::function<void()> command;
        bool repaint;
        int newMarks;
        bool timed;
    };
    // The cases run in order on one game, so each depends on the one before: the second Move(4)
    // hits C1 as the first left it filled, and undo takes back that first move.
    const Case cases[] = {
        {"Zwilling draws on top", [&] { f.play->Twin(); }, false, 1, false},
        {"Teste draws on top, and the timer wipes it", [&] { f.play->Teste(); }, false, 1, true},
        {"Tip paints first, then circles", [&] { f.play->Tip(); }, true, 1, true},
        {"a move paints", [&] { f.play->Move(4); }, true, 0, false},
        {"a move on a filled cell beeps and paints nothing", [&] { f.play->Move(4); }, false, 0, false},
        {"undo paints", [&] { f.play->Undo(); }, true, 0, false},
        {"X paints", [&] { f.play->StepX(); }, true, 0, false},
        {"a hidden unit test draws on top, untimed", [&] { f.play->TestUnits(UnitKind::Row); }, false, 1, false},
        {"the repaint timer paints", [&] { f.play->Repaint(); }, true, 0, false},
    };
    for (const Case& c : cases) {
        // SCOPED_TRACE adds the case name to any failure inside this iteration.
        SCOPED_TRACE(c.name);
        c.command();
        EXPECT_EQ(f.last().Repaint, c.repaint);
        EXPECT_EQ(f.last().NewMarks, c.newMarks);
        EXPECT_EQ(f.last().TimedMarks, c.timed);
    }
}

TEST(GameInPlay, MarksStayUntilAPaintAndFollowTheAidsInOrder)
{
    PlayFixture f;
    f.PasteNewspaper();
    f.play->Teste();
    f.play->Twin();
    // Marks grows in the order the aids ran: the Teste verdict first, then the twin marks.
    ASSERT_EQ(f.play->Marks().size(), 2u);
    EXPECT_TRUE(std::holds_alternative<TestVerdict>(f.play->Marks()[0]));
    EXPECT_FALSE(std::get<TestVerdict>(f.play->Marks()[0]).Frame) << "the newspaper puzzle can be solved";
    EXPECT_TRUE(std::holds_alternative<TwinMarks>(f.play->Marks()[1]));

    f.play->Tip();  // paints first: the earlier marks are gone
    ASSERT_EQ(f.play->Marks().size(), 1u);
    EXPECT_FALSE(std::get<TipResult>(f.play->Marks()[0]).Cells.empty());

    // The platform reports that it wiped the marks; the game empties its list and asks for no
    // paint of its own.
    f.play->MarksWiped();
    EXPECT_TRUE(f.play->Marks().empty());
    EXPECT_FALSE(f.last().Repaint) << "the platform paints by itself";
}

TEST(GameInPlay, TesteNamesTheFirstImpossiblePlacement)
{
    PlayFixture f;
    f.PasteNewspaper();
    f.game().CursorCol = 2;  // C1
    // C1 is column 2, row 0, and C3 is in the same column, so the move puts a second 9 into column
    // C.
    f.play->Move(9);         // 9 stands in C3 already
    f.play->Teste();
    const TestVerdict verdict = std::get<TestVerdict>(f.play->Marks().back());
    // The verdict names the cell the 9 was just placed in, Cell{2, 0}, and asks for the frame.
    EXPECT_EQ(verdict.Impossible, (Cell{2, 0}));
    EXPECT_TRUE(verdict.Frame);
    EXPECT_FALSE(verdict.Rows.Tested);
}

TEST(GameInPlay, AnExplainedStepCirclesItsCells)
{
    PlayFixture f;
    f.PasteNewspaper();
    const ExplainedStep step = f.play->ExplainNext();
    ASSERT_EQ(step.Kind, StepKind::Placement);
    ASSERT_EQ(f.play->Marks().size(), 1u);
    EXPECT_EQ(std::get<ExplainedCells>(f.play->Marks()[0]).Cells, step.Cells);
    EXPECT_TRUE(f.last().Repaint);
    EXPECT_TRUE(f.last().TimedMarks);
    // The step is only shown: its cells are circled after a paint, with timed marks, but the grid
    // is untouched.
    EXPECT_FALSE(f.last().GridChanged) << "the explainer places nothing";
}

TEST(GameInPlay, APastedTextThatIsNoPuzzleLeavesTheGameAsItWas)
{
    PlayFixture f;
    f.PasteNewspaper();
    const DigitGrid before = f.game().StartGrid;
    const std::size_t told = f.told.size();
    // Five characters are no full board, so the paste fails with a non-empty message.
    const std::optional<std::string> notAPuzzle = f.play->Paste("12345");
    ASSERT_TRUE(notAPuzzle);
    EXPECT_FALSE(notAPuzzle->empty());
    // Two plus 79 dots makes 81 cells, a full board in length, but the two 1s share row 1, so the
    // message names that row.
    const std::optional<std::string> twice = f.play->Paste("11" + std::string(79, '.'));
    ASSERT_TRUE(twice);
    EXPECT_NE(twice->find("Zeile 1"), std::string::npos) << *twice;
    // A failed paste neither changes the start grid nor tells any change.
    EXPECT_EQ(f.game().StartGrid, before);
    EXPECT_EQ(f.told.size(), told);
}

TEST(GameInPlay, APastedPuzzleStartsWithTheCursorOnA1AndItsGivensBlack)
{
    PlayFixture f;
    f.play->New();
    // The cursor is moved off A1 first, so the check below shows that the paste put it back.
    f.game().CursorCol = 5;
    f.PasteNewspaper();
    EXPECT_EQ(f.last().What, Command::Paste);
    EXPECT_TRUE(f.last().NewGame);
    EXPECT_EQ((Cell{f.game().CursorCol, f.game().CursorRow}), (Cell{0, 0}));
    EXPECT_EQ(f.game().ShownGrid, f.game().Grid);
    EXPECT_EQ(f.game().StartGrid, GridFromRows(NewspaperPuzzle));
    EXPECT_EQ(f.game().HistoryCount, 0);
}

TEST(GameInPlay, OpenLoadsSavesAndNamesTheFileOnce)
{
    Folder folder;
    PlayFixture f;
    f.PasteNewspaper();
    f.game().CursorCol = 2;
    f.play->Move(4);
    // Saving tells the file name to remember, the same string the folder helper built.
    f.play->Save(folder / "zeitung.sud");
    EXPECT_EQ(f.last().RememberedFile, folder / "zeitung.sud");

    // A second, independent game opens what the first saved; Open returns an empty optional on
    // success.
    PlayFixture g;
    EXPECT_FALSE(g.play->Open(folder / "zeitung.sud"));
    EXPECT_TRUE(g.play->HasGame());
    EXPECT_TRUE(g.last().NewGame);
    EXPECT_EQ(g.last().RememberedFile, folder / "zeitung.sud");
    // The one move made before saving comes back as one history step.
    EXPECT_EQ(g.game().HistoryCount, 1);
    EXPECT_EQ(g.game().ShownGrid, g.game().Grid) << "a loaded game shows no digit as new";
    EXPECT_EQ(g.game().GameFileName, folder / "zeitung.sud");
}

TEST(GameInPlay, AFileThatIsGoneIsAnErrorThatChangesNothingAndIsNamed)
{
    Folder folder;
    PlayFixture f;
    f.PasteNewspaper();
    const DigitGrid before = f.game().Grid;
    // FAIL runs only if Open returned without throwing; the catch checks the error's message.
    try {
        f.play->Open(folder / "weg.sud");
        FAIL() << "no error";
    } catch (const IoError& error) {
        EXPECT_STREQ(error.what(), "Datei nicht gefunden");
    }
    // The error leaves the grid as it was, yet a change is still told: it names the vanished file,
    // with no new game and no paint.
    EXPECT_EQ(f.game().Grid, before);
    EXPECT_EQ(f.last().What, Command::Open);
    EXPECT_EQ(f.last().VanishedFile, folder / "weg.sud");
    EXPECT_FALSE(f.last().NewGame);
    EXPECT_FALSE(f.last().Repaint);
}

TEST(GameInPlay, AnErrorHalfWayIsStillToldWithWhatItChanged)
{
    PlayFixture f;
    f.PasteNewspaper();
    // StepX is called HistoryCapacity times, so the history is full before Tip.
    for (int step = 0; step < HistoryCapacity; ++step) f.play->StepX();
    // Clearing told keeps only what Tip reports.
    f.told.clear();
    EXPECT_THROW(f.play->Tip(), RangeError);
    ASSERT_EQ(f.told.size(), 1u);
    EXPECT_TRUE(f.last().Repaint) << "the board was painted before the trials";
    EXPECT_EQ(f.last().NewMarks, 0) << "no circle with a full history";
}

TEST(GameInPlay, TheAutosaveFollowsEveryChangeOfTheGameAndNothingElse)
{
    Folder folder;
    PlayFixture f;
    // The writer keeps its files under folder/auto; the callback given to it does nothing here.
    f.play->KeepAutosave(std::make_unique<AutosaveWriter>(folder / "auto", [](const std::string&) {}));
    f.play->New();
    // FlushAutosave makes the writer finish now, so KeptGames reflects every change so far.
    f.play->FlushAutosave();
    EXPECT_TRUE(f.play->KeptGames().empty()) << "an empty board is no game to keep";

    f.PasteNewspaper();
    f.game().CursorCol = 2;
    f.play->Move(4);
    f.play->FlushAutosave();
    std::vector<AutosaveEntry> kept = f.play->KeptGames();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].Title, "Eingefügtes Rätsel");
    EXPECT_EQ(kept[0].Steps, 1);
    // The kept file holds the same text GameFileText makes of the game in play.
    EXPECT_EQ(Read(folder / "auto/" + kept[0].File), GameFileText(f.game()));

    // The frame and the aids change no game: nothing more is written.
    f.now += 60;
    f.play->SelectCell({5, 5});
    f.play->Teste();
    f.play->FlushAutosave();
    EXPECT_EQ(f.play->KeptGames()[0].ChangedAt, kept[0].ChangedAt);

    // Taken up again from the list, the game goes on in its own entry.
    PlayFixture g;
    g.play->KeepAutosave(std::make_unique<AutosaveWriter>(folder / "auto", [](const std::string&) {}));
    // OpenKept returns an empty optional on success; the game comes back with its one step but
    // without a file name of its own.
    EXPECT_FALSE(g.play->OpenKept(kept[0]));
    EXPECT_EQ(g.game().HistoryCount, 1);
    EXPECT_TRUE(g.game().GameFileName.empty());
    g.play->Undo();
    g.play->FlushAutosave();
    kept = g.play->KeptGames();
    ASSERT_EQ(kept.size(), 1u);
    // Still one entry after the undo, now with zero steps: the game went on in the entry it was
    // opened from.
    EXPECT_EQ(kept[0].Steps, 0);
}

// A mark is no step: no snapshot, no line. Moves and X clear the marks they make obsolete; undo
// and redo give them back with the board.
TEST(GameInPlay, PencilMarksAreNoStepsAndFollowPlay)
{
    PlayFixture f;
    f.PasteNewspaper();
    f.game().CursorCol = 2;  // C1
    // TogglePencil returns true when it set the mark; A1 holds a given, so toggling there returns
    // false.
    ASSERT_TRUE(f.play->TogglePencil(4));
    ASSERT_TRUE(f.play->TogglePencil(1));
    EXPECT_TRUE(f.last().Repaint);
    f.game().CursorCol = 3;  // D1
    f.play->TogglePencil(4);
    f.play->TogglePencil(6);
    EXPECT_EQ(f.game().HistoryCount, 0);
    EXPECT_EQ(f.protocol.Count(), 0);
    f.game().CursorCol = 0;  // A1 holds the 5
    EXPECT_FALSE(f.play->TogglePencil(5));

    const PencilGrid marked = f.game().Pencil;
    f.game().CursorCol = 2;
    // The 4 in C1 clears every mark in C1 and the 4 in D1, which shares row 1, leaving D1 with
    // only its 6.
    f.play->Move(4);
    EXPECT_EQ(f.game().Pencil[2][0], 0);
    EXPECT_EQ(f.game().Pencil[3][0], PencilBit(6));
    const PencilGrid moved = f.game().Pencil;
    f.play->Undo();
    // Undo restores the marks as they stood before the move, and redo restores them as the move
    // left them.
    EXPECT_EQ(f.game().Pencil, marked);
    f.play->Redo();
    EXPECT_EQ(f.game().Pencil, moved);

    f.play->PencilFromCandidates();
    // The command fills the pencil grid with exactly what PencilFromCandidates computes for the
    // game.
    EXPECT_EQ(f.game().Pencil, PencilFromCandidates(f.game()));
    f.play->StepX();
    // After X, no cell holding a digit keeps a pencil mark.
    for (int col = 0; col < 9; ++col)
        for (int row = 0; row < 9; ++row)
            if (f.game().Grid[col][row] >= 1) {
                EXPECT_EQ(f.game().Pencil[col][row], 0);
            }
    f.play->ClearPencil();
    EXPECT_FALSE(HasPencilMarks(f.game().Pencil));
    // Of all the commands in this test, only Move and StepX took a history step; toggles, the fill
    // and the clear took none.
    EXPECT_EQ(f.game().HistoryCount, 2) << "the move and X, no more";
}

TEST(GameInPlay, TheLastCellOfTheSolutionFinishesTheGameOnce)
{
    PlayFixture f;
    f.PasteNewspaper();
    f.play->StepX();
    EXPECT_FALSE(f.last().Finished);
    // X first, then Solve fills the board; the change for the last cell says Finished.
    f.play->Solve();
    ASSERT_TRUE(IsFull(f.game().Grid));
    EXPECT_TRUE(f.last().Finished);
    EXPECT_TRUE(f.play->Finished());
    f.play->Tip();
    // A later command on the finished board does not say Finished again.
    EXPECT_FALSE(f.last().Finished) << "told once";
    f.play->Undo();
    EXPECT_FALSE(f.play->Finished());
    // Undo leaves the board unfinished and counts one undo in the info; redo finishes it again and
    // tells it anew.
    EXPECT_EQ(f.play->Info().Undos, 1);
    f.play->Redo();
    EXPECT_TRUE(f.last().Finished);

    // A full board that breaks the rules is no finish.
    PlayFixture g;
    g.play->New();
    for (int col = 0; col < 9; ++col)
        for (int row = 0; row < 9; ++row) g.game().Grid[col][row] = 1 + (col + row) % 9;
    g.play->Repaint();
    EXPECT_FALSE(g.play->Finished());
}

// The play time, the level and the counts go with the autosaved game and come back with it; the
// clock alone writes nothing until the game changes or the time is kept at the end.
TEST(GameInPlay, TheInfoIsKeptWithTheAutosavedGame)
{
    Folder folder;
    // A fixed seed makes the puzzle NewPuzzle generates the same on every run.
    std::mt19937 random(7);
    {
        PlayFixture f;
        f.play->KeepAutosave(std::make_unique<AutosaveWriter>(folder / "auto", [](const std::string&) {}));
        ASSERT_TRUE(f.play->NewPuzzle(PuzzleLevel::Easy, random, [] { return true; }));
        EXPECT_EQ(f.play->Info().Level, "Leicht");
        f.play->ExplainNext();
        f.play->AddPlaySeconds(75);
        f.play->FlushAutosave();
        // ChangedAt after the explained step and 75 seconds, the value the later checks compare
        // against.
        const std::int64_t changedAt = f.play->KeptGames().at(0).ChangedAt;
        f.play->AddPlaySeconds(5);
        f.now += 100;
        f.play->SelectCell({4, 4});
        f.play->FlushAutosave();
        // Five more seconds, a later clock and a cell selection write nothing.
        EXPECT_EQ(f.play->KeptGames().at(0).ChangedAt, changedAt) << "the clock alone is no change";
        f.play->KeepPlayTime();
        f.play->FlushAutosave();
        // KeepPlayTime writes the time at the end: 75 plus 5 makes 80 seconds.
        EXPECT_EQ(f.play->KeptGames().at(0).PlaySeconds, 80);
    }
    PlayFixture g;
    g.play->KeepAutosave(std::make_unique<AutosaveWriter>(folder / "auto", [](const std::string&) {}));
    g.play->FlushAutosave();  // the writer looks through the folder first
    const AutosaveEntry kept = g.play->KeptGames().at(0);
    EXPECT_EQ(kept.Level, "Leicht");
    // Eighty seconds show in the caption as 1:20.
    EXPECT_NE(RecentGameCaption(kept, g.now).find("Spielzeit 1:20"), std::string::npos);
    g.play->OpenKept(kept);
    // The info that comes back with the kept game equals GameInfo{80, "Leicht", 0, 1}, the play
    // time and level kept above with its two counts.
    EXPECT_EQ(g.play->Info(), (GameInfo{80, "Leicht", 0, 1}));
}

}  // namespace
