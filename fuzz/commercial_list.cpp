// The list file Comerciais.txt, parsed from its whole content.
#include "library/CommercialList.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray content(reinterpret_cast<const char*>(data), qsizetype(size));
    const QList<library::CommercialList::Entry> entries = library::CommercialList::parse(content);
    // No entry reaches past its columns (90 for the file, 45 for the name).
    for (const library::CommercialList::Entry& entry : entries)
        if (entry.arquivo.size() > 90 || entry.nome.size() > 45)
            __builtin_trap();
    return 0;
}
