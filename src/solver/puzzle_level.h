// The levels of new puzzles, defined by how far Tessarin's own aids get, so that the player
// knows what to expect: leicht falls to X, Y and Einzelne pressed again and again; mittel needs
// Alle (Zwilling besides the three); schwer is left unfinished by Alle.
#pragma once

#include <array>
#include <string>

#include "game/board_types.h"

enum class PuzzleLevel { Easy, Medium, Hard };

inline constexpr std::array<PuzzleLevel, 3> PuzzleLevels = {PuzzleLevel::Easy, PuzzleLevel::Medium,
                                                            PuzzleLevel::Hard};

// "leicht", "mittel", "schwer".
std::string LevelName(PuzzleLevel level);

// The level of a puzzle with exactly one solution. The givens are typed into a scratch game as
// the keyboard would; then X, Y and Einzelne run in turn until a round places nothing (Easy when
// that fills the board); else, from the givens again, one Alle (Medium when that fills it).
PuzzleLevel RatePuzzle(const DigitGrid& puzzle);
