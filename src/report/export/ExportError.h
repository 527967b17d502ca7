#pragma once

#include <QString>
#include <stdexcept>

namespace report {

// The one failure of the export devices: a file that could not be written.
// Its text names the file and the system's reason, ready to be shown to the
// user as it is.
class ExportError : public std::runtime_error {
public:
    explicit ExportError(const QString& text);

    QString text() const { return text_; }

private:
    QString text_;
};

} // namespace report
