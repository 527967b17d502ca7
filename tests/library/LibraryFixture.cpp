#include "LibraryFixture.h"

#include "fb/Database.h"
#include "fb/Statement.h"
#include "fb/Transaction.h"
#include "ui/Application.h"

#include <QDir>

using testing_support::TestDatabase;

void LibraryFixture::SetUp()
{
    ui::Application::clearTerminate();
    audio = std::make_unique<TestDatabase>(folder.file("audio.fdb"), TestDatabase::Kind::Audio);
    adm = std::make_unique<TestDatabase>(folder.file("adm.fdb"), TestDatabase::Kind::Adm);
    folder.writeIni("BaseAudio.ini", audio->location());
    folder.writeIni("BaseAdm.ini", adm->location());
    answers = std::make_unique<ui::ScriptedAnswerer>();
}

void LibraryFixture::TearDown()
{
    answers.reset();
    ui::Application::clearTerminate();
}

void LibraryFixture::addJingles(const QList<Jingle>& jingles) const
{
    fb::Database database;
    database.setLocation(audio->location());
    fb::Transaction transaction;
    transaction.setDatabase(&database);
    fb::Statement insert;
    insert.setDatabase(&database);
    insert.setTransaction(&transaction);
    insert.setSql({"INSERT INTO TB_VINHETAS (VIN_CODIGO, VIN_NOME, VIN_TEMPO, VIN_TIPO, VIN_ARQUIVO, CAV_CODIGO,",
                   " VIN_SEGUNDOS) VALUES (:C, :N, :T, :P, :A, :V, :S)"});
    for (const Jingle& jingle : jingles) {
        insert.setParam("C", jingle.codigo);
        insert.setParam("N", jingle.nome);
        insert.setParam("T", jingle.tempo);
        insert.setParam("P", jingle.tipo);
        insert.setParam("A", jingle.arquivo);
        insert.setParam("V", jingle.cavCodigo);
        insert.setParam("S", jingle.segundos);
        insert.execute();
    }
    transaction.commit();
    database.close();
}

void LibraryFixture::addDevices(const QList<QByteArray>& arquivos) const
{
    fb::Database database;
    database.setLocation(audio->location());
    fb::Transaction transaction;
    transaction.setDatabase(&database);
    fb::Statement insert;
    insert.setDatabase(&database);
    insert.setTransaction(&transaction);
    insert.setSql({"INSERT INTO TB_DISPOSITIVO (DIS_CODIGO, DIS_ARQUIVO, DIS_TIPO) VALUES (:C, :A, 'C')"});
    int code = 1000;
    for (const QByteArray& arquivo : arquivos) {
        insert.setParam("C", code++);
        insert.setParam("A", arquivo);
        insert.execute();
    }
    transaction.commit();
    database.close();
}

QList<QByteArray> LibraryFixture::deviceFiles() const
{
    QList<QByteArray> files;
    for (const QVariantList& row : audio->rows("SELECT DIS_ARQUIVO FROM TB_DISPOSITIVO ORDER BY DIS_CODIGO"))
        files << (row[0].isNull() ? QByteArray("<null>") : row[0].toByteArray());
    return files;
}

QStringList LibraryFixture::entries(const QString& relative) const
{
    QStringList names = QDir(folder.file(relative))
                            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}
