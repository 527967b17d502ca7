#include "core/TextLines.h"
#include "support/NamedCase.h"

#include <gtest/gtest.h>

#include <QList>

namespace {

struct LinesCase : testing_support::NamedCase {
    QByteArray text;
    QList<QByteArray> lines;
};

class TextLinesTest : public testing::TestWithParam<LinesCase> {};

TEST_P(TextLinesTest, SplitsAtEveryKindOfLineEnd)
{
    core::TextLines reader(GetParam().text);
    QList<QByteArray> lines;
    QByteArray line;
    while (reader.next(line))
        lines.append(line);
    EXPECT_EQ(lines, GetParam().lines);
    EXPECT_EQ(reader.position(), GetParam().text.size());
    // The same text with LF ends gives the same lines.
    const QByteArray lf = core::TextLines::withLfLineEnds(GetParam().text);
    EXPECT_FALSE(lf.contains('\r'));
    EXPECT_EQ(lf.count('\n'), qsizetype(GetParam().lines.size()) - (lf.isEmpty() || lf.endsWith('\n') ? 0 : 1));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextLinesTest,
    testing::Values(LinesCase{"Empty", "", {}}, LinesCase{"CrLf", "a\r\nb\r\n", {"a", "b"}},
                    LinesCase{"Lf", "a\nb\n", {"a", "b"}}, LinesCase{"LoneCr", "a\rb\rc\r", {"a", "b", "c"}},
                    LinesCase{"LastWithoutEnd", "a\r\nb", {"a", "b"}},
                    LinesCase{"Mixed", "a\r\nb\nc\rd", {"a", "b", "c", "d"}},
                    LinesCase{"CrCrIsAnEmptyLine", "a\r\rb", {"a", "", "b"}},
                    LinesCase{"LfCrIsTwoEnds", "a\n\rb", {"a", "", "b"}},
                    LinesCase{"OnlyEnds", "\r\n\r\n", {"", ""}},
                    LinesCase{"NulBytesStay", QByteArray("a\0b\rc", 5), {QByteArray("a\0b", 3), "c"}}),
    testing_support::CaseName());

} // namespace
