#include "fb/RowStore.h"

#include "fb/ResultReader.h"

namespace fb {

namespace {

bool sameValue(const QVariant& a, const QVariant& b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull();
    if (a.metaType().id() == QMetaType::QByteArray || b.metaType().id() == QMetaType::QByteArray)
        return a.toByteArray() == b.toByteArray();
    return a == b;
}

} // namespace

void RowStore::reset(bool forwardOnly)
{
    rows_.clear();
    undecoded_ = false;
    current_ = -1;
    bof_ = eof_ = true;
    forwardOnly_ = forwardOnly;
}

bool RowStore::canFetch() const
{
    return reader_.isOpen();
}

const Row& RowStore::at(int row) const
{
    if (inMessage(row)) {
        reader_.decode(rows_.front());
        undecoded_ = false;
    }
    return rows_[static_cast<size_t>(row)];
}

bool RowStore::fetchOne()
{
    if (!reader_.next())
        return false; // the reader keeps the row read last: an undecoded one stays readable
    if (forwardOnly_) {
        // Its one row is decoded in place when a value of it is asked for.
        if (rows_.empty())
            rows_.emplace_back(reader_.fields().size());
        undecoded_ = true;
        return true;
    }
    rows_.emplace_back(reader_.fields().size());
    reader_.decode(rows_.back());
    return true;
}

void RowStore::fetchAll()
{
    if (forwardOnly_)
        return;
    while (fetchOne()) {
    }
}

void RowStore::setCurrent(int row)
{
    current_ = row;
    bof_ = row <= 0;
    eof_ = false;
}

bool RowStore::first()
{
    if (rows_.empty()) {
        bof_ = eof_ = true;
        return false;
    }
    setCurrent(0);
    bof_ = true;
    return true;
}

bool RowStore::next()
{
    if (forwardOnly_) {
        if (!fetchOne()) {
            eof_ = true;
            return false;
        }
        setCurrent(0);
        bof_ = false;
        return true;
    }
    if (current_ + 1 >= count())
        fetchOne();
    if (current_ + 1 >= count()) {
        eof_ = true;
        return false;
    }
    setCurrent(current_ + 1);
    return true;
}

bool RowStore::prior()
{
    if (current_ <= 0) {
        bof_ = true;
        return false;
    }
    setCurrent(current_ - 1);
    return true;
}

bool RowStore::last()
{
    fetchAll();
    if (rows_.empty()) {
        bof_ = eof_ = true;
        return false;
    }
    setCurrent(count() - 1);
    eof_ = true;
    return true;
}

bool RowStore::moveTo(int row)
{
    while (row >= count() && fetchOne()) {
    }
    if (!contains(row))
        return false;
    setCurrent(row);
    return true;
}

int RowStore::find(int column, const QVariant& value)
{
    const auto holds = [&](int row) { return sameValue(at(row)[static_cast<size_t>(column)], value); };
    if (forwardOnly_) {
        // Only the current row and those after it can still be read.
        if (!rows_.empty() && current_ >= 0 && holds(0))
            return 0;
        while (fetchOne())
            if (holds(0))
                return 0;
        return -1;
    }
    for (int row = 0;; ++row) {
        if (row >= count() && !fetchOne())
            return -1;
        if (holds(row))
            return row;
    }
}

void RowStore::insert(int at, const Row& row)
{
    undecoded_ = false;
    if (forwardOnly_)
        rows_.assign(1, row);
    else
        rows_.insert(rows_.begin() + at, row);
}

void RowStore::replace(int at, const Row& row)
{
    if (inMessage(at))
        undecoded_ = false;
    rows_[static_cast<size_t>(at)] = row;
}

void RowStore::remove(int at)
{
    if (inMessage(at))
        undecoded_ = false;
    rows_.erase(rows_.begin() + at);
}

} // namespace fb
