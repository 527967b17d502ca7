#include "report/export/XlsxDevice.h"

#include "report/export/ExportError.h"
#include "report/export/SheetGrid.h"
#include "report/export/StagedFiles.h"

#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QTemporaryDir>

#include <xlsxwriter.h>

namespace report {

namespace {

constexpr double mmPerCharacter = 2.0; // about one digit of the default font

QString failure(const QString& name, const QString& reason)
{
    return QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(QDir::toNativeSeparators(name), reason);
}

} // namespace

void XlsxDevice::writeFiles(const Document& document, const QString& fileName, StagedFiles& files) const
{
    writeToPath(document, files.reservePath(fileName), fileName);
}

void XlsxDevice::writeToDevice(const Document& document, QIODevice& device) const
{
    // libxlsxwriter writes only to named files: write a private one and copy it.
    QTemporaryDir folder;
    if (!folder.isValid())
        throw ExportError(failure(QDir::tempPath(), folder.errorString()));
    const QString path = folder.filePath(QStringLiteral("relatorio.xlsx"));
    writeToPath(document, path, path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ExportError(failure(path, file.errorString()));
    while (!file.atEnd()) {
        const QByteArray chunk = file.read(1 << 16);
        if (device.write(chunk) != chunk.size())
            throw ExportError(failure(QStringLiteral("relatorio.xlsx"), device.errorString()));
    }
}

void XlsxDevice::writeToPath(const Document& document, const QString& path, const QString& shownName) const
{
    const QByteArray encodedPath = QFile::encodeName(path);
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    lxw_workbook* workbook = workbook_new_opt(encodedPath.constData(), &options);
    if (!workbook)
        throw ExportError(failure(shownName, QStringLiteral("não foi possível criar a planilha.")));
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, "Relatório");
    lxw_format* bold = workbook_add_format(workbook);
    format_set_bold(bold);

    const SheetGrid grid(document);
    // Constant-memory mode takes column widths before the first row.
    for (int column = 0; column < grid.columnCount(); ++column)
        worksheet_set_column(sheet, static_cast<lxw_col_t>(column), static_cast<lxw_col_t>(column),
                             grid.columnWidth(column) / mmPerCharacter, nullptr);

    lxw_error error = LXW_NO_ERROR;
    const auto writeRow = [&](int row, const std::vector<SheetCell>& cells) {
        for (const SheetCell& cell : cells) {
            if (error != LXW_NO_ERROR)
                return;
            lxw_format* format = cell.bold ? bold : nullptr;
            const auto r = static_cast<lxw_row_t>(row);
            const auto c = static_cast<lxw_col_t>(cell.column);
            if (cell.isNumber)
                error = worksheet_write_number(sheet, r, c, cell.number, format);
            else
                error = worksheet_write_string(sheet, r, c, cell.text.toUtf8().constData(), format);
        }
    };
    try {
        grid.forEachRow(document, writeRow, [&](int done) { pageDone(done, static_cast<int>(document.pages.size())); });
    } catch (const ExportCancelled&) {
        workbook_close(workbook); // frees it; the file is the caller's to drop
        throw;
    }
    const lxw_error closed = workbook_close(workbook);
    if (error == LXW_NO_ERROR)
        error = closed;
    if (error != LXW_NO_ERROR)
        throw ExportError(failure(shownName, QString::fromUtf8(lxw_strerror(error))));
}

} // namespace report
