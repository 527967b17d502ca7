#include "ui/Animation.h"

#include <QPainter>

namespace ui {

Animation::Animation(Kind kind, QWidget* parent) : QWidget(parent), kind_(kind)
{
    timer_.setInterval(50);
    connect(&timer_, &QTimer::timeout, this, &Animation::advance);
}

void Animation::setFrameRange(int first, int last)
{
    first_ = first;
    last_ = std::max(first, last);
    frame_ = first_;
}

void Animation::start()
{
    frame_ = first_;
    timer_.start();
    update();
}

void Animation::stop()
{
    timer_.stop();
    update();
}

void Animation::advance()
{
    frame_ = frame_ >= last_ ? first_ : frame_ + 1;
    update();
}

void Animation::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = rect().adjusted(4, 4, -4, -4);
    const qreal progress = last_ > first_ ? qreal(frame_ - first_) / (last_ - first_) : 0;

    auto drawFolder = [&](QPointF at) {
        QRectF body(at.x(), at.y() + 8, 44, 32);
        painter.setPen(QColor(150, 110, 20));
        painter.setBrush(QColor(240, 200, 80));
        painter.drawRect(QRectF(at.x(), at.y() + 2, 18, 8));
        painter.drawRect(body);
    };
    const qreal top = area.center().y() - 22;
    drawFolder(QPointF(area.left(), top));
    if (kind_ == Kind::CopyFiles) {
        drawFolder(QPointF(area.right() - 44, top));
    } else {
        QRectF bin(area.right() - 36, top + 4, 30, 38);
        painter.setPen(QColor(60, 60, 60));
        painter.setBrush(QColor(190, 190, 200));
        painter.drawRect(bin);
    }
    // The sheet travels along an arc between the two ends.
    const qreal startX = area.left() + 30, endX = area.right() - 40;
    const qreal x = startX + (endX - startX) * progress;
    const qreal y = top - 4 - 18 * std::sin(progress * 3.14159);
    painter.setPen(QColor(80, 80, 80));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(x, y, 16, 20));
    painter.drawLine(QPointF(x + 3, y + 6), QPointF(x + 13, y + 6));
    painter.drawLine(QPointF(x + 3, y + 11), QPointF(x + 13, y + 11));
}

} // namespace ui
