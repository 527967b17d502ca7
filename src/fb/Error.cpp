#include "fb/Error.h"

namespace fb {

Error::Error(const QString& text, int sqlCode)
    : std::runtime_error(text.toStdString()), text_(text), sqlCode_(sqlCode)
{
}

} // namespace fb
