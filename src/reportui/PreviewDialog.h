#pragma once

#include "report/PageModel.h"
#include "report/TextSearch.h"

#include <QDialog>

#include <memory>

class QComboBox;
class QSpinBox;
class QHBoxLayout;
class QLabel;
class QScrollArea;
class QToolButton;

namespace report {

class FindBar;
class PageView;

// The report preview: a modal window over its parent that shows one page at
// a time, painted when shown, with paging, zoom, printing and finding.
//
// Keys: Ctrl+F opens the find bar; typing finds every occurrence of the
// text without regard to case or accents and highlights them; Enter or F3
// goes to the next hit, Shift+Enter or Shift+F3 to the previous one, turning
// the page; Escape closes the bar (and, with the bar closed, the preview).
// Ctrl+G goes to the page number box; Page Up / Page Down, Ctrl+Home /
// Ctrl+End page through the report.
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

private:
    QToolButton* addButton(const QString& objectName, const QString& caption, const QString& tip);
    void refresh();
    void showHit(int index);
    void closeFind();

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
    QSpinBox* pageBox_;
    FindBar* findBar_;
    bool refreshing_ = false;
    std::unique_ptr<TextSearch> search_; // made at the first find
    std::vector<TextSearch::Hit> hits_;
    int hit_ = -1;
};

} // namespace report
