// The window caption made from the game file's name, and the German messages of file errors.
#include <cerrno>
#include <gtest/gtest.h>

#include "files/game_file.h"
#include "files/io_error.h"

namespace {

TEST(CaptionFor, ShowsTheNameWithoutItsLastFourCharacters)
{
    const std::string prefix = "Velkaro Tessarin    -    ";
    struct Case {
        const char* fileName;
        const char* shown;
    };
    const Case cases[] = {
        {"/home/anna/Spiele/heute.sud", "/home/anna/Spiele/heute"},
        {"heute.SUD", "heute"},
        {"Notizen.txt", "Notizen"},  // any four characters, not only ".sud"
        {"ab.sud.", "ab."},
        {"a.su", ""},
        {"abcd", ""},
        {"x", ""},
        {"", ""},
        {"/tmp/Übung.sud", "/tmp/Übung"},
        {"/tmp/spiel.süd", "/tmp/spiel"},  // characters, not bytes: ü is two bytes
        {"/tmp/x€€€€", "/tmp/x"},
        {"äöüß", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(CaptionFor(c.fileName), prefix + c.shown) << c.fileName;
}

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

}  // namespace
