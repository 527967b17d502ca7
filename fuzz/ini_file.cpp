// The INI reader: the connection settings the program looks up, read from a
// real file (as the program reads it) and from the bytes directly.
#include "db/IniFile.h"

#include <QTemporaryFile>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray content(reinterpret_cast<const char*>(data), qsizetype(size));
    (void)db::IniFile::lookup(content, "BANCO", "CAMINHO", "fallback");
    (void)db::IniFile::lookup(content, "banco", "caminho");
    (void)db::IniFile::lookup(content, "", "");

    QTemporaryFile file;
    if (!file.open() || file.write(content) != content.size() || !file.flush())
        return 0;
    const db::IniFile ini(file.fileName());
    (void)ini.readString("BANCO", "CAMINHO", "");
    return 0;
}
