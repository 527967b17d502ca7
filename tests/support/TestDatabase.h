#pragma once

#include "fb/Client.h"

#include <QString>
#include <QVariant>

namespace testing_support {

// An embedded database file made from the schema of the suite, for one test.
// Creating the first database of a kind builds it from schema/*.sql; later
// ones copy that file, which is much faster.
class TestDatabase {
public:
    enum class Kind { Audio, Adm, Empty };

    TestDatabase(const QString& path, Kind kind);

    QString path() const { return path_; }
    QByteArray location() const { return path_.toLocal8Bit(); }

    // Runs statements on a connection of its own (committed at once).
    void execute(const QByteArray& sql) const;
    // All rows of a query, each row's values in column order.
    QList<QVariantList> rows(const QByteArray& sql) const;
    QVariant scalar(const QByteArray& sql) const;

private:
    QString path_;
};

// Runs the statements of a schema file (one statement per ";" at a line end,
// "--" line comments) on an attachment.
void applySchema(Firebird::IAttachment* attachment, const QString& schemaFile);

} // namespace testing_support
