// Byte fixtures worked out by hand from the records' field tables. They pin field numbers, wire types and
// signedness, which recordings persist: a changed number or type breaks old recordings.

#include "ProtocolTestHelpers.h"

#include "protobuf/creature.pb.h"
#include "protobuf/gameclient_envelope.pb.h"
#include "protobuf/gameclient_session.pb.h"
#include "protobuf/gameserver_envelope.pb.h"
#include "protobuf/gameserver_map.pb.h"
#include "protobuf/gameserver_session.pb.h"
#include "protobuf/map.pb.h"
#include "protobuf/map_base.pb.h"
#include "protobuf/payload_objects.pb.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>

namespace {

using namespace zarno::protobuf::protocol;
using protocoltest::fromHex;
using protocoltest::toHex;

// Serialising Built gives exactly Hex, and parsing Hex gives a record that serialises the same way without
// anything left over as unknown fields.
template <typename TRecord> void expectWireForm(const TRecord& Built, const std::string& Hex)
{
    EXPECT_EQ(toHex(Built.SerializeAsString()), toHex(fromHex(Hex)));
    TRecord Parsed;
    ASSERT_TRUE(Parsed.ParseFromString(fromHex(Hex)));
    EXPECT_TRUE(Parsed.unknown_fields().empty());
    EXPECT_EQ(Parsed.SerializeAsString(), Built.SerializeAsString());
}

Coordinate coordinate(uint32_t X, uint32_t Y, uint32_t Z)
{
    Coordinate Result;
    Result.set_x(X);
    Result.set_y(Y);
    Result.set_z(Z);
    return Result;
}

TEST(TRecordFixturesTest, LoginMessageWithItsEncryptedBlock)
{
    GameclientMessage Envelope;
    Envelope.set_type(GAMECLIENT_MESSAGE_TYPE_LOGIN);
    auto* Login = Envelope.MutableExtension(GameclientMessageLogin::payload);
    Login->set_client_type(CLIENT_TYPE_LINUX);
    Login->set_protocol_version(1334);
    Login->set_client_version_number(1334);
    Login->set_client_version("13.34");
    Login->set_session_text("st");
    Login->set_connection_type(CONNECTION_TYPE_UNPROTECTED);
    auto* Block = Login->mutable_encrypted_block();
    Block->set_character_name("Bob");
    Block->set_session_credential("pw");
    Block->set_challenge_timestamp(0x12345678);
    Block->set_challenge_random(200);
    Block->set_frame_cipher_key(fromHex("00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F"));

    ASSERT_NO_FATAL_FAILURE(expectWireForm(Envelope,
        "08 0A  52 3B"
        "  08 07  10 B6 0A  18 B6 0A  22 05 31 33 2E 33 34  2A 02 73 74  30 01"
        "  3A 24  0A 03 42 6F 62  12 02 70 77  18 F8 AC D1 91 01  20 C8 01"
        "         2A 10 00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F"));
}

TEST(TRecordFixturesTest, LoginChallengeAndLoginSuccess)
{
    GameserverMessageLoginChallenge Challenge;
    Challenge.set_challenge_word(0x12345678);
    Challenge.set_challenge_byte(200);
    ASSERT_NO_FATAL_FAILURE(expectWireForm(Challenge, "08 F8 AC D1 91 01  10 C8 01"));

    // Field 9 follows the bools of fields 6 to 8, field 12 comes last; each double is a fixed 64-bit value.
    GameserverMessageLoginSuccess Success;
    Success.set_player_creature_id(0x10000000);
    Success.set_beat_duration(50);
    Success.set_speed_formula_a(812.5);
    Success.set_speed_formula_b(240.75);
    Success.set_speed_formula_c(-4410.25);
    Success.set_flag_6(false);
    Success.set_can_change_pvp_frame_setting(true);
    Success.set_player_data_flag(true);
    Success.set_store_image_base_url("u");
    Success.set_credit_packet_size(25);
    Success.set_news_parameter(1);
    Success.set_world_type(RETRO_HARDCORE_PVP);
    ASSERT_NO_FATAL_FAILURE(expectWireForm(Success,
        "08 80 80 80 80 01  10 32"
        "  19 00 00 00 00 00 64 89 40  21 00 00 00 00 00 18 6E 40  29 00 00 00 00 40 3A B1 C0"
        "  30 00  38 01  40 01  4A 01 75  50 19  58 01  60 04"));
}

TEST(TRecordFixturesTest, CreatureDataWithEveryField)
{
    AppearanceInstance Instance;
    Instance.set_id(98);
    CreatureData* Creature = Instance.MutableExtension(CreatureData::payload);
    Creature->set_replaced_id(300);
    Creature->set_id(300);
    Creature->set_creature_type(CREATURE_TYPE_PLAYERSUMMON);
    Creature->set_master_id(5);
    Creature->set_vocation(VOCATION_DRUID);
    Creature->set_name("Rat");
    Creature->set_health_percent(100);
    Creature->set_direction(CREATURE_DIRECTION_SOUTH);
    Outfit* CreatureOutfit = Creature->mutable_outfit();
    CreatureOutfit->set_outfit_id(128);
    CreatureOutfit->mutable_colors()->set_head(1);
    CreatureOutfit->mutable_colors()->set_torso(2);
    CreatureOutfit->mutable_colors()->set_legs(3);
    CreatureOutfit->mutable_colors()->set_detail(4);
    CreatureOutfit->set_addons(3);
    Creature->mutable_mount()->set_outfit_id(400);
    Creature->set_light_intensity(7);
    Creature->set_light_color(215);
    Creature->set_speed(220);
    Creature->set_player_killer_flag(PLAYER_KILLER_FLAG_REVENGE);
    Creature->set_party_flag(PARTY_FLAG_OTHER);
    Creature->set_guild_flag(GUILD_FLAG_OTHER);
    Creature->set_npc_speech_flag(NPC_SPEECH_FLAG_HIRELING);
    Creature->set_mark_color(254);
    Creature->set_unpassable(true);
    Creature->set_inspection_state(2);
    Creature->set_creature_value(9);
    Creature->set_creature_flag(true);
    Creature->set_icons_sent(true);
    auto* PlayerIcon = Creature->add_other_icons();
    PlayerIcon->set_player_icon(PLAYERICON_ROTTENBLOODCRYSTAL);
    PlayerIcon->set_number(3);
    auto* CreatureIcon = Creature->add_other_icons();
    CreatureIcon->set_creature_icon(CREATUREICON_FIENDISH_MONSTER);
    CreatureIcon->set_number(65535);

    ASSERT_NO_FATAL_FAILURE(expectWireForm(Instance,
        "08 62  A2 06 60"
        "  08 AC 02  10 AC 02  18 03  20 05  28 04  32 03 52 61 74  38 64  40 02"
        "  4A 0F 08 80 01 12 08 08 01 10 02 18 03 20 04 18 03  52 03 08 90 03"
        "  58 07  60 D7 01  68 DC 01  70 06  78 0B  80 01 05  88 01 07  90 01 FE 01"
        "  98 01 01  A0 01 02  A8 01 09  B0 01 01  B8 01 01"
        "  C2 01 04 08 18 18 03  C2 01 06 10 05 18 FF FF 03"));
}

TEST(TRecordFixturesTest, FullMapWithSkippedFieldsAndFieldExtraData)
{
    GameserverMessage Envelope;
    Envelope.set_type(GAMESERVER_MESSAGE_TYPE_FULLMAP);
    auto* FullMap = Envelope.MutableExtension(GameserverMessageFullMap::payload);
    MapFields* Fields = FullMap->mutable_area()->mutable_field_data()->mutable_fields();
    MapField* First = Fields->add_fields();
    First->add_instances()->set_id(100);
    First->set_skip_fields(2);
    *First->MutableExtension(MapFieldExtraData::payload)->mutable_coordinate() = coordinate(32000, 31000, 7);
    Fields->add_fields();
    *FullMap->mutable_position() = coordinate(32000, 31000, 7);

    ASSERT_NO_FATAL_FAILURE(expectWireForm(Envelope,
        "08 64  A2 06 2B"
        "  0A 1D  1A 1B  0A 19"
        "    1A 15  0A 02 08 64  10 02  A2 06 0C 0A 0A 08 80 FA 01 10 98 F2 01 18 07"
        "    1A 00"
        "  12 0A 08 80 FA 01 10 98 F2 01 18 07"));
}

struct TInstanceCase
{
    const char* Name;
    const char* Hex;
    std::function<void(AppearanceInstance&)> Fill;
};

void PrintTo(const TInstanceCase& Case, std::ostream* Stream)
{
    *Stream << Case.Name << " [" << Case.Hex << "]";
}

class TAppearanceInstanceFixtureTest : public testing::TestWithParam<TInstanceCase>
{
};

TEST_P(TAppearanceInstanceFixtureTest, MatchesItsWireForm)
{
    AppearanceInstance Instance;
    GetParam().Fill(Instance);
    ASSERT_NO_FATAL_FAILURE(expectWireForm(Instance, GetParam().Hex));
}

const TInstanceCase InstanceCases[] = {
    { "Creature100", "08 62  A2 06 02 10 05",
        [](AppearanceInstance& I) {
            I.set_id(98);
            I.MutableExtension(CreatureData::payload)->set_id(5);
        } },
    { "Cumulative101", "08 64  AA 06 02 10 05",
        [](AppearanceInstance& I) {
            I.set_id(100);
            I.MutableExtension(CumulativeObject::payload)->set_count(5);
        } },
    { "Liquid102", "08 64  B2 06 02 10 03",
        [](AppearanceInstance& I) {
            I.set_id(100);
            I.MutableExtension(LiquidObject::payload)->set_liquid_type(3);
        } },
    { "GraphicalEffect104", "08 64  C2 06 0B 0A 06 08 01 10 02 18 03 10 AC 02",
        [](AppearanceInstance& I) {
            I.set_id(100);
            auto* Effect = I.MutableExtension(GraphicalEffectAppearanceInstance::payload);
            *Effect->mutable_coordinate() = coordinate(1, 2, 3);
            Effect->set_delay(300);
        } },
    { "Missile105", "08 64  CA 06 08 0A 02 08 01 12 02 08 02",
        [](AppearanceInstance& I) {
            I.set_id(100);
            auto* Missile = I.MutableExtension(MissileEffectAppearanceInstance::payload);
            Missile->mutable_source()->set_x(1);
            Missile->mutable_target()->set_x(2);
        } },
    { "Container106", "08 64  D2 06 0C 08 0F 10 06 18 0A 20 80 80 80 80 08",
        [](AppearanceInstance& I) {
            I.set_id(100);
            auto* Container = I.MutableExtension(ContainerObject::payload);
            Container->set_flags(15);
            Container->set_loot_categories(6);
            Container->set_content_count(10);
            Container->set_obtain_categories(0x80000000u);
        } },
    { "ShowOffSocket107", "08 64  DA 06 0E 0A 03 08 80 01 12 03 08 90 03 18 03 20 00",
        [](AppearanceInstance& I) {
            I.set_id(100);
            auto* Socket = I.MutableExtension(ShowOffSocketObject::payload);
            Socket->mutable_outfit()->set_outfit_id(128);
            Socket->mutable_mount()->set_outfit_id(400);
            Socket->set_direction(CREATURE_DIRECTION_WEST);
            Socket->set_show_socket(false);
        } },
    { "Upgradeable108", "08 64  E2 06 02 08 02",
        [](AppearanceInstance& I) {
            I.set_id(100);
            I.MutableExtension(UpgradeableObject::payload)->set_upgrade_tier(2);
        } },
    { "Wearout109", "08 64  EA 06 05 08 E8 07 10 01",
        [](AppearanceInstance& I) {
            I.set_id(100);
            auto* Wearout = I.MutableExtension(WearoutObject::payload);
            Wearout->set_remaining(1000);
            Wearout->set_hidden_by_default(true);
        } },
    { "Expire110", "08 64  F2 06 07 08 90 1C 10 01 18 01",
        [](AppearanceInstance& I) {
            I.set_id(100);
            auto* Expire = I.MutableExtension(ExpireObject::payload);
            Expire->set_remaining_seconds(3600);
            Expire->set_hidden_by_default(true);
            Expire->set_stopped(true);
        } },
    { "SoundEffect111", "FA 06 0B 0A 02 18 07 10 D2 09 18 02 20 03",
        [](AppearanceInstance& I) {
            auto* Sound = I.MutableExtension(SoundEffectAppearanceInstance::payload);
            Sound->mutable_coordinate()->set_z(7);
            Sound->set_sound_effect_id(1234);
            Sound->set_missile_relation(ADDITIONAL_MISSILE_EFFECT);
            Sound->set_source(OTHER_CREATURE);
        } },
    { "DecoItemKit112", "08 64  82 07 04 08 FF FF 03",
        [](AppearanceInstance& I) {
            I.set_id(100);
            I.MutableExtension(DecoItemKitObject::payload)->set_decoration_id(65535);
        } },
};

INSTANTIATE_TEST_SUITE_P(Extensions, TAppearanceInstanceFixtureTest, testing::ValuesIn(InstanceCases),
    [](const testing::TestParamInfo<TInstanceCase>& Info) { return Info.param.Name; });

TEST(TRecordFixturesTest, TextMessageValuesKeepTheirSign)
{
    GameserverMessageMessage Experience;
    Experience.set_mode(CHATMESSAGE_MODE_EXP);
    Experience.mutable_position()->set_x(1);
    Experience.set_value(3000000000LL);
    Experience.set_color(215);
    Experience.set_text("xp");
    ASSERT_NO_FATAL_FAILURE(expectWireForm(Experience, "08 1A  12 02 08 01  18 80 BC C1 96 0B  20 D7 01  42 02 78 70"));

    GameserverMessageMessage Damage;
    Damage.set_mode(CHATMESSAGE_MODE_DAMAGE_DEALED);
    Damage.mutable_position()->set_x(1);
    Damage.set_value(-5);
    Damage.set_color(180);
    Damage.set_secondary_value(-1);
    Damage.set_secondary_color(2);
    Damage.set_text("");
    ASSERT_NO_FATAL_FAILURE(expectWireForm(Damage,
        "08 17  12 02 08 01  18 FB FF FF FF FF FF FF FF FF 01  20 B4 01"
        "  28 FF FF FF FF FF FF FF FF FF 01  30 02  42 00"));

    GameserverMessageMessage Extreme;
    Extreme.set_mode(CHATMESSAGE_MODE_EXP_OTHERS);
    Extreme.set_value(std::numeric_limits<int64_t>::min());
    Extreme.set_channel_id(65535);
    ASSERT_NO_FATAL_FAILURE(expectWireForm(Extreme, "08 1D  18 80 80 80 80 80 80 80 80 80 01  38 FF FF 03"));
}

TEST(TRecordFixturesTest, SkillRecordsHoldFixedWidthFloats)
{
    SkillInfo Skill;
    Skill.set_value(110);
    Skill.set_base_value(100);
    Skill.set_loyalty_value(105);
    Skill.set_progress(12.5f);
    ASSERT_NO_FATAL_FAILURE(expectWireForm(Skill, "08 6E  10 64  18 69  25 00 00 48 41"));

    PercentSkillInfo Percent;
    Percent.set_value(1.5f);
    Percent.set_base_value(-2.25f);
    ASSERT_NO_FATAL_FAILURE(expectWireForm(Percent, "0D 00 00 C0 3F  15 00 00 10 C0"));

    SkillInfo Parsed;
    ASSERT_TRUE(Parsed.ParseFromString(fromHex("25 A4 70 45 41")));
    EXPECT_FLOAT_EQ(Parsed.progress(), 12.34f);
}

} // namespace
