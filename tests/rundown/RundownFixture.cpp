#include "RundownFixture.h"

#include "db/TDMBanco.h"
#include "rundown/TDM_Breaks.h"
#include "rundown/TFBreakRoteiroAutomatico.h"
#include "rundown/TFBreaks.h"
#include "core/Clock.h"

#include <QDateTime>
#include <QTest>
#include <algorithm>

void RundownFixture::SetUp()
{
    core::Clock::reset();
    TaskFixture::SetUp();
}

void RundownFixture::TearDown()
{
    core::Clock::reset();
    TaskFixture::TearDown();
}

void RundownFixture::addBreaks(const std::vector<std::string>& breaks) const
{
    int code = 100000;
    for (const std::string& text : breaks) {
        const QList<QByteArray> parts = QByteArray::fromStdString(text).split('|');
        audio->execute("INSERT INTO TB_BREAK (BREAK_CODIGO, BREAK_DATA, BREAK_BREAK, BREAK_DURACAO) VALUES (" +
                       QByteArray::number(code++) + ", '" + parts.value(0) + "', '" + parts.value(1) + "', '" +
                       parts.value(2) + "')");
    }
}

std::vector<std::string> RundownFixture::breaks() const
{
    std::vector<std::string> result;
    for (const QVariantList& values :
         audio->rows("SELECT BREAK_DATA, BREAK_BREAK, BREAK_DURACAO, BREAK_SEGUNDOS FROM TB_BREAK")) {
        auto text = [](const QVariant& value) {
            return value.isNull() ? QByteArray("<null>") : value.toByteArray();
        };
        EXPECT_TRUE(values[3].isNull()) << "BREAK_SEGUNDOS is left unassigned";
        EXPECT_EQ(values[0].toDateTime().time(), QTime(0, 0));
        result.push_back((values[0].toDateTime().date().toString("yyyy-MM-dd").toLatin1() + '|' + text(values[1]) +
                          '|' + text(values[2]))
                             .toStdString());
    }
    std::sort(result.begin(), result.end());
    return result;
}

std::vector<qlonglong> RundownFixture::codes() const
{
    std::vector<qlonglong> result;
    for (const QVariantList& values : audio->rows("SELECT BREAK_CODIGO FROM TB_BREAK ORDER BY 1"))
        result.push_back(values[0].toLongLong());
    return result;
}

std::string RundownFixture::row(const QDate& date, const char* time, const char* duration)
{
    return date.toString("yyyy-MM-dd").toStdString() + '|' + time + '|' + duration;
}

void RundownFixture::runBreaks() const
{
    TDMBanco banco;
    TDM_Breaks breaks(banco);
    TFBreaks window(&breaks);
    window.show();
}

void RundownFixture::runAutomatic() const
{
    TDMBanco banco;
    TDM_Breaks breaks(banco);
    TFBreakRoteiroAutomatico window(&breaks);
    window.show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }, 20000)) << "the window closes itself";
}
