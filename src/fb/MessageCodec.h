#pragma once

#include "fb/Client.h"
#include "fb/FieldType.h"

#include <QByteArrayView>
#include <QDateTime>
#include <QVariant>
#include <optional>
#include <vector>

namespace fb {

// Reads and writes the values of one client message (a row of output or the
// parameters of a statement) in the layout its metadata describes.
class MessageCodec {
public:
    struct Slot {
        QByteArray name;    // column alias or parameter position
        unsigned sqlType;   // without the nullable bit
        int scale;
        unsigned length;    // bytes of data (text: characters, single-byte)
        unsigned offset;
        unsigned nullOffset;
        FieldType type;
    };

    MessageCodec() = default;
    explicit MessageCodec(Firebird::IMessageMetadata* metadata);

    const std::vector<Slot>& entries() const { return entries_; }
    unsigned bufferLength() const { return bufferLength_; }

    bool isNull(const unsigned char* buffer, size_t index) const;
    // Reads in place, for rows read in large numbers: a text column's bytes
    // where they lie in the message (empty when NULL), an integer column's
    // value (0 when NULL). Empty for a column of another type.
    std::optional<QByteArrayView> textAt(const unsigned char* buffer, size_t index) const;
    std::optional<qlonglong> integerAt(const unsigned char* buffer, size_t index) const;

    // Blob values need the attachment and transaction they live in.
    QVariant read(const unsigned char* buffer, size_t index, Firebird::IAttachment* attachment,
                  Firebird::ITransaction* transaction) const;
    void write(unsigned char* buffer, size_t index, const QVariant& value, Firebird::IAttachment* attachment,
               Firebird::ITransaction* transaction) const;

private:
    // A local date and time costs a look at the system's time zone; the rows
    // of a large result mostly repeat their dates (a day's airings), so the
    // last one read is kept. A codec reads on one thread at a time.
    QDateTime dateTimeOf(const ISC_TIMESTAMP& stamp) const;

    std::vector<Slot> entries_;
    unsigned bufferLength_ = 0;
    mutable ISC_TIMESTAMP lastStamp_{-1, 0};
    mutable QDateTime lastDateTime_;
};

} // namespace fb
