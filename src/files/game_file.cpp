// Reading, replaying and writing game files.
#include "files/game_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <memory>

#include "files/io_error.h"
#include "files/text_encoding.h"
#include "game/errors.h"
#include "solver/auto_solve.h"
#include "solver/singles.h"
#include "view/canvas.h"

namespace {

constexpr char EndOfFile = 26;  // Ctrl-Z ends the text of a file

[[noreturn]] void ThrowIoError()
{
    throw IoErrorFromErrno(errno);
}

// Closes a file descriptor when it goes out of scope.
class FileHandle {
public:
    explicit FileHandle(int fd) : fd_(fd) {}
    ~FileHandle()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    int Get() const { return fd_; }
    // Closes now, reporting the error that close may give for buffered writes.
    void Close()
    {
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0) ThrowIoError();
    }

private:
    int fd_;
};

std::string ReadWholeFile(const std::string& path)
{
    FileHandle file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0) ThrowIoError();
    std::string content;
    char buffer[65536];
    for (;;) {
        const ssize_t count = ::read(file.Get(), buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) ThrowIoError();  // a folder given as file ends here, with EISDIR
        if (count == 0) break;
        content.append(buffer, static_cast<std::size_t>(count));
    }
    return content;
}

void WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t count = ::write(fd, bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) ThrowIoError();
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
}

// A symbolic link is saved through: the file it points to is replaced, the link stays.
std::string SaveTarget(const std::string& path)
{
    std::error_code error;
    if (!std::filesystem::is_symlink(path, error)) return path;
    const std::filesystem::path target = std::filesystem::canonical(path, error);
    return error ? path : target.string();
}

mode_t NewFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Writes the bytes to a temporary file beside the target and renames it over the target only
// when everything is on the disk, so that a failure leaves the old file as it was.
void ReplaceFileContent(const std::string& path, std::string_view bytes)
{
    const std::filesystem::path target = SaveTarget(path);
    // Renaming would replace a file that may not be written, so ask first as writing would.
    if (::access(target.c_str(), W_OK) != 0 && errno != ENOENT) ThrowIoError();
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    std::string temporary = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    FileHandle file(::mkstemp(temporary.data()));
    if (file.Get() < 0) ThrowIoError();
    try {
        struct stat existing {};
        const mode_t mode = ::stat(target.c_str(), &existing) == 0 ? existing.st_mode & 07777 : NewFileMode();
        if (::fchmod(file.Get(), mode) != 0) ThrowIoError();
        WriteAll(file.Get(), bytes);
        if (::fsync(file.Get()) != 0) ThrowIoError();
        file.Close();
        if (::rename(temporary.c_str(), target.c_str()) != 0) ThrowIoError();
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
}

// Splits the file's text into lines: CR LF, a lone CR and a lone LF each end a line.
class LineReader {
public:
    explicit LineReader(std::string_view content) : rest_(content.substr(0, content.find(EndOfFile))) {}

    bool AtEnd() const { return rest_.empty(); }

    // The next line without its line end; an empty line at the end of the text.
    std::string_view Next()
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

private:
    std::string_view rest_;
};

int CodeOf(char c)
{
    return static_cast<unsigned char>(c);
}

void ReadStartGrid(GameState& game, LineReader& reader)
{
    for (int row = 0; row < 9; ++row) {
        const std::string_view line = reader.Next();
        for (int col = 0; col < 9; ++col) {
            if (col >= static_cast<int>(line.size())) throw RangeError();
            // Every character below "0" is an empty cell; one above "9" fails in the rebuild.
            game.Grid[col][row] = std::max(CodeOf(line[col]) - '0', 0);
        }
    }
    game.StartGrid = game.Grid;
    game.RecomputeCandidates();
}

// A move line, "[C4]=7": characters 2, 3 and 6 give column, row and digit; any other
// character there is out of range.
void ReplayMove(GameState& game, std::string_view line)
{
    game.PushHistory();
    game.SetDigit(CodeOf(line[1]) - 'A', CodeOf(line[2]) - '1', CodeOf(line[5]) - '0');
    game.AppendProtocolLine(Utf8FromWindows1252(line));
}

void ReplayLine(GameState& game, std::string_view line, Canvas& marks)
{
    if (line.size() < 2) return;
    switch (line[0]) {
    case 'E':
        return StepSingles(game);
    case 'S':
        return StepSolve(game, marks);
    case 'X':
        return StepX(game);
    case 'Y':
        return StepY(game);
    case '[':
        if (line.size() >= 6) ReplayMove(game, line);
        return;
    default:
        return;  // not a step: dropped
    }
}

}  // namespace

std::string GameFileText(const GameState& game)
{
    std::string text;
    for (int row = 0; row < 9; ++row) {
        for (int col = 0; col < 9; ++col) {
            const int value = game.StartGrid[col][row];
            text += value >= 1 ? std::to_string(value) : "-";
        }
        text += "\r\n";
    }
    text += "\r\n";
    for (int i = 0; i < game.Protocol().Count(); ++i) text += Windows1252FromUtf8(game.Protocol().Line(i)) + "\r\n";
    return text;
}

void SaveGame(GameState& game, const std::string& path)
{
    ReplaceFileContent(path, GameFileText(game));
    game.GameFileName = path;
}

void ReplayGameText(GameState& game, std::string_view content, const std::string& path)
{
    game.ClearBoard();
    LineReader reader(content);
    ReadStartGrid(game, reader);
    game.GameFileName = path;
    reader.Next();  // line 10 is empty in files the program writes; whatever it holds is skipped
    NullCanvas marks;  // the Zwilling marks of replayed steps are never seen
    while (!reader.AtEnd()) ReplayLine(game, reader.Next(), marks);
    // Rebuilt from the board alone, which brings back flags struck by Zwilling during the replay.
    game.RecomputeCandidates();
}

void LoadGame(GameState& game, const std::string& path)
{
    const std::string content = ReadWholeFile(path);
    ProtocolList protocol;
    const std::unique_ptr<GameState> scratch = game.ScratchCopy(protocol);
    ReplayGameText(*scratch, content, path);
    game.ReplaceGame(*scratch);
}

std::string CaptionFor(const std::string& gameFileName)
{
    // Cut four characters, not bytes: the name is UTF-8.
    std::size_t end = gameFileName.size();
    for (int cut = 0; cut < 4 && end > 0; ++cut) {
        --end;
        while (end > 0 && (CodeOf(gameFileName[end]) & 0xC0) == 0x80) --end;
    }
    return "Velkaro Tessarin    -    " + gameFileName.substr(0, end);
}
