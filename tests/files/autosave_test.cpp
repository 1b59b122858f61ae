// The autosave: its index written and read back, a damaged index, the 20 newest games kept in
// order with played games before untouched ones, games written that load back as they were,
// owner-only files, a folder that cannot be made, a folder that mends itself (a damaged, stale
// or missing index, leftovers of writes cut short, a FIFO in a file's place), the writer's list,
// its notices and its end, the menu line of a kept game and the list of recent files.
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <future>
#include <map>
#include <gtest/gtest.h>

#include "file_fixtures.h"
#include "files/autosave.h"
#include "files/game_file.h"
#include "game/errors.h"
#include "game/steps.h"
#include "solver/singles.h"
#include "test_game.h"

namespace {

// An entry as the index keeps it.
AutosaveEntry IndexEntry(std::string file, std::string title, std::string origin, std::int64_t changedAt, int steps,
                         int emptyCells)
{
    AutosaveEntry entry;
    entry.File = std::move(file);
    entry.Title = std::move(title);
    entry.Origin = std::move(origin);
    entry.ChangedAt = changedAt;
    entry.Steps = steps;
    entry.EmptyCells = emptyCells;
    return entry;
}

AutosaveEntry Entry(std::string file, std::int64_t changedAt, std::string title = "buch1")
{
    return IndexEntry(std::move(file), std::move(title), "", changedAt, 3, 50);
}

std::vector<std::string> FilesOf(const std::vector<AutosaveEntry>& entries)
{
    std::vector<std::string> files;
    for (const AutosaveEntry& entry : entries) files.push_back(entry.File);
    return files;
}

mode_t ModeOf(const std::string& path)
{
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

// A game with givens, an X step and a move, and a note typed after them.
void PlayGame(TestGame& t)
{
    t.TypeStartGrid({"12345678.", "", "", "", "", "", "", "", "........7"});
    StepX(t.game());
    t->CursorCol = 0;
    t->CursorRow = 1;
    MakeMove(t.game(), 4);
    t.protocol.AppendNote("gut, weiter so");
}

// A game with givens alone: no step, no typed line.
void UntouchedGame(TestGame& t)
{
    t.TypeStartGrid({"1234.....", "", "", "", "", "", "", "", "........9"});
}

AutosaveEntry Untouched(std::string file, std::int64_t changedAt)
{
    AutosaveEntry entry = Entry(std::move(file), changedAt);
    entry.Steps = 0;
    entry.Untouched = true;
    return entry;
}

// Sets a file's time of change so many seconds back.
void MakeOlder(const std::string& path, int seconds)
{
    namespace fs = std::filesystem;
    fs::last_write_time(path, fs::last_write_time(path) - std::chrono::seconds(seconds));
}

std::string IndexOf(const TempFolder& folder)
{
    return ReadBytes(folder / "index.txt");
}

// The file's bytes, or none while it is not there.
std::string ReadBytesIfAny(const std::string& path)
{
    return ::access(path.c_str(), F_OK) == 0 ? ReadBytes(path) : std::string();
}

// The local clock of the captions is UTC here, whatever the machine says.
class UtcClock : public testing::Test {
protected:
    void SetUp() override
    {
        const char* zone = std::getenv("TZ");
        if (zone != nullptr) saved_ = zone;
        hadZone_ = zone != nullptr;
        ::setenv("TZ", "UTC", 1);
        ::tzset();
    }
    void TearDown() override
    {
        if (hadZone_) ::setenv("TZ", saved_.c_str(), 1);
        else ::unsetenv("TZ");
        ::tzset();
    }

private:
    std::string saved_;
    bool hadZone_ = false;
};

// 2026-12-15 10:42:00 UTC.
constexpr std::int64_t Tuesday1042 = 1797331320;

}  // namespace

TEST(AutosaveIndex, EntriesComeBackAsTheyWereWritten)
{
    const std::vector<AutosaveEntry> entries = {
        IndexEntry("spiel-1.sud", "buch1", "/home/anna/buch1.sud", 1797331320, 23, 41),
        IndexEntry("spiel-2.sud", "Tab\there\\and\nline\rend", "/tmp/a\tb/Partie \"neu\".sud", 0, 0, 81),
        IndexEntry("spiel-3.sud", "Rätsel (schwer)", "", 9000000000, 250, 0),
    };
    EXPECT_EQ(ParseAutosaveIndex(AutosaveIndexText(entries)), entries);
}

TEST(AutosaveIndex, DamagedIndexGivesTheEntriesItStillHoldsWhole)
{
    const std::string good = "spiel-1.sud\t100\t3\t50\tbuch1\t\n";
    const struct {
        const char* name;
        std::string text;
        std::vector<std::string> files;
    } cases[] = {
        {"empty", "", {}},
        {"other format", "Tessarin-Autosave 2\n" + good, {}},
        {"random bytes", std::string("\xff\x00\x13garbage\n\n\t\t", 14), {}},
        {"header only", "Tessarin-Autosave 1\n", {}},
        {"last line cut short", "Tessarin-Autosave 1\n" + good + "spiel-2.sud\t100", {"spiel-1.sud"}},
        {"too few fields", "Tessarin-Autosave 1\nspiel-2.sud\t100\t3\t50\tx\n" + good, {"spiel-1.sud"}},
        {"too many fields", "Tessarin-Autosave 1\nspiel-2.sud\t100\t3\t50\tx\ty\tz\n" + good, {"spiel-1.sud"}},
        {"number with text", "Tessarin-Autosave 1\nspiel-2.sud\t1x0\t3\t50\tx\t\n" + good, {"spiel-1.sud"}},
        {"number too large", "Tessarin-Autosave 1\nspiel-2.sud\t99999999999999999999\t3\t50\tx\t\n" + good,
         {"spiel-1.sud"}},
        {"negative steps", "Tessarin-Autosave 1\nspiel-2.sud\t100\t-3\t50\tx\t\n" + good, {"spiel-1.sud"}},
        {"82 empty cells", "Tessarin-Autosave 1\nspiel-2.sud\t100\t3\t82\tx\t\n" + good, {"spiel-1.sud"}},
        {"bad escape", "Tessarin-Autosave 1\nspiel-2.sud\t100\t3\t50\tx\\q\t\n" + good, {"spiel-1.sud"}},
        {"path outside the folder", "Tessarin-Autosave 1\n..\t100\t3\t50\tx\t\n../../x.sud\t100\t3\t50\tx\t\n" + good,
         {"spiel-1.sud"}},
        {"the index itself", "Tessarin-Autosave 1\nindex.txt\t100\t3\t50\tx\t\n" + good, {"spiel-1.sud"}},
        {"a file twice", "Tessarin-Autosave 1\n" + good + good, {"spiel-1.sud"}},
    };
    for (const auto& c : cases) EXPECT_EQ(FilesOf(ParseAutosaveIndex(c.text)), c.files) << c.name;
}

TEST(RecordAutosave, KeepsTheTwentyNewestNewestFirst)
{
    std::vector<AutosaveEntry> entries;
    // Recorded out of time order: each game's time is its number, some in the same second.
    const int times[] = {5, 1, 9, 3, 3, 7, 2, 8, 6, 4, 12, 11, 10, 15, 14, 13, 18, 17, 16, 21, 20, 19, 22, 0};
    std::vector<std::string> dropped;
    for (int i = 0; i < static_cast<int>(std::size(times)); ++i) {
        const std::vector<std::string> out =
            RecordAutosave(entries, Entry("spiel-" + std::to_string(i) + ".sud", times[i]));
        dropped.insert(dropped.end(), out.begin(), out.end());
    }
    ASSERT_EQ(entries.size(), 20u);
    for (std::size_t i = 1; i < entries.size(); ++i) EXPECT_GE(entries[i - 1].ChangedAt, entries[i].ChangedAt);
    EXPECT_EQ(entries.front().ChangedAt, 22);
    EXPECT_EQ(entries.back().ChangedAt, 3);
    // The two games of second 3: the one recorded later comes first and stays.
    EXPECT_EQ(entries.back().File, "spiel-4.sud");
    EXPECT_EQ(dropped, (std::vector<std::string>{"spiel-1.sud", "spiel-6.sud", "spiel-3.sud", "spiel-23.sud"}));
}

TEST(RecordAutosave, AGameWrittenAgainMovesToTheFrontOnce)
{
    std::vector<AutosaveEntry> entries;
    for (int i = 0; i < 5; ++i) RecordAutosave(entries, Entry("spiel-" + std::to_string(i) + ".sud", i));
    AutosaveEntry again = Entry("spiel-1.sud", 10);
    again.Steps = 24;
    EXPECT_TRUE(RecordAutosave(entries, again).empty());
    EXPECT_EQ(FilesOf(entries),
              (std::vector<std::string>{"spiel-1.sud", "spiel-4.sud", "spiel-3.sud", "spiel-2.sud", "spiel-0.sud"}));
    EXPECT_EQ(entries.front().Steps, 24);
}

// A game with a step or a note is never dropped for one without any: the untouched games make
// room first, oldest first, the one just recorded among them.
TEST(RecordAutosave, UntouchedGamesMakeRoomBeforePlayedOnes)
{
    std::vector<AutosaveEntry> entries;
    RecordAutosave(entries, Entry("gespielt.sud", 0));
    std::vector<std::string> dropped;
    for (int i = 1; i <= 21; ++i) {
        const std::vector<std::string> out = RecordAutosave(entries, Untouched("neu-" + std::to_string(i) + ".sud", i));
        dropped.insert(dropped.end(), out.begin(), out.end());
    }
    ASSERT_EQ(entries.size(), 20u);
    EXPECT_EQ(entries.back().File, "gespielt.sud");
    EXPECT_EQ(entries.front().File, "neu-21.sud");
    EXPECT_EQ(dropped, (std::vector<std::string>{"neu-1.sud", "neu-2.sud"}));

    // Twenty played games: a new untouched one is not kept, a new played one pushes out the oldest.
    std::vector<AutosaveEntry> played;
    for (int i = 0; i < 20; ++i) RecordAutosave(played, Entry("p" + std::to_string(i) + ".sud", i));
    EXPECT_EQ(RecordAutosave(played, Untouched("neu.sud", 100)), std::vector<std::string>{"neu.sud"});
    EXPECT_EQ(RecordAutosave(played, Entry("neu.sud", 101)), std::vector<std::string>{"p0.sud"});
    EXPECT_EQ(played.front().File, "neu.sud");
}

TEST(GameTitle, IsTheFileNameWithoutItsGameSuffix)
{
    const std::pair<std::string, std::string> cases[] = {
        {"/home/anna/buch1.sud", "buch1"}, {"buch1.SUD", "buch1"}, {"a/b.c/raetsel", "raetsel"},
        {"/x/.sud", ".sud"}, {"/x/Partie \"neu\".sud", "Partie \"neu\""}, {"", ""},
    };
    for (const auto& [path, title] : cases) EXPECT_EQ(GameTitle(path), title) << path;
}

TEST_F(UtcClock, RecentGameCaptionNamesTheDayAndTheProgress)
{
    const struct {
        std::int64_t changedAt;
        int steps;
        int empty;
        const char* caption;
    } cases[] = {
        {Tuesday1042, 23, 41, "buch1 – heute 10:42 – 23 Schritte, 41 Felder frei"},
        {Tuesday1042 - 10 * 3600 - 42 * 60, 1, 1, "buch1 – heute 00:00 – 1 Schritt, 1 Feld frei"},
        {Tuesday1042 - 10 * 3600 - 42 * 60 - 60, 0, 81, "buch1 – gestern 23:59 – 0 Schritte, 81 Felder frei"},
        {Tuesday1042 - 2 * 24 * 3600, 200, 0, "buch1 – 13.12.2026 10:42 – 200 Schritte, 0 Felder frei"},
    };
    for (const auto& c : cases) {
        AutosaveEntry entry = Entry("spiel-1.sud", c.changedAt);
        entry.Steps = c.steps;
        entry.EmptyCells = c.empty;
        EXPECT_EQ(RecentGameCaption(entry, Tuesday1042), c.caption);
    }
}

TEST(AddRecentFile, KeepsEightOnceEachNewestFirst)
{
    std::vector<std::string> files;
    for (int i = 0; i < 10; ++i) AddRecentFile(files, "/g/" + std::to_string(i) + ".sud");
    AddRecentFile(files, "/g/5.sud");
    EXPECT_EQ(files, (std::vector<std::string>{"/g/5.sud", "/g/9.sud", "/g/8.sud", "/g/7.sud", "/g/6.sud",
                                               "/g/4.sud", "/g/3.sud", "/g/2.sud"}));
}

TEST(GameAutosave, EachWriteReloadsToTheGameAsItStood)
{
    TempFolder folder;
    GameAutosave autosave(folder / "data/Tessarin");
    TestGame t;
    autosave.StartNewGame("Neue Datei");
    // After the givens, the step, the move, its undo and a note.
    const std::function<void()> changes[] = {
        [&] { t.TypeStartGrid({"12345678.", "", "", "", "", "", "", "", "........7"}); },
        [&] { StepX(t.game()); },
        [&] {
            t->CursorCol = 0;
            t->CursorRow = 1;
            MakeMove(t.game(), 4);
        },
        [&] { Undo(t.game()); },
        [&] { t.protocol.AppendNote("gut, weiter so"); },
    };
    for (const auto& change : changes) {
        change();
        autosave.Write(t.game(), Tuesday1042);
        const std::vector<AutosaveEntry> entries = autosave.Entries();
        ASSERT_EQ(entries.size(), 1u);
        TestGame reloaded;
        LoadGame(reloaded.game(), autosave.PathOf(entries.front()));
        EXPECT_EQ(GameFileText(reloaded.game()), GameFileText(t.game()));
        EXPECT_EQ(reloaded->Grid, t->Grid);
        EXPECT_EQ(reloaded->HistoryCount, t->HistoryCount);
        EXPECT_EQ(entries.front().Steps, t->HistoryCount);
        EXPECT_EQ(entries.front().EmptyCells, GameProgress(t.game()).EmptyCells);
        EXPECT_EQ(entries.front().Title, "Neue Datei");
    }
}

TEST(GameAutosave, FilesAndFolderAreTheUsersAlone)
{
    TempFolder folder;
    GameAutosave autosave(folder / "Tessarin");
    TestGame t;
    PlayGame(t);
    autosave.StartNewGame("x");
    autosave.Write(t.game(), Tuesday1042);
    EXPECT_EQ(ModeOf(folder / "Tessarin"), 0700u);
    EXPECT_EQ(ModeOf(folder / "Tessarin/index.txt"), 0600u);
    EXPECT_EQ(ModeOf(autosave.PathOf(autosave.Entries().front())), 0600u);
}

TEST(GameAutosave, NewGamesGetEntriesOfTheirOwnAndTheOldestGo)
{
    TempFolder folder;
    GameAutosave autosave(folder.Path());
    TestGame t;
    PlayGame(t);
    for (int i = 0; i < 25; ++i) {
        autosave.StartNewGame("Spiel " + std::to_string(i));
        autosave.Write(t.game(), Tuesday1042 + i);
        autosave.Write(t.game(), Tuesday1042 + i);  // a second change of the same game
    }
    const std::vector<AutosaveEntry> entries = autosave.Entries();
    ASSERT_EQ(entries.size(), 20u);
    EXPECT_EQ(entries.front().Title, "Spiel 24");
    EXPECT_EQ(entries.back().Title, "Spiel 5");
    // The index and the twenty games, nothing left behind.
    EXPECT_EQ(folder.Names().size(), 21u);

    // A kept game taken up again goes on in its own entry, titled by the file it was saved to.
    autosave.ContinueGame(entries.back());
    t->GameFileName = "/home/anna/buch1.sud";
    autosave.Write(t.game(), Tuesday1042 + 100);
    const std::vector<AutosaveEntry> after = autosave.Entries();
    ASSERT_EQ(after.size(), 20u);
    EXPECT_EQ(after.front().File, entries.back().File);
    EXPECT_EQ(after.front().Title, "buch1");
    EXPECT_EQ(after.front().Origin, "/home/anna/buch1.sud");
}

TEST(GameAutosave, AFolderThatCannotBeMadeFailsWithTheMessageOfTheCause)
{
    TempFolder folder;
    WriteBytes(folder / "data", "a file where the folder should be");
    GameAutosave autosave(folder / "data/Tessarin");
    TestGame t;
    PlayGame(t);
    autosave.StartNewGame("x");
    try {
        autosave.Write(t.game(), Tuesday1042);
        FAIL() << "the write went through";
    } catch (const IoError& error) {
        EXPECT_STREQ(error.what(), "Ungültiger Dateiname");
    }
    EXPECT_TRUE(autosave.Entries().empty());
}

TEST(GameAutosave, ADamagedIndexIsWrittenAfreshWithTheRunningGame)
{
    TempFolder folder;
    WriteBytes(folder / "index.txt", std::string("\x00\xff garbage", 10));
    GameAutosave autosave(folder.Path());
    EXPECT_TRUE(autosave.Entries().empty());
    TestGame t;
    PlayGame(t);
    autosave.StartNewGame("x");
    autosave.Write(t.game(), Tuesday1042);
    EXPECT_EQ(autosave.Entries().size(), 1u);
}

// One played game, then a run of 21 "Neues Rätsel" left untouched: the played game stays.
TEST(GameAutosave, APlayedGameOutlastsAnyRunOfUntouchedGames)
{
    TempFolder folder;
    GameAutosave autosave(folder.Path());
    TestGame played;
    PlayGame(played);
    autosave.StartNewGame("gespielt");
    autosave.Write(played.game(), Tuesday1042);
    for (int i = 1; i <= 21; ++i) {
        TestGame untouched;
        UntouchedGame(untouched);
        autosave.StartNewGame("Neues Rätsel " + std::to_string(i));
        autosave.Write(untouched.game(), Tuesday1042 + i);
    }
    const std::vector<AutosaveEntry> entries = autosave.Entries();
    ASSERT_EQ(entries.size(), 20u);
    EXPECT_EQ(entries.front().Title, "Neues Rätsel 21");
    EXPECT_EQ(entries.back().Title, "gespielt");
    EXPECT_EQ(entries.back().Steps, 2);
    EXPECT_FALSE(entries.back().Untouched);
    EXPECT_TRUE(entries.front().Untouched);
    EXPECT_EQ(ReadBytes(autosave.PathOf(entries.back())), GameFileText(played.game()));
    EXPECT_EQ(folder.Names().size(), 21u);  // the index and the twenty games
}

// A FIFO in the place of the index or of a game's file: the write neither blocks nor goes
// into it, it fails with a message that names the file, and the games written stay listed.
TEST(GameAutosave, AFifoInAFilesPlaceNeitherBlocksNorHidesAGame)
{
    const AlarmIfBlocked alarm;
    TempFolder folder;
    ASSERT_EQ(::mkfifo((folder / "index.txt").c_str(), 0600), 0);
    GameAutosave autosave(folder.Path());
    TestGame t;
    PlayGame(t);
    autosave.StartNewGame("buch1");
    try {
        autosave.Write(t.game(), Tuesday1042);
        FAIL() << "a FIFO was written as the index";
    } catch (const IoError& error) {
        EXPECT_EQ(std::string(error.what()), "„" + folder / "index.txt" + "“ ist keine gewöhnliche Datei");
    }
    std::vector<AutosaveEntry> entries = autosave.Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].Title, "buch1");
    EXPECT_EQ(entries[0].Steps, 2);
    EXPECT_EQ(ReadBytes(autosave.PathOf(entries[0])), GameFileText(t.game()));

    // The game's own file turned into a FIFO: refused as well, and no longer listed as a game.
    ASSERT_EQ(::unlink((folder / "index.txt").c_str()), 0);
    const std::string game = autosave.PathOf(entries[0]);
    ASSERT_EQ(::unlink(game.c_str()), 0);
    ASSERT_EQ(::mkfifo(game.c_str(), 0600), 0);
    EXPECT_THROW(autosave.Write(t.game(), Tuesday1042 + 1), IoError);
    EXPECT_TRUE(autosave.Entries().empty());
}

// Whatever became of the index, the games on disk are listed: with the titles the index still
// holds, or that this program wrote them with, else as untitled; with the steps and empty
// cells of their files, also where the index names an older state.
TEST(GameAutosave, TheListIsMendedFromTheGamesOnDisk)
{
    const struct {
        const char* name;
        std::function<void(const TempFolder&, const std::string& olderIndex)> damage;
        int titlesKept;  // for a program that knows nothing but the folder
    } cases[] = {
        {"missing", [](const TempFolder& f, const std::string&) { ::unlink((f / "index.txt").c_str()); }, 0},
        {"empty", [](const TempFolder& f, const std::string&) { WriteBytes(f / "index.txt", ""); }, 0},
        {"random bytes", [](const TempFolder& f, const std::string&) { WriteBytes(f / "index.txt", "\xff\x00 x\n"); }, 0},
        {"cut short in its second entry",
         [](const TempFolder& f, const std::string&) {
             const std::string index = IndexOf(f);
             WriteBytes(f / "index.txt", index.substr(0, index.find('\n', index.find('\n') + 1) + 10));
         },
         1},
        {"a FIFO",
         [](const TempFolder& f, const std::string&) {
             ::unlink((f / "index.txt").c_str());
             ASSERT_EQ(::mkfifo((f / "index.txt").c_str(), 0600), 0);
         },
         0},
        {"older, as a kill or another program writing at once leaves it",
         [](const TempFolder& f, const std::string& olderIndex) { WriteBytes(f / "index.txt", olderIndex); }, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const AlarmIfBlocked alarm;
        TempFolder folder;
        GameAutosave autosave(folder.Path());
        TestGame first;
        first.TypeStartGrid({"12345678."});
        autosave.StartNewGame("erstes");
        autosave.Write(first.game(), Tuesday1042);
        TestGame second;
        PlayGame(second);
        autosave.StartNewGame("zweites");
        autosave.Write(second.game(), Tuesday1042 + 1);
        const std::string olderIndex = IndexOf(folder);
        // The first game goes on by one step, and a third one begins.
        autosave.ContinueGame(autosave.Entries().back());
        StepX(first.game());
        autosave.Write(first.game(), Tuesday1042 + 2);
        autosave.StartNewGame("drittes");
        autosave.Write(second.game(), Tuesday1042 + 3);
        std::map<std::string, AutosaveEntry> before;
        for (const AutosaveEntry& entry : autosave.Entries()) before[entry.File] = entry;
        ASSERT_EQ(before.size(), 3u);

        c.damage(folder, olderIndex);

        for (const bool knowsTheGames : {true, false}) {
            SCOPED_TRACE(knowsTheGames ? "the program that wrote them" : "another program");
            const GameAutosave other(folder.Path());
            const std::vector<AutosaveEntry> after = knowsTheGames ? autosave.Entries() : other.Entries();
            ASSERT_EQ(after.size(), 3u);
            int titlesKept = 0;
            for (const AutosaveEntry& entry : after) {
                ASSERT_EQ(before.count(entry.File), 1u) << entry.File;
                const AutosaveEntry& was = before[entry.File];
                EXPECT_EQ(entry.Steps, was.Steps) << was.Title;
                EXPECT_EQ(entry.EmptyCells, was.EmptyCells) << was.Title;
                EXPECT_GE(entry.ChangedAt, Tuesday1042) << was.Title;
                if (entry.Title == was.Title) ++titlesKept;
                else EXPECT_EQ(entry.Title, UntitledGame) << was.Title;
            }
            EXPECT_EQ(titlesKept, knowsTheGames ? 3 : c.titlesKept);
        }
    }
}

// An index that names a game whose file is gone, or is no game: only the games are listed.
TEST(GameAutosave, AnEntryWithoutItsGameIsDropped)
{
    TempFolder folder;
    TestGame t;
    PlayGame(t);
    {
        GameAutosave autosave(folder.Path());
        autosave.StartNewGame("bleibt");
        autosave.Write(t.game(), Tuesday1042);
    }
    WriteBytes(folder / "index.txt", IndexOf(folder) + "weg.sud\t1797331000\t3\t50\tweg\t\n");
    ASSERT_EQ(::mkfifo((folder / "fifo.sud").c_str(), 0600), 0);
    WriteBytes(folder / "index.txt", IndexOf(folder) + "fifo.sud\t1797331000\t3\t50\tfifo\t\n");
    const AlarmIfBlocked alarm;
    const std::vector<AutosaveEntry> entries = GameAutosave(folder.Path()).Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].Title, "bleibt");
}

TEST(AutosaveWriter, WritesTheNewestStateOfEachGameInTurn)
{
    TempFolder folder;
    TestGame t;
    t.TypeStartGrid({"12345678.", "", "", "", "", "", "", "", "........7"});
    std::string firstText;
    {
        AutosaveWriter writer(folder.Path(), nullptr);
        writer.StartNewGame("erstes");
        writer.Write(SnapshotOf(t.game(), Tuesday1042));
        StepX(t.game());
        firstText = GameFileText(t.game());
        writer.Write(SnapshotOf(t.game(), Tuesday1042 + 1));
        writer.StartNewGame("zweites");
        Undo(t.game());
        writer.Write(SnapshotOf(t.game(), Tuesday1042 + 2));
        // No Flush: the writer's end writes what it was handed.
    }
    const GameAutosave autosave(folder.Path());
    const std::vector<AutosaveEntry> entries = autosave.Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].Title, "zweites");
    EXPECT_EQ(ReadBytes(autosave.PathOf(entries[0])), GameFileText(t.game()));
    EXPECT_EQ(entries[1].Title, "erstes");
    EXPECT_EQ(entries[1].Steps, 1);
    EXPECT_EQ(ReadBytes(autosave.PathOf(entries[1])), firstText);
}

TEST(AutosaveWriter, ReportsEachFailureAndGoesOn)
{
    TempFolder folder;
    WriteBytes(folder / "data", "a file where the folder should be");
    std::vector<std::string> failures;  // written by the writer's thread, read after Flush
    AutosaveWriter writer(folder / "data/Tessarin", [&](const std::string& message) { failures.push_back(message); });
    TestGame t;
    PlayGame(t);
    writer.StartNewGame("x");
    writer.Write(SnapshotOf(t.game(), Tuesday1042));
    writer.Flush();
    writer.Write(SnapshotOf(t.game(), Tuesday1042 + 1));
    writer.Flush();
    EXPECT_EQ(failures, (std::vector<std::string>{"Ungültiger Dateiname", "Ungültiger Dateiname"}));
}

// At its start the writer removes the temporary files of writes cut short and game files never
// filled that the index does not name, once they are a minute old; everything else stays.
TEST(AutosaveWriter, RemovesLeftoversOfWritesCutShortAtItsStart)
{
    TempFolder folder;
    TestGame t;
    PlayGame(t);
    std::string game;
    {
        GameAutosave autosave(folder.Path());
        autosave.StartNewGame("buch1");
        autosave.Write(t.game(), Tuesday1042);
        game = autosave.Entries().front().File;
    }
    WriteBytes(folder / "index.txt", IndexOf(folder) + "spiel-2-2-2.sud\t1797331000\t0\t81\tleer\t\n");
    const std::pair<const char*, std::string> files[] = {
        {".tessarin-Ab3xYz", "[A1]=5"}, {".tessarin-Fresh1", "[A1]=5"}, {"spiel-1-1-1.sud", ""},
        {"spiel-2-2-2.sud", ""},         {"spiel-3-3-3.sud", ""},         {"notizen.txt", ""},
        {".tessarin-zu-lang", ""},
    };
    for (const auto& [name, bytes] : files) WriteBytes(folder / name, bytes);
    for (const char* old : {".tessarin-Ab3xYz", "spiel-1-1-1.sud", "spiel-2-2-2.sud", "notizen.txt", ".tessarin-zu-lang"})
        MakeOlder(folder / old, 2 * LeftoverSeconds);
    MakeOlder(folder / game, 2 * LeftoverSeconds);

    AutosaveWriter writer(folder.Path(), nullptr);
    writer.Flush();

    // Fresh leftovers may be a write going on in another program; a listed file is no leftover.
    std::vector<std::string> expected = {".tessarin-Fresh1", ".tessarin-zu-lang", "index.txt", "notizen.txt",
                                         "spiel-2-2-2.sud", "spiel-3-3-3.sud", game};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(folder.Names(), expected);
}

// The list is the writer's copy: read at once from any thread, mended once the writer has
// looked through the folder, renewed by every write; each time the listener is told.
TEST(AutosaveWriter, ListsTheKeptGamesAndTellsEachUpdate)
{
    TempFolder folder;
    TestGame t;
    PlayGame(t);
    {
        GameAutosave autosave(folder.Path());
        autosave.StartNewGame("gelistet");
        autosave.Write(t.game(), Tuesday1042);
        const std::string index = IndexOf(folder);
        autosave.StartNewGame("verloren");
        autosave.Write(t.game(), Tuesday1042 + 1);
        WriteBytes(folder / "index.txt", index);  // the second game's entry lost
    }
    std::atomic<int> told = 0;
    std::vector<std::string> failures;
    AutosaveWriter writer(folder.Path(), [&](const std::string& message) { failures.push_back(message); },
                          [&] { ++told; });
    writer.Flush();
    EXPECT_EQ(told, 1);
    const auto titles = [&] {
        std::vector<std::string> names;
        for (const AutosaveEntry& entry : writer.Entries()) names.push_back(entry.Title);
        std::sort(names.begin(), names.end());
        return names;
    };
    EXPECT_EQ(titles(), (std::vector<std::string>{std::string(UntitledGame), "gelistet"}));

    writer.StartNewGame("neu");
    writer.Write(SnapshotOf(t.game(), std::time(nullptr) + 60));
    writer.Flush();
    EXPECT_EQ(told, 2);
    EXPECT_EQ(titles(), (std::vector<std::string>{std::string(UntitledGame), "gelistet", "neu"}));
    EXPECT_EQ(writer.Entries().front().Title, "neu");
    EXPECT_TRUE(failures.empty());
    EXPECT_EQ(ParseAutosaveIndex(IndexOf(folder)).size(), 3u) << "the index names every game again";
}

// A FIFO as the index: each write is over at once and reported, the game is listed, and the
// writer ends at once.
TEST(AutosaveWriter, AFifoAsTheIndexHoldsNothingUp)
{
    const AlarmIfBlocked alarm;
    TempFolder folder;
    ASSERT_EQ(::mkfifo((folder / "index.txt").c_str(), 0600), 0);
    std::vector<std::string> failures;
    TestGame t;
    PlayGame(t);
    {
        AutosaveWriter writer(folder.Path(), [&](const std::string& message) { failures.push_back(message); });
        writer.StartNewGame("buch1");
        writer.Write(SnapshotOf(t.game(), Tuesday1042));
        writer.Flush();
        writer.Write(SnapshotOf(t.game(), Tuesday1042 + 1));
        writer.Flush();
        const std::vector<AutosaveEntry> entries = writer.Entries();
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].Title, "buch1");
    }
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_NE(failures[0].find("ist keine gewöhnliche Datei"), std::string::npos) << failures[0];
}

// A writer that hangs (here in its listener, as it would in a file system that never answers)
// holds up the end of the program for AutosaveEndingWait at most; let go, it finishes what it
// was handed and tells nobody any more.
TEST(AutosaveWriter, EndsWithinItsWaitWhenTheWriterHangs)
{
    TempFolder folder;
    TestGame t;
    PlayGame(t);
    auto entered = std::make_shared<std::promise<void>>();
    auto release = std::make_shared<std::promise<void>>();
    std::shared_future<void> released = release->get_future().share();
    auto told = std::make_shared<std::atomic<int>>(0);
    auto writer = std::make_unique<AutosaveWriter>(folder.Path(), nullptr, [=] {
        if (told->fetch_add(1) == 0) entered->set_value();
        released.wait();
    });
    entered->get_future().wait();  // the writer hangs in its first notice
    writer->StartNewGame("buch1");
    writer->Write(SnapshotOf(t.game(), Tuesday1042));

    const auto start = std::chrono::steady_clock::now();
    writer.reset();
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_LT(waited, AutosaveEndingWait + std::chrono::seconds(5));

    release->set_value();
    // The game handed over is still written, and nobody is told of it.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (ParseAutosaveIndex(ReadBytesIfAny(folder / "index.txt")).empty() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(ParseAutosaveIndex(ReadBytesIfAny(folder / "index.txt")).size(), 1u);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(*told, 1);
}
