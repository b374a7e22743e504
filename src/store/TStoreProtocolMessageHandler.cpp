/*
 * Translates between the store's C++ types and its protobuf messages in both directions. Requests
 * are built as messages and emitted through send signals; the server's messages are converted and
 * either put into the shared storage or passed on as signals for dialogs, notifications and other
 * listeners. When the server asks for more purchase data, a dialog signal goes out, and the
 * matching buy method sends the input under the same offer type. After a purchase result the page
 * on show is requested again through openStore.
 */
#include "store/TStoreProtocolMessageHandler.h"

#include "market/TMarketStorage.h"
#include "protobuf/UnknownEnumValue.h"
#include "protobuf/gameclient_features_metatypes.h"
#include "protobuf/gameclient_market_store_metatypes.h"
#include "protobuf/gameserver_cyclopedia_rewards_metatypes.h"
#include "protobuf/gameserver_market_store_metatypes.h"
#include "protobuf/gameserver_player_chat_metatypes.h"
#include "protobuf/gameserver_session_metatypes.h"
#include "protobuf/payload_social.pb.h"
#include "protobuf/payload_store.pb.h"
#include "protocol/ProtocolEnumConverters.h"
#include "store/StoreRecordConversion.h"
#include "store/TStoreFeaturedOffer.h"
#include "store/TStoreStorage.h"

#include <utility>

namespace zarno::store {

namespace pp = zarno::protobuf::protocol;

namespace {

// Values for TStoreOpenParameters: kind 2 puts a category name into its name field, kind 5 a
// search text; source 1 marks the requests refreshAfterPurchase makes.
constexpr int StoreOpenKindCategoryByName = 2;
constexpr int StoreOpenKindSearch = 5;
constexpr int StoreSourceStore = 1;
// Compared exactly with the category name in the server's offers message, so both must stay as the
// server spells them, untranslated.
const QString StoreHomeCategoryName = QStringLiteral("Home");
const QString StoreSearchCategoryName = QStringLiteral("Search");

std::string storeUtf8(const QString& Text)
{
    return Text.toUtf8().toStdString();
}

QString storeFromUtf8(const std::string& Utf8)
{
    return QString::fromStdString(Utf8);
}

TWorldTransferInformation storeWorldTransferFromProtocol(const pp::StoreServiceTypeCharacterWorldTransfer& Record)
{
    TWorldTransferInformation Information;
    Information.IsExpressWorldTransfer = Record.express_world_transfer();
    const pp::WorldTransferConditions& Conditions = Record.conditions();
    Information.HasRedSkull = Conditions.has_red_skull();
    Information.HasBlackSkull = Conditions.has_black_skull();
    Information.IsGuildLeader = Conditions.is_guild_leader();
    Information.IsHouseOwner = Conditions.is_house_owner();
    Information.HasCoinOffers = Conditions.has_coin_offers();
    for (const pp::WorldTransferTargetWorld& World : Record.target_worlds()) {
        // The braces fill the entry by position: name, premium only, locked, world type. The two
        // neighbouring bools would swap without a compiler error if the order changed.
        Information.TargetWorlds.push_back(
            { storeFromUtf8(World.world_name()), World.premium_only(), World.locked_for_transfer(),
                static_cast<qint32>(
                    zarno::protocol::fromProtobuf(static_cast<pp::WORLD_TYPE>(zarno::protobuf::protocol::rawEnumValue(
                        World, World.has_world_type(), World.world_type(), World.kWorldTypeFieldNumber)))) });
    }
    return Information;
}

} // namespace

TStoreProtocolMessageHandler::TStoreProtocolMessageHandler(
    std::shared_ptr<TStoreStorage> pStoreStorage, std::shared_ptr<zarno::market::TMarketStorage> pMarketStorage)
    : m_pStoreStorage(std::move(pStoreStorage))
    , m_pMarketStorage(std::move(pMarketStorage))
{
    // Registration lets Qt copy these types into queued signal calls. TStoreOfferDescription is
    // only another name for QString, so it is registered under the qualified name that signal and
    // slot signatures spell out.
    qRegisterMetaType<zarno::store::TOfferID>("zarno::store::TOfferID");
    qRegisterMetaType<zarno::store::TStoreOpenParameters>();
    qRegisterMetaType<zarno::store::TWorldTransferInformation>();
    qRegisterMetaType<std::vector<zarno::store::TPossibleMainCharacterInformation>>();
    qRegisterMetaType<zarno::store::TStoreOfferDescription>("zarno::store::TStoreOfferDescription");
}

TStoreProtocolMessageHandler::~TStoreProtocolMessageHandler() = default;

void TStoreProtocolMessageHandler::openStore(const TStoreOpenParameters& OpenParameters)
{
    // Converted first, so that parameters the protocol cannot carry send nothing at all.
    pp::GameclientMessageRequestStoreOffers Offers;
    *Offers.mutable_open_parameters() = zarno::protocol::convertStoreOpenParametersToProtocol(OpenParameters);
    // Until a message with at least one category has arrived, each opening empties the category
    // tree and asks for it again; the clearing is needed here because handleStoreCategoriesMessage
    // only adds. The categories are asked for before the offers.
    if (!m_pStoreStorage->hasReceivedCategories()) {
        m_pStoreStorage->clearCategories();
        Q_EMIT sendRequestStoreCategories(pp::GameclientMessageRequestStoreCategories());
    }
    Q_EMIT sendRequestStoreOffers(Offers);
    // The text is kept for refreshAfterPurchase to repeat. Each search clears the flag, and
    // refreshAfterPurchase sets it again after its own call.
    if (OpenParameters.kind == StoreOpenKindSearch) {
        m_pStoreStorage->setSearchText(OpenParameters.name);
        m_RefreshAfterResult = false;
    }
}

// Each buy method pairs an offer type with the fields it carries: none besides the identifier here
// and for a confirmed offer, one text for a name, world or main character, and name and sex for a
// hireling.
void TStoreProtocolMessageHandler::buyRegularOffer(TOfferID OfferID)
{
    pp::GameclientMessageBuyStoreOffer Message;
    Message.set_offer_id(OfferID);
    Message.set_offer_type(pp::REGULAR_OFFER);
    sendBuy(Message);
}

void TStoreProtocolMessageHandler::buyCharacterNameChange(TOfferID OfferID, const QString& NewName)
{
    pp::GameclientMessageBuyStoreOffer Message;
    Message.set_offer_id(OfferID);
    Message.set_offer_type(pp::CHARACTER_NAME_CHANGE);
    Message.set_name(storeUtf8(NewName));
    sendBuy(Message);
}

void TStoreProtocolMessageHandler::buyCharacterWorldChange(TOfferID OfferID, const QString& WorldName)
{
    pp::GameclientMessageBuyStoreOffer Message;
    Message.set_offer_id(OfferID);
    Message.set_offer_type(pp::CHARACTER_WORLD_CHANGE);
    Message.set_world(storeUtf8(WorldName));
    sendBuy(Message);
}

void TStoreProtocolMessageHandler::buyMainCharacterChange(TOfferID OfferID, const QString& CharacterName)
{
    pp::GameclientMessageBuyStoreOffer Message;
    Message.set_offer_id(OfferID);
    Message.set_offer_type(pp::MAIN_CHARACTER_CHANGE);
    Message.set_main_character(storeUtf8(CharacterName));
    sendBuy(Message);
}

void TStoreProtocolMessageHandler::buyConfirmedOffer(TOfferID OfferID)
{
    pp::GameclientMessageBuyStoreOffer Message;
    Message.set_offer_id(OfferID);
    Message.set_offer_type(pp::CONFIRMATION_NEEDED);
    sendBuy(Message);
}

void TStoreProtocolMessageHandler::buyHireling(TOfferID OfferID, const QString& HirelingName, int CreatureSex)
{
    const auto Sex = static_cast<pp::ECreatureSex>(storeHirelingSexToProtocol(CreatureSex));
    pp::GameclientMessageBuyStoreOffer Message;
    Message.set_offer_id(OfferID);
    Message.set_offer_type(pp::HIRELING);
    Message.set_name(storeUtf8(HirelingName));
    Message.set_sex(Sex);
    sendBuy(Message);
}

// The single way out for the buy methods, so a step meant for all purchases belongs here.
void TStoreProtocolMessageHandler::sendBuy(const pp::GameclientMessageBuyStoreOffer& Message)
{
    Q_EMIT sendBuyStoreOffer(Message);
}

void TStoreProtocolMessageHandler::openTransactionHistory(int EntriesPerPage)
{
    pp::GameclientMessageOpenTransactionHistory Message;
    Message.set_entries_per_page(static_cast<quint32>(EntriesPerPage));
    Q_EMIT sendOpenTransactionHistory(Message);
    // The empty history replaces the previous one until the answer arrives, so that old entries do
    // not pass for new ones.
    m_pStoreStorage->setTransactionHistory(TStoreTransactionHistory());
}

// Unlike openTransactionHistory, leaves the stored history in place, so the old page stays until
// the answer replaces it. Both numbers go out unsigned and must not be negative.
void TStoreProtocolMessageHandler::getTransactionHistory(int EntriesPerPage, int Page)
{
    pp::GameclientMessageGetTransactionHistory Message;
    Message.set_page(static_cast<quint32>(Page));
    Message.set_entries_per_page(static_cast<quint32>(EntriesPerPage));
    Q_EMIT sendGetTransactionHistory(Message);
}

void TStoreProtocolMessageHandler::transferCurrency(const QString& Recipient, TStoreCredits Amount)
{
    pp::GameclientMessageTransferCurrency Message;
    Message.set_receiver(storeUtf8(Recipient));
    // The message takes the low 32 bits, so callers must keep to amounts from 0 to 4294967295,
    // which go out unchanged.
    Message.set_amount(static_cast<quint32>(static_cast<quint64>(Amount) & 0xFFFFFFFFu));
    Q_EMIT sendTransferCurrency(Message);
}

void TStoreProtocolMessageHandler::requestOfferDescription(TOfferID OfferID)
{
    pp::GameclientMessageGetOfferDescription Message;
    Message.set_offer_id(OfferID);
    Q_EMIT sendGetOfferDescription(Message);
}

// Like the three event methods that follow, fills only the field that goes with its event type and
// changes no state here.
void TStoreProtocolMessageHandler::sendViewOfferEvent(TOfferID OfferID)
{
    pp::GameclientMessageStoreEvent Message;
    Message.set_event_type(pp::STORE_EVENT_TYPE_VIEWOFFER);
    Message.set_offer_id(OfferID);
    Q_EMIT sendStoreEvent(Message);
}

void TStoreProtocolMessageHandler::sendFilterUsedEvent(const QString& FilterTag)
{
    pp::GameclientMessageStoreEvent Message;
    Message.set_event_type(pp::STORE_EVENT_TYPE_FILTER_USED);
    Message.set_filter(storeUtf8(FilterTag));
    Q_EMIT sendStoreEvent(Message);
}

void TStoreProtocolMessageHandler::sendSortUsedEvent(int SortOrder)
{
    const auto Order = static_cast<pp::EStoreSortOrder>(storeSortOrderFromProtocol(SortOrder));
    pp::GameclientMessageStoreEvent Message;
    Message.set_event_type(pp::STORE_EVENT_TYPE_SORT_USED);
    Message.set_sort_order(Order);
    Q_EMIT sendStoreEvent(Message);
}

void TStoreProtocolMessageHandler::sendStoreClosedEvent(quint32 Value)
{
    pp::GameclientMessageStoreEvent Message;
    Message.set_event_type(pp::STORE_EVENT_TYPE_STORECLOSED);
    Message.set_open_duration(Value);
    Q_EMIT sendStoreEvent(Message);
}

bool TStoreProtocolMessageHandler::isRefreshAfterResult() const
{
    // True from a reload of search results until openStore starts the next search, so a listener
    // can tell the reload from a search the player began.
    return m_RefreshAfterResult;
}

void TStoreProtocolMessageHandler::setStoreDialogOpen(bool Open)
{
    // Has to follow the dialog's real state, as refreshAfterPurchase does nothing while this is
    // false.
    m_StoreDialogOpen = Open;
}

void TStoreProtocolMessageHandler::requestTransactionDetails(int TransactionID)
{
    pp::GameclientMessageGetTransactionDetails Message;
    Message.set_transaction_id(static_cast<quint32>(TransactionID));
    Q_EMIT sendRequestTransactionDetails(Message);
}

// Asks again for what the store shows, after a purchase that succeeded or failed. A current
// category wins over a stored search text; with neither, nothing is sent. A current category
// "Boosts" leads to kind 2 with the name "Boosts"; no category and the text "potion" lead to kind
// 5 with the name "potion".
void TStoreProtocolMessageHandler::refreshAfterPurchase()
{
    // The answer to a request would be an offers message, whose handler asks to open the dialog; a
    // store the player has closed must not come back that way.
    if (!m_StoreDialogOpen) {
        return;
    }
    if (const TStoreCategory* pCategory = m_pStoreStorage->currentCategory()) {
        TStoreOpenParameters Parameters;
        Parameters.kind = StoreOpenKindCategoryByName;
        Parameters.name = pCategory->name;
        Parameters.source = StoreSourceStore;
        openStore(Parameters);
        return;
    }
    const QString SearchText = m_pStoreStorage->searchText();
    if (!SearchText.isEmpty()) {
        TStoreOpenParameters Parameters;
        Parameters.kind = StoreOpenKindSearch;
        Parameters.name = SearchText;
        Parameters.source = StoreSourceStore;
        openStore(Parameters);
        // Set after openStore, which clears the flag for every search; in the other order it would
        // be lost.
        m_RefreshAfterResult = true;
    }
}

void TStoreProtocolMessageHandler::handleLoginSuccessMessage(pp::GameserverMessageLoginSuccess LoginSuccessMessage)
{
    m_pStoreStorage->setCreditPacketSize(LoginSuccessMessage.credit_packet_size());
    // The address is announced, not stored; tolerant parsing lets QUrl correct small mistakes such
    // as spaces.
    Q_EMIT storeImageBaseUrlChanged(
        QUrl(storeFromUtf8(LoginSuccessMessage.store_image_base_url()), QUrl::TolerantMode));
}

void TStoreProtocolMessageHandler::handleStoreCategoriesMessage(
    pp::GameserverMessageStoreCategories StoreCategoriesMessage)
{
    // Adds without clearing, so categories may come in several messages; the parent is given by
    // name.
    for (const pp::StoreCategory& Record : StoreCategoriesMessage.categories()) {
        m_pStoreStorage->addCategory(storeCategoryFromProtocol(Record), storeFromUtf8(Record.parent_category_name()));
    }
    // An empty message does not count as received, so that the next opening asks again.
    if (StoreCategoriesMessage.categories_size() > 0) {
        m_pStoreStorage->setCategoriesReceived(true);
    }
}

void TStoreProtocolMessageHandler::handleStoreOffersMessage(pp::GameserverMessageStoreOffers StoreOffersMessage)
{
    QStringList FilterTags;
    for (const std::string& Tag : StoreOffersMessage.filter_tags()) {
        FilterTags.append(storeFromUtf8(Tag));
    }
    m_pStoreStorage->setFilterTags(FilterTags);

    // Collected before the offers, as each offer is converted with the whole list of reason texts
    // at hand.
    QStringList DisabledReasonTexts;
    for (const std::string& Text : StoreOffersMessage.disabled_reason_texts()) {
        DisabledReasonTexts.append(storeFromUtf8(Text));
    }
    std::vector<TStoreOffer> Offers;
    for (const pp::StoreOffer& Record : StoreOffersMessage.offers()) {
        Offers.push_back(storeOfferFromProtocol(Record, DisabledReasonTexts));
    }

    const QString CategoryName = storeFromUtf8(StoreOffersMessage.category_name());
    const int SortOrder = storeSortOrderFromProtocol(
        zarno::protobuf::protocol::rawEnumValue(StoreOffersMessage, StoreOffersMessage.has_sort_order(),
            StoreOffersMessage.sort_order(), StoreOffersMessage.kSortOrderFieldNumber));
    // The name alone decides the page: "Home" takes the banners as well, "Search" the flag for
    // more results, and any other name is a category. Just one branch runs, so Offers is moved
    // from once.
    if (CategoryName == StoreHomeCategoryName) {
        std::vector<TStoreFeaturedOffer> FeaturedOffers;
        for (const pp::StoreFeaturedOffer& Featured : StoreOffersMessage.featured_offers()) {
            FeaturedOffers.push_back({ storeFromUtf8(Featured.image_identifier()),
                zarno::protocol::convertStoreOpenParametersFromProtocol(Featured.open_parameters()) });
        }
        m_pStoreStorage->setHomePage(std::move(FeaturedOffers),
            static_cast<qint64>(StoreOffersMessage.featured_offer_display_time()), std::move(Offers), SortOrder);
    } else if (CategoryName == StoreSearchCategoryName) {
        m_pStoreStorage->setSearchResults(std::move(Offers), StoreOffersMessage.preselected_offer_id(), SortOrder,
            StoreOffersMessage.more_results_available());
    } else {
        m_pStoreStorage->setCategoryOffers(
            CategoryName, std::move(Offers), StoreOffersMessage.preselected_offer_id(), SortOrder);
    }
    // Emitted once the storage holds the new page, so a dialog that opens at once finds its offers
    // there.
    Q_EMIT requestOpenStoreDialog();
    const QString ActiveFilterTag = storeFromUtf8(StoreOffersMessage.active_filter_tag());
    // Without an active tag the storage is not called; with one, the list of tags has already been
    // set above.
    if (!ActiveFilterTag.isEmpty()) {
        m_pStoreStorage->setActiveFilterTag(ActiveFilterTag);
    }
}

void TStoreProtocolMessageHandler::handleRequestPurchaseDataMessage(
    pp::GameserverMessageRequestPurchaseData RequestPurchaseDataMessage)
{
    const TOfferID OfferID = RequestPurchaseDataMessage.offer_id();
    // Each dialog signal carries the offer identifier, which the buy method needs again to send
    // the input. A regular offer falls under default and raises no dialog.
    switch (RequestPurchaseDataMessage.offer_type()) {
    case pp::CHARACTER_NAME_CHANGE:
        Q_EMIT requestCharacterNameChangeInputDialog(OfferID);
        break;
    case pp::CHARACTER_WORLD_CHANGE:
        Q_EMIT requestCharacterWorldChangeInputDialog(
            OfferID, storeWorldTransferFromProtocol(RequestPurchaseDataMessage.world_transfer()));
        break;
    case pp::HIRELING:
        Q_EMIT requestHirelingInputDialog(OfferID);
        break;
    case pp::MAIN_CHARACTER_CHANGE: {
        std::vector<TPossibleMainCharacterInformation> Characters;
        for (const pp::PossibleMainCharData& Record : RequestPurchaseDataMessage.possible_main_characters()) {
            Characters.push_back({ storeFromUtf8(Record.character_name()), storeFromUtf8(Record.world_name()),
                storeFromUtf8(Record.vocation()), static_cast<int>(Record.level()) });
        }
        Q_EMIT requestMainCharacterChangeInputDialog(OfferID, std::move(Characters));
        break;
    }
    case pp::CONFIRMATION_NEEDED:
        Q_EMIT requestConfirmationDialog(OfferID, storeFromUtf8(RequestPurchaseDataMessage.confirmation_text()));
        break;
    default:
        break;
    }
}

void TStoreProtocolMessageHandler::handleCreditBalanceMessage(pp::GameserverMessageCreditBalance CreditBalanceMessage)
{
    // Stays all zero and not valid unless the server marks the balance as valid, so an invalid one
    // also resets the stored amounts and the market's coin count.
    TStoreBalance Balance;
    if (CreditBalanceMessage.balance_valid()) {
        const pp::ShopCreditBalance& Record = CreditBalanceMessage.balance();
        Balance.total = Record.total_balance();
        Balance.confirmed = Record.confirmed_balance();
        Balance.reserved = Record.reserved_coins();
        Balance.valid = true;
    }
    m_pStoreStorage->setBalance(Balance);
    // The market storage may be absent, the store storage may not. The market gets the confirmed
    // coins, not the total: with a total of 300 and 250 confirmed, it gets 250.
    if (m_pMarketStorage) {
        m_pMarketStorage->setCoinCount(Balance.confirmed);
    }
}

void TStoreProtocolMessageHandler::handleUpdatingShopBalanceMessage(
    pp::GameserverMessageUpdatingShopBalance UpdatingShopBalanceMessage)
{
    m_pStoreStorage->setBalanceUpdating(UpdatingShopBalanceMessage.is_updating());
}

void TStoreProtocolMessageHandler::handleTransactionHistoryMessage(
    pp::GameserverMessageTransactionHistory TransactionHistoryMessage)
{
    m_pStoreStorage->setTransactionHistory(storeTransactionHistoryFromProtocol(TransactionHistoryMessage));
}

void TStoreProtocolMessageHandler::handleStoreSuccessMessage(pp::GameserverMessageStoreSuccess StoreSuccessMessage)
{
    const QString Message = storeFromUtf8(StoreSuccessMessage.message());
    // As sent: a kind the record lacks announces nothing, instead of reading as a purchase.
    switch (zarno::protobuf::protocol::rawEnumValue(StoreSuccessMessage, StoreSuccessMessage.has_success_type(),
        StoreSuccessMessage.success_type(), StoreSuccessMessage.kSuccessTypeFieldNumber)) {
    case pp::STORE_SUCCESS_PURCHASE:
        Q_EMIT requestPurchaseSuccessNotification(Message);
        // The player is told first, then the page is asked for again, as a purchase can change
        // what may still be bought. A transfer needs no such reload.
        refreshAfterPurchase();
        break;
    case pp::STORE_SUCCESS_TRANSFER:
        Q_EMIT requestTransferSuccessNotification(Message);
        break;
    default:
        break;
    }
}

void TStoreProtocolMessageHandler::handleStoreErrorMessage(pp::GameserverMessageStoreError StoreErrorMessage)
{
    const QString Message = storeFromUtf8(StoreErrorMessage.message());
    // Read as the number sent, as for successes: an absent or unknown kind announces nothing.
    switch (zarno::protobuf::protocol::rawEnumValue(StoreErrorMessage, StoreErrorMessage.has_error_type(),
        StoreErrorMessage.error_type(), StoreErrorMessage.kErrorTypeFieldNumber)) {
    // Both purchase failures reload the page too, since the offers on show may no longer match the
    // server's. The other kinds only announce their text, each through its own signal.
    case pp::STORE_ERROR_PURCHASE_FAILED:
    case pp::STORE_ERROR_PURCHASE_ERROR:
        Q_EMIT requestPurchaseErrorNotification(Message);
        refreshAfterPurchase();
        break;
    case pp::STORE_ERROR_TRANSACTION_HISTORY_ERROR:
        Q_EMIT requestTransactionHistoryErrorNotification(Message);
        break;
    case pp::STORE_ERROR_TRANSFER_ERROR:
        Q_EMIT requestTransferErrorNotification(Message);
        break;
    case pp::STORE_ERROR_INFORMATION_ONLY:
        Q_EMIT requestInformationNotification(Message);
        break;
    default:
        break;
    }
}

void TStoreProtocolMessageHandler::handleSetStoreButtonDeeplinkMessage(
    pp::GameserverMessageSetStoreButtonDeeplink SetStoreButtonDeeplinkMessage)
{
    // Not stored: listeners get the target in the same form openStore takes.
    Q_EMIT storeButtonDeeplinkChanged(
        zarno::protocol::convertStoreOpenParametersFromProtocol(SetStoreButtonDeeplinkMessage.store_deeplink()));
}

void TStoreProtocolMessageHandler::handleStoreButtonIndicatorsMessage(
    pp::GameserverMessageStoreButtonIndicators StoreButtonIndicatorsMessage)
{
    Q_EMIT storeButtonIndicatorsChanged(
        StoreButtonIndicatorsMessage.sale_flag(), StoreButtonIndicatorsMessage.new_flag());
}

void TStoreProtocolMessageHandler::handleOfferDescriptionMessage(
    pp::GameserverMessageOfferDescription OfferDescriptionMessage)
{
    // Not kept here: TStoreDescriptionManager listens to this signal and stores the text with its
    // placeholders unexpanded.
    Q_EMIT storeOfferDescriptionReceived(
        OfferDescriptionMessage.offer_id(), storeFromUtf8(OfferDescriptionMessage.description()));
}

void TStoreProtocolMessageHandler::handleTransactionDetailsMessage(
    pp::GameserverMessageTransactionDetails TransactionDetailsMessage)
{
    // The answer to requestTransactionDetails; it reaches the view through the storage, not
    // through a signal of this class.
    m_pStoreStorage->setTransactionDetails(storeTransactionDetailsFromProtocol(TransactionDetailsMessage));
}

} // namespace zarno::store

#include "moc_TStoreProtocolMessageHandler.cpp"
