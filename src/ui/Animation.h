#pragma once

#include <QTimer>
#include <QWidget>

namespace ui {

// The moving picture of the unattended tasks: a sheet of paper flying from
// one folder to another (copying files) or into a bin (deleting files). It
// advances one frame per tick of its own timer, so it moves whenever the
// event loop is let through.
class Animation : public QWidget {
    Q_OBJECT
public:
    enum class Kind { CopyFiles, DeleteFile };

    explicit Animation(Kind kind, QWidget* parent = nullptr);

    void setFrameRange(int first, int last);
    void start();
    void stop();
    bool isActive() const { return timer_.isActive(); }
    int frame() const { return frame_; }

    QSize sizeHint() const override { return {272, 60}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void advance();

    Kind kind_;
    QTimer timer_;
    int first_ = 1;
    int last_ = 30;
    int frame_ = 1;
};

} // namespace ui
