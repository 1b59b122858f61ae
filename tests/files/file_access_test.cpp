// The German messages of file errors, and the bounded read that refuses whatever is not a
// game-sized regular file before reading a byte of it.
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <gtest/gtest.h>

#include "file_fixtures.h"
#include "files/file_access.h"

namespace {

TEST(IoErrorFromErrno, NamesTheCauseInGerman)
{
    struct Case {
        int errorNumber;
        const char* message;
    };
    const Case cases[] = {
        {ENOENT, "Datei nicht gefunden"},
        {ENOTDIR, "Ungültiger Dateiname"},
        {ENAMETOOLONG, "Ungültiger Dateiname"},
        {EMFILE, "Zu viele geöffnete Dateien"},
        {ENFILE, "Zu viele geöffnete Dateien"},
        {EACCES, "Dateizugriff verweigert"},
        {EPERM, "Dateizugriff verweigert"},
        {EISDIR, "Dateizugriff verweigert"},
        {EROFS, "Dateizugriff verweigert"},
        {ENOSPC, "Zu wenig Speicherplatz"},
        {EDQUOT, "Zu wenig Speicherplatz"},
        {EFBIG, "Zu wenig Speicherplatz"},
        {EIO, "E/A-Fehler 5"},
        {EXDEV, "E/A-Fehler 18"},
    };
    for (const Case& c : cases) EXPECT_STREQ(IoErrorFromErrno(c.errorNumber).what(), c.message) << c.errorNumber;
}

const std::string TooLarge = "zu groß";

TEST(ReadRegularFile, ReadsAFileOfUpToTheBoundWhole)
{
    TempFolder folder;
    for (const std::size_t size : {0, 1, 15, 16}) {
        const std::string bytes(size, 'x');
        WriteBytes(folder / "datei", bytes);
        EXPECT_EQ(ReadRegularFile(folder / "datei", 16, TooLarge), bytes) << size;
    }
    WriteBytes(folder / "datei", std::string(17, 'x'));
    try {
        ReadRegularFile(folder / "datei", 16, TooLarge);
        ADD_FAILURE() << "a file one byte over the bound was read";
    } catch (const IoError& error) {
        EXPECT_EQ(error.what(), TooLarge);
    }
}

TEST(ReadRegularFile, StopsAFileThatGrowsPastTheBoundWhileItIsRead)
{
    // The system's own files give their size as 0 and then deliver more: as a file that grows
    // after it was measured.
    struct stat status {};
    ASSERT_EQ(::stat("/proc/self/maps", &status), 0);
    ASSERT_EQ(status.st_size, 0);
    EXPECT_THROW(ReadRegularFile("/proc/self/maps", 16, TooLarge), IoError);
    EXPECT_FALSE(ReadRegularFile("/proc/self/maps", 1 << 20, TooLarge).empty());
}

TEST(ReadRegularFile, RefusesWhatIsNotARegularFileWithoutBlocking)
{
    const std::string notRegular = "Nur gewöhnliche Dateien lassen sich öffnen";
    TempFolder folder;
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
    std::filesystem::create_directory(folder / "ordner");
    const ListeningSocket socket(folder / "socket");
    std::filesystem::create_symlink(folder / "fifo", folder / "verweis");
    struct Case {
        std::string path;
        std::string message;
    };
    const Case cases[] = {
        {folder / "fifo", notRegular},
        {folder / "verweis", notRegular},  // a link is followed to what it names
        {folder / "socket", notRegular},
        {"/dev/zero", notRegular},
        {"/dev/null", notRegular},
        {folder / "ordner", "Dateizugriff verweigert"},
        {folder / "fehlt", "Datei nicht gefunden"},
    };
    for (const Case& c : cases) {
        const AlarmIfBlocked alarm;
        try {
            ReadRegularFile(c.path, 16, TooLarge);
            ADD_FAILURE() << c.path << " was read";
        } catch (const IoError& error) {
            EXPECT_EQ(error.what(), c.message) << c.path;
        }
    }
}

}  // namespace
