// Server-defined modal dialogs, the party hunt analyser, the character trade configuration, report texts, the outfit
// memorial and sound triggers.

#include "protocol/TProtobufServerMessageTranslator.h"

#include "protobuf/gameserver_container_trade_social.pb.h"
#include "protobuf/gameserver_envelope.pb.h"
#include "protobuf/gameserver_features.pb.h"
#include "protobuf/gameserver_market_store.pb.h"
#include "protobuf/gameserver_session.pb.h"
#include "protobuf/map_base.pb.h"
#include "protobuf/payload_chat_market.pb.h"
#include "protobuf/payload_party_hunt.pb.h"
#include "protobuf/payload_trade_progression.pb.h"
#include "protobuf/protocol_enums.pb.h"
#include "protocol/ServerMessageReading.h"
#include "shared/io/TIODeviceReader.h"

namespace zarno::protocol {

using namespace zarno::protobuf::protocol;

namespace {

// Character trade bodies the wire branches on.
constexpr quint8 TradeBaseData = 0;
constexpr quint8 TradeHighlightsItems = 1;
// Has the same body layout as TradeHighlightsItems, so both kinds run through one branch of
// readCharacterTradeConfiguration and differ in the stored data type alone.
constexpr quint8 TradeHighlightsStoreItems = 2;
constexpr quint8 TradeHighlightsText = 3;
constexpr quint8 TradeSummary = 4;
// This constant and the next two belong to readSoundTrigger, not to the trade bodies above. They
// are compared with the raw type byte, so the choice of branch does not depend on whether the
// record's enum declares that value.
constexpr quint8 SoundAmbienceStream = 0;
constexpr quint8 SoundMusicTemplate = 1;
constexpr quint8 SoundNumeric = 2;

// Reads one string and one byte, in that order. Buttons and choices of a modal dialog share this
// wire form, so readShowModalDialog uses it for both lists.
void readDialogsLabelValue(zarno::shared::TIODeviceReader& Reader, LabelValuePair& Pair)
{
    Pair.set_label(Reader.readString16().toStdString());
    Pair.set_value(Reader.readUInt8());
}

// Appends a counted list of strings to a repeated field handed over by a mutable accessor. The
// container is not cleared first, so entries already in it stay in front of the new ones.
template <typename TStrings> void readDialogsStrings(zarno::shared::TIODeviceReader& Reader, TStrings& Strings)
{
    // The count is read once, in the loop's initialiser, and then counted down, so a count of 0
    // reads no string. The other list loops work the same way; where the count is a quint8, a list
    // holds at most 255 entries.
    for (quint16 Count = Reader.readUInt16(); Count > 0; --Count) {
        Strings.Add(Reader.readString16().toStdString());
    }
}

} // namespace

// Picks the reader for one message type and hands it the payload that addPayload provides for the
// envelope. The return value tells the caller whether the type belongs to this group, not whether
// the content was valid.
bool TProtobufServerMessageTranslator::readDialogsPayload(quint8 Type, GameserverMessage& Envelope)
{
    switch (Type) {
    case GAMESERVER_MESSAGE_TYPE_SHOWMODALDIALOG:
        readShowModalDialog(addPayload<GameserverMessageShowModalDialog>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_PARTYHUNTANALYSER:
        readPartyHuntAnalyser(addPayload<GameserverMessagePartyHuntAnalyser>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_CHARACTER_TRADE_CONFIGURATION:
        readCharacterTradeConfiguration(addPayload<GameserverMessageCharacterTradeConfiguration>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_TEXTFORREPORT:
        readTextForReport(addPayload<GameserverMessageTextForReport>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_OUTFITMEMORIAL:
        readOutfitMemorial(addPayload<GameserverMessageOutfitMemorial>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_SOUNDTRIGGER:
        readSoundTrigger(addPayload<GameserverMessageSoundTrigger>(Envelope));
        return true;
    // No payload is added and nothing is read for a foreign type, so the envelope and the reader
    // are left as they were and another group can still take the message.
    default:
        return false;
    }
}

// Fields are read strictly in wire order. The reader has no field tags to go by, so moving or
// dropping one read would shift the meaning of everything after it.
void TProtobufServerMessageTranslator::readShowModalDialog(GameserverMessageShowModalDialog& Message)
{
    Message.set_dialog_id(m_pDeviceReader->readUInt32());
    Message.set_title(readString());
    Message.set_text(readString());
    for (quint8 Count = m_pDeviceReader->readUInt8(); Count > 0; --Count) {
        readDialogsLabelValue(*m_pDeviceReader, *Message.add_buttons());
    }
    // The choices have a count of their own and follow directly after the last button. A dialog
    // without choices still sends the count byte, as 0.
    for (quint8 Count = m_pDeviceReader->readUInt8(); Count > 0; --Count) {
        readDialogsLabelValue(*m_pDeviceReader, *Message.add_choices());
    }
    Message.set_default_escape_button(m_pDeviceReader->readUInt8());
    Message.set_default_enter_button(m_pDeviceReader->readUInt8());
    Message.set_dialog_flag(m_pDeviceReader->readBool());
}

// Reads the session totals, then one block of figures per member, then an optional list of names.
// Figures and names are separate lists that are tied together by the character id, so a handler
// should not pair them by position.
void TProtobufServerMessageTranslator::readPartyHuntAnalyser(GameserverMessagePartyHuntAnalyser& Message)
{
    Message.set_session_seconds(m_pDeviceReader->readUInt32());
    Message.set_leader_id(m_pDeviceReader->readUInt32());
    // One call holds no more than one read. C++ leaves the evaluation order of arguments open, so
    // two reads in the same call could swap their bytes.
    setOrKeepEnum(Message, &GameserverMessagePartyHuntAnalyser::set_loot_price_type, PARTY_LOOT_PRICE_IsValid,
        m_pDeviceReader->readUInt8(), GameserverMessagePartyHuntAnalyser::kLootPriceTypeFieldNumber);
    for (quint8 Count = m_pDeviceReader->readUInt8(); Count > 0; --Count) {
        auto& Member = *Message.add_member_stats();
        Member.set_character_id(m_pDeviceReader->readUInt32());
        Member.set_is_in_party(m_pDeviceReader->readBool());
        Member.set_gain(m_pDeviceReader->readUInt64());
        Member.set_waste(m_pDeviceReader->readUInt64());
        Member.set_damage(m_pDeviceReader->readUInt64());
        Member.set_healing(m_pDeviceReader->readUInt64());
    }
    // The names come behind a flag. When it is false not even a count follows, and member_names
    // stays empty, which looks the same as a list sent with 0 entries.
    if (m_pDeviceReader->readBool()) {
        for (quint8 Count = m_pDeviceReader->readUInt8(); Count > 0; --Count) {
            auto& Name = *Message.add_member_names();
            Name.set_character_id(m_pDeviceReader->readUInt32());
            Name.set_name(readString());
        }
    }
}

// The first byte selects one of four body layouts. Just the submessage that belongs to the kind is
// created, and for a kind outside 0 to 4 no body is read at all.
void TProtobufServerMessageTranslator::readCharacterTradeConfiguration(
    GameserverMessageCharacterTradeConfiguration& Message)
{
    const quint8 Kind = m_pDeviceReader->readUInt8();
    // A data type or highlight kind the record does not declare is kept for the handler, which refuses the message:
    // left absent, it would read as base data or as the first kind.
    setOrKeepEnum(Message, &GameserverMessageCharacterTradeConfiguration::set_data_type,
        CHARACTER_TRADE_DATA_TYPE_IsValid, Kind, GameserverMessageCharacterTradeConfiguration::kDataTypeFieldNumber);
    if (Kind == TradeBaseData) {
        auto& Base = *Message.mutable_base_data();
        Base.set_character_name(readString());
        Base.set_level(m_pDeviceReader->readUInt16());
        // One byte packs the base vocation (its last decimal digit) and the promotion (10 and above).
        const quint8 Vocation = m_pDeviceReader->readUInt8();
        // Vocations and world types the record does not declare are kept for the handler, which refuses them.
        setOrKeepEnum(Base, &CharacterTradeBaseData::set_vocation, EVocation_IsValid, Vocation % 10,
            CharacterTradeBaseData::kVocationFieldNumber);
        // A byte of 14 gives vocation 4 and promoted true, while a byte of 4 gives vocation 4 and
        // promoted false. The test needs the whole byte, since the remainder no longer holds the
        // promotion.
        Base.set_promoted(Vocation >= 10);
        readOutfitData(*Base.mutable_outfit(), true, true, true);
        setOrKeepEnum(Base, &CharacterTradeBaseData::set_world_type, WORLD_TYPE_IsValid, m_pDeviceReader->readUInt8(),
            CharacterTradeBaseData::kWorldTypeFieldNumber);
        Base.set_minimum_auction_end_timestamp(m_pDeviceReader->readUInt32());
        Base.set_maximum_auction_end_timestamp(m_pDeviceReader->readUInt32());
        Base.set_lowest_minimum_bid(m_pDeviceReader->readUInt16());
        for (quint8 Count = m_pDeviceReader->readUInt8(); Count > 0; --Count) {
            auto& Condition = *Base.add_sell_conditions();
            Condition.set_text(readString());
            Condition.set_fulfilled(m_pDeviceReader->readBool());
        }
    } else if (Kind == TradeHighlightsItems || Kind == TradeHighlightsStoreItems) {
        // Items and store items both land in this one submessage, so a handler has to look at
        // data_type to tell them apart.
        auto& Items = *Message.mutable_highlights_items_data();
        for (quint16 Count = m_pDeviceReader->readUInt16(); Count > 0; --Count) {
            auto& Item = *Items.add_items();
            const quint16 Id = m_pDeviceReader->readUInt16();
            Item.set_appearance_type_id(Id);
            // The tier byte is on the wire just for types in the Upgradeable set: such an entry
            // takes 7 bytes, any other 6. The loaded appearance sets must therefore match the
            // server's, or the count below would be read one byte off.
            if (m_AppearanceTypeSets.contains(TAppearanceTypeSets::Upgradeable, Id)) {
                Item.set_upgrade_tier(m_pDeviceReader->readUInt8());
            }
            Item.set_count(m_pDeviceReader->readUInt32());
        }
    } else if (Kind == TradeHighlightsText) {
        // Two nested lists: an 8-bit number of categories, each with its own 16-bit number of
        // highlights. The inner count is read after the category name.
        auto& Textual = *Message.mutable_highlights_textual_data();
        for (quint8 Count = m_pDeviceReader->readUInt8(); Count > 0; --Count) {
            auto& Category = *Textual.add_categories();
            setOrKeepEnum(Category, &HighlightsCategoryTextual::set_category,
                EProtocolCharacterTradeHighlightCategory_IsValid, m_pDeviceReader->readUInt8(),
                HighlightsCategoryTextual::kCategoryFieldNumber);
            Category.set_category_name(readString());
            for (quint16 Highlights = m_pDeviceReader->readUInt16(); Highlights > 0; --Highlights) {
                auto& Highlight = *Category.add_highlights();
                Highlight.set_highlight_id(m_pDeviceReader->readUInt16());
                Highlight.set_text(readString());
            }
        }
    } else if (Kind == TradeSummary) {
        auto& Summary = *Message.mutable_summary_data();
        // The fee comes before the count of summary lines, and both are sent even when there are
        // no lines.
        Summary.set_auction_fee(m_pDeviceReader->readUInt16());
        for (quint8 Count = m_pDeviceReader->readUInt8(); Count > 0; --Count) {
            Summary.add_lines(readString());
        }
    }
}

// The text id, the text and the character name have no optional parts, so the layout is the same
// for each message.
void TProtobufServerMessageTranslator::readTextForReport(GameserverMessageTextForReport& Message)
{
    Message.set_text_id(m_pDeviceReader->readUInt32());
    Message.set_text(readString());
    Message.set_character_name(readString());
}

// Two blocks with the same three levels, base, one addon and full: first the golden outfit with
// its costs and owners, then the token outfit.
void TProtobufServerMessageTranslator::readOutfitMemorial(GameserverMessageOutfitMemorial& Message)
{
    Message.set_base_golden_outfit_cost(m_pDeviceReader->readUInt32());
    Message.set_one_addon_golden_outfit_cost(m_pDeviceReader->readUInt32());
    Message.set_full_golden_outfit_cost(m_pDeviceReader->readUInt32());
    // Each owner list has its own 16-bit count, so an empty list takes two bytes and must still be
    // read to reach the next one.
    readDialogsStrings(*m_pDeviceReader, *Message.mutable_base_golden_outfit_owners());
    readDialogsStrings(*m_pDeviceReader, *Message.mutable_one_addon_golden_outfit_owners());
    readDialogsStrings(*m_pDeviceReader, *Message.mutable_full_golden_outfit_owners());
    // The token prices are 16-bit, unlike the 32-bit golden costs, and alternate silver and gold
    // within each level.
    Message.set_base_token_outfit_silver_tokens(m_pDeviceReader->readUInt16());
    Message.set_base_token_outfit_gold_tokens(m_pDeviceReader->readUInt16());
    Message.set_one_addon_token_outfit_silver_tokens(m_pDeviceReader->readUInt16());
    Message.set_one_addon_token_outfit_gold_tokens(m_pDeviceReader->readUInt16());
    Message.set_full_token_outfit_silver_tokens(m_pDeviceReader->readUInt16());
    Message.set_full_token_outfit_gold_tokens(m_pDeviceReader->readUInt16());
    readDialogsStrings(*m_pDeviceReader, *Message.mutable_base_token_outfit_owners());
    readDialogsStrings(*m_pDeviceReader, *Message.mutable_one_addon_token_outfit_owners());
    readDialogsStrings(*m_pDeviceReader, *Message.mutable_full_token_outfit_owners());
}

// Reads a type byte and then one 16-bit id, whose target field depends on the type. At most one of
// the three id fields is set.
void TProtobufServerMessageTranslator::readSoundTrigger(GameserverMessageSoundTrigger& Message)
{
    const quint8 Kind = m_pDeviceReader->readUInt8();
    setOrKeepEnum(Message, &GameserverMessageSoundTrigger::set_type, ESoundTriggerType_IsValid, Kind,
        GameserverMessageSoundTrigger::kTypeFieldNumber);
    // The three branches read the same two bytes; what differs is the field that receives them.
    // For any other type no id is read.
    if (Kind == SoundAmbienceStream) {
        Message.set_ambience_stream_id(m_pDeviceReader->readUInt16());
    } else if (Kind == SoundMusicTemplate) {
        Message.set_music_template_id(m_pDeviceReader->readUInt16());
    } else if (Kind == SoundNumeric) {
        Message.set_numeric_sound_id(m_pDeviceReader->readUInt16());
    }
}

} // namespace zarno::protocol
