#pragma once

#include <QByteArray>
#include <QString>

namespace fb {

// The statement that advances a generator and gives its new value. The
// generator's name goes into the statement's text (a name cannot be a
// parameter), so only a plain identifier is taken: a letter, then letters,
// digits, "_" and "$", at most 31 characters.
class GeneratorCall {
public:
    static constexpr int maxNameLength = 31;

    static bool isValidName(const QString& name);
    // "SELECT GEN_ID(name, increment) FROM RDB$DATABASE"; raises fb::Error
    // for a name that is no plain identifier.
    static QByteArray sql(const QString& generator, int increment = 1);
};

} // namespace fb
