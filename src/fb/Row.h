#pragma once

#include <QVariant>
#include <vector>

namespace fb {

// The values of one row of a dataset, one per field.
using Row = std::vector<QVariant>;

} // namespace fb
