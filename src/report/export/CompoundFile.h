#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;

namespace report {

// Writes a compound document (the OLE2 structured storage of Office 97–2003
// files) holding one stream in its root storage, as an .xls file holds its
// "Workbook" stream. Version 3: 512-byte sectors, no mini stream (the
// stream is padded to the 4096-byte cut-off), more FAT sectors than the
// header holds chained through DIFAT sectors.
class CompoundFile {
public:
    // Returns false when the device refused a write.
    static bool write(QIODevice& device, const QString& streamName, QByteArray stream);
};

} // namespace report
