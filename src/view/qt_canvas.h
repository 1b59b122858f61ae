// The board's canvas on a QImage: the window's backing image of the board surface.
#pragma once

#include <QFont>
#include <QImage>
#include <QPoint>

#include "view/canvas.h"

QColor ToQColor(TColor colour);

// Draws without antialiasing into an image whose device pixel ratio maps the board's
// logical pixels onto the screen's pixels. The image must outlive the canvas.
class QtCanvas : public Canvas {
public:
    explicit QtCanvas(QImage& image);

    void FillRect(const TRect& rect) override;
    void FrameRect(const TRect& rect) override;
    void TextOut(int x, int y, const std::string& text) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;

    // The typeface of the board's texts: Tahoma where it exists, a sans-serif face otherwise.
    static QFont BoardFont(int pixelSize);

private:
    QImage& image_;
    QPoint current_;
};
