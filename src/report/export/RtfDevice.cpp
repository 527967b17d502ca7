#include "report/export/RtfDevice.h"

#include "report/export/ExportError.h"
#include "report/export/ReadingLines.h"

#include <QBuffer>
#include <QIODevice>

#include <algorithm>
#include <cmath>
#include <map>

namespace report {

namespace {

constexpr double twipsPerMm = 1440.0 / 25.4;

int twips(double mm)
{
    return static_cast<int>(std::lround(mm * twipsPerMm));
}

// Text in RTF: ASCII as it is, the rest as Unicode escapes with "?" for
// readers that know none.
QByteArray rtfText(const QString& text)
{
    QByteArray out;
    for (QChar c : text) {
        const ushort u = c.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            out += '\\';
            out += static_cast<char>(u);
        } else if (u == '\t') {
            out += "\\tab ";
        } else if (u == '\n') {
            out += "\\line ";
        } else if (u >= 0x20 && u < 0x80) {
            out += static_cast<char>(u);
        } else if (u >= 0x80) {
            out += "\\u" + QByteArray::number(static_cast<short>(u)) + '?';
        }
    }
    return out;
}

// The font and colour tables, filled while the body is made.
class Tables {
public:
    int font(const QString& family)
    {
        auto [it, added] = fonts_.emplace(family, static_cast<int>(fonts_.size()));
        if (added)
            fontOrder_.push_back(family);
        return it->second;
    }
    int color(const QColor& color)
    {
        const QRgb rgb = color.rgb() & 0xFFFFFF;
        auto [it, added] = colors_.emplace(rgb, static_cast<int>(colors_.size()) + 1);
        if (added)
            colorOrder_.push_back(rgb);
        return it->second;
    }
    QByteArray header() const
    {
        QByteArray out = "{\\fonttbl";
        for (size_t i = 0; i < fontOrder_.size(); ++i)
            out += "{\\f" + QByteArray::number(static_cast<int>(i)) + "\\fswiss " + rtfText(fontOrder_[i]) + ";}";
        out += "}\n{\\colortbl;";
        for (QRgb rgb : colorOrder_)
            out += "\\red" + QByteArray::number(qRed(rgb)) + "\\green" + QByteArray::number(qGreen(rgb)) + "\\blue" +
                   QByteArray::number(qBlue(rgb)) + ';';
        return out + "}\n";
    }

private:
    std::map<QString, int> fonts_;
    std::vector<QString> fontOrder_;
    std::map<QRgb, int> colors_;
    std::vector<QRgb> colorOrder_;
};

// A cell of a row: its right edge and what it holds.
struct Cell {
    double left = 0;
    double right = 0;
    const TextItem* text = nullptr;
    const ImageItem* image = nullptr;
    const Rule* rule = nullptr;
    QString joined; // texts that found no room of their own, after the cell's text
};

struct Row {
    double top = 0;
    double bottom = 0;
    double height = 0;
    std::vector<Cell> cells;
    std::vector<const Rule*> topRules;    // drawn as top borders of the cells below them
    std::vector<const Rule*> bottomRules; // drawn as bottom borders
};

const Rule* coveringRule(const std::vector<const Rule*>& rules, double x)
{
    for (const Rule* rule : rules)
        if (rule->left <= x && x <= rule->right)
            return rule;
    return nullptr;
}

QByteArray border(const char* side, const Rule& rule, Tables& tables);

QByteArray border(const char* side, const Rule& rule, Tables& tables)
{
    return QByteArray("\\clbrdr") + side + "\\brdrs\\brdrw" +
           QByteArray::number(std::clamp(twips(rule.width), 1, 75)) + "\\brdrcf" +
           QByteArray::number(tables.color(rule.color));
}

QByteArray picture(const ImageItem& image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.image.save(&buffer, "PNG");
    return "{\\pict\\pngblip\\picw" + QByteArray::number(image.image.width()) + "\\pich" +
           QByteArray::number(image.image.height()) + "\\picwgoal" + QByteArray::number(twips(image.box.width())) +
           "\\pichgoal" + QByteArray::number(twips(image.box.height())) + '\n' + png.toHex() + "}";
}

QByteArray alignment(Qt::Alignment value)
{
    if (value & Qt::AlignHCenter)
        return "\\qc";
    if (value & Qt::AlignRight)
        return "\\qr";
    return "\\ql";
}

// Cells placed left to right without overlap; a gap becomes an empty cell,
// and every row reaches `pageReach`, the right edge of the page's widest
// row: a word processor stretches the last cell of a row that ends short of
// the others to their width, which would move its text sideways.
QByteArray rowRtf(Row& row, double pageReach, Tables& tables)
{
    std::stable_sort(row.cells.begin(), row.cells.end(), [](const Cell& a, const Cell& b) { return a.left < b.left; });
    std::vector<Cell> cells;
    double edge = 0;
    for (Cell cell : row.cells) {
        cell.left = std::max(cell.left, edge);
        if (cell.right - cell.left < 1.0) {
            // No room left: the text joins the cell before it.
            if (!cells.empty() && cell.text && cells.back().text) {
                cells.back().joined += QLatin1Char(' ') + cell.text->text + cell.joined;
                continue;
            }
            cell.right = cell.left + 1.0;
        }
        if (cell.left - edge > 0.05)
            cells.push_back({edge, cell.left, nullptr, nullptr, nullptr, {}});
        cells.push_back(cell);
        edge = cell.right;
    }
    // Empty cells are cut where a rule begins or ends, and the row reaches
    // as far right as its rules, so that borders cover exactly the rules.
    double reach = std::max(edge, pageReach);
    std::vector<double> cuts;
    for (const auto* rules : {&row.topRules, &row.bottomRules})
        for (const Rule* rule : *rules) {
            cuts.push_back(rule->left);
            cuts.push_back(rule->right);
            reach = std::max(reach, rule->right);
        }
    if (reach - edge > 0.05)
        cells.push_back({edge, reach, nullptr, nullptr, nullptr, {}});
    std::sort(cuts.begin(), cuts.end());
    std::vector<Cell> split;
    for (const Cell& cell : cells) {
        if (cell.text || cell.image || cell.rule) {
            split.push_back(cell);
            continue;
        }
        double left = cell.left;
        for (double cut : cuts)
            if (cut > left + 0.05 && cut < cell.right - 0.05) {
                split.push_back({left, cut, nullptr, nullptr, nullptr, {}});
                left = cut;
            }
        split.push_back({left, cell.right, nullptr, nullptr, nullptr, {}});
    }
    cells = std::move(split);

    QByteArray out = "\\trowd\\trgaph0\\trleft0\\trrh-" + QByteArray::number(std::max(1, twips(row.height)));
    for (const Cell& cell : cells) {
        out += "\\clvertalc";
        const double middle = (cell.left + cell.right) / 2;
        if (const Rule* rule = cell.rule ? cell.rule : coveringRule(row.topRules, middle))
            out += border("t", *rule, tables);
        if (const Rule* rule = coveringRule(row.bottomRules, middle))
            out += border("b", *rule, tables);
        if (cell.text && cell.text->background.isValid())
            out += "\\clcbpat" + QByteArray::number(tables.color(cell.text->background));
        out += "\\cellx" + QByteArray::number(twips(cell.right));
    }
    out += '\n';
    for (const Cell& cell : cells) {
        out += "\\pard\\intbl\\plain";
        if (cell.text) {
            const TextItem& text = *cell.text;
            out += alignment(text.alignment) + "\\f" + QByteArray::number(tables.font(text.font.family)) + "\\fs" +
                   QByteArray::number(static_cast<int>(std::lround(text.font.pointSize * 2))) + "\\cf" +
                   QByteArray::number(tables.color(text.color));
            if (text.font.bold)
                out += "\\b";
            if (text.font.italic)
                out += "\\i";
            if (text.font.underline)
                out += "\\ul";
            out += ' ' + rtfText(text.text + cell.joined);
        } else if (cell.image) {
            out += "\\fs2 " + picture(*cell.image);
        } else {
            out += "\\fs2 ";
        }
        out += "\\cell\n";
    }
    return out + "\\row\n";
}

QByteArray pageRtf(const Page& page, Tables& tables)
{
    std::vector<Row> rows;
    for (const ReadingLine& line : readingLines(page)) {
        Row row{line.top, line.bottom, line.bottom - line.top, {}, {}, {}};
        for (const TextItem* text : line.texts)
            row.cells.push_back({text->box.left(), text->box.right(), text, nullptr, nullptr, {}});
        for (const ImageItem* image : line.images) {
            if (image->image.isNull())
                continue;
            row.height = std::max(row.height, image->box.bottom() - line.top);
            row.cells.push_back({image->box.left(), image->box.right(), nullptr, image, nullptr, {}});
        }
        rows.push_back(std::move(row));
    }
    // A rule across a printed line becomes a border of that line's row (top
    // or bottom, whichever it is nearer); a rule between lines a row of its own.
    const std::vector<Rule> rules = horizontalRules(page);
    std::vector<Row> ruleRows;
    for (const Rule& rule : rules) {
        auto holder = std::find_if(rows.begin(), rows.end(), [&](const Row& row) {
            return rule.y >= row.top - 0.6 && rule.y < row.bottom;
        });
        if (holder == rows.end())
            ruleRows.push_back({rule.y, rule.y + 0.3, 0.3, {{rule.left, rule.right, nullptr, nullptr, &rule, {}}}, {}, {}});
        else if (rule.y - holder->top < holder->bottom - rule.y)
            holder->topRules.push_back(&rule);
        else
            holder->bottomRules.push_back(&rule);
    }
    rows.insert(rows.end(), ruleRows.begin(), ruleRows.end());
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.top < b.top; });

    // The right edge every row of the page reaches.
    double pageReach = 0;
    for (const Row& row : rows) {
        for (const Cell& cell : row.cells)
            pageReach = std::max(pageReach, cell.rule ? cell.rule->right : cell.right);
        for (const auto* rules : {&row.topRules, &row.bottomRules})
            for (const Rule* rule : *rules)
                pageReach = std::max(pageReach, rule->right);
    }

    // Each row reaches down to the next one, so that every row starts at
    // its place on the page and nothing drifts down the page; a row never
    // shrinks below most of its own height.
    QByteArray out;
    double y = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        Row& row = rows[i];
        if (row.top > y + 0.1) {
            Row spacer{y, row.top, row.top - y, {}, {}, {}};
            out += rowRtf(spacer, pageReach, tables);
        }
        const double top = std::max(y, row.top);
        if (i + 1 < rows.size())
            row.height = std::max(rows[i + 1].top - top, 0.75 * row.height);
        out += rowRtf(row, pageReach, tables);
        y = top + row.height;
    }
    return out;
}

} // namespace

void RtfDevice::writeToDevice(const Document& document, QIODevice& device) const
{
    Tables tables;
    tables.font(QStringLiteral("Arial"));
    tables.color(Qt::black);
    QByteArray body;
    for (size_t index = 0; index < document.pages.size(); ++index) {
        const Page& page = document.pages[index];
        // A section per page, opened by a tiny paragraph: LibreOffice joins
        // a table that follows a section break straight to the table before.
        if (index > 0)
            body += "\\pard\\plain\\fs2\\sect\n";
        body += "\\sectd\\sbkpage\\pgwsxn" + QByteArray::number(twips(page.size.width())) + "\\pghsxn" +
                QByteArray::number(twips(page.size.height())) +
                "\\marglsxn0\\margrsxn0\\margtsxn0\\margbsxn0\n";
        body += "\\pard\\plain\\fs2\\sl-20\\slmult0\\par\n";
        body += pageRtf(page, tables);
        pageDone(static_cast<int>(index) + 1, static_cast<int>(document.pages.size()));
    }
    const QSizeF first = document.pages.empty() ? QSizeF(210, 297) : document.pages.front().size;
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\uc1\\deff0\n" + tables.header();
    rtf += "{\\info{\\title " + rtfText(document.title) + "}}\n";
    rtf += "\\paperw" + QByteArray::number(twips(first.width())) + "\\paperh" +
           QByteArray::number(twips(first.height())) + "\\margl0\\margr0\\margt0\\margb0\n";
    rtf += body;
    rtf += "\\pard\\plain\\fs2\\par\n}\n";
    if (device.write(rtf) != rtf.size())
        throw ExportError::writeFailed(device);
}

} // namespace report
