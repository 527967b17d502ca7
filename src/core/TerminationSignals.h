#pragma once

namespace core {

// Ends the program promptly on SIGTERM, SIGINT and SIGHUP with exit status
// 128 + the signal, whatever the run is doing.
//
// The Firebird client library installs handlers of its own for SIGINT and
// SIGTERM when the first attachment is made; they only shut the connections
// down and let the process run on. So the three signals are never handled
// by any handler here: install() blocks them in the main thread before any
// other thread exists (every thread made later, the client's included,
// inherits the block) and one thread of its own takes them with sigwait.
//
// The signal is handed to the main thread through its event loop: between
// two units of work (an idle window, a message box, the paint breaks of an
// unattended task) the main thread releases the connections, which rolls
// back every open transaction, and ends the process. Files are only ever
// written under a temporary name and renamed when complete, so ending there
// leaves no half-written file. When the main thread does not come to its
// event loop within a short grace time (a long database call, a run with no
// event loop), the signal thread does the same itself; the client library
// breaks off the call in progress.
class TerminationSignals {
public:
    // What ends the run's connections; called once, on the main thread or on
    // the signal thread, right before the process ends.
    using Release = void (*)();

    // Call first in main(), before anything starts a thread.
    static void install(Release release);
};

} // namespace core
