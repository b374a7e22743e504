/*
 * Applies the server's map messages to the field, creature, effect, light and minimap storages.
 * The handler keeps the map centre itself: a full map sets it, while row, column and floor
 * messages shift it by one step, and in both cases the stored volume follows before the fields are
 * read. Area messages go through readMapArea, and single-entry messages change one field's stack.
 * Records become instances in appearanceInstanceFromProtobuf, which also updates the creatures.
 * The minimap observer is optional and is told about the fields that these messages change.
 */
#include "worldmap/TWorldmapProtocolMessageHandler.h"

#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "appearances/instances/TObjectAppearanceInstance.h"
#include "creatures/TCreaturePlaceholderAppearanceInstance.h"
#include "worldmap/TCreatureProtocolMessageHandler.h"
#include "creatures/TCreatureStorage.h"
#include "effects/TEffectStorage.h"
#include "protocol/types/MapAreas.h"
#include "shared/crash/TCrashHandler.h"
#include "shared/platform/IClockService.h"
#include "shared/text/ColorCodes.h"
#include "worldmap/IWorldMapFieldObserver.h"
#include "worldmap/overlays/TAmbientLightStorage.h"
#include "worldmap/TWorldMapField.h"
#include "worldmap/TWorldMapStorage.h"
#include "worldmap/TWorldMapViewport.h"

#include "protobuf/creature.pb.h"
#include "protobuf/gameserver_map.pb.h"
#include "protobuf/gameserver_market_store.pb.h"
#include "protobuf/map.pb.h"
#include "protobuf/payload_objects.pb.h"

#include <stdexcept>

namespace zarno::worldmap {

namespace {

TWorldMapCoordinate worldmapHandlerCoordinate(const zarno::protobuf::protocol::Coordinate& Record)
{
    return TWorldMapCoordinate(qint32(Record.x()), qint32(Record.y()), qint32(Record.z()));
}

} // namespace

TWorldmapProtocolMessageHandler::TWorldmapProtocolMessageHandler(std::shared_ptr<TWorldMapStorage> pWorldMapStorage,
    std::shared_ptr<TAmbientLightStorage> pAmbientLightStorage,
    std::shared_ptr<zarno::creatures::TCreatureStorage> pCreatureStorage,
    std::shared_ptr<zarno::effects::TEffectStorage> pEffectStorage,
    std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> pFactory,
    std::shared_ptr<::shared::IClockService> pClock, std::shared_ptr<TWorldMapViewport> pViewport,
    std::shared_ptr<zarno::creatures::TCreatureProtocolMessageHandler> pCreatureHandler)
    : m_pWorldMapStorage(std::move(pWorldMapStorage))
    , m_pAmbientLightStorage(std::move(pAmbientLightStorage))
    , m_pCreatureStorage(std::move(pCreatureStorage))
    , m_pEffectStorage(std::move(pEffectStorage))
    , m_pFactory(std::move(pFactory))
    , m_pClock(std::move(pClock))
    , m_pViewport(std::move(pViewport))
    , m_pCreatureHandler(std::move(pCreatureHandler))
{
}

TWorldmapProtocolMessageHandler::~TWorldmapProtocolMessageHandler() = default;

// Supplied after construction; as long as it is null, the minimap steps are skipped and the rest
// works as usual.
void TWorldmapProtocolMessageHandler::setMinimapTileStorage(std::shared_ptr<IWorldMapFieldObserver> pTileStorage)
{
    m_pMinimapTileStorage = std::move(pTileStorage);
}

// To be called after m_Centre has changed and before new fields are read, because getOrCreateField
// refuses coordinates outside the stored volume.
void TWorldmapProtocolMessageHandler::updateAfterCentreChange()
{
    const TWorldMapCuboid Area = mapAreaAround(m_Centre);
    // Comes first so that the effect and minimap steps run when the fields outside the new area
    // are already gone.
    m_pWorldMapStorage->setStoredVolume(Area);
    if (m_pEffectStorage)
        m_pEffectStorage->removeEffectsOutside(Area);
    if (m_pMinimapTileStorage) {
        m_pMinimapTileStorage->setCurrentFloor(m_Centre.z);
        m_pMinimapTileStorage->markFieldlessPositions();
    }
    ::shared::TCrashHandler::instance().fields().set(QStringLiteral("Position"),
        QStringLiteral("[%1,%2,%3]").arg(m_Centre.x).arg(m_Centre.y).arg(m_Centre.z));
}

void TWorldmapProtocolMessageHandler::updateMinimapField(const TWorldMapCoordinate& Coordinate)
{
    if (m_pMinimapTileStorage)
        m_pMinimapTileStorage->onWorldMapFieldChanged(Coordinate);
}

// Walks a run-length coded list of fields: rows vary fastest, then columns, then floors. Processed
// is the running index of the current field, from which its coordinate is worked out. The cuboid
// must be the very area the server described, since the message is checked against it by count
// alone.
void TWorldmapProtocolMessageHandler::readMapArea(
    const zarno::protobuf::protocol::MapArea& Area, const TWorldMapCuboid& Cuboid, bool Underground)
{
    const TWorldMapExtent& Extent = Cuboid.extent;
    // An empty cuboid expects zero fields, and the flag also keeps the index arithmetic below from
    // dividing by zero.
    const bool Empty = Extent.x < 1 || Extent.y < 1 || Extent.z < 1;
    // In 64 bits, so that a huge count of empty fields cannot wrap around into a match.
    const quint64 Expected = Empty ? 0 : quint64(Extent.x) * quint64(Extent.y) * quint64(Extent.z);
    quint64 Processed = 0;
    const TWorldMapCoordinate& TopLeft = Cuboid.highestTopLeftCoordinate;
    if (Area.field_data().has_fields()) {
        for (const auto& FieldRecord : Area.field_data().fields().fields()) {
            if (!Empty) {
                // In an area of 18 columns, 14 rows and 8 floors, index 15 is column 1, row 1 of
                // the first floor sent. Above ground that floor has shear 7, so the field lies at
                // x + 1 - 7, y + 1 - 7 and z + 7 from the top-left corner. The remainders keep a
                // surplus record inside the area until the count is checked.
                const qint64 Column = qint64((Processed / quint64(Extent.y)) % quint64(Extent.x));
                const qint64 Row = qint64(Processed % quint64(Extent.y));
                const qint64 Floor = qint64((Processed / (quint64(Extent.x) * quint64(Extent.y))) % quint64(Extent.z));
                // Underground areas come from the highest floor down, those above ground from the lowest up.
                const qint64 Shear = Underground ? Floor : Extent.z - 1 - Floor;
                const TWorldMapCoordinate Coordinate(qint32(TopLeft.x + Column - Shear),
                    qint32(TopLeft.y + Row - Shear), qint32(TopLeft.z + Shear));
                // A coordinate outside the stored volume yields no field; its record is passed
                // over but still counted, so the following records keep their places.
                if (const auto pField = m_pWorldMapStorage->getOrCreateField(Coordinate)) {
                    std::vector<TWorldMapField::TInstancePointer> Instances;
                    // The whole stack is gathered first and handed over in one call. Records that
                    // give no instance are left out, which moves the later ones down.
                    for (const auto& InstanceRecord : FieldRecord.instances()) {
                        if (auto pInstance = appearanceInstanceFromProtobuf(InstanceRecord, Coordinate))
                            Instances.push_back(std::move(pInstance));
                    }
                    // A field without content is taken out again, even if it was created a moment
                    // ago, so this path leaves no empty fields in the storage.
                    if (Instances.empty())
                        m_pWorldMapStorage->setField(Coordinate, nullptr);
                    else
                        pField->setAppearanceInstances(Instances);
                    updateMinimapField(Coordinate);
                }
            }
            // skip_fields counts the fields without a record that follow this one: with a value of
            // 3 at index 10, the next record belongs to index 14. Widening before the addition
            // keeps the largest value from wrapping to 0.
            Processed += quint64(FieldRecord.skip_fields()) + 1;
        }
    }
    // Checked after the loop, so fields read before a mismatch stay in the map when this throws.
    // Without field data the count is 0, which fits just an empty cuboid.
    if (Processed != Expected) {
        throw std::runtime_error(
            QStringLiteral("Number of processed fields (%1) doesn't fit the number of fields in the area to read (%2)")
                .arg(Processed)
                .arg(Expected)
                .toStdString());
    }
}

// Returns null if the record yields nothing to place, and callers have to cope with that. For a
// creature the call has side effects: its data and position are updated even if the caller then
// drops the result.
std::shared_ptr<zarno::appearances::TAppearanceInstance> TWorldmapProtocolMessageHandler::appearanceInstanceFromProtobuf(
    const zarno::protobuf::protocol::AppearanceInstance& Record, const TWorldMapCoordinate& Coordinate)
{
    if (Record.HasExtension(zarno::protobuf::protocol::CreatureData::payload)) {
        const auto& Data = Record.GetExtension(zarno::protobuf::protocol::CreatureData::payload);
        // Has to run before the lookup, because a creature seen for the first time is to be found
        // in the storage afterwards.
        m_pCreatureHandler->updateOrCreateCreatureFromProtobuf(Data);
        const auto pCreature = m_pCreatureStorage->findCreature(Data.id());
        if (!pCreature)
            return nullptr;
        pCreature->setPosition(Coordinate);
        // The placeholder belongs to the creature and is not made anew for this record, so the
        // factory is not involved.
        return pCreature->getPlaceholderInstance();
    }
    if (!m_pFactory)
        return nullptr;
    // The current time goes along as the animation's starting information.
    return m_pFactory->createFromRecord(
        Record, Coordinate, zarno::appearances::TAnimationInfo { m_pClock->currentMilliseconds() });
}

// AreaOf is called with the centre after the move, so it must describe the new strip as seen from
// there. Unlike handleFullMapMessage, this leaves the viewport untouched.
void TWorldmapProtocolMessageHandler::moveCentreAndRead(const TWorldMapExtent& Move,
    const zarno::protobuf::protocol::MapArea& Area, TWorldMapCuboid (*AreaOf)(const TWorldMapCoordinate&))
{
    // Must come first: the stored volume, the strip and the choice between surface and underground
    // order all depend on the new centre.
    m_Centre = m_Centre.translated(Move);
    updateAfterCentreChange();
    readMapArea(Area, AreaOf(m_Centre), m_Centre.z > 7);
}

void TWorldmapProtocolMessageHandler::handleFullMapMessage(zarno::protobuf::protocol::GameserverMessageFullMap Message)
{
    m_Centre = worldmapHandlerCoordinate(Message.position());
    m_pViewport->setCenterCoordinate(m_Centre);
    updateAfterCentreChange();
    // Cleared before the area is read, so that it does not undo what the read records about the
    // creatures in view.
    m_pCreatureStorage->clearAllOnMap();
    readMapArea(Message.area(), mapAreaAround(m_Centre), m_Centre.z > 7);
}

void TWorldmapProtocolMessageHandler::handleLeftColumnMessage(
    zarno::protobuf::protocol::GameserverMessageLeftColumn Message)
{
    moveCentreAndRead(TWorldMapExtent(-1, 0, 0), Message.area(), &leftColumnArea);
}

void TWorldmapProtocolMessageHandler::handleRightColumnMessage(
    zarno::protobuf::protocol::GameserverMessageRightColumn Message)
{
    moveCentreAndRead(TWorldMapExtent(1, 0, 0), Message.area(), &rightColumnArea);
}

void TWorldmapProtocolMessageHandler::handleTopRowMessage(zarno::protobuf::protocol::GameserverMessageTopRow Message)
{
    moveCentreAndRead(TWorldMapExtent(0, -1, 0), Message.area(), &topRowArea);
}

void TWorldmapProtocolMessageHandler::handleBottomRowMessage(
    zarno::protobuf::protocol::GameserverMessageBottomRow Message)
{
    moveCentreAndRead(TWorldMapExtent(0, 1, 0), Message.area(), &bottomRowArea);
}

void TWorldmapProtocolMessageHandler::handleTopFloorMessage(
    zarno::protobuf::protocol::GameserverMessageTopFloor Message)
{
    // Going up also shifts the centre by one column and one row, matching the shear of the stored
    // floors: (100, 100, 7) becomes (101, 101, 6), which lies on the same sheared line.
    moveCentreAndRead(TWorldMapExtent(1, 1, -1), Message.area(), &topFloorArea);
}

void TWorldmapProtocolMessageHandler::handleBottomFloorMessage(
    zarno::protobuf::protocol::GameserverMessageBottomFloor Message)
{
    // The reverse shift: (100, 100, 7) becomes (99, 99, 8). As the floor is compared after the
    // move, this area is already read in underground order.
    moveCentreAndRead(TWorldMapExtent(-1, -1, 1), Message.area(), &bottomFloorArea);
}

void TWorldmapProtocolMessageHandler::handleFieldDataMessage(
    zarno::protobuf::protocol::GameserverMessageFieldData Message)
{
    // The centre stays where it is. In an area one floor deep the shear is 0 in either order, so
    // the underground flag makes no difference.
    readMapArea(Message.area(), TWorldMapCuboid(worldmapHandlerCoordinate(Message.position())), m_Centre.z > 7);
}

void TWorldmapProtocolMessageHandler::handleCreateOnMapMessage(
    zarno::protobuf::protocol::GameserverMessageCreateOnMap Message)
{
    const TWorldMapCoordinate Coordinate = worldmapHandlerCoordinate(Message.position());
    const auto pField = m_pWorldMapStorage->getOrCreateField(Coordinate);
    // Outside the stored volume the message is ignored as a whole, so creature data in it is not
    // applied either.
    if (!pField)
        return;
    const auto pInstance = appearanceInstanceFromProtobuf(Message.object(), Coordinate);
    if (!pInstance)
        return;
    // The value 255 names no position: the field chooses the place itself. Other values give the
    // exact place in the stack.
    if (Message.stack_position() == 255)
        pField->addAppearanceInstance(pInstance);
    else
        pField->insertAppearanceInstance(pInstance, static_cast<quint8>(Message.stack_position()));
    updateMinimapField(Coordinate);
}

void TWorldmapProtocolMessageHandler::handleChangeOnMapMessage(
    zarno::protobuf::protocol::GameserverMessageChangeOnMap Message)
{
    // Without a position the object is taken to carry the creature extension, and no field or
    // minimap tile is touched.
    if (!Message.has_position()) {
        // A creature named by its record: its data changes, no field does.
        m_pCreatureHandler->updateOrCreateCreatureFromProtobuf(
            Message.object().GetExtension(zarno::protobuf::protocol::CreatureData::payload));
        return;
    }
    const TWorldMapCoordinate Coordinate = worldmapHandlerCoordinate(Message.position());
    const auto pField = m_pWorldMapStorage->getOrCreateField(Coordinate);
    if (!pField)
        return;
    const auto pInstance = appearanceInstanceFromProtobuf(Message.object(), Coordinate);
    // If the record gives no instance, the old entry stays in place and the minimap is not
    // refreshed.
    if (!pInstance)
        return;
    pField->replaceAppearanceInstance(pInstance, static_cast<quint8>(Message.stack_position()));
    updateMinimapField(Coordinate);
}

// Names its target either by creature id or by a position that combines coordinate and stack
// position.
void TWorldmapProtocolMessageHandler::handleDeleteOnMapMessage(
    zarno::protobuf::protocol::GameserverMessageDeleteOnMap Message)
{
    if (!Message.has_position()) {
        // The creature leaves the map's view; its placeholder stays until the field is rewritten.
        m_pCreatureStorage->clearCreatureOnMap(Message.creature_id());
        return;
    }
    const TWorldMapCoordinate Coordinate = worldmapHandlerCoordinate(Message.position().coordinate());
    const auto pField = m_pWorldMapStorage->getOrCreateField(Coordinate);
    if (!pField)
        return;
    // Takes one entry from the stack; the field itself is not removed from the storage here, even
    // if this was its last entry.
    pField->removeAppearanceInstance(static_cast<quint8>(Message.position().stack_position()));
    updateMinimapField(Coordinate);
}

void TWorldmapProtocolMessageHandler::handleAmbientLightMessage(
    zarno::protobuf::protocol::GameserverMessageAmbientLight Message)
{
    // The colour arrives as an index into the web-safe palette and is converted before it is
    // stored together with the intensity.
    m_pAmbientLightStorage->setAmbientLight(TAmbientLight { static_cast<quint8>(Message.intensity()),
        zarno::shared::colorFromWebSafeIndex(static_cast<quint8>(Message.color())) });
}

void TWorldmapProtocolMessageHandler::handleZarnoTimeMessage(zarno::protobuf::protocol::GameserverMessageZarnoTime Message)
{
    // The result is a fraction of the day, with 1440 minutes or 24 hours making 1: 6:30 gives
    // 0.0208 + 0.25, about 0.271. The conversions to float come before the divisions, as
    // whole-number division would give 0.
    const float TimeOfDay = float(Message.minute()) / 1440.0f + float(Message.hour()) / 24.0f;
    m_pAmbientLightStorage->setNormalizedZarnoTimeOfDay(TimeOfDay);
}

} // namespace zarno::worldmap
