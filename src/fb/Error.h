#pragma once

#include <QString>
#include <stdexcept>

namespace fb {

// The one exception type of the database layer. Its text is the database's
// own error message (or the layer's, for misuse such as an unknown field).
class Error : public std::runtime_error {
public:
    explicit Error(const QString& text, int sqlCode = 0);

    QString text() const { return text_; }
    int sqlCode() const { return sqlCode_; }

private:
    QString text_;
    int sqlCode_;
};

} // namespace fb
