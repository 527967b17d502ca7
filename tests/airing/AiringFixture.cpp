#include "AiringFixture.h"

#include "airing/TDM_Irradiacao.h"
#include "airing/TFrmIrradicao.h"
#include "core/Ansi.h"
#include "core/Clock.h"
#include "db/TDMBanco.h"
#include "fb/Database.h"
#include "fb/Transaction.h"
#include "ui/DataGridView.h"
#include "ui/DataLookupList.h"
#include "ui/LookupListModel.h"
#include "ui/MessageList.h"

#include <QElapsedTimer>
#include <QTest>

#include <chrono>

namespace airing_testing {

QByteArray ansi(const char* utf8)
{
    return core::Ansi::encode(QString::fromUtf8(utf8));
}

namespace {

QByteArray literal(const char* utf8)
{
    if (!utf8)
        return "NULL";
    QByteArray bytes = ansi(utf8);
    bytes.replace('\'', "''");
    return "'" + bytes + "'";
}

// Commits the row that lets held lists go on, on a connection of its own.
void openGate(const QByteArray& location)
{
    fb::Database database;
    fb::Transaction transaction;
    transaction.setDatabase(&database);
    database.setLocation(location);
    database.executeImmediate(transaction.handle(), "UPDATE LIST_GATE SET GATE_OPEN = 1");
    transaction.commit();
    database.close();
}

} // namespace

const QList<Airing>& AiringFixture::log()
{
    static const QList<Airing> rows = {
        {1, "100", "Padaria Pão Dourado", "08:00", "PAO.WAV", "PAO DOURADO 30S", "2025-03-01", "08:00:10"},
        {2, "100", "Padaria Pão Dourado", "09:00", "PAO.WAV", "PAO DOURADO 30S", "2025-03-03", "09:00:10"},
        {3, "200", "Farmácia São João", "08:00", "FARMA.WAV", "FARMÁCIA 15S", "2025-03-02", "08:01:00"},
        {4, "0", "Prefeitura Municipal", "10:00", "PREF.WAV", "PREFEITURA VACINA", "2025-03-02", "10:00:00"},
        {5, "", "Rádio Serra", "10:00", "CHAMADA.WAV", "CHAMADA FIM DE ANO", "2025-03-02", "10:05:00"},
        {6, "300", "D'ÁVILA 50% OFF", "11:00", "DAVILA.WAV", "PROMO 50% D'AVILA", "2025-03-02", "11:00:00"},
        {7, "400", "C:\\DISCOS", "11:00", "DISCOS.WAV", "A\\B DISCOS", "2025-03-02", "11:02:00"},
        {8, "101", "Padaria Pão Dourado Ltda", "07:30", "PAO_OLD.WAV", "PAO DOURADO 30S", "2025-02-01", "07:30:00"},
        {9, nullptr, "Sem Contrato", "12:00", "X.WAV", "SEM CONTRATO", "2025-03-02", "12:00:00"},
    };
    return rows;
}

void AiringFixture::addAiring(const Airing& a) const
{
    audio->execute("INSERT INTO TB_IRRADIACAO (IRR_CODIGO, IRR_CONTRATO, IRR_CLIENTE, IRR_BREAK, IRR_ARQUIVO, "
                   "IRR_NOMEDISPOSITIVO, IRR_TEMPO, IRR_TIPO, IRR_DATA, IRR_HORA) VALUES (" +
                   QByteArray::number(a.code) + ", " + literal(a.contract) + ", " + literal(a.client) + ", " +
                   literal(a.block) + ", " + literal(a.file) + ", " + literal(a.device) + ", '00:30', 'C', '" +
                   a.date + "', " + literal(a.time) + ")");
}

void AiringFixture::addSchedule(int code, const char* contract, const char* client, const char* block) const
{
    audio->execute("INSERT INTO TB_COMERCIAL (COM_CODIGO, COM_BREAK, COM_CONTRATO, COM_NOMECLIENTE, COM_DATA) "
                   "VALUES (" +
                   QByteArray::number(code) + ", " + literal(block) + ", " + literal(contract) + ", " +
                   literal(client) + ", '2025-03-02')");
}

void AiringFixture::SetUp()
{
    TaskFixture::SetUp();
    core::Clock::set(QDateTime(QDate(2025, 3, 4), QTime(10, 30)));
    for (const Airing& airing : log())
        addAiring(airing);
    audio->execute("SET GENERATOR GEN_IRRADIACAO TO 50");
    addSchedule(1, "900", "Loja Agendada", "06:30");
    addSchedule(2, "901", "Ótica Visão", "07:15");
    addSchedule(3, "0", "Sem Contrato Agendado", "06:30");
}

void AiringFixture::TearDown()
{
    endRun();
    if (safetyOpener_.joinable()) {
        *released_ = true;
        safetyOpener_.join();
    }
    core::Clock::reset();
    TaskFixture::TearDown();
}

void AiringFixture::openWindow()
{
    showWindow();
    waitForLists();
}

void AiringFixture::waitForLists() const
{
    QElapsedTimer waited;
    waited.start();
    while (dataModule && dataModule->isReading() && waited.elapsed() < 120000)
        QTest::qWait(2);
}

void AiringFixture::holdLists(int safetyMs)
{
    makeListsWait();
    released_ = std::make_shared<std::atomic<bool>>(false);
    safetyOpener_ = std::thread([released = released_, safetyMs, path = audio->path()] {
        QElapsedTimer waited;
        waited.start();
        while (!*released && waited.elapsed() < safetyMs)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (!*released)
            openGate(path.toLocal8Bit());
    });
}

void AiringFixture::makeListsWait() const
{
    audio->execute("CREATE TABLE LIST_GATE (GATE_OPEN INTEGER)");
    audio->execute("INSERT INTO LIST_GATE VALUES (0)");
    audio->execute("CREATE FUNCTION HELD_TEXT (V VARCHAR(45)) RETURNS VARCHAR(45) AS BEGIN "
                   "WHILE (NOT EXISTS (SELECT 1 FROM LIST_GATE WHERE GATE_OPEN = 1)) DO BEGIN END "
                   "RETURN V; END");
    for (const char* column : {"IRR_CLIENTE", "IRR_NOMEDISPOSITIVO"}) {
        audio->execute(QByteArray("ALTER TABLE TB_IRRADIACAO ALTER COLUMN ") + column + " TO " + column + "_GRAVADO");
        audio->execute(QByteArray("ALTER TABLE TB_IRRADIACAO ADD ") + column + " COMPUTED BY (HELD_TEXT(" + column +
                       "_GRAVADO))");
    }
}

void AiringFixture::releaseLists() const
{
    if (released_)
        *released_ = true;
    openGate(audio->location());
}

void AiringFixture::showWindow()
{
    banco = std::make_unique<TDMBanco>();
    ui::MessageList::showMessages(banco->connectionFailures()); // as the task does
    dataModule = std::make_unique<TDM_Irradiacao>(*banco);
    window = std::make_unique<TFrmIrradicao>(dataModule.get());
    window->show();
    window->activateWindow();
    QApplication::setActiveWindow(window.get());
    // The window's own activation request, queued by its show, is done with.
    QCoreApplication::processEvents();
}

void AiringFixture::endRun()
{
    window.reset();
    dataModule.reset();
    banco.reset();
}

QStringList AiringFixture::column(ui::DataGridView* grid, int column)
{
    QAbstractItemModel* model = grid->model();
    while (model->canFetchMore({}))
        model->fetchMore({});
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->index(row, column).data().toString();
    return texts;
}

QStringList AiringFixture::lookupEntries(QWidget* widget)
{
    auto* list = qobject_cast<ui::DataLookupList*>(widget);
    QAbstractItemModel* model = list->model();
    while (model->canFetchMore({}))
        model->fetchMore({});
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->index(row, 0).data().toString();
    return texts;
}

} // namespace airing_testing
