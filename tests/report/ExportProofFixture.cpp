#include "ExportProofFixture.h"

#include <QDate>
#include <QPainter>
#include <QTime>

#include <set>

namespace export_test {

using namespace report;

namespace {

constexpr double pageWidth = 210.0;
constexpr double pageHeight = 297.0;
constexpr double margin = 6.35;
constexpr double columnWidth = 19.731;
constexpr int columns = 9;
constexpr double lineHeight = 5.0;
constexpr double footerTop = pageHeight - margin - 8.0;

TextItem text(double x, double y, double w, double h, const QString& value, double points = 10, bool bold = false,
              Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    TextItem item;
    item.box = QRectF(x, y, w, h);
    item.text = value;
    item.font.pointSize = points;
    item.font.bold = bold;
    item.alignment = alignment;
    return item;
}

LineItem rule(double x1, double x2, double y, QColor color)
{
    LineItem line;
    line.from = QPointF(x1, y);
    line.to = QPointF(x2, y);
    line.color = color;
    return line;
}

QImage logo()
{
    QImage image(240, 150, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setBrush(QColor(0, 90, 170));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRect(20, 15, 120, 120));
    painter.setBrush(QColor(220, 30, 30));
    painter.drawRect(QRect(120, 40, 100, 70));
    return image;
}

class ProofBuilder {
public:
    ProofBuilder(ProofDocument& proof, int total)
        : proof_(proof)
        , total_(total)
    {
    }

    void newPage()
    {
        proof_.document.pages.push_back({QSizeF(pageWidth, pageHeight), {}});
        page_ = &proof_.document.pages.back();
        double y = margin;
        if (proof_.document.pages.size() == 1)
            y = title(y);
        y = pageHeader(y);
        detailTop_ = y + 1;
        column_ = 0;
        y_ = detailTop_;
        footer();
    }

    void dateHeader(const QString& date)
    {
        room(lineHeight + 1);
        const double x = columnLeft(column_);
        page_->items.push_back(rule(x, x + columnWidth, y_, Qt::blue));
        TextItem item = text(x, y_ + 0.5, columnWidth, lineHeight, date, 10, true, Qt::AlignCenter);
        item.color = Qt::red;
        page_->items.push_back(item);
        page_->items.push_back(rule(x, x + columnWidth, y_ + lineHeight + 1, Qt::blue));
        y_ += lineHeight + 1;
    }

    void airing(const QString& time)
    {
        room(lineHeight);
        page_->items.push_back(text(columnLeft(column_), y_, columnWidth, lineHeight, time, 11, true, Qt::AlignCenter));
        y_ += lineHeight;
    }

private:
    ProofDocument& proof_;
    int total_;
    Page* page_ = nullptr;
    int column_ = 0;
    double y_ = 0;
    double detailTop_ = 0;

    void room(double height)
    {
        if (y_ + height <= footerTop - 1)
            return;
        if (++column_ == columns)
            newPage();
        else
            y_ = detailTop_;
    }

    double title(double y)
    {
        ImageItem image;
        image.box = QRectF(margin, y, 32, 20);
        image.image = logo();
        page_->items.push_back(image);
        const double x = margin + 34;
        const double w = pageWidth - margin - x;
        TextItem first = text(x, y, w, 7, proof_.stationLines[0], 14, true, Qt::AlignCenter);
        first.color = Qt::white;
        first.background = QColor(82, 82, 82);
        page_->items.push_back(first);
        y += 7.5;
        for (int i = 1; i < proof_.stationLines.size(); ++i, y += 5)
            page_->items.push_back(text(x, y, w, 5, proof_.stationLines[i], 11, true, Qt::AlignCenter));
        y += 1;
        page_->items.push_back(rule(margin, pageWidth - margin, y, Qt::black));
        TextItem caption = text(margin, y + 1, pageWidth - 2 * margin, 6, QStringLiteral("COMPROVANTE DE IRRADIAÇÃO"),
                                12, true, Qt::AlignCenter);
        caption.font.italic = true;
        page_->items.push_back(caption);
        y += 8;
        page_->items.push_back(text(margin, y, 22, 5, QStringLiteral("Período de:")));
        page_->items.push_back(text(margin + 23, y, 20, 5, proof_.dates().front()));
        page_->items.push_back(text(margin + 44, y, 5, 5, QStringLiteral("a")));
        page_->items.push_back(text(margin + 50, y, 20, 5, proof_.dates().back()));
        page_->items.push_back(text(150, y, 12, 5, QStringLiteral("Data:")));
        page_->items.push_back(text(162, y, 35, 5, QStringLiteral("16/12/2026 17:30:05")));
        y += 6;
        page_->items.push_back(rule(margin, pageWidth - margin, y, Qt::black));
        return y + 1;
    }

    double pageHeader(double y)
    {
        const QColor navy(0, 0, 128);
        page_->items.push_back(rule(margin, pageWidth - margin, y, navy));
        page_->items.push_back(text(margin, y + 1, 20, 5, QStringLiteral("Contrato:")));
        page_->items.push_back(text(margin + 20, y + 1, 30, 5, proof_.contract, 11, true));
        page_->items.push_back(text(margin + 60, y + 1, 16, 5, QStringLiteral("Cliente:")));
        page_->items.push_back(text(margin + 76, y + 1, 120, 5, proof_.client, 11, true));
        page_->items.push_back(rule(margin, pageWidth - margin, y + 7, navy));
        return y + 8;
    }

    void footer()
    {
        const double y = footerTop + 2;
        const int number = static_cast<int>(proof_.document.pages.size());
        page_->items.push_back(rule(margin, pageWidth - margin, footerTop, Qt::black));
        page_->items.push_back(text(margin, y, 15, 5, QStringLiteral("Página:")));
        TextItem pageNumber = text(margin + 15, y, 12, 5, QString::number(number));
        pageNumber.value = number;
        page_->items.push_back(pageNumber);
        page_->items.push_back(text(90, y, 30, 5, QStringLiteral("Sonavex"), 10, false, Qt::AlignCenter));
        page_->items.push_back(text(140, y, 38, 5, QStringLiteral("Total de Inserções:"), 10, true));
        TextItem total = text(178, y, 25, 5, QString::number(total_), 10, true, Qt::AlignRight | Qt::AlignVCenter);
        total.color = Qt::red;
        total.value = total_;
        page_->items.push_back(total);
    }
};

} // namespace

double columnLeft(int column)
{
    return margin + column * columnWidth;
}

QStringList ProofDocument::dates() const
{
    QStringList result;
    for (const Airing& airing : airings)
        if (result.isEmpty() || result.back() != airing.date)
            result << airing.date;
    return result;
}

std::map<QString, int> ProofDocument::timeCounts() const
{
    std::map<QString, int> counts;
    for (const Airing& airing : airings)
        ++counts[airing.time];
    return counts;
}

ProofDocument makeProof(int days, int perDay)
{
    ProofDocument proof;
    proof.document.title = QStringLiteral("Comprovante de Irradiação");
    proof.stationLines = {QStringLiteral("RÁDIO CORAÇÃO FM 98,7"), QStringLiteral("Rua da Conceição, 123 - Centro"),
                          QStringLiteral("São João da Boa Vista - SP"), QStringLiteral("CNPJ 12.345.678/0001-90"),
                          QStringLiteral("Fone (19) 3623-0000 - Promoções e Comercialização")};
    proof.contract = QStringLiteral("4521/26");
    proof.client = QStringLiteral("Panificação Pão de Açúcar Ltda. - Café & Cia");
    const QDate first(2026, 3, 2);
    for (int day = 0; day < days; ++day)
        for (int i = 0; i < perDay; ++i) {
            const QTime time = QTime(6, 0).addSecs(i * (16 * 3600 / perDay) + (day * 97 + i * 13) % 600);
            proof.airings.push_back({first.addDays(day).toString(QStringLiteral("dd/MM/yyyy")),
                                     time.toString(QStringLiteral("hh:mm:ss"))});
        }

    ProofBuilder builder(proof, static_cast<int>(proof.airings.size()));
    builder.newPage();
    QString date;
    for (const Airing& airing : proof.airings) {
        if (airing.date != date) {
            date = airing.date;
            builder.dateHeader(date);
        }
        builder.airing(airing.time);
    }
    return proof;
}

const ProofDocument& threePageProof()
{
    static const ProofDocument proof = makeProof(31, 27);
    return proof;
}

} // namespace export_test
