#include "support/PdfProbe.h"

#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace testing_support {

QByteArray runTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed: " << process.readAllStandardError().toStdString();
        return {};
    }
    return process.readAllStandardOutput();
}

QString PdfProbe::layoutText() const
{
    return QString::fromUtf8(runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path_, QStringLiteral("-")}));
}

QString PdfProbe::pageText(int page) const
{
    return QString::fromUtf8(runTool(QStringLiteral("pdftotext"),
                                     {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(page),
                                      QStringLiteral("-l"), QString::number(page), path_, QStringLiteral("-")}));
}

int PdfProbe::pageCount() const
{
    return info(QStringLiteral("Pages")).toInt();
}

QString PdfProbe::info(const QString& key) const
{
    const QString text = QString::fromUtf8(runTool(QStringLiteral("pdfinfo"), {path_}));
    for (const QString& line : text.split(QLatin1Char('\n')))
        if (line.startsWith(key + QLatin1Char(':')))
            return line.mid(key.size() + 1).trimmed();
    return {};
}

QStringList PdfProbe::images() const
{
    QStringList lines = QString::fromUtf8(runTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path_}))
                            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return lines.mid(2); // column titles and their rule
}

std::vector<PdfProbe::Word> PdfProbe::words() const
{
    const QByteArray html =
        runTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path_, QStringLiteral("-")});
    std::vector<Word> result;
    QXmlStreamReader xml(html);
    int page = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("page")) {
            ++page;
        } else if (xml.name() == QLatin1String("word")) {
            const auto a = xml.attributes();
            const double xMin = a.value(QLatin1String("xMin")).toDouble();
            const double yMin = a.value(QLatin1String("yMin")).toDouble();
            const double xMax = a.value(QLatin1String("xMax")).toDouble();
            const double yMax = a.value(QLatin1String("yMax")).toDouble();
            result.push_back({page, QRectF(QPointF(xMin, yMin), QPointF(xMax, yMax)), xml.readElementText()});
        }
    }
    return result;
}

} // namespace testing_support
