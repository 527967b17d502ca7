#include "core/Ansi.h"

#include <gtest/gtest.h>

namespace {

TEST(Ansi, DecodesAndEncodesTheStationsCodePage)
{
    // Windows-1252 differs from Latin-1 in 0x80-0x9F: 0x80 is the euro sign,
    // 0x93/0x94 the typographic quotes.
    const QByteArray bytes("Can\xe7\xe3o \x80 \x93x\x94");
    const QString text = QString::fromUtf8("Canção € “x”");
    EXPECT_EQ(core::Ansi::decode(bytes), text);
    EXPECT_EQ(core::Ansi::encode(text), bytes);
    EXPECT_EQ(core::Ansi::encode(core::Ansi::decode(QByteArray("\xff\xa0\x01", 3))), QByteArray("\xff\xa0\x01", 3));
}

} // namespace
