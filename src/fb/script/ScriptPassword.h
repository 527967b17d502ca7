#pragma once

#include <QByteArray>

namespace fb {

// The statement with the value after every PASSWORD word (CONNECT, CREATE
// DATABASE, CREATE/ALTER USER) replaced by asterisks, so that a statement
// text can be shown or reported. Quotes stay; the number of asterisks is
// fixed so that the length of the password is not shown either.
QByteArray maskPasswords(const QByteArray& statement);

} // namespace fb
