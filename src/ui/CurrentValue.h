#pragma once

#include <QByteArray>

namespace fb {
class Dataset;
} // namespace fb

namespace ui {

// What a window reads from a list's current row: the bytes of one field, or
// empty text when the list is closed, empty or has no such field (a window
// uses the value without checking the list first).
class CurrentValue {
public:
    static QByteArray bytes(fb::Dataset* dataset, const char* field);
};

} // namespace ui
