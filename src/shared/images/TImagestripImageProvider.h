#pragma once

#include <QImage>
#include <QQuickImageProvider>
#include <QSize>

namespace zarno::shared {

// Hands out one cell of an icon strip (one PNG holding equal cells side by side) by its decimal index.
// A missing or out-of-range cell gives an opaque red cell so the fault is visible on screen.
class TImagestripImageProvider : public QQuickImageProvider
{
public:
    // CellWidth 0 means square cells as high as the strip.
    explicit TImagestripImageProvider(QImage Strip, int CellWidth = 0);

    QSize cellSize() const { return m_cellSize; }

    QImage requestImage(const QString& Id, QSize* pSize, const QSize& RequestedSize) override;

private:
    QImage m_strip;
    QSize m_cellSize;
};

} // namespace zarno::shared
