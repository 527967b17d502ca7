#include "fb/MessageCodec.h"

#include <ibase.h>

#include <QDateTime>
#include <cmath>
#include <cstring>

namespace fb {

namespace {

constexpr unsigned blobSegment = 32768;

template <typename T>
T load(const unsigned char* p)
{
    T value;
    std::memcpy(&value, p, sizeof value);
    return value;
}

template <typename T>
void store(unsigned char* p, T value)
{
    std::memcpy(p, &value, sizeof value);
}

QDate toDate(ISC_DATE date)
{
    unsigned year, month, day;
    util()->decodeDate(date, &year, &month, &day);
    return QDate(static_cast<int>(year), static_cast<int>(month), static_cast<int>(day));
}

QTime toTime(ISC_TIME time)
{
    unsigned hours, minutes, seconds, fractions;
    util()->decodeTime(time, &hours, &minutes, &seconds, &fractions);
    return QTime(static_cast<int>(hours), static_cast<int>(minutes), static_cast<int>(seconds),
                 static_cast<int>(fractions / 10));
}

ISC_DATE fromDate(const QDate& date)
{
    return util()->encodeDate(static_cast<unsigned>(date.year()), static_cast<unsigned>(date.month()),
                              static_cast<unsigned>(date.day()));
}

ISC_TIME fromTime(const QTime& time)
{
    return util()->encodeTime(static_cast<unsigned>(time.hour()), static_cast<unsigned>(time.minute()),
                              static_cast<unsigned>(time.second()), static_cast<unsigned>(time.msec() * 10));
}

QDateTime toDateTime(const QVariant& value)
{
    if (value.metaType().id() == QMetaType::QDate)
        return QDateTime(value.toDate(), QTime(0, 0));
    return value.toDateTime();
}

QByteArray readBlob(ISC_QUAD id, Firebird::IAttachment* attachment, Firebird::ITransaction* transaction)
{
    Status status;
    Ref<Firebird::IBlob> blob(attachment->openBlob(&status, transaction, &id, 0, nullptr));
    QByteArray content;
    char segment[blobSegment];
    for (;;) {
        unsigned got = 0;
        int result = blob->getSegment(&status, sizeof segment, segment, &got);
        if (result == Firebird::IStatus::RESULT_OK || result == Firebird::IStatus::RESULT_SEGMENT)
            content.append(segment, static_cast<qsizetype>(got));
        else
            break;
    }
    blob.finish([&status](Firebird::IBlob* open) { open->close(&status); });
    return content;
}

ISC_QUAD writeBlob(const QByteArray& content, Firebird::IAttachment* attachment, Firebird::ITransaction* transaction)
{
    Status status;
    ISC_QUAD id{};
    Ref<Firebird::IBlob> blob(attachment->createBlob(&status, transaction, &id, 0, nullptr));
    for (qsizetype at = 0; at < content.size(); at += blobSegment) {
        auto size = static_cast<unsigned>(std::min<qsizetype>(blobSegment, content.size() - at));
        blob->putSegment(&status, size, content.constData() + at);
    }
    blob.finish([&status](Firebird::IBlob* open) { open->close(&status); });
    return id;
}

double scaled(qint64 raw, int scale)
{
    return static_cast<double>(raw) / std::pow(10.0, -scale);
}

} // namespace

MessageCodec::MessageCodec(Firebird::IMessageMetadata* metadata)
{
    Status status;
    unsigned count = metadata->getCount(&status);
    entries_.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        Slot slot;
        slot.name = metadata->getAlias(&status, i);
        slot.sqlType = metadata->getType(&status, i) & ~1u;
        slot.scale = metadata->getScale(&status, i);
        slot.length = metadata->getLength(&status, i);
        slot.offset = metadata->getOffset(&status, i);
        slot.nullOffset = metadata->getNullOffset(&status, i);
        slot.type = fieldTypeOf(slot.sqlType, slot.scale);
        entries_.push_back(slot);
    }
    bufferLength_ = metadata->getMessageLength(&status);
}

bool MessageCodec::isNull(const unsigned char* buffer, size_t index) const
{
    return load<short>(buffer + entries_[index].nullOffset) != 0;
}

std::optional<QByteArrayView> MessageCodec::textAt(const unsigned char* buffer, size_t index) const
{
    const Slot& slot = entries_[index];
    const unsigned char* p = buffer + slot.offset;
    const auto* bytes = reinterpret_cast<const char*>(p);
    switch (slot.sqlType) {
    case SQL_TEXT:
        return isNull(buffer, index) ? QByteArrayView() : QByteArrayView(bytes, static_cast<qsizetype>(slot.length));
    case SQL_VARYING:
        return isNull(buffer, index) ? QByteArrayView() : QByteArrayView(bytes + 2, load<unsigned short>(p));
    default:
        return std::nullopt;
    }
}

std::optional<qlonglong> MessageCodec::integerAt(const unsigned char* buffer, size_t index) const
{
    const Slot& slot = entries_[index];
    if (slot.scale < 0)
        return std::nullopt;
    const unsigned char* p = buffer + slot.offset;
    switch (slot.sqlType) {
    case SQL_SHORT:
        return isNull(buffer, index) ? 0 : qlonglong(load<short>(p));
    case SQL_LONG:
        return isNull(buffer, index) ? 0 : qlonglong(load<ISC_LONG>(p));
    case SQL_INT64:
        return isNull(buffer, index) ? 0 : qlonglong(load<ISC_INT64>(p));
    default:
        return std::nullopt;
    }
}

QVariant MessageCodec::read(const unsigned char* buffer, size_t index, Firebird::IAttachment* attachment,
                            Firebird::ITransaction* transaction) const
{
    const Slot& slot = entries_[index];
    if (isNull(buffer, index))
        return QVariant();
    const unsigned char* p = buffer + slot.offset;
    switch (slot.sqlType) {
    case SQL_TEXT:
    case SQL_VARYING:
        return textAt(buffer, index)->toByteArray();
    case SQL_SHORT:
        return slot.scale < 0 ? QVariant(scaled(load<short>(p), slot.scale)) : QVariant(qlonglong(load<short>(p)));
    case SQL_LONG:
        return slot.scale < 0 ? QVariant(scaled(load<ISC_LONG>(p), slot.scale))
                              : QVariant(qlonglong(load<ISC_LONG>(p)));
    case SQL_INT64:
        return slot.scale < 0 ? QVariant(scaled(load<ISC_INT64>(p), slot.scale))
                              : QVariant(qlonglong(load<ISC_INT64>(p)));
    case SQL_FLOAT:
        return double(load<float>(p));
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        return load<double>(p);
    case SQL_TIMESTAMP:
        return dateTimeOf(load<ISC_TIMESTAMP>(p));
    case SQL_TYPE_DATE:
        return toDate(load<ISC_DATE>(p));
    case SQL_TYPE_TIME:
        return toTime(load<ISC_TIME>(p));
    case SQL_BLOB:
        return readBlob(load<ISC_QUAD>(p), attachment, transaction);
    case SQL_BOOLEAN:
        return bool(*p);
    default:
        throw Error(QStringLiteral("Tipo de dado não suportado na coluna %1").arg(QString::fromLatin1(slot.name)));
    }
}

QDateTime MessageCodec::dateTimeOf(const ISC_TIMESTAMP& stamp) const
{
    if (stamp.timestamp_date != lastStamp_.timestamp_date || stamp.timestamp_time != lastStamp_.timestamp_time) {
        lastDateTime_ = QDateTime(toDate(stamp.timestamp_date), toTime(stamp.timestamp_time));
        lastStamp_ = stamp;
    }
    return lastDateTime_;
}

void MessageCodec::write(unsigned char* buffer, size_t index, const QVariant& value,
                         Firebird::IAttachment* attachment, Firebird::ITransaction* transaction) const
{
    const Slot& slot = entries_[index];
    unsigned char* p = buffer + slot.offset;
    const bool isNull = !value.isValid() || value.isNull();
    store<short>(buffer + slot.nullOffset, isNull ? -1 : 0);
    if (isNull)
        return;
    const int power = slot.scale < 0 ? -slot.scale : 0;
    auto integral = [&](double factor) { return static_cast<qint64>(std::llround(value.toDouble() * factor)); };
    switch (slot.sqlType) {
    case SQL_TEXT: {
        QByteArray bytes = value.toByteArray().left(static_cast<qsizetype>(slot.length));
        std::memset(p, ' ', slot.length);
        std::memcpy(p, bytes.constData(), static_cast<size_t>(bytes.size()));
        break;
    }
    case SQL_VARYING: {
        QByteArray bytes = value.toByteArray().left(static_cast<qsizetype>(slot.length));
        store<unsigned short>(p, static_cast<unsigned short>(bytes.size()));
        std::memcpy(p + 2, bytes.constData(), static_cast<size_t>(bytes.size()));
        break;
    }
    case SQL_SHORT:
        store<short>(p, static_cast<short>(power ? integral(std::pow(10.0, power)) : value.toLongLong()));
        break;
    case SQL_LONG:
        store<ISC_LONG>(p, static_cast<ISC_LONG>(power ? integral(std::pow(10.0, power)) : value.toLongLong()));
        break;
    case SQL_INT64:
        store<ISC_INT64>(p, power ? integral(std::pow(10.0, power)) : value.toLongLong());
        break;
    case SQL_FLOAT:
        store<float>(p, value.toFloat());
        break;
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        store<double>(p, value.toDouble());
        break;
    case SQL_TIMESTAMP: {
        QDateTime stamp = toDateTime(value);
        ISC_TIMESTAMP encoded{fromDate(stamp.date()), fromTime(stamp.time())};
        store(p, encoded);
        break;
    }
    case SQL_TYPE_DATE:
        store(p, fromDate(toDateTime(value).date()));
        break;
    case SQL_TYPE_TIME:
        store(p, fromTime(value.metaType().id() == QMetaType::QTime ? value.toTime() : value.toDateTime().time()));
        break;
    case SQL_BLOB:
        store(p, writeBlob(value.toByteArray(), attachment, transaction));
        break;
    case SQL_BOOLEAN:
        *p = value.toBool() ? 1 : 0;
        break;
    default:
        throw Error(QStringLiteral("Tipo de dado não suportado no parâmetro %1").arg(QString::fromLatin1(slot.name)));
    }
}

} // namespace fb
