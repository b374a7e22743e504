/*
 * Asks the window for a texture and wraps the raw pointer in a shared_ptr that takes over
 * ownership. The two public methods differ only in whether the texture may go into an atlas.
 */
#include "sprites/TQtTextureAtlasTextureCreator.h"

#include <QQuickWindow>
#include <QSGTexture>

namespace zarno::sprites {

namespace {

std::shared_ptr<QSGTexture> ownedTexture(QSGTexture* pTexture)
{
    // A shared_ptr with its own deleter calls it even for a null pointer, so wrapping null would
    // end in deleteLater on nothing.
    if (!pTexture) {
        return {};
    }
    return std::shared_ptr<QSGTexture>(pTexture, [](QSGTexture* pGone) { pGone->deleteLater(); });
}

} // namespace

// The window is not owned and must outlive this object's use of it; a null window yields empty
// textures.
TQtTextureAtlasTextureCreator::TQtTextureAtlasTextureCreator(QQuickWindow* pWindow)
    : m_pWindow(pWindow)
{
}

TQtTextureAtlasTextureCreator::~TQtTextureAtlasTextureCreator() = default;

std::shared_ptr<QSGTexture> TQtTextureAtlasTextureCreator::createTextureFromImage(const QImage& Image) const
{
    return ownedTexture(m_pWindow ? m_pWindow->createTextureFromImage(Image, QQuickWindow::TextureCanUseAtlas) : nullptr);
}

std::shared_ptr<QSGTexture> TQtTextureAtlasTextureCreator::createNonAtlasTextureFromImage(const QImage& Image) const
{
    return ownedTexture(m_pWindow ? m_pWindow->createTextureFromImage(Image) : nullptr);
}

} // namespace zarno::sprites
