#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace core {

// Removes blanks and control characters (every character of code 32 and
// below) from the ends of a text. The suite's files and arguments come with
// stray line ends, tabs and end-of-file marks that are not part of a value.
class ControlTrim {
public:
    static constexpr bool isBlankOrControl(char c) { return static_cast<unsigned char>(c) <= 32; }
    static constexpr bool isBlankOrControl(QChar c) { return c.unicode() <= 32; }

    // Both ends.
    static QByteArray trimmed(const QByteArray& text);
    static QString trimmed(const QString& text);
    // The end only; a view into the same bytes.
    static QByteArrayView trimmedEnd(QByteArrayView text)
    {
        qsizetype length = text.size();
        while (length > 0 && isBlankOrControl(text[length - 1]))
            --length;
        return text.first(length);
    }
};

} // namespace core
