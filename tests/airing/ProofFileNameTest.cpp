#include "airing/ProofFileName.h"
#include "support/NamedCase.h"

#include <gtest/gtest.h>

using airing::ProofFileName;

namespace {

// What every common file system takes: no reserved character, no control
// character, no trailing dot or space, at most 120 bytes of UTF-8.
void expectSafe(const QString& name)
{
    EXPECT_LE(name.toUtf8().size(), ProofFileName::maxBytes) << name.toStdString();
    EXPECT_TRUE(name.endsWith(QStringLiteral(".pdf"))) << name.toStdString();
    EXPECT_EQ(QString::fromUtf8(name.toUtf8()), name) << "whole characters only";
    for (QChar c : name) {
        EXPECT_FALSE(QStringView(u"/\\:*?\"<>|").contains(c)) << name.toStdString();
        EXPECT_GE(c.unicode(), 0x20) << name.toStdString();
        EXPECT_FALSE(c.unicode() >= 0x7f && c.unicode() <= 0x9f) << name.toStdString();
    }
}

struct NameCase : testing_support::NamedCase {
    QByteArray contract;
    QByteArray client; // Windows-1252, as stored
    QString expected;  // empty: only checked for safety and length
};

class ProofFileNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(ProofFileNames, AreSafeForEveryCommonFileSystem)
{
    const NameCase& c = GetParam();
    ProofFileName names;
    const QString name = names.take(c.contract, c.client);
    expectSafe(name);
    if (!c.expected.isEmpty()) {
        EXPECT_EQ(name, c.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProofFileNames,
    ::testing::Values(
        NameCase{{"AccentsDecodedFromTheStationsCodePage"}, "1040", "Padaria P\xe3o Dourado", u"1040 - Padaria Pão Dourado.pdf"_qs},
        NameCase{{"Slash"}, "2001", "A/B", u"2001 - A_B.pdf"_qs},
        NameCase{{"ReservedCharacters"}, "2002", "\xc7\xe0:*?", u"2002 - Çà___.pdf"_qs},
        NameCase{{"EveryReservedCharacter"}, "7", "a/b\\c:d*e?f\"g<h>i|j", u"7 - a_b_c_d_e_f_g_h_i_j.pdf"_qs},
        NameCase{{"ControlCharacters"}, "8", "x\x01y\x7fz\x81w\tv", u"8 - x_y_z_w_v.pdf"_qs},
        NameCase{{"TrailingDotsAndSpaces"}, "9", "Loja Ltda. . ", u"9 - Loja Ltda.pdf"_qs},
        NameCase{{"SlashInTheContract"}, "10/2026", "Bar", u"10_2026 - Bar.pdf"_qs},
        NameCase{{"HundredAndTwentyCharacters"}, "1234567890", QByteArray(120, 'N'), {}},
        NameCase{{"ThreeByteCharactersCutWhole"}, "1234567890", QByteArray(45, '\x85'), {}},
        NameCase{{"CutBeforeATrailingSpace"}, "1", QByteArray(111, 'a') + " " + QByteArray(20, 'b'), u"1 - "_qs + QString(111, u'a') + u".pdf"_qs}),
    testing_support::CaseName());

TEST(ProofFileNameSet, NeverGivesOneNameToTwoContracts)
{
    ProofFileName names;
    const QString first = names.take("2005", "X/Y");
    const QString second = names.take("2005", "X:Y");   // the same once made safe
    const QString third = names.take("2005", "x?y");    // the same but for letter case
    const QString fourth = names.take("2005", "X*Y");
    EXPECT_EQ(first, u"2005 - X_Y.pdf"_qs);
    EXPECT_EQ(second, u"2005 - X_Y (2).pdf"_qs);
    EXPECT_EQ(third, u"2005 - x_y (3).pdf"_qs);
    EXPECT_EQ(fourth, u"2005 - X_Y (4).pdf"_qs);
}

TEST(ProofFileNameSet, KeepsTheNumberOfALongNameWithinTheLimit)
{
    ProofFileName names;
    const QByteArray client(45, '\x80'); // "€", three bytes each
    const QString first = names.take("1234567890", client);
    const QString second = names.take("1234567890", client + "x"); // cut to the same stem
    expectSafe(first);
    expectSafe(second);
    EXPECT_NE(first.toCaseFolded(), second.toCaseFolded());
    EXPECT_TRUE(second.endsWith(QStringLiteral(" (2).pdf"))) << second.toStdString();
}

} // namespace
