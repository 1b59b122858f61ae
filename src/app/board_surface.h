// The client area of the main window: it keeps the board's picture in a backing image, which
// every drawing step paints into, and shows it; the controls are its children.
#pragma once

#include <QImage>
#include <QWidget>
#include <memory>

#include "view/qt_canvas.h"

// What the surface asks of the window that owns it.
class BoardSurfaceOwner {
public:
    virtual ~BoardSurfaceOwner() = default;
    // False while the start banner shows: then nothing of the board is painted.
    virtual bool BoardVisible() const = 0;
    // The platform repaints the board area (first show, expose, resize).
    virtual void FormPaint() = 0;
    // A press of any mouse button on the surface itself, in client pixels.
    virtual void FormMouseDown(Qt::MouseButton button, int x, int y) = 0;
};

class BoardSurface : public QWidget {
    Q_OBJECT
public:
    BoardSurface(BoardSurfaceOwner& owner, QWidget* parent);
    ~BoardSurface() override;

    // Draws into the backing image; each drawing step asks for the surface to be updated.
    Canvas& BoardCanvas();
    const QImage& Image() const { return image_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    friend class SurfaceCanvas;
    void ShowOwnDrawing();
    void FitImageToScreen();

    BoardSurfaceOwner& owner_;
    QImage image_;
    std::unique_ptr<Canvas> canvas_;
    bool ownDrawingPending_ = false;
    bool painting_ = false;
};
