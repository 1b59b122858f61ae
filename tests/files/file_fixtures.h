// Fixtures for the game-file tests: a private folder per test, file bytes in and out, game
// texts built from lines, a field-by-field comparison of games, files that are not regular
// files, a guard against blocking, and work run in a child process.
#pragma once

#include <unistd.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "child_process.h"
#include "file_bytes.h"
#include "game/game_state.h"

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string operator/(std::string_view name) const { return path_ + "/" + std::string(name); }
    // The names of the entries, sorted: shows a temporary file left behind by a save.
    std::vector<std::string> Names() const;

private:
    std::string path_;
};

// Each line followed by the line end.
std::string JoinLines(const std::vector<std::string>& lines, std::string_view lineEnd = "\r\n");
// Nine grid lines, the empty line 10 and the given protocol lines, with CR LF.
std::string GameText(const std::vector<std::string>& gridRows, const std::vector<std::string>& protocol);

// Every field of the two games alike (the history as far as it is in use, the record of the
// first impossible placement only while one is kept), naming the fields that differ.
testing::AssertionResult SameGame(const GameFields& expected, const GameFields& actual);

// A Unix socket bound at the path (none for an empty path), closed at the end of the scope.
class ListeningSocket {
public:
    explicit ListeningSocket(const std::string& path);
    ~ListeningSocket();
    ListeningSocket(const ListeningSocket&) = delete;
    ListeningSocket& operator=(const ListeningSocket&) = delete;

private:
    int fd_ = -1;
};

// Ends the test program with SIGALRM if the scope takes ten seconds: a read that blocks then
// fails the run instead of hanging it.
struct AlarmIfBlocked {
    AlarmIfBlocked() { ::alarm(10); }
    ~AlarmIfBlocked() { ::alarm(0); }
};

