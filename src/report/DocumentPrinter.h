#pragma once

#include "report/PageModel.h"

#include <functional>

class QPrinter;
class QWidget;

namespace report {

// Sends laid-out pages to a printer (or the printer's PDF output).
class DocumentPrinter {
public:
    // Prints the pages the printer's range asks for (all by default).
    static void print(const Document& document, QPrinter& printer);
    // Asks through the print dialog, then prints; false when cancelled.
    static bool printWithDialog(const Document& document, QWidget* parent);
    // The same, producing the pages only once the dialog is confirmed.
    static bool printWithDialog(const std::function<Document()>& produce, QWidget* parent);
};

} // namespace report
