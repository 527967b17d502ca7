#include "LibraryFixture.h"

#include "core/FileFailure.h"
#include "db/TDMBanco.h"
#include "fb/Table.h"
#include "library/JingleListWriter.h"
#include "library/TDM_GeraTxtVinhetas.h"

#include <QBuffer>
#include <QDir>
#include <QFile>

#include <stdexcept>

namespace {

// The writer over the data module's table, without any window.
class JingleListWriter : public LibraryFixture {
protected:
    static Jingle row(qlonglong code) { return Jingle{code, "Vinheta", "00:15", "V", "vinheta.mp3", 1, 15}; }
    static QByteArray line(const QByteArray& code)
    {
        return code + QByteArray(10 - code.size(), ' ') + "Vinheta" + QByteArray(38, ' ') + "00:15" + "V" +
               "vinheta.mp3" + QByteArray(245, ' ') + "15" + QByteArray(8, ' ') + "\r\n";
    }
    static QByteArray lines(int from, int count)
    {
        QByteArray all;
        for (int code = from; code < from + count; ++code)
            all += line(QByteArray::number(code));
        return all;
    }
    void addRows(int count) const
    {
        QList<Jingle> rows;
        for (int code = 1; code <= count; ++code)
            rows << row(code);
        addJingles(rows);
    }
};

TEST_F(JingleListWriter, WritesTheSameListToBytesToADeviceAndToAFile)
{
    addRows(3);
    TDMBanco banco;
    TDM_GeraTxtVinhetas dataModule(banco);
    library::JingleListWriter writer(*dataModule.TB_Vinhetas);

    EXPECT_EQ(writer.toBytes(), lines(1, 3));

    QByteArray written;
    QBuffer buffer(&written);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
    writer.writeTo(buffer);
    EXPECT_EQ(written, lines(1, 3));

    folder.write("lista.txt", "anterior\r\n");
    writer.writeTo(folder.file("lista.txt"));
    EXPECT_EQ(folder.read("lista.txt"), lines(1, 3));
}

TEST_F(JingleListWriter, OpensAClosedTableAndReadsItFromTheFirstRow)
{
    addRows(2);
    TDMBanco banco;
    TDM_GeraTxtVinhetas dataModule(banco);
    dataModule.TB_Vinhetas->close();
    library::JingleListWriter writer(*dataModule.TB_Vinhetas);
    EXPECT_EQ(writer.toBytes(), lines(1, 2));
    EXPECT_EQ(writer.toBytes(), lines(1, 2)) << "a second list starts from the first row again";
}

TEST_F(JingleListWriter, ALongListIsWrittenInPiecesAndLetsTheCallerInBetween)
{
    addRows(1000); // about 320 KB: several pieces
    TDMBanco banco;
    TDM_GeraTxtVinhetas dataModule(banco);
    library::JingleListWriter writer(*dataModule.TB_Vinhetas);
    int calls = 0;
    writer.setBetweenRows([&calls] { ++calls; });

    writer.writeTo(folder.file("lista.txt"));

    EXPECT_EQ(folder.read("lista.txt"), lines(1, 1000));
    EXPECT_EQ(calls, 1000 / 64);
}

TEST_F(JingleListWriter, AFullDeviceRaisesAFailureNamingItsFile)
{
    addRows(300);
    TDMBanco banco;
    TDM_GeraTxtVinhetas dataModule(banco);
    library::JingleListWriter writer(*dataModule.TB_Vinhetas);
    QFile full("/dev/full");
    ASSERT_TRUE(full.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    try {
        writer.writeTo(full);
        ADD_FAILURE() << "the full device took the list";
    } catch (const core::FileFailure& failure) {
        EXPECT_EQ(QString::fromUtf8(failure.what()),
                  QString("Não foi possível gravar o arquivo /dev/full: %1").arg(full.errorString()));
        EXPECT_FALSE(full.errorString().isEmpty());
    }
}

TEST_F(JingleListWriter, ADatabaseErrorHalfwayLeavesThePreviousFile)
{
    addRows(5);
    audio->execute("ALTER TABLE TB_VINHETAS ADD FALHA COMPUTED BY (10 / (VIN_CODIGO - 3))");
    folder.write("lista.txt", "anterior\r\n");
    TDMBanco banco;
    TDM_GeraTxtVinhetas dataModule(banco);
    library::JingleListWriter writer(*dataModule.TB_Vinhetas);

    EXPECT_THROW(writer.writeTo(folder.file("lista.txt")), std::exception);
    EXPECT_EQ(folder.read("lista.txt"), QByteArray("anterior\r\n"));
    EXPECT_EQ(QDir(folder.path()).entryList({"lista*"}, QDir::Files | QDir::Hidden), QStringList{"lista.txt"})
        << "no temporary file stays behind";
}

} // namespace
