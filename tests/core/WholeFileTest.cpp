#include "core/FileFailure.h"
#include "core/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <stdexcept>

#include <sys/resource.h>

namespace {

class WholeFile : public ::testing::Test {
protected:
    QTemporaryDir folder;

    QString path(const QString& name) const { return QDir(folder.path()).filePath(name); }

    void put(const QString& name, const QByteArray& content) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(content), content.size());
    }

    QStringList entries() const { return QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden); }

    // The message of the failure an action raises; empty when it raised none.
    template <typename Action>
    static QString failureOf(Action action)
    {
        try {
            action();
        } catch (const core::FileFailure& failure) {
            return QString::fromUtf8(failure.what());
        }
        return QString();
    }
};

TEST_F(WholeFile, ReadsEveryByteAsItIs)
{
    const QByteArray content("linha 1\r\nCan\xe7\xe3o\x1a\0fim", 20);
    put("dados.txt", content);
    EXPECT_EQ(core::WholeFile::read(path("dados.txt")), content);
}

TEST_F(WholeFile, AFileThatCannotBeReadIsNamedWithTheSystemsReason)
{
    const QString missing = path("falta.txt");
    const QString text = failureOf([&] { core::WholeFile::read(missing); });
    // The reason is the system's, in the language the program runs in.
    QFile probe(missing);
    probe.open(QIODevice::ReadOnly);
    EXPECT_EQ(text, QString("Não foi possível ler o arquivo %1: %2").arg(missing, probe.errorString())) << text.toStdString();
    EXPECT_FALSE(probe.errorString().isEmpty());
    QDir(folder.path()).mkdir("pasta");
    EXPECT_TRUE(failureOf([&] { core::WholeFile::read(path("pasta")); }).startsWith("Não foi possível ler o arquivo " + path("pasta") + ": "));
}

TEST_F(WholeFile, WritingReplacesTheWholeFileAndLeavesNoTemporaryFile)
{
    put("lista.txt", QByteArray("antiga e mais longa\r\n").repeated(50));
    core::WholeFile::write(path("lista.txt"), "nova\r\n");
    EXPECT_EQ(core::WholeFile::read(path("lista.txt")), QByteArray("nova\r\n"));
    core::WholeFile::write(path("vazia.txt"), QByteArray());
    EXPECT_EQ(core::WholeFile::read(path("vazia.txt")), QByteArray());
    EXPECT_EQ(entries(), (QStringList{"lista.txt", "vazia.txt"}));
}

TEST_F(WholeFile, AFailedProducerLeavesThePreviousFileAsItWas)
{
    put("lista.txt", "anterior\r\n");
    EXPECT_THROW(core::WholeFile::write(path("lista.txt"),
                                        [](QIODevice& device) {
                                            core::WholeFile::writeAll(device, QByteArray(100000, 'x'));
                                            throw std::runtime_error("falha no meio");
                                        }),
                 std::runtime_error);
    EXPECT_EQ(core::WholeFile::read(path("lista.txt")), QByteArray("anterior\r\n"));
    EXPECT_EQ(entries(), QStringList{"lista.txt"});
}

TEST_F(WholeFile, AFileThatCannotBeWrittenIsNamedAndNothingIsLeft)
{
    // The target's name is held by a folder; then the folder itself is missing.
    QDir(folder.path()).mkpath("lista.txt/dentro");
    const QString held = failureOf([&] { core::WholeFile::write(path("lista.txt"), "x"); });
    EXPECT_TRUE(held.startsWith("Não foi possível gravar o arquivo " + path("lista.txt") + ": ")) << held.toStdString();
    EXPECT_TRUE(QFileInfo(path("lista.txt")).isDir());

    const QString noFolder = failureOf([&] { core::WholeFile::write(path("falta/lista.txt"), "x"); });
    EXPECT_TRUE(noFolder.startsWith("Não foi possível gravar o arquivo " + path("falta/lista.txt") + ": "))
        << noFolder.toStdString();
    EXPECT_EQ(entries(), QStringList{"lista.txt"});
}

TEST_F(WholeFile, AShortWriteIsNamedWithTheDevicesFile)
{
    QFile full("/dev/full");
    ASSERT_TRUE(full.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QString text = failureOf([&] { core::WholeFile::writeAll(full, "bytes"); });
    EXPECT_EQ(text, QString("Não foi possível gravar o arquivo /dev/full: %1").arg(qt_error_string(ENOSPC)))
        << text.toStdString();
}

// A limit reached halfway (as a disk that fills up): the system takes part of
// the write without an error and refuses only the rest. The file size limit
// of this process stands in for the disk; it binds the super-user too.
TEST_F(WholeFile, AWriteCutShortHalfwayNamesTheSystemsReason)
{
    put("lista.txt", "anterior\r\n");
    struct rlimit before {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    struct rlimit limited = before;
    limited.rlim_cur = 64 * 1024;
    // Past the limit the system sends a signal that would end the process.
    const sighandler_t handler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    const QString text = failureOf([&] { core::WholeFile::write(path("lista.txt"), QByteArray(128 * 1024, 'x')); });
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, handler);

    EXPECT_EQ(text, QString("Não foi possível gravar o arquivo %1: %2").arg(path("lista.txt"), qt_error_string(EFBIG)))
        << text.toStdString();
    EXPECT_EQ(core::WholeFile::read(path("lista.txt")), QByteArray("anterior\r\n"));
    EXPECT_EQ(entries(), QStringList{"lista.txt"});
}

TEST_F(WholeFile, RemovingAMissingFileIsNamed)
{
    put("some.txt", "x");
    core::WholeFile::remove(path("some.txt"));
    EXPECT_TRUE(entries().isEmpty());
    EXPECT_TRUE(failureOf([&] { core::WholeFile::remove(path("some.txt")); })
                    .startsWith("Não foi possível apagar o arquivo " + path("some.txt") + ": "));
}

} // namespace
