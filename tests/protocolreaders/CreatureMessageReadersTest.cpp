/*
 * Checks how creature messages become CreatureData records or, for marks and types, fields of the
 * message itself. The first test covers messages that change one aspect, together with one
 * complete creature; the second covers the update message, whose kind byte selects what is read
 * after the creature id. Expected records hold only what the bytes carry, so a field that is set
 * without cause counts as much as one that is missing. Byte values that an enumeration lacks are
 * expected in the unknown fields, under the field number they were meant for.
 */
#include "ReaderTestSupport.h"
#include "protobuf/UnknownEnumValue.h"
#include "protobuf/creature.pb.h"
#include "protobuf/gameserver_container_trade_social.pb.h"
#include "protobuf/gameserver_map.pb.h"
#include "protobuf/gameserver_session.pb.h"
#include "protobuf/protocol_enums.pb.h"

#include <gtest/gtest.h>

using namespace zarno::protobuf::protocol;

namespace {

// Sets both ids to the same number, as expected where the wire has one creature id and the rest is
// a partial record. The full creature and the update without a marker do not use it, because they
// leave replaced_id unset.
void identify(CreatureData& Creature, quint32 Id)
{
    Creature.set_replaced_id(Id);
    Creature.set_id(Id);
}

} // namespace

TEST(CreatureMessageReaders, EachMessageFillsOnlyWhatItChanges)
{
    checkMessageCases({
        { "health", wireBytes("8C 10000010 32"),
            expectedEnvelope<GameserverMessageCreatureHealth>(140,
                [](auto& M) {
                    // The id bytes 10000010 are little-endian, which makes 0x10000010, or
                    // 268435472. The health byte 32 is hexadecimal too and means 50 percent.
                    identify(*M.mutable_creature_data(), 268435472);
                    M.mutable_creature_data()->set_health_percent(50);
                }) },
        { "light", wireBytes("8D 07000000 05 D7"),
            expectedEnvelope<GameserverMessageCreatureLight>(141,
                [](auto& M) {
                    identify(*M.mutable_creature_data(), 7);
                    M.mutable_creature_data()->set_light_intensity(5);
                    M.mutable_creature_data()->set_light_color(0xD7);
                }) },
        { "outfit and mount", wireBytes("8E 07000000 8000 00000000 00 0001 01000000"),
            expectedEnvelope<GameserverMessageCreatureOutfit>(142,
                [](auto& M) {
                    // Outfit and mount differ in length. Outfit 128 is followed by five bytes,
                    // mount 256 by four, so the message ends right after the mount's colours.
                    auto& Creature = *M.mutable_creature_data();
                    identify(Creature, 7);
                    Creature.mutable_outfit()->set_outfit_id(128);
                    Creature.mutable_mount()->set_outfit_id(256);
                    // The mount's colour bytes are 01 00 00 00, and all four colours are expected,
                    // zeros included. The outfit's bytes are all zero, and no colours are expected
                    // for it.
                    Creature.mutable_mount()->mutable_colors()->set_head(1);
                    Creature.mutable_mount()->mutable_colors()->set_torso(0);
                    Creature.mutable_mount()->mutable_colors()->set_legs(0);
                    Creature.mutable_mount()->mutable_colors()->set_detail(0);
                }) },
        { "speed: the base into the message, the speed into the creature", wireBytes("8F 07000000 C800 DC00"),
            expectedEnvelope<GameserverMessageCreatureSpeed>(143,
                [](auto& M) {
                    identify(*M.mutable_creature_data(), 7);
                    // The order on the wire is base first, C800 for 200, then speed, DC00 for 220.
                    // They end up in different messages, so swapping them would put each value in
                    // the wrong place.
                    M.set_base_speed(200);
                    M.mutable_creature_data()->set_speed(220);
                }) },
        { "skull", wireBytes("90 07000000 04"),
            expectedEnvelope<GameserverMessageCreatureSkull>(144,
                [](auto& M) {
                    identify(*M.mutable_creature_data(), 7);
                    M.mutable_creature_data()->set_player_killer_flag(PLAYER_KILLER_FLAG_PLAYERKILLER);
                }) },
        { "skull byte named by no value is kept as it came", wireBytes("90 07000000 2A"),
            expectedEnvelope<GameserverMessageCreatureSkull>(144,
                [](auto& M) {
                    identify(*M.mutable_creature_data(), 7);
                    // 2A is 42, a value without a name in the enumeration. It goes into the
                    // unknown fields of the creature record, not of the outer message, because the
                    // flag is a field of the record.
                    appendUnknownVarint(*M.mutable_creature_data()->mutable_unknown_fields(),
                        CreatureData::kPlayerKillerFlagFieldNumber, 42);
                }) },
        { "party", wireBytes("91 07000000 0B"),
            expectedEnvelope<GameserverMessageCreatureParty>(145,
                [](auto& M) {
                    identify(*M.mutable_creature_data(), 7);
                    M.mutable_creature_data()->set_party_flag(PARTY_FLAG_OTHER);
                }) },
        { "unpassable", wireBytes("92 07000000 02"),
            expectedEnvelope<GameserverMessageCreatureUnpass>(146,
                [](auto& M) {
                    identify(*M.mutable_creature_data(), 7);
                    // The byte is 02, not 01, and still gives true: a value other than zero counts
                    // as set here.
                    M.mutable_creature_data()->set_unpassable(true);
                }) },
        { "inspection state", wireBytes("77 07000000 02"),
            expectedEnvelope<GameserverMessageInspectionState>(119,
                [](auto& M) {
                    // The record sits in the field creature here, not creature_data as in the
                    // cases around it. Its state stays a plain number, so 02 is kept as 2.
                    identify(*M.mutable_creature(), 7);
                    M.mutable_creature()->set_inspection_state(2);
                }) },
        { "marks, no creature record", wireBytes("93 07000000 01 0F"),
            expectedEnvelope<GameserverMessageCreatureMarks>(147,
                [](auto& M) {
                    // Marks have no creature record, so the id goes straight into the message and
                    // identify is not used. Kind and colour are one byte each, 0F being 15.
                    M.set_creature_id(7);
                    M.set_mark_kind(1);
                    M.set_mark_color(15);
                }) },
        { "type 2: five bytes", wireBytes("95 07000000 02 EE"),
            expectedEnvelope<GameserverMessageCreatureType>(149,
                [](auto& M) {
                    // Four bytes of id and one of type make five. Reading a summoner here as well
                    // would need four more bytes, and only the EE is left.
                    M.set_creature_id(7);
                    M.set_creature_type(CREATURE_TYPE_NPC);
                }),
            1 },
        { "type 3: its summoner follows", wireBytes("95 07000000 03 0A000000 EE"),
            expectedEnvelope<GameserverMessageCreatureType>(149,
                [](auto& M) {
                    M.set_creature_id(7);
                    M.set_creature_type(CREATURE_TYPE_PLAYERSUMMON);
                    // Byte 03 is the one value followed by four more bytes, 0A000000 for summoner
                    // 10. The EE after them shows that reading stops there.
                    M.set_summoner_id(10);
                }),
            1 },
        // Recordings keep these envelopes: a type byte the enumeration lacks stays with the record, and only the
        // player-summon byte is followed by a summoner.
        { "type 4: kept as it came, nothing follows", wireBytes("95 07000000 04 EE"),
            expectedEnvelope<GameserverMessageCreatureType>(149,
                [](auto& M) {
                    M.set_creature_id(7);
                    // The type field stays unset and 4 is stored under its number. No summoner is
                    // read either, which leaves the EE in place.
                    appendUnknownVarint(
                        *M.mutable_unknown_fields(), GameserverMessageCreatureType::kCreatureTypeFieldNumber, 4);
                }),
            1 },
        { "type 255: kept as it came", wireBytes("95 07000000 FF EE"),
            expectedEnvelope<GameserverMessageCreatureType>(149,
                [](auto& M) {
                    M.set_creature_id(7);
                    appendUnknownVarint(
                        *M.mutable_unknown_fields(), GameserverMessageCreatureType::kCreatureTypeFieldNumber, 255);
                }),
            1 },
        { "party byte named by no value is kept as it came", wireBytes("91 07000000 0C"),
            expectedEnvelope<GameserverMessageCreatureParty>(145,
                [](auto& M) {
                    identify(*M.mutable_creature_data(), 7);
                    appendUnknownVarint(
                        *M.mutable_creature_data()->mutable_unknown_fields(), CreatureData::kPartyFlagFieldNumber, 12);
                }) },
        { "a full creature without marker",
            wireBytes("03 00000000 09000000 02 0300'Ann' 64 00 0000 0000 0000 00 00 "
                      "0000 00 00 00 00 02 00 00 00 00"),
            expectedEnvelope<GameserverMessageCreatureData>(3,
                [](auto& M) {
                    // The first four zero bytes come before the creature's own id, 09000000, and
                    // leave no replaced_id in the expectation.
                    auto& C = *M.mutable_creature_data();
                    C.set_id(9);
                    // The type byte 02 occurs twice in this message, once before the name and
                    // again after the guild flag. Both have to be consumed, although only one
                    // field results.
                    C.set_creature_type(CREATURE_TYPE_NPC);
                    C.set_name("Ann");
                    C.set_health_percent(100);
                    C.set_direction(CREATURE_DIRECTION_NORTH);
                    // Outfit and mount treat id 0 differently. The outfit gets an explicit id 0
                    // and takes a second two-byte number from the wire, while the mount is present
                    // but empty and takes only its own two bytes.
                    C.mutable_outfit()->set_outfit_id(0);
                    C.mutable_mount();
                    C.set_light_intensity(0);
                    C.set_light_color(0);
                    C.set_speed(0);
                    // The icon count is 00, but icons_sent is true: the flag tells an empty icon
                    // list from a message that had no list at all.
                    C.set_icons_sent(true);
                    C.set_player_killer_flag(PLAYER_KILLER_FLAG_NONE);
                    C.set_party_flag(PARTY_FLAG_NONE);
                    C.set_guild_flag(GUILD_FLAG_NONE);
                    C.set_npc_speech_flag(NPC_SPEECH_FLAG_NONE);
                    C.set_mark_color(0);
                    C.set_inspection_state(0);
                    C.set_unpassable(false);
                }) },
    });
}

TEST(CreatureMessageReaders, AnUpdateReadsWhatItsKindSays)
{
    checkMessageCases({
        { "kind 0 with a short-form block keeps only the block's identifiers",
            wireBytes("8B 07000000 00 6200 08000000 32 00 0000 0000 0000 00 00 0000 00 00 00 02 00 00 00 01"),
            expectedEnvelope<GameserverMessageCreatureUpdate>(139,
                [](auto& M) {
                    // The update names creature 7, then 6200 starts a block that carries its own
                    // id, 8. The block's id replaces the first one in both id fields, so 7 appears
                    // nowhere in the result.
                    auto& C = *M.mutable_creature_data();
                    identify(C, 8);
                    C.set_health_percent(50);
                    C.set_direction(CREATURE_DIRECTION_NORTH);
                    C.mutable_outfit()->set_outfit_id(0);
                    C.mutable_mount();
                    C.set_light_intensity(0);
                    C.set_light_color(0);
                    C.set_speed(0);
                    C.set_icons_sent(true);
                    C.set_player_killer_flag(PLAYER_KILLER_FLAG_NONE);
                    C.set_party_flag(PARTY_FLAG_NONE);
                    // The short form has no name and no guild byte. After the speed come icon
                    // count, killer flag, party flag and then the type 02 directly, where the full
                    // creature has a guild flag in between.
                    C.set_creature_type(CREATURE_TYPE_NPC);
                    C.set_npc_speech_flag(NPC_SPEECH_FLAG_NONE);
                    C.set_mark_color(0);
                    C.set_inspection_state(0);
                    C.set_unpassable(true);
                }) },
        { "kind 0 with no marker ends the message", wireBytes("8B 07000000 00 6400 EE"),
            expectedEnvelope<GameserverMessageCreatureUpdate>(
                139, [](auto& M) { M.mutable_creature_data()->set_id(7); }),
            1 },
        { "kind 5 carries nothing", wireBytes("8B 07000000 05 EE"),
            expectedEnvelope<GameserverMessageCreatureUpdate>(
                139, [](auto& M) { identify(*M.mutable_creature_data(), 7); }),
            1 },
        { "kind 11: a value", wireBytes("8B 07000000 0B 2A"),
            expectedEnvelope<GameserverMessageCreatureUpdate>(139,
                [](auto& M) {
                    // 0B is kind 11, and one byte follows it: 2A, the value 42. Kinds 5 and 15
                    // have no such byte and yield the ids alone.
                    identify(*M.mutable_creature_data(), 7);
                    M.mutable_creature_data()->set_creature_value(42);
                }) },
        { "kind 12: a flag", wireBytes("8B 07000000 0C 01"),
            expectedEnvelope<GameserverMessageCreatureUpdate>(139,
                [](auto& M) {
                    identify(*M.mutable_creature_data(), 7);
                    M.mutable_creature_data()->set_creature_flag(true);
                }) },
        { "kind 13: the vocation in the last digit", wireBytes("8B 07000000 0D 0D"),
            expectedEnvelope<GameserverMessageCreatureUpdate>(139,
                [](auto& M) {
                    identify(*M.mutable_creature_data(), 7);
                    // 0D is 13, and 13 modulo 10 leaves 3, the sorcerer. The tens digit does not
                    // reach the record.
                    M.mutable_creature_data()->set_vocation(VOCATION_SORCERER);
                }) },
        { "kind 13: a last digit named by no vocation is kept for the handler", wireBytes("8B 07000000 0D 1B"),
            expectedEnvelope<GameserverMessageCreatureUpdate>(139,
                [](auto& M) {
                    auto& C = *M.mutable_creature_data();
                    identify(C, 7);
                    // 1B is 27, whose last digit 7 names no vocation. The digit is what gets
                    // stored as unknown, not the whole byte, so the expected number is 7 and not
                    // 27.
                    appendUnknownVarint(*C.mutable_unknown_fields(), CreatureData::kVocationFieldNumber, 7);
                }) },
        { "kind 14: icons", wireBytes("8B 07000000 0E 02 05010300 0B000000"),
            expectedEnvelope<GameserverMessageCreatureUpdate>(139,
                [](auto& M) {
                    auto& C = *M.mutable_creature_data();
                    identify(C, 7);
                    C.set_icons_sent(true);
                    // Each icon takes four bytes: the icon, a selector and a two-byte number. In
                    // 05 01 0300 the selector 01 fills creature_icon with number 3; in 0B 00 0000
                    // the selector 00 fills player_icon with number 0.
                    C.add_other_icons()->set_creature_icon(CREATUREICON_FIENDISH_MONSTER);
                    C.mutable_other_icons(0)->set_number(3);
                    C.add_other_icons()->set_player_icon(PLAYERICON_DOVE);
                    C.mutable_other_icons(1)->set_number(0);
                }) },
        { "kind above 14 carries nothing", wireBytes("8B 07000000 0F EE"),
            expectedEnvelope<GameserverMessageCreatureUpdate>(
                139, [](auto& M) { identify(*M.mutable_creature_data(), 7); }),
            1 },
    });
}
