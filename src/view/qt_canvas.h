// The board's canvas on a QPainter: the window's backing image, a printer page, a PDF or a
// picture file all take the same drawing calls.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QPoint>
#include <QRect>
#include <map>
#include <string>
#include <utility>

#include "view/canvas.h"

class QPainter;

QColor ToQColor(TColor colour);

// Draws without antialiasing through a painter that the caller has opened, in the board's
// logical pixels: the painter's device pixel ratio or transform maps them onto the device.
// The tool settings and the current point belong to the canvas and outlive any one painter,
// so a canvas can draw through one painter after another.
class QtCanvas : public Canvas {
public:
    QtCanvas() = default;
    explicit QtCanvas(QPainter& painter) : painter_(&painter) {}

    // The painter of the next drawing calls; null while there is none.
    void SetPainter(QPainter* painter) { painter_ = painter; }
    // The part of the board drawn on since the last call, then forgets it.
    QRect TakeDrawnRect();

    void FillRect(const TRect& rect) override;
    void FrameRect(const TRect& rect) override;
    void TextOut(int x, int y, const std::string& text) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;

    // The typeface of the board's texts: Tahoma where it exists, a sans-serif face otherwise.
    static QFont BoardFont(int pixelSize);

private:
    // A text laid out once in the board font of one size: the board draws the same few
    // digits and letters hundreds of times a paint, and shaping them is most of its cost.
    struct ShapedText {
        QGlyphRun Glyphs;  // positions relative to the baseline at the text's left edge
        int Advance = 0;
        int Ascent = 0;
        int Height = 0;
    };
    const ShapedText& Shaped(int pixelSize, const std::string& text);

    QPainter* painter_ = nullptr;
    QPoint current_;
    QRect drawn_;
    std::map<std::pair<int, std::string>, ShapedText> texts_;
};
