// Reading puzzle text and writing the 81-character line.
#include "puzzle_text.h"

#include <vector>

#include "game/line_reader.h"

namespace {

constexpr std::string_view EmptyCellChars = "0.-*_";
constexpr std::string_view IgnoredChars = " \t|";

bool IsDigitChar(char c) { return c >= '1' && c <= '9'; }
bool IsCellChar(char c) { return IsDigitChar(c) || EmptyCellChars.find(c) != std::string_view::npos; }

// The length of the ignored character at the byte, or 0: blanks, tabs and bars, and from web
// pages the no-break space and the box-drawing characters U+2500..U+257F of drawn grids.
std::size_t IgnoredLength(std::string_view line, std::size_t at)
{
    const std::string_view rest = line.substr(at);
    if (IgnoredChars.find(rest[0]) != std::string_view::npos) return 1;
    if (rest.starts_with("\xC2\xA0")) return 2;
    if (rest.size() >= 3 && rest[0] == '\xE2' && (rest[1] == '\x94' || rest[1] == '\x95')) return 3;
    return 0;
}

bool IsSeparatorLine(std::string_view line)
{
    int dashes = 0;
    bool crossing = false;
    for (std::size_t at = 0; at < line.size(); ++at) {
        const std::size_t ignored = IgnoredLength(line, at);
        if (ignored > 0)
            at += ignored - 1;
        else if (line[at] == '-')
            ++dashes;
        else if (line[at] == '+' || line[at] == '=')
            crossing = true;
        else
            return false;
    }
    return crossing || (dashes > 0 && dashes != 9);
}

// The whole UTF-8 character that starts at the byte, for the error message.
std::string_view CharacterAt(std::string_view line, std::size_t at)
{
    std::size_t end = at + 1;
    while (end < line.size() && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80) ++end;
    return line.substr(at, end - at);
}

std::string StrayCharacterError(std::string_view line, std::size_t at, int lineNumber)
{
    const std::string_view c = CharacterAt(line, at);
    const std::string shown =
        static_cast<unsigned char>(c[0]) < 0x20 ? "ein Steuerzeichen" : "das Zeichen „" + std::string(c) + "“";
    return "Textzeile " + std::to_string(lineNumber) + " enthält " + shown +
           ", das weder eine Ziffer noch ein leeres Feld ist.";
}

std::string CountError(std::size_t cells)
{
    return "Der Text enthält " + std::to_string(cells) + (cells == 1 ? " Feld" : " Felder") + " statt 81.";
}

}  // namespace

ParsedPuzzle ParsePuzzleText(std::string_view text)
{
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::vector<std::string> rows;  // the cell characters of each line that holds cells
    std::vector<int> rowLineNumbers;
    const std::vector<std::string_view> lines = SplitLines(text);
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const std::string_view line = lines[index];
        const int lineNumber = static_cast<int>(index) + 1;
        if (IsSeparatorLine(line)) continue;
        std::string cells;
        for (std::size_t at = 0; at < line.size(); ++at) {
            if (const std::size_t ignored = IgnoredLength(line, at); ignored > 0) {
                at += ignored - 1;
                continue;
            }
            if (!IsCellChar(line[at])) return {std::nullopt, StrayCharacterError(line, at, lineNumber)};
            cells += line[at];
        }
        if (cells.empty()) continue;
        rows.push_back(cells);
        rowLineNumbers.push_back(lineNumber);
    }
    if (rows.empty()) return {std::nullopt, "Der Text enthält kein Rätsel."};

    std::size_t cellCount = 0;
    for (const std::string& row : rows) cellCount += row.size();
    if (rows.size() > 1)
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i].size() != 9 && cellCount != 81)
                return {std::nullopt, "Textzeile " + std::to_string(rowLineNumbers[i]) + " enthält " +
                                          std::to_string(rows[i].size()) + " Felder statt 9."};
    if (cellCount != 81) return {std::nullopt, CountError(cellCount)};

    std::string all;
    for (const std::string& row : rows) all += row;
    DigitGrid grid{};
    for (int cell = 0; cell < 81; ++cell)
        grid[cell % 9][cell / 9] = IsDigitChar(all[cell]) ? all[cell] - '0' : 0;
    return {grid, {}};
}

std::string PuzzleLine(const DigitGrid& grid)
{
    std::string line;
    for (int row = 0; row < 9; ++row)
        for (int col = 0; col < 9; ++col) {
            const int value = grid[col][row];
            line += value >= 1 && value <= 9 ? static_cast<char>('0' + value) : '.';
        }
    return line;
}
