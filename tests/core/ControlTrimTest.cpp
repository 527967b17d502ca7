#include "core/ControlTrim.h"
#include "support/NamedCase.h"


#include <gtest/gtest.h>

namespace {

TEST(ControlTrim, RemovesControlsAndBlanksAtBothEndsOnly)
{
    EXPECT_EQ(core::ControlTrim::trimmed(QString("\x01\t id with space \r\n")), QString("id with space"));
    EXPECT_EQ(core::ControlTrim::trimmed(QString("   ")), QString());
    EXPECT_EQ(core::ControlTrim::trimmed(QString("abc")), QString("abc"));
}

struct TrimCase : testing_support::NamedCase {
    QByteArray text;
    QByteArray bothEnds;
    QByteArray end;
};

class ControlTrimOfBytes : public ::testing::TestWithParam<TrimCase> {};

TEST_P(ControlTrimOfBytes, CutsEveryByteOfCode32AndBelowAtTheEnds)
{
    const TrimCase& c = GetParam();
    EXPECT_EQ(core::ControlTrim::trimmed(c.text), c.bothEnds);
    EXPECT_EQ(core::ControlTrim::trimmedEnd(c.text).toByteArray(), c.end);
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, ControlTrimOfBytes,
    ::testing::Values(TrimCase{"Empty", "", "", ""},
                      TrimCase{"OnlyBlanksAndControls", " \t\r\n\x1a\x01 ", "", ""},
                      TrimCase{"LineEndAndEndOfFileMark", "14/12/2026\r\n\x1a", "14/12/2026", "14/12/2026"},
                      TrimCase{"LeadingKeptByEndOnly", "  12:00 ", "12:00", "  12:00"},
                      TrimCase{"InnerControlsStay", "\ta\tb\t", "a\tb", "\ta\tb"},
                      // 0x7F and the high bytes are characters of the code page, not controls here.
                      TrimCase{"DeleteAndHighBytesStay", "\x7f" "a\xa0\xff", "\x7f" "a\xa0\xff", "\x7f" "a\xa0\xff"},
                      TrimCase{"NulAtTheEnd", QByteArray("ab\0", 3), "ab", "ab"}),
    testing_support::CaseName());

} // namespace
