#pragma once

#include <QString>

#include <stdexcept>

namespace core {

// A file the system refused to read, write or delete. The message names the
// file and gives the system's reason, e.g.
// "Não foi possível gravar o arquivo /x/txt/vinhetas.txt: No space left on device".
class FileFailure : public std::runtime_error {
public:
    static FileFailure reading(const QString& path, const QString& reason);
    static FileFailure writing(const QString& path, const QString& reason);
    static FileFailure removing(const QString& path, const QString& reason);

private:
    FileFailure(const QString& verb, const QString& path, const QString& reason);
};

} // namespace core
