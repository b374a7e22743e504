/*
 * Builds a world view of its own, fills it from a block of map records and prepares frames from
 * it. The constructor joins field storage, volume provider and render provider through shared
 * pointers, so fields that readMapArea puts into the storage are the ones updateView has prepared
 * for drawing. updateView takes size, scale, centre and floors from the camera viewport at the
 * moment of the call. Neither method calls the other: after new records or a camera change,
 * updateView has to run before a frame shows them.
 */
#include "game/session/TGameWorldVolumeStorage.h"

#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "appearances/instances/TObjectAppearanceInstance.h"
#include "appearances/sprites/TAnimationInfo.h"
#include "creatures/TCreatureMovementSpeedCalculator.h"
#include "creatures/TCreatureStorage.h"
#include "effects/TEffectStorage.h"
#include "renderer/TWorldMapCameraViewport.h"
#include "shared/geometry/TWorldMapCuboid.h"
#include "shared/platform/IClockService.h"
#include "worldmap/TRenderVolumeProvider.h"
#include "worldmap/TWorldMapField.h"
#include "worldmap/TWorldMapRenderProvider.h"
#include "worldmap/TWorldMapStorage.h"
#include "worldmap/TWorldMapViewport.h"
#include "worldmap/overlays/TAmbientLightStorage.h"

#include "protobuf/creature.pb.h"
#include "protobuf/map.pb.h"

#include <QString>

#include <stdexcept>

namespace zarno::game {

namespace {
// Large enough for any house: 100 fields of 32 pixels each way, plus the margins.
constexpr quint32 VolumeViewPixels = 3200;
// Turns field counts into view pixels: a volume 16 fields wide gives a view 512 pixels wide.
constexpr qint32 VolumeFieldPixels = 32;

// The world-map instances of one field's records, creatures left out.
std::vector<std::shared_ptr<zarno::appearances::TAppearanceInstance>> volumeFieldInstances(
    const zarno::protobuf::protocol::MapField& Record, const zarno::worldmap::TWorldMapCoordinate& Coordinate,
    zarno::appearances::TAppearanceInstanceFactory* pFactory, qint64 Now)
{
    std::vector<std::shared_ptr<zarno::appearances::TAppearanceInstance>> Instances;
    // Without a factory the list stays empty, so readMapArea still creates the fields but puts no
    // objects into them.
    if (!pFactory)
        return Instances;
    for (const auto& InstanceRecord : Record.instances()) {
        if (InstanceRecord.HasExtension(zarno::protobuf::protocol::CreatureData::payload))
            continue;
        // The factory may return null for a record; such an object is dropped and the others keep
        // their order.
        if (auto pInstance
            = pFactory->createFromRecord(InstanceRecord, Coordinate, zarno::appearances::TAnimationInfo { Now }))
            Instances.push_back(std::move(pInstance));
    }
    return Instances;
}
} // namespace

TGameWorldVolumeStorage::TGameWorldVolumeStorage(
    std::shared_ptr<zarno::appearances::TAppearancesManager> pAppearancesManager,
    std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
    std::shared_ptr<zarno::config::TClientOptions> pClientOptions, std::shared_ptr<::shared::IClockService> pClock)
    : m_pAppearancesManager(std::move(pAppearancesManager))
    , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
    , m_pClientOptions(std::move(pClientOptions))
    , m_pClock(std::move(pClock))
{
    m_pWorldMapViewport = std::make_shared<zarno::worldmap::TWorldMapViewport>();
    m_pCameraViewport = std::make_shared<zarno::renderer::TWorldMapCameraViewport>();
    m_pWorldMapViewport->setAdditionalColumns(1, 2);
    m_pWorldMapViewport->setAdditionalRows(1, 2);
    m_pWorldMapViewport->setViewSize(VolumeViewPixels, VolumeViewPixels);

    const auto pSpeedCalculator = std::make_shared<zarno::creatures::TCreatureMovementSpeedCalculator>();
    m_pWorldMapStorage = std::make_shared<zarno::worldmap::TWorldMapStorage>(pSpeedCalculator, m_pClock);
    // No extra columns or rows here, unlike in the viewport: readMapArea puts the margin it needs
    // into the stored volume itself.
    m_pWorldMapStorage->setAdditionalColumns(0, 0);
    m_pWorldMapStorage->setAdditionalRows(0, 0);

    // The render provider reads the volume through the volume provider, so that one comes first.
    m_pRenderVolumeProvider
        = std::make_shared<zarno::renderer::TRenderVolumeProvider>(m_pWorldMapViewport, m_pWorldMapStorage);
    const auto pTracker = m_pAppearanceInstanceFactory ? m_pAppearanceInstanceFactory->tracker() : nullptr;
    // The creature, light and effect storages made here are kept in no member, so this class never
    // fills them.
    m_pWorldMapRenderProvider = std::make_shared<zarno::worldmap::TWorldMapRenderProvider>(m_pRenderVolumeProvider,
        m_pWorldMapStorage, std::make_shared<zarno::creatures::TCreatureStorage>(),
        std::make_shared<zarno::worldmap::TAmbientLightStorage>(0), std::make_shared<zarno::effects::TEffectStorage>(0),
        m_pClientOptions, pTracker);
}

TGameWorldVolumeStorage::~TGameWorldVolumeStorage() = default;

void TGameWorldVolumeStorage::readMapArea(
    const zarno::worldmap::TWorldMapCuboid& Area, const zarno::protobuf::protocol::MapFields& Fields)
{
    // The reset comes before the validity check, so that an invalid area does not leave the
    // previous volume in place.
    m_pWorldMapStorage->setStoredVolume(zarno::worldmap::TWorldMapCuboid());
    if (!Area.isValid())
        return;
    const zarno::worldmap::TWorldMapCoordinate& TopLeft = Area.highestTopLeftCoordinate;
    const zarno::worldmap::TWorldMapCoordinate& BottomRight = Area.lowestBottomRightCoordinate;
    // With z from 5 to 8 Depth is 3. An area with x from 100 to 110 then gets a volume of 10 + 6 =
    // 16 columns starting at 97, three spare ones on either side.
    const qint32 Depth = BottomRight.z - TopLeft.z;
    // Every floor of the area is drawn shifted up and left; the margin keeps all of them inside the volume.
    const qint32 VolumeWidth = BottomRight.x - TopLeft.x + 2 * Depth;
    const qint32 VolumeHeight = BottomRight.y - TopLeft.y + 2 * Depth;
    const zarno::worldmap::TWorldMapCoordinate VolumeTopLeft(TopLeft.x - Depth, TopLeft.y - Depth, TopLeft.z);
    m_pWorldMapStorage->setStoredVolume(zarno::worldmap::TWorldMapCuboid(
        VolumeTopLeft.x, VolumeTopLeft.y, VolumeTopLeft.z, VolumeWidth, VolumeHeight, Depth));
    m_pWorldMapViewport->setViewSize(
        quint32(VolumeWidth) * quint32(VolumeFieldPixels), quint32(VolumeHeight) * quint32(VolumeFieldPixels));
    m_pWorldMapViewport->setCenterCoordinate(VolumeTopLeft);

    const zarno::worldmap::TWorldMapExtent& Extent = Area.extent;
    // An extent below 1 would make the divisions in the loop divide by zero. With Empty set no
    // field is created and 0 are expected, so even a single record ends in the exception.
    const bool Empty = Extent.x < 1 || Extent.y < 1 || Extent.z < 1;
    // In 64 bits, so that a huge count of empty fields cannot wrap around into a match.
    const quint64 Expected = Empty ? 0 : quint64(Extent.x) * quint64(Extent.y) * quint64(Extent.z);
    // Read once, so that the objects of one area share the same animation time; without a clock it
    // is 0.
    const qint64 Now = m_pClock ? m_pClock->currentMilliseconds() : 0;
    quint64 Processed = 0;
    for (const auto& Record : Fields.fields()) {
        if (!Empty) {
            // Records run along y first, then x, then down the floors. For an extent of 3 x 4 x 2
            // and Processed 17, the column is (17 / 4) % 3 = 1, the row 17 % 4 = 1 and the floor
            // 17 / 12 = 1. The remainders keep surplus records inside the area until the count
            // check below throws.
            const quint64 Column = (Processed / quint64(Extent.y)) % quint64(Extent.x);
            const quint64 Row = Processed % quint64(Extent.y);
            const quint64 Floor = (Processed / (quint64(Extent.x) * quint64(Extent.y))) % quint64(Extent.z);
            const zarno::worldmap::TWorldMapCoordinate Coordinate(
                TopLeft.x + qint32(Column), TopLeft.y + qint32(Row), TopLeft.z + qint32(Floor));
            // A field whose objects were all creatures stays, empty, as the house's ground plan.
            if (const auto pField = m_pWorldMapStorage->getOrCreateField(Coordinate))
                pField->setAppearanceInstances(
                    volumeFieldInstances(Record, Coordinate, m_pAppearanceInstanceFactory.get(), Now));
        }
        // A record stands for its own field and the skipped ones after it: skip_fields of 4
        // advances by 5. Skipped fields are not created.
        Processed += quint64(Record.skip_fields()) + 1;
    }
    if (Processed != Expected) {
        throw std::runtime_error(
            QStringLiteral("Number of processed fields (%1) doesn't fit the number of fields in the area to read (%2)")
                .arg(Processed)
                .arg(Expected)
                .toStdString());
    }
}

void TGameWorldVolumeStorage::updateView()
{
    // A scratch viewport with the drawing margins, so that the owner's viewport keeps its own settings.
    zarno::renderer::TWorldMapCameraViewport View;
    const QSize Size = m_pCameraViewport->size();
    // Either side below 1 turns the whole size into 0 x 0, so a negative size never reaches the
    // scratch viewport.
    View.setSize(Size.width() < 1 || Size.height() < 1 ? QSize(0, 0) : Size);
    View.setScaleFactor(m_pCameraViewport->scaleFactor());
    const auto Center = m_pCameraViewport->center();
    View.setLayers(Center.z, m_pCameraViewport->bottomLayer());
    View.setAdditionalColumnsAndRows(1, 2, 1, 2);
    View.setCenter(Center.x, Center.y, Center.z);
    // Must precede prepareNextFrame: the render provider holds this same volume provider and would
    // otherwise work with the previous volume.
    m_pRenderVolumeProvider->setVolume(View.volume());
    m_pWorldMapRenderProvider->prepareNextFrame();
}

std::shared_ptr<zarno::worldmap::TWorldMapRenderProvider> TGameWorldVolumeStorage::renderProvider() const
{
    return m_pWorldMapRenderProvider;
}

// The caller works on the shared object itself; a new size, scale or centre takes effect with the
// next updateView.
std::shared_ptr<zarno::renderer::TWorldMapCameraViewport> TGameWorldVolumeStorage::cameraViewport() const
{
    return m_pCameraViewport;
}

} // namespace zarno::game
