#pragma once

#include <QString>

#include <stdexcept>

namespace report {

// A template that cannot be used: missing, unreadable or malformed. The text
// names the file and, where one is known, the line and what is wrong there.
class TemplateError : public std::runtime_error {
public:
    explicit TemplateError(const QString& text) : std::runtime_error(text.toStdString()), text_(text) {}
    TemplateError(const QString& file, qint64 line, const QString& reason)
        : TemplateError(describe(file, line, reason))
    {
    }

    const QString& text() const { return text_; }

    static QString describe(const QString& file, qint64 line, const QString& reason)
    {
        if (line > 0)
            return QStringLiteral("Modelo de relatório inválido: %1, linha %2: %3").arg(file).arg(line).arg(reason);
        return QStringLiteral("Modelo de relatório inválido: %1: %2").arg(file, reason);
    }

private:
    QString text_;
};

} // namespace report
