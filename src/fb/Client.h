#pragma once

// Access to the Firebird client library's object-oriented interface, and the
// status wrapper that turns every failed call into fb::Error.

#include "fb/Error.h"

#include <firebird/Interface.h>

#include <QByteArray>

namespace fb {

Firebird::IMaster* master();
Firebird::IUtil* util();
Firebird::IProvider* provider();

// The database's message for a failed status, lines joined with "\n".
QString formatStatus(Firebird::IStatus* status);

// Pass to any client call: a failure raises fb::Error carrying the database's
// text and SQLCODE. Owns its IStatus.
class Status : public Firebird::BaseStatusWrapper<Status> {
public:
    Status();
    ~Status() override;
    Status(const Status&) = delete;
    Status& operator=(const Status&) = delete;

    static void checkException(Status* status);
};

// What an attachment needs besides its location. Empty texts are left out of
// the parameter block (an embedded connection needs no password).
struct ConnectParams {
    QByteArray user = "SYSDBA";
    QByteArray password;
    QByteArray role;
    QByteArray charset; // empty: no connection character set, bytes pass as they are
    int dialect = 1;
};

// Attaches to a database by connection string (a file path opens it embedded,
// "host:path" goes through the server). Raises fb::Error on failure; the
// caller owns the attachment.
Firebird::IAttachment* attachDatabase(const QByteArray& location, const ConnectParams& params);

// Releases a reference-counted client interface on every path.
template <typename T>
class Ref {
public:
    Ref() = default;
    explicit Ref(T* p) : p_(p) {}
    ~Ref() { reset(); }
    Ref(Ref&& other) noexcept : p_(other.p_) { other.p_ = nullptr; }
    Ref& operator=(Ref&& other) noexcept
    {
        if (this != &other) {
            reset();
            p_ = other.p_;
            other.p_ = nullptr;
        }
        return *this;
    }
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    // Releasing never throws: the engine may raise from release() on an
    // interface whose database broke (Firebird::system_call_failed when the
    // file can no longer be read or written), and a release runs in
    // destructors and while another failure unwinds, where anything thrown
    // would end the process. The reference is gone either way.
    void reset(T* p = nullptr) noexcept
    {
        T* old = p_;
        p_ = p;
        if (old) {
            try {
                old->release();
            } catch (...) {
            }
        }
    }
    // Gives up ownership without releasing: for calls that end the interface
    // and drop its reference themselves when they succeed.
    T* release() { T* p = p_; p_ = nullptr; return p; }

    // Ends the interface with such a call (detach, close, free, commit,
    // rollback). The handle is empty afterwards either way: when the call
    // fails the reference is released here and the failure goes on.
    template <typename End>
    void finish(End end)
    {
        Ref held(release());
        if (!held)
            return;
        end(held.get());
        held.release();
    }
    T* get() const { return p_; }
    T* operator->() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }

private:
    T* p_ = nullptr;
};

} // namespace fb
