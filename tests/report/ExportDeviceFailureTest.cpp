// Bad names and failed writes: a clear message, nothing half-written, an
// older file left as it was. Also the list of formats and the one-stream
// entry point.

#include "ExportProofFixture.h"
#include "LayoutFixtures.h"
#include "report/Report.h"
#include "support/ExportReaders.h"
#include "support/NamedCase.h"

#include "core/UnfinishedFiles.h"
#include "report/export/ExportError.h"
#include "report/export/ExportFormats.h"
#include "report/export/HtmlDevice.h"
#include "report/export/ImageDevice.h"
#include "report/export/LotusDevice.h"
#include "report/export/PdfDevice.h"
#include "report/export/RtfDevice.h"
#include "report/export/StagedFiles.h"
#include "report/export/XlsDevice.h"
#include "report/export/XlsxDevice.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include <sys/mount.h>
#include <unistd.h>

using namespace export_test;

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeOld(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("arquivo anterior");
}

QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// The message of the export's failure, empty when it wrote.
QString failureOf(const report::ExportDevice& device, const QString& fileName)
{
    try {
        device.writeToFile(threePageProof().document, fileName);
    } catch (const report::ExportError& error) {
        return error.text();
    }
    return {};
}

struct DeviceCase : testing_support::NamedCase {
    std::function<std::unique_ptr<report::ExportDevice>()> device;
};

const DeviceCase deviceCases[] = {
    {"Xls", [] { return std::make_unique<report::XlsDevice>(); }},
    {"Xlsx", [] { return std::make_unique<report::XlsxDevice>(); }},
    {"Wk1", [] { return std::make_unique<report::LotusDevice>(report::LotusDevice::Kind::Lotus123); }},
    {"Rtf", [] { return std::make_unique<report::RtfDevice>(); }},
    {"Html", [] { return std::make_unique<report::HtmlDevice>(); }},
    {"Bmp", [] { return std::make_unique<report::ImageDevice>(report::ImageDevice::Kind::Bmp); }},
};

class BadName : public testing::TestWithParam<DeviceCase> {};

TEST_P(BadName, AFolderOfThatNameIsRefusedAndNothingWritten)
{
    QTemporaryDir folder;
    const auto device = GetParam().device();
    const QString name = folder.filePath(QStringLiteral("prova.") + device->extension());
    ASSERT_TRUE(QDir().mkdir(name));
    const QString message = failureOf(*device, name);
    EXPECT_TRUE(message.contains(QStringLiteral("já existe uma pasta com este nome"))) << message.toStdString();
    EXPECT_TRUE(message.contains(name));
    EXPECT_EQ(entries(folder.path()), QStringList{QFileInfo(name).fileName()});
    EXPECT_TRUE(entries(name).isEmpty());
}

TEST_P(BadName, AMissingFolderIsNamedAndNotMade)
{
    QTemporaryDir folder;
    const auto device = GetParam().device();
    const QString missing = folder.filePath(QStringLiteral("não existe"));
    const QString message = failureOf(*device, missing + QStringLiteral("/prova.") + device->extension());
    EXPECT_TRUE(message.contains(QStringLiteral("a pasta \"%1\" não existe").arg(missing))) << message.toStdString();
    EXPECT_TRUE(entries(folder.path()).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Formats, BadName, testing::ValuesIn(deviceCases), testing_support::CaseName());

class Cancel : public testing::TestWithParam<DeviceCase> {};

TEST_P(Cancel, StoppingAfterTheSecondPageLeavesNoFileAndTheOlderOneIntact)
{
    QTemporaryDir folder;
    auto device = GetParam().device();
    const QString name = folder.filePath(QStringLiteral("prova.") + device->extension());
    writeOld(name);
    std::vector<std::pair<int, int>> calls;
    device->setProgress([&](int done, int total) {
        calls.emplace_back(done, total);
        return done < 2;
    });
    EXPECT_THROW(device->writeToFile(threePageProof().document, name), report::ExportCancelled);
    EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}}));
    EXPECT_EQ(readAll(name), QByteArray("arquivo anterior"));
    EXPECT_EQ(entries(folder.path()), QStringList{QFileInfo(name).fileName()});
}

TEST_P(Cancel, AProgressThatGoesOnSeesEveryPage)
{
    QTemporaryDir folder;
    auto device = GetParam().device();
    int last = 0;
    device->setProgress([&](int done, int) {
        last = done;
        return true;
    });
    device->writeToFile(threePageProof().document, folder.filePath(QStringLiteral("prova.") + device->extension()));
    EXPECT_EQ(last, 3);
}

INSTANTIATE_TEST_SUITE_P(Formats, Cancel, testing::ValuesIn(deviceCases), testing_support::CaseName());

TEST(BadName, ALaterPageNamedLikeAFolderStopsTheExportBeforeItBegins)
{
    QTemporaryDir folder;
    ASSERT_TRUE(QDir().mkdir(folder.filePath(QStringLiteral("prova3.htm"))));
    const QString message = failureOf(report::HtmlDevice(), folder.filePath(QStringLiteral("prova.htm")));
    EXPECT_TRUE(message.contains(QStringLiteral("prova3.htm"))) << message.toStdString();
    EXPECT_EQ(entries(folder.path()), QStringList{QStringLiteral("prova3.htm")});
}

// A folder of its own file system, so that a test can make it read-only or
// full whoever runs it (root ignores permissions). Tests skip where the
// machine lets them mount nothing.
class SmallFileSystem {
public:
    explicit SmallFileSystem(const char* size)
    {
        const QByteArray path = QFile::encodeName(folder_.path());
        const QByteArray options = QByteArray("size=") + size;
        mounted_ = ::mount("tmpfs", path.constData(), "tmpfs", 0, options.constData()) == 0;
    }
    ~SmallFileSystem()
    {
        if (mounted_)
            ::umount2(QFile::encodeName(folder_.path()).constData(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }
    QString path() const { return folder_.path(); }
    bool makeReadOnly()
    {
        const QByteArray path = QFile::encodeName(folder_.path());
        return ::mount("tmpfs", path.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

private:
    QTemporaryDir folder_;
    bool mounted_ = false;
};

TEST_P(BadName, AReadOnlyFolderKeepsTheOlderFileAndGetsNoOther)
{
    const auto device = GetParam().device();
    const QString fileName = QStringLiteral("prova.") + device->extension();
    SmallFileSystem disk("4m");
    QTemporaryDir plain;
    QString folder;
    if (disk.mounted()) {
        folder = disk.path();
        writeOld(folder + QLatin1Char('/') + fileName);
        ASSERT_TRUE(disk.makeReadOnly());
    } else if (::geteuid() != 0) {
        folder = plain.path();
        writeOld(folder + QLatin1Char('/') + fileName);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    } else {
        GTEST_SKIP() << "no way to make a read-only folder here";
    }
    const QString message = failureOf(*device, folder + QLatin1Char('/') + fileName);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_TRUE(message.startsWith(QStringLiteral("Não foi possível gravar o arquivo \"%1").arg(folder)))
        << message.toStdString();
    EXPECT_EQ(readAll(folder + QLatin1Char('/') + fileName), QByteArray("arquivo anterior"));
    EXPECT_EQ(entries(folder), QStringList{fileName});
}

TEST(FullDisk, APageThatDoesNotFitUndoesThePagesBeforeIt)
{
    // Room for the older file and one page image, not for three.
    SmallFileSystem disk("2m");
    if (!disk.mounted())
        GTEST_SKIP() << "cannot mount a small file system here";
    const QString first = disk.path() + QStringLiteral("/prova.bmp");
    writeOld(first);
    const QString message = failureOf(report::ImageDevice(report::ImageDevice::Kind::Bmp), first);
    EXPECT_TRUE(message.contains(QStringLiteral("prova"))) << message.toStdString();
    EXPECT_EQ(readAll(first), QByteArray("arquivo anterior"));
    EXPECT_EQ(entries(disk.path()), QStringList{QStringLiteral("prova.bmp")});
}

TEST(FullDisk, AWorkbookThatDoesNotFitLeavesTheOlderOne)
{
    SmallFileSystem disk("16k");
    if (!disk.mounted())
        GTEST_SKIP() << "cannot mount a small file system here";
    const QString name = disk.path() + QStringLiteral("/prova.xls");
    writeOld(name);
    const QString message = failureOf(report::XlsDevice(), name);
    EXPECT_TRUE(message.contains(name)) << message.toStdString();
    EXPECT_EQ(readAll(name), QByteArray("arquivo anterior"));
    EXPECT_EQ(entries(disk.path()), QStringList{QStringLiteral("prova.xls")});
}

// An older file of the name that nobody may write is refused with its name,
// whatever format, and whoever runs the export (root included): renaming
// over it would replace it without a word.
TEST_P(BadName, AReadOnlyFileIsRefusedAndKept)
{
    QTemporaryDir folder;
    const auto device = GetParam().device();
    const QString name = folder.filePath(QStringLiteral("prova.") + device->extension());
    writeOld(name);
    ASSERT_TRUE(QFile::setPermissions(name, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    const QString message = failureOf(*device, name);
    EXPECT_TRUE(message.contains(name)) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("somente leitura"))) << message.toStdString();
    EXPECT_EQ(readAll(name), QByteArray("arquivo anterior"));
    EXPECT_EQ(entries(folder.path()), QStringList{QFileInfo(name).fileName()});
}

TEST(BadName, AReadOnlyLaterPageStopsThePerPageExportBeforeItBegins)
{
    QTemporaryDir folder;
    const QString later = folder.filePath(QStringLiteral("prova2.bmp"));
    writeOld(later);
    ASSERT_TRUE(QFile::setPermissions(later, QFile::ReadOwner));
    const QString message = failureOf(report::ImageDevice(report::ImageDevice::Kind::Bmp),
                                      folder.filePath(QStringLiteral("prova.bmp")));
    EXPECT_TRUE(message.contains(later)) << message.toStdString();
    EXPECT_EQ(readAll(later), QByteArray("arquivo anterior"));
    EXPECT_EQ(entries(folder.path()), QStringList{QStringLiteral("prova2.bmp")});
}

// A disk too small for the export: the message names the file and the
// system's reason, nothing is left under the real name, and an older file
// of that name stays as it was.
struct FullDiskCase : testing_support::NamedCase {
    std::function<std::unique_ptr<report::ExportDevice>()> device;
    const char* size;
    int days; // of 200 airings each
};

const FullDiskCase fullDiskCases[] = {
    {"Pdf", [] { return std::make_unique<report::PdfDevice>(); }, "64k", 45},
    {"Bmp", [] { return std::make_unique<report::ImageDevice>(report::ImageDevice::Kind::Bmp); }, "64k", 3},
    {"Jpg", [] { return std::make_unique<report::ImageDevice>(report::ImageDevice::Kind::Jpeg); }, "64k", 45},
    {"Rtf", [] { return std::make_unique<report::RtfDevice>(); }, "64k", 45},
    {"Xls", [] { return std::make_unique<report::XlsDevice>(); }, "64k", 45},
};

class FullDiskFormat : public testing::TestWithParam<FullDiskCase> {};

TEST_P(FullDiskFormat, TheMessageNamesTheFileAndTheSystemsReason)
{
    SmallFileSystem disk(GetParam().size);
    if (!disk.mounted())
        GTEST_SKIP() << "cannot mount a small file system here";
    const auto device = GetParam().device();
    const QString name = disk.path() + QStringLiteral("/prova.") + device->extension();
    writeOld(name);
    QString message;
    try {
        device->writeToFile(makeProof(GetParam().days, 200).document, name);
    } catch (const report::ExportError& error) {
        message = error.text();
    }
    EXPECT_TRUE(message.contains(QStringLiteral("prova"))) << message.toStdString();
    EXPECT_TRUE(message.contains(qt_error_string(ENOSPC))) << message.toStdString();
    EXPECT_EQ(readAll(name), QByteArray("arquivo anterior"));
    EXPECT_EQ(entries(disk.path()), QStringList{QFileInfo(name).fileName()});
}

INSTANTIATE_TEST_SUITE_P(Formats, FullDiskFormat, testing::ValuesIn(fullDiskCases), testing_support::CaseName());

TEST(FullDisk, APdfWrittenPageByPageNamesTheFileAndTheReasonAndKeepsTheOlderOne)
{
    SmallFileSystem disk("64k");
    if (!disk.mounted())
        GTEST_SKIP() << "cannot mount a small file system here";
    const QString name = disk.path() + QStringLiteral("/prova.pdf");
    writeOld(name);
    report::Report report;
    report.setLayout(layout_fixtures::parse(layout_fixtures::columnsTemplate));
    report::MemoryPipeline rows = layout_fixtures::rowsOf(5000);
    report.addPipeline(QStringLiteral("Rows"), &rows);
    QString message;
    try {
        report::PdfDevice().writeReportToFile(report, QString(), name);
    } catch (const report::ExportError& error) {
        message = error.text();
    }
    EXPECT_TRUE(message.contains(name)) << message.toStdString();
    EXPECT_TRUE(message.contains(qt_error_string(ENOSPC))) << message.toStdString();
    EXPECT_EQ(readAll(name), QByteArray("arquivo anterior"));
    EXPECT_EQ(entries(disk.path()), QStringList{QStringLiteral("prova.pdf")});
}

// A one-file format writes the same bytes to a stream as to a file.
class OneStream : public testing::TestWithParam<DeviceCase> {};

TEST_P(OneStream, TheStreamHoldsWhatTheFileHolds)
{
    const auto device = GetParam().device();
    ASSERT_TRUE(device->isSingleFile());
    QTemporaryDir folder;
    const QString name = folder.filePath(QStringLiteral("prova.") + device->extension());
    device->writeToFile(threePageProof().document, name);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    device->writeToDevice(threePageProof().document, buffer);
    if (QString::fromLatin1(GetParam().name) == QStringLiteral("Xlsx")) {
        // The zip stamps the time: compare sizes and the signature.
        EXPECT_NEAR(static_cast<double>(buffer.data().size()), static_cast<double>(readAll(name).size()), 64);
        EXPECT_TRUE(buffer.data().startsWith("PK"));
    } else {
        EXPECT_EQ(buffer.data(), readAll(name));
    }
}

const DeviceCase oneStreamCases[] = {deviceCases[0], deviceCases[1], deviceCases[2], deviceCases[3]};

INSTANTIATE_TEST_SUITE_P(Formats, OneStream, testing::ValuesIn(oneStreamCases), testing_support::CaseName());

TEST(OneStream, PerPageFormatsRefuseAStream)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_THROW(report::HtmlDevice().writeToDevice(threePageProof().document, buffer), report::ExportError);
    EXPECT_TRUE(buffer.data().isEmpty());
}

TEST(ExportFormats, PdfFirstThenEveryFormatOfTheDialog)
{
    QStringList ids;
    QStringList extensions;
    for (const report::ExportFormat& format : report::exportFormats()) {
        ids << format.id;
        extensions << format.extension;
        EXPECT_TRUE(format.filter.endsWith(QStringLiteral("(*.%1)").arg(format.extension))) << format.filter.toStdString();
        if (format.id == QStringLiteral("pdf"))
            continue;
        const auto device = format.create();
        ASSERT_TRUE(device);
        EXPECT_EQ(device->extension(), format.extension);
        EXPECT_EQ(device->formatName(), format.name);
    }
    EXPECT_EQ(ids, (QStringList{"pdf", "htm", "css", "rtf", "wk1", "wq1", "xls", "xlsx", "bmp", "jpg", "tif"}));
    EXPECT_EQ(extensions, (QStringList{"pdf", "htm", "htm", "rtf", "wk1", "wq1", "xls", "xlsx", "bmp", "jpg", "tif"}));
}

TEST(LotusWorksheet, AReportLongerThanTheSheetIsRefusedWithItsSize)
{
    // 400 days of 200 airings, nine to a line: more lines than a 1-2-3
    // worksheet holds.
    const ProofDocument big = makeProof(400, 200);
    QTemporaryDir folder;
    const QString name = folder.filePath(QStringLiteral("grande.wk1"));
    try {
        report::LotusDevice(report::LotusDevice::Kind::Lotus123).writeToFile(big.document, name);
        FAIL() << "written";
    } catch (const report::ExportError& error) {
        // Numbers as a Brazilian reader writes them.
        EXPECT_TRUE(error.text().contains(QStringLiteral("8.192 linhas"))) << error.text().toStdString();
        EXPECT_TRUE(error.text().contains(QRegularExpression(QStringLiteral("o relatório tem \\d{1,3}(\\.\\d{3})+ linhas"))))
            << error.text().toStdString();
    }
    EXPECT_TRUE(entries(folder.path()).isEmpty());
}

} // namespace

// A run ended by a signal removes the files still being written (the
// termination path calls UnfinishedFiles::removeAll), and only those: the
// files of an export already given their real names stay.
TEST(EndedRun, TheTemporariesOfAnExportUnderWayAreRemovedAndFinishedFilesStay)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString finished = folder.filePath(QStringLiteral("pronto.txt"));
    const QString underWay = folder.filePath(QStringLiteral("parcial.txt"));
    {
        report::StagedFiles done;
        done.open(finished).write("completo");
        done.commit();
    }
    report::StagedFiles pending;
    pending.open(underWay).write("metade");
    ASSERT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 2); // the finished file and one temporary

    core::UnfinishedFiles::removeAll();

    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("pronto.txt")});
    EXPECT_EQ(readAll(finished), QByteArray("completo"));
}
