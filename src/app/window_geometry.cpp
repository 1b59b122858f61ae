// Outer window geometry.
#include "app/window_geometry.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

// Watches the window until the frame's size is known, then fits the window into the outer
// size once; after that the user may resize it freely.
class OuterSizeKeeper : public QObject {
public:
    OuterSizeKeeper(QWidget& window, QSize outer) : QObject(&window), window_(window), outer_(outer)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize)
            QTimer::singleShot(0, this, &OuterSizeKeeper::FitOnce);
        return false;
    }

private:
    void FitOnce()
    {
        if (fitted_ || !window_.isVisible()) return;
        const QSize frame = window_.frameGeometry().size() - window_.size();
        if (frame.width() <= 0 && frame.height() <= 0) return;
        fitted_ = true;
        window_.removeEventFilter(this);
        window_.resize(outer_ - frame);
    }

    QWidget& window_;
    QSize outer_;
    bool fitted_ = false;
};

}  // namespace

void PlaceWindow(QWidget& window, const QRect& outer)
{
    window.move(outer.topLeft());
    window.resize(outer.size());
    new OuterSizeKeeper(window, outer.size());
}
