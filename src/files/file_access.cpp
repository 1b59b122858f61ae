// Bounded reading and atomic replacing of files with POSIX calls, and the German messages
// that their failures give.
#include "files/file_access.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <utility>

namespace {

// Not a file a game can be read from: a FIFO, a device or a socket.
const char* const NotARegularFile = "Nur gewöhnliche Dateien lassen sich öffnen";

[[noreturn]] void ThrowIoError()
{
    throw IoErrorFromErrno(errno);
}

// Closes a file descriptor when it goes out of scope.
class FileHandle {
public:
    explicit FileHandle(int fd) : fd_(fd) {}
    FileHandle(FileHandle&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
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

// A folder keeps the message that reading it has always given; other kinds are named.
void RefuseAllButRegularFiles(mode_t mode)
{
    if (S_ISDIR(mode)) throw IoErrorFromErrno(EISDIR);
    if (!S_ISREG(mode)) throw IoError(NotARegularFile);
}

// Opened without blocking, as a FIFO would block until a writer comes, and checked again on
// the open file, which may have been swapped since the first look; status is the open file's.
FileHandle OpenRegularFile(const std::string& path, struct stat& status)
{
    if (::stat(path.c_str(), &status) != 0) ThrowIoError();
    RefuseAllButRegularFiles(status.st_mode);
    FileHandle file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (file.Get() < 0 && errno == ENXIO) throw IoError(NotARegularFile);  // swapped for a socket
    if (file.Get() < 0) ThrowIoError();
    if (::fstat(file.Get(), &status) != 0) ThrowIoError();
    RefuseAllButRegularFiles(status.st_mode);
    return file;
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

}  // namespace

IoError IoErrorFromErrno(int errorNumber)
{
    switch (errorNumber) {
    case ENOENT:
        return IoError("Datei nicht gefunden");
    case ENOTDIR:
    case ENAMETOOLONG:
    case EINVAL:
    case ELOOP:
        return IoError("Ungültiger Dateiname");
    case EMFILE:
    case ENFILE:
        return IoError("Zu viele geöffnete Dateien");
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
    case ETXTBSY:
        return IoError("Dateizugriff verweigert");
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return IoError("Zu wenig Speicherplatz");
    default:
        return IoError("E/A-Fehler " + std::to_string(errorNumber));
    }
}

std::string ReadRegularFile(const std::string& path, std::size_t maxBytes, const std::string& tooLargeMessage)
{
    struct stat status {};
    FileHandle file = OpenRegularFile(path, status);
    if (static_cast<std::uintmax_t>(status.st_size) > maxBytes) throw IoError(tooLargeMessage);
    std::string content;
    char buffer[65536];
    for (;;) {
        // Up to one byte more than allowed, which shows a file that grew since it was measured.
        const std::size_t room = std::min(sizeof buffer, maxBytes + 1 - content.size());
        const ssize_t count = ::read(file.Get(), buffer, room);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) ThrowIoError();
        if (count == 0) return content;
        content.append(buffer, static_cast<std::size_t>(count));
        if (content.size() > maxBytes) throw IoError(tooLargeMessage);
    }
}

void ReplaceFileContent(const std::string& path, std::string_view bytes)
{
    const std::filesystem::path target = SaveTarget(path);
    // Renaming would replace a file that may not be written, so ask first as writing would.
    if (::access(target.c_str(), W_OK) != 0 && errno != ENOENT) ThrowIoError();
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    // A name of its own fixed length: one made from the target's name would pass the limit of
    // a name's length for the longest valid names.
    std::string temporary = (folder / ".tessarin-XXXXXX").string();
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

void IgnoreFileSizeSignal()
{
    std::signal(SIGXFSZ, SIG_IGN);
}
