// The board on printer pages, PDF pages and images.
#include "view/board_picture.h"

#include <QBuffer>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QSvgGenerator>
#include <QTextOption>
#include <algorithm>

#include "view/board_view.h"
#include "view/qt_canvas.h"

namespace {

constexpr double BoardShareOfWidth = 0.9;

QFont PageFont(double pixelSize)
{
    return QtCanvas::BoardFont(std::max(1, static_cast<int>(pixelSize)));
}

// Draws the text wrapped to the page's width from y on, starting a new page when it does
// not fit; returns the y below it.
double DrawWrapped(QPainter& painter, QPagedPaintDevice& device, double y, const QString& text)
{
    const double width = device.width();
    QTextOption wrapping;
    wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    const double height = std::max(painter.boundingRect(QRectF(0, 0, width, device.height()), text, wrapping).height(),
                                   painter.fontMetrics().lineSpacing() * 1.0);
    if (y > 0 && y + height > device.height()) {
        device.newPage();
        y = 0;
    }
    painter.drawText(QRectF(0, y, width, height), text, wrapping);
    return y + height;
}

}  // namespace

void PaintBoardPicture(QPainter& painter, const QRectF& target, const GameFields& game, bool showCandidates)
{
    GameFields picture = game;
    picture.ShownGrid = picture.Grid;  // no digit is new on paper
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(target.width() / BoardExtent, target.height() / BoardExtent);
    QtCanvas canvas(painter);
    DrawBoardFace(picture, canvas, showCandidates);
    painter.restore();
}

QImage BoardPicture(const GameFields& game, bool showCandidates, int side)
{
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::white);
    // An image that could not be made (no memory for it) takes no painter: it stays null.
    QPainter painter;
    if (painter.begin(&image)) PaintBoardPicture(painter, QRectF(0, 0, side, side), game, showCandidates);
    return image;
}

bool PaintBoardSvg(QIODevice& device, const GameFields& game, bool showCandidates, int side)
{
    QSvgGenerator generator;
    generator.setOutputDevice(&device);
    generator.setSize(QSize(side, side));
    generator.setViewBox(QRect(0, 0, side, side));
    generator.setTitle(QStringLiteral("Tessarin"));
    QPainter painter;
    if (!painter.begin(&generator)) return false;
    painter.fillRect(QRect(0, 0, side, side), Qt::white);
    PaintBoardPicture(painter, QRectF(0, 0, side, side), game, showCandidates);
    return painter.end();
}

std::optional<QByteArray> BoardPng(const GameFields& game, bool showCandidates, int side)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!BoardPicture(game, showCandidates, side).save(&buffer, "PNG")) return std::nullopt;
    return bytes;
}

std::optional<QByteArray> BoardSvg(const GameFields& game, bool showCandidates, int side)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!PaintBoardSvg(buffer, game, showCandidates, side)) return std::nullopt;
    return bytes;
}

bool PaintBoardPages(QPagedPaintDevice& device, const GameFields& game, bool showCandidates, const BoardPage& page)
{
    QPainter painter;
    if (!painter.begin(&device)) return false;
    const double width = device.width();
    const double unit = width / 100;
    painter.setPen(Qt::black);
    painter.setFont(PageFont(3 * unit));
    double y = DrawWrapped(painter, device, 0, page.Title) + 2 * unit;

    const double side = std::min(width * BoardShareOfWidth, device.height() - y);
    PaintBoardPicture(painter, QRectF((width - side) / 2, y, side, side), game, showCandidates);
    y += side + 3 * unit;

    painter.setFont(PageFont(2 * unit));
    for (const QString& line : page.ProtocolLines) y = DrawWrapped(painter, device, y, line);
    return painter.end();
}
