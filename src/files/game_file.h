// Game files ("sud"): the start grid, an empty line and the protocol lines, each ending in
// CR LF. Loading replays the protocol on the start grid; saving replaces the file atomically.
#pragma once

#include <string>
#include <string_view>

#include "game/game_state.h"

// The bytes of the game as it would be saved. Protocol lines are stored in Windows-1252.
std::string GameFileText(const GameState& game);

// Writes the game to the file through a temporary file in the same folder, so that a failed
// save leaves the old file as it was; then takes path as GameFileName. Raises IoError.
void SaveGame(GameState& game, const std::string& path);

// Replaces the game by the one in the file. The file is read and replayed into a scratch
// state first; on any error (IoError or RangeError) the game stays exactly as it was.
// The cursor stays where it was.
void LoadGame(GameState& game, const std::string& path);

// The load itself, on content already read, into the given state, which it clears first.
// An error leaves the state as far as the replay got.
void ReplayGameText(GameState& game, std::string_view content, const std::string& path);

// The window caption for a game file: "Velkaro Tessarin    -    " and the name without its
// last four characters (the extension ".sud").
std::string CaptionFor(const std::string& gameFileName);
