// Map fields, objects with the extra data their type carries, and creatures.

#include "protocol/TProtobufServerMessageTranslator.h"

#include "protobuf/creature.pb.h"
#include "protobuf/map.pb.h"
#include "protobuf/map_base.pb.h"
#include "protobuf/protocol_enums.pb.h"
#include "protocol/ServerMessageReading.h"
#include "shared/geometry/TWorldMapCuboid.h"
#include "shared/io/TIODeviceReader.h"

#include <stdexcept>

namespace zarno::protocol {

using namespace zarno::protobuf::protocol;

// Reads a block of map fields in the order the server sends them and gives each stored field its
// own coordinate. Skipped empty fields get no entry, so Fields may hold fewer entries than the
// block has positions, and an index into it says nothing about the position.
void TProtobufServerMessageTranslator::readMapArea(MapArea& Area, const zarno::worldmap::TWorldMapCuboid& Cuboid)
{
    auto& Fields = *Area.mutable_field_data()->mutable_fields();
    const qint64 Width = Cuboid.extent.x;
    const qint64 Height = Cuboid.extent.y;
    const qint64 Depth = Cuboid.extent.z;
    // An empty block takes nothing from the reader, and the return keeps a zero extent away from
    // the modulo and division below. The field data already exists by then, with no fields in it.
    if (Width < 1 || Height < 1 || Depth < 1) {
        return;
    }
    const qint64 Total = Width * Height * Depth;
    const auto& TopLeft = Cuboid.highestTopLeftCoordinate;
    // Above ground the floors come from the surface up to the sky; underground from the top floor down.
    const bool HighestZFirst = m_MapCentre.z <= 7;
    for (qint64 Index = 0; Index < Total; ++Index) {
        auto& Field = *Fields.add_fields();
        // Y runs fastest, then X, then the floor. In a block 18 wide and 14 high, index 15 is Y 1,
        // X 1 on the first floor, and index 252 starts the second floor.
        const auto OffsetY = static_cast<qint32>(Index % Height);
        const auto OffsetX = static_cast<qint32>((Index / Height) % Width);
        const auto Floor = static_cast<qint32>((Index / (Width * Height)) % Depth);
        // With a depth of 8 above ground, the first floor sent has offset 7 and the last one 0.
        // Underground the offset equals the floor number.
        const qint32 OffsetZ = HighestZFirst ? static_cast<qint32>(Depth) - 1 - Floor : Floor;
        // A floor below the block's highest one is sheared one field up and left per floor.
        setCoordinate(*Field.MutableExtension(MapFieldExtraData::payload)->mutable_coordinate(),
            zarno::worldmap::TWorldMapCoordinate(
                TopLeft.x + OffsetX - OffsetZ, TopLeft.y + OffsetY - OffsetZ, TopLeft.z + OffsetZ));
        readFieldObjects(Field);
        // The loop's own increment comes on top: a field at index 0 that skips 3 is followed by
        // the field at index 4. A skip may run across columns and floors, since the position is
        // derived from the index alone.
        Index += Field.skip_fields();
        if (Index > Total) {
            throw std::runtime_error("Skip fields exceeds the number of fields to read");
        }
    }
}

// Reads objects until a word at or above FieldEndMarker appears. That word does two jobs, ending
// the field and carrying the skip count that readMapArea adds to its index.
void TProtobufServerMessageTranslator::readFieldObjects(MapField& Field)
{
    bool ZeroSeen = false;
    quint16 Value = m_pDeviceReader->readUInt16();
    while (Value < FieldEndMarker) {
        if (Value != 0) {
            // The word just read is already the object's id, so it is passed on. A 0 must not get
            // here, because readObject would take it as a request to read another id.
            readObject(*Field.add_instances(), Value);
        } else if (ZeroSeen) {
            throw std::runtime_error("field has more than one zero id appearance");
        } else {
            // One zero id per field is accepted and stored nowhere; a second one makes the field
            // invalid and throws.
            ZeroSeen = true;
        }
        Value = m_pDeviceReader->readUInt16();
    }
    // The end marker's low byte counts the empty fields that follow this one.
    if (const quint8 Skip = static_cast<quint8>(Value & 0xFF)) {
        // An end marker whose low byte is 5 stores a skip of 5. With a low byte of 0 the field
        // stays unset.
        Field.set_skip_fields(Skip);
    }
}

// A TypeId of 0 means the caller has not read the id yet, so it is taken from the reader. Ids that
// are creature markers lead to a creature, the others to object details.
void TProtobufServerMessageTranslator::readObject(AppearanceInstance& Object, quint16 TypeId)
{
    const quint16 Id = TypeId != 0 ? TypeId : m_pDeviceReader->readUInt16();
    Object.set_id(Id);
    if (isCreatureMarker(Id)) {
        readCreature(*Object.MutableExtension(CreatureData::payload), Id);
    } else {
        readObjectDetails(Object);
    }
}

// Reads the extra bytes that follow an object's id. The wire does not say which ones are there;
// the appearance sets decide, so they must match the server's data or the following reads are
// misaligned. A type in none of the sets has no extra bytes.
void TProtobufServerMessageTranslator::readObjectDetails(AppearanceInstance& Object)
{
    const auto Id = static_cast<quint16>(Object.id());
    const auto In = [this, Id](TAppearanceTypeSets::ESet Set) { return m_AppearanceTypeSets.contains(Set, Id); };
    // The first set that holds the type decides; a type carries at most one kind of extra data.
    if (In(TAppearanceTypeSets::Cumulative)) {
        Object.MutableExtension(CumulativeObject::payload)->set_count(m_pDeviceReader->readUInt8());
    } else if (In(TAppearanceTypeSets::Liquid)) {
        Object.MutableExtension(LiquidObject::payload)->set_liquid_type(m_pDeviceReader->readUInt8());
    } else if (In(TAppearanceTypeSets::Container)) {
        const quint8 Flags = m_pDeviceReader->readUInt8();
        // No flags means nothing more on the wire, and the object gets no container payload at
        // all.
        if (Flags == 0) {
            return;
        }
        auto& Container = *Object.MutableExtension(ContainerObject::payload);
        Container.set_flags(Flags);
        // Each flag adds one 32-bit value, and the values follow in the order of these tests. With
        // the first and third flags set, the loot categories are followed directly by the obtain
        // categories.
        if (Flags & CONTAINER_SPECIAL_DATA_LOOTCONTAINER) {
            Container.set_loot_categories(m_pDeviceReader->readUInt32());
        }
        if (Flags & CONTAINER_SPECIAL_DATA_CONTAINERCONTENTCOUNT) {
            Container.set_content_count(m_pDeviceReader->readUInt32());
        }
        if (Flags & CONTAINER_SPECIAL_DATA_OBTAINCONTAINER) {
            Container.set_obtain_categories(m_pDeviceReader->readUInt32());
        }
    } else if (In(TAppearanceTypeSets::ShowOffSocket)) {
        auto& Socket = *Object.MutableExtension(ShowOffSocketObject::payload);
        readOutfitData(*Socket.mutable_outfit(), true, true, true);
        // An outfit id of 0 is turned into an absent one, so a handler can test has_outfit_id to
        // see whether the socket shows an outfit. This must happen after readOutfitData has read
        // the outfit's bytes.
        if (Socket.outfit().has_outfit_id() && Socket.outfit().outfit_id() == 0) {
            Socket.mutable_outfit()->clear_outfit_id();
        }
        readOutfitData(*Socket.mutable_mount(), true, false, false);
        setOrKeepEnum(Socket, &ShowOffSocketObject::set_direction, ECreatureDirection_IsValid,
            m_pDeviceReader->readUInt8(), ShowOffSocketObject::kDirectionFieldNumber);
        Socket.set_show_socket(m_pDeviceReader->readBool());
    } else if (In(TAppearanceTypeSets::Upgradeable)) {
        Object.MutableExtension(UpgradeableObject::payload)->set_upgrade_tier(m_pDeviceReader->readUInt8());
    } else if (In(TAppearanceTypeSets::Wearout)) {
        auto& Wearout = *Object.MutableExtension(WearoutObject::payload);
        Wearout.set_remaining(m_pDeviceReader->readUInt32());
        Wearout.set_hidden_by_default(m_pDeviceReader->readBool());
    } else if (In(TAppearanceTypeSets::ExpireStop) || In(TAppearanceTypeSets::Expire)) {
        auto& Expire = *Object.MutableExtension(ExpireObject::payload);
        Expire.set_remaining_seconds(m_pDeviceReader->readUInt32());
        Expire.set_hidden_by_default(m_pDeviceReader->readBool());
        // Both sets share one wire layout, so whether the timer is stopped comes from the type and
        // not from the message.
        Expire.set_stopped(In(TAppearanceTypeSets::ExpireStop));
    } else if (In(TAppearanceTypeSets::DecoKit)) {
        Object.MutableExtension(DecoItemKitObject::payload)->set_decoration_id(m_pDeviceReader->readUInt16());
    }
}

// Reads a creature in one of three forms chosen by the marker. The full form introduces a
// creature, the short one updates it, and any other marker carries just the id, the direction and
// the passable state.
void TProtobufServerMessageTranslator::readCreature(CreatureData& Creature, quint16 Marker)
{
    if (Marker == FullCreatureMarker) {
        // A nonzero id names the creature that this one replaces. For 0 the field stays unset, but
        // the four bytes are consumed either way.
        if (const quint32 ReplacedId = m_pDeviceReader->readUInt32()) {
            Creature.set_replaced_id(ReplacedId);
        }
    }
    Creature.set_id(m_pDeviceReader->readUInt32());
    if (Marker == FullCreatureMarker) {
        const quint8 Type = m_pDeviceReader->readUInt8();
        setOrKeepEnum(Creature, &CreatureData::set_creature_type, ECreatureType_IsValid, Type,
            CreatureData::kCreatureTypeFieldNumber);
        // The master id sits between the type and the name, so it must be read here for a summon
        // even though the same field is read again further down.
        if (Type == PlayerSummonCreatureType) {
            Creature.set_master_id(m_pDeviceReader->readUInt32());
        }
        Creature.set_name(readString());
        Creature.set_health_percent(m_pDeviceReader->readUInt8());
    } else {
        // The short forms name a creature the client knows: the identifier stays the same.
        Creature.set_replaced_id(Creature.id());
        if (Marker == ShortCreatureMarker) {
            Creature.set_health_percent(m_pDeviceReader->readUInt8());
        }
    }
    setOrKeepEnum(Creature, &CreatureData::set_direction, ECreatureDirection_IsValid, m_pDeviceReader->readUInt8(),
        CreatureData::kDirectionFieldNumber);
    if (Marker == FullCreatureMarker || Marker == ShortCreatureMarker) {
        readOutfitData(*Creature.mutable_outfit(), true, true, true);
        readOutfitData(*Creature.mutable_mount(), true, false, false);
        Creature.set_light_intensity(m_pDeviceReader->readUInt8());
        Creature.set_light_color(m_pDeviceReader->readUInt8());
        Creature.set_speed(m_pDeviceReader->readUInt16());
        // An empty repeated field cannot show whether icons were sent. This flag separates "no
        // icons now" from a form that says nothing about icons.
        Creature.set_icons_sent(true);
        for (quint8 Count = m_pDeviceReader->readUInt8(); Count > 0; --Count) {
            readCreatureIcon(*Creature.add_other_icons());
        }
        setOrKeepEnum(Creature, &CreatureData::set_player_killer_flag, EPlayerKillerFlag_IsValid,
            m_pDeviceReader->readUInt8(), CreatureData::kPlayerKillerFlagFieldNumber);
        setOrKeepEnum(Creature, &CreatureData::set_party_flag, EPartyFlag_IsValid, m_pDeviceReader->readUInt8(),
            CreatureData::kPartyFlagFieldNumber);
        // The guild flag is part of the full form alone; reading it for the short form would
        // swallow the type byte that comes next.
        if (Marker == FullCreatureMarker) {
            setOrKeepEnum(Creature, &CreatureData::set_guild_flag, EGuildFlag_IsValid, m_pDeviceReader->readUInt8(),
                CreatureData::kGuildFlagFieldNumber);
        }
        // The full form sends the type a second time, and this later value is the one that stays.
        // For the short form it is the first.
        const quint8 Type = m_pDeviceReader->readUInt8();
        setOrKeepEnum(Creature, &CreatureData::set_creature_type, ECreatureType_IsValid, Type,
            CreatureData::kCreatureTypeFieldNumber);
        if (Type == PlayerSummonCreatureType) {
            Creature.set_master_id(m_pDeviceReader->readUInt32());
        } else if (Type == PlayerCreatureType) {
            // Keeps the last decimal digit, the base vocation: a byte of 14 is stored as 4. The
            // promotion is dropped here, unlike in the character trade data.
            setOrKeepEnum(Creature, &CreatureData::set_vocation, EVocation_IsValid, m_pDeviceReader->readUInt8() % 10,
                CreatureData::kVocationFieldNumber);
        }
        setOrKeepEnum(Creature, &CreatureData::set_npc_speech_flag, ENpcSpeechFlag_IsValid,
            m_pDeviceReader->readUInt8(), CreatureData::kNpcSpeechFlagFieldNumber);
        Creature.set_mark_color(m_pDeviceReader->readUInt8());
        Creature.set_inspection_state(m_pDeviceReader->readUInt8());
    }
    Creature.set_unpassable(m_pDeviceReader->readBool());
}

// The value comes before the kind that explains it, so both are read first and the target field is
// chosen afterwards. For a kind other than 0 or 1 neither icon is set, but the number is still
// read to keep the reader aligned.
void TProtobufServerMessageTranslator::readCreatureIcon(CreatureOtherIcons& Icon)
{
    const quint8 Value = m_pDeviceReader->readUInt8();
    const quint8 Kind = m_pDeviceReader->readUInt8();
    if (Kind == 0) {
        setOrKeepEnum(Icon, &CreatureOtherIcons::set_player_icon, EPlayericon_IsValid, Value,
            CreatureOtherIcons::kPlayerIconFieldNumber);
    } else if (Kind == 1) {
        setOrKeepEnum(Icon, &CreatureOtherIcons::set_creature_icon, ECreatureicon_IsValid, Value,
            CreatureOtherIcons::kCreatureIconFieldNumber);
    }
    Icon.set_number(m_pDeviceReader->readUInt16());
}

} // namespace zarno::protocol
