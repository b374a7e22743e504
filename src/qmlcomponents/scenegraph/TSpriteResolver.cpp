/*
 * Maps an identifier's kind to a branch that builds a sprite from sheets, resources, map tiles or
 * drawing code, with layers and effects built by recursion. An empty result means the picture is
 * not available now. Callers use resolve() directly or send a game action: the identifier is then
 * cloned into a pending set, and each pass over that set publishes an answer for what resolves and
 * leaves the rest to the timer. While a pass runs, new requests only join the set.
 */
#include "qmlcomponents/scenegraph/TSpriteResolver.h"

#include "appearances/sprites/TCreatureMarkAppearanceInstanceSpriteInfo.h"
#include "appearances/sprites/TLayeredAppearanceInstanceSpriteInfo.h"
#include "appearances/sprites/TMaskedAppearanceInstanceSpriteInfo.h"
#include "appearances/sprites/TSpritesheetAppearanceInstanceSpriteInfo.h"
#include "appearances/sprites/TWorldmapHighlightBaseplateSpriteInfo.h"
#include "gameactions/actions/client/TGameActionResolveSprite.h"
#include "gameactions/actions/client/TGameActionSpriteResolved.h"
#include "sprites/IMinimapTileImageSource.h"
#include "sprites/SpritesLogging.h"
#include "sprites/TAssetSpritesheetIdentifier.h"
#include "sprites/TEffectWrapperSpritesheetIdentifier.h"
#include "sprites/TImageResourceSpriteIdentifier.h"
#include "sprites/TMinimapTileSpritesheetIdentifier.h"
#include "sprites/TSingleSprite.h"
#include "sprites/TSpriteFromSpritesheetInfo.h"
#include "sprites/TSpriteInSpritesheet.h"
#include "sprites/TSpritesheetManager.h"

#include <QPainter>

#include <map>
#include <mutex>

namespace zarno::sprites {

namespace {

// The mask must match one of four opaque colours exactly: yellow, red, green and blue select
// colours 0 to 3. Every other pixel gives white, which leaves the base unchanged when the two are
// multiplied.
QRgb colourOfMaskPixel(QRgb Mask, const std::array<QColor, 4>& Colors)
{
    switch (Mask) {
    case 0xFFFFFF00u:
        return Colors[0].rgb();
    case 0xFFFF0000u:
        return Colors[1].rgb();
    case 0xFF00FF00u:
        return Colors[2].rgb();
    case 0xFF0000FFu:
        return Colors[3].rgb();
    default:
        return 0xFFFFFFFFu;
    }
}

} // namespace

TSpriteResolver::TSpriteResolver(std::shared_ptr<TSpritesheetManager> pSpritesheetManager,
    std::shared_ptr<IMinimapTileImageSource> pMinimapTiles, QObject* pParent)
    : QObject(pParent)
    , m_MissingTileImage(256, 256, QImage::Format_ARGB32_Premultiplied)
    , m_pSpritesheetManager(std::move(pSpritesheetManager))
    , m_pMinimapTiles(std::move(pMinimapTiles))
{
    m_MissingTileImage.fill(Qt::black);
    // A single shot with no delay runs one pass when the event loop gets to it, so waiting
    // requests do not block other events.
    m_Timer.setSingleShot(true);
    m_Timer.setInterval(0);
    connect(&m_Timer, &QTimer::timeout, this, &TSpriteResolver::processPendingRequests);
}

TSpriteResolver::~TSpriteResolver() = default;

TSpriteResolver::TSpritePointer TSpriteResolver::resolve(const ISpriteIdentifier& Identifier) const
{
    TSpritePointer pSprite;
    // Kinds 1 and 2 break out of the switch so that the trim flag is set below; the other kinds
    // return directly and keep the flags their own method gave them. A kind that does not fit the
    // identifier's class gives an empty result.
    switch (Identifier.kind()) {
    case 1: {
        const auto* pResource = dynamic_cast<const IResourceSpriteIdentifier*>(&Identifier);
        const auto* pImage = dynamic_cast<const TImageResourceSpriteIdentifier*>(&Identifier);
        if (pResource && pResource->resourceKind() == 1 && pImage) {
            pSprite = resolveImageResource(*pImage);
        }
        break;
    }
    case 2:
        if (const auto* pInfo = dynamic_cast<const zarno::appearances::IAppearanceInstanceSpriteInfo*>(&Identifier)) {
            pSprite = resolveAppearanceInstanceSpriteInfo(*pInfo);
        }
        break;
    case 3:
        if (const auto* pAsset = dynamic_cast<const TAssetSpritesheetIdentifier*>(&Identifier)) {
            return resolveAssetSpritesheet(*pAsset);
        }
        break;
    case 4:
        if (const auto* pTile = dynamic_cast<const TMinimapTileSpritesheetIdentifier*>(&Identifier)) {
            return resolveMinimapTile(*pTile);
        }
        break;
    case 5:
        if (const auto* pWrapper = dynamic_cast<const TEffectWrapperSpritesheetIdentifier*>(&Identifier)) {
            return resolveEffectWrapper(*pWrapper);
        }
        break;
    default:
        break;
    }
    if (pSprite) {
        pSprite->trimTransparentBorder = true;
    }
    return pSprite;
}

TSpriteResolver::TSpritePointer TSpriteResolver::resolveAppearanceInstanceSpriteInfo(
    const zarno::appearances::IAppearanceInstanceSpriteInfo& SpriteInfo) const
{
    using namespace zarno::appearances;
    // The static casts rely on each kind number belonging to the class it is cast to. A new class
    // needs its own number and case here, otherwise it resolves to nothing.
    switch (SpriteInfo.spriteInfoKind()) {
    case 0:
        return resolveSpritesheetSpriteInfo(static_cast<const TSpritesheetAppearanceInstanceSpriteInfo&>(SpriteInfo));
    case 1:
        return resolveMaskedSpriteInfo(static_cast<const TMaskedAppearanceInstanceSpriteInfo&>(SpriteInfo));
    case 2:
        return resolveLayeredSpriteInfo(static_cast<const TLayeredAppearanceInstanceSpriteInfo&>(SpriteInfo));
    case 3:
        return resolveCreatureMarkSpriteInfo(static_cast<const TCreatureMarkAppearanceInstanceSpriteInfo&>(SpriteInfo));
    case 5:
        return resolveHighlightBaseplateSpriteInfo(
            static_cast<const TWorldmapHighlightBaseplateSpriteInfo&>(SpriteInfo));
    default:
        return {};
    }
}

TSpriteResolver::TSpritePointer TSpriteResolver::resolveSpritesheetSpriteInfo(
    const zarno::appearances::TSpritesheetAppearanceInstanceSpriteInfo& SpriteInfo) const
{
    const auto& pPlacement = SpriteInfo.sprite();
    if (!pPlacement) {
        return {};
    }
    TSpritesheetPointer pSheet = m_pSpritesheetManager->getSpritesheet(pPlacement->spritesheetID);
    if (!pSheet) {
        return {};
    }
    return std::make_shared<TSpriteInSpritesheet>(
        std::move(pSheet), pPlacement->rect, QRect(QPoint(0, 0), pPlacement->rect.size()), pPlacement->isOpaque, 1.0);
}

TSpriteResolver::TSpritePointer TSpriteResolver::resolveMaskedSpriteInfo(
    const zarno::appearances::TMaskedAppearanceInstanceSpriteInfo& SpriteInfo) const
{
    const auto& pBase = SpriteInfo.base();
    const auto& pMask = SpriteInfo.mask();
    if (!pBase || !pMask) {
        return {};
    }
    TSpritesheetPointer pBaseSheet = m_pSpritesheetManager->getSpritesheet(pBase->spritesheetID);
    TSpritesheetPointer pMaskSheet = m_pSpritesheetManager->getSpritesheet(pMask->spritesheetID);
    // Both sheets are needed before any pixel is mixed, so one missing sheet leaves the whole
    // sprite for a later try.
    if (!pBaseSheet || !pMaskSheet) {
        return {};
    }
    const QImage Base
        = TSpriteInSpritesheet(pBaseSheet, pBase->rect, QRect(QPoint(0, 0), pBase->rect.size()), false).image();
    const QImage Mask
        = TSpriteInSpritesheet(pMaskSheet, pMask->rect, QRect(QPoint(0, 0), pMask->rect.size()), false).image();
    QImage ColourMap(Mask.size(), QImage::Format_ARGB32_Premultiplied);
    for (int Y = 0; Y < Mask.height(); ++Y) {
        for (int X = 0; X < Mask.width(); ++X) {
            ColourMap.setPixel(X, Y, colourOfMaskPixel(Mask.pixel(X, Y), SpriteInfo.colors()));
        }
    }
    QImage Result(Base.size(), QImage::Format_ARGB32_Premultiplied);
    for (int Y = 0; Y < Base.height(); ++Y) {
        for (int X = 0; X < Base.width(); ++X) {
            const QRgb B = Base.pixel(X, Y);
            // A mask smaller than the base multiplies the rest by white.
            const QRgb C = ColourMap.valid(X, Y) ? ColourMap.pixel(X, Y) : 0xFFFFFFFFu;
            // Each channel is scaled by the tint: a base value of 200 with a tint of 128 gives 200
            // * 128 / 255 = 100, and with white it stays 200. Alpha comes from the base alone, so
            // the mask cannot change the outline.
            Result.setPixel(X, Y,
                qRgba(qRed(C) * qRed(B) / 255, qGreen(C) * qGreen(B) / 255, qBlue(C) * qBlue(B) / 255, qAlpha(B)));
        }
    }
    return std::make_shared<TSingleSprite>(Result, 1.0);
}

TSpriteResolver::TSpritePointer TSpriteResolver::resolveLayeredSpriteInfo(
    const zarno::appearances::TLayeredAppearanceInstanceSpriteInfo& SpriteInfo) const
{
    const auto& Layers = SpriteInfo.layers();
    if (Layers.empty()) {
        return {};
    }
    TSpritePointer pResult;
    for (const auto& pLayer : Layers) {
        TSpritePointer pSprite = pLayer ? resolveAppearanceInstanceSpriteInfo(*pLayer) : nullptr;
        // One missing layer makes the whole result empty, so a half-built picture is never
        // returned.
        if (!pSprite) {
            return {};
        }
        // The first layer sets the size of the result. A list of one returns that layer's sprite
        // as it is, with its flags.
        if (!pResult) {
            pResult = std::move(pSprite);
            continue;
        }
        QImage Composed = pResult->image().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage Layer = pSprite->image().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        {
            QPainter Painter(&Composed);
            Painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
            // The target rectangle has the size of the first layer, so a layer of another size is
            // scaled to fit.
            Painter.drawImage(Composed.rect(), Layer);
        }
        pResult = std::make_shared<TSingleSprite>(Composed, 1.0);
    }
    return pResult;
}

TSpriteResolver::TSpritePointer TSpriteResolver::resolveCreatureMarkSpriteInfo(
    const zarno::appearances::TCreatureMarkAppearanceInstanceSpriteInfo& SpriteInfo) const
{
    QImage Image(32, 32, QImage::Format_ARGB32_Premultiplied);
    Image.fill(Qt::transparent);
    {
        QPainter Painter(&Image);
        QPen Pen;
        Pen.setWidth(2);
        Pen.setJoinStyle(Qt::MiterJoin);
        Painter.setBrush(QBrush(Qt::transparent, Qt::SolidPattern));
        const std::vector<QColor> Colors = SpriteInfo.colors();
        for (int Index = 0; Index < static_cast<int>(Colors.size()); ++Index) {
            Pen.setColor(Colors[Index]);
            Painter.setPen(Pen);
            // The pen is 2 wide and centred on the outline, so colour 0 at (1, 1) with size 30
            // fills the outermost 2 pixels of the 32 x 32 image. Colour 1 at (3, 3) with size 26
            // fills the next 2, so the frames touch without overlapping.
            Painter.drawRect(1 + 2 * Index, 1 + 2 * Index, 30 - 4 * Index, 30 - 4 * Index);
        }
    }
    return std::make_shared<TSingleSprite>(Image, 1.0);
}

QImage TSpriteResolver::highlightBaseplateImage()
{
    return QImage(QStringLiteral(":/cursors/highlight-baseplate.png"));
}

TSpriteResolver::TSpritePointer TSpriteResolver::resolveHighlightBaseplateSpriteInfo(
    const zarno::appearances::TWorldmapHighlightBaseplateSpriteInfo& SpriteInfo) const
{
    static std::mutex FramesMutex;
    static std::map<int, TSpritePointer> Frames;
    // Decoded once: the image is part of the program's resources and never changes.
    static const QImage Image = highlightBaseplateImage();
    // Without the image there is no frame to pick (and no width to take the position modulo).
    if (Image.width() <= 0) {
        return {};
    }
    // Frames lie side by side, 32 pixels wide, and the position wraps at the image's end: with a
    // width of 128, kind 5 gives 160 % 128 = 32, the second frame.
    const int Left = (SpriteInfo.highlightKind() * 32) % Image.width();
    // The map is static and so shared by all resolvers; the lock covers both the lookup and the
    // filling of a new entry.
    const std::lock_guard<std::mutex> Lock(FramesMutex);
    // A new position first gets a null pointer, which is filled through this reference. Later
    // calls get the same sprite object, so a flag changed on it shows for all its holders.
    TSpritePointer& pFrame = Frames[Left];
    if (!pFrame) {
        pFrame = std::make_shared<TSingleSprite>(Image.copy(Left, 0, 32, 32), 1.0);
    }
    return pFrame;
}

TSpriteResolver::TSpritePointer TSpriteResolver::resolveImageResource(
    const TImageResourceSpriteIdentifier& Identifier) const
{
    const QImage Loaded(Identifier.resourceName());
    QImage Copy = Loaded.copy(Identifier.rect()).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return std::make_shared<TSingleSprite>(Copy, 1.0);
}

TSpriteResolver::TSpritePointer TSpriteResolver::resolveAssetSpritesheet(
    const TAssetSpritesheetIdentifier& Identifier) const
{
    const TSpritesheetPointer pSheet = m_pSpritesheetManager->getSpritesheet(Identifier.spritesheetID());
    if (!pSheet) {
        return {};
    }
    auto pSprite = std::make_shared<TSingleSprite>(*pSheet, Identifier.scale());
    // The texture provider then makes a stand-alone texture of the sheet instead of placing it in
    // the atlas.
    pSprite->useAtlas = false;
    return pSprite;
}

TSpriteResolver::TSpritePointer TSpriteResolver::resolveMinimapTile(
    const TMinimapTileSpritesheetIdentifier& Identifier) const
{
    const std::optional<QImage> Image = m_pMinimapTiles
        ? m_pMinimapTiles->minimapTileImage(Identifier.coordinate(), Identifier.tileKind())
        : std::nullopt;
    if (Image) {
        return std::make_shared<TSingleSprite>(*Image, Identifier.scale());
    }
    // Not resolved yet while the tile may be on its way from the disk: the request is retried.
    if (m_pMinimapTiles && !m_pMinimapTiles->isMinimapTileMissing(Identifier.coordinate())) {
        return {};
    }
    return std::make_shared<TSingleSprite>(m_MissingTileImage, Identifier.scale());
}

TSpriteResolver::TSpritePointer TSpriteResolver::resolveEffectWrapper(
    const TEffectWrapperSpritesheetIdentifier& Identifier) const
{
    // The recursion lets an effect wrap any kind, including another effect, and an unresolved
    // inner sprite leaves the wrapper unresolved too.
    const TSpritePointer pWrapped = Identifier.wrapped() ? resolve(*Identifier.wrapped()) : nullptr;
    if (!pWrapped) {
        return {};
    }
    QImage Image = pWrapped->image();
    const QColor& Color = Identifier.color();
    if (Identifier.mode() == 0) {
        // Straight alpha is needed here: the sums work on unscaled colour channels, and the loop
        // writes whole 32-bit pixels.
        Image = Image.convertToFormat(QImage::Format_ARGB32);
        for (int Y = 0; Y < Image.height(); ++Y) {
            auto* pLine = reinterpret_cast<QRgb*>(Image.scanLine(Y));
            for (int X = 0; X < Image.width(); ++X) {
                const QRgb Pixel = pLine[X];
                const int Alpha = static_cast<int>(Color.alphaF() * qAlpha(Pixel));
                // This is close to the mean of both colours: 200 and 100 give 300 * 127 / 255 =
                // 149, and two full channels give 254. A pixel whose alpha falls to 0 is cleared
                // completely.
                pLine[X] = Alpha <= 0
                    ? 0u
                    : qRgba((Color.red() + qRed(Pixel)) * 127 / 255, (Color.green() + qGreen(Pixel)) * 127 / 255,
                        (Color.blue() + qBlue(Pixel)) * 127 / 255, Alpha);
            }
        }
    } else if (Identifier.mode() == 1) {
        Image = Image.convertToFormat(QImage::Format_ARGB32);
        for (int Y = 0; Y < Image.height(); ++Y) {
            auto* pLine = reinterpret_cast<QRgb*>(Image.scanLine(Y));
            for (int X = 0; X < Image.width(); ++X) {
                // The picture's own colour is dropped and only its shape remains. Alpha is the
                // product of both alphas, so 200 under a half-transparent colour gives about 100.
                const int Alpha = static_cast<int>(qAlpha(pLine[X]) / 255.0 * Color.alphaF() * 255);
                pLine[X] = qRgba(Color.red(), Color.green(), Color.blue(), Alpha);
            }
        }
        Image = Image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    auto pSprite = std::make_shared<TSingleSprite>(Image, pWrapped->scale());
    // Taking over the flags makes the texture provider treat the result like the wrapped sprite.
    // The trim flag must be copied here because resolve() does not set it for wrappers.
    pSprite->useAtlas = pWrapped->useAtlas;
    pSprite->trimTransparentBorder = pWrapped->trimTransparentBorder;
    pSprite->isExemptFromTextureBudget = pWrapped->isExemptFromTextureBudget;
    pSprite->isPlaceholder = pWrapped->isPlaceholder;
    return pSprite;
}

void TSpriteResolver::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    // Called by the router from the event loop: nothing may escape.
    try {
        if (!pGameAction || pGameAction->type() != zarno::input::TGameActionResolveSprite::Type) {
            return;
        }
        const auto pRequest = std::dynamic_pointer_cast<zarno::input::TGameActionResolveSprite>(pGameAction);
        if (!pRequest || !pRequest->spriteIdentifier()) {
            return;
        }
        // The set holds its own clone, so it does not depend on the action's lifetime. Entries are
        // ordered by address, so equal identifiers requested twice stay separate, and each gets
        // its own answer once it resolves.
        m_PendingRequests.insert(pRequest->spriteIdentifier()->clone());
        // A listener may ask from inside the signal that a pass emits. A nested pass would erase
        // entries that the outer one still points to, so the request waits for the timer.
        if (m_PassRunning) {
            m_Timer.start();
            return;
        }
        processPendingRequests();
    } catch (const std::exception& Error) {
        qCWarning(lcSprites) << "Resolving a requested sprite failed:" << Error.what();
    }
}

void TSpriteResolver::processPendingRequests()
{
    // The pass runs over the requests pending when it starts: a listener that asks for more while the answers
    // go out must not change the set under the walk.
    std::vector<const ISpriteIdentifier*> Pass;
    for (const auto& pPending : m_PendingRequests) {
        // The raw pointers stay valid because entries are erased only by the pass itself, each one
        // at its own turn.
        Pass.push_back(pPending.get());
    }
    m_PassRunning = true;
    try {
        for (const ISpriteIdentifier* pIdentifier : Pass) {
            TSpritePointer pSprite = resolve(*pIdentifier);
            if (!pSprite) {
                continue;
            }
            const auto Entry = std::find_if(m_PendingRequests.begin(), m_PendingRequests.end(),
                [pIdentifier](
                    const std::unique_ptr<ISpriteIdentifier>& pPending) { return pPending.get() == pIdentifier; });
            // The clone must come before the erase, which destroys the object behind pIdentifier.
            // Erasing before the signal means that listeners already see the request as settled.
            std::unique_ptr<ISpriteIdentifier> pClone = pIdentifier->clone();
            m_PendingRequests.erase(Entry);
            Q_EMIT publishGameAction(
                std::make_shared<zarno::input::TGameActionSpriteResolved>(std::move(pClone), std::move(pSprite)));
        }
    } catch (const std::exception& Error) {
        qCWarning(lcSprites) << "Resolving the pending sprites failed:" << Error.what();
    }
    // Reached after a caught exception too: the entries not yet answered stay pending, and later
    // requests can start a pass again.
    m_PassRunning = false;
    if (!m_PendingRequests.empty()) {
        m_Timer.start();
    }
}

} // namespace zarno::sprites
