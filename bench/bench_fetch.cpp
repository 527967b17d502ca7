// Fetching a million rows through the database layer against isql-fb writing
// the same SELECT into a file, on the same embedded database; and opening a
// huge query against a small one.

#include "BenchSupport.h"
#include "fb/Database.h"
#include "fb/Dataset.h"
#include "fb/Transaction.h"

#include <QCoreApplication>
#include <QTemporaryDir>

namespace {

double readAll(const QByteArray& location, const char* table, int limit)
{
    fb::Database database;
    database.setLocation(location);
    fb::Transaction transaction;
    transaction.setDatabase(&database);
    fb::Dataset query;
    query.setDatabase(&database);
    query.setTransaction(&transaction);
    query.setUnidirectional(limit < 0);
    query.setSql({QString("SELECT * FROM %1").arg(table)});
    QElapsedTimer timer;
    timer.start();
    query.open();
    qint64 checksum = 0;
    int rows = 0;
    for (; !query.eof() && (limit < 0 || rows < limit); query.next(), ++rows)
        for (int i = 0; i < query.fieldCount(); ++i)
            checksum += query.field(i).asBytes().size();
    double elapsed = timer.nsecsElapsed() / 1e6;
    query.close();
    transaction.commit();
    database.close();
    if (checksum == 0)
        std::fprintf(stderr, "no data read\n");
    return elapsed;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const int rows = argc > 1 ? std::atoi(argv[1]) : 1000000;
    QTemporaryDir dir;
    const QString db = dir.path() + "/fetch.fdb";
    bench::writeFile(dir.path() + "/create.sql",
                     "CREATE DATABASE '" + db.toLocal8Bit() + "' USER 'SYSDBA' PAGE_SIZE 8192;\n"
                     "CREATE TABLE BIG (ID INTEGER NOT NULL, NOME VARCHAR(45), ARQUIVO VARCHAR(90), DATA DATE, "
                     "VALOR DOUBLE PRECISION);\n"
                     "CREATE TABLE SMALL (ID INTEGER NOT NULL, NOME VARCHAR(45), ARQUIVO VARCHAR(90), DATA DATE, "
                     "VALOR DOUBLE PRECISION);\n"
                     "COMMIT;\nSET TERM ^ ;\n"
                     "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < " + QByteArray::number(rows) +
                     ") DO BEGIN INSERT INTO BIG VALUES (:I, 'Vinheta de abertura ' || :I, "
                     "'C:\\Sonavex\\Vinhetas\\abertura' || :I || '.mp3', '16-DEC-2026', :I * 1.5); I = I + 1; END END^\n"
                     "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 100) DO BEGIN INSERT INTO SMALL "
                     "VALUES (:I, 'Vinheta ' || :I, 'v' || :I || '.mp3', '16-DEC-2026', :I); I = I + 1; END END^\n"
                     "SET TERM ; ^\nCOMMIT;\n");
    std::printf("creating %d rows...\n", rows);
    bench::isql(dir.path() + "/create.sql");
    bench::writeFile(dir.path() + "/select.sql",
                     "CONNECT '" + db.toLocal8Bit() + "' USER 'SYSDBA';\nSELECT * FROM BIG;\n");

    const QByteArray location = db.toLocal8Bit();
    readAll(location, "BIG", -1); // warm the page cache for both sides
    double ours = bench::bestOf(3, [&] { readAll(location, "BIG", -1); });
    double theirs = bench::bestOf(3, [&] { bench::isql(dir.path() + "/select.sql", dir.path() + "/out.txt"); });
    bench::report("fetch all rows of a 5-column table", ours, theirs, 1.0);

    double openBig = bench::bestOf(5, [&] { readAll(location, "BIG", 100); });
    double openSmall = bench::bestOf(5, [&] { readAll(location, "SMALL", 100); });
    std::printf("open and read 100 rows: %d-row table %.2f ms, 100-row table %.2f ms (ratio %.2f)\n", rows, openBig,
                openSmall, openBig / openSmall);
    return 0;
}
