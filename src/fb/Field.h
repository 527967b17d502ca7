#pragma once

#include "fb/FieldType.h"

#include <QDateTime>
#include <QVariant>

namespace fb {

class Dataset;

struct FieldDef {
    QString name;      // upper case, as the database names the column
    FieldType type = FieldType::Unknown;
    int size = 0;      // characters of a text field; 0 for other types
    bool required = false;
};

// One column of a dataset's current row. Text is bytes as the database holds
// them; assigning text cuts it to the field's size and stores empty text as NULL.
// Assigning while the dataset browses starts editing its current row; a
// closed dataset takes no value.
class Field {
public:
    Field(Dataset* dataset, int index) : dataset_(dataset), index_(index) {}

    const FieldDef& def() const;
    const QString& name() const { return def().name; }
    FieldType type() const { return def().type; }
    int size() const { return def().size; }
    int index() const { return index_; }

    bool isNull() const;
    QVariant value() const;
    QByteArray asBytes() const;      // text and blobs; numbers as decimal text; NULL as empty
    // A text or blob value's bytes without a copy, for writing many rows
    // straight to a file: valid until the dataset moves or its row changes.
    // NULL as empty; a value of another type raises fb::Error.
    QByteArrayView textView() const;
    qlonglong asInteger() const;     // NULL as 0
    double asFloat() const;          // NULL as 0
    QDateTime asDateTime() const;    // NULL as an invalid date

    void setValue(const QVariant& value);
    void setBytes(const QByteArray& text) { setValue(text); }
    void clear() { setValue(QVariant()); }

private:
    Dataset* dataset_;
    int index_;
};

} // namespace fb
