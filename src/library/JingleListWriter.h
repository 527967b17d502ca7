#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

namespace fb {
class Dataset;
} // namespace fb

namespace library {

// Writes the jingle list ("vinhetas.txt"): one line per row of TB_VINHETAS,
// in the order the rows come, of fixed-width fields (code 10, name 45, time 5,
// type 1, file 256, seconds 10) and CR LF. Texts are written as the bytes
// they are stored as. The rows are read once from the first to the last; the
// dataset is opened when it is not, and read again when it moved on before.
class JingleListWriter {
public:
    explicit JingleListWriter(fb::Dataset& rows) : rows_(rows) {}

    // Called every few dozen rows (e.g. to let an animation move).
    void setBetweenRows(std::function<void()> hook) { betweenRows_ = std::move(hook); }

    // The whole list to a file that takes its name only when complete; on
    // failure the previous file stays and core::FileFailure is raised.
    void writeTo(const QString& fileName) const;
    // The list onto an open device; a failed write raises core::FileFailure.
    void writeTo(QIODevice& device) const;
    QByteArray toBytes() const;

    // The value without blanks and control characters at its end, cut to the
    // width or filled up to it with the fill character.
    static QByteArray fitted(const QByteArray& value, char fill, int width);

private:
    fb::Dataset& rows_;
    std::function<void()> betweenRows_;
};

} // namespace library
