// The lines of a game file's text: CR LF, a lone CR and a lone LF each end a line, and a
// Ctrl-Z ends the text.
#pragma once

#include <string_view>

class LineReader {
public:
    explicit LineReader(std::string_view content);

    bool AtEnd() const { return rest_.empty(); }
    // The next line without its line end; an empty line at the end of the text.
    std::string_view Next();

private:
    std::string_view rest_;
};
