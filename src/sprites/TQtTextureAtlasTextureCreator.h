#pragma once

#include <QImage>

#include <memory>

class QQuickWindow;
class QSGTexture;

namespace zarno::sprites {

// Makes scene-graph textures on the game window, in its texture atlas or on their own.
class TQtTextureAtlasTextureCreator
{
public:
    explicit TQtTextureAtlasTextureCreator(QQuickWindow* pWindow);
    virtual ~TQtTextureAtlasTextureCreator();

    // Empty when the window makes no texture. The texture is released through deleteLater, on its own thread.
    virtual std::shared_ptr<QSGTexture> createTextureFromImage(const QImage& Image) const;
    virtual std::shared_ptr<QSGTexture> createNonAtlasTextureFromImage(const QImage& Image) const;

private:
    QQuickWindow* m_pWindow = nullptr;
};

} // namespace zarno::sprites
