#include "housekeeping/ExecutableNameMatch.h"

#include <gtest/gtest.h>

namespace {

struct MatchCase
{
    const char* name;  // as given to the closer (UTF-8 source text)
    QByteArray path;   // as the system reports it
    bool matches;
};

// Byte strings with embedded encodings spelled out where it matters.
const QByteArray utf8Lower_e_acute = "\xC3\xA9";   // é
const QByteArray utf8Upper_E_acute = "\xC3\x89";   // É
const QByteArray utf8Lower_e_grave = "\xC3\xA8";   // è
const QByteArray utf8KelvinSign = "\xE2\x84\xAA";  // K (U+212A), folds to "k" in Unicode
const QByteArray latin1Lower_e_acute = "\xE9";

const MatchCase nameOnlyCases[] = {
    {"SonavexComercial.exe", "/opt/sonavex/SonavexComercial.exe", true},
    {"SonavexComercial.exe", "/opt/sonavex/SONAVEXCOMERCIAL.EXE", true},
    {"SonavexComercial.exe", "/opt/sonavex/sonavexcomercial.exe", true},
    {"SonavexComercial.exe", "SonavexComercial.exe", true},
    {"SonavexComercial.exe", "C:\\Program Files\\Sonavex\\SonavexComercial.exe", true},
    {"SonavexComercial.exe", "C:SonavexComercial.exe", true},
    {"SonavexComercial.exe", "/opt/sonavex/SonavexComercialX.exe", false},
    {"SonavexComercial.exe", "/opt/sonavex/XSonavexComercial.exe", false},
    {"SonavexComercial.exe", "/opt/sonavex/SonavexComercial.ex", false},
    {"SonavexComercial.exe", "/opt/SonavexComercial.exe/other", false},
    {"SonavexComercial.exe", "C:\\SonavexComercial.exe\\", false},
    {"SonavexComercial.exe", "/opt/sonavex/SonavexComercial.exe ", false},
    {"SonavexComercial.exe", "", false},
    // Only A to Z fold: accented letters must be the same letter in the same case.
    {"Sonav\u00e9x.exe", "/opt/SONAV" + utf8Lower_e_acute + "X.EXE", true},
    {"sonav\u00e9x.exe", "/opt/SONAV" + utf8Upper_E_acute + "X.EXE", false},
    {"Sonav\u00e9x.exe", "/opt/Sonav" + utf8Lower_e_grave + "x.exe", false},
    {"Sonav\u00e9x.exe", "/opt/Sonav" + latin1Lower_e_acute + "x.exe", false},
    {"kit.exe", "/opt/" + utf8KelvinSign + "it.exe", false},
    {"stra\u00dfe.exe", "/opt/STRASSE.EXE", false},
    // The neighbours of the letters differ from each other by the same bit as
    // the letter cases do, and are not letters.
    {"a[b@.exe", "/opt/A{B`.EXE", false},
    {"a[b@.exe", "/opt/A[B@.EXE", true},
    // Nothing is ever the empty name.
    {"", "/opt/sonavex/", false},
    {"", "", false},
};

const MatchCase withFolderCases[] = {
    {"/opt/a/SonavexComercial.exe", "/opt/a/SonavexComercial.exe", true},
    {"/opt/a/SonavexComercial.exe", "/OPT/A/SONAVEXCOMERCIAL.EXE", true},
    {"/opt/a/SonavexComercial.exe", "/opt/b/SonavexComercial.exe", false},
    {"/opt/a/SonavexComercial.exe", "/srv/opt/a/SonavexComercial.exe", false},
    {"/opt/a/SonavexComercial.exe", "SonavexComercial.exe", false},
    {"C:\\Sonavex\\SonavexComercial.exe", "C:\\Sonavex\\SonavexComercial.exe", true},
    {"C:\\Sonavex\\SonavexComercial.exe", "c:\\SONAVEX\\sonavexcomercial.exe", true},
    {"C:\\Sonavex\\SonavexComercial.exe", "D:\\Sonavex\\SonavexComercial.exe", false},
    {"Sonavex\\SonavexComercial.exe", "C:\\Sonavex\\SonavexComercial.exe", false},
    {"C:SonavexComercial.exe", "C:SonavexComercial.exe", true},
    {"C:SonavexComercial.exe", "/opt/SonavexComercial.exe", false},
    {"/opt/a/", "/opt/a/", true},
    {"/opt/a/", "/opt/a/SonavexComercial.exe", false},
    {"/opt/Sonav\u00e9x.exe", "/OPT/SONAV" + utf8Upper_E_acute + "X.EXE", false},
};

void checkCases(const MatchCase* begin, const MatchCase* end, bool withFolder)
{
    for (const MatchCase* c = begin; c != end; ++c) {
        SCOPED_TRACE(testing::Message() << "name \"" << c->name << "\", path \"" << c->path.toStdString() << '"');
        const housekeeping::ExecutableNameMatch match(QString::fromUtf8(c->name));
        EXPECT_EQ(match.withFolder(), withFolder);
        EXPECT_EQ(match.matches(c->path), c->matches);
    }
}

TEST(ExecutableNameMatchTest, NameOnlyComparesTheFileNamePart)
{
    checkCases(std::begin(nameOnlyCases), std::end(nameOnlyCases), false);
}

TEST(ExecutableNameMatchTest, NameWithFolderComparesTheWholePath)
{
    checkCases(std::begin(withFolderCases), std::end(withFolderCases), true);
}

TEST(ExecutableNameMatchTest, FileNamePartFollowsTheLastSeparatorOfAnyKind)
{
    const struct
    {
        QByteArray path;
        QByteArray part;
    } cases[] = {
        {"/opt/a/b.exe", "b.exe"},
        {"C:\\a\\b.exe", "b.exe"},
        {"C:b.exe", "b.exe"},
        {"/opt/C:\\a/b\\c:d.exe", "d.exe"},
        {"b.exe", "b.exe"},
        {"/opt/a/", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_EQ(housekeeping::ExecutableNameMatch::fileNamePart(c.path), c.part);
    }
}

} // namespace
