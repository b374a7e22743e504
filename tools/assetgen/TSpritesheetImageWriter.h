#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>

namespace assetgen {

// Sprite sheets of our own: 384 x 384 pixels, every sprite cell of one colour, so a test can tell from a
// pixel which sprite it looks at.
class TSpritesheetImageWriter
{
public:
    // The colour of cell Index (row by row) of a sheet with cells of the given size.
    static QColor cellColor(int Index);
    static QImage sheet(int CellWidth = 32, int CellHeight = 32);
    static QByteArray png(int CellWidth = 32, int CellHeight = 32);
};

} // namespace assetgen
