// Window fonts are set by character height in pixels, never by points, so that the fixed
// layout holds whatever the screen's dots per inch; a missing family falls back by its hint.
#pragma once

#include <QFont>
#include <QString>

inline QFont PixelFont(const QString& family, QFont::StyleHint hint, int pixelSize, bool bold = false)
{
    QFont font(family);
    font.setStyleHint(hint);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}
