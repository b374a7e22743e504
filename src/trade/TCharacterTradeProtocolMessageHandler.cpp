/*
 * Translates between the protobuf records of a character auction and the plain structs of the
 * trade storage. An incoming configuration message is sorted by its data type, converted
 * completely into a local value and handed to one storage setter, which announces the change. In
 * the other direction the request methods all end in sendAction, which builds one message and
 * emits it as a signal. Two of the requests empty parts of the storage before they send, so the
 * state shared with the storage's listeners depends on that order.
 */
#include "trade/TCharacterTradeProtocolMessageHandler.h"

#include "appearances/OutfitColors.h"
#include "protobuf/UnknownEnumValue.h"
#include "protobuf/creature.pb.h"
#include "protobuf/gameclient_objects_trade_metatypes.h"
#include "protobuf/gameserver_container_trade_social_metatypes.h"
#include "protobuf/payload_trade_progression.pb.h"
#include "protobuf/protocol_enums.pb.h"
#include "protocol/ProtocolEnumConverters.h"
#include "shared/text/DisplayNames.h"
#include "trade/TCharacterAuctionConfigurationData.h"
#include "trade/TCharacterTradeStorage.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

namespace zarno::trade {

namespace {

using namespace zarno::protobuf::protocol;

// Fills a record of its own and returns it whole, so a throw on the way leaves the stored base
// data as it was. Both enumerations are checked before the first field is copied.
TCharacterTradeStorage::TCharacterTradeRecord readBaseDataOfTradeHandler(const CharacterTradeBaseData& Base)
{
    using zarno::protobuf::protocol::rawEnumValue;
    // Both converters throw for a value outside 0 to 4: the message is dropped before anything is stored.
    const auto Vocation = zarno::protocol::fromProtobuf(static_cast<EVocation>(
        rawEnumValue(Base, Base.has_vocation(), Base.vocation(), CharacterTradeBaseData::kVocationFieldNumber)));
    const auto WorldType = zarno::protocol::fromProtobuf(static_cast<WORLD_TYPE>(
        rawEnumValue(Base, Base.has_world_type(), Base.world_type(), CharacterTradeBaseData::kWorldTypeFieldNumber)));

    TCharacterTradeStorage::TCharacterTradeRecord Data;
    Data.CharacterName = QString::fromStdString(Base.character_name());
    Data.VocationText = zarno::shared::vocationDisplayName(Base.promoted(), static_cast<quint8>(Vocation));
    const Outfit& SourceOutfit = Base.outfit();
    // The cast keeps the low 16 bits of the id, the width the storage holds.
    Data.Outfit.OutfitId = static_cast<quint16>(SourceOutfit.outfit_id());
    const auto& Colors = SourceOutfit.colors();
    // The arguments go in as head, torso, legs, detail, and the result is read back below by index
    // in that same order; a change to one order needs the other changed too.
    const auto Palette
        = zarno::cyclopedia::normalizeOutfitColors(Colors.head(), Colors.torso(), Colors.legs(), Colors.detail());
    Data.Outfit.Head = Palette[0];
    Data.Outfit.Torso = Palette[1];
    Data.Outfit.Legs = Palette[2];
    Data.Outfit.Detail = Palette[3];
    // The add-ons arrive as a bit mask: bit 0 is the first, bit 1 the second. A value of 3 sets
    // both flags, 2 only the second, and higher bits are ignored.
    Data.Outfit.FirstAddOn = (SourceOutfit.addons() & 1U) != 0;
    Data.Outfit.SecondAddOn = (SourceOutfit.addons() & 2U) != 0;
    Data.WorldTypeText = zarno::shared::worldPvpTypeDisplayName(static_cast<quint32>(WorldType));
    // Limited rather than just cast: a level of 70000 is stored as 65535, while a bare cast would
    // wrap it to 4464.
    Data.Level = static_cast<quint16>(std::min<quint32>(Base.level(), std::numeric_limits<quint16>::max()));
    // Unsigned as sent: the auction ends pass 2^31 in 2038.
    Data.MinimumAuctionEnd = Base.minimum_auction_end_timestamp();
    Data.MaximumAuctionEnd = Base.maximum_auction_end_timestamp();
    Data.MinimumBid = Base.lowest_minimum_bid();
    // Conditions keep the order of the message, fulfilled or not; a message without any leaves the
    // list empty.
    for (const CharacterTradeSellCondition& Condition : Base.sell_conditions()) {
        Data.Conditions.push_back({ QString::fromStdString(Condition.text()), Condition.fulfilled() });
    }
    return Data;
}

// Serves both the item list and the store item list, which share one record layout. Order and
// duplicates are kept, the type id is narrowed to 16 bits and the tier to 8, and the count stays
// at its full width. An empty message gives an empty list, which then replaces the stored one.
std::vector<TCharacterTradeStorage::TItemHighlight> readItemListOfTradeHandler(
    const CharacterTradeHighlightsItemsData& Data)
{
    std::vector<TCharacterTradeStorage::TItemHighlight> Items;
    for (const HighlightsItem& Item : Data.items()) {
        Items.push_back({ static_cast<quint16>(Item.appearance_type_id()), static_cast<quint8>(Item.upgrade_tier()),
            Item.count() });
    }
    return Items;
}

} // namespace

TCharacterTradeProtocolMessageHandler::TCharacterTradeProtocolMessageHandler(
    std::shared_ptr<TCharacterTradeStorage> pCharacterTradeStorage)
    : m_pCharacterTradeStorage(std::move(pCharacterTradeStorage))
{
}

TCharacterTradeProtocolMessageHandler::~TCharacterTradeProtocolMessageHandler() = default;

void TCharacterTradeProtocolMessageHandler::requestConditions()
{
    // Null means that the message goes out with the action alone. The storage is not emptied for
    // this request, so the old base data stays readable until a new message replaces it.
    sendAction(ECharacterTradeConfigurationAction::RequestConditions, nullptr);
}

void TCharacterTradeProtocolMessageHandler::requestConfigurationData()
{
    // The emptying has to come before the send: done afterwards, it could wipe an answer already
    // stored. Base data and summary are left alone, as this request concerns only the highlights.
    m_pCharacterTradeStorage->setFirstItemList({});
    m_pCharacterTradeStorage->setSecondItemList({});
    m_pCharacterTradeStorage->setTextualHighlights({});
    sendAction(ECharacterTradeConfigurationAction::RequestConfigurationData, nullptr);
}

void TCharacterTradeProtocolMessageHandler::requestCheckConfiguration(
    const TCharacterAuctionConfigurationData& Configuration)
{
    m_pCharacterTradeStorage->setSummary({});
    sendAction(ECharacterTradeConfigurationAction::CheckConfiguration, &Configuration);
}

void TCharacterTradeProtocolMessageHandler::requestConfirmConfiguration(
    const TCharacterAuctionConfigurationData& Configuration)
{
    // Unlike the check, this leaves the stored summary in place, so the last verdict stays
    // readable while the confirmation is under way.
    sendAction(ECharacterTradeConfigurationAction::ConfirmConfiguration, &Configuration);
}

// The one place where the outgoing message is built. The configuration is only read during the
// call, so the caller keeps ownership and may pass the address of a temporary reference argument.
void TCharacterTradeProtocolMessageHandler::sendAction(
    ECharacterTradeConfigurationAction Action, const TCharacterAuctionConfigurationData* pConfiguration)
{
    GameclientMessageCharacterTradeConfigurationAction Message;
    // The action crosses over by its number, so both enumerations must give the same number to the
    // same action; renumbering one alone would send a different action.
    Message.set_action(static_cast<ECharacterTradeConfigurationActionType>(static_cast<int>(Action)));
    if (pConfiguration != nullptr) {
        // mutable_request creates the nested record, so a configuration whose fields are all 0
        // still travels as a present request, distinct from the null case.
        CharacterTradeConfigurationRequest& Request = *Message.mutable_request();
        Request.set_minimum_bid(pConfiguration->MinimumBid);
        Request.set_auction_end_timestamp(pConfiguration->AuctionEndTimestamp);
        for (const THighlightedObject& Item : pConfiguration->Items) {
            HighlightsItemType& Entry = *Request.add_selected_items();
            Entry.set_appearance_type_id(Item.ObjectTypeId);
            Entry.set_upgrade_tier(Item.UpgradeTier);
        }
        for (const auto& StoreItem : pConfiguration->StoreItems) {
            // Store items use the same entry type as the items above but go into a list of their
            // own; the list, not the entry, tells the two kinds apart.
            HighlightsItemType& Entry = *Request.add_selected_item_highlights();
            Entry.set_appearance_type_id(StoreItem.StoreItemId);
            Entry.set_upgrade_tier(StoreItem.Zero);
        }
        for (const quint16 Id : pConfiguration->TextualHighlightIds) {
            Request.add_selected_highlight_ids(Id);
        }
    }
    Q_EMIT sendCharacterTradeConfigurationAction(Message);
}

// Each case finishes its conversion before its single setter call. An exception therefore leaves
// the storage unchanged and no update is announced.
void TCharacterTradeProtocolMessageHandler::handleCharacterTradeConfigurationMessage(
    const GameserverMessageCharacterTradeConfiguration& Message)
{
    // The number as read: a data type the record does not declare is refused, not taken for base data.
    switch (rawEnumValue(Message, Message.has_data_type(), Message.data_type(),
        GameserverMessageCharacterTradeConfiguration::kDataTypeFieldNumber)) {
    case BASE_DATA:
        m_pCharacterTradeStorage->setBaseData(readBaseDataOfTradeHandler(Message.base_data()));
        break;
    case HIGHLIGHTS_ITEMS_DATA:
        // Protobuf hands out a default record when the nested one is absent, so such a message
        // stores an empty list instead of failing.
        m_pCharacterTradeStorage->setFirstItemList(readItemListOfTradeHandler(Message.highlights_items_data()));
        break;
    case HIGHLIGHTS_STORE_ITEMS_DATA:
        // Store items travel in the item record: the type id field carries the store item id.
        m_pCharacterTradeStorage->setSecondItemList(readItemListOfTradeHandler(Message.highlights_items_data()));
        break;
    case HIGHLIGHTS_TEXTUAL_DATA: {
        std::vector<TCharacterTradeStorage::TTextualCategory> Categories;
        for (const HighlightsCategoryTextual& Category : Message.highlights_textual_data().categories()) {
            // The kinds the dialog knows; another leaves the stored highlights as they are.
            const int Kind = rawEnumValue(Category, Category.has_category(), Category.category(),
                HighlightsCategoryTextual::kCategoryFieldNumber);
            // Kind 14 still passes, 15 throws. Categories read earlier in the same message are
            // dropped with the local list, so the storage never holds half a message.
            if (Kind < 0 || Kind > 14) {
                throw std::runtime_error("unhandled enum value");
            }
            TCharacterTradeStorage::TTextualCategory Entry;
            Entry.CategoryType = Kind;
            Entry.CategoryName = QString::fromStdString(Category.category_name());
            for (const HighLightsData& Highlight : Category.highlights()) {
                Entry.Highlights.push_back({ Highlight.highlight_id(), QString::fromStdString(Highlight.text()) });
            }
            Categories.push_back(std::move(Entry));
        }
        m_pCharacterTradeStorage->setTextualHighlights(std::move(Categories));
        break;
    }
    case SUMMARY: {
        // Texts and fee are gathered first and stored by one call, so a listener never sees the
        // new fee beside the old texts.
        TCharacterTradeStorage::TSummary Summary;
        for (const std::string& Line : Message.summary_data().lines()) {
            Summary.ErrorTexts.append(QString::fromStdString(Line));
        }
        // The fee keeps its low 16 bits.
        Summary.AuctionFee = static_cast<quint16>(Message.summary_data().auction_fee());
        m_pCharacterTradeStorage->setSummary(std::move(Summary));
        break;
    }
    default:
        throw std::runtime_error("unhandled enum value");
    }
}

} // namespace zarno::trade

// The generated meta-object code passes the records by value, so it is compiled here, where they are complete.
#include "moc_TCharacterTradeProtocolMessageHandler.cpp"
