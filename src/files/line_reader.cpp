// Splitting a game file's text into lines.
#include "files/line_reader.h"

namespace {

constexpr char EndOfFile = 26;  // Ctrl-Z ends the text of a file

}  // namespace

LineReader::LineReader(std::string_view content) : rest_(content.substr(0, content.find(EndOfFile))) {}

std::string_view LineReader::Next()
{
    const std::size_t end = rest_.find_first_of("\r\n");
    const std::string_view line = rest_.substr(0, end);
    if (end == std::string_view::npos) {
        rest_ = {};
    } else {
        const bool crlf = rest_[end] == '\r' && end + 1 < rest_.size() && rest_[end + 1] == '\n';
        rest_.remove_prefix(end + (crlf ? 2 : 1));
    }
    return line;
}
