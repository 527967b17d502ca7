#pragma once

#include "report/export/ExportDevice.h"

namespace report {

// Worksheets of the Lotus 1-2-3 family written by our own LotusWorksheet:
// Lotus 1-2-3 (.wk1) and Quattro Pro for DOS (.wq1).
class LotusDevice : public ExportDevice {
public:
    enum class Kind { Lotus123, QuattroPro };

    explicit LotusDevice(Kind kind);

    QString formatName() const override;
    QString extension() const override;
    void writeToDevice(const Document& document, QIODevice& device) const override;

private:
    Kind kind_;
};

} // namespace report
