#pragma once

#include "qmlcomponents/scenegraph/TScenegraphDrawCommandsRendererQuickItem.h"
#include "shared/TQtConnectionManager.h"

#include <QPoint>
#include <QRect>

#include <memory>
#include <vector>

namespace zarno::appearances {
class IAppearanceInstanceSpriteInfo;
class TAppearanceInstance;
class TAppearanceInstanceGenericStorage;
class TOutfitAppearanceInstance;
} // namespace zarno::appearances

namespace zarno::renderer {
class TAppearanceInstanceSpriteDrawCommandInfo;
class TAppearanceInstanceSpriteScenegraphDrawCommand;
class TWorldMapCamera;
} // namespace zarno::renderer

namespace zarno::qmlcomponents {

class TAppearanceInstanceInfoQmlType;
class TOutfitAppearanceInstanceQmlType;

// A small item that draws outfits, monsters and objects outside the world map: it makes appearance instances from
// the info objects QML hands it, in a storage of its own that the storages manager animates, and shows their
// sprites through a camera. Setters only raise flags; the work is done once in the next polish.
class TAppearanceInstanceRendererBase : public TScenegraphDrawCommandsRendererQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QRect completeBoundingRect READ completeBoundingRect NOTIFY completeBoundingRectChanged)
    Q_PROPERTY(
        bool smoothTextureFiltering READ smoothTextureFiltering WRITE setSmoothTextureFiltering NOTIFY rendererChanged)
    Q_PROPERTY(bool animated READ animated WRITE setAnimated NOTIFY rendererChanged)
    Q_PROPERTY(float scaleFactor READ scaleFactor WRITE setScaleFactor NOTIFY rendererChanged)
    Q_PROPERTY(bool showInvisibleOutfits READ showInvisibleOutfits WRITE setShowInvisibleOutfits NOTIFY rendererChanged)
    Q_PROPERTY(bool rendererSupportsGraphicEffects READ rendererSupportsGraphicEffects CONSTANT)

public:
    explicit TAppearanceInstanceRendererBase(QQuickItem* pParent = nullptr);
    ~TAppearanceInstanceRendererBase() override;

    QRect completeBoundingRect() const { return m_CompleteBoundingRect; }
    bool smoothTextureFiltering() const { return m_SmoothTextureFiltering; }
    void setSmoothTextureFiltering(bool Smooth);
    bool animated() const { return m_Animated; }
    void setAnimated(bool Animated);
    float scaleFactor() const { return m_ScaleFactor; }
    void setScaleFactor(float Factor);
    // Outfit 0 is how an invisible creature looks (the sparkle the appearances give it). Off, an outfit info of
    // type 0 draws nothing, which is what "no outfit" means to most views; the battle list turns it on.
    bool showInvisibleOutfits() const { return m_ShowInvisibleOutfits; }
    void setShowInvisibleOutfits(bool Show);
    // Custom shaders, and with them the effects, need a renderer other than the software scene graph.
    bool rendererSupportsGraphicEffects() const;

    // Creates the instances of the info objects anew.
    Q_INVOKABLE virtual void refreshAppearanceInstances();
    // Plays an effect type at a position in sub-field units on top of what is shown.
    Q_INVOKABLE void showGraphicalEffect(int AppearanceTypeID, QPoint SubfieldCoordinate);

    const std::shared_ptr<zarno::appearances::TAppearanceInstanceGenericStorage>& storage() const { return m_pStorage; }
    // The tree of the last rebuild.
    const std::unique_ptr<zarno::renderer::IScenegraphDrawCommand>& rootDrawCommand() const { return m_pRootCommand; }

Q_SIGNALS:
    void rendererChanged();
    void completeBoundingRectChanged();

protected:
    std::unique_ptr<zarno::renderer::IScenegraphDrawCommand>& updateScenegraphDrawCommands() override;
    void geometryChanged(const QRectF& NewGeometry, const QRectF& OldGeometry) override;
    void updatePolish() override;
    void componentComplete() override;

    virtual std::vector<TAppearanceInstanceInfoQmlType*> collectAppearanceInstanceInfos() = 0;
    virtual void requestRebuild();
    virtual void requestRefresh();
    virtual void removeFinishedGraphicalEffects();
    virtual void rebuildScenegraphDrawCommands() = 0;

    // For the concrete renderers' rebuilds.
    std::shared_ptr<zarno::appearances::IAppearanceInstanceSpriteInfo> outfitSpriteInfo(
        const zarno::appearances::TOutfitAppearanceInstance& Outfit,
        const TOutfitAppearanceInstanceQmlType& Info) const;
    std::shared_ptr<zarno::appearances::TAppearanceInstance> instanceOf(
        const TAppearanceInstanceInfoQmlType& Info) const;
    void setRootDrawCommand(std::unique_ptr<zarno::renderer::IScenegraphDrawCommand> pRoot);
    void updateCompleteBoundingRect(const QRect& Rect);
    // Positions the camera and makes the root a camera command over copies of the sprite commands.
    void showThroughCamera(zarno::renderer::TWorldMapCamera& Camera, const QPoint& TopLeft, float Scale,
        const std::vector<std::unique_ptr<zarno::renderer::TAppearanceInstanceSpriteScenegraphDrawCommand>>& Sprites);
    // The drawn sprite commands of records as on the world map (order index 0, no sorting), and their united
    // bounding rectangle.
    QRect makeSpriteCommands(const std::vector<zarno::renderer::TAppearanceInstanceSpriteDrawCommandInfo>& Records,
        std::vector<std::unique_ptr<zarno::renderer::TAppearanceInstanceSpriteScenegraphDrawCommand>>& Sprites) const;
    // The camera position that puts Rect in the middle of the item at scale Scale.
    QPoint centeredTopLeft(const QRect& Rect, float Scale) const;

private:
    bool runPolish();
    void createInstance(TAppearanceInstanceInfoQmlType& Info, qint64 Now);

    std::unique_ptr<zarno::renderer::IScenegraphDrawCommand> m_pRootCommand;
    std::shared_ptr<zarno::appearances::TAppearanceInstanceGenericStorage> m_pStorage;
    ::shared::TQtConnectionManager m_StorageConnections;
    QRect m_CompleteBoundingRect;
    bool m_SmoothTextureFiltering = false;
    bool m_Animated = false;
    float m_ScaleFactor = 1.0F;
    bool m_ShowInvisibleOutfits = false;
    bool m_RefreshRequested = false;
    bool m_RebuildRequested = false;
    bool m_EffectsRunning = false;
    bool m_AnimatedChanged = false;
};

} // namespace zarno::qmlcomponents
