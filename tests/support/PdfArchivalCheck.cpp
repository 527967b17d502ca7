#include "support/PdfArchivalCheck.h"

#include "support/PdfProbe.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace testing_support {

void expectPdfA1b(const QString& path)
{
    SCOPED_TRACE(path.toStdString());
    // pdffonts: two header lines, then one line per font; "emb" is the
    // fourth column from the right ("emb sub uni object ID").
    const QStringList fonts = QString::fromUtf8(runTool(QStringLiteral("pdffonts"), {path})).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_GE(fonts.size(), 3) << "the proof draws text in at least one font";
    for (qsizetype i = 2; i < fonts.size(); ++i) {
        const QStringList columns = fonts[i].split(u' ', Qt::SkipEmptyParts);
        ASSERT_GE(columns.size(), 6) << fonts[i].toStdString();
        EXPECT_EQ(columns[columns.size() - 5], QStringLiteral("yes")) << "not embedded: " << fonts[i].toStdString();
    }

    const QString meta = QString::fromUtf8(runTool(QStringLiteral("pdfinfo"), {QStringLiteral("-meta"), path}));
    EXPECT_TRUE(meta.contains(QRegularExpression(QStringLiteral("pdfaid:part(=\"|>)1")))) << meta.toStdString();
    EXPECT_TRUE(meta.contains(QRegularExpression(QStringLiteral("pdfaid:conformance(=\"|>)B"))))
        << meta.toStdString();
    const QString info = QString::fromUtf8(runTool(QStringLiteral("pdfinfo"), {path}));
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("^Encrypted:\\s+no"),
                                                 QRegularExpression::MultilineOption)))
        << info.toStdString();

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.contains("/OutputIntents")) << "no output intent";
    EXPECT_TRUE(QRegularExpression(QStringLiteral("/S\\s*/GTS_PDFA1")).match(QString::fromLatin1(bytes)).hasMatch())
        << "the output intent is not PDF/A's";
    EXPECT_FALSE(bytes.contains("/Encrypt"));

    QProcess qpdf;
    qpdf.start(QStringLiteral("qpdf"), {QStringLiteral("--check"), path});
    ASSERT_TRUE(qpdf.waitForFinished(120000));
    const QString checked = QString::fromUtf8(qpdf.readAllStandardOutput() + qpdf.readAllStandardError());
    EXPECT_EQ(qpdf.exitCode(), 0) << checked.toStdString();
    EXPECT_TRUE(checked.contains(QStringLiteral("No syntax or stream encoding errors found"))) << checked.toStdString();
    EXPECT_FALSE(checked.contains(QStringLiteral("WARNING"))) << checked.toStdString();

    // pdfimages -list: two header lines, then one line per image; the third
    // column is "image", "mask", "smask" or "stencil".
    const QStringList images =
        QString::fromUtf8(runTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path})).split(u'\n', Qt::SkipEmptyParts);
    for (qsizetype i = 2; i < images.size(); ++i)
        EXPECT_NE(images[i].split(u' ', Qt::SkipEmptyParts).value(2), QStringLiteral("smask")) << images[i].toStdString();
}

} // namespace testing_support
