#include "fb/ConnectTimeout.h"

#include <QByteArray>
#include <QtGlobal>

namespace fb {

int ConnectTimeout::seconds()
{
    bool isNumber = false;
    const int value = qgetenv(kVariable).trimmed().toInt(&isNumber);
    if (!isNumber || value < 1 || value > kLongestSeconds)
        return kDefaultSeconds;
    return value;
}

} // namespace fb
