#pragma once

#include "fb/PreparedStatement.h"

#include <QString>

namespace fb {

class Database;

// Keys a new row of a dataset from a generator the moment the row is started.
class GeneratorLink {
public:
    void set(const QString& field, const QString& generator, int increment);
    bool isSet() const { return !field_.isEmpty(); }
    const QString& field() const { return field_; }

    // Advances the generator by the increment and gives its new value.
    QVariant next(Database* database, Firebird::ITransaction* transaction);
    // Gives up the prepared statement (the connection goes).
    void release() { call_.release(); }

private:
    QString field_;
    QString generator_;
    int increment_ = 1;
    PreparedStatement call_;
};

} // namespace fb
