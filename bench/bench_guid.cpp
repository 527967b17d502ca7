// "sonavex-util GUID x" from process start to exit against isql-fb running the
// same update on the same embedded database.

#include "BenchSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QString executable = argc > 1 ? argv[1] : bench::builtProgram();
    QTemporaryDir dir;
    const QByteArray db = (dir.path() + "/adm.fdb").toLocal8Bit();
    bench::writeFile(dir.path() + "/create.sql",
                     "CREATE DATABASE '" + db + "' USER 'SYSDBA' PAGE_SIZE 8192;\n"
                     "CREATE TABLE TB_Configuracao (CFG_CODIGO INTEGER, CFG_GUID VARCHAR(100));\n"
                     "INSERT INTO TB_Configuracao VALUES (1, NULL);\nCOMMIT;\n");
    bench::isql(dir.path() + "/create.sql");
    bench::writeFile(dir.path() + "/update.sql", "CONNECT '" + db + "' USER 'SYSDBA';\n"
                                                 "Update TB_Configuracao set CFG_GUID = 'x';\nCOMMIT;\n");
    bench::writeFile(dir.path() + "/BaseAdm.ini", bench::iniText(db));
    const QString program = bench::copyProgram(executable, dir.path());
    qputenv("QT_QPA_PLATFORM", "offscreen");

    auto ours = [&] { bench::runProgram(program, {"GUID", "x"}, dir.path()); };
    auto theirs = [&] { bench::isql(dir.path() + "/update.sql"); };
    ours();
    theirs();
    bench::report("GUID x, process start to exit", bench::bestOf(15, ours), bench::bestOf(15, theirs), 1.5);
    return 0;
}
