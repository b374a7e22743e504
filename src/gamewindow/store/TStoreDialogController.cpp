/*
 * Runs the in-game store: it shows the categories, offers, banners and transaction history that
 * the session's storage holds, and sends the player's requests through the protocol handler.
 * Requests and answers are separate: a request only calls the handler, and the storage's or
 * handler's signals later rebuild what QML reads. A purchase goes from buyOffer, through a dialog
 * if data or consent is needed, to onPurchaseConfirmed, sendOrder and afterOrder. The pending
 * purchase kind and the chosen name, world, sex or character carry the state between these steps,
 * so they must be set before the confirmation is shown.
 */
#include "gamewindow/store/TStoreDialogController.h"

#include "config/TClientOptions.h"
#include "creatures/TCreature.h"
#include "gamewindow/GamewindowLogging.h"
#include "gamewindow/shell/TGenericEnterTextDialogController.h"
#include "gamewindow/shell/TMessageDialogController.h"
#include "gamewindow/pointer/TMouseCursorController.h"
#include "gamewindow/store/THirelingConfigurationDialogController.h"
#include "gamewindow/store/TMarketCoinTransactionDetailsDialogController.h"
#include "gamewindow/store/TStorePurchaseConfirmationDialogController.h"
#include "gamewindow/store/TStorePurchaseSuccessDialogController.h"
#include "gamewindow/store/TTransferCreditsDialogController.h"
#include "gamewindow/trade/TCharacterWorldTransferDialogController.h"
#include "gamewindow/trade/TMainCharacterChangeDialogController.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/IGameAction.h"
#include "gameactions/actions/chat/TGameActionAddTextMessage.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "gameactions/actions/features/TGameActionOpenTradeCharacterDialog.h"
#include "gameactions/actions/features/TGameActionRequestTransactionDetailsFromServer.h"
#include "gameactions/actions/player/TGameActionRequestOutfitsFromServer.h"
#include "player/TPlayerData.h"
#include "protocol/types/TStoreOpenParameters.h"
#include "sessioninterface/IGameSession.h"
#include "shared/TRandomNumberGenerator.h"
#include "shared/net/QmlNetworkPictures.h"
#include "shared/platform/TClockService.h"
#include "store/TDynamicallyLoadedImageManager.h"
#include "store/TQmlStoreCategory.h"
#include "store/TQmlStoreOffer.h"
#include "store/TQmlStoreTransactionHistoryPage.h"
#include "store/TQmlStoreVisualisation.h"
#include "store/TStoreDescriptionManager.h"
#include "store/TStoreProtocolMessageHandler.h"
#include "store/TStoreStorage.h"

#include <QColor>

#include <algorithm>
#include <exception>
#include <utility>

namespace zarno::gamewindow {

// Names the category that onCategoriesChanged puts in front of the storage's own. Since it does
// not come from the storage, selectCategory recognises it by this text and asks for the main page
// instead.
const QString TStoreDialogController::HomeCategoryName = QStringLiteral("Home");

namespace {

constexpr int StoreSortPopularity = 1;
constexpr int StoreSortName = 2;
constexpr int StoreSortNewest = 3;
constexpr int StoreSourceGenericDialog = 0;
constexpr int StoreSourceStore = 1;
constexpr quint32 PlayerStateFighting = 7;
constexpr int MaximumCharacterNameLength = 29;
// The colour of the store's messages in the chat and on the map.
const QColor StoreMessageColor(24, 114, 195);

// Requests built here carry the store itself as their source. A caller that needs another source
// overwrites the field afterwards, as onEmptySearchResultReceived does.
zarno::store::TStoreOpenParameters storeOpenParameters(int Kind, const QString& Name, zarno::store::TOfferID Offer)
{
    zarno::store::TStoreOpenParameters Parameters;
    Parameters.kind = Kind;
    Parameters.name = Name;
    Parameters.offerId = Offer;
    Parameters.source = StoreSourceStore;
    return Parameters;
}

zarno::store::TStoreOpenParameters storeMainPageParameters()
{
    return storeOpenParameters(0, QString(), 0);
}

// Goes from the translated label back to the sort value, so it must know the same texts as
// sortOrderModel. A text it does not recognise counts as popularity.
int storeSortOrderOfText(const QString& Text)
{
    if (Text == qtTrId("store_sort_name")) {
        return StoreSortName;
    }
    if (Text == qtTrId("store_sort_newest")) {
        return StoreSortNewest;
    }
    return StoreSortPopularity;
}

// Return, enter and escape all press this one button, so a notice can be dismissed from the
// keyboard.
std::vector<TMessageDialogButton> storeOkButton()
{
    return { TMessageDialogButton(TMessageDialogButton::OK, qtTrId("ok"),
        TMessageDialogButton::RETURN_AND_ENTER_KEYS | TMessageDialogButton::ESCAPE_KEY) };
}

} // namespace

// The image manager is passed to the confirmation dialog as the member, because the parameter has
// been moved from by then. That member must therefore be declared before the dialog. A caller may
// leave out the clock service, in which case a TClockService is created.
TStoreDialogController::TStoreDialogController(
    std::shared_ptr<zarno::store::TDynamicallyLoadedImageManager> pImageManager,
    std::shared_ptr<zarno::config::TClientOptions> pClientOptions, QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
    std::shared_ptr<::shared::IClockService> pClockService)
    : TDialogControllerBase(pQmlEngine, pParentItem, nullptr)
    , m_pImageManager(std::move(pImageManager))
    , m_pDescriptionManager(std::make_shared<zarno::store::TStoreDescriptionManager>())
    , m_pClientOptions(std::move(pClientOptions))
    , m_pClockService(pClockService ? std::move(pClockService) : std::make_shared<::shared::TClockService>())
    , m_pConfirmationDialog(
          std::make_shared<TStorePurchaseConfirmationDialogController>(m_pImageManager, pQmlEngine, pParentItem, nullptr))
    , m_pNewNameDialog(std::make_shared<TGenericEnterTextDialogController>(qtTrId("enter_text_new_character_caption"),
          qtTrId("enter_text_new_character_description"), MaximumCharacterNameLength, pQmlEngine, pParentItem))
    , m_pWorldTransferDialog(std::make_shared<TCharacterWorldTransferDialogController>(pQmlEngine, pParentItem))
    , m_pMainCharacterDialog(std::make_shared<TMainCharacterChangeDialogController>(pQmlEngine, pParentItem))
    , m_pHirelingDialog(std::make_shared<THirelingConfigurationDialogController>(pQmlEngine, pParentItem))
    , m_pExtraConfirmationDialog(std::make_shared<TMessageDialogController>(pQmlEngine, pParentItem, nullptr))
    , m_pTransferDialog(std::make_shared<TTransferCreditsDialogController>(pQmlEngine, pParentItem, nullptr))
    , m_pNoticeDialog(std::make_shared<TMessageDialogController>(pQmlEngine, pParentItem, nullptr))
    , m_pSearchNoticeDialog(std::make_shared<TMessageDialogController>(pQmlEngine, pParentItem, nullptr))
    , m_pSuccessDialog(std::make_shared<TStorePurchaseSuccessDialogController>(pQmlEngine, pParentItem))
    , m_SelectedCategoryName(HomeCategoryName)
    , m_pTransactionDetailsDialog(new TMarketCoinTransactionDetailsDialogController(pQmlEngine, pParentItem, this))
{
    // A child of this controller and not part of m_CategoryList, so closing the store or
    // rebuilding the categories does not delete it.
    m_pSearchResultCategory = new zarno::store::TQmlStoreCategory(
        qtTrId("store_search_result_catergory_name"), QStringList(), QList<QObject*>(), this);
    // The notices close themselves on a click. The extra confirmation dialog is not set up this
    // way; its two click handlers close it.
    m_pNoticeDialog->m_CloseOnButtonClick = true;
    m_pNoticeDialog->m_TextCentered = true;
    m_pSearchNoticeDialog->m_CloseOnButtonClick = true;
    // One start gives at most one timeout. setSelectedOfferIndex starts the timer again, so quick
    // browsing from offer to offer keeps pushing the view event back.
    m_ViewEventTimer.setSingleShot(true);
    m_ViewEventTimer.setInterval(ViewEventMilliseconds);

    using Self = TStoreDialogController;
    // These dialogs live as long as the controller, so their connections are made once and stay
    // out of m_Connections, which is emptied when the session changes.
    connect(m_pNewNameDialog.get(), &TGenericEnterTextDialogController::textEntered, this,
        &Self::onNewCharacterNameEntered);
    connect(m_pWorldTransferDialog.get(), &TCharacterWorldTransferDialogController::targetWorldConfirmed, this,
        &Self::onCharacterWorldTransferWorldEntered);
    connect(m_pMainCharacterDialog.get(), &TMainCharacterChangeDialogController::mainCharChangeConfirmed, this,
        &Self::onMainCharChangeConfigurationFinished);
    connect(m_pHirelingDialog.get(), &THirelingConfigurationDialogController::hirelingConfigurationDone, this,
        &Self::onHirelingConfigurationFinished);
    connect(m_pTransferDialog.get(), &TTransferCreditsDialogController::transferRequested, this,
        &Self::onTransferCoinsReceipientAndAmountSpecified);
    connect(m_pConfirmationDialog.get(), &TStorePurchaseConfirmationDialogController::confirmPurchase, this,
        &Self::onPurchaseConfirmed);
    connect(&m_ViewEventTimer, &QTimer::timeout, this, &Self::onViewEventTimeoutElapsed);
    connect(m_pExtraConfirmationDialog.get(), &TMessageDialogController::acceptClicked, this,
        &Self::onExtraConfirmDialogClickedOK);
    connect(m_pExtraConfirmationDialog.get(), &TMessageDialogController::discardClicked, this,
        &Self::onExtraConfirmDialogClickedNotOK);
}

TStoreDialogController::~TStoreDialogController()
{
    // Signals are cut first so that no slot runs on a half-destroyed controller. The view goes
    // next, because the objects deleted after it may still be bound there.
    m_Connections.disconnectAll();
    destroyDialogItem();
    qDeleteAll(std::exchange(m_CategoryList, {}));
    qDeleteAll(std::exchange(m_AvailableOffers, {}));
    delete std::exchange(m_pTransactionPage, nullptr);
}

// Session and storage -------------------------------------------------------------------------------------------

void TStoreDialogController::connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    // Closing has to come before the session is replaced: it still needs the old handler to report
    // the closing and the old storage to reset its sort order.
    closeDialog();
    m_Connections.disconnectAll();
    // Dropped before the new session is looked at, so that a session without a store storage
    // leaves a null pointer here and not the previous storage.
    m_pStorage.reset();
    m_pGameSession = std::move(pGameSession);
    m_pDescriptionManager->connectToGameSession(m_pGameSession);
    if (!m_pGameSession) {
        // Without a session handler() gives null and m_pStorage is empty, and the request methods
        // then do nothing.
        return;
    }
    if (const auto pHandler = handler()) {
        connectHandler(*pHandler);
    }
    m_pStorage = m_pGameSession->getStoreStorage();
    if (m_pStorage) {
        connectStorage(*m_pStorage);
    }
}

// Every connection is kept in m_Connections, so the next connectToGameSession can cut them
// together.
void TStoreDialogController::connectHandler(zarno::store::TStoreProtocolMessageHandler& Handler)
{
    using Self = TStoreDialogController;
    using zarno::store::TStoreProtocolMessageHandler;
    // The empty qOverload picks the showDialog without parameters, which fits a signal that brings
    // none.
    m_Connections.add(connect(&Handler, &TStoreProtocolMessageHandler::requestOpenStoreDialog, this,
        qOverload<>(&Self::showDialog)));
    m_Connections.add(connect(
        &Handler, &TStoreProtocolMessageHandler::storeImageBaseUrlChanged, this, &Self::onStoreImageBaseUrlChanged));
    m_Connections.add(connect(&Handler, &TStoreProtocolMessageHandler::requestCharacterNameChangeInputDialog, this,
        &Self::onNewCharacterNameRequested));
    m_Connections.add(connect(&Handler, &TStoreProtocolMessageHandler::requestCharacterWorldChangeInputDialog, this,
        &Self::onCharacterWorldTransferWorldRequested));
    m_Connections.add(connect(&Handler, &TStoreProtocolMessageHandler::requestHirelingInputDialog, this,
        &Self::onHirelingConfigurationRequested));
    m_Connections.add(connect(&Handler, &TStoreProtocolMessageHandler::requestMainCharacterChangeInputDialog, this,
        &Self::onMainCharChangeRequested));
    m_Connections.add(connect(&Handler, &TStoreProtocolMessageHandler::requestConfirmationDialog, this,
        &Self::onConfirmationDialogRequested));
    m_Connections.add(connect(&Handler, &TStoreProtocolMessageHandler::requestPurchaseSuccessNotification, this,
        &Self::onPurchaseSuccessNotification));
    m_Connections.add(connect(&Handler, &TStoreProtocolMessageHandler::requestTransferSuccessNotification, this,
        &Self::onTransferSuccessNotification));
    m_Connections.add(connect(&Handler, &TStoreProtocolMessageHandler::requestPurchaseErrorNotification, this,
        &Self::onPurchaseErrorNotification));
    m_Connections.add(connect(&Handler, &TStoreProtocolMessageHandler::requestTransferErrorNotification, this,
        &Self::onTransferErrorNotification));
    m_Connections.add(connect(&Handler, &TStoreProtocolMessageHandler::requestTransactionHistoryErrorNotification,
        this, &Self::onTransactionHistoryErrorNotification));
    m_Connections.add(connect(&Handler, &TStoreProtocolMessageHandler::requestInformationNotification, this,
        &Self::onInformationNotification));
}

void TStoreDialogController::connectStorage(zarno::store::TStoreStorage& Storage)
{
    using Self = TStoreDialogController;
    using zarno::store::TStoreStorage;
    m_Connections.add(connect(&Storage, &TStoreStorage::offersChanged, this, &Self::onOffersChanged));
    m_Connections.add(connect(&Storage, &TStoreStorage::homePageChanged, this, &Self::onHomePageChanged));
    m_Connections.add(connect(&Storage, &TStoreStorage::searchResultsChanged, this, &Self::onSearchResultsChanged));
    m_Connections.add(
        connect(&Storage, &TStoreStorage::emptySearchResultReceived, this, &Self::onEmptySearchResultReceived));
    m_Connections.add(
        connect(&Storage, &TStoreStorage::transactionHistoryChanged, this, &Self::onTransactionHistoryChanged));
    // Passed on from signal to signal: QML reads selectedSortOrderIndex again, and that getter
    // looks up the storage's order at that moment.
    m_Connections.add(
        connect(&Storage, &TStoreStorage::sortOrderChanged, this, &Self::selectedSortOrderIndexChanged));
    m_Connections.add(connect(&Storage, &TStoreStorage::activeFilterTagChanged, this, &Self::onActiveFilterTagChanged));
    m_Connections.add(
        connect(&Storage, &TStoreStorage::transactionDetailsLoaded, this, &Self::onTransactionDetailsLoaded));
}

std::shared_ptr<zarno::store::TStoreProtocolMessageHandler> TStoreDialogController::handler() const
{
    return m_pGameSession ? m_pGameSession->getStoreProtocolMessageHandler() : nullptr;
}

// Showing and closing -------------------------------------------------------------------------------------------

void TStoreDialogController::showDialog()
{
    try {
        // The categories are compared with the storage on each call, also when the store is
        // already open, so a second request to open refreshes them without building a new view.
        onCategoriesChanged();
        // An open view is kept, and with it the opening time, so the reported duration counts from
        // the first opening.
        if (dialogItem() == nullptr && m_pQmlEngine != nullptr) {
            createDialogItem();
            TDialogControllerBase::showDialog();
            // 0 means closed; a clock at its very start still counts as open.
            m_StoreOpenedTime = std::max<qint64>(1, m_pClockService->currentNanoseconds());
        }
        if (const auto pHandler = handler()) {
            pHandler->setStoreDialogOpen(true);
        }
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "The store could not be shown:" << Error.what();
        // Takes down whatever was built before the failure and tells the handler that the store is
        // not open.
        closeStoreDialog();
    }
}

void TStoreDialogController::closeDialog()
{
    try {
        closeStoreDialog();
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "The store could not be closed cleanly:" << Error.what();
    }
}

void TStoreDialogController::requestClose()
{
    closeDialog();
}

// Also runs when the store is not open, for example on each change of session, so each step has to
// cope with empty lists, a missing view and an opening time of 0.
void TStoreDialogController::closeStoreDialog()
{
    m_pDescriptionManager->clearDescriptions();
    delete std::exchange(m_pTransactionPage, nullptr);
    m_TransactionHistoryLoading = false;
    // The members are empty before the signals go out, so bindings switch to empty lists while the
    // old objects still exist. The objects are handed to the event loop only after the view has
    // been destroyed.
    QList<QObject*> OldCategories = std::exchange(m_CategoryList, {});
    QList<QObject*> OldOffers = std::exchange(m_AvailableOffers, {});
    Q_EMIT categoryListChanged();
    Q_EMIT availableOffersChanged();
    // -1 stands for no selection; the view event and the outfit try-on both check the range and do
    // nothing then.
    m_SelectedOfferIndex = -1;
    m_ViewEventSent = false;
    m_OfferAwaitingNewName = 0;
    m_ViewEventTimer.stop();
    destroyDialogItem();
    Q_EMIT dialogClosed();
    closeSubDialogs();
    releaseObjects(std::move(OldCategories));
    releaseObjects(std::move(OldOffers));
    if (m_pStorage) {
        m_pStorage->setCategoriesReceived(false);
        // The order is reset straight in the storage and not through setSelectedSortOrderIndex, so
        // no sort event is sent for something the player did not choose.
        m_pStorage->setSortOrder(StoreSortPopularity);
    }
    if (const auto pHandler = handler()) {
        // The opening time doubles as the mark of an open store. It is cleared after the event, so
        // a second close does not report again.
        if (m_StoreOpenedTime != 0) {
            // Nanoseconds are cut to milliseconds and then to whole seconds: 12,345,678,901 ns
            // gives 12,345 ms and is reported as 12 seconds. A clock that ran backwards is
            // reported as 0, since a negative value would turn into a huge unsigned one.
            const qint64 Milliseconds = (m_pClockService->currentNanoseconds() - m_StoreOpenedTime) / 1000000;
            pHandler->sendStoreClosedEvent(static_cast<quint32>(std::max<qint64>(0, Milliseconds / 1000)));
            m_StoreOpenedTime = 0;
        }
        pHandler->setStoreDialogOpen(false);
    }
    // Once the view is gone it can no longer undo a pointing hand it had asked for, so the cursor
    // is put back here.
    if (const auto pCursor = TMouseCursorController::instance()) {
        pCursor->setPointingHand(false);
        pCursor->setDefaultCursor();
    }
    m_pTransactionDetailsDialog->closeDialog();
}

// Covers the dialogs of the purchase, transfer and notice flows. The transaction details dialog is
// closed separately by closeStoreDialog.
void TStoreDialogController::closeSubDialogs()
{
    m_pConfirmationDialog->closeDialog();
    m_pNewNameDialog->closeDialog();
    m_pWorldTransferDialog->closeDialog();
    m_pMainCharacterDialog->closeDialog();
    m_pHirelingDialog->closeDialog();
    m_pTransferDialog->closeDialog();
    m_pNoticeDialog->closeDialog();
    m_pSearchNoticeDialog->closeDialog();
    m_pSuccessDialog->closeDialog();
    m_pExtraConfirmationDialog->closeDialog();
}

void TStoreDialogController::createDialogItem()
{
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/StoreDialog.qml")));
}

void TStoreDialogController::releaseObjects(QList<QObject*> Objects)
{
    // Later: the views that showed them may still read them before they go.
    for (QObject* pObject : Objects) {
        pObject->deleteLater();
    }
}

// Properties ----------------------------------------------------------------------------------------------------

QObject* TStoreDialogController::transactionPage() const
{
    return m_pTransactionPage;
}

QStringList TStoreDialogController::sortOrderModel() const
{
    return { qtTrId("store_sort_popularity"), qtTrId("store_sort_name"), qtTrId("store_sort_newest") };
}

// Searches the model for the label whose sort value matches the storage. With sort order 2 the
// name label matches and the index is 1. Without a storage, or without a match, the first entry is
// shown.
int TStoreDialogController::selectedSortOrderIndex() const
{
    if (!m_pStorage) {
        return 0;
    }
    const QStringList Model = sortOrderModel();
    for (int Index = 0; Index < Model.size(); ++Index) {
        if (storeSortOrderOfText(Model[Index]) == m_pStorage->sortOrder()) {
            return Index;
        }
    }
    return 0;
}

void TStoreDialogController::setSelectedSortOrderIndex(int Index)
{
    try {
        const QStringList Model = sortOrderModel();
        if (Index < 0 || Index >= Model.size() || !m_pStorage) {
            return;
        }
        // The index is turned into a sort value by way of its label, so the entries of
        // sortOrderModel can be rearranged without touching this method: index 2 is the newest
        // label and gives 3.
        const int SortOrder = storeSortOrderOfText(Model[Index]);
        m_pStorage->setSortOrder(SortOrder);
        if (const auto pHandler = handler()) {
            pHandler->sendSortUsedEvent(SortOrder);
        }
        // The offers are read from the storage again once the new order is set; this also selects
        // the first offer of the rebuilt list.
        onActiveFilterTagChanged();
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "The store's sort order could not be changed:" << Error.what();
    }
}

QStringList TStoreDialogController::filterTagsModel() const
{
    // Entry 0 means no filter, so the storage's first tag is at index 1. Both filter index methods
    // rely on this shift.
    QStringList Model { qtTrId("store_filter_tag_all") };
    if (m_pStorage) {
        for (const QString& Tag : m_pStorage->filterTags()) {
            Model.append(qtTrId("store_filter_tag").arg(Tag));
        }
    }
    return Model;
}

int TStoreDialogController::selectedFilterTagIndex() const
{
    if (!m_pStorage || m_pStorage->activeFilterTag().isEmpty()) {
        return 0;
    }
    // The active tag is given the same label as in the model before it is looked up. A tag that is
    // no longer offered gives -1, which max turns into entry 0.
    const int Index = filterTagsModel().indexOf(qtTrId("store_filter_tag").arg(m_pStorage->activeFilterTag()));
    return std::max(Index, 0);
}

void TStoreDialogController::setSelectedFilterTagIndex(int Index)
{
    try {
        const QStringList Model = filterTagsModel();
        if (Index < 0 || Index >= Model.size() || !m_pStorage) {
            return;
        }
        if (Index == 0) {
            // An empty tag switches filtering off. No filter event is sent for this choice.
            m_pStorage->setActiveFilterTag(QString());
        } else {
            QString Tag = Model[Index];
            // Gets the tag back by cutting the label's fixed text. With a label such as "Tag: %1",
            // the text "Tag: " is removed from "Tag: Mounts" and "Mounts" is left. This works as
            // long as the translation has its placeholder at the start or the end.
            Tag.remove(qtTrId("store_filter_tag").arg(QString()), Qt::CaseSensitive);
            m_pStorage->setActiveFilterTag(Tag);
            if (const auto pHandler = handler()) {
                pHandler->sendFilterUsedEvent(Tag);
            }
        }
        onActiveFilterTagChanged();
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "The store's filter could not be changed:" << Error.what();
    }
}

void TStoreDialogController::setSelectedOfferIndex(int Index)
{
    // An index outside the list is ignored and the present selection stays.
    if (Index < 0 || Index >= m_AvailableOffers.size()) {
        return;
    }
    if (Index != m_SelectedOfferIndex) {
        m_SelectedOfferIndex = Index;
        Q_EMIT selectedOfferIndexChanged();
    }
    // Done even when the index is the same, because after a rebuild the same index can stand for
    // another offer. The new offer then gets its own waiting time and its own view event.
    m_ViewEventSent = false;
    m_ViewEventTimer.start(ViewEventMilliseconds);
}

QObject* TStoreDialogController::dynamicallyLoadedImageManager() const
{
    return m_pImageManager.get();
}

QObject* TStoreDialogController::searchResultCategory() const
{
    return m_pSearchResultCategory;
}

bool TStoreDialogController::smoothTextureFiltering() const
{
    // Filtering is on for antialiasing mode 1 alone; without client options it is off.
    return m_pClientOptions && m_pClientOptions->getAntialiasingMode() == 1;
}

// Categories, pages and offers ----------------------------------------------------------------------------------

void TStoreDialogController::setSelectedCategoryName(const QString& Name)
{
    // Signals only a real change. An empty name is a valid value: the transaction history uses it
    // to say that no category is selected.
    if (Name != m_SelectedCategoryName) {
        m_SelectedCategoryName = Name;
        Q_EMIT selectedCategoryChanged();
    }
}

// Builds a complete new list and keeps it only if it differs from the shown one. That way QML does
// not rebuild its category view each time the store is asked to open.
void TStoreDialogController::onCategoriesChanged()
{
    using zarno::store::TQmlStoreCategory;
    QList<QObject*> NewList { new TQmlStoreCategory(HomeCategoryName, QStringList(), QList<QObject*>()) };
    if (m_pStorage) {
        for (const auto& Category : m_pStorage->categories()) {
            QList<QObject*> Subcategories;
            for (const auto& Subcategory : Category.subcategories) {
                Subcategories.append(
                    new TQmlStoreCategory(Subcategory.name, Subcategory.imageIdentifiers, QList<QObject*>()));
            }
            NewList.append(new TQmlStoreCategory(Category.name, Category.imageIdentifiers, Subcategories));
        }
    }
    // The sizes are compared first, so the loop does not index past the end of the old list.
    bool Same = NewList.size() == m_CategoryList.size();
    for (int Index = 0; Same && Index < NewList.size(); ++Index) {
        Same = !static_cast<TQmlStoreCategory*>(NewList[Index])
                    ->isDifferentFrom(static_cast<TQmlStoreCategory*>(m_CategoryList[Index]));
    }
    if (Same) {
        // These objects were not given to QML, so they can be deleted at once and need not wait
        // for the event loop.
        qDeleteAll(NewList);
        return;
    }
    // New list in, signal out, old objects released: in this order bindings move to the new
    // categories before the old ones disappear.
    QList<QObject*> Old = std::exchange(m_CategoryList, NewList);
    Q_EMIT categoryListChanged();
    releaseObjects(std::move(Old));
}

void TStoreDialogController::onHomePageChanged()
{
    try {
        if (!m_pStorage) {
            return;
        }
        // The category is set before the offers are rebuilt, so that views reacting to the new
        // offers already see the home page as selected.
        setSelectedCategoryName(HomeCategoryName);
        onActiveFilterTagChanged();
        const QString BaseUrl = m_pImageManager ? m_pImageManager->storeImageBaseUrl().toString() : QString();
        // The banners are plain images of the page: the QML engine fetches them, and only from this base.
        ::shared::setQmlNetworkPictureBase(QUrl(BaseUrl));
        QStringList Banners;
        for (const auto& Banner : m_pStorage->featuredOffers()) {
            // Without a usable base address a banner keeps its place but has no picture.
            Banners.append(BaseUrl.isEmpty() ? QString() : BaseUrl + QLatin1Char('/') + Banner.imageIdentifier);
        }
        m_FeaturedOffers = Banners;
        Q_EMIT featuredOffersChanged();
        // The storage's value is scaled by 1000 and cut to a whole number, so 5 is published as
        // 5000.
        m_DisplayTimePerFeature = static_cast<int>(m_pStorage->featuredOfferDisplayTime() * 1000);
        Q_EMIT displayTimePerFeatureChanged();
        // Starts at a random banner, with the last valid index as the upper bound. Without banners
        // the index is -1, which makes the next, previous and click methods return at once.
        m_FeaturedOfferIndex = m_FeaturedOffers.isEmpty()
            ? -1
            : ::shared::TRandomNumberGenerator::instance()->getRandom(qint32(0), qint32(m_FeaturedOffers.size() - 1));
        Q_EMIT featuredOfferIndexChanged();
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "The store's home page could not be shown:" << Error.what();
    }
}

void TStoreDialogController::getNextFeaturedOffer()
{
    if (m_FeaturedOfferIndex == -1) {
        return;
    }
    // Wraps at the end: with 3 banners, index 2 is followed by 0.
    m_FeaturedOfferIndex = m_FeaturedOfferIndex + 1 >= m_FeaturedOffers.size() ? 0 : m_FeaturedOfferIndex + 1;
    Q_EMIT featuredOfferIndexChanged();
}

void TStoreDialogController::getPreviousFeaturedOffer()
{
    if (m_FeaturedOfferIndex == -1) {
        return;
    }
    // Wraps at the start: with 3 banners, index 0 is preceded by 2.
    m_FeaturedOfferIndex = m_FeaturedOfferIndex == 0 ? m_FeaturedOffers.size() - 1 : m_FeaturedOfferIndex - 1;
    Q_EMIT featuredOfferIndexChanged();
}

void TStoreDialogController::onFeaturedOfferClicked()
{
    try {
        const auto pHandler = handler();
        // The target is read from the storage, not from the list of picture addresses, so the
        // index is checked against the storage's present size. Both lists have the same order,
        // because onHomePageChanged adds one entry for each featured offer, even one without a
        // picture.
        if (!pHandler || !m_pStorage || m_FeaturedOfferIndex < 0
            || m_FeaturedOfferIndex >= static_cast<int>(m_pStorage->featuredOffers().size())) {
            return;
        }
        pHandler->openStore(m_pStorage->featuredOffers()[static_cast<size_t>(m_FeaturedOfferIndex)].target);
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "The banner's target could not be opened:" << Error.what();
    }
}

void TStoreDialogController::onStoreImageBaseUrlChanged(QUrl StoreImageBaseUrl)
{
    if (m_pImageManager) {
        m_pImageManager->setStoreImageBaseUrl(StoreImageBaseUrl);
    }
}

void TStoreDialogController::onOffersChanged(zarno::store::TOfferID PreselectedOfferID)
{
    try {
        if (!m_pStorage) {
            return;
        }
        // Without a current category the selected name stays as it was.
        if (const auto* pCategory = m_pStorage->currentCategory()) {
            setSelectedCategoryName(pCategory->name);
        }
        // Rebuilding selects the first offer, so it has to happen before the preselection, which
        // would otherwise be overwritten.
        onActiveFilterTagChanged();
        // An ID of 0 means that no offer was named. In that case the offer remembered by
        // afterOrder is taken, which brings the player back to what was just bought.
        const zarno::store::TOfferID Preselected
            = PreselectedOfferID != 0 ? PreselectedOfferID : m_PendingPreselectedOffer;
        if (Preselected != 0) {
            selectOfferById(Preselected);
        }
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "The store's offers could not be shown:" << Error.what();
    }
}

void TStoreDialogController::onSearchResultsChanged(bool MoreResultsAvailable)
{
    try {
        if (!m_pStorage) {
            return;
        }
        // The same translated text that names m_pSearchResultCategory, so both stand for the same
        // entry.
        setSelectedCategoryName(qtTrId("store_search_result_catergory_name"));
        onActiveFilterTagChanged();
        if (m_PendingPreselectedOffer != 0) {
            selectOfferById(m_PendingPreselectedOffer);
        }
        const auto pHandler = handler();
        // The hint belongs to a search by the player; when the results are only refreshed after
        // another result, it is not shown again.
        if (MoreResultsAvailable && pHandler && !pHandler->isRefreshAfterResult()) {
            m_pSearchNoticeDialog->showMessage(qtTrId("store_information"),
                qtTrId("store_search_result_more_results_available").arg(m_pStorage->searchText()), storeOkButton());
        }
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "The store's search results could not be shown:" << Error.what();
    }
}

void TStoreDialogController::onEmptySearchResultReceived()
{
    try {
        const auto pHandler = handler();
        if (!pHandler) {
            return;
        }
        // Instead of an empty result page the store goes back to its main page. The source is
        // changed from the usual one, because this request does not come from a choice made in the
        // store view.
        auto Parameters = storeMainPageParameters();
        Parameters.source = StoreSourceGenericDialog;
        pHandler->openStore(Parameters);
        if (!pHandler->isRefreshAfterResult()) {
            m_pSearchNoticeDialog->showMessage(qtTrId("store_information"),
                qtTrId("store_search_result_empty").arg(m_pStorage ? m_pStorage->searchText() : QString()),
                storeOkButton());
        }
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "The store could not return from an empty search:" << Error.what();
    }
}

// The one place where the shown offers are rebuilt: changes of filter, sort order, home page,
// category and search results all come through here. Without a storage the list becomes empty.
void TStoreDialogController::onActiveFilterTagChanged()
{
    QList<QObject*> Old = std::exchange(m_AvailableOffers, {});
    if (m_pStorage) {
        for (const auto& Offer : m_pStorage->offers()) {
            m_AvailableOffers.append(new zarno::store::TQmlStoreOffer(Offer, m_pDescriptionManager));
        }
    }
    // The storage may bring other tags along with other offers, so the filter model and its index
    // are announced together with the offers.
    Q_EMIT filterTagsChanged();
    Q_EMIT selectedFilterTagIndexChanged();
    Q_EMIT availableOffersChanged();
    releaseObjects(std::move(Old));
    // Selecting the first offer also starts the wait for its view event. With an empty list the
    // old index stays, so methods that use it must check it against the list first.
    if (!m_AvailableOffers.isEmpty()) {
        setSelectedOfferIndex(0);
    }
}

void TStoreDialogController::selectOfferById(zarno::store::TOfferID OfferID)
{
    // Starts with the first offer as the fallback: an unknown ID selects index 0, and an empty
    // list selects nothing.
    int Found = m_AvailableOffers.isEmpty() ? -1 : 0;
    for (int Index = 0; Index < m_AvailableOffers.size(); ++Index) {
        const auto* pOffer = static_cast<const zarno::store::TQmlStoreOffer*>(m_AvailableOffers[Index]);
        const QList<QObject*> Quantities = pOffer->quantities();
        // One shown offer can bundle several quantities with an ID each, so it matches if any of
        // them has the ID. With quantities 11, 12 and 13, the ID 12 finds this offer.
        const bool Contains = std::any_of(Quantities.begin(), Quantities.end(), [OfferID](const QObject* pQuantity) {
            return pQuantity->property("offerID").toUInt() == OfferID;
        });
        if (Contains) {
            Found = Index;
            break;
        }
    }
    if (Found >= 0) {
        setSelectedOfferIndex(Found);
    }
    // Used up even if the offer was not found, so a later list does not jump to an old purchase.
    m_PendingPreselectedOffer = 0;
}

void TStoreDialogController::onViewEventTimeoutElapsed()
{
    try {
        // The list may have been rebuilt or emptied since the timer started, hence the range
        // check. The home page and the transaction history, whose category name is empty, do not
        // report views.
        if (m_SelectedOfferIndex < 0 || m_SelectedOfferIndex >= m_AvailableOffers.size() || m_ViewEventSent
            || m_SelectedCategoryName.isEmpty() || m_SelectedCategoryName == HomeCategoryName) {
            return;
        }
        const QList<QObject*> Quantities
            = static_cast<const zarno::store::TQmlStoreOffer*>(m_AvailableOffers[m_SelectedOfferIndex])->quantities();
        if (Quantities.isEmpty()) {
            return;
        }
        // One ID is enough here, since sendViewEvents looks up the whole offer and reports all of
        // its quantities.
        sendViewEvents(Quantities.front()->property("offerID").toUInt());
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "The store's view event could not be sent:" << Error.what();
    }
}

// Called when the timer runs out and also right before a purchase, so that an offer bought quickly
// still counts as viewed. The callers check m_ViewEventSent; this method does not.
void TStoreDialogController::sendViewEvents(zarno::store::TOfferID OfferID)
{
    const auto pHandler = handler();
    const auto* pOffer = m_pStorage ? m_pStorage->findOfferContaining(OfferID) : nullptr;
    if (!pHandler || !pOffer) {
        return;
    }
    // One event goes out for each quantity: an offer with the IDs 11, 12 and 13 sends three.
    for (const auto& Quantity : pOffer->quantities) {
        pHandler->sendViewOfferEvent(Quantity.offerId);
    }
    // Set only after the events went out, so a missing handler or offer leaves a later attempt
    // possible.
    m_ViewEventSent = true;
}

// Requests ------------------------------------------------------------------------------------------------------

void TStoreDialogController::selectCategory(const QString& CategoryName)
{
    try {
        if (const auto pHandler = handler()) {
            // Nothing changes in the view yet: the category becomes the selected one when the
            // storage reports the offers that came back.
            pHandler->openStore(CategoryName == HomeCategoryName ? storeMainPageParameters()
                                                                 : storeOpenParameters(2, CategoryName, 0));
        }
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "The store category could not be asked for:" << Error.what();
    }
}

void TStoreDialogController::requestSearch(const QString& SearchString)
{
    try {
        if (const auto pHandler = handler()) {
            // The search text travels in the name field, and the offer ID stays 0.
            pHandler->openStore(storeOpenParameters(5, SearchString, 0));
        }
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "The store search could not be sent:" << Error.what();
    }
}

void TStoreDialogController::requestJumpToOfferWithID(int QmlOfferID)
{
    try {
        if (const auto pHandler = handler()) {
            pHandler->openStore(storeOpenParameters(4, QString(), static_cast<zarno::store::TOfferID>(QmlOfferID)));
        }
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "The store offer could not be asked for:" << Error.what();
    }
}

void TStoreDialogController::openGetCoinsUrl()
{
    publish(std::make_shared<zarno::input::gameactions::TGameActionSimple>(zarno::input::GAMEACTION_OpenBuyCoinsUrl));
}

void TStoreDialogController::requestTradeCharacter()
{
    publish(std::make_shared<zarno::input::TGameActionOpenTradeCharacterDialog>());
}

// An exception raised while the action is handed out is logged here, so callers such as
// openGetCoinsUrl need no handling of their own.
void TStoreDialogController::publish(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    try {
        Q_EMIT publishGameAction(std::move(pGameAction));
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "A store game action could not be published:" << Error.what();
    }
}

void TStoreDialogController::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    // Other action types are ignored, and so is a null action.
    if (pGameAction && pGameAction->type() == zarno::input::GAMEACTION_CloseStoreNotice) {
        m_pNoticeDialog->closeDialog();
    }
}

// Transaction history -------------------------------------------------------------------------------------------

void TStoreDialogController::openTransactionHistory()
{
    try {
        const auto pHandler = handler();
        if (!pHandler) {
            return;
        }
        pHandler->openTransactionHistory(TransactionHistoryEntriesPerPage);
        // Shows the history the storage holds at this moment, so the page switches at once and is
        // replaced when the answer arrives.
        onTransactionHistoryChanged();
        // Must follow the call above, which clears the flag as if an answer had come. Set before
        // it, the view would not show that it is loading.
        m_TransactionHistoryLoading = true;
        Q_EMIT transactionHistoryLoadingChanged();
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "The store's history could not be asked for:" << Error.what();
    }
}

void TStoreDialogController::onTransactionHistoryChanged()
{
    if (m_pStorage) {
        auto* pPage = new zarno::store::TQmlStoreTransactionHistoryPage(m_pStorage->transactionHistory());
        // The old page is only marked for deletion, so it outlives the signals below and bindings
        // can move to the new page first. The first page has no predecessor to delete.
        if (auto* pOld = std::exchange(m_pTransactionPage, pPage)) {
            pOld->deleteLater();
        }
    }
    // No category is selected while the history is shown, and the empty name also keeps the view
    // event timer from reporting an offer.
    setSelectedCategoryName(QString());
    m_TransactionHistoryLoading = false;
    Q_EMIT transactionHistoryLoadingChanged();
    Q_EMIT transactionPageChanged();
}

void TStoreDialogController::nextTransactionPage()
{
    try {
        if (const auto pHandler = handler(); pHandler && m_pStorage) {
            // Counts from the page the storage holds: page 3 asks for page 4, and a second click
            // before the answer asks for page 4 again.
            pHandler->getTransactionHistory(
                TransactionHistoryEntriesPerPage, m_pStorage->transactionHistory().currentPage + 1);
        }
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "The next history page could not be asked for:" << Error.what();
    }
}

void TStoreDialogController::previousTransactionPage()
{
    try {
        if (const auto pHandler = handler(); pHandler && m_pStorage) {
            pHandler->getTransactionHistory(
                TransactionHistoryEntriesPerPage, m_pStorage->transactionHistory().currentPage - 1);
        }
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "The previous history page could not be asked for:" << Error.what();
    }
}

void TStoreDialogController::requestTransactionDetailsAndShowPage(int TransactionID)
{
    // The dialog opens before the request and waits for its details. One that is already open is
    // used again for the new transaction.
    if (m_pTransactionDetailsDialog->dialogItem() == nullptr) {
        m_pTransactionDetailsDialog->showDialog();
    }
    // Stored before the request is published, so an answer is compared with the right ID however
    // early it arrives.
    m_RequestedTransaction = TransactionID;
    publish(std::make_shared<zarno::input::TGameActionRequestTransactionDetailsFromServer>(TransactionID));
}

void TStoreDialogController::onTransactionDetailsLoaded()
{
    // An answer to an earlier request is dropped: after asking for 17 and then 23, the details of
    // 17 are not shown.
    if (m_pStorage && m_pStorage->transactionDetails().transactionId == m_RequestedTransaction) {
        m_pTransactionDetailsDialog->setTransactionDetails(m_pStorage->transactionDetails());
    }
}

// Purchases ---------------------------------------------------------------------------------------------------

bool TStoreDialogController::askBeforeBuying() const
{
    // Without client options the answer is no, and buyOffer then orders directly.
    return m_pClientOptions && m_pClientOptions->getBoolOption(zarno::config::storeAskBeforeBuyingProducts);
}

void TStoreDialogController::setAskBeforeBuying(bool Ask)
{
    if (m_pClientOptions) {
        m_pClientOptions->setBoolOption(zarno::config::storeAskBeforeBuyingProducts, Ask);
    }
}

void TStoreDialogController::showNotice(const QString& Caption, const QString& Text)
{
    // Order, transfer, history and information messages share this one dialog. The purchase flows
    // close it before they open a dialog of their own.
    m_pNoticeDialog->showMessage(Caption, Text, storeOkButton());
}

// Takes one of three ways: an offer that needs data is ordered straight away and configured
// afterwards, one that needs consent waits for the confirmation dialog, and any other is ordered
// at once. An offer the storage no longer has is ignored.
void TStoreDialogController::buyOffer(int QmlOfferID)
{
    try {
        const auto OfferID = static_cast<zarno::store::TOfferID>(QmlOfferID);
        const auto pHandler = handler();
        const auto* pOffer = m_pStorage ? m_pStorage->findOfferContaining(OfferID) : nullptr;
        if (!pHandler || !pOffer) {
            return;
        }
        if (pOffer->needsUserConfiguration) {
            // The server asks for the missing data once it has the order.
            pHandler->buyRegularOffer(OfferID);
            showNotice(qtTrId("store_configuring_order_caption"), qtTrId("store_configuring_order"));
        } else if (askBeforeBuying()) {
            // Set explicitly, because an abandoned name or world change may have left another kind
            // behind, and sendOrder would then send that order for this offer.
            m_PendingPurchaseKind = PurchaseRegular;
            m_pConfirmationDialog->showDialog(
                OfferID, *pOffer, m_pDescriptionManager, smoothTextureFiltering(), true);
        } else {
            // The player may buy before the view timer has run out, so the view is reported now
            // unless that has been done.
            if (!m_ViewEventSent) {
                sendViewEvents(OfferID);
            }
            pHandler->buyRegularOffer(OfferID);
            afterOrder(OfferID);
        }
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "The store offer could not be bought:" << Error.what();
    }
}

// Tidies up after an order has gone out and prepares for the refresh that follows: the purchase
// kind returns to regular, the view event is reset, and the filter and the offer are remembered.
// onPurchaseErrorNotification takes back the last two.
void TStoreDialogController::afterOrder(zarno::store::TOfferID OfferID)
{
    showNotice(qtTrId("store_processing_order_caption"), qtTrId("store_processing_order"));
    m_PendingPurchaseKind = PurchaseRegular;
    m_ViewEventSent = false;
    m_ViewEventTimer.stop();
    if (m_pStorage) {
        m_pStorage->setKeepActiveFilterTag(true);
    }
    // The bought offer stays selected when the refreshed offers arrive.
    m_PendingPreselectedOffer = OfferID;
}

// Needs a handler, which onPurchaseConfirmed checks. The purchase kind decides which of the chosen
// values are sent with the order; name change and hireling share m_ChosenName, so kind and name
// must be set together.
void TStoreDialogController::sendOrder(zarno::store::TOfferID OfferID)
{
    const auto pHandler = handler();
    switch (m_PendingPurchaseKind) {
    case PurchaseNameChange:
        pHandler->buyCharacterNameChange(OfferID, m_ChosenName);
        break;
    case PurchaseWorldChange:
        pHandler->buyCharacterWorldChange(OfferID, m_ChosenWorldName);
        break;
    case PurchaseHireling:
        pHandler->buyHireling(OfferID, m_ChosenName, static_cast<int>(m_ChosenHirelingSex));
        break;
    case PurchaseMainCharacterChange:
        pHandler->buyMainCharacterChange(OfferID, m_ChosenMainCharacter);
        break;
    case PurchaseConfirmed:
        pHandler->buyConfirmedOffer(OfferID);
        break;
    default:
        pHandler->buyRegularOffer(OfferID);
        break;
    }
}

void TStoreDialogController::onPurchaseConfirmed(
    zarno::store::TOfferID OfferIDToPurchase, bool AskForConfirmationAgainForOtherPurchases)
{
    try {
        if (!handler()) {
            return;
        }
        // As in buyOffer, a purchase that is quicker than the view timer still reports the view
        // first.
        if (!m_ViewEventSent) {
            sendViewEvents(OfferIDToPurchase);
        }
        // The order has to be sent before afterOrder runs, because that resets the purchase kind.
        // The other way round, a name change would go out as a regular purchase.
        sendOrder(OfferIDToPurchase);
        afterOrder(OfferIDToPurchase);
        // The answer from the dialog becomes the stored option. onExtraConfirmDialogClickedOK
        // passes the present option, so it stays unchanged there.
        setAskBeforeBuying(AskForConfirmationAgainForOtherPurchases);
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "The confirmed purchase could not be ordered:" << Error.what();
        // After a failure the special kind must not stick, or the next confirmation could repeat
        // it for another offer.
        m_PendingPurchaseKind = PurchaseRegular;
    }
}

// The last step of purchases that needed extra data. Its answer comes back through confirmPurchase
// to onPurchaseConfirmed, which depends on the purchase kind the caller has set.
void TStoreDialogController::showConfirmation(zarno::store::TOfferID OfferID, bool ShowAskAgainCheckbox)
{
    const auto* pOffer = m_pStorage ? m_pStorage->findOfferContaining(OfferID) : nullptr;
    if (pOffer == nullptr) {
        // The offer went away while the player answered: the purchase ends here.
        return;
    }
    m_pConfirmationDialog->showDialog(
        OfferID, *pOffer, m_pDescriptionManager, smoothTextureFiltering(), ShowAskAgainCheckbox);
}

void TStoreDialogController::onNewCharacterNameRequested(zarno::store::TOfferID OfferID)
{
    // The notice that buyOffer showed while the order was being configured makes room for the
    // question itself.
    m_pNoticeDialog->closeDialog();
    // The text dialog returns the entered text and no offer, so the ID is kept here. The world,
    // main character and hireling dialogs hand their offer ID back themselves.
    m_OfferAwaitingNewName = OfferID;
    m_pNewNameDialog->showWithText(QString());
}

void TStoreDialogController::onNewCharacterNameEntered(QString NewName)
{
    try {
        if (!m_pGameSession || !m_pStorage) {
            return;
        }
        // Kind and name are stored before the confirmation is shown, because onPurchaseConfirmed
        // receives only the offer ID and the checkbox answer.
        m_PendingPurchaseKind = PurchaseNameChange;
        m_ChosenName = NewName;
        showConfirmation(m_OfferAwaitingNewName, false);
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "The new character name could not be confirmed:" << Error.what();
    }
}

void TStoreDialogController::onCharacterWorldTransferWorldRequested(
    zarno::store::TOfferID OfferID, zarno::store::TWorldTransferInformation WorldTransferInformation)
{
    try {
        if (!m_pGameSession) {
            return;
        }
        m_pNoticeDialog->closeDialog();
        // The session gives out a weak pointer, so the creature may be gone; the dialog then gets
        // an empty name.
        const auto pPlayer = m_pGameSession->getPlayerCreature().lock();
        m_pWorldTransferDialog->showDialog(OfferID, pPlayer ? pPlayer->getName() : QString(), WorldTransferInformation);
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "The world transfer dialog could not be shown:" << Error.what();
    }
}

void TStoreDialogController::onCharacterWorldTransferWorldEntered(zarno::store::TOfferID OfferID, QString WorldName)
{
    try {
        if (!m_pGameSession || !m_pStorage) {
            return;
        }
        // Tells sendOrder to send m_ChosenWorldName along with the offer ID.
        m_PendingPurchaseKind = PurchaseWorldChange;
        m_ChosenWorldName = WorldName;
        showConfirmation(OfferID, false);
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "The world transfer could not be confirmed:" << Error.what();
    }
}

void TStoreDialogController::onMainCharChangeRequested(
    zarno::store::TOfferID OfferID, std::vector<zarno::store::TPossibleMainCharacterInformation> PossibleMainCharInfo)
{
    try {
        if (!m_pGameSession) {
            return;
        }
        m_pNoticeDialog->closeDialog();
        // The dialog is given the offer ID and returns it with the chosen character, so nothing
        // has to be remembered here in between.
        m_pMainCharacterDialog->showDialog(OfferID, PossibleMainCharInfo);
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "The main character dialog could not be shown:" << Error.what();
    }
}

void TStoreDialogController::onMainCharChangeConfigurationFinished(
    zarno::store::TOfferID OfferID, QString ChosenCharacter)
{
    try {
        if (!m_pGameSession || !m_pStorage) {
            return;
        }
        // Selects the order that carries m_ChosenMainCharacter once the player has confirmed.
        m_PendingPurchaseKind = PurchaseMainCharacterChange;
        m_ChosenMainCharacter = ChosenCharacter;
        showConfirmation(OfferID, false);
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "The main character change could not be confirmed:" << Error.what();
    }
}

void TStoreDialogController::onHirelingConfigurationRequested(zarno::store::TOfferID OfferID)
{
    m_pNoticeDialog->closeDialog();
    m_pHirelingDialog->showDialog(OfferID);
}

void TStoreDialogController::onHirelingConfigurationFinished(
    zarno::store::TOfferID OfferID, QString HirelingName, zarno::creatures::ECreatureSex Sex)
{
    try {
        if (!m_pGameSession || !m_pStorage) {
            return;
        }
        m_PendingPurchaseKind = PurchaseHireling;
        m_ChosenName = HirelingName;
        m_ChosenHirelingSex = Sex;
        // showConfirmation is not used here, because the hireling's confirmation also needs the
        // chosen sex. The rule for an offer that has gone is the same: the purchase ends quietly.
        const auto* pOffer = m_pStorage->findOfferContaining(OfferID);
        if (pOffer == nullptr) {
            return;
        }
        m_pConfirmationDialog->showHirelingPurchaseDialog(
            OfferID, *pOffer, Sex, m_pDescriptionManager, smoothTextureFiltering(), false);
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "The hireling could not be confirmed:" << Error.what();
    }
}

void TStoreDialogController::onConfirmationDialogRequested(zarno::store::TOfferID OfferID, QString Message)
{
    if (!m_pGameSession) {
        return;
    }
    // The extra question follows an order that is already under way, so the processing notice is
    // closed first.
    m_pNoticeDialog->closeDialog();
    // Escape is assigned to the cancel button, so leaving the dialog by that key declines the
    // purchase.
    m_pExtraConfirmationDialog->showMessage(qtTrId("store_extra_confirmation_caption"), Message,
        { TMessageDialogButton(TMessageDialogButton::OK, qtTrId("ok")),
            TMessageDialogButton(TMessageDialogButton::CANCEL, qtTrId("cancel"), TMessageDialogButton::ESCAPE_KEY) });
    m_OfferAwaitingExtraConfirmation = OfferID;
}

void TStoreDialogController::onExtraConfirmDialogClickedOK()
{
    // Makes sendOrder answer the extra question with buyConfirmedOffer; a regular order would
    // start the purchase over.
    m_PendingPurchaseKind = PurchaseConfirmed;
    // The offer is looked up again, since the storage may have changed while the question was
    // open. If it is gone, only the dialog closes.
    if (m_pStorage && m_pStorage->findOfferContaining(m_OfferAwaitingExtraConfirmation) != nullptr) {
        onPurchaseConfirmed(m_OfferAwaitingExtraConfirmation, askBeforeBuying());
    }
    m_pExtraConfirmationDialog->closeDialog();
}

void TStoreDialogController::onExtraConfirmDialogClickedNotOK()
{
    m_pExtraConfirmationDialog->closeDialog();
}

// Goes from the selected QML offer by its first quantity's ID back to the storage's offer, which
// holds the appearance and try-on data. The outfit request is then published as a game action.
void TStoreDialogController::tryOutfitForCurrentOffer()
{
    try {
        if (m_SelectedOfferIndex < 0 || m_SelectedOfferIndex >= m_AvailableOffers.size() || !m_pStorage
            || !m_pGameSession) {
            return;
        }
        auto* pShown = static_cast<zarno::store::TQmlStoreOffer*>(m_AvailableOffers[m_SelectedOfferIndex]);
        const QList<QObject*> Quantities = pShown->quantities();
        const auto* pOffer = Quantities.isEmpty()
            ? nullptr
            : m_pStorage->findOfferContaining(Quantities.front()->property("offerID").toUInt());
        if (pOffer == nullptr) {
            return;
        }
        const auto& Visualisation = pOffer->visualisation;
        int AppearanceType = 0;
        // Kinds 1 and 2 have a single appearance, and kind 4 has one for each sex. Other kinds
        // have nothing to wear, so the method ends without a request.
        if (Visualisation.kind == 1 || Visualisation.kind == 2) {
            AppearanceType = Visualisation.appearanceTypeId;
        } else if (Visualisation.kind == 4) {
            // The outfit of the sex the player switched the picture to.
            const auto* pPicture = qobject_cast<const zarno::store::TQmlStoreVisualisation*>(pShown->visualisation());
            // The picture's present setting wins. If the visualisation is of another class, the
            // cast gives null and the offer's own preset decides.
            const bool Male = pPicture ? pPicture->genderToShow() == zarno::store::TQmlStoreVisualisation::MALE
                                       : Visualisation.genderToShow == 1;
            AppearanceType = Male ? Visualisation.maleAppearanceTypeId : Visualisation.femaleAppearanceTypeId;
        } else {
            return;
        }
        // The request takes mode 1 for try-on kind 1 and mode 3 for kind 2; other kinds publish
        // nothing. An offer of visualisation kind 4 shown as female, with a female appearance of
        // 50 and try-on kind 2, requests mode 3 with 50.
        if (pOffer->tryOnKind == 1) {
            publish(std::make_shared<zarno::input::TGameActionRequestOutfitsFromServer>(1, AppearanceType));
        } else if (pOffer->tryOnKind == 2) {
            publish(std::make_shared<zarno::input::TGameActionRequestOutfitsFromServer>(3, AppearanceType));
        }
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "The offer's outfit could not be tried on:" << Error.what();
    }
}

void TStoreDialogController::requestTransferCredits()
{
    try {
        if (!m_pStorage) {
            return;
        }
        // Only the confirmed part of the balance counts as transferable, not the total.
        const zarno::store::TStoreCredits Transferable = m_pStorage->balance().confirmed;
        const zarno::store::TStoreCredits PacketSize = m_pStorage->creditPacketSize();
        // At least one full packet is needed: with packets of 25, a balance of 20 gets the notice,
        // while exactly 25 opens the dialog.
        if (Transferable < PacketSize) {
            showNotice(qtTrId("store_not_enough_coins_for_transfer_caption"),
                qtTrId("store_not_enough_coins_for_transfer"));
            return;
        }
        m_pTransferDialog->showDialog(Transferable, PacketSize);
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "The coin transfer could not be started:" << Error.what();
    }
}

void TStoreDialogController::onTransferCoinsReceipientAndAmountSpecified(
    QString Receipient, zarno::store::TStoreCredits TransferAmount)
{
    try {
        if (const auto pHandler = handler()) {
            // The result arrives later as a success or error notification, which shows its own
            // notice.
            pHandler->transferCurrency(Receipient, TransferAmount);
        }
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "The coin transfer could not be sent:" << Error.what();
    }
}

// Notices -------------------------------------------------------------------------------------------------------

void TStoreDialogController::onPurchaseSuccessNotification(QString Message)
{
    try {
        // The processing notice shown by afterOrder is closed before the outcome is announced,
        // whichever way that is done.
        m_pNoticeDialog->closeDialog();
        const auto pPlayer = m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
        if (!pPlayer) {
            // The player states decide how the message is shown, so without player data it is not
            // shown at all.
            return;
        }
        const QString Text = Message.trimmed();
        const auto States = pPlayer->getPlayerStates();
        // The success dialog opens only if the fighting state is missing from the list; otherwise
        // the code below the return runs.
        if (std::find(States.begin(), States.end(), PlayerStateFighting) == States.end()) {
            m_pSuccessDialog->showDialog(Text);
            return;
        }
        // In a fight no dialog gets in the way: the word goes to the chat, and to the map when the player wants.
        if (m_pClientOptions && m_pClientOptions->getBoolOption(zarno::config::gameWindowShowStoreMessages)) {
            publish(std::make_shared<zarno::input::TGameActionAddTextMessage>(
                zarno::input::GAMEACTION_AddMapWindowTextMessage, Text, StoreMessageColor));
        }
        publish(std::make_shared<zarno::input::TGameActionAddTextMessage>(
            zarno::input::GAMEACTION_AddSystemTextMessage, Text, StoreMessageColor));
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "The purchase success could not be shown:" << Error.what();
    }
}

void TStoreDialogController::onTransferSuccessNotification(QString Message)
{
    showNotice(qtTrId("store_success_caption"), Message);
}

// A failed purchase brings no bought offer to return to, so the filter and the preselection that
// afterOrder had set are taken back. Otherwise the next list of offers would still jump to that
// offer.
void TStoreDialogController::onPurchaseErrorNotification(QString Message)
{
    showNotice(qtTrId("store_purchase_failed"), Message);
    if (m_pStorage) {
        m_pStorage->setKeepActiveFilterTag(false);
    }
    m_PendingPreselectedOffer = 0;
}

void TStoreDialogController::onTransferErrorNotification(QString Message)
{
    showNotice(qtTrId("store_transfer_failed"), Message);
}

void TStoreDialogController::onTransactionHistoryErrorNotification(QString Message)
{
    showNotice(qtTrId("store_history_error"), Message);
    // Without this the history page would go on showing that it loads, since no new page arrives
    // to clear the flag.
    m_TransactionHistoryLoading = false;
    Q_EMIT transactionHistoryLoadingChanged();
    // The details dialog may be waiting for an answer as well, so it is closed and not left
    // without data.
    m_pTransactionDetailsDialog->closeDialog();
}

void TStoreDialogController::onInformationNotification(QString Message)
{
    showNotice(qtTrId("store_information"), Message);
}

} // namespace zarno::gamewindow
