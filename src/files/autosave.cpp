// The autosave folder, its index and the lists of recent games, on POSIX calls.
#include "files/autosave.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <ctime>
#include <filesystem>
#include <optional>

#include "files/file_access.h"
#include "files/game_file.h"

namespace {

const std::string_view IndexHeader = "Tessarin-Autosave 1";
const char* const IndexName = "index.txt";
// A damaged index may hold anything; nothing beyond this is read.
constexpr std::size_t MaxIndexBytes = 256 * 1024;

std::string Escaped(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default: out += c;
        }
    }
    return out;
}

bool Unescape(std::string_view text, std::string& out)
{
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        if (++i == text.size()) return false;
        switch (text[i]) {
        case '\\': out += '\\'; break;
        case 't': out += '\t'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        default: return false;
        }
    }
    return true;
}

template <class Number>
bool ParseNumber(std::string_view text, Number& value)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

bool IsBareName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos && name != IndexName;
}

std::vector<std::string_view> Fields(std::string_view line)
{
    std::vector<std::string_view> fields;
    for (;;) {
        const std::size_t tab = line.find('\t');
        fields.push_back(line.substr(0, tab));
        if (tab == std::string_view::npos) return fields;
        line.remove_prefix(tab + 1);
    }
}

std::optional<AutosaveEntry> ParseEntry(std::string_view line)
{
    const std::vector<std::string_view> fields = Fields(line);
    if (fields.size() != 6) return std::nullopt;
    AutosaveEntry entry;
    if (!Unescape(fields[0], entry.File) || !IsBareName(entry.File)) return std::nullopt;
    if (!ParseNumber(fields[1], entry.ChangedAt) || !ParseNumber(fields[2], entry.Steps) ||
        !ParseNumber(fields[3], entry.EmptyCells))
        return std::nullopt;
    if (entry.Steps < 0 || entry.EmptyCells < 0 || entry.EmptyCells > 81) return std::nullopt;
    if (!Unescape(fields[4], entry.Title) || !Unescape(fields[5], entry.Origin)) return std::nullopt;
    return entry;
}

std::string Plural(int count, const char* one, const char* many)
{
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::tm LocalTime(std::int64_t seconds)
{
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm local{};
    ::localtime_r(&time, &local);
    return local;
}

std::string Formatted(const std::tm& time, const char* format)
{
    char text[32];
    const std::size_t length = std::strftime(text, sizeof text, format, &time);
    return std::string(text, length);
}

std::string DayInWords(std::int64_t changedAt, std::int64_t now)
{
    const std::tm changed = LocalTime(changedAt);
    const std::tm today = LocalTime(now);
    if (changed.tm_year == today.tm_year && changed.tm_yday == today.tm_yday) return "heute";
    const std::tm yesterday = LocalTime(now - 24 * 60 * 60);
    if (changed.tm_year == yesterday.tm_year && changed.tm_yday == yesterday.tm_yday) return "gestern";
    return Formatted(changed, "%d.%m.%Y");
}

[[noreturn]] void ThrowIoError(int errorNumber)
{
    throw IoErrorFromErrno(errorNumber);
}

// The folder with every folder above it; the folder itself is the user's alone.
void MakePrivateFolder(const std::string& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) ThrowIoError(error.value());
    struct stat status {};
    if (::stat(folder.c_str(), &status) != 0) ThrowIoError(errno);
    if (!S_ISDIR(status.st_mode)) ThrowIoError(ENOTDIR);
    if ((status.st_mode & 07777) != 0700 && ::chmod(folder.c_str(), 0700) != 0) ThrowIoError(errno);
}

// An atomic replace keeps the mode of the file it replaces: a new file starts owner-only.
void MakePrivateFile(const std::string& path, bool exclusive)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | (exclusive ? O_EXCL : 0), 0600);
    if (fd < 0) ThrowIoError(errno);
    ::close(fd);
}

std::string NewGameFile(const std::string& folder, std::int64_t now)
{
    static int counter = 0;
    for (;;) {
        const std::string name =
            "spiel-" + std::to_string(now) + "-" + std::to_string(::getpid()) + "-" + std::to_string(++counter) + ".sud";
        const int fd = ::open((folder + "/" + name).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::close(fd);
            return name;
        }
        if (errno != EEXIST) ThrowIoError(errno);
    }
}

}  // namespace

std::string AutosaveIndexText(const std::vector<AutosaveEntry>& entries)
{
    std::string text(IndexHeader);
    text += '\n';
    for (const AutosaveEntry& entry : entries) {
        text += Escaped(entry.File) + '\t' + std::to_string(entry.ChangedAt) + '\t' + std::to_string(entry.Steps) + '\t' +
                std::to_string(entry.EmptyCells) + '\t' + Escaped(entry.Title) + '\t' + Escaped(entry.Origin) + '\n';
    }
    return text;
}

std::vector<AutosaveEntry> ParseAutosaveIndex(std::string_view text)
{
    std::vector<AutosaveEntry> entries;
    const std::size_t firstEnd = text.find('\n');
    if (firstEnd == std::string_view::npos || text.substr(0, firstEnd) != IndexHeader) return entries;
    text.remove_prefix(firstEnd + 1);
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        // A last line without its line end was cut short.
        if (end == std::string_view::npos) break;
        std::optional<AutosaveEntry> entry = ParseEntry(text.substr(0, end));
        text.remove_prefix(end + 1);
        if (!entry) continue;
        const bool known = std::any_of(entries.begin(), entries.end(),
                                       [&](const AutosaveEntry& other) { return other.File == entry->File; });
        if (!known) entries.push_back(std::move(*entry));
    }
    return entries;
}

std::vector<std::string> RecordAutosave(std::vector<AutosaveEntry>& entries, AutosaveEntry entry, std::size_t keep)
{
    std::erase_if(entries, [&](const AutosaveEntry& other) { return other.File == entry.File; });
    entries.insert(entries.begin(), std::move(entry));
    std::stable_sort(entries.begin(), entries.end(),
                     [](const AutosaveEntry& a, const AutosaveEntry& b) { return a.ChangedAt > b.ChangedAt; });
    std::vector<std::string> dropped;
    while (entries.size() > keep) {
        dropped.push_back(entries.back().File);
        entries.pop_back();
    }
    return dropped;
}

std::string GameTitle(const std::string& path)
{
    std::string name = path.substr(path.find_last_of('/') + 1);
    if (name.size() > 4) {
        std::string suffix = name.substr(name.size() - 4);
        std::transform(suffix.begin(), suffix.end(), suffix.begin(), [](unsigned char c) { return std::tolower(c); });
        if (suffix == ".sud") name.resize(name.size() - 4);
    }
    return name;
}

AutosaveEntry GameProgress(const GameState& game)
{
    AutosaveEntry entry;
    entry.Steps = game.HistoryCount;
    for (const auto& column : game.Grid)
        entry.EmptyCells += static_cast<int>(std::count(column.begin(), column.end(), 0));
    return entry;
}

std::string RecentGameCaption(const AutosaveEntry& entry, std::int64_t now)
{
    return entry.Title + " – " + DayInWords(entry.ChangedAt, now) + " " + Formatted(LocalTime(entry.ChangedAt), "%H:%M") +
           " – " + Plural(entry.Steps, "Schritt", "Schritte") + ", " + Plural(entry.EmptyCells, "Feld", "Felder") + " frei";
}

void AddRecentFile(std::vector<std::string>& files, const std::string& path, std::size_t keep)
{
    std::erase(files, path);
    files.insert(files.begin(), path);
    if (files.size() > keep) files.resize(keep);
}

GameAutosave::GameAutosave(std::string folder) : folder_(std::move(folder)) {}

void GameAutosave::StartNewGame(std::string title)
{
    file_.clear();
    title_ = std::move(title);
}

void GameAutosave::ContinueGame(const AutosaveEntry& entry)
{
    file_ = entry.File;
    title_ = entry.Title;
}

AutosaveSnapshot SnapshotOf(const GameState& game, std::int64_t now)
{
    AutosaveSnapshot snapshot{GameFileText(game), GameProgress(game)};
    snapshot.Progress.Origin = game.GameFileName;
    snapshot.Progress.ChangedAt = now;
    return snapshot;
}

void GameAutosave::Write(const AutosaveSnapshot& snapshot)
{
    MakePrivateFolder(folder_);
    if (file_.empty()) file_ = NewGameFile(folder_, snapshot.Progress.ChangedAt);
    else MakePrivateFile(folder_ + "/" + file_, false);
    ReplaceFileContent(folder_ + "/" + file_, snapshot.Text);

    AutosaveEntry entry = snapshot.Progress;
    entry.File = file_;
    entry.Title = entry.Origin.empty() ? title_ : GameTitle(entry.Origin);
    std::vector<AutosaveEntry> entries = Entries();
    const std::vector<std::string> dropped = RecordAutosave(entries, std::move(entry));
    MakePrivateFile(IndexPath(), false);
    ReplaceFileContent(IndexPath(), AutosaveIndexText(entries));
    // Only once the index no longer names them.
    for (const std::string& file : dropped) ::unlink((folder_ + "/" + file).c_str());
}

std::vector<AutosaveEntry> GameAutosave::Entries() const
{
    try {
        return ParseAutosaveIndex(ReadRegularFile(IndexPath(), MaxIndexBytes, "index too large"));
    } catch (const IoError&) {
        return {};
    }
}

std::string GameAutosave::PathOf(const AutosaveEntry& entry) const
{
    return folder_ + "/" + entry.File;
}

std::string GameAutosave::IndexPath() const
{
    return folder_ + "/" + IndexName;
}

AutosaveWriter::AutosaveWriter(std::string folder, std::function<void(const std::string& message)> onFailure)
    : autosave_(std::move(folder)), onFailure_(std::move(onFailure)), thread_([this] { Run(); })
{
}

AutosaveWriter::~AutosaveWriter()
{
    {
        const std::lock_guard lock(mutex_);
        ending_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void AutosaveWriter::StartNewGame(std::string title)
{
    Hand({Job::Kind::Start, std::move(title), {}, {}});
}

void AutosaveWriter::ContinueGame(const AutosaveEntry& entry)
{
    Hand({Job::Kind::Continue, {}, entry, {}});
}

void AutosaveWriter::Write(AutosaveSnapshot snapshot)
{
    Hand({Job::Kind::Write, {}, {}, std::move(snapshot)});
}

void AutosaveWriter::Hand(Job job)
{
    {
        const std::lock_guard lock(mutex_);
        // A state of the same game not yet written is overtaken by the newer one.
        if (job.What == Job::Kind::Write && !jobs_.empty() && jobs_.back().What == Job::Kind::Write)
            jobs_.back() = std::move(job);
        else
            jobs_.push_back(std::move(job));
    }
    changed_.notify_all();
}

void AutosaveWriter::Flush()
{
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void AutosaveWriter::Run()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return ending_ || !jobs_.empty(); });
        if (jobs_.empty()) return;  // ending, with everything written
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        lock.unlock();
        std::string failure;
        try {
            switch (job.What) {
            case Job::Kind::Start: autosave_.StartNewGame(std::move(job.Title)); break;
            case Job::Kind::Continue: autosave_.ContinueGame(job.Entry); break;
            case Job::Kind::Write: autosave_.Write(job.Snapshot); break;
            }
        } catch (const std::exception& error) {
            failure = error.what();
        }
        if (!failure.empty() && onFailure_) onFailure_(failure);
        lock.lock();
        busy_ = false;
        changed_.notify_all();
    }
}
