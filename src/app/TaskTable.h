#pragma once

#include <QStringList>
#include <functional>

namespace app {

// The task keywords in the order they are tested, each with what its run
// does. A keyword is matched exactly, letter case included.
struct Task {
    const char* keyword;
    std::function<int(const QStringList& arguments)> run; // returns the exit status
    // False for a task that shows nothing unless it fails: its run starts
    // without the widget machinery, which comes with the first message box.
    bool widgetsAtStart = true;
};

const std::vector<Task>& taskTable();

// Finds the task of argument 1; nullptr when there is none.
const Task* findTask(const QStringList& arguments);

} // namespace app
