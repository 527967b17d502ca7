#pragma once

#include <QByteArray>
#include <QString>

namespace core {

// Texts of the databases and files are single-byte in the stations' code
// page, Windows-1252. Only the screen and the reports decode them.
class Ansi {
public:
    static QString decode(const QByteArray& bytes);
    static QByteArray encode(const QString& text);
};

} // namespace core
