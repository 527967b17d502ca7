#pragma once

#include <QByteArray>
#include <QString>

// Reading and deleting the files the suite leaves in the txt folder. Both
// raise an error naming the file when the system refuses.
class RundownFile {
public:
    static QByteArray readAll(const QString& path);
    static void remove(const QString& path);
};
