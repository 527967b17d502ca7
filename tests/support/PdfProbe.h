#pragma once

#include <QRectF>
#include <QString>
#include <QStringList>

#include <vector>

namespace testing_support {

// Reads a PDF back with the poppler tools people use (pdftotext, pdfimages,
// pdfinfo), so tests see what a reader sees.
class PdfProbe {
public:
    explicit PdfProbe(QString path) : path_(std::move(path)) {}

    // pdftotext -layout: the text with its columns kept.
    QString layoutText() const;
    // The text of one page (from 1).
    QString pageText(int page) const;
    int pageCount() const;
    // pdfinfo's value of a key ("Creator", "Author", "Title", "Pages").
    QString info(const QString& key) const;
    // Lines of pdfimages -list after its header.
    QStringList images() const;

    struct Word {
        int page;
        QRectF box; // points from the page's top-left
        QString text;
    };
    // pdftotext -bbox: every word with its position.
    std::vector<Word> words() const;

private:
    QString path_;
};

// Runs a program to its end and returns its standard output; fails the
// calling test when it does not run.
QByteArray runTool(const QString& program, const QStringList& arguments);

} // namespace testing_support
