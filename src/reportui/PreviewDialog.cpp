#include "reportui/PreviewDialog.h"

#include "reportui/DocumentPrinter.h"
#include "report/PagePainter.h"
#include "ui/Application.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace report {

// One page on a sheet of paper, painted from its display list when shown.
class PageView : public QWidget {
public:
    explicit PageView(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("pageView")); }

    void show(const Page* page, double dotsPerMm)
    {
        page_ = page;
        dotsPerMm_ = dotsPerMm;
        const QSize size = page ? QSizeF(page->size * dotsPerMm).toSize() : QSize(1, 1);
        setFixedSize(size);
        QWidget::update();
    }

    int paints() const { return paints_; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        if (page_) {
            ++paints_;
            PagePainter(dotsPerMm_).paint(painter, *page_);
        }
    }

private:
    const Page* page_ = nullptr;
    double dotsPerMm_ = 1.0;
    int paints_ = 0;
};

PreviewDialog::PreviewDialog(const Document& document, QWidget* parent) : QDialog(parent), document_(document)
{
    setObjectName(QStringLiteral("PreviewDialog"));
    setWindowTitle(document.title.isEmpty() ? QStringLiteral("Visualização") : document.title);
    setModal(true);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);

    auto* layout = new QVBoxLayout(this);
    bar_ = new QHBoxLayout;
    layout->addLayout(bar_);
    auto* printButton = addButton(QStringLiteral("printButton"), QStringLiteral("&Imprimir..."),
                                  QStringLiteral("Imprimir o relatório"));
    connect(printButton, &QToolButton::clicked, this, &PreviewDialog::print);
    bar_->addSpacing(12);
    firstButton_ = addButton(QStringLiteral("firstButton"), QStringLiteral("|<"), QStringLiteral("Primeira página"));
    priorButton_ = addButton(QStringLiteral("priorButton"), QStringLiteral("<"), QStringLiteral("Página anterior"));
    pageLabel_ = new QLabel(this);
    pageLabel_->setObjectName(QStringLiteral("pageLabel"));
    pageLabel_->setMinimumWidth(120);
    pageLabel_->setAlignment(Qt::AlignCenter);
    bar_->addWidget(pageLabel_);
    nextButton_ = addButton(QStringLiteral("nextButton"), QStringLiteral(">"), QStringLiteral("Próxima página"));
    lastButton_ = addButton(QStringLiteral("lastButton"), QStringLiteral(">|"), QStringLiteral("Última página"));
    bar_->addSpacing(12);
    zoomBox_ = new QComboBox(this);
    zoomBox_->setObjectName(QStringLiteral("zoomBox"));
    zoomBox_->addItems({QStringLiteral("Página inteira"), QStringLiteral("Largura da página"), QStringLiteral("100 %")});
    bar_->addWidget(zoomBox_);
    bar_->addStretch();
    auto* closeButton = addButton(QStringLiteral("closeButton"), QStringLiteral("&Fechar"),
                                  QStringLiteral("Fechar a visualização"));
    connect(closeButton, &QToolButton::clicked, this, &QDialog::accept);

    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("pageScroll"));
    scroll_->setAlignment(Qt::AlignCenter);
    scroll_->setBackgroundRole(QPalette::Dark);
    view_ = new PageView(scroll_);
    scroll_->setWidget(view_);
    // The zoom is worked out from the room the page has: the page is fitted
    // again whenever that room changes, from the first show on.
    scroll_->viewport()->installEventFilter(this);
    layout->addWidget(scroll_, 1);

    connect(firstButton_, &QToolButton::clicked, this, [this] { showPage(0); });
    connect(priorButton_, &QToolButton::clicked, this, [this] { showPage(current_ - 1); });
    connect(nextButton_, &QToolButton::clicked, this, [this] { showPage(current_ + 1); });
    connect(lastButton_, &QToolButton::clicked, this, [this] { showPage(pageCount() - 1); });
    connect(zoomBox_, &QComboBox::currentIndexChanged, this, [this](int index) { setZoom(static_cast<Zoom>(index)); });

    resize(900, 1000);
    refresh();
}

QToolButton* PreviewDialog::addButton(const QString& objectName, const QString& caption, const QString& tip)
{
    auto* button = new QToolButton(this);
    button->setObjectName(objectName);
    button->setText(caption);
    button->setToolTip(tip);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bar_->addWidget(button);
    return button;
}

double PreviewDialog::dotsPerMm() const
{
    if (document_.pages.empty())
        return 1.0;
    const QSizeF page = document_.pages[static_cast<size_t>(current_)].size;
    const QSize room = scroll_->viewport()->size() - QSize(16, 16);
    const double actual = logicalDpiX() / 25.4;
    switch (zoom_) {
    case Zoom::WholePage:
        return std::max(0.5, std::min(room.width() / page.width(), room.height() / page.height()));
    case Zoom::PageWidth:
        return std::max(0.5, (room.width() - scroll_->verticalScrollBar()->sizeHint().width()) / page.width());
    case Zoom::Actual:
        return actual;
    }
    return actual;
}

void PreviewDialog::showPage(int index)
{
    current_ = std::clamp(index, 0, std::max(0, pageCount() - 1));
    refresh();
}

void PreviewDialog::setZoom(Zoom zoom)
{
    zoom_ = zoom;
    if (zoomBox_->currentIndex() != static_cast<int>(zoom))
        zoomBox_->setCurrentIndex(static_cast<int>(zoom));
    refresh();
}

void PreviewDialog::refresh()
{
    // Fitting the page can show or hide a scroll bar, which resizes the room
    // again: that nested resize is taken by the fit under way.
    if (refreshing_)
        return;
    refreshing_ = true;
    const Page* page = document_.pages.empty() ? nullptr : &document_.pages[static_cast<size_t>(current_)];
    view_->show(page, dotsPerMm());
    pageLabel_->setText(QStringLiteral("Página %1 de %2").arg(current_ + 1).arg(pageCount()));
    firstButton_->setEnabled(current_ > 0);
    priorButton_->setEnabled(current_ > 0);
    nextButton_->setEnabled(current_ + 1 < pageCount());
    lastButton_->setEnabled(current_ + 1 < pageCount());
    refreshing_ = false;
}

void PreviewDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    refresh();
}

void PreviewDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    refresh(); // the room of the page is known only now
}

bool PreviewDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == scroll_->viewport() && event->type() == QEvent::Resize)
        refresh();
    return QDialog::eventFilter(watched, event);
}

void PreviewDialog::print()
{
    ui::Application::guard([this] { DocumentPrinter::printWithDialog(document_, this); });
}

} // namespace report
