#include "library/TFVinhetas.h"

#include "db/ProgramFolder.h"
#include "fb/Field.h"
#include "fb/Table.h"
#include "library/TDM_GeraTxtVinhetas.h"
#include "ui/Animation.h"
#include "ui/Application.h"

#include <QDir>
#include <QPushButton>
#include <QSaveFile>

#include <charconv>
#include <stdexcept>

namespace {

constexpr int clientWidth = 272;
constexpr int clientHeight = 60;

[[noreturn]] void fileFailure(const QString& path, const QString& reason)
{
    throw std::runtime_error(QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                                 .arg(QDir::toNativeSeparators(path), reason)
                                 .toStdString());
}

} // namespace

TFVinhetas::TFVinhetas(TDM_GeraTxtVinhetas* dataModule, QWidget* parent)
    : ui::TaskWindow(parent), dataModule_(dataModule)
{
    setObjectName(QStringLiteral("TFVinhetas"));
    setWindowTitle(QStringLiteral("Copiando..."));
    removeBorderIcons();
    setFixedClientSize(clientWidth, clientHeight);

    AnimaVinheta = new ui::Animation(ui::Animation::Kind::CopyFiles, this);
    AnimaVinheta->setObjectName(QStringLiteral("AnimaVinheta"));
    AnimaVinheta->setFrameRange(1, 31);
    AnimaVinheta->setGeometry(0, 0, clientWidth, clientHeight);
    AnimaVinheta->hide();

    SBVinhetas = new QPushButton(QStringLiteral("Importar Txt"), this);
    SBVinhetas->setObjectName(QStringLiteral("SBVinhetas"));
    SBVinhetas->hide();
    connect(SBVinhetas, &QPushButton::clicked, this,
            [this] { ui::Application::guard([this] { SBVinhetasClick(); }); });
}

QByteArray TFVinhetas::CompletaCampo(const QByteArray& value, char fill, int width)
{
    QByteArray field;
    field.reserve(width);
    appendField(field, value, fill, width);
    return field;
}

void TFVinhetas::appendField(QByteArray& line, const QByteArray& value, char fill, int width)
{
    qsizetype length = value.size();
    while (length > 0 && static_cast<unsigned char>(value[length - 1]) <= 32)
        --length;
    if (length >= width) {
        line.append(value.constData(), width);
    } else {
        line.append(value.constData(), length);
        line.append(width - length, fill);
    }
}

void TFVinhetas::appendNumber(QByteArray& line, qlonglong value, int width)
{
    // Decimal, no leading zeros, "-" before a negative value; as CompletaCampo of that text.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    appendField(line, QByteArray::fromRawData(digits, end - digits), ' ', width);
}

void TFVinhetas::SBVinhetasClick()
{
    // A failed list is not written again by a later activation or click.
    if (started_)
        return;
    started_ = true;

    AnimaVinheta->show();
    AnimaVinheta->start();
    const bool written = ui::Application::guard([this] { writeJingleList(); });
    AnimaVinheta->hide();
    AnimaVinheta->stop();
    if (!written)
        ui::Application::setExitStatus(1);
    ui::Application::terminate();
}

void TFVinhetas::writeJingleList()
{
    // The folder is found whatever its letter case; a new file is created as "vinhetas.txt".
    const QString folder = db::ProgramFolder::find(QStringLiteral("txt"));
    const QString path = db::ProgramFolder::findIn(folder, QStringLiteral("vinhetas.txt"));

    QSaveFile file(path);
    // Written in large pieces of our own: no second buffer in between.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        fileFailure(path, file.errorString());

    dataModule_->requireOpen();
    fb::Table* table = dataModule_->TB_Vinhetas;
    // The fields of the line, looked up once; each reads the current row.
    const fb::Field codigo = table->fieldByName(QStringLiteral("VIN_CODIGO"));
    const fb::Field nome = table->fieldByName(QStringLiteral("VIN_NOME"));
    const fb::Field tempo = table->fieldByName(QStringLiteral("VIN_TEMPO"));
    const fb::Field tipo = table->fieldByName(QStringLiteral("VIN_TIPO"));
    const fb::Field arquivo = table->fieldByName(QStringLiteral("VIN_ARQUIVO"));
    const fb::Field segundos = table->fieldByName(QStringLiteral("VIN_SEGUNDOS"));

    QByteArray chunk;
    chunk.reserve(64 * 1024);
    unsigned rows = 0;
    for (table->first(); !table->eof(); table->next()) {
        appendNumber(chunk, codigo.asInteger(), 10);
        appendField(chunk, nome.asBytes(), ' ', 45);
        appendField(chunk, tempo.asBytes(), ' ', 5);
        appendField(chunk, tipo.asBytes(), ' ', 1);
        appendField(chunk, arquivo.asBytes(), ' ', 256);
        appendNumber(chunk, segundos.asInteger(), 10);
        chunk += "\r\n";
        if (chunk.size() >= 60 * 1024) {
            if (file.write(chunk) != chunk.size())
                fileFailure(path, file.errorString());
            chunk.resize(0); // keeps the buffer for the next lines
        }
        if ((++rows & 63) == 0)
            ui::Application::letPaint();
    }
    if (!chunk.isEmpty() && file.write(chunk) != chunk.size())
        fileFailure(path, file.errorString());
    // Only a complete list takes the place of the old one.
    if (!file.commit())
        fileFailure(path, file.errorString());
}
