/*
 * Paints a square grid of flat-coloured cells and encodes it as PNG; a cell's colour follows from
 * its index alone, so it can be worked out again without the image.
 */
#include "assetgen/TSpritesheetImageWriter.h"

#include <QBuffer>
#include <QPainter>

namespace assetgen {

QColor TSpritesheetImageWriter::cellColor(int Index)
{
    // Index 7 gives (3, 25, 181): 259 and 537 wrap at 256. As 37 is odd, red does not repeat
    // within 256 cells.
    return QColor((Index * 37) % 256, (Index * 71 + 40) % 256, (Index * 13 + 90) % 256);
}

QImage TSpritesheetImageWriter::sheet(int CellWidth, int CellHeight)
{
    constexpr int Side = 384;
    QImage Image(Side, Side, QImage::Format_ARGB32);
    QPainter Painter(&Image);
    const int Columns = Side / CellWidth;
    for (int Row = 0; Row < Side / CellHeight; ++Row) {
        for (int Column = 0; Column < Columns; ++Column) {
            Painter.fillRect(
                Column * CellWidth, Row * CellHeight, CellWidth, CellHeight, cellColor(Row * Columns + Column));
        }
    }
    return Image;
}

QByteArray TSpritesheetImageWriter::png(int CellWidth, int CellHeight)
{
    QByteArray Bytes;
    QBuffer Buffer(&Bytes);
    Buffer.open(QIODevice::WriteOnly);
    sheet(CellWidth, CellHeight).save(&Buffer, "PNG");
    return Bytes;
}

} // namespace assetgen
