// Protocol lines typed by the user are stored in game files in Windows-1252.
#pragma once

#include <string>
#include <string_view>

// Characters with no Windows-1252 byte become "?".
std::string Windows1252FromUtf8(std::string_view utf8);
std::string Utf8FromWindows1252(std::string_view bytes);
