#include "core/WriteBack.h"

#include <QFileDevice>

#include <fcntl.h>

namespace core {

void WriteBack::start(QIODevice& device)
{
    if (const auto* file = qobject_cast<const QFileDevice*>(&device); file && file->handle() >= 0)
        ::sync_file_range(file->handle(), 0, 0, SYNC_FILE_RANGE_WRITE);
}

} // namespace core
