#pragma once

#include "fb/Client.h"
#include "fb/Field.h"
#include "fb/Row.h"

#include <QHash>
#include <QObject>
#include <QStringList>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace fb {

// One list to read: a SELECT with its named parameters and the fields the
// program relies on, on the database at `location`.
struct ListRequest {
    QByteArray location;
    ConnectParams connect;
    QStringList sql;
    QHash<QString, QVariant> params;
    std::vector<FieldDef> declared;
};

// Reads lists to their end on a thread of its own, over an attachment of its
// own to the database, and hands the rows back to the thread that owns it.
// One list at a time: a newer request supersedes the one under way, which the
// engine stops at once (IAttachment::cancelOperation) and whose rows are never
// handed back. Destroying the reader stops the read under way the same way.
class ListReader : public QObject {
    Q_OBJECT
public:
    explicit ListReader(QObject* parent = nullptr);
    ~ListReader() override;

    // Starts reading; read() or failed() comes back with the same number.
    quint64 request(ListRequest list);
    // Whether a request has not been answered yet.
    bool busy() const { return answered_ < requested_; }

signals:
    void read(quint64 request, std::vector<fb::FieldDef> fields, std::vector<fb::Row> rows);
    void failed(quint64 request, const QString& message);

private:
    struct Pending {
        quint64 number = 0;
        ListRequest list;
    };
    void work();
    void readOne(const Pending& pending);
    void interrupt(std::unique_lock<std::mutex>& lock);
    void answer(quint64 number);

    quint64 requested_ = 0; // owner's thread only
    quint64 answered_ = 0;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<Pending> pending_;
    quint64 running_ = 0; // the request whose statement is under way, 0: none
    bool stopping_ = false;
    Firebird::IAttachment* attachment_ = nullptr; // the worker's, while a statement runs
    std::thread worker_;
};

} // namespace fb
