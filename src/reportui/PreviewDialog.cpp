#include "reportui/PreviewDialog.h"

#include "reportui/DocumentPrinter.h"
#include "reportui/FindBar.h"
#include "report/PagePainter.h"
#include "report/ReportLayout.h"
#include "ui/Application.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QScopeGuard>
#include <QSpinBox>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <chrono>

namespace report {

namespace {

// A slice of layout between two turns of the event loop: short enough that
// the preview paints and takes keys while the rest is laid out.
constexpr std::chrono::milliseconds layoutSlice(20);
// The page box's limit while the count is not known: any page may be asked for.
constexpr int unknownLastPage = 999999;

} // namespace

// One page on a sheet of paper, painted from its display list when shown.
// The page is looked up in the document at each paint: while the layout
// runs, the document's pages move as more are added.
class PageView : public QWidget {
public:
    explicit PageView(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("pageView")); }

    void show(const Document* document, int index, double dotsPerMm)
    {
        document_ = document;
        index_ = index;
        dotsPerMm_ = dotsPerMm;
        const Page* page = this->page();
        const QSize size = page ? QSizeF(page->size * dotsPerMm).toSize() : QSize(1, 1);
        setFixedSize(size);
        QWidget::update();
    }

    int paints() const { return paints_; }

    // Found texts on this page, in millimetres; `current` is the one the
    // reader is at (an empty box: none on this page).
    void setHighlights(std::vector<QRectF> found, QRectF current)
    {
        found_ = std::move(found);
        current_ = current;
        QWidget::update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        if (const Page* page = this->page()) {
            ++paints_;
            PagePainter(dotsPerMm_).paint(painter, *page);
        }
        auto onScreen = [this](const QRectF& box) {
            return QRectF(box.topLeft() * dotsPerMm_, box.size() * dotsPerMm_).adjusted(-1, -1, 1, 1);
        };
        painter.setPen(Qt::NoPen);
        for (const QRectF& box : found_) {
            painter.setBrush(QColor(255, 230, 0, 90));
            painter.drawRect(onScreen(box));
        }
        if (!current_.isEmpty()) {
            painter.setBrush(QColor(255, 140, 0, 110));
            painter.setPen(QPen(QColor(230, 90, 0), 2));
            painter.drawRect(onScreen(current_));
        }
    }

private:
    const Page* page() const
    {
        if (!document_ || index_ < 0 || static_cast<size_t>(index_) >= document_->pages.size())
            return nullptr;
        return &document_->pages[static_cast<size_t>(index_)];
    }

    const Document* document_ = nullptr;
    int index_ = -1;
    double dotsPerMm_ = 1.0;
    int paints_ = 0;
    std::vector<QRectF> found_;
    QRectF current_;
};

PreviewDialog::PreviewDialog(const Document& document, QWidget* parent) : PreviewDialog(document, nullptr, parent)
{
}

PreviewDialog::PreviewDialog(ReportLayout& layout, QWidget* parent) : PreviewDialog(layout.document(), &layout, parent)
{
    if (!layout.finished() && layout.finishedPages() == 0)
        layout.advancePages(1);
    refresh();
}

PreviewDialog::PreviewDialog(const Document& document, ReportLayout* running, QWidget* parent)
    : QDialog(parent), document_(document), layout_(running)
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
    pageBox_ = new QSpinBox(this);
    pageBox_->setObjectName(QStringLiteral("pageBox"));
    pageBox_->setToolTip(QStringLiteral("Ir para a página (Ctrl+G)"));
    pageBox_->setKeyboardTracking(false); // the page turns on Enter, not on each digit
    pageBox_->setAccelerated(true);
    bar_->addWidget(pageBox_);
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
    findBar_ = new FindBar(this);
    findBar_->hide();
    layout->addWidget(findBar_);

    connect(firstButton_, &QToolButton::clicked, this, [this] { showPage(0); });
    connect(priorButton_, &QToolButton::clicked, this, [this] { showPage(current_ - 1); });
    connect(nextButton_, &QToolButton::clicked, this, [this] { showPage(current_ + 1); });
    connect(lastButton_, &QToolButton::clicked, this, [this] { showLastPage(); });
    connect(zoomBox_, &QComboBox::currentIndexChanged, this, [this](int index) { setZoom(static_cast<Zoom>(index)); });
    connect(pageBox_, &QSpinBox::valueChanged, this, [this](int page) { showPage(page - 1); });
    connect(findBar_, &FindBar::textChanged, this, &PreviewDialog::find);
    connect(findBar_, &FindBar::next, this, &PreviewDialog::nextHit);
    connect(findBar_, &FindBar::previous, this, &PreviewDialog::previousHit);
    connect(findBar_, &FindBar::closed, this, &PreviewDialog::closeFind);

    auto shortcut = [this](const QKeySequence& keys, auto slot) {
        auto* keysShortcut = new QShortcut(keys, this);
        keysShortcut->setContext(Qt::WindowShortcut);
        connect(keysShortcut, &QShortcut::activated, this, slot);
    };
    shortcut(QKeySequence::Find, [this] { openFind(); });
    shortcut(QKeySequence(Qt::Key_F3), [this] { nextHit(); });
    shortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3), [this] { previousHit(); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_G), [this] {
        pageBox_->setFocus(Qt::ShortcutFocusReason);
        pageBox_->selectAll();
    });
    shortcut(QKeySequence(Qt::Key_PageDown), [this] { showPage(current_ + 1); });
    shortcut(QKeySequence(Qt::Key_PageUp), [this] { showPage(current_ - 1); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Home), [this] { showPage(0); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_End), [this] { showLastPage(); });

    slices_ = new QTimer(this);
    slices_->setInterval(0);
    connect(slices_, &QTimer::timeout, this, &PreviewDialog::layOutSlice);

    resize(900, 1000);
    refresh();
}

int PreviewDialog::pageCount() const
{
    return static_cast<int>(layout_ ? layout_->finishedPages() : document_.pages.size());
}

bool PreviewDialog::countFinal() const
{
    return !layout_ || layout_->finished();
}

bool PreviewDialog::layoutRunning() const
{
    return !countFinal() && !failure_;
}

void PreviewDialog::rethrowFailure() const
{
    if (failure_)
        std::rethrow_exception(failure_);
}

template <typename Step> bool PreviewDialog::layOut(Step step)
{
    try {
        step();
        return true;
    } catch (...) {
        // The rows stop where the failure came: the preview closes and whoever
        // opened it reports the failure.
        failure_ = std::current_exception();
        slices_->stop();
        reject();
        return false;
    }
}

void PreviewDialog::layOutSlice()
{
    if (!layoutRunning()) {
        slices_->stop();
        return;
    }
    const int known = pageCount();
    if (!layOut([this] { layout_->advanceFor(layoutSlice); }))
        return;
    if (countFinal()) {
        // The page shown is painted again with its page count and totals.
        slices_->stop();
        refresh();
    } else if (pageCount() != known) {
        refreshPageBar();
    }
}

bool PreviewDialog::finishLayout()
{
    if (!layoutRunning())
        return !failure_;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    if (!layOut([this] { layout_->finish(); }))
        return false;
    slices_->stop();
    refresh();
    return true;
}

bool PreviewDialog::layOutThrough(int index)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    if (!layOut([this, index] { layout_->advancePages(static_cast<size_t>(index + 1 - pageCount())); }))
        return false;
    if (countFinal())
        slices_->stop();
    return true;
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
    // A page beyond those laid out is laid out first, with the pages before it.
    if (index >= pageCount() && layoutRunning() && !layOutThrough(index))
        return;
    current_ = std::clamp(index, 0, std::max(0, pageCount() - 1));
    refresh();
}

void PreviewDialog::showLastPage()
{
    if (layoutRunning() && !finishLayout())
        return;
    showPage(pageCount() - 1);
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
    view_->show(&document_, document_.pages.empty() ? -1 : current_, dotsPerMm());
    refreshPageBar();
    std::vector<QRectF> found;
    QRectF here;
    for (size_t i = 0; i < hits_.size(); ++i) {
        if (hits_[i].page != current_)
            continue;
        if (static_cast<int>(i) == hit_)
            here = hits_[i].box;
        else
            found.push_back(hits_[i].box);
    }
    view_->setHighlights(std::move(found), here);
    refreshing_ = false;
}

void PreviewDialog::refreshPageBar()
{
    // "…": more pages are coming.
    pageLabel_->setText(QStringLiteral("Página %1 de %2%3")
                            .arg(current_ + 1)
                            .arg(pageCount())
                            .arg(countFinal() ? QString() : QStringLiteral("…")));
    {
        // Left alone when unchanged: the reader may be typing a page number
        // into it while more pages are laid out.
        const QSignalBlocker quiet(pageBox_);
        const int last = countFinal() ? std::max(1, pageCount()) : unknownLastPage;
        if (pageBox_->maximum() != last)
            pageBox_->setRange(1, last);
        if (pageBox_->value() != current_ + 1)
            pageBox_->setValue(current_ + 1);
    }
    const bool more = current_ + 1 < pageCount() || layoutRunning();
    firstButton_->setEnabled(current_ > 0);
    priorButton_->setEnabled(current_ > 0);
    nextButton_->setEnabled(more);
    lastButton_->setEnabled(more);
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
    if (layoutRunning())
        slices_->start();
}

void PreviewDialog::hideEvent(QHideEvent* event)
{
    // A closed preview reads no more rows.
    slices_->stop();
    QDialog::hideEvent(event);
}

bool PreviewDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == scroll_->viewport() && event->type() == QEvent::Resize)
        refresh();
    return QDialog::eventFilter(watched, event);
}

void PreviewDialog::keyPressEvent(QKeyEvent* event)
{
    // Escape closes the find bar first, as in desktop viewers; then the preview.
    if (event->key() == Qt::Key_Escape && findBar_->isVisible()) {
        findBar_->hide();
        closeFind();
        return;
    }
    QDialog::keyPressEvent(event);
}

void PreviewDialog::openFind()
{
    // The pages' texts are folded once, as the bar opens, so that typing
    // only scans them: all the pages, laid out first.
    if (!finishLayout())
        return;
    if (!search_)
        search_ = std::make_unique<TextSearch>(document_);
    findBar_->open();
    if (!findBar_->text().isEmpty())
        find(findBar_->text());
}

void PreviewDialog::closeFind()
{
    hits_.clear();
    hit_ = -1;
    refresh();
    scroll_->setFocus(Qt::OtherFocusReason);
}

void PreviewDialog::find(const QString& text)
{
    if (!finishLayout())
        return;
    if (!search_)
        search_ = std::make_unique<TextSearch>(document_);
    hits_ = search_->findAll(text);
    hit_ = -1;
    if (hits_.empty()) {
        findBar_->setCount(0, 0);
        refresh();
        return;
    }
    // The first hit from the page the reader is on.
    int first = 0;
    for (size_t i = 0; i < hits_.size(); ++i) {
        if (hits_[i].page >= current_) {
            first = static_cast<int>(i);
            break;
        }
    }
    showHit(first);
}

void PreviewDialog::nextHit()
{
    if (hits_.empty()) {
        if (!findBar_->isVisible())
            openFind();
        return;
    }
    showHit((hit_ + 1) % hitCount());
}

void PreviewDialog::previousHit()
{
    if (hits_.empty()) {
        if (!findBar_->isVisible())
            openFind();
        return;
    }
    showHit((hit_ - 1 + hitCount()) % hitCount());
}

void PreviewDialog::showHit(int index)
{
    hit_ = index;
    const TextSearch::Hit& hit = hits_[static_cast<size_t>(index)];
    findBar_->setCount(index + 1, hitCount());
    current_ = hit.page;
    refresh();
    const double scale = dotsPerMm();
    scroll_->ensureVisible(static_cast<int>(hit.box.center().x() * scale), static_cast<int>(hit.box.center().y() * scale),
                           static_cast<int>(hit.box.width() * scale / 2) + 20,
                           static_cast<int>(hit.box.height() * scale / 2) + 40);
}

void PreviewDialog::print()
{
    if (!finishLayout())
        return;
    ui::Application::guard([this] { DocumentPrinter::printWithDialog(document_, this); });
}

} // namespace report
