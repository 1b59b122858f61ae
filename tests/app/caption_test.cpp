// The window caption made from the game file's name.
#include <gtest/gtest.h>

#include "app/caption.h"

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

TEST(CaptionOf, NamesAnUnsavedGameNeueDatei)
{
    EXPECT_EQ(CaptionOf(UnsavedGameName), "Velkaro Tessarin    -    Neue Datei");
    EXPECT_EQ(ProgramCaption, "Velkaro Tessarin");
}

}  // namespace
