#include "ReaderTestSupport.h"
#include "protobuf/UnknownEnumValue.h"
#include "protobuf/gameserver_cyclopedia_rewards.pb.h"
#include "protobuf/gameserver_features.pb.h"
#include "protobuf/map.pb.h"
#include "protobuf/map_base.pb.h"
#include "protobuf/payload_chat_market.pb.h"
#include "protobuf/payload_objects.pb.h"
#include "protobuf/payload_social.pb.h"
#include "protobuf/payload_trade_progression.pb.h"
#include "protobuf/protocol_enums.pb.h"

#include <gtest/gtest.h>

using namespace zarno::protobuf::protocol;

namespace {

void colours(OutfitColor& Colors, quint32 Head, quint32 Torso, quint32 Legs, quint32 Detail)
{
    Colors.set_head(Head);
    Colors.set_torso(Torso);
    Colors.set_legs(Legs);
    Colors.set_detail(Detail);
}

void socketTarget(ShowOffSocketConfiguration& Socket, quint32 X, quint32 Y, quint32 Z, quint32 StackPosition)
{
    auto& Target = *Socket.mutable_target();
    Target.mutable_coordinate()->set_x(X);
    Target.mutable_coordinate()->set_y(Y);
    Target.mutable_coordinate()->set_z(Z);
    Target.set_type_id(testids::ShowOffSocket);
    Target.set_stack_position(StackPosition);
}

// The fields up to the mode that the outfit cases below share: no look, mount 0 with zero colours, no lists.
void emptyDialog(GameserverMessageOutfit& M)
{
    M.mutable_current_outfit();
    M.mutable_current_mount()->set_outfit_id(0);
    colours(*M.mutable_current_mount()->mutable_colors(), 0, 0, 0, 0);
    M.set_current_summon(0);
}

const char* const EmptyDialogWire = "C8 0000 0000 00000000 0000 0000 0000 0000 ";

} // namespace

TEST(OutfitAnalyserReaders, OutfitDialogFollowsItsMode)
{
    checkMessageCases({
        { "mode 1 ends after the mounted flag; a zero mount keeps its four colour bytes",
            wireBytes("C8 8000 01020304 03 0000 00000000 0000 "
                      "0100 8000 0400'Mage' 03 00 "
                      "0100 1200 0300'Cat' 01 39300000 "
                      "0000 01 01 EE"),
            expectedEnvelope<GameserverMessageOutfit>(200,
                [](auto& M) {
                    M.mutable_current_outfit()->set_outfit_id(128);
                    colours(*M.mutable_current_outfit()->mutable_colors(), 1, 2, 3, 4);
                    M.mutable_current_outfit()->set_addons(3);
                    M.mutable_current_mount()->set_outfit_id(0);
                    colours(*M.mutable_current_mount()->mutable_colors(), 0, 0, 0, 0);
                    M.set_current_summon(0);
                    auto& Outfit = *M.add_available_outfits();
                    Outfit.set_id(128);
                    Outfit.set_name("Mage");
                    Outfit.set_addons(3);
                    Outfit.set_availability(OWNED);
                    auto& Mount = *M.add_available_mounts();
                    Mount.set_id(18);
                    Mount.set_name("Cat");
                    Mount.set_availability(STORE_SOLD);
                    Mount.set_store_offer_id(12345);
                    M.set_dialog_mode(TRY_OUTFIT);
                    M.set_is_mounted(true);
                }),
            1 },
        { "mode 0 reads the random mount flag; look 0 without object look stays empty",
            wireBytes("C8 0000 0A00 05060708 0700 0000 0000 0000 00 00 01"),
            expectedEnvelope<GameserverMessageOutfit>(200,
                [](auto& M) {
                    M.mutable_current_outfit();
                    M.mutable_current_mount()->set_outfit_id(10);
                    colours(*M.mutable_current_mount()->mutable_colors(), 5, 6, 7, 8);
                    M.set_current_summon(7);
                    M.set_dialog_mode(REGULAR_SELECTION);
                    M.set_is_mounted(false);
                    M.set_random_mount(true);
                }) },
        { "mode 3 reads the hireling", wireBytes(QByteArray(EmptyDialogWire) + "03 00 78563412"),
            expectedEnvelope<GameserverMessageOutfit>(200,
                [](auto& M) {
                    emptyDialog(M);
                    M.set_dialog_mode(HIRELING_SELECT_OUTFIT);
                    M.set_is_mounted(false);
                    M.set_hireling_id(0x12345678);
                }) },
        { "mode 4 reads the outfit pairs only", wireBytes(QByteArray(EmptyDialogWire) + "04 00 0100 8000 8800 EE"),
            expectedEnvelope<GameserverMessageOutfit>(200,
                [](auto& M) {
                    emptyDialog(M);
                    M.set_dialog_mode(HIRELING_TRY_OUTFIT);
                    M.set_is_mounted(false);
                    auto& Pair = *M.add_show_off_socket_outfits();
                    Pair.set_male_outfit_id(128);
                    Pair.set_female_outfit_id(136);
                }),
            1 },
        { "mode 5 reads the pairs, then the socket: position, type, stack position, flags, direction",
            wireBytes(QByteArray(EmptyDialogWire) + "05 01 0000 6400 C800 07 9D13 02 01 00 02"),
            expectedEnvelope<GameserverMessageOutfit>(200,
                [](auto& M) {
                    emptyDialog(M);
                    M.set_dialog_mode(CONFIGURE_SHOW_OFF_SOCKET);
                    M.set_is_mounted(true);
                    auto& Socket = *M.mutable_show_off_socket_configuration();
                    socketTarget(Socket, 100, 200, 7, 2);
                    Socket.set_show_socket(true);
                    Socket.set_show_outfit(false);
                    Socket.set_direction(CREATURE_DIRECTION_SOUTH);
                }) },
        { "an undeclared mode is consumed, absent, and reads nothing more",
            wireBytes(QByteArray(EmptyDialogWire) + "09 01 EE"),
            expectedEnvelope<GameserverMessageOutfit>(200,
                [](auto& M) {
                    emptyDialog(M);
                    M.set_is_mounted(true);
                    appendUnknownVarint(
                        *M.mutable_unknown_fields(), GameserverMessageOutfit::kDialogModeFieldNumber, 9);
                }),
            1 },
    });
}

TEST(OutfitAnalyserReaders, PodiumSkinsCarryLooksOnlyWhenFlagged)
{
    checkMessageCases({
        { "flag false: each skin is its race only",
            wireBytes("C2 8000 01020304 00 2A00 00 0200 0500 0600 0A00 1400 07 9D13 00 00 01 03"),
            expectedEnvelope<GameserverMessageConfigureCreaturePodium>(194,
                [](auto& M) {
                    M.mutable_outfit()->set_outfit_id(128);
                    colours(*M.mutable_outfit()->mutable_colors(), 1, 2, 3, 4);
                    M.set_race_id(42);
                    M.add_skins()->set_race_id(5);
                    M.add_skins()->set_race_id(6);
                    auto& Socket = *M.mutable_socket();
                    socketTarget(Socket, 10, 20, 7, 0);
                    Socket.set_show_socket(false);
                    Socket.set_show_outfit(true);
                    Socket.set_direction(CREATURE_DIRECTION_WEST);
                }) },
        { "flag true: name and outfit with object look; undeclared direction kept as it came",
            wireBytes("C2 0000 0000 2A00 01 0100 0500 0400'Bear' 0000 9D13 0A00 1400 07 9D13 01 01 00 09"),
            expectedEnvelope<GameserverMessageConfigureCreaturePodium>(194,
                [](auto& M) {
                    M.mutable_outfit()->set_outfit_id(0);
                    M.set_race_id(42);
                    auto& Skin = *M.add_skins();
                    Skin.set_race_id(5);
                    Skin.set_name("Bear");
                    Skin.mutable_outfit()->set_object_appearance_id(testids::ShowOffSocket);
                    auto& Socket = *M.mutable_socket();
                    socketTarget(Socket, 10, 20, 7, 1);
                    Socket.set_show_socket(true);
                    Socket.set_show_outfit(false);
                    appendUnknownVarint(
                        *Socket.mutable_unknown_fields(), ShowOffSocketConfiguration::kDirectionFieldNumber, 9);
                }) },
    });
}

TEST(OutfitAnalyserReaders, TransactionDetailsAndImpactBranchOnTheirKind)
{
    checkMessageCases({
        { "single transaction",
            wireBytes("CB 01000000 00 64000000 0300'Buy' 0300'Eve' FBFFFFFF 0A00000000000000 9CFFFFFFFFFFFFFF"),
            expectedEnvelope<GameserverMessageTransactionDetails>(203,
                [](auto& M) {
                    M.set_transaction_id(1);
                    M.set_details_type(SINGLE_TRANSACTION);
                    auto& Single = *M.mutable_single_transaction();
                    Single.set_date(100);
                    Single.set_description("Buy");
                    Single.set_character_name("Eve");
                    Single.set_coin_balance_change(-5);
                    Single.set_piece_price(10);
                    Single.set_gold_balance_change(-100);
                }) },
        { "multi transaction with one child",
            wireBytes("CB 02000000 01 0300'Eve' 0A000000 06000000 04000000 1400000000000000 7800000000000000 "
                      "0100 05000000 0400'Sold' 01 F6FFFFFFFFFFFFFF"),
            expectedEnvelope<GameserverMessageTransactionDetails>(203,
                [](auto& M) {
                    M.set_transaction_id(2);
                    M.set_details_type(MULTI_TRANSACTION);
                    auto& Multi = *M.mutable_multi_transaction();
                    Multi.set_character_name("Eve");
                    Multi.set_total_coins(10);
                    Multi.set_sold_coins(6);
                    Multi.set_coins_remaining_in_market(4);
                    Multi.set_piece_price(20);
                    Multi.set_received_gold(120);
                    auto& Child = *Multi.add_child_transactions();
                    Child.set_date(5);
                    Child.set_description("Sold");
                    Child.set_currency(GOLD);
                    Child.set_balance_change(-10);
                }) },
        { "kind 2 reads five bytes and neither details record", wireBytes("CB 03000000 02 EE"),
            expectedEnvelope<GameserverMessageTransactionDetails>(203,
                [](auto& M) {
                    M.set_transaction_id(3);
                    appendUnknownVarint(
                        *M.mutable_unknown_fields(), GameserverMessageTransactionDetails::kDetailsTypeFieldNumber, 2);
                }),
            1 },
        { "healing reads five bytes", wireBytes("CC 00 10000000 EE"),
            expectedEnvelope<GameserverMessageImpactTracking>(204,
                [](auto& M) {
                    M.set_impact_type(IMPACTMESSAGE_HEALING);
                    M.set_amount(16);
                }),
            1 },
        { "damage done adds the damage type", wireBytes("CC 01 10000000 01 EE"),
            expectedEnvelope<GameserverMessageImpactTracking>(204,
                [](auto& M) {
                    M.set_impact_type(IMPACTMESSAGE_DAMAGE_DONE);
                    M.set_amount(16);
                    M.set_damage_type(TYPE_FIRE);
                }),
            1 },
        { "damage taken adds the source", wireBytes("CC 02 10000000 04 0300'Rat'"),
            expectedEnvelope<GameserverMessageImpactTracking>(204,
                [](auto& M) {
                    M.set_impact_type(IMPACTMESSAGE_DAMAGE_TAKEN);
                    M.set_amount(16);
                    M.set_damage_type(TYPE_ICE);
                    M.set_source_name("Rat");
                }) },
        { "an undeclared kind still reads the damage byte, which is undeclared too", wireBytes("CC 07 10000000 0C EE"),
            expectedEnvelope<GameserverMessageImpactTracking>(204,
                [](auto& M) {
                    M.set_amount(16);
                    appendUnknownVarint(
                        *M.mutable_unknown_fields(), GameserverMessageImpactTracking::kImpactTypeFieldNumber, 7);
                    appendUnknownVarint(
                        *M.mutable_unknown_fields(), GameserverMessageImpactTracking::kDamageTypeFieldNumber, 12);
                }),
            1 },
    });
}

TEST(OutfitAnalyserReaders, MarketStatisticsAndLoot)
{
    checkMessageCases({
        { "a plain entry reads ten bytes, an upgradeable one eleven",
            wireBytes("CD 0200 6400 0A00000000000000 E40C 03 1400000000000000"),
            expectedEnvelope<GameserverMessageMarketStatistics>(205,
                [](auto& M) {
                    auto& Plain = *M.add_prices();
                    Plain.set_object_type_id(testids::Plain);
                    Plain.set_price(10);
                    auto& Tiered = *M.add_prices();
                    Tiered.set_object_type_id(testids::Upgradeable);
                    Tiered.set_upgrade_tier(3);
                    Tiered.set_price(20);
                }) },
        { "item wasted", wireBytes("CE 6400 EE"),
            expectedEnvelope<GameserverMessageItemWasted>(206, [](auto& M) { M.set_object_type_id(100); }), 1 },
        { "item looted", wireBytes("CF D70B 05 0300'Gem'"),
            expectedEnvelope<GameserverMessageItemLooted>(207,
                [](auto& M) {
                    M.mutable_object()->set_id(testids::Cumulative);
                    M.mutable_object()->MutableExtension(CumulativeObject::payload)->set_count(5);
                    M.set_object_name("Gem");
                }) },
        { "kill tracking: name and outfit, then the loot", wireBytes("D1 0300'Rat' 1500 00000000 00 02 6400 D70B 02"),
            expectedEnvelope<GameserverMessageKillTracking>(209,
                [](auto& M) {
                    M.mutable_creature()->set_name("Rat");
                    M.mutable_creature()->mutable_outfit()->set_outfit_id(21);
                    M.add_loot()->set_id(testids::Plain);
                    M.add_loot()->set_id(testids::Cumulative);
                    M.mutable_loot(1)->MutableExtension(CumulativeObject::payload)->set_count(2);
                }) },
    });
}
