// The database layer against real embedded databases.

#include "fb/Database.h"
#include "fb/Dataset.h"
#include "fb/NamedParameters.h"
#include "fb/Statement.h"
#include "fb/Table.h"
#include "fb/Transaction.h"
#include "support/TestDatabase.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using testing_support::TestDatabase;

namespace {

class DatabaseLayer : public ::testing::Test {
protected:
    void SetUp() override
    {
        file = std::make_unique<TestDatabase>(dir.path() + "/audio.fdb", TestDatabase::Kind::Audio);
        database.setLocation(file->location());
        transaction.setDatabase(&database);
        database.setDefaultTransaction(&transaction);
    }

    void TearDown() override { database.close(); }

    fb::Statement* statement(const QStringList& sql)
    {
        auto* s = new fb::Statement(&database);
        s->setDatabase(&database);
        s->setTransaction(&transaction);
        s->setSql(sql);
        return s;
    }

    fb::Dataset* query(const QStringList& sql)
    {
        auto* q = new fb::Dataset(&database);
        q->setDatabase(&database);
        q->setTransaction(&transaction);
        q->setSql(sql);
        return q;
    }

    void insertBreaks(int count)
    {
        file->execute("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < " + QByteArray::number(count) +
                      ") DO BEGIN INSERT INTO TB_BREAK (BREAK_CODIGO, BREAK_BREAK) VALUES (:I + 1, '08:00'); "
                      "I = I + 1; END END");
    }

    QTemporaryDir dir;
    std::unique_ptr<TestDatabase> file;
    fb::Database database;
    fb::Transaction transaction;
};

TEST_F(DatabaseLayer, OpensOnFirstUseAndCommitsRunningWorkWhenClosed)
{
    EXPECT_FALSE(database.isConnected());
    auto* insert = statement({"INSERT INTO TB_BREAK (BREAK_CODIGO, BREAK_BREAK)", "VALUES (1, '10:00')"});
    insert->execute();
    EXPECT_TRUE(database.isConnected());
    EXPECT_TRUE(transaction.inTransaction());
    database.close();
    EXPECT_FALSE(transaction.inTransaction());
    EXPECT_EQ(file->scalar("SELECT COUNT(*) FROM TB_BREAK").toInt(), 1);
}

TEST_F(DatabaseLayer, CommitRetainingKeepsOpenDatasetsAndMakesWorkVisible)
{
    insertBreaks(300);
    auto* rows = query({"SELECT BREAK_CODIGO FROM TB_BREAK ORDER BY BREAK_CODIGO"});
    rows->open();
    auto* insert = statement({"INSERT INTO TB_BREAK (BREAK_CODIGO) VALUES (:CODIGO)"});
    insert->setParam("codigo", 1000);
    insert->execute();
    transaction.commitRetaining();

    // The open cursor goes on reading after the commit.
    int count = 0;
    for (; !rows->eof(); rows->next())
        ++count;
    EXPECT_GE(count, 300);
    EXPECT_TRUE(transaction.inTransaction());
    // Another connection sees the committed row while ours is still open.
    EXPECT_EQ(file->scalar("SELECT COUNT(*) FROM TB_BREAK WHERE BREAK_CODIGO = 1000").toInt(), 1);
}

TEST_F(DatabaseLayer, RollbackRetainingUndoesAndKeepsTheTransaction)
{
    auto* insert = statement({"INSERT INTO TB_BREAK (BREAK_CODIGO) VALUES (7)"});
    insert->execute();
    transaction.rollbackRetaining();
    EXPECT_TRUE(transaction.inTransaction());
    auto* count = statement({"SELECT COUNT(*) FROM TB_BREAK"});
    count->execute();
    EXPECT_EQ(count->result(0).toInt(), 0);
}

TEST_F(DatabaseLayer, LockedRowFailsAtOnceWithTheDatabaseText)
{
    insertBreaks(1);
    fb::Database other;
    other.setLocation(file->location());
    fb::Transaction otherTransaction;
    otherTransaction.setDatabase(&other);
    other.executeImmediate(otherTransaction.handle(), "UPDATE TB_BREAK SET BREAK_BREAK = '09:00'");

    auto* update = statement({"DELETE FROM TB_BREAK"});
    try {
        update->execute();
        FAIL() << "the delete should meet the lock";
    } catch (const fb::Error& error) {
        EXPECT_TRUE(error.text().contains("update conflicts with concurrent update")) << error.text().toStdString();
        EXPECT_EQ(error.sqlCode(), -913);
    }
    otherTransaction.rollback();
    other.close();
}

TEST(NamedParametersParse, FindsNamesOutsideLiteralsAndComments)
{
    struct Case {
        QByteArray in;
        QByteArray sql;
        QStringList names;
    };
    const Case cases[] = {
        {"WHERE A = :Data and B >= :bloco", "WHERE A = ? and B >= ?", {"DATA", "BLOCO"}},
        {"VALUES (:X, :x)", "VALUES (?, ?)", {"X", "X"}},
        {"WHERE T = '12:30' AND U = :U", "WHERE T = '12:30' AND U = ?", {"U"}},
        {"WHERE T = 'it''s :no' AND U = :Yes", "WHERE T = 'it''s :no' AND U = ?", {"YES"}},
        {"/* :skip */ SELECT :A -- :skip too\nFROM X", "/* :skip */ SELECT ? -- :skip too\nFROM X", {"A"}},
        {"SELECT \"A:B\" FROM T", "SELECT \"A:B\" FROM T", {}},
    };
    for (const Case& c : cases) {
        fb::NamedParameters parsed = fb::NamedParameters::parse(c.in);
        EXPECT_EQ(parsed.sql, c.sql) << c.in.constData();
        EXPECT_EQ(parsed.positions, c.names) << c.in.constData();
    }
}

TEST_F(DatabaseLayer, ParametersBindByNameWhateverTheirCase)
{
    auto* insert = statement({"INSERT INTO TB_BREAK (BREAK_CODIGO, BREAK_BREAK, BREAK_DURACAO)",
                              "VALUES (:Codigo, :Hora, :HORA || ':')"});
    insert->setParam("CODIGO", 5);
    insert->setParam("hora", QByteArray("10:30"));
    insert->execute();
    auto* read = statement({"SELECT BREAK_BREAK, BREAK_DURACAO FROM TB_BREAK WHERE BREAK_BREAK = '10:30'"});
    read->execute();
    ASSERT_TRUE(read->hasResult());
    EXPECT_EQ(read->result("break_duracao").toByteArray(), QByteArray("10:30:"));
}

TEST_F(DatabaseLayer, TableCutsLongTextStoresEmptyAsNullAndKeysFromGenerator)
{
    file->execute("SET GENERATOR GEN_BREAK TO 41");
    fb::Table table;
    table.setDatabase(&database);
    table.setTransaction(&transaction);
    table.setTableName("TB_BREAK");
    table.setGeneratorLink("BREAK_CODIGO", "GEN_BREAK");
    table.open();
    table.append();
    EXPECT_EQ(table.fieldByName("BREAK_CODIGO").asInteger(), 42); // keyed when the row starts
    table.fieldByName("BREAK_BREAK").setBytes("12:00:59");
    table.fieldByName("BREAK_DURACAO").setBytes("");
    table.post();
    transaction.commitRetaining();

    QList<QVariantList> rows = file->rows("SELECT BREAK_CODIGO, BREAK_BREAK, BREAK_DURACAO FROM TB_BREAK");
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0][0].toInt(), 42);
    EXPECT_EQ(rows[0][1].toByteArray(), QByteArray("12:00"));
    EXPECT_TRUE(rows[0][2].isNull());
}

TEST_F(DatabaseLayer, TableEditsAndDeletesByItsKey)
{
    insertBreaks(3);
    fb::Table table;
    table.setDatabase(&database);
    table.setTransaction(&transaction);
    table.setTableName("TB_BREAK");
    table.open();
    ASSERT_TRUE(table.locate("BREAK_CODIGO", 2));
    table.edit();
    table.fieldByName("BREAK_BREAK").setBytes("23:59");
    table.post();
    ASSERT_TRUE(table.locate("BREAK_CODIGO", 3));
    table.remove();
    transaction.commitRetaining();
    QList<QVariantList> rows = file->rows("SELECT BREAK_CODIGO, BREAK_BREAK FROM TB_BREAK ORDER BY 1");
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0][1].toByteArray(), QByteArray("08:00"));
    EXPECT_EQ(rows[1][1].toByteArray(), QByteArray("23:59"));
}

TEST_F(DatabaseLayer, CachedRowsAreWrittenInPostingOrder)
{
    file->execute("CREATE TABLE POSTED (SEQ INTEGER, NAME VARCHAR(45))");
    file->execute("CREATE GENERATOR GEN_POSTED");
    file->execute("CREATE TRIGGER TB_DISPOSITIVO_LOG FOR TB_DISPOSITIVO AFTER INSERT AS BEGIN "
                  "INSERT INTO POSTED VALUES (GEN_ID(GEN_POSTED, 1), NEW.DIS_NOME); END");
    auto* devices = query({"SELECT * FROM TB_DISPOSITIVO"});
    fb::UpdateSql update;
    update.insertSql = {"insert into TB_Dispositivo (DIS_CODIGO, DIS_NOME, DIS_TIPO)",
                        "values (:DIS_CODIGO, :DIS_NOME, :DIS_TIPO)"};
    devices->setUpdateSql(&update);
    devices->setCachedUpdates(true);
    devices->setGeneratorLink("DIS_CODIGO", "GEN_DISPOSITIVO");
    devices->open();
    for (const char* name : {"Zeta", "Alfa", "Meio"}) {
        devices->append();
        devices->fieldByName("DIS_NOME").setBytes(name);
        devices->fieldByName("DIS_TIPO").setBytes("C");
        devices->post();
    }
    EXPECT_TRUE(devices->updatesPending());
    EXPECT_EQ(file->scalar("SELECT COUNT(*) FROM TB_DISPOSITIVO").toInt(), 0);
    devices->applyUpdates();
    transaction.commitRetaining();
    QList<QVariantList> order = file->rows("SELECT NAME FROM POSTED ORDER BY SEQ");
    ASSERT_EQ(order.size(), 3);
    EXPECT_EQ(order[0][0].toByteArray(), QByteArray("Zeta"));
    EXPECT_EQ(order[1][0].toByteArray(), QByteArray("Alfa"));
    EXPECT_EQ(order[2][0].toByteArray(), QByteArray("Meio"));
}

TEST_F(DatabaseLayer, LargeQueryOpensWithoutFetchingEveryRow)
{
    insertBreaks(20000);
    auto* rows = query({"SELECT * FROM TB_BREAK"});
    rows->open();
    EXPECT_LT(rows->fetchedRows(), 100);
    EXPECT_TRUE(rows->canFetchMore());
    rows->last();
    EXPECT_EQ(rows->fetchedRows(), 20000);
    EXPECT_FALSE(rows->canFetchMore());
}

TEST_F(DatabaseLayer, DeclaredFieldMissingMakesOpenFail)
{
    auto* rows = query({"SELECT BREAK_CODIGO FROM TB_BREAK"});
    rows->declareField("BREAK_CODIGO", fb::FieldType::Integer);
    rows->declareField("BREAK_NAO_EXISTE", fb::FieldType::Text, 5);
    EXPECT_THROW(rows->open(), fb::Error);
    EXPECT_FALSE(rows->isOpen());
}

TEST_F(DatabaseLayer, DetailFollowsItsMaster)
{
    file->execute("INSERT INTO TB_VINHETAS (VIN_CODIGO, VIN_NOME, VIN_TIPO) VALUES (1, 'Abertura', 'V')");
    file->execute("INSERT INTO TB_VINHETAS (VIN_CODIGO, VIN_NOME, VIN_TIPO) VALUES (2, 'Trilha', 'S')");
    file->execute("INSERT INTO TB_DISPOSITIVO (DIS_CODIGO, DIS_NOME, DIS_TIPO) VALUES (1, 'Abertura', 'C')");
    file->execute("INSERT INTO TB_DISPOSITIVO (DIS_CODIGO, DIS_NOME, DIS_TIPO) VALUES (2, 'Abertura', 'C')");
    auto* master = query({"SELECT VIN_NOME FROM TB_VINHETAS ORDER BY VIN_CODIGO"});
    fb::DataSource source;
    source.setDataset(master);
    auto* detail = query({"SELECT DIS_CODIGO FROM TB_DISPOSITIVO WHERE DIS_NOME = :VIN_NOME"});
    detail->setMasterSource(&source);
    master->open();
    detail->open();
    detail->last();
    EXPECT_EQ(detail->fetchedRows(), 2);
    master->next();
    EXPECT_TRUE(detail->isOpen());
    EXPECT_TRUE(detail->isEmpty());
}

TEST_F(DatabaseLayer, UnreachableDatabaseRaisesTheDatabaseText)
{
    database.setLocation(QByteArray(dir.path().toLocal8Bit() + "/missing.fdb"));
    auto* read = statement({"SELECT 1 FROM RDB$DATABASE"});
    try {
        read->execute();
        FAIL();
    } catch (const fb::Error& error) {
        EXPECT_TRUE(error.text().contains("missing.fdb")) << error.text().toStdString();
    }
    EXPECT_FALSE(database.isConnected());
}

} // namespace
