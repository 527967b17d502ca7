#include "report/export/HtmlText.h"

#include <QUrl>

namespace report::html {

QString escape(const QString& text)
{
    return text.toHtmlEscaped();
}

QString mm(double value)
{
    return QString::number(value, 'f', 2) + QStringLiteral("mm");
}

QString color(const QColor& value)
{
    return value.name(QColor::HexRgb);
}

QString fontStyle(const TextItem& text)
{
    QString style = QStringLiteral("font-family:'%1',Arial,sans-serif;font-size:%2pt;color:%3;")
                        .arg(escape(text.font.family), QString::number(text.font.pointSize, 'f', 1), color(text.color));
    if (text.font.bold)
        style += QStringLiteral("font-weight:bold;");
    if (text.font.italic)
        style += QStringLiteral("font-style:italic;");
    if (text.font.underline)
        style += QStringLiteral("text-decoration:underline;");
    if (text.background.isValid())
        style += QStringLiteral("background:%1;").arg(color(text.background));
    return style;
}

QString horizontalAlignment(Qt::Alignment alignment)
{
    if (alignment & Qt::AlignHCenter)
        return QStringLiteral("center");
    if (alignment & Qt::AlignRight)
        return QStringLiteral("right");
    return QStringLiteral("left");
}

QString pageHead(const QString& title, int pageIndex, int pageCount, const QString& extraStyle)
{
    return QStringLiteral("<!DOCTYPE html>\n<html lang=\"pt-BR\">\n<head>\n<meta charset=\"utf-8\">\n"
                          "<title>%1 - Página %2 de %3</title>\n<style>\n"
                          "body{font-family:Arial,sans-serif;margin:8px}\n"
                          "p.links{margin:4px 0;font-size:12pt}\n"
                          "p.links a{margin-right:1em}\n%4</style>\n</head>\n<body>\n")
        .arg(escape(title), QString::number(pageIndex + 1), QString::number(pageCount), extraStyle);
}

QString pageLinks(const QString& previousFile, const QString& nextFile)
{
    if (previousFile.isEmpty() && nextFile.isEmpty())
        return {};
    QString links = QStringLiteral("<p class=\"links\">");
    if (!previousFile.isEmpty())
        links += QStringLiteral("<a href=\"%1\">&lt;&lt;</a>")
                     .arg(escape(QString::fromLatin1(QUrl::toPercentEncoding(previousFile))));
    if (!nextFile.isEmpty())
        links += QStringLiteral("<a href=\"%1\">&gt;&gt;</a>")
                     .arg(escape(QString::fromLatin1(QUrl::toPercentEncoding(nextFile))));
    return links + QStringLiteral("</p>\n");
}

} // namespace report::html
