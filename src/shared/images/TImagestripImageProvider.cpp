/*
 * Serves single cells of a strip held in memory: the constructor settles the cell size once, and
 * requestImage cuts out the cell named by the id.
 */
#include "shared/images/TImagestripImageProvider.h"

namespace zarno::shared {

// The cell size reads the height from m_strip, not from the moved-from parameter, so m_strip must
// stay declared before m_cellSize.
TImagestripImageProvider::TImagestripImageProvider(QImage Strip, int CellWidth)
    : QQuickImageProvider(QQuickImageProvider::Image)
    , m_strip(std::move(Strip))
    , m_cellSize(CellWidth > 0 ? CellWidth : m_strip.height(), m_strip.height())
{
}

QImage TImagestripImageProvider::requestImage(const QString& Id, QSize* pSize, const QSize& RequestedSize)
{
    Q_UNUSED(RequestedSize)
    bool Parsed = false;
    const quint64 Index = Id.toUInt(&Parsed, 10);
    // In 64 bits: a large index times the cell width must not wrap around into a valid range.
    const quint64 NeededWidth = (Index + 1) * static_cast<quint64>(m_cellSize.width());
    QImage Result;
    // A failed parse leaves Index at 0, which alone would pass for the first cell. With 20-pixel
    // cells in a 60-pixel strip, index 2 needs 60 and fits, while index 3 needs 80 and turns red.
    if (Parsed && m_cellSize.width() > 0 && NeededWidth <= static_cast<quint64>(m_strip.width())) {
        Result = m_strip.copy(static_cast<int>(Index) * m_cellSize.width(), 0, m_cellSize.width(), m_cellSize.height());
    } else {
        Result = QImage(m_cellSize, QImage::Format_ARGB32_Premultiplied);
        Result.fill(Qt::red);
    }
    if (pSize != nullptr) {
        *pSize = Result.size();
    }
    return Result;
}

} // namespace zarno::shared
