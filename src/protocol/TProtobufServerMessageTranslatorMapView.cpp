// The map around the player, the strips and floors that come into view as the player moves, single fields,
// objects appearing, changing, disappearing and moving, effects, light and the world time.

#include "protocol/TProtobufServerMessageTranslator.h"

#include "protobuf/creature.pb.h"
#include "protobuf/gameserver_envelope.pb.h"
#include "protobuf/gameserver_map.pb.h"
#include "protobuf/gameserver_market_store.pb.h"
#include "protobuf/map.pb.h"
#include "protobuf/map_base.pb.h"
#include "protobuf/payload_objects.pb.h"
#include "protocol/ServerMessageReading.h"
#include "protocol/TProtocolReader.h"
#include "protocol/types/MapAreas.h"
#include "shared/io/TIODeviceReader.h"
#include "shared/geometry/TWorldMapCuboid.h"

namespace zarno::protocol {

using namespace zarno::protobuf::protocol;
using zarno::worldmap::TWorldMapCoordinate;
using zarno::worldmap::TWorldMapCuboid;

namespace {

// Effect offsets count fields row by row in rows of this width, always from the message's start position.
constexpr int EffectRowWidth = 18;
// Stands where a position's x would be, so the first 16 bits choose between a creature id and a
// field. A field whose x is 65535 therefore can't be named in the messages that test for it.
constexpr quint16 CreatureByIdentifier = 0xFFFF;

} // namespace

// Picks the reader by message type and lets it fill the payload in place. False means the type
// belongs to another group; in that case nothing has been added to the envelope or read from the
// device, so the caller can go on to try another reader.
bool TProtobufServerMessageTranslator::readMapViewPayload(quint8 Type, GameserverMessage& Envelope)
{
    switch (Type) {
    case GAMESERVER_MESSAGE_TYPE_FULLMAP:
        readFullMap(addPayload<GameserverMessageFullMap>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_TOPROW:
        readTopRow(addPayload<GameserverMessageTopRow>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_RIGHTROW:
        readRightColumn(addPayload<GameserverMessageRightColumn>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_BOTTOMROW:
        readBottomRow(addPayload<GameserverMessageBottomRow>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_LEFTROW:
        readLeftColumn(addPayload<GameserverMessageLeftColumn>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_TOPFLOOR:
        readTopFloor(addPayload<GameserverMessageTopFloor>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_BOTTOMFLOOR:
        readBottomFloor(addPayload<GameserverMessageBottomFloor>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_FIELDDATA:
        readFieldData(addPayload<GameserverMessageFieldData>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_CREATEONMAP:
        readCreateOnMap(addPayload<GameserverMessageCreateOnMap>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_CHANGEONMAP:
        readChangeOnMap(addPayload<GameserverMessageChangeOnMap>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_DELETEONMAP:
        readDeleteOnMap(addPayload<GameserverMessageDeleteOnMap>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_MOVECREATURE:
        readMoveCreature(addPayload<GameserverMessageMoveCreature>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_AMBIENTE:
        // Light and world time share one reader, so a change to readBytePair reaches both
        // messages.
        readBytePair(addPayload<GameserverMessageAmbientLight>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_ZARNOTIME:
        readBytePair(addPayload<GameserverMessageZarnoTime>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_GRAPHICALEFFECTS:
        readGraphicalEffects(addPayload<GameserverMessageGraphicalEffects>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_REMOVEGRAPHICALEFFECT:
        readRemoveGraphicalEffect(addPayload<GameserverMessageRemoveGraphicalEffect>(Envelope));
        return true;
    default:
        return false;
    }
}

// Shifts the remembered centre, which later strips and floors build on. From (100, 200, 7), the
// deltas (1, 1, -1) give (101, 201, 6). The range of the result isn't checked here.
void TProtobufServerMessageTranslator::moveMapCentre(qint32 DeltaX, qint32 DeltaY, qint32 DeltaZ)
{
    m_MapCentre = TWorldMapCoordinate(m_MapCentre.x + DeltaX, m_MapCentre.y + DeltaY, m_MapCentre.z + DeltaZ);
}

void TProtobufServerMessageTranslator::readFullMap(GameserverMessageFullMap& Message)
{
    // Sets the centre outright, where the strip and floor messages below merely shift it. It has
    // to be stored before the area is worked out, and it clears whatever drift earlier shifts
    // could have left.
    m_MapCentre = m_pProtocolReader->readPosition(TProtocolReader::NoPreReadX);
    setCoordinate(*Message.mutable_position(), m_MapCentre);
    readMapArea(*Message.mutable_area(), zarno::worldmap::mapAreaAround(m_MapCentre));
}

// The strip arrives without a position of its own, so its place follows from the tracked centre
// alone. Each strip message must be read once and in order; a skipped or repeated one would put
// all later strips one field off until the next full map.
void TProtobufServerMessageTranslator::readLeftColumn(GameserverMessageLeftColumn& Message)
{
    // The centre moves before the area is computed: with x at 100 the column is worked out from
    // 99. Swapping the two steps would place the fields one column too far right.
    moveMapCentre(-1, 0, 0);
    readMapArea(*Message.mutable_area(), zarno::worldmap::leftColumnArea(m_MapCentre));
}

void TProtobufServerMessageTranslator::readRightColumn(GameserverMessageRightColumn& Message)
{
    // Mirrors the left column: x grows by one first, and the column on the right is taken from the
    // new centre.
    moveMapCentre(1, 0, 0);
    readMapArea(*Message.mutable_area(), zarno::worldmap::rightColumnArea(m_MapCentre));
}

void TProtobufServerMessageTranslator::readTopRow(GameserverMessageTopRow& Message)
{
    // y grows downwards, so a new row at the top means a smaller y: 200 becomes 199 before the
    // row's area is computed.
    moveMapCentre(0, -1, 0);
    readMapArea(*Message.mutable_area(), zarno::worldmap::topRowArea(m_MapCentre));
}

void TProtobufServerMessageTranslator::readBottomRow(GameserverMessageBottomRow& Message)
{
    // Undoes the shift of a top row, so one step up and one step down bring the centre back to the
    // same y.
    moveMapCentre(0, 1, 0);
    readMapArea(*Message.mutable_area(), zarno::worldmap::bottomRowArea(m_MapCentre));
}

void TProtobufServerMessageTranslator::readTopFloor(GameserverMessageTopFloor& Message)
{
    // One floor up keeps the same line of sight: one field down and right on the floor above.
    moveMapCentre(1, 1, -1);
    // Worked out from the shifted centre, whose z is already the upper floor's; z gets smaller on
    // the way up, so a centre on floor 7 is on 6 here.
    readMapArea(*Message.mutable_area(), zarno::worldmap::topFloorArea(m_MapCentre));
}

void TProtobufServerMessageTranslator::readBottomFloor(GameserverMessageBottomFloor& Message)
{
    // The exact reverse of the shift for a top floor: (101, 201, 6) goes back to (100, 200, 7).
    // The two must stay opposites, or changing floors up and down would let the centre wander
    // sideways.
    moveMapCentre(-1, -1, 1);
    readMapArea(*Message.mutable_area(), zarno::worldmap::bottomFloorArea(m_MapCentre));
}

// Carries its own position and leaves the map centre alone, so it can arrive between strips
// without disturbing them.
void TProtobufServerMessageTranslator::readFieldData(GameserverMessageFieldData& Message)
{
    const TWorldMapCoordinate Position = m_pProtocolReader->readPosition(TProtocolReader::NoPreReadX);
    setCoordinate(*Message.mutable_position(), Position);
    // The area is built from the one position, which lets a single field go through the same
    // reader as whole strips.
    readMapArea(*Message.mutable_area(), TWorldMapCuboid(Position));
}

// Reads position, stack position and object in wire order. None of them has a tag on the wire, so
// the order of these calls is the format.
void TProtobufServerMessageTranslator::readCreateOnMap(GameserverMessageCreateOnMap& Message)
{
    setCoordinate(*Message.mutable_position(), m_pProtocolReader->readPosition(TProtocolReader::NoPreReadX));
    Message.set_stack_position(m_pDeviceReader->readUInt8());
    readObject(*Message.mutable_object(), 0);
}

void TProtobufServerMessageTranslator::readChangeOnMap(GameserverMessageChangeOnMap& Message)
{
    // Read apart from the rest of the position because its value decides which of the two forms
    // follows.
    const quint16 X = m_pDeviceReader->readUInt16();
    if (X == CreatureByIdentifier) {
        // Held in a local while the object is read, because the id is written afterwards and must
        // win over one the object block may have set.
        const quint32 CreatureId = m_pDeviceReader->readUInt32();
        readObject(*Message.mutable_object(), 0);
        // The creature named up front is the one changed, whatever the block says.
        Message.mutable_object()->MutableExtension(CreatureData::payload)->set_id(CreatureId);
        // Leaves position and stack position unset, so their absence tells a consumer that the
        // creature was named by id.
        return;
    }
    // x is already off the stream, so it is handed over instead of NoPreReadX. Reading it again
    // would take y for x and shift everything behind it by two bytes.
    setCoordinate(*Message.mutable_position(), m_pProtocolReader->readPosition(X));
    Message.set_stack_position(m_pDeviceReader->readUInt8());
    readObject(*Message.mutable_object(), 0);
}

// Fills either the creature id or the position message, which here holds coordinate and stack
// position together. Unlike a change, no object follows in either form.
void TProtobufServerMessageTranslator::readDeleteOnMap(GameserverMessageDeleteOnMap& Message)
{
    const quint16 X = m_pDeviceReader->readUInt16();
    if (X == CreatureByIdentifier) {
        Message.set_creature_id(m_pDeviceReader->readUInt32());
        return;
    }
    auto& Position = *Message.mutable_position();
    setCoordinate(*Position.mutable_coordinate(), m_pProtocolReader->readPosition(X));
    Position.set_stack_position(m_pDeviceReader->readUInt8());
}

// The creature's old place comes in two forms, but the target follows both, so there is no early
// return as in the change and delete readers. The map centre isn't touched here; the strip and
// floor messages move it.
void TProtobufServerMessageTranslator::readMoveCreature(GameserverMessageMoveCreature& Message)
{
    const quint16 X = m_pDeviceReader->readUInt16();
    if (X == CreatureByIdentifier) {
        Message.set_creature_id(m_pDeviceReader->readUInt32());
    } else {
        setCoordinate(*Message.mutable_from_position(), m_pProtocolReader->readPosition(X));
        Message.set_from_stack_position(m_pDeviceReader->readUInt8());
    }
    setCoordinate(*Message.mutable_to_position(), m_pProtocolReader->readPosition(TProtocolReader::NoPreReadX));
}

// Runs through entries that each open with a kind byte, until kind 0 ends the list; there is no
// count up front. Offset, current field and delay live across entries, so the meaning of an entry
// depends on those before it.
void TProtobufServerMessageTranslator::readGraphicalEffects(GameserverMessageGraphicalEffects& Message)
{
    const TWorldMapCoordinate Start = m_pProtocolReader->readPosition(TProtocolReader::NoPreReadX);
    TWorldMapCoordinate Current = Start;
    quint32 Offset = 0;
    quint32 Delay = 0;
    for (;;) {
        const quint8 Kind = m_pDeviceReader->readUInt8();
        switch (Kind) {
        case 0:
            return;
        case 1:
            // Steps add up from the start and not from the current field. With the start at (100,
            // 200), steps of 20 and 20 make 40, which is 2 full rows of 18 and 4 fields: (104,
            // 202). One step covers at most 255 fields, so longer ways take several entries.
            Offset += m_pDeviceReader->readUInt8();
            Current = TWorldMapCoordinate(Start.x + static_cast<qint32>(Offset % EffectRowWidth),
                Start.y + static_cast<qint32>(Offset / EffectRowWidth), Start.z);
            break;
        case 2:
            // A delay for the next graphical effect only.
            Delay = m_pDeviceReader->readUInt16();
            break;
        case 3: {
            auto& Effect = *Message.add_effects();
            Effect.set_id(m_pDeviceReader->readUInt16());
            auto& Graphical = *Effect.MutableExtension(GraphicalEffectAppearanceInstance::payload);
            setCoordinate(*Graphical.mutable_coordinate(), Current);
            Graphical.set_delay(Delay);
            Delay = 0;
            break;
        }
        case 4:
        case 5: {
            auto& Effect = *Message.add_effects();
            Effect.set_id(m_pDeviceReader->readUInt16());
            // Signed offsets from the current field, -128 to 127 each. Two statements fix the
            // order of the reads; inside the constructor's parentheses C++ would leave it open
            // which byte is read first.
            const qint8 DeltaX = m_pDeviceReader->readInt8();
            const qint8 DeltaY = m_pDeviceReader->readInt8();
            const TWorldMapCoordinate Target(Current.x + DeltaX, Current.y + DeltaY, Current.z);
            // 4 flies from the current field to the target; 5 comes from the target towards the current field.
            auto& Missile = *Effect.MutableExtension(MissileEffectAppearanceInstance::payload);
            // With the current field at (104, 202) and offsets -3 and 1, the other end is (101,
            // 203). Kind 4 starts at (104, 202), kind 5 at (101, 203). The current field stays
            // where it was for the next entry.
            setCoordinate(*Missile.mutable_source(), Kind == 4 ? Current : Target);
            setCoordinate(*Missile.mutable_target(), Kind == 4 ? Target : Current);
            // A missile uses up a waiting delay without storing it. A sound leaves the delay
            // alone, so it still reaches a graphical effect that comes after the sound.
            Delay = 0;
            break;
        }
        case 6:
        case 7: {
            // Sounds have no appearance type of their own.
            auto& Sound = *Message.add_effects()->MutableExtension(SoundEffectAppearanceInstance::payload);
            // Kind 7 has one byte more than kind 6, and it comes before the source. For kind 6 the
            // relation is set from a fixed 0.
            const quint8 Relation = Kind == 7 ? m_pDeviceReader->readUInt8() : 0;
            const quint8 Source = m_pDeviceReader->readUInt8();
            setCoordinate(*Sound.mutable_coordinate(), Current);
            Sound.set_sound_effect_id(m_pDeviceReader->readUInt16());
            setOrKeepEnum(Sound, &SoundEffectAppearanceInstance::set_missile_relation, EMissileSoundKind_IsValid,
                Relation, SoundEffectAppearanceInstance::kMissileRelationFieldNumber);
            setOrKeepEnum(Sound, &SoundEffectAppearanceInstance::set_source, ESoundSource_IsValid, Source,
                SoundEffectAppearanceInstance::kSourceFieldNumber);
            break;
        }
        default:
            // An entry kind this client does not know carries nothing it could skip.
            break;
        }
    }
}

// Names the effect to remove by field and id, using the same appearance message as an added effect
// but with no delay set.
void TProtobufServerMessageTranslator::readRemoveGraphicalEffect(GameserverMessageRemoveGraphicalEffect& Message)
{
    auto& Effect = *Message.mutable_effect();
    // The position comes first on the wire, so the inner payload is filled before the id of the
    // effect around it.
    setCoordinate(*Effect.MutableExtension(GraphicalEffectAppearanceInstance::payload)->mutable_coordinate(),
        m_pProtocolReader->readPosition(TProtocolReader::NoPreReadX));
    Effect.set_id(m_pDeviceReader->readUInt16());
}

} // namespace zarno::protocol
