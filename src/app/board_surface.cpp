// The board surface: the backing image, the paint that copies it, and mouse presses.
#include "app/board_surface.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QtMath>

#include "view/board_view.h"

namespace {

const QRect BoardRect(0, 0, BoardExtent, BoardExtent);

}  // namespace

// The board's canvas on the surface's image, which tells the surface after every step.
class SurfaceCanvas : public QtCanvas {
public:
    SurfaceCanvas(BoardSurface& surface, QImage& image) : QtCanvas(image), surface_(surface) {}

    void FillRect(const TRect& rect) override
    {
        QtCanvas::FillRect(rect);
        surface_.ShowOwnDrawing();
    }
    void FrameRect(const TRect& rect) override
    {
        QtCanvas::FrameRect(rect);
        surface_.ShowOwnDrawing();
    }
    void TextOut(int x, int y, const std::string& text) override
    {
        QtCanvas::TextOut(x, y, text);
        surface_.ShowOwnDrawing();
    }
    void LineTo(int x, int y) override
    {
        QtCanvas::LineTo(x, y);
        surface_.ShowOwnDrawing();
    }
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override
    {
        QtCanvas::Arc(x1, y1, x2, y2, x3, y3, x4, y4);
        surface_.ShowOwnDrawing();
    }

private:
    BoardSurface& surface_;
};

BoardSurface::BoardSurface(BoardSurfaceOwner& owner, QWidget* parent) : QWidget(parent), owner_(owner)
{
    setAutoFillBackground(true);
    FitImageToScreen();
    canvas_ = std::make_unique<SurfaceCanvas>(*this, image_);
}

BoardSurface::~BoardSurface() = default;

Canvas& BoardSurface::BoardCanvas()
{
    return *canvas_;
}

void BoardSurface::FitImageToScreen()
{
    const qreal ratio = devicePixelRatioF();
    if (!image_.isNull() && image_.devicePixelRatio() == ratio) return;
    const int side = qCeil(BoardExtent * ratio);
    // The canvas keeps a reference to this image object, so it is replaced in place.
    image_ = QImage(side, side, QImage::Format_RGB32);
    image_.setDevicePixelRatio(ratio);
    image_.fill(palette().color(QPalette::Window));
}

void BoardSurface::ShowOwnDrawing()
{
    if (painting_) return;
    ownDrawingPending_ = true;
    update(BoardRect);
}

void BoardSurface::paintEvent(QPaintEvent* event)
{
    if (!event->region().intersects(BoardRect)) return;
    painting_ = true;
    const bool screenChanged = image_.devicePixelRatio() != devicePixelRatioF();
    FitImageToScreen();
    // A repaint the program asked for shows what it drew; painting the board again here
    // would turn the new digits black before anyone saw them red.
    if (!ownDrawingPending_ || screenChanged) owner_.FormPaint();
    ownDrawingPending_ = false;
    painting_ = false;
    if (!owner_.BoardVisible()) return;
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), image_);
}

void BoardSurface::mousePressEvent(QMouseEvent* event)
{
    // Labels let presses through to their parent; a press on a control is not the board's.
    const QPoint position = event->position().toPoint();
    if (childAt(position) != nullptr) return;
    owner_.FormMouseDown(event->button(), position.x(), position.y());
}
