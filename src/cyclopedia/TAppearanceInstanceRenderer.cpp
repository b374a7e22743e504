/*
 * Draws the info objects that QML puts in a list as sprites inside one item. Appending an info
 * connects its change signals to a refresh, and clearing the list drops those connections with it,
 * while camera, centring and shrinking changes only ask for a rebuild. A rebuild gathers sprite
 * records from each info's instance and from the effects in the storage, turns them into commands,
 * and then picks the scale and top left corner for the camera. The camera is made in
 * componentComplete; a rebuild before that clears the drawing and returns.
 */
#include "cyclopedia/TAppearanceInstanceRenderer.h"

#include "appearances/TAppearanceType.h"
#include "appearances/instances/TAppearanceInstanceGenericStorage.h"
#include "appearances/instances/TAppearanceInstanceSpriteDrawCommandInfo.h"
#include "appearances/instances/TCustomizableOutfitAppearanceInstance.h"
#include "appearances/instances/TEffectInstance.h"
#include "appearances/instances/TObjectOutfitAppearanceInstance.h"
#include "appearances/instances/TOutfitAppearanceInstance.h"
#include "appearances/instances/TWorldMapAppearanceInstance.h"
#include "cyclopedia/RaceTables.h"
#include "qmlcomponents/QmlComponentsLogging.h"
#include "qmlcomponents/appearance/TObjectAppearanceInstanceInfoQmlType.h"
#include "qmlcomponents/appearance/TOutfitAppearanceInstanceQmlType.h"
#include "renderer/IScenegraphDrawCommand.h"
#include "renderer/TAppearanceInstanceSpriteScenegraphDrawCommand.h"
#include "renderer/TWorldMapCamera.h"
#include "sprites/ISpriteIdentifier.h"

#include <algorithm>
#include <exception>

namespace zarno::qmlcomponents {

namespace {

using TInfoList = QQmlListProperty<TAppearanceInstanceInfoQmlType>;

// The list callbacks are plain functions without an object of their own. The cast is valid because
// appearanceInstances() puts this renderer in the object field.
TAppearanceInstanceRenderer* listRendererOf(TInfoList* pList)
{
    return static_cast<TAppearanceInstanceRenderer*>(pList->object);
}

void listRendererAppend(TInfoList* pList, TAppearanceInstanceInfoQmlType* pInfo)
{
    listRendererOf(pList)->appendAppearanceInstance(pInfo);
}

int listRendererCount(TInfoList* pList)
{
    return int(listRendererOf(pList)->appearanceInstanceInfos().size());
}

TAppearanceInstanceInfoQmlType* listRendererAt(TInfoList* pList, int Index)
{
    const auto& Infos = listRendererOf(pList)->appearanceInstanceInfos();
    // An index outside the list, negative ones included, gives QML null instead of reading past
    // the vector.
    return (Index >= 0 && size_t(Index) < Infos.size()) ? Infos[size_t(Index)] : nullptr;
}

void listRendererClear(TInfoList* pList)
{
    listRendererOf(pList)->clearAppearanceInstances();
}

} // namespace

TAppearanceInstanceRenderer::TAppearanceInstanceRenderer(QQuickItem* pParent)
    : TAppearanceInstanceRendererBase(pParent)
{
}

TAppearanceInstanceRenderer::~TAppearanceInstanceRenderer()
{
    // Qt itself would drop these connections only in the QObject destructor, after the members of
    // this class are gone. Cutting them here keeps a late signal from asking for a refresh on a
    // partly destroyed renderer.
    m_InfoConnections.disconnectAll();
}

QQmlListProperty<TAppearanceInstanceInfoQmlType> TAppearanceInstanceRenderer::appearanceInstances()
{
    // Replace and remove-last are emulated by Qt from these four.
    return TInfoList(this, nullptr, &listRendererAppend, &listRendererCount, &listRendererAt, &listRendererClear);
}

// Null is ignored. The list keeps the raw pointer without taking ownership, so an info has to stay
// alive for as long as it is listed. An info appended twice is listed twice.
void TAppearanceInstanceRenderer::appendAppearanceInstance(TAppearanceInstanceInfoQmlType* pInfo)
{
    if (!pInfo)
        return;
    m_InfoConnections.add(connect(
        pInfo, &TAppearanceInstanceInfoQmlType::appearanceInstancePropertyChanged, this, [this] { requestRefresh(); }));
    // A view binds the type and the outfit's look to data that often arrives after the view is made (a character's
    // outfit from the server's answer): the instance is made anew from the changed description, or the old one (or
    // none) would stay on screen.
    m_InfoConnections.add(
        connect(pInfo, &TAppearanceInstanceInfoQmlType::typeIDChanged, this, [this] { requestRefresh(); }));
    if (auto* pOutfitInfo = qobject_cast<TOutfitAppearanceInstanceQmlType*>(pInfo)) {
        m_InfoConnections.add(connect(pOutfitInfo, &TOutfitAppearanceInstanceQmlType::outfitConfigurationChanged, this,
            [this] { requestRefresh(); }));
    }
    m_Infos.push_back(pInfo);
    // Announced after the info is in the list, so a listener that reads the list already sees it.
    Q_EMIT appearancesChanged(this);
    requestRefresh();
}

void TAppearanceInstanceRenderer::clearAppearanceInstances()
{
    // The connections cover every listed info, so they are all cut together; an info that is no
    // longer listed must not trigger refreshes.
    m_InfoConnections.disconnectAll();
    m_Infos.clear();
    Q_EMIT appearancesChanged(this);
    requestRefresh();
}

void TAppearanceInstanceRenderer::setCameraPosition(const QPoint& Position)
{
    // Assigning the value already held neither rebuilds nor signals. The setters for centring and
    // shrinking work the same way.
    if (Position == m_CameraPosition)
        return;
    m_CameraPosition = Position;
    // A rebuild is enough here, because moving the view changes no info's description and the
    // instances can stay.
    requestRebuild();
    Q_EMIT rendererChanged();
}

void TAppearanceInstanceRenderer::setCenter(bool Center)
{
    if (Center == m_Center)
        return;
    m_Center = Center;
    requestRebuild();
    Q_EMIT rendererChanged();
}

void TAppearanceInstanceRenderer::setShrinkToFit(bool ShrinkToFit)
{
    if (ShrinkToFit == m_ShrinkToFit)
        return;
    m_ShrinkToFit = ShrinkToFit;
    requestRebuild();
    Q_EMIT rendererChanged();
}

// The instance made by the factory serves only as the source for the type id, colours and addons
// copied into the info. The info is not added to the list; QML has to place it there to have it
// drawn.
TAppearanceInstanceInfoQmlType* TAppearanceInstanceRenderer::createAppearanceInstanceByRaceID(int RaceID)
{
    if (!storage() || !storage()->factory())
        return nullptr;
    // Called from QML: nothing may escape into the engine.
    try {
        // The conversion keeps the low 16 bits, so 65537 asks for race 1 and -1 for race 65535.
        const auto pInstance = zarno::cyclopedia::createRaceAppearanceInstance(quint16(RaceID), *storage()->factory());
        if (!pInstance)
            return nullptr;
        TAppearanceInstanceInfoQmlType* pInfo = nullptr;
        if (dynamic_cast<const zarno::appearances::TObjectOutfitAppearanceInstance*>(pInstance.get())) {
            pInfo = new TObjectAppearanceInstanceInfoQmlType(this);
        } else {
            auto* pOutfitInfo = new TOutfitAppearanceInstanceQmlType(this);
            // Only a customizable outfit has colours and addons to copy; for other instances the
            // info keeps its default configuration.
            if (const auto* pCustom
                = dynamic_cast<const zarno::appearances::TCustomizableOutfitAppearanceInstance*>(pInstance.get())) {
                const zarno::appearances::TOutfitConfiguration Outfit = pCustom->outfitConfiguration();
                pOutfitInfo->setOutfitConfiguration(
                    Outfit.head, Outfit.torso, Outfit.legs, Outfit.detail, Outfit.firstAddon, Outfit.secondAddon);
            }
            pInfo = pOutfitInfo;
        }
        pInfo->setTypeID(pInstance->appearanceType().id);
        return pInfo;
    } catch (const std::exception& Error) {
        qCCritical(lcQmlComponents) << "The look of race" << RaceID << "could not be made:" << Error.what();
        return nullptr;
    }
}

QString TAppearanceInstanceRenderer::getRaceName(int RaceID)
{
    return zarno::cyclopedia::getRaceName(quint16(RaceID));
}

void TAppearanceInstanceRenderer::componentComplete()
{
    // Made before the base class runs, so that a rebuild started from there already finds a
    // camera.
    m_pCamera = std::make_unique<zarno::renderer::TWorldMapCamera>();
    TAppearanceInstanceRendererBase::componentComplete();
}

std::vector<TAppearanceInstanceInfoQmlType*> TAppearanceInstanceRenderer::collectAppearanceInstanceInfos()
{
    return m_Infos;
}

void TAppearanceInstanceRenderer::rebuildScenegraphDrawCommands()
{
    m_SpriteCommands.clear();
    // An empty list draws nothing at all, not even the effects in the storage, because the return
    // comes before they are gathered.
    if (m_Infos.empty() || !storage() || !m_pCamera) {
        setRootDrawCommand(nullptr);
        return;
    }

    std::vector<zarno::renderer::TAppearanceInstanceSpriteDrawCommandInfo> Records;
    for (TAppearanceInstanceInfoQmlType* pInfo : m_Infos) {
        const auto pInstance = instanceOf(*pInfo);
        if (!pInstance)
            continue;
        const QPoint Position = pInfo->position();
        // Positions are in pixels with 32 to a field: the shift gives the field and the mask used
        // further down gives the rest. An x of 70 is field 2 with offset 6, and an x of -10 is
        // field -1 with offset 22, since -32 + 22 = -10.
        const zarno::worldmap::TWorldMapCoordinate Field(Position.x() >> 5, Position.y() >> 5, 0);
        if (const auto* pWorld
            = dynamic_cast<const zarno::appearances::TWorldMapAppearanceInstance*>(pInstance.get())) {
            // Such an instance appends its records itself and is given only the field; the pixel
            // remainder is not passed on.
            pWorld->appendSpriteDrawInfos(Field, Records);
            continue;
        }
        const auto* pOutfit = dynamic_cast<const zarno::appearances::TOutfitAppearanceInstance*>(pInstance.get());
        const auto* pOutfitInfo = qobject_cast<const TOutfitAppearanceInstanceQmlType*>(pInfo);
        // The sprite choice needs both the outfit instance and the outfit info, so an info with
        // only one of the two adds nothing.
        if (!pOutfit || !pOutfitInfo)
            continue;
        zarno::renderer::TAppearanceInstanceSpriteDrawCommandInfo Record;
        Record.appearanceType = &pOutfit->appearanceType();
        Record.spriteInfo = outfitSpriteInfo(*pOutfit, *pOutfitInfo);
        Record.position = Field;
        Record.movementOffset = zarno::worldmap::TWorldMapSubfieldExtent(Position.x() & 31, Position.y() & 31, 0);
        Record.drawOrder = 2;
        Record.isOutfit = true;
        Records.push_back(Record);
    }
    // Effects have no info in the list and are taken straight from the storage. Its other entries
    // are passed over here.
    for (const auto& Entry : storage()->appearanceInstances()) {
        const auto* pEffect = dynamic_cast<const zarno::appearances::TEffectInstance*>(Entry.second.get());
        if (!pEffect)
            continue;
        const zarno::worldmap::TWorldMapSubfieldCoordinate At = pEffect->subfieldPosition();
        pEffect->appendSpriteDrawInfos(zarno::worldmap::TWorldMapCoordinate(At.x / 32, At.y / 32, At.z), Records);
    }

    // The rectangle returned is the measure for shrinking, for centring and for the item's
    // bounding rectangle.
    const QRect United = makeSpriteCommands(Records, m_SpriteCommands);
    // Before layout the item (or an empty picture) has no size: shrinking and centring would divide by zero, so
    // the plain scale and position stay until both are known.
    const bool Measurable = width() > 0 && height() > 0 && United.width() > 0 && United.height() > 0;
    float Scale = scaleFactor();
    // The item's own scale factor is the upper limit, so fitting only makes the picture smaller.
    // With a factor of 2, an item of 64 by 64 and a picture of 128 by 64, the candidates are 2, 1
    // and 0.5, and 0.5 is used.
    if (m_ShrinkToFit && Measurable)
        Scale = std::min(
            { scaleFactor(), float(height()) / float(United.height()), float(width()) / float(United.width()) });
    // Centring takes precedence over the camera position set by QML, which serves again whenever
    // centring is off or cannot be computed. The scale must be settled first, since the centred
    // corner depends on it.
    const QPoint TopLeft = (m_Center && Measurable && Scale > 0.0F) ? centeredTopLeft(United, Scale) : m_CameraPosition;
    showThroughCamera(*m_pCamera, TopLeft, Scale, m_SpriteCommands);
    updateCompleteBoundingRect(United);
}

} // namespace zarno::qmlcomponents
