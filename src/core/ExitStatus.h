#pragma once

namespace core {

// The status the program ends with: 0, or 1 when a task's work failed. A task
// marks its failure wherever it happens; the program's entry returns the
// combined status when the run is over.
class ExitStatus {
public:
    static constexpr int success = 0;
    static constexpr int failure = 1;

    static void set(int status);
    static void setFailed() { set(failure); }
    static int current();
    // Back to success (tests run many tasks in one process).
    static void reset() { set(success); }

    // What the program returns: a task's own non-zero result wins over the
    // status its work set.
    static int ofRun(int taskResult) { return taskResult != success ? taskResult : current(); }
};

} // namespace core
