#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace airing {

// The search's condition worked out in the program: a text in the stations'
// code page, upper-cased the way the database upper-cases WIN1252, matched
// against a LIKE pattern whose % stands for any run of characters and _ for
// any one character (no escape character). Used to show a list at once from
// rows already read, before the database's answer comes.
class LikePattern {
public:
    explicit LikePattern(QByteArray pattern) : pattern_(std::move(pattern)) {}

    // Whether the upper-cased value matches; a NULL value never does.
    bool matches(QByteArrayView value, bool isNull = false) const;

    static QByteArray upper(QByteArrayView text);

private:
    QByteArray pattern_;
};

} // namespace airing
