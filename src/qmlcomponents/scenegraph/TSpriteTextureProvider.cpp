/*
 * Answers a sprite identifier with a texture, first from the cache and otherwise by resolving the
 * sprite, cutting its image and creating a Qt texture from it. A new texture passes the pixel
 * budget before it enters the cache, and its kind decides whether the cache holds it strongly or
 * weakly. An empty result is not stored, so a later call tries again. The window's beforeRendering
 * signal tells the cache that a new frame begins.
 */
#include "qmlcomponents/scenegraph/TSpriteTextureProvider.h"

#include "appearances/sprites/IAppearanceInstanceSpriteInfo.h"
#include "config/QtRenderer.h"
#include "gameactions/IGameAction.h"
#include "gameactions/actions/client/TGameActionRemoveSpriteIdentifierFromCache.h"
#include "qmlcomponents/scenegraph/TSpriteResolver.h"
#include "renderer/TSpriteTexture.h"
#include "renderer/TSpriteTextureCache.h"
#include "sprites/TQtTextureAtlasTextureCreator.h"
#include "sprites/TSprite.h"

#include <QLoggingCategory>
#include <QQuickWindow>
#include <QSGTexture>

#include <exception>

namespace zarno::renderer {

namespace {

Q_LOGGING_CATEGORY(lcRenderer, "zarno.renderer")

bool isSoftwareSceneGraph()
{
    return zarno::config::activeRenderer == static_cast<int32_t>(zarno::config::EQtRenderer::SoftwareSceneGraph);
}

bool columnHasVisiblePixel(const QImage& Image, int X, int Top, int Bottom)
{
    for (int Y = Top; Y <= Bottom; ++Y) {
        if (qAlpha(Image.pixel(X, Y)) != 0)
            return true;
    }
    return false;
}

bool rowHasVisiblePixel(const QImage& Image, int Y, int Left, int Right)
{
    // Reading the line as QRgb needs a 32-bit format, which trimmedRect() ensures before calling.
    const auto* pLine = reinterpret_cast<const QRgb*>(Image.constScanLine(Y));
    for (int X = Left; X <= Right; ++X) {
        if (qAlpha(pLine[X]) != 0)
            return true;
    }
    return false;
}

} // namespace

TSpriteTextureProvider::TSpriteTextureProvider(
    QQuickWindow* pWindow, std::shared_ptr<zarno::sprites::TSpriteResolver> pSpriteResolver)
    : m_pTextureCreator(std::make_shared<zarno::sprites::TQtTextureAtlasTextureCreator>(pWindow))
    , m_pCache(std::make_shared<TSpriteTextureCache>())
    , m_pWindow(pWindow)
    , m_pSpriteResolver(std::move(pSpriteResolver))
{
    // Automatic: under the threaded loop the signal comes on the render thread and is queued to this thread.
    if (m_pWindow)
        connect(m_pWindow, &QQuickWindow::beforeRendering, this, &TSpriteTextureProvider::onBeforeRenderNewFrame);
}

TSpriteTextureProvider::~TSpriteTextureProvider() = default;

void TSpriteTextureProvider::onBeforeRenderNewFrame()
{
    m_pCache->beginFrame();
}

// Removes transparent rows at the top and bottom and transparent columns at the left; the right
// edge is not moved inward. In a 32 x 32 image with its first visible column at 4 and visible rows
// 8 to 27, the result starts at (4, 8) and is 28 x 20.
QRect TSpriteTextureProvider::trimmedRect(const QImage& Source, const QRect& Rect)
{
    const QRect Within = Rect.intersected(Source.rect());
    // A rectangle outside the image has no pixels to test and is returned unchanged.
    if (Within.isEmpty())
        return Rect;
    const QImage Image
        = Source.format() == QImage::Format_ARGB32 || Source.format() == QImage::Format_ARGB32_Premultiplied
        ? Source
        : Source.convertToFormat(QImage::Format_ARGB32);
    int Top = Within.top();
    while (Top <= Within.bottom() && !rowHasVisiblePixel(Image, Top, Within.left(), Within.right()))
        ++Top;
    // Nothing visible: keep the rectangle, a transparent texture is still a texture and ends the retries.
    if (Top > Within.bottom())
        return Rect;
    int Bottom = Within.bottom();
    // This loop and the next need no bound: row Top is known to hold a visible pixel, so both must
    // end.
    while (!rowHasVisiblePixel(Image, Bottom, Within.left(), Within.right()))
        --Bottom;
    int Left = Within.left();
    while (!columnHasVisiblePixel(Image, Left, Top, Bottom))
        ++Left;
    return QRect(QPoint(Left, Top), QPoint(Within.right(), Bottom));
}

std::shared_ptr<TSpriteTexture> TSpriteTextureProvider::texture(const zarno::sprites::ISpriteIdentifier& Sprite)
{
    if (auto pStrong = m_pCache->findStrong(Sprite))
        return pStrong;
    // A temporary texture is passed over, so the sprite is resolved again.
    if (auto pWeak = m_pCache->findWeak(Sprite); pWeak && !pWeak->temporary)
        return pWeak;
    if (!m_pSpriteResolver)
        return {};

    const std::shared_ptr<zarno::sprites::TSprite> pSprite = m_pSpriteResolver->resolve(Sprite);
    if (!pSprite)
        return {};
    const QImage Image = pSprite->image();
    QRect Rect = Image.rect();
    // An appearance sprite names its own source rectangle; the others use the full image.
    if (Sprite.kind() == zarno::appearances::IAppearanceInstanceSpriteInfo::Kind) {
        if (const auto* pInfo = dynamic_cast<const zarno::appearances::IAppearanceInstanceSpriteInfo*>(&Sprite))
            Rect = pInfo->sourceRect();
    }
    if (pSprite->trimTransparentBorder)
        Rect = trimmedRect(Image, Rect);

    const QImage Cut = Image.copy(Rect);
    const std::shared_ptr<QSGTexture> pQtTexture = pSprite->useAtlas
        ? m_pTextureCreator->createTextureFromImage(Cut)
        : m_pTextureCreator->createNonAtlasTextureFromImage(Cut);
    if (!pQtTexture)
        return {};

    // The cut's top-left corner is passed along, because the pixels alone no longer tell how much
    // border was removed.
    auto pTexture = std::make_shared<TSpriteTexture>(pQtTexture, Rect.topLeft(), pSprite->scale());
    pTexture->isExemptFromTextureBudget = pSprite->isExemptFromTextureBudget;
    if (pSprite->isPlaceholder) {
        // A placeholder goes back uncached and without touching the budget, so the next call can
        // find the real picture.
        pTexture->temporary = true;
        return pTexture;
    }
    const bool Software = isSoftwareSceneGraph();
    const bool InAtlas = pQtTexture->isAtlasTexture();
    // This must run before the insert: the budget adds the new texture's pixels to a count that
    // does not yet include them.
    applyBudget(*pTexture, InAtlas, Software);
    if (InAtlas || Software)
        m_pCache->insertStrong(Sprite, pTexture);
    else
        m_pCache->insertWeak(Sprite, pTexture);
    return pTexture;
}

void TSpriteTextureProvider::applyBudget(const TSpriteTexture& New, bool InAtlas, bool Software)
{
    TSpriteTextureCache& Cache = *m_pCache;
    // Once the cache has been trimmed in this frame, the budget stays as it is.
    if (Cache.trimmedThisFrame)
        return;
    if (Software) {
        Cache.pixelBudget = SoftwarePixelBudget;
        // The software renderer has a fixed budget, and trimming starts when the used pixels reach
        // it.
        if (Cache.usedPixels >= SoftwarePixelBudget)
            Cache.trim(0.2);
    } else if (InAtlas) {
        // The budget never shrinks here: 900 used plus 300 new raises a budget of 1000 to 1200,
        // while 50 new would leave it at 1000.
        Cache.pixelBudget = std::max(Cache.pixelBudget, Cache.usedPixels + TSpriteTextureCache::pixelCount(New));
    } else {
        // A stand-alone texture, for example because the atlas is full: hold no more than now.
        Cache.pixelBudget = Cache.usedPixels;
        Cache.trim(0.2);
    }
}

void TSpriteTextureProvider::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    // Called by the router from the event loop: nothing may escape.
    try {
        if (!pGameAction || pGameAction->type() != zarno::input::TGameActionRemoveSpriteIdentifierFromCache::Type)
            return;
        const auto* pRemove
            = dynamic_cast<const zarno::input::TGameActionRemoveSpriteIdentifierFromCache*>(pGameAction.get());
        if (pRemove && pRemove->spriteIdentifier())
            m_pCache->remove(*pRemove->spriteIdentifier());
    } catch (const std::exception& Error) {
        qCWarning(lcRenderer) << "Dropping a sprite texture failed:" << Error.what();
    }
}

} // namespace zarno::renderer
