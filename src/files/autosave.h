// The autosave of running games: every change of the game is written into a folder of its own,
// where the newest games are kept with a small index that names them; and the short list of
// game files last opened or saved.
#pragma once

#include <cstddef>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "game/game_state.h"

// One kept game as the index names it.
struct AutosaveEntry {
    std::string File;    // the game's file in the autosave folder, a bare name
    std::string Title;   // what the user knows the game by
    std::string Origin;  // the game file it came from or was saved to; empty when none
    std::int64_t ChangedAt = 0;  // seconds since 1970, UTC
    int Steps = 0;
    int EmptyCells = 0;

    bool operator==(const AutosaveEntry&) const = default;
};

inline constexpr std::size_t KeptAutosaves = 20;
inline constexpr std::size_t KeptRecentFiles = 8;

// The index file: a first line that names the format, then one line an entry.
std::string AutosaveIndexText(const std::vector<AutosaveEntry>& entries);
// Reads what AutosaveIndexText wrote. A damaged index gives the entries it still holds whole:
// a line that is not an entry is skipped, and so is one whose file is not a bare name.
std::vector<AutosaveEntry> ParseAutosaveIndex(std::string_view text);

// Puts the entry in (in place of one of the same file), newest first, the entry just recorded
// first among those of the same time; keeps at most `keep` and returns the files dropped.
std::vector<std::string> RecordAutosave(std::vector<AutosaveEntry>& entries, AutosaveEntry entry,
                                        std::size_t keep = KeptAutosaves);

// A game file's name as a title: its last part without the ".sud".
std::string GameTitle(const std::string& path);
// The progress of a game: its logged steps and its empty cells.
AutosaveEntry GameProgress(const GameState& game);

// The line of a kept game in a menu, with its day in words when it is today or yesterday
// (by the local clock): "buch1 – heute 10:42 – 23 Schritte, 41 Felder frei".
std::string RecentGameCaption(const AutosaveEntry& entry, std::int64_t now);

// Puts a path first in the list of recent game files, once, and keeps at most `keep`.
void AddRecentFile(std::vector<std::string>& files, const std::string& path, std::size_t keep = KeptRecentFiles);

// What a write of the autosave needs of the game, taken on the spot: its file's bytes and its
// progress, with the file it came from as origin.
struct AutosaveSnapshot {
    std::string Text;
    AutosaveEntry Progress;
};
AutosaveSnapshot SnapshotOf(const GameState& game, std::int64_t now);

// The autosave folder of one running program. Each game goes into a file of its own, written
// atomically with owner-only permissions; the index is rewritten with it.
class GameAutosave {
public:
    explicit GameAutosave(std::string folder);

    // The next write starts a new entry, titled so while the game has no file of its own; the
    // game it replaces keeps its entry.
    void StartNewGame(std::string title);
    // The next write goes on with a kept game's entry.
    void ContinueGame(const AutosaveEntry& entry);

    // Writes the game and the index; the oldest games beyond the kept number go. Raises IoError.
    void Write(const AutosaveSnapshot& snapshot);
    void Write(const GameState& game, std::int64_t now) { Write(SnapshotOf(game, now)); }

    // The kept games, newest first; an unreadable or damaged index gives what it still holds.
    std::vector<AutosaveEntry> Entries() const;
    std::string PathOf(const AutosaveEntry& entry) const;
    const std::string& Folder() const { return folder_; }

private:
    std::string IndexPath() const;

    std::string folder_;
    std::string file_;  // the running game's file; empty until its first write
    std::string title_;
};

// The autosave off the window's thread: a write is handed over at once and done in the
// background, the newest state of a game in place of one not yet written. A failure is
// reported to onFailure, on the writer's thread, with its German message.
class AutosaveWriter {
public:
    AutosaveWriter(std::string folder, std::function<void(const std::string& message)> onFailure);
    // Writes what was handed over, then ends.
    ~AutosaveWriter();
    AutosaveWriter(const AutosaveWriter&) = delete;
    AutosaveWriter& operator=(const AutosaveWriter&) = delete;

    // As GameAutosave's, in turn with the writes handed over.
    void StartNewGame(std::string title);
    void ContinueGame(const AutosaveEntry& entry);
    void Write(AutosaveSnapshot snapshot);
    // Waits until everything handed over is written.
    void Flush();

    std::vector<AutosaveEntry> Entries() const { return autosave_.Entries(); }
    std::string PathOf(const AutosaveEntry& entry) const { return autosave_.PathOf(entry); }

private:
    struct Job {
        enum class Kind { Start, Continue, Write } What;
        std::string Title;
        AutosaveEntry Entry;
        AutosaveSnapshot Snapshot;
    };
    void Hand(Job job);
    void Run();

    GameAutosave autosave_;  // used by the writer's thread alone, Entries and PathOf aside
    std::function<void(const std::string&)> onFailure_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> jobs_;
    bool busy_ = false;
    bool ending_ = false;
    std::thread thread_;
};
