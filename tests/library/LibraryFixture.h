#pragma once

#include "support/TaskFixture.h"

#include <QStringList>
#include <QVariant>

// A row of TB_VINHETAS; a null QVariant stores NULL.
struct Jingle {
    qlonglong codigo;
    QVariant nome;
    QVariant tempo;
    QVariant tipo;
    QVariant arquivo;
    QVariant cavCodigo;
    QVariant segundos;
};

// The task set-up (program folder, audio and administrative databases, INI
// files, recorded message boxes) with the library tables' rows at hand.
class LibraryFixture : public testing_support::TaskFixture {
public:
    void addJingles(const QList<Jingle>& jingles) const;
    // Rows of TB_DISPOSITIVO with the file names given, keys from 1000 up.
    void addDevices(const QList<QByteArray>& arquivos) const;
    // DIS_ARQUIVO of every row of TB_DISPOSITIVO in key order (NULL as "<null>").
    QList<QByteArray> deviceFiles() const;

    // Names of the entries of a folder under the program folder, sorted, dot-names included.
    QStringList entries(const QString& relative) const;
};
