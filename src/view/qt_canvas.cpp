// The QPainter implementation of the board's canvas.
#include "view/qt_canvas.h"

#include <QPaintEngine>
#include <QPainter>
#include <QTextLayout>
#include <QString>
#include <cmath>
#include <numbers>
#include <utility>

namespace {

QRect ToQRect(const TRect& rect)
{
    return QRect(rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top);
}

QPen ToQPen(const TPen& pen)
{
    QPen qpen(ToQColor(pen.Color));
    qpen.setWidth(pen.Width);
    qpen.setCapStyle(Qt::FlatCap);
    return qpen;
}

// The angle of the ray from the ellipse's centre through a point, in Qt's sixteenths of a
// degree (counter-clockwise from three o'clock).
int RayAngle(const QRectF& box, int x, int y)
{
    const QPointF centre = box.center();
    const double degrees = std::atan2(centre.y() - y, x - centre.x()) * 180.0 / std::numbers::pi;
    return static_cast<int>(std::lround(degrees * 16));
}

}  // namespace

QColor ToQColor(TColor colour)
{
    return QColor(RedOf(colour), GreenOf(colour), BlueOf(colour));
}

QFont QtCanvas::BoardFont(int pixelSize)
{
    QFont font(QStringLiteral("Tahoma"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

const QtCanvas::ShapedText& QtCanvas::Shaped(int pixelSize, const std::string& text)
{
    const auto key = std::make_pair(pixelSize, text);
    auto found = texts_.find(key);
    if (found != texts_.end()) return found->second;

    const QFont font = BoardFont(pixelSize);
    const QFontMetrics metrics(font);
    const QString qtext = QString::fromStdString(text);
    QTextLayout layout(qtext, font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    QGlyphRun glyphs;
    const QList<QGlyphRun> runs = line.glyphRuns();
    if (!runs.isEmpty()) glyphs = runs.front();
    QList<QPointF> positions = glyphs.positions();
    for (QPointF& position : positions) position.ry() -= line.ascent();
    glyphs.setPositions(positions);
    ShapedText shaped{glyphs, metrics.horizontalAdvance(qtext), metrics.ascent(), metrics.height()};
    return texts_.emplace(key, std::move(shaped)).first->second;
}

QRect QtCanvas::TakeDrawnRect()
{
    return std::exchange(drawn_, QRect());
}

void QtCanvas::FillRect(const TRect& rect)
{
    const QRect area = ToQRect(rect);
    painter_->fillRect(area, ToQColor(Brush.Color));
    drawn_ |= area;
}

void QtCanvas::FrameRect(const TRect& rect)
{
    if (rect.Right <= rect.Left || rect.Bottom <= rect.Top) return;
    const QColor colour = ToQColor(Brush.Color);
    const int width = rect.Right - rect.Left;
    const int height = rect.Bottom - rect.Top;
    painter_->fillRect(QRect(rect.Left, rect.Top, width, 1), colour);
    painter_->fillRect(QRect(rect.Left, rect.Bottom - 1, width, 1), colour);
    painter_->fillRect(QRect(rect.Left, rect.Top, 1, height), colour);
    painter_->fillRect(QRect(rect.Right - 1, rect.Top, 1, height), colour);
    drawn_ |= ToQRect(rect);
}

void QtCanvas::TextOut(int x, int y, const std::string& text)
{
    const ShapedText& shaped = Shaped(Font.PixelSize, text);
    const QRect cell(x, y, shaped.Advance, shaped.Height);
    painter_->fillRect(cell, ToQColor(Brush.Color));
    painter_->setPen(ToQColor(Font.Color));
    // Vector devices keep the characters themselves, which an SVG file needs for its text.
    if (painter_->paintEngine()->type() == QPaintEngine::Raster) {
        painter_->drawGlyphRun(QPointF(x, y + shaped.Ascent), shaped.Glyphs);
    } else {
        painter_->setFont(BoardFont(Font.PixelSize));
        painter_->drawText(QPoint(x, y + shaped.Ascent), QString::fromStdString(text));
    }
    // Glyphs may reach past their cell.
    drawn_ |= cell.adjusted(-Font.PixelSize, -Font.PixelSize, Font.PixelSize, Font.PixelSize);
}

void QtCanvas::MoveTo(int x, int y)
{
    current_ = QPoint(x, y);
}

void QtCanvas::LineTo(int x, int y)
{
    const QPoint end(x, y);
    painter_->setPen(ToQPen(Pen));
    painter_->drawLine(current_, end);
    const int reach = Pen.Width + 1;
    drawn_ |= QRect(current_, end).normalized().adjusted(-reach, -reach, reach, reach);
    current_ = end;
}

void QtCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    painter_->setPen(ToQPen(Pen));
    painter_->setBrush(Qt::NoBrush);
    // Qt's outline of a w x h box covers w + 1 pixels; the box's right and bottom are outside.
    const QRect box(x1, y1, x2 - x1 - 1, y2 - y1 - 1);
    const int reach = Pen.Width + 1;
    drawn_ |= box.normalized().adjusted(-reach, -reach, reach, reach);
    if (x3 == x4 && y3 == y4) {
        painter_->drawEllipse(box);
        return;
    }
    const int start = RayAngle(box, x3, y3);
    int span = RayAngle(box, x4, y4) - start;
    if (span <= 0) span += 360 * 16;
    painter_->drawArc(box, start, span);
}
