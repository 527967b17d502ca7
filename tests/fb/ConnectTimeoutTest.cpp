#include "fb/ConnectTimeout.h"
#include "support/NamedCase.h"

#include <gtest/gtest.h>

#include <QByteArray>

namespace {

struct SettingCase : testing_support::NamedCase {
    QByteArray value; // null: the variable is not set
    int seconds;
};

class ConnectTimeoutTest : public testing::TestWithParam<SettingCase> {
protected:
    void TearDown() override { qunsetenv(fb::ConnectTimeout::kVariable); }
};

TEST_P(ConnectTimeoutTest, ReadsTheSettingOrFallsBackToTheDefault)
{
    if (GetParam().value.isNull())
        qunsetenv(fb::ConnectTimeout::kVariable);
    else
        qputenv(fb::ConnectTimeout::kVariable, GetParam().value);
    EXPECT_EQ(fb::ConnectTimeout::seconds(), GetParam().seconds);
}

INSTANTIATE_TEST_SUITE_P(Values, ConnectTimeoutTest,
                         testing::Values(SettingCase{"NotSet", QByteArray(), 15}, SettingCase{"Empty", "", 15},
                                         SettingCase{"Two", "2", 2}, SettingCase{"Blanks", " 30 ", 30},
                                         SettingCase{"Zero", "0", 15}, SettingCase{"Negative", "-5", 15},
                                         SettingCase{"TooLong", "3601", 15}, SettingCase{"Longest", "3600", 3600},
                                         SettingCase{"Words", "fifteen", 15}, SettingCase{"Fraction", "2.5", 15}),
                         testing_support::CaseName());

} // namespace
