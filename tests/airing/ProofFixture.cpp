#include "ProofFixture.h"

#include "airing/TDM_Irradiacao.h"
#include "db/TDMBanco.h"
#include "report/export/PdfDevice.h"
#include "ui/MessageList.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>

namespace testing_support {

QByteArray sqlText(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return "NULL";
    return "'" + QByteArray(bytes).replace("'", "''") + "'";
}

namespace {

QByteArray logoBmp()
{
    QImage logo(120, 40, QImage::Format_RGB32);
    logo.fill(QColor(20, 90, 170));
    QPainter painter(&logo);
    painter.setBrush(QColor(250, 200, 40));
    painter.drawEllipse(QPoint(22, 20), 14, 14);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    logo.save(&buffer, "BMP");
    return bytes;
}

} // namespace

QString ProofFixture::relatoriosSource() const
{
    return QStringLiteral(SONAVEX_SCHEMA_DIR "/../Relatorios");
}

void ProofFixture::SetUp()
{
    TaskFixture::SetUp();
    folder.makeFolder(QStringLiteral("Relatorios"));
    const QDir source(relatoriosSource());
    for (const QString& name : source.entryList({QStringLiteral("*.rtm")}, QDir::Files))
        QFile::copy(source.filePath(name), folder.file(QStringLiteral("Relatorios/") + name));
    adm->execute("INSERT INTO TB_EMPRESA (EMP_CODIGO, EMP_NOME, EMP_LOGOMARCA, EMP_LINHA1, EMP_LINHA2, EMP_LINHA3, "
                 "EMP_LINHA4, EMP_LINHA5) VALUES (1, 'R\xe1" "dio Teste', x'" +
                 logoBmp().toHex() +
                 "', 'R\xe1" "dio Serra Azul FM - 98,3 MHz', 'Rua Sete de Setembro, 1234 - Centro', "
                 "'CNPJ 11.222.333/0001-81', 'comercial@serraazulfm.com.br', NULL)");
    banco = std::make_unique<TDMBanco>();
    ui::MessageList::showMessages(banco->connectionFailures()); // as the task does
    data = std::make_unique<TDM_Irradiacao>(*banco);
}

void ProofFixture::TearDown()
{
    data.reset();
    banco.reset();
    TaskFixture::TearDown();
}

void ProofFixture::addAiring(const QByteArray& contract, const QByteArray& client, const QByteArray& block,
                             const QByteArray& device, const QDate& day, const QByteArray& time)
{
    pendingAudio_ << "INSERT INTO TB_IRRADIACAO (IRR_CODIGO, IRR_CONTRATO, IRR_CLIENTE, IRR_BREAK, IRR_ARQUIVO, "
                     "IRR_NOMEDISPOSITIVO, IRR_TEMPO, IRR_TIPO, IRR_DATA, IRR_HORA) VALUES (" +
                         QByteArray::number(nextAiring_++) + ", " + sqlText(contract) + ", " + sqlText(client) + ", " +
                         sqlText(block) + ", " + sqlText("Comerciais/" + device + ".WAV") + ", " + sqlText(device) +
                         ", '00:30', 'C', '" + day.toString(Qt::ISODate).toLatin1() + "', " + sqlText(time) + ")";
}

void ProofFixture::addScheduled(const QByteArray& contract, const QByteArray& client, const QByteArray& block,
                                const QByteArray& material, const QDate& day)
{
    pendingAudio_ << "INSERT INTO TB_COMERCIAL (COM_CODIGO, COM_BREAK, COM_CLIENTE, COM_TEMPO, COM_ORDEM, COM_TIPO, "
                     "COM_DATA, COM_SEGUNDOS, COM_CONTRATO, COM_NOMECLIENTE) VALUES (" +
                         QByteArray::number(nextScheduled_) + ", " + sqlText(block) + ", " + sqlText(material) +
                         ", '00:30', " + QByteArray::number(nextScheduled_) + ", 'C', '" +
                         day.toString(Qt::ISODate).toLatin1() + "', 30, " + sqlText(contract) + ", " +
                         sqlText(client) + ")";
    ++nextScheduled_;
}

void ProofFixture::flush()
{
    // Many inserts per statement: one connection per block instead of per row.
    for (qsizetype at = 0; at < pendingAudio_.size(); at += 200) {
        QByteArray block = "EXECUTE BLOCK AS BEGIN\n";
        for (qsizetype i = at; i < std::min(at + 200, pendingAudio_.size()); ++i)
            block += pendingAudio_[i] + ";\n";
        audio->execute(block + "END");
    }
    pendingAudio_.clear();
}

airing::ProofSelection ProofFixture::selection(const QDate& start, const QDate& end)
{
    airing::ProofSelection selection;
    selection.start = start;
    selection.end = end;
    return selection;
}

QString ProofFixture::renderPdf(const report::Document& document, const QString& name) const
{
    const QString path = folder.file(name);
    report::PdfDevice().writeToFile(document, path);
    // SONAVEX_KEEP_PDF=folder keeps a copy to look at.
    if (const QString keep = qEnvironmentVariable("SONAVEX_KEEP_PDF"); !keep.isEmpty())
        QFile::copy(path, keep + QLatin1Char('/') + name);
    return path;
}

} // namespace testing_support
