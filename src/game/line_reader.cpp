// Splitting text into lines.
#include "game/line_reader.h"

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

std::vector<std::string_view> SplitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    LineReader reader(text);
    while (!reader.AtEnd()) lines.push_back(reader.Next());
    if (text.empty() || text.back() == '\n' || text.back() == '\r') lines.emplace_back();
    return lines;
}
