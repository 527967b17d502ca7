#pragma once

#include <map>
#include <QWidget>
#include <functional>

class QHBoxLayout;
class QToolButton;

namespace fb {
class DataSource;
}

namespace ui {

class DataLink;

// A bar of data buttons bound to a data source: new row, change, cancel,
// delete and save, each with its hint and a standard picture, enabled from
// the dataset's state. A press runs the button's click handler, then its
// before-action handler, then its action; an Abort thrown by either handler
// silently cancels the action, any other error is shown. Delete asks nothing
// itself: a question belongs in the click handler. Plain buttons of the
// window's own can be added to the same bar.
class DataButtonBar : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Insert, Edit, Cancel, Delete, Post };

    explicit DataButtonBar(QWidget* parent = nullptr);

    void setDataSource(fb::DataSource* source);
    DataLink* link() const { return link_; }

    QToolButton* addDataButton(Kind kind, const QString& objectName, const QString& hint);
    // A button that is no data button (always enabled): the handler is its action.
    QToolButton* addButton(const QString& objectName, const QString& hint, const QIcon& icon,
                           std::function<void()> handler);
    void addSpacing(int pixels);

    void setClickHandler(Kind kind, std::function<void()> handler) { click_[kind] = std::move(handler); }
    void setBeforeAction(Kind kind, std::function<void()> handler) { before_[kind] = std::move(handler); }
    QToolButton* button(Kind kind) const;

    // Whether the button of this kind may be used in the dataset's present state.
    bool allowed(Kind kind) const;
    void updateButtons();

private:
    void press(Kind kind);
    void act(Kind kind);
    QIcon pictureOf(Kind kind) const;

    DataLink* link_;
    QHBoxLayout* layout_;
    std::map<Kind, QToolButton*> buttons_;
    std::map<Kind, std::function<void()>> click_;
    std::map<Kind, std::function<void()>> before_;
};

} // namespace ui
