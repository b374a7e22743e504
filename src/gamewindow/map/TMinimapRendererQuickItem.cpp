/*
 * Draws the map as a Qt Quick item in two stages. Changes to the camera, the render infos or the
 * options call requestRebuild; updatePolish then builds the draw commands and captions, and
 * updatePaintNode passes the commands to the scene graph node. Marker filters and shading live in
 * the session's character configuration: setters write there and emit its signal, and
 * synchronizeOptions copies the values into the render info storage and the draw command provider
 * that the drawing reads. Without a session the option setters do nothing and the getters return
 * fixed defaults.
 */
#include "gamewindow/map/TMinimapRendererQuickItem.h"

#include "characterconfiguration/TCharacterConfigurationManager.h"
#include "cyclopedia/map/TCyclopediaMapCharacterConfigurationStorage.h"
#include "cyclopedia/map/TCyclopediaMapStaticDataStorage.h"
#include "minimap/TMinimapManager.h"
#include "cyclopedia/map/TMinimapRenderInfoStorage.h"
#include "cyclopedia/map/TMinimapRendererScenegraphDrawCommandProvider.h"
#include "qmlcomponents/QmlComponentsLogging.h"
#include "qmlcomponents/TQmlIncubatorWithCallbackOnReady.h"
#include "qmlcomponents/appearance/TWorldMapCameraQmlType.h"
#include "qmlcomponents/scenegraph/TQSGScenegraphDrawCommandsNode.h"
#include "gamewindow/map/TAreaCaptionController.h"
#include "qmlcomponents/scenegraph/TSpriteTextureProvider.h"
#include "renderer/IScenegraphDrawCommand.h"
#include "renderer/TWorldMapCamera.h"
#include "sessioninterface/IGameSession.h"
#include "shared/SharedQmlNames.h"
#include "sprites/TResourceSpritesManager.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

#include <cmath>
#include <exception>
#include <stdexcept>

namespace zarno::qmlcomponents {

namespace {

using TMinimapOptions = zarno::cyclopedia::TCyclopediaMapCharacterConfigurationStorage;

constexpr int MINIMAP_VIEW_DEPTH = 7;
// One field is 32 pixels at scale 1.
constexpr float MINIMAP_FIELDS_PER_PIXEL = 0.03125F;

// Captions of the unflagged kind fade in between these scales; the flagged ones fade out.
float minimapCaptionVisibility(float Scale, bool KindFlag)
{
    // The two kinds cross-fade, since their visibilities add up to 1. At scale 0.03125 or below
    // the unflagged kind is at 0 and the flagged one at 1; from 0.0625 on it is the reverse.
    float Visibility = 0.0F;
    if (Scale >= 0.0625F) {
        Visibility = 1.0F;
    } else if (Scale > 0.03125F) {
        // At scale 0.046875, halfway through the range, 0.015625 / 0.0003125 is 50, and divided by
        // 100 that gives 0.5.
        Visibility = (Scale - 0.03125F) / 0.0003125F / 100.0F;
    }
    return KindFlag ? 1.0F - Visibility : Visibility;
}

// The values a caption needs, in one shape for both label kinds, so that updateAreaCaptions need
// not tell them apart.
struct TMinimapCaptionData
{
    zarno::cyclopedia::TAreaData m_AreaData;
    QString m_Caption;
    quint8 m_NumberOfImminentRaids = 0;
    QColor m_CaptionColor = QColor(Qt::transparent);
    bool m_ImprovedRespawnActive = false;
};

// Subarea labels (alternative 1) and area labels (alternative 5) carry a caption: a raid is imminent, the caption's
// colour, and whether improved respawn is active.
template <typename TLabel> void fillMinimapCaptionData(TMinimapCaptionData& Data, quint16 Id, const TLabel& Label)
{
    Data.m_AreaData.m_AreaId = Id;
    Data.m_Caption = Label.m_Name;
    // The label holds just a flag, so this number is 0 or 1.
    Data.m_NumberOfImminentRaids = Label.m_Flag ? 1 : 0;
    Data.m_CaptionColor = Label.m_Color;
    Data.m_ImprovedRespawnActive = Label.m_SecondFlag;
}

TMinimapCaptionData minimapCaptionData(const zarno::worldmap::TGenericWorldMapAreaData& AreaData)
{
    TMinimapCaptionData Data;
    if (const auto* pSubarea = std::get_if<zarno::worldmap::TSubAreaWorldMapAreaData>(&AreaData)) {
        fillMinimapCaptionData(Data, pSubarea->m_SubareaId, *pSubarea);
    } else if (const auto* pArea = std::get_if<zarno::worldmap::TAreaWorldMapAreaData>(&AreaData)) {
        fillMinimapCaptionData(Data, pArea->m_AreaId, *pArea);
        // Set for area labels and not for subarea labels; it makes minimapCaptionVisibility fade
        // the area's name out as the map is zoomed in, while the subarea names fade in.
        Data.m_AreaData.m_KindFlag = true;
    }
    return Data;
}

TMinimapRendererQuickItem::EMinimapTileType minimapTileTypeOf(int Value)
{
    return static_cast<TMinimapRendererQuickItem::EMinimapTileType>(Value);
}

} // namespace

TMinimapRendererQuickItem::TMinimapRendererQuickItem(QQuickItem* pParent)
    : TScenegraphDrawCommandsRendererQuickItem(pParent)
{
    // Registers the type with Qt's meta type system, which queued signal arguments of this type
    // depend on.
    qRegisterMetaType<zarno::cyclopedia::TAreaData>();
    // Without this flag Qt never calls updatePaintNode for the item.
    setFlag(QQuickItem::ItemHasContents);
    setTransformOrigin(QQuickItem::TopLeft);
    // The storage has to exist first: the camera wrapper takes its camera, the provider takes the
    // storage itself, and the connections below use both.
    m_pRenderInfoStorage = std::make_shared<zarno::minimap::TMinimapRenderInfoStorage>();
    m_pCameraQmlType = std::make_unique<TWorldMapCameraQmlType>(m_pRenderInfoStorage->m_pCamera);
    m_pDrawCommandProvider
        = std::make_shared<zarno::minimap::TMinimapRendererScenegraphDrawCommandProvider>(m_pRenderInfoStorage);
    connect(m_pRenderInfoStorage->m_pCamera.get(), &zarno::renderer::TWorldMapCamera::cameraViewportChanged, this,
        &TMinimapRendererQuickItem::onCameraViewportChanged);
    connect(m_pRenderInfoStorage.get(), &zarno::minimap::TMinimapRenderInfoStorage::renderInfosChanged, this,
        &TMinimapRendererQuickItem::onRenderInfosChanged);
    synchronizeOptions();
}

// The connections are cut first, so that no configuration or static data signal arrives while the
// members are being released. The captions go before the component they were created from.
TMinimapRendererQuickItem::~TMinimapRendererQuickItem()
{
    m_ConnectionManager.disconnectAll();
    m_StaticDataConnection.disconnectAll();
    m_pGameSession.reset();
    m_AreaCaptions.clear();
    m_pAreaCaptionComponent.reset();
    m_pRenderInfoStorage.reset();
    m_pDrawCommandProvider.reset();
    m_pCameraQmlType.reset();
}

// Returns a pointer that does not own the options, or null without a session or configuration
// manager. Callers fetch it anew for each use and test it, because the session can be replaced
// between two calls.
TMinimapOptions* TMinimapRendererQuickItem::minimapOptions() const
{
    if (!m_pGameSession) {
        return nullptr;
    }
    const auto pManager = m_pGameSession->getCharacterConfigurationManager();
    return pManager ? pManager->getCyclopediaMapConfigurationStorage().get() : nullptr;
}

// Marks the draw commands as outdated and has Qt call updatePolish before the next frame. Several
// requests before that frame end in a single build, so callers may ask freely.
void TMinimapRendererQuickItem::requestRebuild()
{
    m_RebuildRequested = true;
    polish();
}

void TMinimapRendererQuickItem::onCameraViewportChanged()
{
    requestRebuild();
}

void TMinimapRendererQuickItem::onRenderInfosChanged()
{
    requestRebuild();
}

// The explore overlay and the zones are switches of the draw command provider, not of the
// character configuration. Their setters therefore emit no configuration signal and request the
// rebuild themselves, and another provider brings its own values.
bool TMinimapRendererQuickItem::showExploreOverlay() const
{
    return m_pDrawCommandProvider && m_pDrawCommandProvider->m_ShowExploreOverlay;
}

void TMinimapRendererQuickItem::setShowExploreOverlay(bool Show)
{
    if (!m_pDrawCommandProvider || m_pDrawCommandProvider->m_ShowExploreOverlay == Show) {
        return;
    }
    m_pDrawCommandProvider->m_ShowExploreOverlay = Show;
    Q_EMIT propertyChanged();
    requestRebuild();
}

void TMinimapRendererQuickItem::setShowAreaCaptions(bool Show)
{
    if (m_ShowAreaCaptions == Show) {
        return;
    }
    m_ShowAreaCaptions = Show;
    update();
    Q_EMIT propertyChanged();
}

bool TMinimapRendererQuickItem::showZones() const
{
    return m_pDrawCommandProvider && m_pDrawCommandProvider->m_ShowZones;
}

void TMinimapRendererQuickItem::setShowZones(bool Show)
{
    if (!m_pDrawCommandProvider || m_pDrawCommandProvider->m_ShowZones == Show) {
        return;
    }
    m_pDrawCommandProvider->m_ShowZones = Show;
    Q_EMIT propertyChanged();
    requestRebuild();
}

int TMinimapRendererQuickItem::levelSeparator() const
{
    const TMinimapOptions* pOptions = minimapOptions();
    // The stored fraction becomes a whole percentage with the rest cut off: 0.5 gives 50, and
    // 0.255 gives 25.
    return pOptions != nullptr ? static_cast<int>(std::trunc(pOptions->m_ShadingValue * 100.0F)) : 0;
}

void TMinimapRendererQuickItem::setLevelSeparator(int Percent)
{
    TMinimapOptions* pOptions = minimapOptions();
    if (pOptions == nullptr) {
        return;
    }
    const float Fraction = static_cast<float>(Percent) / 100.0F;
    // An unchanged value emits nothing. After a change, the configuration signal reaches
    // synchronizeOptions, which hands the new fraction to the provider and requests the rebuild,
    // so neither is done here.
    if (pOptions->m_ShadingValue != Fraction) {
        pOptions->m_ShadingValue = Fraction;
        Q_EMIT pOptions->configurationChangedFromUserInput();
        Q_EMIT propertyChanged();
    }
}

// Shared setter for the boolean options; the member pointer selects which one, so setShowHouses
// passes m_ShowHouseMarker. Nothing is drawn from here: the configuration signal makes
// synchronizeOptions copy the flag and mark the icons as outdated.
void TMinimapRendererQuickItem::setOptionsFlag(bool TMinimapOptions::*pFlag, bool Value)
{
    TMinimapOptions* pOptions = minimapOptions();
    if (pOptions == nullptr || pOptions->*pFlag == Value) {
        return;
    }
    pOptions->*pFlag = Value;
    Q_EMIT pOptions->configurationChangedFromUserInput();
    Q_EMIT propertyChanged();
}

bool TMinimapRendererQuickItem::showNPCMarkers() const
{
    const TMinimapOptions* pOptions = minimapOptions();
    return pOptions != nullptr && pOptions->m_ShowNPCMarker;
}

void TMinimapRendererQuickItem::setShowNPCMarkers(bool Show)
{
    setOptionsFlag(&TMinimapOptions::m_ShowNPCMarker, Show);
}

bool TMinimapRendererQuickItem::showPassages() const
{
    const TMinimapOptions* pOptions = minimapOptions();
    return pOptions != nullptr && pOptions->m_ShowPassageMarker;
}

void TMinimapRendererQuickItem::setShowPassages(bool Show)
{
    setOptionsFlag(&TMinimapOptions::m_ShowPassageMarker, Show);
}

bool TMinimapRendererQuickItem::showHouses() const
{
    const TMinimapOptions* pOptions = minimapOptions();
    return pOptions != nullptr && pOptions->m_ShowHouseMarker;
}

void TMinimapRendererQuickItem::setShowHouses(bool Show)
{
    setOptionsFlag(&TMinimapOptions::m_ShowHouseMarker, Show);
}

QList<bool> TMinimapRendererQuickItem::minimapMarkersFilter() const
{
    const TMinimapOptions* pOptions = minimapOptions();
    QList<bool> Filter;
    // The position in the list is the icon number. With markers 0 and 2 selected, those two
    // positions are true and the others false; without options all are false, but the list keeps
    // its full length.
    for (int Icon = 0; Icon < zarno::minimap::TMinimapRenderInfoStorage::MarkerFilterSize; ++Icon) {
        Filter.append(pOptions != nullptr && pOptions->m_SelectedMarkers.contains(Icon));
    }
    return Filter;
}

void TMinimapRendererQuickItem::setMinimapMarkersFilter(const QList<bool>& Filter)
{
    TMinimapOptions* pOptions = minimapOptions();
    if (pOptions == nullptr) {
        return;
    }
    // The loop follows the length of the given list, so a shorter list leaves the markers beyond
    // its end as they are. remove() reports whether the icon was selected, so clearing one that
    // was not selected emits nothing.
    for (int Icon = 0; Icon < Filter.size(); ++Icon) {
        if (Filter.at(Icon)) {
            pOptions->m_SelectedMarkers.insert(Icon);
            Q_EMIT pOptions->configurationChangedFromUserInput();
        } else if (pOptions->m_SelectedMarkers.remove(Icon)) {
            Q_EMIT pOptions->configurationChangedFromUserInput();
        }
    }
    Q_EMIT propertyChanged();
}

TMinimapRendererQuickItem::EMinimapTileType TMinimapRendererQuickItem::tileType() const
{
    return minimapTileTypeOf(m_pRenderInfoStorage ? m_pRenderInfoStorage->m_TileType : Satellite);
}

void TMinimapRendererQuickItem::setTileType(EMinimapTileType TileType)
{
    if (!m_pRenderInfoStorage || m_pRenderInfoStorage->m_TileType == TileType) {
        return;
    }
    m_pRenderInfoStorage->m_TileType = TileType;
    // Both stale marks have to be set before the signal, so that whoever handles it does not work
    // with icons or a hit index made for the old tile type.
    m_pRenderInfoStorage->m_IconsStale = true;
    m_pRenderInfoStorage->m_HitIndexStale = true;
    Q_EMIT m_pRenderInfoStorage->renderInfosChanged();
    Q_EMIT propertyChanged();
}

// This is the choice kept in the configuration, whereas tileType() is what the storage currently
// draws. synchronizeOptions does not copy m_SurfaceView, so the drawn type is set separately
// through setTileType.
TMinimapRendererQuickItem::EMinimapTileType TMinimapRendererQuickItem::userSelectedTileType() const
{
    const TMinimapOptions* pOptions = minimapOptions();
    if (pOptions == nullptr) {
        return Satellite;
    }
    return pOptions->m_SurfaceView ? Satellite : Minimap;
}

void TMinimapRendererQuickItem::setUserSelectedTileType(EMinimapTileType TileType)
{
    TMinimapOptions* pOptions = minimapOptions();
    if (pOptions == nullptr) {
        return;
    }
    if (TileType != tileType()) {
        pOptions->m_SurfaceView = TileType == Satellite;
        Q_EMIT pOptions->configurationChangedFromUserInput();
    }
    Q_EMIT propertyChanged();
}

void TMinimapRendererQuickItem::setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    m_pGameSession = std::move(pGameSession);
    // Done before the null check, so that the previous session's options and manager stop calling
    // this item even when there is no new session.
    m_ConnectionManager.disconnectAll();
    if (!m_pGameSession) {
        return;
    }
    m_pRenderInfoStorage->setCyclopediaMapStorage(m_pGameSession->getCyclopediaMapStorage());
    if (TMinimapOptions* pOptions = minimapOptions()) {
        m_ConnectionManager.add(
            connect(pOptions, &zarno::config::ICharacterConfigurationBase::configurationChangedFromUserInput, this,
                &TMinimapRendererQuickItem::synchronizeOptions));
    }
    if (const auto pManager = m_pGameSession->getCharacterConfigurationManager()) {
        // Besides edits by the user, a configuration loaded for a character has to be copied over
        // as well.
        m_ConnectionManager.add(
            connect(pManager.get(), &zarno::config::TCharacterConfigurationManager::configurationLoadedForCharacter,
                this, &TMinimapRendererQuickItem::synchronizeOptions));
    }
    // The signals report later changes only; the values the options already hold need this first
    // copy.
    synchronizeOptions();
}

void TMinimapRendererQuickItem::setDrawCommandProvider(
    std::shared_ptr<zarno::minimap::TMinimapRendererScenegraphDrawCommandProvider> pProvider)
{
    // A null provider is accepted: updatePolish then builds nothing, and
    // updateScenegraphDrawCommands falls back to m_pNoDrawCommand.
    m_pDrawCommandProvider = std::move(pProvider);
    requestRebuild();
}

void TMinimapRendererQuickItem::setCyclopediaMapStaticData(
    std::shared_ptr<zarno::cyclopedia::TCyclopediaMapStaticDataStorage> pStaticData)
{
    // The static data has a connection manager of its own because it changes independently of the
    // session; in the shared one, the disconnect in setGameSession would cut this link too.
    m_StaticDataConnection.disconnectAll();
    m_pRenderInfoStorage->m_pCyclopediaMapStaticData = std::move(pStaticData);
    if (const auto* pData = m_pRenderInfoStorage->m_pCyclopediaMapStaticData.get()) {
        m_StaticDataConnection.add(
            connect(pData, &zarno::cyclopedia::TCyclopediaMapStaticDataStorage::minimapMarkersChanged,
                m_pRenderInfoStorage.get(), &zarno::minimap::TMinimapRenderInfoStorage::onMinimapMarkersChanged));
    }
    // Replacing the data moves no camera and so raises no viewport signal; the storage's handler
    // is therefore called directly.
    m_pRenderInfoStorage->onCameraViewportChanged();
}

// Copies in one direction, from the options to the storage and the provider, and writes nothing
// back to the options. Each value is compared first, so a call without differences emits no signal
// and builds nothing. Without options the last copied values stay.
void TMinimapRendererQuickItem::synchronizeOptions()
{
    const TMinimapOptions* pOptions = minimapOptions();
    if (pOptions == nullptr || !m_pRenderInfoStorage) {
        return;
    }
    auto& Storage = *m_pRenderInfoStorage;
    bool FlagChanged = false;
    // Collects the changes of the three flags in FlagChanged, so that however many differ, the
    // signals below go out once.
    const auto copyFlag = [&FlagChanged](bool& Target, bool Source) {
        if (Target != Source) {
            Target = Source;
            FlagChanged = true;
        }
    };
    copyFlag(Storage.m_ShowNPCMarkers, pOptions->m_ShowNPCMarker);
    copyFlag(Storage.m_ShowPassages, pOptions->m_ShowPassageMarker);
    copyFlag(Storage.m_ShowHouses, pOptions->m_ShowHouseMarker);
    QList<bool> Filter;
    for (int Icon = 0; Icon < zarno::minimap::TMinimapRenderInfoStorage::MarkerFilterSize; ++Icon) {
        Filter.append(pOptions->m_SelectedMarkers.contains(Icon));
    }
    if (Filter != Storage.minimapMarkersFilter()) {
        Storage.setMinimapMarkersFilter(Filter);
        FlagChanged = true;
    }
    if (FlagChanged) {
        // The icons were chosen with the old filters.
        Storage.m_IconsStale = true;
        Storage.m_HitIndexStale = true;
        Q_EMIT propertyChanged();
        Q_EMIT Storage.renderInfosChanged();
    }
    // The separator is read by the provider and does not affect the choice of icons, so a rebuild
    // is enough and the icons and the hit index stay valid.
    if (m_pDrawCommandProvider && m_pDrawCommandProvider->m_LevelSeparator != pOptions->m_ShadingValue) {
        m_pDrawCommandProvider->m_LevelSeparator = pOptions->m_ShadingValue;
        requestRebuild();
    }
}

void TMinimapRendererQuickItem::geometryChanged(const QRectF& NewGeometry, const QRectF& OldGeometry)
{
    TScenegraphDrawCommandsRendererQuickItem::geometryChanged(NewGeometry, OldGeometry);
    if (m_pRenderInfoStorage && m_pRenderInfoStorage->m_pCamera) {
        // The camera takes whole pixels, so a width of 800.7 becomes 800.
        m_pRenderInfoStorage->m_pCamera->setGeometry(
            static_cast<int>(NewGeometry.width()), static_cast<int>(NewGeometry.height()));
    }
}

void TMinimapRendererQuickItem::componentComplete()
{
    TScenegraphDrawCommandsRendererQuickItem::componentComplete();
    // Qt calls this: a caption document that cannot load leaves the captions off, nothing is thrown back.
    try {
        loadAreaCaptionComponent();
    } catch (const std::exception& Error) {
        qCCritical(lcQmlComponents) << "The map's area captions stay off:" << Error.what();
        m_pAreaCaptionComponent.reset();
    }
    // qmlEngine returns null for an item that was not created through QML; the lookups are then
    // skipped and the map keeps what it was given by its setters.
    if (QQmlEngine* pEngine = qmlEngine(this)) {
        QQmlContext* pRoot = pEngine->rootContext();
        // A missing context property gives an empty QVariant, which the conversion and the cast
        // turn into null. The static data then stays as it is.
        auto* pMinimapManager = qobject_cast<zarno::minimap::TMinimapManager*>(
            pRoot->contextProperty(zarno::shared::MINIMAP_MANAGER_CONTEXT_NAME).value<QObject*>());
        if (pMinimapManager != nullptr) {
            setCyclopediaMapStaticData(pMinimapManager->cyclopediaMapStaticDataStorage());
        }
        auto* pResourceSprites = zarno::sprites::TResourceSpritesManager::fromQmlContext(pRoot);
        if (pResourceSprites != nullptr) {
            m_pRenderInfoStorage->m_pResourceSpritesManager = pResourceSprites;
        }
    }
    // Asks for a build with whatever was attached above, also when one of the lookups found
    // nothing.
    requestRebuild();
}

// Loads the caption document once; later calls return at once. It throws std::runtime_error
// without an engine or when the document has errors, and componentComplete catches that.
void TMinimapRendererQuickItem::loadAreaCaptionComponent()
{
    if (m_pAreaCaptionComponent) {
        return;
    }
    QQmlEngine* pEngine = qmlEngine(this);
    if (pEngine == nullptr) {
        throw std::runtime_error("the map item has no QML engine");
    }
    auto pComponent
        = std::make_shared<QQmlComponent>(pEngine, QUrl(QStringLiteral("qrc:/qmlcomponents/AreaCaptionTemplate.qml")));
    if (pComponent->isError()) {
        throw std::runtime_error(pComponent->errorString().toStdString());
    }
    // The member is set only after the error check, so updateAreaCaptions can take a non-null
    // component as one that loaded.
    m_pAreaCaptionComponent = std::move(pComponent);
}

void TMinimapRendererQuickItem::updatePolish()
{
    // Skips a polish that was scheduled by something other than requestRebuild.
    if (!m_RebuildRequested) {
        return;
    }
    // Cleared before the work starts, so that a request raised during the build is kept for the
    // next polish.
    m_RebuildRequested = false;
    if (m_pDrawCommandProvider) {
        const float Scale = m_pRenderInfoStorage->m_pCamera->scaleFactor();
        // The visible size in whole fields. A width of 800 pixels gives 800 / 1 * 0.03125 = 25
        // fields at scale 1 and 50 fields at scale 0.5; 850 pixels at scale 1 give 26.5625, cut to
        // 26.
        const zarno::minimap::TMinimapRendererScenegraphDrawCommandProvider::TViewExtent Extent {
            static_cast<int>(std::trunc(static_cast<float>(width()) / Scale * MINIMAP_FIELDS_PER_PIXEL)),
            static_cast<int>(std::trunc(static_cast<float>(height()) / Scale * MINIMAP_FIELDS_PER_PIXEL)),
            MINIMAP_VIEW_DEPTH,
        };
        if (Extent != m_pDrawCommandProvider->m_ViewExtent) {
            m_pDrawCommandProvider->m_ViewExtent = Extent;
        }
        // Qt calls the polish: a failed build draws nothing this time instead of escaping into the event loop.
        try {
            m_pDrawCommandProvider->updateSpriteDrawCommands();
        } catch (const std::exception& Error) {
            qCCritical(lcQmlComponents) << "Building the map's draw commands failed:" << Error.what();
        }
        // The captions are placed even after a failed build, since they depend on the render infos
        // and the camera and not on the draw commands.
        updateAreaCaptions();
    }
    // Schedules updatePaintNode, which carries the result over to the scene graph.
    update();
}

// Collects the captions to show in a new map, reusing the existing controllers by id, and swaps it
// with the member at the end. Controllers that were not carried over are released with the old
// map. With captions switched off or no component loaded the new map stays empty, so all of them
// go.
void TMinimapRendererQuickItem::updateAreaCaptions()
{
    std::map<quint16, std::shared_ptr<TAreaCaptionController>> Kept;
    if (m_ShowAreaCaptions && m_pAreaCaptionComponent) {
        const auto& Camera = *m_pRenderInfoStorage->m_pCamera;
        const float Scale = Camera.scaleFactor();
        for (const auto& Record : m_pRenderInfoStorage->getCaptionRenderInfos()) {
            const TMinimapCaptionData Data = minimapCaptionData(Record.second);
            const float Visibility = minimapCaptionVisibility(Scale, Data.m_AreaData.m_KindFlag);
            // A fully faded caption is left out rather than kept invisible, so it is created again
            // when its scale range returns.
            if (Visibility <= 0.0F) {
                continue;
            }
            const quint16 AreaId = Data.m_AreaData.m_AreaId;
            std::shared_ptr<TAreaCaptionController> pCaption;
            // The second lookup matters when two records of one pass have the same id: the
            // controller is then only in Kept. Both records share it, and the later one sets its
            // position and text.
            if (const auto Found = m_AreaCaptions.find(AreaId); Found != m_AreaCaptions.end()) {
                pCaption = Found->second;
            } else if (const auto Again = Kept.find(AreaId); Again != Kept.end()) {
                pCaption = Again->second;
            } else {
                // create() takes the incubator by reference without owning it, so the shared
                // pointer is handed on to the controller.
                auto pIncubator = std::make_shared<TQmlIncubatorWithCallbackOnReady>();
                m_pAreaCaptionComponent->create(*pIncubator);
                pCaption = std::make_shared<TAreaCaptionController>(pIncubator, this);
                // Connected only on creation; doing it for reused controllers too would emit
                // areaClicked several times for one click.
                connect(
                    pCaption.get(), &TAreaCaptionController::clicked, this, &TMinimapRendererQuickItem::areaClicked);
            }
            Kept[AreaId] = pCaption;
            // All values are written before propertyChanged, so that its receivers see a complete
            // set belonging to one record.
            pCaption->m_Rect = zarno::renderer::mapCuboidToViewRect(Record.first, Camera);
            pCaption->m_Opacity = Visibility;
            pCaption->m_AreaData = Data.m_AreaData;
            pCaption->m_Caption = Data.m_Caption;
            pCaption->m_NumberOfImminentRaids = Data.m_NumberOfImminentRaids;
            pCaption->m_CaptionColor = Data.m_CaptionColor;
            pCaption->m_ImprovedRespawnActive = Data.m_ImprovedRespawnActive;
            Q_EMIT pCaption->propertyChanged();
            pCaption->updateCaptionItem();
        }
    }
    // Whatever is not shown any more goes with its label.
    m_AreaCaptions.swap(Kept);
}

// Returns a reference, so the command stays owned by the provider or by this item;
// m_pNoDrawCommand gives the case without a provider something to refer to.
std::unique_ptr<zarno::renderer::IScenegraphDrawCommand>& TMinimapRendererQuickItem::updateScenegraphDrawCommands()
{
    return m_pDrawCommandProvider ? m_pDrawCommandProvider->drawCommand() : m_pNoDrawCommand;
}

QSGNode* TMinimapRendererQuickItem::updatePaintNode(QSGNode* pOldNode, UpdatePaintNodeData*)
{
    // The scene graph calls this outside any slot of ours: nothing may escape into it.
    try {
        // The node of the last frame is reused when it has the expected type. On the first call
        // the old node is null, the cast gives null, and a new node is made below.
        auto* pNode = dynamic_cast<TQSGScenegraphDrawCommandsNode*>(pOldNode);
        if (pNode == nullptr) {
            delete pOldNode;
            QQmlEngine* pEngine = qmlEngine(this);
            auto* pTextures = pEngine == nullptr
                ? nullptr
                : qobject_cast<zarno::renderer::TSpriteTextureProvider*>(
                    pEngine->rootContext()->contextProperty(QStringLiteral("SpriteTextureProvider")).value<QObject*>());
            // The node cannot be built without the texture provider from the root context;
            // returning null leaves the item without a node, and so without a picture.
            if (pTextures == nullptr) {
                return nullptr;
            }
            pNode = new TQSGScenegraphDrawCommandsNode(pTextures);
        }
        // Textures still missing: the provider builds again before the next frame rather than only repainting.
        if (pNode->syncWithDrawCommands(updateScenegraphDrawCommands())) {
            requestRebuild();
        }
        return pNode;
    } catch (const std::exception& Error) {
        qCCritical(lcQmlComponents) << "Drawing the map failed:" << Error.what();
        return dynamic_cast<TQSGScenegraphDrawCommandsNode*>(pOldNode) != nullptr ? pOldNode : nullptr;
    }
}

} // namespace zarno::qmlcomponents
