#include "LibraryFixture.h"

#include "fb/Database.h"
#include "fb/Statement.h"
#include "fb/Transaction.h"

#include <QDir>

namespace {

// One INSERT a row on a connection of its own, committed at the end;
// `bind` sets the parameters of each row.
template <typename Row, typename Bind>
void insertRows(const QByteArray& location, const QStringList& sql, const QList<Row>& rows, Bind bind)
{
    fb::Database database;
    database.setLocation(location);
    fb::Transaction transaction;
    transaction.setDatabase(&database);
    fb::Statement insert;
    insert.setDatabase(&database);
    insert.setTransaction(&transaction);
    insert.setSql(sql);
    for (const Row& row : rows) {
        bind(insert, row);
        insert.execute();
    }
    transaction.commit();
    database.close();
}

} // namespace

void LibraryFixture::addJingles(const QList<Jingle>& jingles) const
{
    insertRows(audio->location(),
               {"INSERT INTO TB_VINHETAS (VIN_CODIGO, VIN_NOME, VIN_TEMPO, VIN_TIPO, VIN_ARQUIVO, CAV_CODIGO,",
                " VIN_SEGUNDOS) VALUES (:C, :N, :T, :P, :A, :V, :S)"},
               jingles, [](fb::Statement& insert, const Jingle& jingle) {
                   insert.setParam("C", jingle.codigo);
                   insert.setParam("N", jingle.nome);
                   insert.setParam("T", jingle.tempo);
                   insert.setParam("P", jingle.tipo);
                   insert.setParam("A", jingle.arquivo);
                   insert.setParam("V", jingle.cavCodigo);
                   insert.setParam("S", jingle.segundos);
               });
}

void LibraryFixture::addDevices(const QList<QByteArray>& arquivos) const
{
    int code = 1000;
    insertRows(audio->location(),
               {"INSERT INTO TB_DISPOSITIVO (DIS_CODIGO, DIS_ARQUIVO, DIS_TIPO) VALUES (:C, :A, 'C')"}, arquivos,
               [&code](fb::Statement& insert, const QByteArray& arquivo) {
                   insert.setParam("C", code++);
                   insert.setParam("A", arquivo);
               });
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
