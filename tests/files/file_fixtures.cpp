// Fixtures for the game-file tests.
#include "file_fixtures.h"

#include <grp.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace fs = std::filesystem;

TempFolder::TempFolder()
{
    std::string pattern = (fs::temp_directory_path() / "tessarin-files-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    // Open to other users, for the cases that run as "nobody".
    ::chmod(pattern.c_str(), 0755);
    path_ = pattern;
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(path_, ignored);
}

std::vector<std::string> TempFolder::Names() const
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(path_)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string JoinLines(const std::vector<std::string>& lines, std::string_view lineEnd)
{
    std::string text;
    for (const std::string& line : lines) (text += line) += lineEnd;
    return text;
}

std::string GameText(const std::vector<std::string>& gridRows, const std::vector<std::string>& protocol)
{
    std::vector<std::string> lines = gridRows;
    lines.resize(9, "---------");
    lines.push_back("");
    lines.insert(lines.end(), protocol.begin(), protocol.end());
    return JoinLines(lines);
}

testing::AssertionResult SameGame(const GameFields& expected, const GameFields& actual)
{
    std::string differ;
    const auto check = [&differ](bool same, const char* name) {
        if (!same) differ += std::string(differ.empty() ? "" : ", ") + name;
    };
    check(expected.Grid == actual.Grid, "Grid");
    check(expected.StartGrid == actual.StartGrid, "StartGrid");
    check(expected.ShownGrid == actual.ShownGrid, "ShownGrid");
    check(expected.Candidates == actual.Candidates, "Candidates");
    check(expected.HistoryCount == actual.HistoryCount, "HistoryCount");
    const int inUse = std::clamp(std::min(expected.HistoryCount, actual.HistoryCount), 0, HistoryCapacity);
    check(std::equal(expected.History.begin(), expected.History.begin() + inUse, actual.History.begin()), "History");
    check(expected.FirstBadStep == actual.FirstBadStep, "FirstBadStep");
    if (expected.FirstBadStep != 0)
        check(expected.FirstBadCol == actual.FirstBadCol && expected.FirstBadRow == actual.FirstBadRow,
              "FirstBadCol/FirstBadRow");
    check(expected.CursorCol == actual.CursorCol && expected.CursorRow == actual.CursorRow, "CursorCol/CursorRow");
    check(expected.GameFileName == actual.GameFileName, "GameFileName");
    if (differ.empty()) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "fields differ: " << differ;
}

ListeningSocket::ListeningSocket(const std::string& path)
{
    if (path.empty()) return;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) throw std::runtime_error("socket path too long");
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    fd_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd_ < 0 || ::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd_, 1) != 0)
        throw std::runtime_error("cannot make a socket at " + path);
}

ListeningSocket::~ListeningSocket()
{
    if (fd_ >= 0) ::close(fd_);
}

