#pragma once

#include "report/PageModel.h"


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
    // The print dialog alone: sets up `printer`; false when cancelled. With
    // a page count of 0 (pages not laid out yet) no page range is offered.
    static bool askPrinter(QPrinter& printer, int pageCount, QWidget* parent);
};

} // namespace report
