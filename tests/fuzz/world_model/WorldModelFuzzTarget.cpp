// Server messages as the queue hands them on, through the world-map and creature handlers the session connects
// to it. The input is a sequence of records: a 2-byte little-endian length, then that many bytes of a serialised
// GameserverMessage. Every number in them (coordinates, counts, skips, ids) comes straight from the server.
// A handler's std::exception ends at the queue's caller, as in the packet processor; nothing else may escape.

#include "FuzzInput.h"
#include "TTestAppearanceTypes.h"
#include "support/TManualClock.h"

#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "appearances/TAppearancesManager.h"
#include "creatures/TCreatureMovementSpeedCalculator.h"
#include "worldmap/TCreatureProtocolMessageHandler.h"
#include "creatures/TCreatureStorage.h"
#include "effects/TEffectStorage.h"
#include "protocol/TProtocolMessageQueue.h"
#include "worldmap/overlays/TAmbientLightStorage.h"
#include "worldmap/TWorldMapStorage.h"
#include "worldmap/TWorldMapViewport.h"
#include "worldmap/TWorldmapProtocolMessageHandler.h"

#include "protobuf/gameserver_container_trade_social_metatypes.h"
#include "protobuf/gameserver_envelope.pb.h"
#include "protobuf/gameserver_map.pb.h"
#include "protobuf/gameserver_map_metatypes.h"
#include "protobuf/gameserver_market_store_metatypes.h"
#include "protobuf/gameserver_player_chat_metatypes.h"
#include "protobuf/gameserver_session_metatypes.h"
#include "protobuf/map.pb.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <utility>

namespace {

using zarno::appearances::EAppearanceKind;
using zarno::appearances::TAppearanceType;

// Objects 100-139 in five flavours (ground, border, bottom, top, plain), outfits 128-135 and effects 1-9;
// every other id is unknown, as an id the appearances file lacks.
class TFuzzAppearancesManager : public zarno::appearances::TAppearancesManager
{
public:
    // Fills the table in three passes, one for each kind, and writes to it nowhere else. Messages
    // that name one of these ids get past the appearance lookup, while the remaining ids take the
    // failing path in appearanceType().
    TFuzzAppearancesManager()
    {
        // The remainder of the id by 5 picks the flavour, so neighbouring ids differ: 100 is
        // ground, 101 border, 102 bottom, 103 top and 104 plain, then 105 is ground again. The
        // forty ids give eight of each flavour.
        for (quint16 Id = 100; Id < 140; ++Id) {
            // The map keeps the address of a type that m_Types hands out, not a copy, so a type
            // must stay where it is for as long as the table is in use. The key holds the kind
            // besides the id because the ranges overlap: 130 is both a ground object and an
            // outfit.
            m_Known[{ EAppearanceKind::OBJECT, Id }] = &m_Types.type(Id, [Id](TAppearanceType& Type) {
                switch (Id % 5) {
                // Ground is the one flavour that sets two values, the flag and its waypoints; all
                // ground ids share the same 150, so the fuzzer cannot vary it through the choice
                // of id.
                case 0:
                    Type.hasBank = true;
                    Type.bankWaypoints = 150;
                    break;
                case 1:
                    Type.clip = true;
                    break;
                case 2:
                    Type.bottom = true;
                    break;
                case 3:
                    Type.top = true;
                    break;
                default:
                    break;
                }
            });
        }
        // Ends before 136, so outfit 135 is known and 136 is not, although 136 is still a known
        // object.
        for (quint16 Id = 128; Id < 136; ++Id)
            m_Known[{ EAppearanceKind::OUTFIT, Id }] = &m_Types.type(Id, [](TAppearanceType& Type) {
                // Both the idle and the moving group exist on every outfit, each with
                // default-constructed sprite information, so a lookup of either group finds an
                // entry.
                Type.addFrameGroup(zarno::appearances::EFrameGroup::OUTFIT_IDLE,
                    zarno::appearances::TAppearanceTypeSpritesInfo());
                Type.addFrameGroup(zarno::appearances::EFrameGroup::OUTFIT_MOVING,
                    zarno::appearances::TAppearanceTypeSpritesInfo());
            });
        // Effects need no set-up function: their types stay as m_Types makes them. Id 0 is left
        // out and so counts as unknown.
        for (quint16 Id = 1; Id < 10; ++Id)
            m_Known[{ EAppearanceKind::EFFECT, Id }] = &m_Types.type(Id);
    }

    // Answers from the table and leaves every other pair of kind and id to the base class. An
    // object id asked for as an effect is unknown too, since the kind is part of the key.
    const TAppearanceType& appearanceType(EAppearanceKind Kind, const quint16& Id) const override
    {
        // Uses find() because operator[] would not compile in a const method, and on a mutable map
        // it would insert a null pointer for each unknown id.
        const auto Found = m_Known.find({ Kind, Id });
        if (Found == m_Known.end())
            return TAppearancesManager::appearanceType(Kind, Id); // throws as for an unknown id
        return *Found->second;
    }
    // Reads the same table as appearanceType(), so the two agree: whenever this returns true,
    // appearanceType() answers without turning to the base class. Keep both on m_Known if either
    // changes.
    bool hasAppearanceType(EAppearanceKind Kind, const quint16& Id) const override
    {
        return m_Known.count({ Kind, Id }) != 0;
    }

private:
    // Declared before m_Known, whose pointers lead to types obtained from here, so it is destroyed
    // after the map.
    testsupport::TTestAppearanceTypes m_Types;
    // The pointers do not own their types, and the constructor stores no null among them, which is
    // why appearanceType() dereferences without a check.
    std::map<std::pair<EAppearanceKind, quint16>, const TAppearanceType*> m_Known;
};

// The appearance table, made once: nothing writes to it, and making it took a third of each input's time.
std::shared_ptr<TFuzzAppearancesManager> fuzzAppearances()
{
    // Made on the first call and held until the process ends. Each input's factory shares this one
    // table, so it must stay unchanged after construction, or one input could influence the next.
    static const auto pAppearances = std::make_shared<TFuzzAppearancesManager>();
    return pAppearances;
}

// The objects the session makes for its world-map model and its two handlers, connected the same way.
struct TWorldModel
{
    // The member initialisers have all run by the time this body starts, so both handlers and the
    // queue exist before they are connected. No connection type is given, so Qt calls a handler
    // directly, inside the emit, when the emitting thread is also the receiver's thread.
    TWorldModel()
    {
        // Set before the first message arrives, so every input starts from a map with zero
        // additional columns and rows.
        pWorldMap->setAdditionalColumns(0, 0);
        pWorldMap->setAdditionalRows(0, 0);
        using zarno::protocol::TProtocolMessageQueue;
        using TMap = zarno::worldmap::TWorldmapProtocolMessageHandler;
        using TCreatures = zarno::creatures::TCreatureProtocolMessageHandler;
        // Points at a member of this object, so the connections are tied to this instance's
        // address; the model has to be used where it was constructed.
        const auto* pMap = &MapHandler;
        // This local hides the member of the same name: in this body pCreatures is the creature
        // message handler, while the member is the creature storage.
        auto* pCreatures = pCreatureHandler.get();
        // From here to the time message the receiver is the map handler. A queue signal without a
        // connect line here reaches neither handler through this constructor.
        QObject::connect(&Queue, &TProtocolMessageQueue::receivedFullMapMessage, pMap, &TMap::handleFullMapMessage);
        QObject::connect(&Queue, &TProtocolMessageQueue::receivedLeftColumnMessage, pMap, &TMap::handleLeftColumnMessage);
        QObject::connect(&Queue, &TProtocolMessageQueue::receivedRightColumnMessage, pMap, &TMap::handleRightColumnMessage);
        QObject::connect(&Queue, &TProtocolMessageQueue::receivedTopRowMessage, pMap, &TMap::handleTopRowMessage);
        QObject::connect(&Queue, &TProtocolMessageQueue::receivedBottomRowMessage, pMap, &TMap::handleBottomRowMessage);
        QObject::connect(&Queue, &TProtocolMessageQueue::receivedTopFloorMessage, pMap, &TMap::handleTopFloorMessage);
        QObject::connect(&Queue, &TProtocolMessageQueue::receivedBottomFloorMessage, pMap, &TMap::handleBottomFloorMessage);
        QObject::connect(&Queue, &TProtocolMessageQueue::receivedFieldDataMessage, pMap, &TMap::handleFieldDataMessage);
        QObject::connect(&Queue, &TProtocolMessageQueue::receivedCreateOnMapMessage, pMap, &TMap::handleCreateOnMapMessage);
        QObject::connect(&Queue, &TProtocolMessageQueue::receivedChangeOnMapMessage, pMap, &TMap::handleChangeOnMapMessage);
        QObject::connect(&Queue, &TProtocolMessageQueue::receivedDeleteOnMapMessage, pMap, &TMap::handleDeleteOnMapMessage);
        QObject::connect(&Queue, &TProtocolMessageQueue::receivedAmbientLightMessage, pMap, &TMap::handleAmbientLightMessage);
        QObject::connect(&Queue, &TProtocolMessageQueue::receivedZarnoTimeMessage, pMap, &TMap::handleZarnoTimeMessage);
        // The remaining signals go to the creature handler, among them the login and session dump
        // start messages, which the map handler is not connected to.
        QObject::connect(&Queue, &TProtocolMessageQueue::receivedMoveCreatureMessage, pCreatures,
            &TCreatures::handleMoveCreatureMessage);
        QObject::connect(&Queue, &TProtocolMessageQueue::receivedLoginSuccessMessage, pCreatures,
            &TCreatures::handleLoginSuccessMessage);
        QObject::connect(&Queue, &TProtocolMessageQueue::receivedSessionDumpStartMessage, pCreatures,
            &TCreatures::handleSessionDumpStartMessage);
        QObject::connect(&Queue, &TProtocolMessageQueue::receivedCreatureUpdateMessage, pCreatures,
            &TCreatures::handleCreatureUpdateMessage);
        QObject::connect(&Queue, &TProtocolMessageQueue::receivedCreatureOutfitMessage, pCreatures,
            &TCreatures::handleCreatureOutfitMessage);
        QObject::connect(&Queue, &TProtocolMessageQueue::receivedCreatureHealthMessage, pCreatures,
            &TCreatures::handleCreatureHealthMessage);
        QObject::connect(&Queue, &TProtocolMessageQueue::receivedCreatureSpeedMessage, pCreatures,
            &TCreatures::handleCreatureSpeedMessage);
        QObject::connect(&Queue, &TProtocolMessageQueue::receivedCreatureSkullMessage, pCreatures,
            &TCreatures::handleCreatureSkullMessage);
        QObject::connect(&Queue, &TProtocolMessageQueue::receivedCreaturePartyMessage, pCreatures,
            &TCreatures::handleCreaturePartyMessage);
        QObject::connect(&Queue, &TProtocolMessageQueue::receivedInspectionStateMessage, pCreatures,
            &TCreatures::handleInspectionStateMessage);
        QObject::connect(&Queue, &TProtocolMessageQueue::receivedCreatureUnpassMessage, pCreatures,
            &TCreatures::handleCreatureUnpassMessage);
        QObject::connect(&Queue, &TProtocolMessageQueue::receivedCreatureMarksMessage, pCreatures,
            &TCreatures::handleCreatureMarksMessage);
        QObject::connect(&Queue, &TProtocolMessageQueue::receivedCreatureDataMessage, pCreatures,
            &TCreatures::handleCreatureDataMessage);
        QObject::connect(&Queue, &TProtocolMessageQueue::receivedCreatureLightMessage, pCreatures,
            &TCreatures::handleCreatureLightMessage);
        QObject::connect(&Queue, &TProtocolMessageQueue::receivedClearTargetMessage, pCreatures,
            &TCreatures::handleClearTargetMessage);
    }

    // First, so that it outlives every instance it made.
    std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> pFactory =
        std::make_shared<zarno::appearances::TAppearanceInstanceFactory>(fuzzAppearances());
    // One clock serves the map storage and both handlers, so they agree on the time, and it moves
    // only when the fuzz loop advances it. It must stay above pWorldMap, since members are
    // initialised in declaration order and the storage takes it as an argument.
    std::shared_ptr<testsupport::TManualClock> pClock = std::make_shared<testsupport::TManualClock>();
    std::shared_ptr<zarno::worldmap::TWorldMapStorage> pWorldMap = std::make_shared<zarno::worldmap::TWorldMapStorage>(
        std::make_shared<zarno::creatures::TCreatureMovementSpeedCalculator>(), pClock);
    std::shared_ptr<zarno::worldmap::TAmbientLightStorage> pLight =
        std::make_shared<zarno::worldmap::TAmbientLightStorage>(0);
    // Passed to both handlers, so creatures that arrive by map messages and by creature messages
    // meet in one storage.
    std::shared_ptr<zarno::creatures::TCreatureStorage> pCreatures =
        std::make_shared<zarno::creatures::TCreatureStorage>();
    std::shared_ptr<zarno::effects::TEffectStorage> pEffects = std::make_shared<zarno::effects::TEffectStorage>(400);
    std::shared_ptr<zarno::worldmap::TWorldMapViewport> pViewport = std::make_shared<zarno::worldmap::TWorldMapViewport>();
    // Declared after the map, storage, factory and clock that it takes, and before MapHandler,
    // which takes this handler in turn. Moving it would pass empty pointers on.
    std::shared_ptr<zarno::creatures::TCreatureProtocolMessageHandler> pCreatureHandler =
        std::make_shared<zarno::creatures::TCreatureProtocolMessageHandler>(pWorldMap, pCreatures, pFactory, pClock);
    zarno::worldmap::TWorldmapProtocolMessageHandler MapHandler { pWorldMap, pLight, pCreatures, pEffects, pFactory,
        pClock, pViewport, pCreatureHandler };
    // Declared last, so it is destroyed first: the sender and its connections are gone before the
    // handlers they lead to.
    zarno::protocol::TProtocolMessageQueue Queue { nullptr };
};

namespace wire = zarno::protobuf::protocol;

// The server's bytes carry x and y in 16 bits and z in 8: a coordinate wider than that never reaches the world
// model, so the fuzzer's are cut to those widths (every place a coordinate travels in the connected messages).
void boundCoordinate(wire::Coordinate* pCoordinate)
{
    // Each field is tested first because setting it would make an absent coordinate part present,
    // and the handlers would then see a different message. The mask wraps rather than clamps: x =
    // 0x12345 becomes 0x2345, and z = 0x107 becomes 7.
    if (pCoordinate->has_x())
        pCoordinate->set_x(pCoordinate->x() & 0xFFFFu);
    if (pCoordinate->has_y())
        pCoordinate->set_y(pCoordinate->y() & 0xFFFFu);
    if (pCoordinate->has_z())
        pCoordinate->set_z(pCoordinate->z() & 0xFFu);
}

// Cuts the coordinates held in an instance's extensions. The checks are independent rather than
// exclusive, because protobuf lets one message carry several extensions at once. Presence is
// tested through the const accessors first, since MutableExtension() would add a payload that was
// not there.
void boundInstance(wire::AppearanceInstance* pInstance)
{
    if (pInstance->HasExtension(wire::GraphicalEffectAppearanceInstance::payload)
        && pInstance->GetExtension(wire::GraphicalEffectAppearanceInstance::payload).has_coordinate())
        boundCoordinate(
            pInstance->MutableExtension(wire::GraphicalEffectAppearanceInstance::payload)->mutable_coordinate());
    // A missile has two ends, and either may be missing, so each is tested on its own.
    if (pInstance->HasExtension(wire::MissileEffectAppearanceInstance::payload)) {
        auto* pMissile = pInstance->MutableExtension(wire::MissileEffectAppearanceInstance::payload);
        if (pMissile->has_source())
            boundCoordinate(pMissile->mutable_source());
        if (pMissile->has_target())
            boundCoordinate(pMissile->mutable_target());
    }
    if (pInstance->HasExtension(wire::SoundEffectAppearanceInstance::payload)
        && pInstance->GetExtension(wire::SoundEffectAppearanceInstance::payload).has_coordinate())
        boundCoordinate(
            pInstance->MutableExtension(wire::SoundEffectAppearanceInstance::payload)->mutable_coordinate());
}

// Changes the fields in place: the instances lying on each one, and the coordinate its extra data
// may carry.
void boundFields(wire::MapFields* pFields)
{
    for (wire::MapField& Field : *pFields->mutable_fields()) {
        for (wire::AppearanceInstance& Instance : *Field.mutable_instances())
            boundInstance(&Instance);
        if (Field.HasExtension(wire::MapFieldExtraData::payload)
            && Field.GetExtension(wire::MapFieldExtraData::payload).has_coordinate())
            boundCoordinate(Field.MutableExtension(wire::MapFieldExtraData::payload)->mutable_coordinate());
    }
}

// An area holds its own coordinate and, optionally, field data, which comes either as parsed
// fields or as serialised bytes. Both forms end up in boundFields().
void boundArea(wire::MapArea* pArea)
{
    if (pArea->has_coordinate())
        boundCoordinate(pArea->mutable_coordinate());
    // Without this return, mutable_field_data() would create empty field data in an area that had
    // none.
    if (!pArea->has_field_data())
        return;
    wire::MapFieldData* pData = pArea->mutable_field_data();
    if (pData->has_fields()) {
        boundFields(pData->mutable_fields());
    } else if (pData->has_serialized_fields()) {
        // Coordinates inside serialised bytes cannot be masked where they lie, so the bytes are
        // parsed, cut and written back.
        wire::MapFields Fields;
        // The result is ignored on purpose of the flow here: when the bytes are malformed,
        // whatever was parsed is bounded and re-encoded, so the handler gets that re-encoding
        // instead of the fuzzer's original bytes. The partial calls skip the check for required
        // fields, which fuzzed input may well lack.
        Fields.ParsePartialFromString(pData->serialized_fields());
        boundFields(&Fields);
        pData->set_serialized_fields(Fields.SerializePartialAsString());
    }
}

// Visits the payloads that can carry a coordinate and cuts each one in place. It has to run before
// the message is queued. A message type that gains a coordinate, or a newly connected one that has
// one, needs a branch here, or wider values will reach the model.
void boundCoordinates(wire::GameserverMessage& Message)
{
    if (Message.HasExtension(wire::GameserverMessageFullMap::payload)) {
        auto* pMap = Message.MutableExtension(wire::GameserverMessageFullMap::payload);
        if (pMap->has_area())
            boundArea(pMap->mutable_area());
        if (pMap->has_position())
            boundCoordinate(pMap->mutable_position());
    }
    // Rows, columns and floors hold their coordinates inside an area alone, so these six branches
    // have the same form and differ only in the payload type.
    if (Message.HasExtension(wire::GameserverMessageTopRow::payload)
        && Message.GetExtension(wire::GameserverMessageTopRow::payload).has_area())
        boundArea(Message.MutableExtension(wire::GameserverMessageTopRow::payload)->mutable_area());
    if (Message.HasExtension(wire::GameserverMessageRightColumn::payload)
        && Message.GetExtension(wire::GameserverMessageRightColumn::payload).has_area())
        boundArea(Message.MutableExtension(wire::GameserverMessageRightColumn::payload)->mutable_area());
    if (Message.HasExtension(wire::GameserverMessageBottomRow::payload)
        && Message.GetExtension(wire::GameserverMessageBottomRow::payload).has_area())
        boundArea(Message.MutableExtension(wire::GameserverMessageBottomRow::payload)->mutable_area());
    if (Message.HasExtension(wire::GameserverMessageLeftColumn::payload)
        && Message.GetExtension(wire::GameserverMessageLeftColumn::payload).has_area())
        boundArea(Message.MutableExtension(wire::GameserverMessageLeftColumn::payload)->mutable_area());
    if (Message.HasExtension(wire::GameserverMessageTopFloor::payload)
        && Message.GetExtension(wire::GameserverMessageTopFloor::payload).has_area())
        boundArea(Message.MutableExtension(wire::GameserverMessageTopFloor::payload)->mutable_area());
    if (Message.HasExtension(wire::GameserverMessageBottomFloor::payload)
        && Message.GetExtension(wire::GameserverMessageBottomFloor::payload).has_area())
        boundArea(Message.MutableExtension(wire::GameserverMessageBottomFloor::payload)->mutable_area());
    // Like the full map, this payload carries a position beside its area, and each can be present
    // without the other.
    if (Message.HasExtension(wire::GameserverMessageFieldData::payload)) {
        auto* pField = Message.MutableExtension(wire::GameserverMessageFieldData::payload);
        if (pField->has_area())
            boundArea(pField->mutable_area());
        if (pField->has_position())
            boundCoordinate(pField->mutable_position());
    }
    // The new object needs cutting as well as its position, because an instance can bring
    // coordinates in its own extensions.
    if (Message.HasExtension(wire::GameserverMessageCreateOnMap::payload)) {
        auto* pCreate = Message.MutableExtension(wire::GameserverMessageCreateOnMap::payload);
        if (pCreate->has_position())
            boundCoordinate(pCreate->mutable_position());
        if (pCreate->has_object())
            boundInstance(pCreate->mutable_object());
    }
    if (Message.HasExtension(wire::GameserverMessageChangeOnMap::payload)) {
        auto* pChange = Message.MutableExtension(wire::GameserverMessageChangeOnMap::payload);
        if (pChange->has_position())
            boundCoordinate(pChange->mutable_position());
        if (pChange->has_object())
            boundInstance(pChange->mutable_object());
    }
    if (Message.HasExtension(wire::GameserverMessageDeleteOnMap::payload)) {
        // The position here is a message that wraps an optional coordinate, hence the second
        // presence test and one more step down than in the create and change branches.
        auto* pDelete = Message.MutableExtension(wire::GameserverMessageDeleteOnMap::payload);
        if (pDelete->has_position() && pDelete->position().has_coordinate())
            boundCoordinate(pDelete->mutable_position()->mutable_coordinate());
    }
    if (Message.HasExtension(wire::GameserverMessageMoveCreature::payload)) {
        auto* pMove = Message.MutableExtension(wire::GameserverMessageMoveCreature::payload);
        if (pMove->has_from_position())
            boundCoordinate(pMove->mutable_from_position());
        if (pMove->has_to_position())
            boundCoordinate(pMove->mutable_to_position());
    }
    if (Message.HasExtension(wire::GameserverMessageGraphicalEffects::payload)) {
        // Effects are a repeated field, so an empty list simply runs the loop zero times.
        for (auto& Effect :
            *Message.MutableExtension(wire::GameserverMessageGraphicalEffects::payload)->mutable_effects())
            boundInstance(&Effect);
    }
    if (Message.HasExtension(wire::GameserverMessageRemoveGraphicalEffect::payload)
        && Message.GetExtension(wire::GameserverMessageRemoveGraphicalEffect::payload).has_effect())
        boundInstance(
            Message.MutableExtension(wire::GameserverMessageRemoveGraphicalEffect::payload)->mutable_effect());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t Size)
{
    // Comes before the model because its QObjects and the handlers' logging should find the
    // application and the log rules in place; the helper is called for every input but sets up
    // once.
    fuzz::setUpCoreApplicationOnce("world_model_fuzz", fuzz::SilentLogRules);
    // A new model for each input keeps the map, creatures and clock of one input out of the next,
    // so a failure can be repeated from its input alone. Within an input all records act on this
    // one model, so later messages meet the state that earlier ones left.
    TWorldModel Model;
    fuzz::forEachLengthPrefixedRecord(pData, Size, [&Model](const uint8_t* pRecord, size_t Length) {
        // Each record gets its own message, as ownership passes to the queue below and a handler
        // may hold on to the pointer.
        auto pMessage = std::make_shared<zarno::protobuf::protocol::GameserverMessage>();
        // As the translator reads a serialised message: whatever part of it parses.
        pMessage->ParsePartialFromArray(pRecord, int(Length));
        // Must stand between parsing and queueing: earlier there is nothing to cut, and later the
        // pointer has been moved from.
        boundCoordinates(*pMessage);
        // Time moves before each message, whether or not the message then fails: the first is
        // handled at 50 ms after the start, the third at 150 ms. Without this step no time would
        // pass between messages.
        Model.pClock->advanceMilliseconds(50);
        try {
            // An exception gives up the current message only. Changes made before it was thrown
            // stay in the model, so the following records also exercise half-applied updates.
            // Anything not derived from std::exception leaves the target and ends the run.
            Model.Queue.enqueueGameserverMessage(std::move(pMessage));
        } catch (const std::exception&) {
            // The packet processor reports the failure and goes on with the next packet.
        }
    });
    // Zero is libFuzzer's value for an input that ran normally; failures show as crashes,
    // sanitiser reports or escaping exceptions, not through this result.
    return 0;
}
