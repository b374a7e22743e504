// The in-game store: categories, offers, descriptions, purchase data, the coin balance and the transaction history.

#include "protocol/TProtobufServerMessageTranslator.h"

#include "protobuf/gameserver_cyclopedia_rewards.pb.h"
#include "protobuf/gameserver_envelope.pb.h"
#include "protobuf/gameserver_market_store.pb.h"
#include "protobuf/payload_social.pb.h"
#include "protobuf/payload_store.pb.h"
#include "protobuf/protocol_enums.pb.h"
#include "protobuf/protocol_feature_enums.pb.h"
#include "protocol/ServerMessageReading.h"
#include "shared/io/TIODeviceReader.h"

namespace zarno::protocol {

using namespace zarno::protobuf::protocol;

namespace {

// Category names after which the offers message carries more; compared byte for byte, case included.
const std::string StoreHomeCategory = "Home";
const std::string StoreSearchCategory = "Search";
// A highlight state, unlike the purchase kinds below: it decides whether a quantity configuration
// carries sale data.
constexpr quint8 StoreStateSale = 2;
// Purchase data kinds the wire branches on.
constexpr quint8 PurchaseWorldChange = 2;
constexpr quint8 PurchaseMainCharacterChange = 4;
// The three kinds that have a body of their own. For any other kind the purchase data ends with
// the kind byte itself.
constexpr quint8 PurchaseConfirmationNeeded = 6;

} // namespace

// Returns true once a store message has been recognised and its payload added to the envelope and
// read. For a foreign type it returns false before touching either the reader or the envelope,
// which leaves the type open for another group.
bool TProtobufServerMessageTranslator::readStorePayload(quint8 Type, GameserverMessage& Envelope)
{
    switch (Type) {
    case GAMESERVER_MESSAGE_TYPE_STORECATEGORIES:
        readStoreCategories(addPayload<GameserverMessageStoreCategories>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_STOREOFFERS:
        readStoreOffers(addPayload<GameserverMessageStoreOffers>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_OFFERDESCRIPTION:
        readOfferDescription(addPayload<GameserverMessageOfferDescription>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_REQUESTPURCHASEDATA:
        readRequestPurchaseData(addPayload<GameserverMessageRequestPurchaseData>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_CREDITBALANCE:
        readCreditBalance(addPayload<GameserverMessageCreditBalance>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_UPDATINGSHOPBALANCE:
        readUpdatingShopBalance(addPayload<GameserverMessageUpdatingShopBalance>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_TRANSACTIONHISTORY:
        readTransactionHistory(addPayload<GameserverMessageTransactionHistory>(Envelope));
        return true;
    default:
        return false;
    }
}

void TProtobufServerMessageTranslator::readStoreCategories(GameserverMessageStoreCategories& Message)
{
    for (quint16 Count = m_pDeviceReader->readUInt16(); Count > 0; --Count) {
        auto& Category = *Message.add_categories();
        Category.set_name(readString());
        setOrKeepEnum(Category, &StoreCategory::set_highlight_state, EStoreOfferState_IsValid,
            m_pDeviceReader->readUInt8(), StoreCategory::kHighlightStateFieldNumber);
        // An inner list with its own counter, separate from the outer one, so the remaining number
        // of categories is not disturbed. A category without images still has the count byte.
        for (quint8 Images = m_pDeviceReader->readUInt8(); Images > 0; --Images) {
            Category.add_image_identifiers(readString());
        }
        // Categories arrive as a flat list, and the hierarchy exists only through this name.
        // Nothing here checks that the named parent is in the list.
        Category.set_parent_category_name(readString());
    }
}

// Reads one page of offers. The common part is the same for all categories; what follows the
// offers depends on the category name, which is why the name read first is needed again at the
// end.
void TProtobufServerMessageTranslator::readStoreOffers(GameserverMessageStoreOffers& Message)
{
    Message.set_category_name(readString());
    // An id of 0 is consumed but not stored, so the field is set only when an offer was really
    // preselected.
    if (const quint32 Preselected = m_pDeviceReader->readUInt32(); Preselected != 0) {
        Message.set_preselected_offer_id(Preselected);
    }
    setOrKeepEnum(Message, &GameserverMessageStoreOffers::set_sort_order, EStoreSortOrder_IsValid,
        m_pDeviceReader->readUInt8(), GameserverMessageStoreOffers::kSortOrderFieldNumber);
    for (quint8 Count = m_pDeviceReader->readUInt8(); Count > 0; --Count) {
        Message.add_filter_tags(readString());
    }
    Message.set_active_filter_tag(readString());
    // The texts are sent once for the whole message, ahead of the offers. A disabled configuration
    // inside an offer carries 16-bit reason numbers, not texts of its own.
    for (quint16 Count = m_pDeviceReader->readUInt16(); Count > 0; --Count) {
        Message.add_disabled_reason_texts(readString());
    }
    for (quint16 Count = m_pDeviceReader->readUInt16(); Count > 0; --Count) {
        readStoreOffer(*Message.add_offers());
    }
    // Only an exact match makes the trailing bytes part of the message: a name such as "home"
    // would leave them unread. The names are wire values here, so they must not be translated or
    // changed to suit a display.
    if (Message.category_name() == StoreHomeCategory) {
        for (quint8 Count = m_pDeviceReader->readUInt8(); Count > 0; --Count) {
            auto& Featured = *Message.add_featured_offers();
            Featured.set_image_identifier(readString());
            readStoreOpenParameters(*Featured.mutable_open_parameters());
        }
        // One value for all featured offers together. It is read after the list, and also when the
        // list is empty.
        Message.set_featured_offer_display_time(m_pDeviceReader->readUInt8());
    } else if (Message.category_name() == StoreSearchCategory) {
        Message.set_more_results_available(m_pDeviceReader->readBool());
    }
}

// An offer combines the data shown for it with one or more ways to buy it. Ids and prices belong
// to the quantity configurations, so the offer itself has no id.
void TProtobufServerMessageTranslator::readStoreOffer(StoreOffer& Offer)
{
    Offer.set_name(readString());
    for (quint8 Count = m_pDeviceReader->readUInt8(); Count > 0; --Count) {
        readStoreOfferQuantityConfiguration(*Offer.add_quantity_configurations());
    }
    readStoreVisualisation(*Offer.mutable_visualisation());
    setOrKeepEnum(Offer, &StoreOffer::set_try_on, EStoreTryOn_IsValid, m_pDeviceReader->readUInt8(),
        StoreOffer::kTryOnFieldNumber);
    Offer.set_filter_tag(readString());
    Offer.set_popularity(m_pDeviceReader->readUInt16());
    Offer.set_newness(m_pDeviceReader->readUInt32());
    Offer.set_needs_user_configuration(m_pDeviceReader->readBool());
    for (quint16 Count = m_pDeviceReader->readUInt16(); Count > 0; --Count) {
        auto& Product = *Offer.add_products();
        Product.set_name(readString());
        // Products use the same visualisation reader as the offer itself but hold no products of
        // their own, so the nesting ends here.
        readStoreVisualisation(*Product.mutable_visualisation());
    }
}

void TProtobufServerMessageTranslator::readStoreOfferQuantityConfiguration(
    StoreOfferQuantityConfiguration& Configuration)
{
    Configuration.set_offer_id(m_pDeviceReader->readUInt32());
    Configuration.set_quantity(m_pDeviceReader->readUInt16());
    Configuration.set_price(m_pDeviceReader->readUInt32());
    setOrKeepEnum(Configuration, &StoreOfferQuantityConfiguration::set_currency, EStoreCurrency_IsValid,
        m_pDeviceReader->readUInt8(), StoreOfferQuantityConfiguration::kCurrencyFieldNumber);
    // The wire says whether the configuration is disabled; the record holds whether it can be bought.
    const bool Disabled = m_pDeviceReader->readBool();
    Configuration.set_can_be_bought(!Disabled);
    // The reason list, including its count byte, is on the wire only for a disabled configuration.
    // For one that can be bought, the next byte is already the highlight state.
    if (Disabled) {
        for (quint8 Count = m_pDeviceReader->readUInt8(); Count > 0; --Count) {
            Configuration.add_disabled_reasons(m_pDeviceReader->readUInt16());
        }
    }
    const quint8 State = m_pDeviceReader->readUInt8();
    setOrKeepEnum(Configuration, &StoreOfferQuantityConfiguration::set_highlight_state, EStoreOfferState_IsValid, State,
        StoreOfferQuantityConfiguration::kHighlightStateFieldNumber);
    // The sale end and the base price follow only for state 2. Without reasons and sale a
    // configuration takes 13 bytes; a sale adds 8, making 21; being disabled for two reasons adds
    // 1 + 2 * 2 = 5, making 18.
    if (State == StoreStateSale) {
        Configuration.set_sale_end_time(m_pDeviceReader->readUInt32());
        Configuration.set_base_price(m_pDeviceReader->readUInt32());
    }
}

void TProtobufServerMessageTranslator::readOfferDescription(GameserverMessageOfferDescription& Message)
{
    // The description comes in a message of its own, and this id is the only link back to the
    // offer.
    Message.set_offer_id(m_pDeviceReader->readUInt32());
    Message.set_description(readString());
}

void TProtobufServerMessageTranslator::readRequestPurchaseData(GameserverMessageRequestPurchaseData& Message)
{
    Message.set_offer_id(m_pDeviceReader->readUInt32());
    const quint8 Kind = m_pDeviceReader->readUInt8();
    setOrKeepEnum(Message, &GameserverMessageRequestPurchaseData::set_offer_type, EStoreOfferType_IsValid, Kind,
        GameserverMessageRequestPurchaseData::kOfferTypeFieldNumber);
    // The branch uses the raw kind byte, so at most one of the three bodies is filled. A caller
    // should go by the offer type to know which one to expect.
    if (Kind == PurchaseWorldChange) {
        auto& Transfer = *Message.mutable_world_transfer();
        Transfer.set_express_world_transfer(m_pDeviceReader->readBool());
        for (quint8 Count = m_pDeviceReader->readUInt8(); Count > 0; --Count) {
            auto& World = *Transfer.add_target_worlds();
            World.set_world_name(readString());
            World.set_premium_only(m_pDeviceReader->readBool());
            World.set_locked_for_transfer(m_pDeviceReader->readBool());
            setOrKeepEnum(World, &WorldTransferTargetWorld::set_world_type, WORLD_TYPE_IsValid,
                m_pDeviceReader->readUInt8(), WorldTransferTargetWorld::kWorldTypeFieldNumber);
        }
        // The conditions are sent once, after the worlds, and apply to the transfer as a whole.
        // The premium, locked and type values above belong to a single target world.
        auto& Conditions = *Transfer.mutable_conditions();
        Conditions.set_has_red_skull(m_pDeviceReader->readBool());
        Conditions.set_has_black_skull(m_pDeviceReader->readBool());
        Conditions.set_is_guild_leader(m_pDeviceReader->readBool());
        Conditions.set_is_house_owner(m_pDeviceReader->readBool());
        Conditions.set_has_coin_offers(m_pDeviceReader->readBool());
    } else if (Kind == PurchaseMainCharacterChange) {
        for (quint8 Count = m_pDeviceReader->readUInt8(); Count > 0; --Count) {
            auto& Character = *Message.add_possible_main_characters();
            Character.set_character_name(readString());
            Character.set_world_name(readString());
            Character.set_vocation(readString());
            Character.set_level(m_pDeviceReader->readUInt16());
        }
    } else if (Kind == PurchaseConfirmationNeeded) {
        Message.set_confirmation_text(readString());
    }
}

void TProtobufServerMessageTranslator::readCreditBalance(GameserverMessageCreditBalance& Message)
{
    const bool Present = m_pDeviceReader->readBool();
    Message.set_balance_valid(Present);
    // The amounts are on the wire only when the flag is true. The nested record is requested
    // inside the branch because asking for it mutably would already mark it as present.
    if (Present) {
        auto& Balance = *Message.mutable_balance();
        // Read as unsigned and stored as signed with the same 32 bits, so 0xFFFFFFFF becomes -1.
        Balance.set_total_balance(static_cast<qint32>(m_pDeviceReader->readUInt32()));
        Balance.set_confirmed_balance(static_cast<qint32>(m_pDeviceReader->readUInt32()));
        Balance.set_reserved_coins(static_cast<qint32>(m_pDeviceReader->readUInt32()));
    }
}

// The body is a single flag with the opposite sense of the field: a byte of 1 stores false.
void TProtobufServerMessageTranslator::readUpdatingShopBalance(GameserverMessageUpdatingShopBalance& Message)
{
    // The byte is 0 while the balance is being updated.
    Message.set_is_updating(!m_pDeviceReader->readBool());
}

void TProtobufServerMessageTranslator::readTransactionHistory(GameserverMessageTransactionHistory& Message)
{
    Message.set_current_page(m_pDeviceReader->readUInt32());
    Message.set_page_count(m_pDeviceReader->readUInt32());
    // At most 255 entries fit on a page because of the one-byte count, while the page numbers
    // above are 32 bits wide.
    for (quint8 Count = m_pDeviceReader->readUInt8(); Count > 0; --Count) {
        auto& Entry = *Message.add_entries();
        Entry.set_transaction_id(m_pDeviceReader->readUInt32());
        Entry.set_time(m_pDeviceReader->readUInt32());
        setOrKeepEnum(Entry, &StoreTransactionHistory::set_history_type, EHistoryType_IsValid,
            m_pDeviceReader->readUInt8(), StoreTransactionHistory::kHistoryTypeFieldNumber);
        // The cast brings back the sign of the amount: 4294967271 on the wire is stored as -25.
        // Without it a negative amount would look like a huge positive one.
        Entry.set_amount(static_cast<qint32>(m_pDeviceReader->readUInt32()));
        // The currency comes before the description on the wire.
        setOrKeepEnum(Entry, &StoreTransactionHistory::set_currency, EStoreCurrency_IsValid,
            m_pDeviceReader->readUInt8(), StoreTransactionHistory::kCurrencyFieldNumber);
        Entry.set_description(readString());
        Entry.set_details_available(m_pDeviceReader->readBool());
    }
}

} // namespace zarno::protocol
