#pragma once

#include "support/TempProgramFolder.h"
#include "support/TestDatabase.h"
#include "ui/ScriptedAnswerer.h"

#include <QStringList>
#include <QVariant>
#include <gtest/gtest.h>

#include <memory>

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

// A program folder with an audio and an administrative database and their
// INI files, for running the library windows in this process or the real
// program there. Every message box is recorded.
class LibraryFixture : public ::testing::Test {
public:
    void SetUp() override;
    void TearDown() override;

    void addJingles(const QList<Jingle>& jingles) const;
    // Rows of TB_DISPOSITIVO with the file names given, keys from 1000 up.
    void addDevices(const QList<QByteArray>& arquivos) const;
    // DIS_ARQUIVO of every row of TB_DISPOSITIVO in key order (NULL as "<null>").
    QList<QByteArray> deviceFiles() const;

    // Names of the entries of a folder under the program folder, sorted, dot-names included.
    QStringList entries(const QString& relative) const;

    testing_support::TempProgramFolder folder;
    std::unique_ptr<testing_support::TestDatabase> audio;
    std::unique_ptr<testing_support::TestDatabase> adm;
    std::unique_ptr<ui::ScriptedAnswerer> answers;
};
