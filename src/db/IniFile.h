#pragma once

#include <QByteArray>
#include <QString>

namespace db {

// Reads one value of an INI file as the Windows suite writes it: section and
// key matched without regard to case, the value taken verbatim (backslashes
// stay, no escapes, blanks around it removed), LF or CR LF line ends, a
// UTF-8 byte-order mark at the start skipped. Lines that are no "key=value"
// are passed over. A missing file, section or key reads as the default.
class IniFile {
public:
    explicit IniFile(QString path) : path_(std::move(path)) {}

    bool exists() const;
    QByteArray readString(const QByteArray& section, const QByteArray& key, const QByteArray& fallback = {}) const;

    // The same lookup on text already read.
    static QByteArray lookup(const QByteArray& content, const QByteArray& section, const QByteArray& key,
                             const QByteArray& fallback = {});

private:
    QString path_;
};

} // namespace db
