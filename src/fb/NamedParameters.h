#pragma once

#include <QByteArray>
#include <QStringList>

namespace fb {

// SQL written with named parameters (":NAME") turned into the client's
// positional markers. Names are found outside string literals, quoted
// identifiers and comments; a name used twice gives two positions.
struct NamedParameters {
    QByteArray sql;         // the text with "?" in place of each parameter
    QStringList positions;  // the parameter name of each "?", in order (upper case)

    static NamedParameters parse(const QByteArray& sqlWithNames);
};

} // namespace fb
