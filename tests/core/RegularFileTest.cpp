#include "core/RegularFile.h"
#include "support/NamedCase.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

struct KindCase : testing_support::NamedCase {
    // Makes the thing to read inside the folder and gives its path.
    QString (*make)(const QString& folder);
    bool read; // false: refused, with a reason
};

QString regular(const QString& folder)
{
    QFile file(folder + "/a.txt");
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("one\r\ntwo\0three", 14));
    return file.fileName();
}

QString empty(const QString& folder)
{
    QFile file(folder + "/empty.txt");
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    return file.fileName();
}

QString missing(const QString& folder)
{
    return folder + "/missing.txt";
}

QString subfolder(const QString& folder)
{
    EXPECT_TRUE(QDir(folder).mkdir("sub.txt"));
    return folder + "/sub.txt";
}

QString fifo(const QString& folder)
{
    const QString path = folder + "/pipe.txt";
    EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    return path;
}

QString devZero(const QString&)
{
    return "/dev/zero";
}

QString linkToRegular(const QString& folder)
{
    EXPECT_TRUE(QFile::link(regular(folder), folder + "/link.txt"));
    return folder + "/link.txt";
}

class RegularFileTest : public testing::TestWithParam<KindCase> {};

TEST_P(RegularFileTest, ReadsOnlyRegularFiles)
{
    QTemporaryDir folder;
    const QString path = GetParam().make(folder.path());
    QByteArray content = "left over";
    const QString reason = core::RegularFile::read(path, content);
    if (GetParam().read) {
        EXPECT_TRUE(reason.isEmpty()) << reason.toStdString();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(content, file.readAll());
    } else {
        EXPECT_FALSE(reason.isEmpty());
        EXPECT_TRUE(content.isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, RegularFileTest,
                         testing::Values(KindCase{"Regular", regular, true}, KindCase{"Empty", empty, true},
                                         KindCase{"LinkToRegular", linkToRegular, true},
                                         KindCase{"Missing", missing, false}, KindCase{"Folder", subfolder, false},
                                         KindCase{"Fifo", fifo, false}, KindCase{"DevZero", devZero, false}),
                         testing_support::CaseName());

// The reasons are the system's, as QFile gives them, where the system has one.
TEST(RegularFileReason, IsTheSystemsForAMissingFileAndAFolder)
{
    QTemporaryDir folder;
    QByteArray content;
    QFile absent(missing(folder.path()));
    EXPECT_FALSE(absent.open(QIODevice::ReadOnly));
    EXPECT_EQ(core::RegularFile::read(absent.fileName(), content), absent.errorString());
    QFile sub(subfolder(folder.path()));
    EXPECT_FALSE(sub.open(QIODevice::ReadOnly));
    EXPECT_EQ(core::RegularFile::read(sub.fileName(), content), sub.errorString());
}

} // namespace
