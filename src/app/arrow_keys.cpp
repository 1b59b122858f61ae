// The arrow-key filter.
#include "app/arrow_keys.h"

#include <QKeyEvent>
#include <QWidget>

ArrowKeys::ArrowKeys(QWidget& widget, std::function<bool(int dCol, int dRow)> onArrow)
    : QObject(&widget), onArrow_(std::move(onArrow))
{
    widget.installEventFilter(this);
}

bool ArrowKeys::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::KeyPress) return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    switch (key.key()) {
    case Qt::Key_Left: return onArrow_(-1, 0);
    case Qt::Key_Right: return onArrow_(1, 0);
    case Qt::Key_Up: return onArrow_(0, -1);
    case Qt::Key_Down: return onArrow_(0, 1);
    default: return false;
    }
}
