// The window caption that names the open game file, and the name an unsaved game goes by.
#pragma once

#include <string>
#include <string_view>

// The caption before any game.
inline constexpr std::string_view ProgramCaption = "Velkaro Tessarin";
// An unsaved game's name, the same in the caption, on the printed page and in exports.
inline constexpr std::string_view UnsavedGameName = "Neue Datei";

// "Velkaro Tessarin    -    " and the name shown.
std::string CaptionOf(std::string_view shownName);
// CaptionOf the name without its last four characters (the extension ".sud").
std::string CaptionFor(const std::string& gameFileName);
