// The outfit dialog, the creature podium and the hunting analysers' messages.

#include "protocol/TProtobufServerMessageTranslator.h"

#include "protobuf/gameserver_cyclopedia_rewards.pb.h"
#include "protobuf/gameserver_envelope.pb.h"
#include "protobuf/gameserver_features.pb.h"
#include "protobuf/map.pb.h"
#include "protobuf/map_base.pb.h"
#include "protobuf/payload_chat_market.pb.h"
#include "protobuf/payload_objects.pb.h"
#include "protobuf/payload_social.pb.h"
#include "protobuf/payload_trade_progression.pb.h"
#include "protobuf/protocol_enums.pb.h"
#include "protocol/ServerMessageReading.h"
#include "protocol/TProtocolReader.h"
#include "shared/io/TIODeviceReader.h"

namespace zarno::protocol {

using namespace zarno::protobuf::protocol;

namespace {

// The outfit dialog modes whose wire form goes on after the mounted flag.
constexpr quint8 RegularSelectionMode = 0;
// The one mode that is followed by a hireling id.
constexpr quint8 HirelingSelectOutfitMode = 3;
constexpr quint8 HirelingTryOutfitMode = 4;
// Has the same outfit pairs as the mode above and adds a socket configuration behind them.
constexpr quint8 ConfigureShowOffSocketMode = 5;
// Transaction detail kinds.
constexpr quint8 SingleTransactionKind = 0;
// Kinds other than these two have no details: reading ends after the kind byte.
constexpr quint8 MultiTransactionKind = 1;
// Impact kinds: healing carries no damage type, damage taken also names its source.
constexpr quint8 HealingImpact = 0;
constexpr quint8 DamageTakenImpact = 2;

} // namespace

// Chooses the reader by message type, as the other groups' dispatchers do; a type not listed
// returns false with envelope and device untouched.
bool TProtobufServerMessageTranslator::readOutfitsPayload(quint8 Type, GameserverMessage& Envelope)
{
    switch (Type) {
    case GAMESERVER_MESSAGE_TYPE_OUTFIT:
        readOutfit(addPayload<GameserverMessageOutfit>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_CONFIGURECREATUREPODIUM:
        readConfigureCreaturePodium(addPayload<GameserverMessageConfigureCreaturePodium>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_TRANSACTIONDETAILS:
        readTransactionDetails(addPayload<GameserverMessageTransactionDetails>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_IMPACTTRACKING:
        readImpactTracking(addPayload<GameserverMessageImpactTracking>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_MARKETSTATISTICS:
        readMarketStatistics(addPayload<GameserverMessageMarketStatistics>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_ITEMWASTED:
        readItemWasted(addPayload<GameserverMessageItemWasted>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_ITEMLOOTED:
        readItemLooted(addPayload<GameserverMessageItemLooted>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_KILLTRACKING:
        readKillTracking(addPayload<GameserverMessageKillTracking>(Envelope));
        return true;
    default:
        return false;
    }
}

// Shared by the outfit dialog in its socket mode and by the creature podium, so a change to this
// layout affects both messages.
void TProtobufServerMessageTranslator::readShowOffSocketConfiguration(ShowOffSocketConfiguration& Configuration)
{
    auto& Target = *Configuration.mutable_target();
    setCoordinate(*Target.mutable_coordinate(), m_pProtocolReader->readPosition(TProtocolReader::NoPreReadX));
    // The wire puts the type before the stack position.
    Target.set_type_id(m_pDeviceReader->readUInt16());
    Target.set_stack_position(m_pDeviceReader->readUInt8());
    // Two separate bytes, socket before outfit; swapped calls would still read without error and
    // merely exchange the two settings.
    Configuration.set_show_socket(m_pDeviceReader->readBool());
    Configuration.set_show_outfit(m_pDeviceReader->readBool());
    setOrKeepEnum(Configuration, &ShowOffSocketConfiguration::set_direction, ECreatureDirection_IsValid,
        m_pDeviceReader->readUInt8(), ShowOffSocketConfiguration::kDirectionFieldNumber);
}

// The name comes before the outfit. Podium skins hold the same pair in a message of their own and
// read it with their own calls, so a change of format has to be made there as well.
void TProtobufServerMessageTranslator::readNameAndOutfit(NameAndOutfit& Creature)
{
    Creature.set_name(readString());
    readOutfitData(*Creature.mutable_outfit(), true, true, true);
}

// Reads the current looks, three lists to choose from, and then a tail whose form depends on the
// dialog mode. The mode arrives after the lists, so they are laid out the same way for all modes.
void TProtobufServerMessageTranslator::readOutfit(GameserverMessageOutfit& Message)
{
    // The last argument is false here, unlike for podium outfits, and the mount is read separately
    // right after.
    readOutfitData(*Message.mutable_current_outfit(), true, true, false);
    // The mount always carries its colours, kept even for look type 0 or all colours 0.
    auto& Mount = *Message.mutable_current_mount();
    Mount.set_outfit_id(m_pDeviceReader->readUInt16());
    readOutfitColors(*Mount.mutable_colors());
    Message.set_current_summon(m_pDeviceReader->readUInt16());
    // Three lists follow one another, each with its own 16-bit count. Outfits pass true, mounts
    // and summons false, so each list must keep its own call and its place.
    for (quint16 Count = m_pDeviceReader->readUInt16(); Count > 0; --Count) {
        readAvailableOutfit(*Message.add_available_outfits(), true);
    }
    for (quint16 Count = m_pDeviceReader->readUInt16(); Count > 0; --Count) {
        readAvailableOutfit(*Message.add_available_mounts(), false);
    }
    for (quint16 Count = m_pDeviceReader->readUInt16(); Count > 0; --Count) {
        readAvailableOutfit(*Message.add_available_summons(), false);
    }
    // Kept in a local because the mounted flag stands between the mode and the data that the mode
    // selects.
    const quint8 Mode = m_pDeviceReader->readUInt8();
    setOrKeepEnum(Message, &GameserverMessageOutfit::set_dialog_mode, EOutfitDialogMode_IsValid, Mode,
        GameserverMessageOutfit::kDialogModeFieldNumber);
    Message.set_is_mounted(m_pDeviceReader->readBool());
    // A mode without a case here ends after the mounted flag, and no further byte is read.
    switch (Mode) {
    case RegularSelectionMode:
        Message.set_random_mount(m_pDeviceReader->readBool());
        break;
    case HirelingSelectOutfitMode:
        Message.set_hireling_id(m_pDeviceReader->readUInt32());
        break;
    case HirelingTryOutfitMode:
    case ConfigureShowOffSocketMode:
        // A pair takes 4 bytes, male before female, so 3 pairs and their count make 14 bytes. Both
        // modes read this list.
        for (quint16 Count = m_pDeviceReader->readUInt16(); Count > 0; --Count) {
            auto& Pair = *Message.add_show_off_socket_outfits();
            Pair.set_male_outfit_id(m_pDeviceReader->readUInt16());
            Pair.set_female_outfit_id(m_pDeviceReader->readUInt16());
        }
        // The configuration comes after the pairs and exists in this mode alone; in the other mode
        // the message ends with the last pair.
        if (Mode == ConfigureShowOffSocketMode) {
            readShowOffSocketConfiguration(*Message.mutable_show_off_socket_configuration());
        }
        break;
    default:
        break;
    }
}

void TProtobufServerMessageTranslator::readConfigureCreaturePodium(GameserverMessageConfigureCreaturePodium& Message)
{
    readOutfitData(*Message.mutable_outfit(), true, true, true);
    Message.set_race_id(m_pDeviceReader->readUInt16());
    // Whether the skins carry a name and an outfit; not stored.
    const bool WithLooks = m_pDeviceReader->readBool();
    // The flag read just before holds for the whole list and not for single skins.
    for (quint16 Count = m_pDeviceReader->readUInt16(); Count > 0; --Count) {
        auto& Skin = *Message.add_skins();
        Skin.set_race_id(m_pDeviceReader->readUInt16());
        // Without looks a skin is a bare race id, so 5 skins take 10 bytes. Name and outfit stay
        // unset then.
        if (WithLooks) {
            Skin.set_name(readString());
            readOutfitData(*Skin.mutable_outfit(), true, true, true);
        }
    }
    // Comes after a list of varying length, so it is found at the right place only if each skin
    // was read in its proper form.
    readShowOffSocketConfiguration(*Message.mutable_socket());
}

// Fills one of two detail messages. The mutable call creates just the one that the kind selects,
// so its presence tells a consumer which form arrived.
void TProtobufServerMessageTranslator::readTransactionDetails(GameserverMessageTransactionDetails& Message)
{
    Message.set_transaction_id(m_pDeviceReader->readUInt32());
    const quint8 Kind = m_pDeviceReader->readUInt8();
    setOrKeepEnum(Message, &GameserverMessageTransactionDetails::set_details_type, ETransactionDetailsType_IsValid,
        Kind, GameserverMessageTransactionDetails::kDetailsTypeFieldNumber);
    if (Kind == SingleTransactionKind) {
        auto& Single = *Message.mutable_single_transaction();
        Single.set_date(m_pDeviceReader->readUInt32());
        Single.set_description(readString());
        Single.set_character_name(readString());
        // The balance changes are signed, 32 bits for coins and 64 for gold, because they can go
        // down as well as up; the piece price between them is unsigned.
        Single.set_coin_balance_change(m_pDeviceReader->readInt32());
        Single.set_piece_price(m_pDeviceReader->readUInt64());
        Single.set_gold_balance_change(m_pDeviceReader->readInt64());
    } else if (Kind == MultiTransactionKind) {
        auto& Multi = *Message.mutable_multi_transaction();
        Multi.set_character_name(readString());
        Multi.set_total_coins(m_pDeviceReader->readUInt32());
        Multi.set_sold_coins(m_pDeviceReader->readUInt32());
        Multi.set_coins_remaining_in_market(m_pDeviceReader->readUInt32());
        Multi.set_piece_price(m_pDeviceReader->readUInt64());
        Multi.set_received_gold(m_pDeviceReader->readUInt64());
        // The child transactions follow the totals. A child has its own date, description and
        // currency but no character name, which is given once for the whole group.
        for (quint16 Count = m_pDeviceReader->readUInt16(); Count > 0; --Count) {
            auto& Child = *Multi.add_child_transactions();
            Child.set_date(m_pDeviceReader->readUInt32());
            Child.set_description(readString());
            setOrKeepEnum(Child, &ChildTransactionDetails::set_currency, EProtocolTransactionCurrency_IsValid,
                m_pDeviceReader->readUInt8(), ChildTransactionDetails::kCurrencyFieldNumber);
            // Signed, and counted in the currency read just before it, so the number means little
            // without that field.
            Child.set_balance_change(m_pDeviceReader->readInt64());
        }
    }
}

// The message grows with the kind: healing takes 5 bytes, kind 1 takes 6 with the damage type, and
// damage taken adds the source's name to those 6.
void TProtobufServerMessageTranslator::readImpactTracking(GameserverMessageImpactTracking& Message)
{
    const quint8 Kind = m_pDeviceReader->readUInt8();
    setOrKeepEnum(Message, &GameserverMessageImpactTracking::set_impact_type, EImpactmessage_IsValid, Kind,
        GameserverMessageImpactTracking::kImpactTypeFieldNumber);
    Message.set_amount(m_pDeviceReader->readUInt32());
    // Tests for anything but healing, so a kind beyond the known ones, such as 3, is also read
    // with a damage type, though without a source name.
    if (Kind != HealingImpact) {
        setOrKeepEnum(Message, &GameserverMessageImpactTracking::set_damage_type, EDamageType_IsValid,
            m_pDeviceReader->readUInt8(), GameserverMessageImpactTracking::kDamageTypeFieldNumber);
    }
    if (Kind == DamageTakenImpact) {
        Message.set_source_name(readString());
    }
}

// A list of prices by object type. An entry has 10 bytes, or 11 when the type can be upgraded.
void TProtobufServerMessageTranslator::readMarketStatistics(GameserverMessageMarketStatistics& Message)
{
    for (quint16 Count = m_pDeviceReader->readUInt16(); Count > 0; --Count) {
        auto& Price = *Message.add_prices();
        const quint16 Id = m_pDeviceReader->readUInt16();
        Price.set_object_type_id(Id);
        // The wire doesn't say whether a tier byte follows; the loaded type sets decide it. They
        // must agree with the server's, or the price would be read one byte off, and with it the
        // rest of the list.
        if (m_AppearanceTypeSets.contains(TAppearanceTypeSets::Upgradeable, Id)) {
            Price.set_upgrade_tier(m_pDeviceReader->readUInt8());
        }
        Price.set_price(m_pDeviceReader->readUInt64());
    }
}

// Carries just a type id and no amount, so one message can't say how many were used.
void TProtobufServerMessageTranslator::readItemWasted(GameserverMessageItemWasted& Message)
{
    Message.set_object_type_id(m_pDeviceReader->readUInt16());
}

// Holds a complete object, where a wasted item has only its type, and then the object's name as
// text.
void TProtobufServerMessageTranslator::readItemLooted(GameserverMessageItemLooted& Message)
{
    readObject(*Message.mutable_object(), 0);
    Message.set_object_name(readString());
}

void TProtobufServerMessageTranslator::readKillTracking(GameserverMessageKillTracking& Message)
{
    readNameAndOutfit(*Message.mutable_creature());
    // One byte of count, so at most 255 objects; with 0 the loot list stays empty and the creature
    // alone is reported.
    for (quint8 Count = m_pDeviceReader->readUInt8(); Count > 0; --Count) {
        readObject(*Message.add_loot(), 0);
    }
}

} // namespace zarno::protocol
