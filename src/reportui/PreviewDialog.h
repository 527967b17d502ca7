#pragma once

#include "report/PageModel.h"
#include "report/TextSearch.h"

#include <QDialog>

#include <exception>
#include <memory>

class QComboBox;
class QSpinBox;
class QHBoxLayout;
class QLabel;
class QScrollArea;
class QTimer;
class QToolButton;

namespace report {

class FindBar;
class PageView;
class ReportLayout;

// The report preview: a modal window over its parent that shows one page at
// a time, painted when shown, with paging, zoom, printing and finding.
//
// Keys: Ctrl+F opens the find bar; typing finds every occurrence of the
// text without regard to case or accents and highlights them; Enter or F3
// goes to the next hit, Shift+Enter or Shift+F3 to the previous one, turning
// the page; Escape closes the bar (and, with the bar closed, the preview).
// Ctrl+G goes to the page number box; Page Up / Page Down, Ctrl+Home /
// Ctrl+End page through the report.
//
// Over a layout still running, the preview shows the first page as soon as
// it is laid out and lays the rest out in short slices while it is shown, so
// that it paints and takes keys meanwhile; the page count reads "de 12…"
// until the layout ends. Going to a page not laid out yet lays the pages out
// through it; the last page, printing and finding lay the rest out first. A failure of the layout closes
// the preview; rethrowFailure() hands it on to whoever opened it.
class PreviewDialog : public QDialog {
    Q_OBJECT
public:
    enum class Zoom { WholePage, PageWidth, Actual };

    PreviewDialog(const Document& document, QWidget* parent = nullptr);
    // Over a started layout, which must outlive the preview. Lays the first
    // page out before it returns (a failure there is raised here).
    PreviewDialog(ReportLayout& layout, QWidget* parent = nullptr);

    int currentPage() const { return current_; } // from 0
    // The pages laid out so far; all of them once the count is final.
    int pageCount() const;
    bool countFinal() const;
    // Raises the failure that closed the preview, if one did.
    void rethrowFailure() const;
    void showPage(int index);
    void setZoom(Zoom zoom);
    Zoom zoom() const { return zoom_; }
    double dotsPerMm() const;

    // Finding, as the find bar drives it.
    void openFind();
    void find(const QString& text);
    void nextHit();
    void previousHit();
    int hitCount() const { return static_cast<int>(hits_.size()); }
    int currentHit() const { return hit_; } // from 0; -1: none

public slots:
    void print();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    PreviewDialog(const Document& document, ReportLayout* running, QWidget* parent);
    QToolButton* addButton(const QString& objectName, const QString& caption, const QString& tip);
    void refresh();
    void refreshPageBar();
    void showLastPage();
    bool layoutRunning() const;
    void layOutSlice();
    // Lays the rest out under a busy cursor; false when the layout failed
    // (the preview is closing).
    bool finishLayout();
    // Runs a step of the layout, keeping a failure and closing on it.
    template <typename Step> bool layOut(Step step);
    // Lays pages out until page `index` (from 0) is finished or the report ends.
    bool layOutThrough(int index);
    void showHit(int index);
    void closeFind();

    const Document& document_;
    ReportLayout* layout_ = nullptr; // null: the document was finished when given
    QTimer* slices_ = nullptr;
    std::exception_ptr failure_;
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
    QSpinBox* pageBox_;
    FindBar* findBar_;
    bool refreshing_ = false;
    std::unique_ptr<TextSearch> search_; // made at the first find
    std::vector<TextSearch::Hit> hits_;
    int hit_ = -1;
};

} // namespace report
