#pragma once

#include <QImage>
#include <QQuickImageProvider>

namespace zarno::shared {

// Builds a ready-sized image from a small source with a 1-pixel frame: corners copied, edges and interior
// tiled. A view then draws one image instead of a nine-part border image (far fewer scene-graph vertices).
class TOptimized1PixelBorderImageProvider : public QQuickImageProvider
{
public:
    TOptimized1PixelBorderImageProvider();

    // The id is a resource path beginning with a slash; ":" is put in front of it.
    QImage requestImage(const QString& Id, QSize* pSize, const QSize& RequestedSize) override;

    // The filling on its own, for a loaded source.
    static QImage borderImage(const QImage& Source, const QSize& TargetSize);
};

} // namespace zarno::shared
