#include "core/ShortDateFormat.h"

#include <gtest/gtest.h>

namespace {

TEST(ShortDate, ConvertsWithTheFormatInForce)
{
    core::ShortDateFormat::set("dd/MM/yyyy", '/');
    EXPECT_EQ(core::ShortDateFormat::toText(QDate(2026, 12, 4)), QString("04/12/2026"));
    EXPECT_EQ(core::ShortDateFormat::parse("14/12/2026"), QDate(2026, 12, 14));
    EXPECT_EQ(core::ShortDateFormat::parse(" 1/2/2026 "), QDate(2026, 2, 1));
    for (const char* bad : {"", "31/02/2026", "14-12-2026", "14/12/2026\r\n15/12/2026", "ab/cd/efgh", "1412"}) {
        try {
            core::ShortDateFormat::parse(bad);
            ADD_FAILURE() << "accepted " << bad;
        } catch (const core::DateConversionError& error) {
            EXPECT_TRUE(QString::fromUtf8(error.what()).contains(QString::fromLatin1(bad).left(5))) << error.what();
        }
    }
    core::ShortDateFormat::set("MM/dd/yyyy", '/');
    EXPECT_EQ(core::ShortDateFormat::parse("12/14/2026"), QDate(2026, 12, 14));
    EXPECT_EQ(core::ShortDateFormat::toText(QDate(2026, 12, 4)), QString("12/04/2026"));
    core::ShortDateFormat::set("dd/MM/yyyy", '/');
}

} // namespace
