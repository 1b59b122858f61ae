// How long a UTF-8 text is as a reader counts it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>

// Characters, not bytes: every UTF-8 byte but the continuation bytes.
inline std::size_t CharacterCount(const std::string& text)
{
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}
