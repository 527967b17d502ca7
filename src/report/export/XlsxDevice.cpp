#include "report/export/XlsxDevice.h"

#include "report/export/ExportError.h"
#include "report/export/SheetGrid.h"
#include "report/export/SheetPrintSetup.h"
#include "report/export/StagedFiles.h"

#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <algorithm>
#include <vector>

namespace report {

namespace {

constexpr double mmPerInch = 25.4;
// The width of a column's character as LibreOffice Calc lays an .xlsx out:
// 7 points (Excel itself shows about 1.9 mm). libxlsxwriter adds 5/7 of a
// character of cell padding to every width it stores, so a column of `mm`
// millimetres is given that much less.
constexpr double mmPerCharacter = 7 * mmPerInch / 72;
constexpr double storedPadding = 5.0 / 7;

double characters(double mm)
{
    return std::max(0.5, mm / mmPerCharacter - storedPadding);
}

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
    // Arial 10, the font of the report and of the .xls, rather than the
    // workbook's wider default.
    lxw_format* normal = workbook_add_format(workbook);
    format_set_font_name(normal, "Arial");
    format_set_font_size(normal, 10);
    lxw_format* bold = workbook_add_format(workbook);
    format_set_font_name(bold, "Arial");
    format_set_font_size(bold, 10);
    format_set_bold(bold);

    const SheetGrid grid(document);
    // Constant-memory mode takes column widths before the first row.
    double sheetWidth = 0;
    for (int column = 0; column < grid.columnCount(); ++column) {
        worksheet_set_column(sheet, static_cast<lxw_col_t>(column), static_cast<lxw_col_t>(column),
                             characters(grid.columnWidth(column)), nullptr);
        sheetWidth += grid.columnWidth(column);
    }
    const SheetPrintSetup printSetup(document, sheetWidth);
    // Rows of the height the scale is reckoned with (the .xls default).
    worksheet_set_default_row(sheet, SheetPrintSetup::rowHeightMm * 72 / mmPerInch, LXW_FALSE);
    worksheet_set_paper(sheet, SheetPrintSetup::a4Paper);
    if (printSetup.landscape())
        worksheet_set_landscape(sheet);
    else
        worksheet_set_portrait(sheet);
    worksheet_set_margins(sheet, printSetup.leftMm() / mmPerInch, printSetup.rightMm() / mmPerInch,
                          printSetup.topMm() / mmPerInch, printSetup.bottomMm() / mmPerInch);

    lxw_error error = LXW_NO_ERROR;
    const auto writeRow = [&](int row, const std::vector<SheetCell>& cells) {
        for (const SheetCell& cell : cells) {
            if (error != LXW_NO_ERROR)
                return;
            lxw_format* format = cell.bold ? bold : normal;
            const auto r = static_cast<lxw_row_t>(row);
            const auto c = static_cast<lxw_col_t>(cell.column);
            if (cell.isNumber)
                error = worksheet_write_number(sheet, r, c, cell.number, format);
            else
                error = worksheet_write_string(sheet, r, c, cell.text.toUtf8().constData(), format);
        }
    };
    // Each report page printed on a page of its own: a manual break where
    // it ends (the list ends with 0), at the scale that fits the widest
    // row and the tallest page.
    std::vector<lxw_row_t> breaks;
    int row = 0;
    int tallestPage = 0;
    int done = 0;
    try {
        grid.forEachPage(document, [&](const SheetGrid::PageRows& rows) {
            if (row > 0 && !rows.empty() && breaks.size() < LXW_BREAKS_MAX)
                breaks.push_back(static_cast<lxw_row_t>(row));
            for (const std::vector<SheetCell>& cells : rows)
                writeRow(row++, cells);
            tallestPage = std::max(tallestPage, static_cast<int>(rows.size()));
            pageDone(++done, static_cast<int>(document.pages.size()));
        });
    } catch (const ExportCancelled&) {
        workbook_close(workbook); // frees it; the file is the caller's to drop
        throw;
    }
    worksheet_set_print_scale(sheet, static_cast<uint16_t>(printSetup.scalePercent(tallestPage)));
    if (!breaks.empty()) {
        breaks.push_back(0);
        worksheet_set_h_pagebreaks(sheet, breaks.data());
    }
    const lxw_error closed = workbook_close(workbook);
    if (error == LXW_NO_ERROR)
        error = closed;
    if (error != LXW_NO_ERROR)
        throw ExportError(failure(shownName, QString::fromUtf8(lxw_strerror(error))));
}

} // namespace report
