#include "db/IniFile.h"

#include <gtest/gtest.h>

namespace {

TEST(IniFile, FindsTheValueAsTheSuiteWritesIt)
{
    struct Case {
        const char* name;
        QByteArray content;
        QByteArray expected;
    };
    static const char raw[] = "\x00\xff\x01\r\n[BANCO]\r\n\x00junk\r\nCAMINHO=/b.fdb\r\n";
    const QByteArray binary(raw, sizeof raw - 1);
    const Case cases[] = {
        {"plain", "[BANCO]\r\nCAMINHO=C:\\Kavlo\\Kavlodb\\KAVLOAUDIO.FDB\r\n", "C:\\Kavlo\\Kavlodb\\KAVLOAUDIO.FDB"},
        {"case of section and key", "[banco]\ncaminho=server:/dados/audio.fdb\n", "server:/dados/audio.fdb"},
        {"blanks around", "  [ Banco ]  \n  Caminho =  /x/y.fdb  \n", "/x/y.fdb"},
        {"backslash escapes stay", "[BANCO]\nCAMINHO=C:\\novo\\temp\\t.fdb\n", "C:\\novo\\temp\\t.fdb"},
        {"other section first", "[OUTRA]\nCAMINHO=no\n[BANCO]\nCAMINHO=yes\n", "yes"},
        {"key in another section only", "[OUTRA]\nCAMINHO=no\n", ""},
        {"no section at all", "CAMINHO=/x.fdb\n", ""},
        {"garbage lines", "%%%\n[BANCO\n[BANCO]\n=x\nlixo\nCAMINHO=/ok.fdb\n", "/ok.fdb"},
        {"binary bytes", binary, "/b.fdb"},
        {"empty file", "", ""},
        {"value with equals sign", "[BANCO]\nCAMINHO=a=b\n", "a=b"},
        {"lone CR line ends", "[OUTRA]\rCAMINHO=no\r[BANCO]\rCAMINHO=/cr.fdb\r", "/cr.fdb"},
        // Some Windows editors save a UTF-8 byte-order mark in front of the first section.
        {"byte-order mark", "\xEF\xBB\xBF[BANCO]\r\nCAMINHO=/bom.fdb\r\n", "/bom.fdb"},
        {"byte-order mark and blanks", "\xEF\xBB\xBF  [BANCO]\nCAMINHO=/bom.fdb\n", "/bom.fdb"},
        {"byte-order mark before a blank line", "\xEF\xBB\xBF\r\n[BANCO]\r\nCAMINHO=/bom.fdb\r\n", "/bom.fdb"},
        {"byte-order mark inside is no blank", "[BANCO]\n\xEF\xBB\xBF" "CAMINHO=/x.fdb\n", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(db::IniFile::lookup(c.content, "BANCO", "CAMINHO"), c.expected) << c.name;
}

} // namespace
