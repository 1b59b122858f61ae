// The board as a picture on any paint device at any scale: printed pages, PDF files and images
// take the same drawing calls as the screen, so they are as sharp as the device allows.
#pragma once

#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <optional>

#include "game/game_state.h"

class QIODevice;
class QPagedPaintDevice;
class QPainter;

// Paints the board into target, in the painter's coordinates, scaled evenly from its
// BoardExtent pixels: the digits, all black, and the candidates with showCandidates, without
// the frame of the selected cell.
void PaintBoardPicture(QPainter& painter, const QRectF& target, const GameFields& game, bool showCandidates);

// The board alone, drawn at side x side pixels; a null image when it could not be made.
QImage BoardPicture(const GameFields& game, bool showCandidates, int side);
// The board alone as an SVG drawing of side x side pixels: rectangles, lines and text, written
// to device. False when the drawing could not be written whole.
bool PaintBoardSvg(QIODevice& device, const GameFields& game, bool showCandidates, int side);
// The board alone, encoded: a PNG image or an SVG drawing of side x side pixels. Nothing
// when the encoder or the painter failed.
std::optional<QByteArray> BoardPng(const GameFields& game, bool showCandidates, int side);
std::optional<QByteArray> BoardSvg(const GameFields& game, bool showCandidates, int side);

// What a printed page shows besides the board.
struct BoardPage {
    QString Title;
    // Printed below the board, wrapped and continued on further pages; none when empty.
    QStringList ProtocolLines;
};

// The title line at the top of the first page, the board below it across most of the page's
// width and centred, then the protocol lines. The device must not have a painter yet. False
// when the device could not be painted on, such as a printer's output file that cannot be
// written.
bool PaintBoardPages(QPagedPaintDevice& device, const GameFields& game, bool showCandidates, const BoardPage& page);
