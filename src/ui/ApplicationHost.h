#pragma once

#include <QCoreApplication>
#include <memory>

namespace ui {

// Owns the application object of one run of the program. A run that shows
// nothing unless something fails starts with the core application only: no
// platform plugin, no fonts, no translations, no widget machinery. The first
// message box makes it the full Application, so that the box looks and
// behaves as in any other run.
class ApplicationHost {
public:
    enum class Start { Widgets, CoreOnly };

    ApplicationHost(int& argc, char** argv, Start start);
    ~ApplicationHost();
    ApplicationHost(const ApplicationHost&) = delete;
    ApplicationHost& operator=(const ApplicationHost&) = delete;

    // Makes sure that widgets can be created: a running host replaces its core
    // application by the full one. False when that cannot be done (an
    // application object made elsewhere that is not a widget application).
    static bool ensureWidgets();

private:
    void startWidgets();

    int& argc_;
    char** argv_;
    std::unique_ptr<QCoreApplication> application_;
};

} // namespace ui
