#pragma once

#include "report/PageModel.h"

#include <QDialog>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QScrollArea;
class QToolButton;

namespace report {

class PageView;

// The report preview: a modal window over its parent that shows one page at
// a time, painted when shown, with paging, zoom and printing.
class PreviewDialog : public QDialog {
    Q_OBJECT
public:
    enum class Zoom { WholePage, PageWidth, Actual };

    PreviewDialog(const Document& document, QWidget* parent = nullptr);

    int currentPage() const { return current_; } // from 0
    int pageCount() const { return static_cast<int>(document_.pages.size()); }
    void showPage(int index);
    void setZoom(Zoom zoom);
    Zoom zoom() const { return zoom_; }
    double dotsPerMm() const;

public slots:
    void print();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QToolButton* addButton(const QString& objectName, const QString& caption, const QString& tip);
    void refresh();

    const Document& document_;
    int current_ = 0;
    Zoom zoom_ = Zoom::WholePage;
    PageView* view_;
    QScrollArea* scroll_;
    QLabel* pageLabel_;
    QComboBox* zoomBox_;
    QToolButton* firstButton_;
    QToolButton* priorButton_;
    QToolButton* nextButton_;
    QToolButton* lastButton_;
    QHBoxLayout* bar_;
    bool refreshing_ = false;
};

} // namespace report
