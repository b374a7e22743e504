/*
 * Turns the info objects a subclass collects into appearance instances and shows them as a tree of
 * draw commands. Property setters and storage updates only raise flags and ask for a polish; the
 * polish then refreshes the instances, rebuilds the commands and clears finished effects, in that
 * order. Instances live in a storage of the renderer's own, which exists only after
 * componentComplete has found the storage manager in the QML root context. Sizes, shift, elevation
 * and the instance identifier flow back into the info objects, and instanceOf later uses that
 * identifier to find the instance again.
 */
#include "qmlcomponents/appearance/TAppearanceInstanceRendererBase.h"

#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "appearances/instances/TAppearanceInstanceGenericStorage.h"
#include "appearances/instances/TAppearanceInstanceGenericStoragesManager.h"
#include "appearances/instances/TAppearanceInstanceSpriteDrawCommandInfo.h"
#include "appearances/instances/TEffectInstance.h"
#include "appearances/instances/TFieldEffectInstance.h"
#include "appearances/instances/TOutfitAppearanceInstance.h"
#include "appearances/instances/TPatternObjectAppearanceInstance.h"
#include "appearances/sprites/IAppearanceInstanceSpriteInfo.h"
#include "appearances/sprites/TAppearanceInstanceSpriteSequence.h"
#include "config/QtRenderer.h"
#include "qmlcomponents/QmlComponentsLogging.h"
#include "qmlcomponents/appearance/TObjectAppearanceInstanceInfoQmlType.h"
#include "qmlcomponents/appearance/TOutfitAppearanceInstanceQmlType.h"
#include "renderer/RenderPriorityOfAppearanceType.h"
#include "renderer/TAppearanceInstanceSpriteDrawCommandInfoCompact.h"
#include "renderer/TAppearanceInstanceSpriteScenegraphDrawCommand.h"
#include "renderer/TCameraScenegraphDrawCommand.h"
#include "renderer/TWorldMapCamera.h"
#include "shared/SharedQmlNames.h"
#include "shared/platform/IClockService.h"

#include <QQmlContext>
#include <QQmlEngine>

#include <algorithm>
#include <exception>

namespace zarno::qmlcomponents {

namespace {

using zarno::appearances::EAppearanceKind;

// The outfit the appearances make for invisible creatures.
constexpr quint16 RendererBaseInvisibleOutfit = 0;

// Renderers take animation starts from the client's clock; without one the time is 0.
qint64 rendererBaseNow()
{
    const auto pClock = ::shared::IClockService::instance();
    return pClock ? pClock->currentMilliseconds() : 0;
}

// A position in sub-field units: 32 make one field.
zarno::worldmap::TWorldMapCoordinate rendererBaseFieldOf(const QPoint& SubfieldPosition)
{
    // The shift rounds down for negative positions too: (70, -1) lies in field (2, -1), where
    // dividing by 32 would put -1 into field 0.
    return zarno::worldmap::TWorldMapCoordinate(SubfieldPosition.x() >> 5, SubfieldPosition.y() >> 5, 0);
}

// What the factory needs to make the object an info object describes; the first matching flag decides.
zarno::appearances::TObjectAppearanceInstanceTypeID rendererBaseObjectRequest(
    const zarno::appearances::TAppearanceType& Type, const TObjectAppearanceInstanceInfoQmlType& Info)
{
    zarno::appearances::TObjectAppearanceInstanceTypeID Request;
    Request.typeId = Type.id;
    if (Type.cumulative) {
        Request.kind = 2;
        // Clamped before narrowing: a count of 300 becomes 255, whereas the bare cast would make
        // it 44. Negative counts become 0.
        Request.count = quint8(std::clamp(Info.cumulativeCount(), 0, 255));
    } else if (Type.liquidContainer || Type.liquidPool) {
        Request.kind = 1;
        Request.liquidType = quint8(Info.liquidType());
    } else if (Type.hang) {
        Request.kind = 3;
        Request.hookDirection = qint32(Info.hookDirection());
    } else if (Type.decoItemKit) {
        Request.kind = 5;
        Request.decorationObjectTypeId = quint16(Info.decoItemObjectID());
        // A kit with a decoration is made as that decoration object; with ID 0 it keeps its own
        // type.
        if (Request.decorationObjectTypeId != 0)
            Request.typeId = Request.decorationObjectTypeId;
    }
    return Request;
}

} // namespace

TAppearanceInstanceRendererBase::TAppearanceInstanceRendererBase(QQuickItem* pParent)
    : TScenegraphDrawCommandsRendererQuickItem(pParent)
{
}

TAppearanceInstanceRendererBase::~TAppearanceInstanceRendererBase()
{
    // The storage was handed to the manager as well and may outlive this renderer. The connected
    // lambda captures this, so it is cut off while the members still exist.
    m_StorageConnections.disconnectAll();
}

void TAppearanceInstanceRendererBase::setSmoothTextureFiltering(bool Smooth)
{
    if (Smooth == m_SmoothTextureFiltering)
        return;
    m_SmoothTextureFiltering = Smooth;
    // The flag travels with the sprite commands, which only a rebuild makes anew.
    requestRebuild();
    update();
    Q_EMIT rendererChanged();
}

void TAppearanceInstanceRendererBase::setAnimated(bool Animated)
{
    if (Animated == m_Animated)
        return;
    m_Animated = Animated;
    // The storage gets the new value in the next polish, not here, because it may not exist yet.
    // The refresh is needed as well: outfitSpriteInfo chooses between moving, idle and still
    // pictures while an outfit's instance is being created.
    m_AnimatedChanged = true;
    requestRefresh();
    Q_EMIT rendererChanged();
}

void TAppearanceInstanceRendererBase::setScaleFactor(float Factor)
{
    if (Factor == m_ScaleFactor)
        return;
    m_ScaleFactor = Factor;
    // The scale plays no part in creating instances, so they stay and only the commands are made
    // anew.
    requestRebuild();
    Q_EMIT rendererChanged();
}

void TAppearanceInstanceRendererBase::setShowInvisibleOutfits(bool Show)
{
    if (Show == m_ShowInvisibleOutfits)
        return;
    m_ShowInvisibleOutfits = Show;
    // createInstance skips invisible outfits while this is off, so the instances themselves must
    // be made again; a rebuild alone would not bring them in.
    requestRefresh();
    Q_EMIT rendererChanged();
}

bool TAppearanceInstanceRendererBase::rendererSupportsGraphicEffects() const
{
    return zarno::config::activeRenderer != static_cast<int32_t>(zarno::config::EQtRenderer::SoftwareSceneGraph);
}

// Adds a short-lived effect beside the instances made from info objects. It does nothing before
// the storage exists, and an effect type unknown to the factory is passed over without a message.
void TAppearanceInstanceRendererBase::showGraphicalEffect(int AppearanceTypeID, QPoint SubfieldCoordinate)
{
    if (!m_pStorage)
        return;
    // Called from QML: nothing may escape into the engine.
    try {
        const quint16 TypeID = quint16(AppearanceTypeID);
        const auto& pFactory = m_pStorage->factory();
        if (pFactory && pFactory->hasAppearanceType(EAppearanceKind::EFFECT, TypeID)) {
            zarno::appearances::TAnimationInfo Start;
            // The animation starts at the current time, so the effect plays from its beginning.
            Start.startTimestamp = rendererBaseNow();
            m_pStorage->addAppearanceInstance(
                pFactory->createFieldEffect(TypeID, rendererBaseFieldOf(SubfieldCoordinate), 0, Start));
            m_RebuildRequested = true;
            // From now on each polish looks for finished effects, until
            // removeFinishedGraphicalEffects finds none still running.
            m_EffectsRunning = true;
        }
    } catch (const std::exception& Error) {
        qCCritical(lcQmlComponents) << "Effect" << AppearanceTypeID << "could not be shown:" << Error.what();
    }
    requestRebuild();
}

// Builds nothing; it hands out the tree that the last polish left in m_pRootCommand. The reference
// lets the caller move the tree out, so the pointer may be null afterwards.
std::unique_ptr<zarno::renderer::IScenegraphDrawCommand>&
TAppearanceInstanceRendererBase::updateScenegraphDrawCommands()
{
    return m_pRootCommand;
}

void TAppearanceInstanceRendererBase::geometryChanged(const QRectF& NewGeometry, const QRectF& OldGeometry)
{
    TScenegraphDrawCommandsRendererQuickItem::geometryChanged(NewGeometry, OldGeometry);
    // centeredTopLeft works from the item's width and height, so a resize shifts the view even
    // when the sprites stay the same.
    requestRebuild();
}

void TAppearanceInstanceRendererBase::componentComplete()
{
    if (const QQmlEngine* pEngine = qmlEngine(this)) {
        const QVariant Value = pEngine->rootContext()->contextProperty(
            zarno::shared::APPEARANCE_INSTANCE_GENERIC_STORAGE_MANAGER_CONTEXT_NAME);
        // A missing context property or an object of another class ends as null here. The renderer
        // then stays without a storage, and the methods that need one return early or give null.
        auto* pManager
            = qobject_cast<zarno::appearances::TAppearanceInstanceGenericStoragesManager*>(Value.value<QObject*>());
        if (pManager) {
            // Each renderer has its own storage, so emptying it in a refresh leaves the other
            // renderers' instances alone; the factory is the manager's.
            m_pStorage = std::make_shared<zarno::appearances::TAppearanceInstanceGenericStorage>(pManager->factory());
            pManager->addStorage(m_pStorage);
            // An update of the storage asks for a rebuild only. A refresh would throw away the
            // very instances that were just updated.
            m_StorageConnections.add(
                connect(m_pStorage.get(), &zarno::appearances::TAppearanceInstanceGenericStorage::appearancesUpdated,
                    this, [this] { requestRebuild(); }));
            Q_EMIT rendererChanged();
        }
    }
    // Raised whatever the setters did while QML was loading: the first polish has to create the
    // instances, build the commands and pass the animated value to the new storage.
    m_RefreshRequested = true;
    m_RebuildRequested = true;
    m_AnimatedChanged = true;
    TScenegraphDrawCommandsRendererQuickItem::componentComplete();
    polish();
}

void TAppearanceInstanceRendererBase::updatePolish()
{
    // Qt's polish loop calls this: a failure is logged and the item keeps what it showed.
    try {
        // A repaint is asked for only when the polish did something, so an idle item causes no
        // frames.
        if (runPolish())
            update();
    } catch (const std::exception& Error) {
        qCCritical(lcQmlComponents) << "Preparing" << metaObject()->className() << "failed:" << Error.what();
    }
}

// Refresh comes before rebuild, because the commands are to be built from the new instances. The
// refresh and rebuild flags are cleared before their work starts: a request raised during the work
// is kept for later, and a step that throws is not repeated at each polish but waits for the next
// request. Returns whether anything was done.
bool TAppearanceInstanceRendererBase::runPolish()
{
    bool Worked = false;
    if (m_RefreshRequested) {
        m_RefreshRequested = false;
        refreshAppearanceInstances();
        m_RebuildRequested = true;
        Worked = true;
    }
    if (m_RebuildRequested) {
        m_RebuildRequested = false;
        rebuildScenegraphDrawCommands();
        Worked = true;
    }
    if (m_EffectsRunning) {
        removeFinishedGraphicalEffects();
        // Counts as work even if no effect has finished, so repaints go on while effects play.
        Worked = true;
    }
    // Without a storage the flag stays raised, and the value is handed over once there is one.
    if (m_AnimatedChanged && m_pStorage) {
        m_AnimatedChanged = false;
        m_pStorage->animated = m_Animated;
        return true;
    }
    return Worked;
}

// Several requests before the next polish end in a single rebuild, since they only set the same
// flag.
void TAppearanceInstanceRendererBase::requestRebuild()
{
    m_RebuildRequested = true;
    polish();
}

// runPolish follows a refresh with a rebuild, so callers need not request both.
void TAppearanceInstanceRendererBase::requestRefresh()
{
    m_RefreshRequested = true;
    polish();
}

void TAppearanceInstanceRendererBase::refreshAppearanceInstances()
{
    if (!m_pStorage)
        return;
    // Emptied first, or instances from the previous refresh would remain beside the new ones.
    // Effects are kept in the same storage and go with them.
    m_pStorage->removeAllAppearanceInstances();
    // One timestamp for the whole pass, so that animations started together stay in step.
    const qint64 Now = rendererBaseNow();
    for (TAppearanceInstanceInfoQmlType* pInfo : collectAppearanceInstanceInfos())
        if (pInfo)
            createInstance(*pInfo, Now);
    requestRebuild();
}

// Makes one instance from its info object, writes the drawn measures back and stores the instance.
// The storage must exist; refreshAppearanceInstances checks that. Where nothing can be made, the
// info object keeps the values written to it earlier.
void TAppearanceInstanceRendererBase::createInstance(TAppearanceInstanceInfoQmlType& Info, qint64 Now)
{
    const auto& pFactory = m_pStorage->factory();
    if (!pFactory)
        return;
    const quint16 TypeID = quint16(Info.typeID());
    zarno::appearances::TAnimationInfo StartNow;
    StartNow.startTimestamp = Now;
    std::shared_ptr<zarno::appearances::TAppearanceInstance> pInstance;
    std::shared_ptr<zarno::appearances::IAppearanceInstanceSpriteInfo> pSpriteInfo;

    if (auto* pOutfitInfo = qobject_cast<TOutfitAppearanceInstanceQmlType*>(&Info)) {
        // With the flag on, type 0 goes through the same factory lookup as the other outfits.
        if (TypeID == RendererBaseInvisibleOutfit && !m_ShowInvisibleOutfits) {
            return;
        }
        if (pFactory->hasAppearanceType(EAppearanceKind::OUTFIT, TypeID)) {
            zarno::appearances::TOutfitConfiguration Configuration;
            Configuration.head = pOutfitInfo->headColorIndex();
            Configuration.torso = pOutfitInfo->torsoColorIndex();
            Configuration.legs = pOutfitInfo->legsColorIndex();
            Configuration.detail = pOutfitInfo->detailColorIndex();
            Configuration.firstAddon = pOutfitInfo->firstAddOn();
            Configuration.secondAddon = pOutfitInfo->secondAddOn();
            const auto Direction = quint8(pOutfitInfo->lookDirection());
            const auto pOutfit
                = pFactory->createOutfit(TypeID, static_cast<zarno::creatures::ECreatureLookDirection>(Direction),
                    Configuration, zarno::appearances::TAnimationInfo {});
            pOutfit->setStackElevation(quint8(pOutfitInfo->currentElevation()));
            // The movement is timed from the same moment as the rest of this refresh.
            pOutfit->setMovementProgress(pOutfitInfo->movementSpeedInMillisecondsPerField(), Now);
            pOutfit->setLook(Direction, Direction, pOutfitInfo->mounted() ? 1 : 0, true);
            pSpriteInfo = outfitSpriteInfo(*pOutfit, *pOutfitInfo);
            pInstance = pOutfit;
        } else if (pFactory->hasAppearanceType(EAppearanceKind::OBJECT, TypeID)) {
            // The ID may name an object and not an outfit, as for a creature that looks like an
            // item. It is then made as a plain object; colours, add-ons and direction do not
            // apply.
            zarno::appearances::TObjectAppearanceInstanceTypeID Request;
            Request.typeId = TypeID;
            pInstance = pFactory->createObjectFromTypeID(Request, StartNow);
            pSpriteInfo = pInstance ? pInstance->currentSpriteInfo() : nullptr;
        }
    } else if (auto* pObjectInfo = qobject_cast<TObjectAppearanceInstanceInfoQmlType*>(&Info)) {
        if (pFactory->hasAppearanceType(EAppearanceKind::OBJECT, TypeID)) {
            const auto pObject = pFactory->createObjectFromTypeID(
                rendererBaseObjectRequest(pFactory->appearanceType(EAppearanceKind::OBJECT, TypeID), *pObjectInfo),
                StartNow);
            // Such objects change their picture with the field they lie on, so the position
            // decides the pattern: position (70, 40) gives the pattern of field (2, 1). Other
            // objects ignore position and stack elevation here.
            if (auto* pPattern = dynamic_cast<zarno::appearances::TPatternObjectAppearanceInstance*>(pObject.get())) {
                pPattern->setPattern(zarno::appearances::TPatternObjectAppearanceInstance::patternForPosition(
                    pPattern->appearanceType(), rendererBaseFieldOf(Info.position())));
                pPattern->setStackElevation(quint8(Info.currentElevation()));
            }
            pSpriteInfo = pObject ? pObject->currentSpriteInfo() : nullptr;
            pInstance = pObject;
        }
    }
    if (!pInstance)
        return;

    if (pSpriteInfo) {
        const zarno::appearances::TAppearanceType& Type = pInstance->appearanceType();
        const QPoint Shift(Type.shiftX, Type.shiftY);
        // Compared first, so that shiftChanged and elevationChanged are sent for real changes only
        // and bindings on them stay quiet through a refresh.
        if (Info.m_Shift != Shift) {
            Info.m_Shift = Shift;
            Q_EMIT Info.shiftChanged();
        }
        if (Info.m_Elevation != int(Type.elevation)) {
            Info.m_Elevation = int(Type.elevation);
            Q_EMIT Info.elevationChanged();
        }
        // Size and bounding rectangle share their signal, emitted below in any case.
        Info.m_SpriteSize = pSpriteInfo->spriteSize();
        Info.m_BoundingRect = pSpriteInfo->sourceRect();
    }
    // Set before the signal, so slots of spriteSizeChanged already read the new identifier. The
    // instance itself enters the storage only after them.
    Info.m_InstanceID = qint32(pInstance->uniqueId());
    Q_EMIT Info.spriteSizeChanged();
    m_pStorage->addAppearanceInstance(pInstance);
}

// Drops effects whose animation is over and notes whether others still play. Once none is left,
// m_EffectsRunning goes false and later polishes skip this search.
void TAppearanceInstanceRendererBase::removeFinishedGraphicalEffects()
{
    bool Running = false;
    if (m_pStorage) {
        // Collected first and removed after the loop, since removing entries while iterating could
        // invalidate the iterator. The shared pointers keep the instances alive until then.
        std::vector<std::shared_ptr<zarno::appearances::TAppearanceInstance>> Finished;
        for (const auto& Entry : m_pStorage->appearanceInstances()) {
            const auto* pEffect = dynamic_cast<const zarno::appearances::TEffectInstance*>(Entry.second.get());
            if (!pEffect)
                continue;
            if (pEffect->isFinished())
                Finished.push_back(Entry.second);
            else
                Running = true;
        }
        for (const auto& pEffect : Finished)
            m_pStorage->removeAppearanceInstance(pEffect);
    }
    m_EffectsRunning = Running;
}

std::shared_ptr<zarno::appearances::IAppearanceInstanceSpriteInfo> TAppearanceInstanceRendererBase::outfitSpriteInfo(
    const zarno::appearances::TOutfitAppearanceInstance& Outfit, const TOutfitAppearanceInstanceQmlType& Info) const
{
    if (m_Animated)
        return Info.moving() ? Outfit.movingSpriteInfo() : Outfit.idleSpriteInfo();
    // Still: the first picture of the standing animation, in the direction the outfit looks.
    const auto& pStanding = Outfit.standingSequence();
    // An outfit without a standing animation falls back to its current picture.
    return pStanding ? pStanding->firstSpriteInfo() : Outfit.currentSpriteInfo();
}

// Finds the instance by the identifier that createInstance wrote into the info object. Returns
// null without a storage or when the identifier is not in it, so callers must check. The returned
// pointer keeps the instance alive even if a refresh removes it from the storage.
std::shared_ptr<zarno::appearances::TAppearanceInstance> TAppearanceInstanceRendererBase::instanceOf(
    const TAppearanceInstanceInfoQmlType& Info) const
{
    if (!m_pStorage)
        return nullptr;
    const auto& Instances = m_pStorage->appearanceInstances();
    const auto Found = Instances.find(zarno::appearances::TAppearanceInstanceUniqueID(Info.m_InstanceID));
    return Found == Instances.end() ? nullptr : Found->second;
}

// Takes ownership and destroys the previous tree; null leaves nothing to draw. Unlike
// showThroughCamera it asks for no repaint, which runPolish causes when this is called during a
// rebuild.
void TAppearanceInstanceRendererBase::setRootDrawCommand(std::unique_ptr<zarno::renderer::IScenegraphDrawCommand> pRoot)
{
    m_pRootCommand = std::move(pRoot);
}

void TAppearanceInstanceRendererBase::updateCompleteBoundingRect(const QRect& Rect)
{
    if (Rect == m_CompleteBoundingRect)
        return;
    m_CompleteBoundingRect = Rect;
    Q_EMIT completeBoundingRectChanged();
}

// Appends one command for each record that has a sprite and returns the rectangle around them all,
// which centeredTopLeft can take. Sprites is not cleared first, and without usable records the
// rectangle is empty.
QRect TAppearanceInstanceRendererBase::makeSpriteCommands(
    const std::vector<zarno::renderer::TAppearanceInstanceSpriteDrawCommandInfo>& Records,
    std::vector<std::unique_ptr<zarno::renderer::TAppearanceInstanceSpriteScenegraphDrawCommand>>& Sprites) const
{
    QRect United;
    for (const zarno::renderer::TAppearanceInstanceSpriteDrawCommandInfo& Record : Records) {
        if (!Record.spriteInfo)
            continue;
        // Placed as on the world map: the offset less the displacement and the stack elevation.
        const zarno::worldmap::TWorldMapSubfieldExtent Offset(
            Record.movementOffset.x - Record.displacement.x - Record.displacement.z,
            Record.movementOffset.y - Record.displacement.y - Record.displacement.z, 0);
        const int Priority = Record.appearanceType
            ? zarno::worldmap::renderPriorityOfAppearanceType(*Record.appearanceType, Record.isOutfit)
            : 9;
        const zarno::renderer::TAppearanceInstanceSpriteDrawCommandInfo Full(
            Record.spriteInfo, Record.position, Offset, 0, unsigned(Priority), Record.drawOrder);
        const zarno::renderer::TAppearanceInstanceSpriteDrawCommandInfoCompact Compact(Full);
        United = United.united(Compact.boundingRect());
        Sprites.push_back(std::make_unique<zarno::renderer::TAppearanceInstanceSpriteScenegraphDrawCommand>(Compact));
    }
    return United;
}

// Finds the view's top left corner that puts Rect in the middle. The -1 is there because
// QRect::right() is left + width - 1. A rectangle from 0 to 31 in an item 100 wide at scale 2 sees
// 50 units: 0 - (50 + 0 - 31 - 1) / 2 = -9, which leaves 9 on both sides. A rectangle wider than
// the view is cut evenly. Scale must not be 0.
QPoint TAppearanceInstanceRendererBase::centeredTopLeft(const QRect& Rect, float Scale) const
{
    const auto ViewWidth = qint32(float(width()) / Scale);
    const auto ViewHeight = qint32(float(height()) / Scale);
    return QPoint(Rect.left() - (ViewWidth + Rect.left() - Rect.right() - 1) / 2,
        Rect.top() - (ViewHeight + Rect.top() - Rect.bottom() - 1) / 2);
}

void TAppearanceInstanceRendererBase::showThroughCamera(zarno::renderer::TWorldMapCamera& Camera, const QPoint& TopLeft,
    float Scale,
    const std::vector<std::unique_ptr<zarno::renderer::TAppearanceInstanceSpriteScenegraphDrawCommand>>& Sprites)
{
    Camera.setTopLeft(zarno::worldmap::TWorldMapSubfieldCoordinate(TopLeft.x(), TopLeft.y(), 0));
    Camera.setScaleFactorAroundViewPoint(Scale);
    // The matrix is read after corner and scale are both set, since the root command is made from
    // it at this point.
    auto pRoot = zarno::renderer::makeCameraScenegraphDrawCommand(Camera.matrix());
    for (const auto& pSprite : Sprites) {
        // Set before cloning, so the copy in the tree carries the current filter setting. The tree
        // owns clones and the caller keeps its own commands, which can be shown again through
        // another view without being rebuilt.
        pSprite->setSmooth(m_SmoothTextureFiltering);
        pRoot->addChild(pSprite->clone());
    }
    m_pRootCommand = std::move(pRoot);
    update();
}

} // namespace zarno::qmlcomponents
