#pragma once

#include <QString>
#include <stdexcept>

class QIODevice;

namespace report {

// The one failure of the export devices: a file that could not be written.
// Its text names the file and the system's reason, ready to be shown to the
// user as it is.
class ExportError : public std::runtime_error {
public:
    explicit ExportError(const QString& text, const QString& reason = {});

    // A device refused a write: the text names the system's reason.
    static ExportError writeFailed(const QIODevice& device);

    QString text() const { return text_; }
    // The system's reason alone, for a message that names the file.
    QString reason() const { return reason_.isEmpty() ? text_ : reason_; }

private:
    QString text_;
    QString reason_;
};

// The user stopped the export: nothing was written.
class ExportCancelled : public ExportError {
public:
    ExportCancelled();
};

} // namespace report
