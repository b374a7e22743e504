/*
 * Runs the auction dialog between its QML view and the session's trade storage and message
 * handler. Opening requests the conditions and the configuration data and resets the local state.
 * The storage's signal then leads to onInfoUpdated, which picks an update method by the kind of
 * data. The player's picks change two sets shared with the highlight proxies, so a change is
 * followed by a refresh of both proxies of that kind. For a check or a confirmation, bid, end time
 * and picks are packed into one data object and handed to the handler.
 */
#include "gamewindow/trade/TCharacterTradeDialogController.h"

#include "appearances/EAppearanceKind.h"
#include "appearances/TAppearancesManager.h"
#include "chat/THtmlFormattingHelper.h"
#include "gamewindow/GamewindowLogging.h"
#include "gamewindow/items/TItemHighlightsSortProxyModel.h"
#include "gamewindow/items/TTextualHighlightsSortProxyModel.h"
#include "gamewindow/login/TQMLCharacterData.h"
#include "gamewindow/trade/TCharacterAuctionConfiguration.h"
#include "gamewindow/trade/TCharacterTradeNotificationsAbstractListModel.h"
#include "gameactions/IGameAction.h"
#include "gameactions/actions/features/TGameActionOpenTradeCharacterDialog.h"
#include "sessioninterface/IGameSession.h"
#include "shared/text/DateTimeFormatting.h"
#include "shared/net/ImageUrls.h"
#include "trade/TCharacterAuctionConfigurationData.h"
#include "trade/TCharacterTradeProtocolMessageHandler.h"
#include "trade/TCharacterTradeStorage.h"

#include <QLocale>
#include <QUrl>

namespace zarno::gamewindow {

namespace {

using EYesNoWarning = zarno::qmlcomponents::TZarnoEnumsQmlType::EYesNoWarning;

// Store items share the highlight ids with the textual highlights, above every textual id.
constexpr quint32 StoreItemHighlightOffset = 65535;
// Selects the icon of the store item rows, which get their category here and not from the storage.
constexpr qint32 StoreItemsCategoryType = 4;

// Server texts go into rich text: their own markup is shown as typed, only colour codings become markup.
QString richTextOfCharacterTrade(const QString& Text)
{
    // Works on a copy because the helper edits its argument in place. Nothing is escaped here:
    // callers must escape server text and names first, since escaping afterwards would turn the
    // new tags into visible text.
    QString Html = Text;
    zarno::chat::THtmlFormattingHelper::replaceColorCodingsWithHtmlTags(Html);
    return Html;
}

} // namespace

// The character data and the configuration are children of this object and die with it. The models
// get no parent here, so the destructor has to delete them; a new model needs a line there too.
TCharacterTradeDialogController::TCharacterTradeDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem)
    : TDialogControllerBase(pQmlEngine, pParentItem, nullptr)
    , m_pCharacterData(new TQMLCharacterData(this))
    , m_pAuctionConfiguration(new TCharacterAuctionConfiguration(this))
    , m_pConditionsModel(new TCharacterTradeNotificationsAbstractListModel())
    , m_pHighlightsModel(new TTextualHighlightsSortProxyModel(0, m_pAuctionConfiguration->selectedHighlights()))
    , m_pItemsModel(new TItemHighlightsSortProxyModel(0, m_pAuctionConfiguration->selectedItems()))
    , m_pCharacterOverviewHighlightsModel(
          new TTextualHighlightsSortProxyModel(1, m_pAuctionConfiguration->selectedHighlights()))
    , m_pCharacterOverviewItemsModel(new TItemHighlightsSortProxyModel(1, m_pAuctionConfiguration->selectedItems()))
    , m_pConfirmationsModel(new TCharacterTradeNotificationsAbstractListModel())
{
}

TCharacterTradeDialogController::~TCharacterTradeDialogController()
{
    // The view reads the models: it goes first.
    TDialogControllerBase::destroyDialogItem();
    delete m_pConditionsModel;
    delete m_pHighlightsModel;
    delete m_pItemsModel;
    delete m_pCharacterOverviewHighlightsModel;
    delete m_pCharacterOverviewItemsModel;
    delete m_pConfirmationsModel;
}

void TCharacterTradeDialogController::setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    // The argument is moved from here, so the lines below must read the member.
    m_pGameSession = std::move(pGameSession);
    closeDialog();
    // The storage belongs to the session: another session's data must not reach the dialog any more.
    setCharacterTradeStorage(m_pGameSession ? m_pGameSession->getCharacterTradeStorage() : nullptr);
}

void TCharacterTradeDialogController::setCharacterTradeStorage(
    std::shared_ptr<zarno::trade::TCharacterTradeStorage> pCharacterTradeStorage)
{
    // Comes first, so that a former storage still held elsewhere can no longer call onInfoUpdated,
    // and setting the same storage twice does not run each update twice.
    m_StorageConnectionManager.disconnectAll();
    m_pCharacterTradeStorage = std::move(pCharacterTradeStorage);
    // An empty storage is allowed: the dialog then simply gets no more data.
    if (m_pCharacterTradeStorage) {
        m_StorageConnectionManager.add(connect(m_pCharacterTradeStorage.get(),
            &zarno::trade::TCharacterTradeStorage::infoUpdated, this, &TCharacterTradeDialogController::onInfoUpdated));
    }
}

void TCharacterTradeDialogController::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    // Other actions pass by without effect, and an empty pointer is caught before its type is
    // asked for.
    if (pGameAction && pGameAction->type() == zarno::input::TGameActionOpenTradeCharacterDialog::Type) {
        openDialog();
    }
}

void TCharacterTradeDialogController::showDialog()
{
    openDialog();
}

void TCharacterTradeDialogController::closeDialog()
{
    // Needs the class name in front: without it this override would call itself without end.
    TDialogControllerBase::closeDialog();
}

void TCharacterTradeDialogController::closeButtonClicked()
{
    TDialogControllerBase::closeDialog();
    // Of the closing methods here, only this one emits dialogClosed itself. closeDialog and
    // requestClose leave it to the caller to know.
    Q_EMIT dialogClosed();
}

void TCharacterTradeDialogController::requestClose()
{
    TDialogControllerBase::closeDialog();
}

void TCharacterTradeDialogController::openDialog()
{
    // Closing first gives each opening a fresh start. The test below then makes a new item only if
    // none is left.
    TDialogControllerBase::closeDialog();
    // Not through showDialogWithView: it shows with the virtual showDialog, which is this opening again.
    if (m_pDialogItem == nullptr && m_pQmlEngine != nullptr) {
        try {
            createDialogItem();
            TDialogControllerBase::showDialog();
        } catch (const std::exception& Error) {
            // A view that fails is only logged; the requests and the reset below still run.
            qCWarning(lcGamewindow) << "The character trade dialog cannot show its view:" << Error.what();
        }
    }
    if (m_pGameSession) {
        if (auto pHandler = m_pGameSession->getCharacterTradeProtocolMessageHandler()) {
            pHandler->requestConditions();
            pHandler->requestConfigurationData();
        }
    }
    // Runs even without a session, so picks from an earlier opening never show up again. The end
    // range and the bid floor stay 0 until updateBaseData fills them.
    resetConfiguration();
}

void TCharacterTradeDialogController::resetConfiguration()
{
    // Both flags start on the strict side: the view sees open conditions and an error until the
    // server's data say otherwise.
    m_HasUnfulfilledConditions = true;
    m_HasConfirmationError = true;
    // The silent setters let bid, floor, end and range change together. All of them are 0 before
    // the first signal below goes out, so no listener meets a half-reset configuration.
    m_pAuctionConfiguration->storeMinimumBid(0);
    m_pAuctionConfiguration->storeMinimumMinimumBid(0);
    m_pAuctionConfiguration->storeAuctionEnd(0);
    m_pAuctionConfiguration->storeAuctionEndRange(0, 0);
    // Empties the set itself and does not replace it: the proxies hold the same set, and a new one
    // would cut them off from later picks.
    m_pAuctionConfiguration->selectedHighlights()->clear();
    Q_EMIT m_pAuctionConfiguration->selectedHighlightsChanged();
    m_pAuctionConfiguration->selectedItems()->clear();
    Q_EMIT m_pAuctionConfiguration->selectedItemsChanged();
    refreshHighlights();
    refreshItems();
    Q_EMIT m_pAuctionConfiguration->configurationChanged();
    Q_EMIT hasUnfulfilledConditionsChanged();
    Q_EMIT hasConfirmationErrorChanged();
}

// Both proxies read one shared set, so they are refreshed together; refreshing one alone would
// leave the other showing the state before the change.
void TCharacterTradeDialogController::refreshHighlights()
{
    m_pHighlightsModel->refresh();
    m_pCharacterOverviewHighlightsModel->refresh();
}

void TCharacterTradeDialogController::refreshItems()
{
    m_pItemsModel->refresh();
    m_pCharacterOverviewItemsModel->refresh();
}

void TCharacterTradeDialogController::addHighlight(int HighlightID)
{
    // Takes ids of both kinds: textual ones up to 65535 and store items above that. The signal and
    // the refresh follow even if the id was picked already.
    m_pAuctionConfiguration->selectedHighlights()->insert(static_cast<quint32>(HighlightID));
    Q_EMIT m_pAuctionConfiguration->selectedHighlightsChanged();
    refreshHighlights();
}

void TCharacterTradeDialogController::removeHighlight(int HighlightID)
{
    m_pAuctionConfiguration->selectedHighlights()->erase(static_cast<quint32>(HighlightID));
    Q_EMIT m_pAuctionConfiguration->selectedHighlightsChanged();
    refreshHighlights();
}

void TCharacterTradeDialogController::addItem(int ItemID, int UpgradeTier)
{
    // Type and tier together form the key, so the same item with another tier is a separate pick.
    // The values must fit 16 and 8 bits, since the casts keep only the low bits: a tier of 257
    // would be stored as 1.
    m_pAuctionConfiguration->selectedItems()->insert(
        { static_cast<quint16>(ItemID), static_cast<quint8>(UpgradeTier) });
    Q_EMIT m_pAuctionConfiguration->selectedItemsChanged();
    refreshItems();
}

void TCharacterTradeDialogController::removeItem(int ItemID, int UpgradeTier)
{
    // Narrows the values just as addItem does; with different casts the stored key would not be
    // found.
    m_pAuctionConfiguration->selectedItems()->erase({ static_cast<quint16>(ItemID), static_cast<quint8>(UpgradeTier) });
    Q_EMIT m_pAuctionConfiguration->selectedItemsChanged();
    refreshItems();
}

void TCharacterTradeDialogController::requestConditions()
{
    if (!m_pGameSession) {
        return;
    }
    if (auto pHandler = m_pGameSession->getCharacterTradeProtocolMessageHandler()) {
        pHandler->requestConditions();
    }
    // The former verdict no longer counts once a new one is asked for. updateBaseData sets the
    // flag again from the conditions in the storage.
    m_HasUnfulfilledConditions = true;
    Q_EMIT hasUnfulfilledConditionsChanged();
}

void TCharacterTradeDialogController::requestCheckConfiguration()
{
    if (!m_pGameSession) {
        return;
    }
    if (auto pHandler = m_pGameSession->getCharacterTradeProtocolMessageHandler()) {
        pHandler->requestCheckConfiguration(buildConfigurationData());
    }
    // Holds the error state until updateSummary has a result, so that an earlier good check does
    // not stand for a changed configuration.
    m_HasConfirmationError = true;
    Q_EMIT hasConfirmationErrorChanged();
}

void TCharacterTradeDialogController::requestConfirmConfiguration()
{
    if (!m_pGameSession) {
        return;
    }
    if (auto pHandler = m_pGameSession->getCharacterTradeProtocolMessageHandler()) {
        // The data are built afresh from the current configuration, not kept from the check. The
        // error flag stays as it is.
        pHandler->requestConfirmConfiguration(buildConfigurationData());
    }
}

zarno::trade::TCharacterAuctionConfigurationData TCharacterTradeDialogController::buildConfigurationData() const
{
    zarno::trade::TCharacterAuctionConfigurationData Data;
    Data.MinimumBid = m_pAuctionConfiguration->minimumBid();
    Data.AuctionEndTimestamp = m_pAuctionConfiguration->auctionEndTimestamp();
    for (const zarno::trade::THighlightedObject& Item : *m_pAuctionConfiguration->selectedItems()) {
        Data.Items.push_back(Item);
    }
    for (const quint32 Id : *m_pAuctionConfiguration->selectedHighlights()) {
        // Undoes the shift made in updateTextualHighlights. Object type 100 was stored as 100 +
        // 65535 = 65635; here (65635 + 1) % 65536 gives 100 again. Type 0 would become 65535 and
        // fall into the textual branch, so a store item needs a type of at least 1.
        if (Id > StoreItemHighlightOffset) {
            Data.StoreItems.push_back({ static_cast<quint16>((Id + 1) % 65536), 0 });
        } else {
            // The cast loses nothing, as ids in this branch are at most 65535.
            Data.TextualHighlightIds.push_back(static_cast<quint16>(Id));
        }
    }
    return Data;
}

// This and the following accessors are defined here and not in the header, because turning the
// pointers into QObject pointers needs the full class definitions.
QObject* TCharacterTradeDialogController::characterData() const
{
    return m_pCharacterData;
}

QObject* TCharacterTradeDialogController::auctionConfiguration() const
{
    return m_pAuctionConfiguration;
}

QObject* TCharacterTradeDialogController::conditionsModel() const
{
    return m_pConditionsModel;
}

QObject* TCharacterTradeDialogController::highlightsModel() const
{
    return m_pHighlightsModel;
}

QObject* TCharacterTradeDialogController::itemsModel() const
{
    return m_pItemsModel;
}

QObject* TCharacterTradeDialogController::characterOverviewHighlightsModel() const
{
    // Gets the same rows as highlightsModel and shares its set of picks; only the first
    // constructor argument differs.
    return m_pCharacterOverviewHighlightsModel;
}

QObject* TCharacterTradeDialogController::characterOverviewItemsModel() const
{
    return m_pCharacterOverviewItemsModel;
}

QObject* TCharacterTradeDialogController::confirmationsModel() const
{
    return m_pConfirmationsModel;
}

void TCharacterTradeDialogController::createDialogItem()
{
    // The document comes from the program's own Qt resources, not from a file on disk.
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/CharacterTradeDialog.qml")));
}

void TCharacterTradeDialogController::onInfoUpdated(zarno::trade::ECharacterTradeDataType DataType)
{
    // This check also covers the update methods, which use the session and the storage without
    // testing them. Call them only from behind it.
    if (!m_pGameSession || !m_pCharacterTradeStorage) {
        return;
    }
    // Called by the storage's signal inside a message dispatch: nothing may leave.
    try {
        switch (DataType) {
        case zarno::trade::ECharacterTradeDataType::BaseData:
            updateBaseData();
            break;
        case zarno::trade::ECharacterTradeDataType::FirstItemList:
            updateItemHighlights();
            break;
        // Store items and textual highlights end up in one list, so news of either rebuilds the
        // list from both.
        case zarno::trade::ECharacterTradeDataType::SecondItemList:
        case zarno::trade::ECharacterTradeDataType::TextualHighlights:
            updateTextualHighlights();
            break;
        case zarno::trade::ECharacterTradeDataType::Summary:
            updateSummary();
            break;
        // Other kinds of data do not concern this dialog and are left alone.
        default:
            break;
        }
    } catch (const std::exception& Error) {
        qCWarning(lcGamewindow) << "Character trade data could not be shown:" << Error.what();
    }
}

void TCharacterTradeDialogController::updateBaseData()
{
    const auto& Base = m_pCharacterTradeStorage->baseData();
    m_pCharacterData->setBaseData(Base);

    std::vector<TCharacterTradeNotification> Conditions;
    // Starts at false and turns true with the first open condition, so an empty list counts as
    // fulfilled.
    m_HasUnfulfilledConditions = false;
    for (const auto& Condition : Base.Conditions) {
        // Escaping comes before the colour codings are replaced; the other way round the new tags
        // would be escaped as well.
        Conditions.push_back({ richTextOfCharacterTrade(Condition.Text.toHtmlEscaped()),
            Condition.Fulfilled ? EYesNoWarning::Yes : EYesNoWarning::No });
        m_HasUnfulfilledConditions = m_HasUnfulfilledConditions || !Condition.Fulfilled;
    }
    m_pConditionsModel->setItems(Conditions);
    Q_EMIT hasUnfulfilledConditionsChanged();

    TCharacterAuctionConfiguration& Configuration = *m_pAuctionConfiguration;
    // The range is announced before the end time, so the view knows the new limits when a value
    // within them arrives.
    Configuration.storeAuctionEndRange(Base.MinimumAuctionEnd, Base.MaximumAuctionEnd);
    Q_EMIT Configuration.configurationChanged();
    // Keeps an end the player has picked as long as it lies in the range, and otherwise takes the
    // latest one. With a range of 1000 to 2000, the 0 of a fresh dialog and a 2500 both become
    // 2000, while 1500 stays.
    if (Configuration.auctionEndTimestamp() > Base.MaximumAuctionEnd
        || Configuration.auctionEndTimestamp() < Base.MinimumAuctionEnd) {
        Configuration.storeAuctionEnd(Base.MaximumAuctionEnd);
        Q_EMIT Configuration.configurationChanged();
    }
    Configuration.storeMinimumMinimumBid(Base.MinimumBid);
    Q_EMIT Configuration.configurationChanged();
    // Only lifts the bid, after its floor is known: with a floor of 57 a bid of 0 becomes 57, and
    // a bid of 100 stays.
    if (Configuration.minimumBid() < Base.MinimumBid) {
        Configuration.storeMinimumBid(Base.MinimumBid);
        Q_EMIT Configuration.configurationChanged();
    }
}

QString TCharacterTradeDialogController::objectTypeName(quint16 ObjectTypeId) const
{
    const auto pManager = m_pGameSession->getAppearancesManager();
    // The type is looked up only after this test. An empty result means unknown, and the caller
    // puts a substitute in its place.
    if (!pManager || !pManager->hasAppearanceType(zarno::appearances::EAppearanceKind::OBJECT, ObjectTypeId)) {
        return QString();
    }
    return pManager->appearanceType(zarno::appearances::EAppearanceKind::OBJECT, ObjectTypeId).name;
}

void TCharacterTradeDialogController::updateItemHighlights()
{
    const auto pManager = m_pGameSession->getAppearancesManager();
    std::vector<THighlightItem> Items;
    for (const auto& Item : m_pCharacterTradeStorage->firstItemList()) {
        THighlightItem Row { Item.ObjectTypeId, Item.UpgradeTier, QString(), QString(), Item.Amount };
        // An object type without a known appearance still gets its row, with an empty name and
        // description.
        if (pManager && pManager->hasAppearanceType(zarno::appearances::EAppearanceKind::OBJECT, Item.ObjectTypeId)) {
            const auto& Type = pManager->appearanceType(zarno::appearances::EAppearanceKind::OBJECT, Item.ObjectTypeId);
            Row.Name = Type.name;
            Row.Description = Type.description;
        }
        Items.push_back(std::move(Row));
    }
    m_pItemsModel->loadRows(Items);
    m_pCharacterOverviewItemsModel->loadRows(Items);
    // Picks belong to the rows they were made on, so a new list drops them all. The proxies
    // already have the new rows and need the refresh to see the empty set.
    m_pAuctionConfiguration->selectedItems()->clear();
    Q_EMIT m_pAuctionConfiguration->selectedItemsChanged();
    refreshItems();
}

void TCharacterTradeDialogController::updateTextualHighlights()
{
    std::vector<TTextualHighlight> Highlights;
    for (const auto& Category : m_pCharacterTradeStorage->textualHighlights()) {
        for (const auto& Highlight : Category.Highlights) {
            Highlights.push_back({ zarno::shared::characterTradeCategoryIconUrl(Category.CategoryType),
                Category.CategoryName, Highlight.HighlightId, Highlight.Text });
        }
    }
    // Fixes how amounts are written, whatever the system's language: 1000 becomes 1,000.
    const QLocale English(QLocale::English);
    for (const auto& StoreItem : m_pCharacterTradeStorage->secondItemList()) {
        QString Name = objectTypeName(StoreItem.ObjectTypeId);
        if (Name.isEmpty()) {
            Name = qtTrId("dummy_unknown");
        }
        // The sum moves store items above all 16-bit textual ids, so both kinds fit into one set
        // without clashes. buildConfigurationData tells them apart by the same offset, so the two
        // places must change together. Amount and name go into one arg call, so a place marker
        // inside the name is not filled in.
        Highlights.push_back({ zarno::shared::characterTradeCategoryIconUrl(StoreItemsCategoryType),
            qtTrId("charactertrade_store_items_category"), StoreItem.ObjectTypeId + StoreItemHighlightOffset,
            qtTrId("charactertrade_store_items_template").arg(English.toString(StoreItem.Amount), Name) });
    }
    m_pHighlightsModel->loadRows(Highlights);
    m_pCharacterOverviewHighlightsModel->loadRows(Highlights);
    // As with the items, new rows end the old picks, including those of store items when only the
    // textual part was updated.
    m_pAuctionConfiguration->selectedHighlights()->clear();
    Q_EMIT m_pAuctionConfiguration->selectedHighlightsChanged();
    refreshHighlights();
}

void TCharacterTradeDialogController::updateSummary()
{
    const auto& Summary = m_pCharacterTradeStorage->summary();
    std::vector<TCharacterTradeNotification> Confirmations;
    // With a fee of 0 the list becomes empty and the error flag keeps its value, which is true
    // after requestCheckConfiguration.
    if (Summary.AuctionFee != 0) {
        // Any error text turns the flag on again, and the errors stand at the top of the list,
        // before the details.
        m_HasConfirmationError = false;
        for (const QString& Error : Summary.ErrorTexts) {
            Confirmations.push_back({ richTextOfCharacterTrade(Error.toHtmlEscaped()), EYesNoWarning::No });
            m_HasConfirmationError = true;
        }
        const TCharacterAuctionConfiguration& Configuration = *m_pAuctionConfiguration;
        // The name becomes part of rich text, so it is escaped before it goes into the sentence.
        const QString CharacterName = m_pCharacterData->characterName().toHtmlEscaped();
        // Bid and end time come from the local configuration; the storage's summary supplies only
        // the fee and the errors.
        Confirmations.push_back(
            { richTextOfCharacterTrade(qtTrId("charactertrade_confirmation_minimum_bid")
                                           .arg(CharacterName, QString::number(Configuration.minimumBid()))),
                EYesNoWarning::Yes });
        Confirmations.push_back({ richTextOfCharacterTrade(qtTrId("charactertrade_confirmation_auction_end")
                                                               .arg(zarno::shared::formatTimestamp(
                                                                   Configuration.auctionEndTimestamp(), true))),
            EYesNoWarning::Yes });
        Confirmations.push_back(
            { richTextOfCharacterTrade(qtTrId("charactertrade_confirmation_auction_fee").arg(Summary.AuctionFee)),
                EYesNoWarning::Yes });
        // These notes are shown with every summary that has a fee, and they do not touch the error
        // flag.
        for (const char* pWarning : { "charactertrade_confirmation_insecure_coins",
                 "charactertrade_confirmation_no_refund", "charactertrade_confirmation_privacy_warning" }) {
            Confirmations.push_back({ richTextOfCharacterTrade(qtTrId(pWarning)), EYesNoWarning::Warning });
        }
    }
    // Stands outside the test on the fee, so that confirmations of an earlier summary disappear as
    // well.
    m_pConfirmationsModel->setItems(Confirmations);
    Q_EMIT hasConfirmationErrorChanged();
}

} // namespace zarno::gamewindow
