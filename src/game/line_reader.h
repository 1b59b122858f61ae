// The one rule for splitting text into lines, shared by game files and pasted puzzles: CR LF,
// a lone CR and a lone LF each end a line.
#pragma once

#include <string_view>
#include <vector>

class LineReader {
public:
    explicit LineReader(std::string_view text) : rest_(text) {}

    // True once every line is read; a line end at the very end of the text starts no further line.
    bool AtEnd() const { return rest_.empty(); }
    // The next line without its line end; an empty line once the text is read.
    std::string_view Next();

private:
    std::string_view rest_;
};

// Every line of the text. Unlike the reader, a line end at the very end (or an empty text)
// gives one empty line after it, so that the count of lines shown to the user holds.
std::vector<std::string_view> SplitLines(std::string_view text);
