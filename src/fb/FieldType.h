#pragma once

#include <QString>

namespace fb {

// How a column's value is held in the layer. Texts and blobs are bytes
// (QByteArray, no character conversion), integers qlonglong, floats double,
// dates QDateTime (dialect 1 DATE carries a time of day), QDate, QTime.
enum class FieldType { Unknown, Integer, Float, Text, DateTime, Date, Time, Blob, Boolean };

// Maps a client SQL type code (SQL_TEXT, SQL_LONG, ...) and scale to a FieldType.
FieldType fieldTypeOf(unsigned sqlType, int scale);

} // namespace fb
