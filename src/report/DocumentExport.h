#pragma once

#include "report/PageModel.h"

#include <functional>

class QWidget;

namespace report {

// "Gerar Arquivo" of a laid-out report: asks where it goes (a file of one of
// the offered formats, or a printer), asks the file name every time, and
// writes the file whole or not at all. A failed write is shown with the file
// and the system's reason.
class DocumentExport {
public:
    // Returns the file written; empty when cancelled, printed or failed.
    // The pages are produced only once the user has chosen where they go.
    static QString run(const std::function<Document()>& produce, QWidget* parent);
    // The name with the format's extension when the user typed none.
    static QString withExtension(const QString& fileName, const QString& extension);
};

} // namespace report
