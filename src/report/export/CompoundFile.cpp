#include "report/export/CompoundFile.h"

#include <QIODevice>
#include <QtEndian>

#include <vector>

namespace report {

namespace {

constexpr quint32 sectorSize = 512;
constexpr quint32 entriesPerSector = sectorSize / 4;
constexpr quint32 headerDifatEntries = 109;
constexpr quint32 miniStreamCutoff = 4096;
constexpr quint32 freeSector = 0xFFFFFFFF;
constexpr quint32 endOfChain = 0xFFFFFFFE;
constexpr quint32 fatSector = 0xFFFFFFFD;
constexpr quint32 difatSector = 0xFFFFFFFC;
constexpr quint32 noStream = 0xFFFFFFFF;

void put16(QByteArray& bytes, int at, quint16 value)
{
    qToLittleEndian(value, bytes.data() + at);
}

void put32(QByteArray& bytes, int at, quint32 value)
{
    qToLittleEndian(value, bytes.data() + at);
}

QByteArray directoryEntry(const QString& name, quint8 type, quint32 child, quint32 start, quint32 size)
{
    QByteArray entry(128, '\0');
    put32(entry, 68, noStream);
    put32(entry, 72, noStream);
    put32(entry, 76, noStream);
    if (type == 0)
        return entry;
    const QString shortName = name.left(31);
    for (int i = 0; i < shortName.size(); ++i)
        put16(entry, i * 2, shortName.at(i).unicode());
    put16(entry, 64, static_cast<quint16>((shortName.size() + 1) * 2));
    entry[66] = static_cast<char>(type);
    entry[67] = 1; // black
    put32(entry, 76, child);
    put32(entry, 116, start);
    put32(entry, 120, size);
    return entry;
}

} // namespace

bool CompoundFile::write(QIODevice& device, const QString& streamName, QByteArray stream)
{
    if (static_cast<quint32>(stream.size()) < miniStreamCutoff)
        stream.append(QByteArray(static_cast<int>(miniStreamCutoff) - stream.size(), '\0'));
    const auto streamSize = static_cast<quint32>(stream.size());
    const quint32 dataSectors = (streamSize + sectorSize - 1) / sectorSize;
    const quint32 directorySectors = 1;

    // The FAT must also map the FAT and DIFAT sectors themselves.
    quint32 fatSectors = 1;
    quint32 difatSectors = 0;
    for (;;) {
        const quint32 total = dataSectors + directorySectors + fatSectors + difatSectors;
        const quint32 neededFat = (total + entriesPerSector - 1) / entriesPerSector;
        const quint32 neededDifat = neededFat > headerDifatEntries
                                        ? (neededFat - headerDifatEntries + entriesPerSector - 2) / (entriesPerSector - 1)
                                        : 0;
        if (neededFat == fatSectors && neededDifat == difatSectors)
            break;
        fatSectors = neededFat;
        difatSectors = neededDifat;
    }
    const quint32 directoryStart = dataSectors;
    const quint32 fatStart = directoryStart + directorySectors;
    const quint32 difatStart = fatStart + fatSectors;

    QByteArray header(static_cast<int>(sectorSize), '\0');
    const unsigned char signature[] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    for (int i = 0; i < 8; ++i)
        header[i] = static_cast<char>(signature[i]);
    put16(header, 24, 0x003E);
    put16(header, 26, 0x0003);
    put16(header, 28, 0xFFFE);
    put16(header, 30, 9);
    put16(header, 32, 6);
    put32(header, 44, fatSectors);
    put32(header, 48, directoryStart);
    put32(header, 56, miniStreamCutoff);
    put32(header, 60, endOfChain);
    put32(header, 68, difatSectors ? difatStart : endOfChain);
    put32(header, 72, difatSectors);
    for (quint32 i = 0; i < headerDifatEntries; ++i)
        put32(header, static_cast<int>(76 + i * 4), i < fatSectors ? fatStart + i : freeSector);

    QByteArray directory;
    directory += directoryEntry(QStringLiteral("Root Entry"), 5, 1, endOfChain, 0);
    directory += directoryEntry(streamName, 2, noStream, 0, streamSize);
    directory += directoryEntry({}, 0, noStream, 0, 0);
    directory += directoryEntry({}, 0, noStream, 0, 0);

    QByteArray fat(static_cast<int>(fatSectors * sectorSize), '\xFF');
    for (quint32 i = 0; i < dataSectors; ++i)
        put32(fat, static_cast<int>(i * 4), i + 1 < dataSectors ? i + 1 : endOfChain);
    put32(fat, static_cast<int>(directoryStart * 4), endOfChain);
    for (quint32 i = 0; i < fatSectors; ++i)
        put32(fat, static_cast<int>((fatStart + i) * 4), fatSector);
    for (quint32 i = 0; i < difatSectors; ++i)
        put32(fat, static_cast<int>((difatStart + i) * 4), difatSector);

    // FAT sectors beyond the header's 109, 127 to a DIFAT sector, each
    // sector ending with the number of the next.
    QByteArray difat(static_cast<int>(difatSectors * sectorSize), '\xFF');
    for (quint32 i = headerDifatEntries; i < fatSectors; ++i) {
        const quint32 slot = i - headerDifatEntries;
        const quint32 sector = slot / (entriesPerSector - 1);
        put32(difat, static_cast<int>(sector * sectorSize + (slot % (entriesPerSector - 1)) * 4), fatStart + i);
    }
    for (quint32 i = 0; i < difatSectors; ++i)
        put32(difat, static_cast<int>(i * sectorSize + (entriesPerSector - 1) * 4),
              i + 1 < difatSectors ? difatStart + i + 1 : endOfChain);

    stream.append(QByteArray(static_cast<int>(dataSectors * sectorSize - streamSize), '\0'));
    for (const QByteArray* part : {&header, &stream, &directory, &fat, &difat})
        if (!part->isEmpty() && device.write(*part) != part->size())
            return false;
    return true;
}

} // namespace report
