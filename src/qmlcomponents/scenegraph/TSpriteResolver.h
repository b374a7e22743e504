#pragma once

#include "gameactions/IGameAction.h"

#include <QImage>
#include <QObject>
#include <QTimer>

#include <memory>
#include <set>

namespace zarno::appearances {
class IAppearanceInstanceSpriteInfo;
class TCreatureMarkAppearanceInstanceSpriteInfo;
class TLayeredAppearanceInstanceSpriteInfo;
class TMaskedAppearanceInstanceSpriteInfo;
class TSpritesheetAppearanceInstanceSpriteInfo;
class TWorldmapHighlightBaseplateSpriteInfo;
} // namespace zarno::appearances

namespace zarno::sprites {

class IMinimapTileImageSource;
class ISpriteIdentifier;
class TAssetSpritesheetIdentifier;
class TEffectWrapperSpritesheetIdentifier;
class TImageResourceSpriteIdentifier;
class TMinimapTileSpritesheetIdentifier;
class TSprite;
class TSpritesheetManager;

// Turns sprite identifiers into sprites. Never waits: a picture whose sheet is not unpacked yet comes back empty,
// and requests made by game action are retried on every turn of the event loop until they resolve.
class TSpriteResolver : public QObject
{
    Q_OBJECT

public:
    using TSpritePointer = std::shared_ptr<TSprite>;

    TSpriteResolver(std::shared_ptr<TSpritesheetManager> pSpritesheetManager,
        std::shared_ptr<IMinimapTileImageSource> pMinimapTiles, QObject* pParent = nullptr);
    ~TSpriteResolver() override;

    virtual TSpritePointer resolve(const ISpriteIdentifier& Identifier) const;
    virtual TSpritePointer resolveAppearanceInstanceSpriteInfo(
        const zarno::appearances::IAppearanceInstanceSpriteInfo& SpriteInfo) const;
    virtual TSpritePointer resolveSpritesheetSpriteInfo(
        const zarno::appearances::TSpritesheetAppearanceInstanceSpriteInfo& SpriteInfo) const;
    virtual TSpritePointer resolveMaskedSpriteInfo(
        const zarno::appearances::TMaskedAppearanceInstanceSpriteInfo& SpriteInfo) const;
    virtual TSpritePointer resolveLayeredSpriteInfo(
        const zarno::appearances::TLayeredAppearanceInstanceSpriteInfo& SpriteInfo) const;
    virtual TSpritePointer resolveCreatureMarkSpriteInfo(
        const zarno::appearances::TCreatureMarkAppearanceInstanceSpriteInfo& SpriteInfo) const;
    virtual TSpritePointer resolveHighlightBaseplateSpriteInfo(
        const zarno::appearances::TWorldmapHighlightBaseplateSpriteInfo& SpriteInfo) const;
    virtual TSpritePointer resolveImageResource(const TImageResourceSpriteIdentifier& Identifier) const;
    virtual TSpritePointer resolveAssetSpritesheet(const TAssetSpritesheetIdentifier& Identifier) const;
    virtual TSpritePointer resolveMinimapTile(const TMinimapTileSpritesheetIdentifier& Identifier) const;
    virtual TSpritePointer resolveEffectWrapper(const TEffectWrapperSpritesheetIdentifier& Identifier) const;

    std::size_t pendingRequestCount() const { return m_PendingRequests.size(); }

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

private:
    void processPendingRequests();
    // The baseplate image from the assets' resources; loaded on every call.
    static QImage highlightBaseplateImage();

    // What a minimap tile that does not exist shows: 256 x 256 black pixels.
    QImage m_MissingTileImage;
    std::shared_ptr<TSpritesheetManager> m_pSpritesheetManager;
    std::shared_ptr<IMinimapTileImageSource> m_pMinimapTiles;
    QTimer m_Timer;
    std::set<std::unique_ptr<ISpriteIdentifier>> m_PendingRequests;
    // Requests made while a pass publishes its answers wait for the next pass.
    bool m_PassRunning = false;
};

} // namespace zarno::sprites
