// Puzzle sets kept as text files: one grid a line, 81 characters in reading order ('.' or '0'
// for an empty cell), optionally followed by a blank and more words; "#" starts a comment line.
#pragma once

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

struct PuzzleFileLine {
    std::string grid;                // the 81 characters
    std::vector<std::string> words;  // what follows the grid on its line
};

inline std::vector<PuzzleFileLine> ReadPuzzleFile(const std::string& path)
{
    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot read " + path);
    std::vector<PuzzleFileLine> lines;
    for (std::string text; std::getline(file, text);) {
        if (!text.empty() && text.back() == '\r') text.pop_back();
        if (text.empty() || text[0] == '#') continue;
        std::istringstream words(text);
        PuzzleFileLine line;
        words >> line.grid;
        if (line.grid.size() != 81) throw std::runtime_error("not a grid in " + path + ": " + text);
        for (std::string word; words >> word;) line.words.push_back(word);
        lines.push_back(std::move(line));
    }
    return lines;
}
