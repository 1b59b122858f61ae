// The QPainter implementation of the board's canvas.
#include "view/qt_canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QString>
#include <cmath>
#include <numbers>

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

QtCanvas::QtCanvas(QImage& image) : image_(image) {}

QFont QtCanvas::BoardFont(int pixelSize)
{
    QFont font(QStringLiteral("Tahoma"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

void QtCanvas::FillRect(const TRect& rect)
{
    QPainter painter(&image_);
    painter.fillRect(ToQRect(rect), ToQColor(Brush.Color));
}

void QtCanvas::FrameRect(const TRect& rect)
{
    if (rect.Right <= rect.Left || rect.Bottom <= rect.Top) return;
    QPainter painter(&image_);
    const QColor colour = ToQColor(Brush.Color);
    const int width = rect.Right - rect.Left;
    const int height = rect.Bottom - rect.Top;
    painter.fillRect(QRect(rect.Left, rect.Top, width, 1), colour);
    painter.fillRect(QRect(rect.Left, rect.Bottom - 1, width, 1), colour);
    painter.fillRect(QRect(rect.Left, rect.Top, 1, height), colour);
    painter.fillRect(QRect(rect.Right - 1, rect.Top, 1, height), colour);
}

void QtCanvas::TextOut(int x, int y, const std::string& text)
{
    QPainter painter(&image_);
    const QFont font = BoardFont(Font.PixelSize);
    const QFontMetrics metrics(font);
    const QString qtext = QString::fromStdString(text);
    painter.fillRect(QRect(x, y, metrics.horizontalAdvance(qtext), metrics.height()),
                     ToQColor(Brush.Color));
    painter.setFont(font);
    painter.setPen(ToQColor(Font.Color));
    painter.drawText(QPoint(x, y + metrics.ascent()), qtext);
}

void QtCanvas::MoveTo(int x, int y)
{
    current_ = QPoint(x, y);
}

void QtCanvas::LineTo(int x, int y)
{
    QPainter painter(&image_);
    painter.setPen(ToQPen(Pen));
    painter.drawLine(current_, QPoint(x, y));
    current_ = QPoint(x, y);
}

void QtCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    QPainter painter(&image_);
    painter.setPen(ToQPen(Pen));
    painter.setBrush(Qt::NoBrush);
    // Qt's outline of a w x h box covers w + 1 pixels; the box's right and bottom are outside.
    const QRect box(x1, y1, x2 - x1 - 1, y2 - y1 - 1);
    if (x3 == x4 && y3 == y4) {
        painter.drawEllipse(box);
        return;
    }
    const int start = RayAngle(box, x3, y3);
    int span = RayAngle(box, x4, y4) - start;
    if (span <= 0) span += 360 * 16;
    painter.drawArc(box, start, span);
}
