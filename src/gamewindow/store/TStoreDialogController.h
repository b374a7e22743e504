/*
 * Declares the controller between the store's QML view and one session's store storage and
 * protocol handler. Answers come in through the private slots, are kept in fields and reach QML
 * through properties with change signals; the player's input comes back through the invokable
 * methods and the property setters. A purchase can need a further answer from a sub-dialog first,
 * so its kind, its offer and the chosen values wait in fields between one slot and the next. Those
 * fields are shared by all the purchase kinds, which makes the order of filling them and sending
 * the order matter.
 */
#pragma once

#include "creatures/ECreatureSex.h"
#include "gamewindow/shell/TDialogControllerBase.h"
#include "protocol/types/TOfferID.h"
#include "shared/TQtConnectionManager.h"
#include "store/TPossibleMainCharacterInformation.h"
#include "store/TStoreCredits.h"
#include "store/TWorldTransferInformation.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUrl>

#include <memory>
#include <vector>

namespace shared {
// Forward declarations are enough for types that are held by pointer or named in a reference.
// TOfferID, TStoreCredits and TWorldTransferInformation are included in full instead, because
// slots below take them by value.
class IClockService;
}
namespace zarno::config {
class TClientOptions;
}
namespace zarno::game {
class IGameSession;
}
namespace zarno::input {
class IGameAction;
}
namespace zarno::store {
class TDynamicallyLoadedImageManager;
class TQmlStoreCategory;
class TQmlStoreTransactionHistoryPage;
class TStoreDescriptionManager;
class TStoreProtocolMessageHandler;
class TStoreStorage;
struct TStoreOffer;
struct TStoreOpenParameters;
} // namespace zarno::store

namespace zarno::gamewindow {

class TCharacterWorldTransferDialogController;
class TGenericEnterTextDialogController;
class THirelingConfigurationDialogController;
class TMainCharacterChangeDialogController;
class TMarketCoinTransactionDetailsDialogController;
class TMessageDialogController;
class TStorePurchaseConfirmationDialogController;
class TStorePurchaseSuccessDialogController;
class TTransferCreditsDialogController;

// The in-game store: categories, the home page with its rotating banners, the offers of a category or a search
// with their sort order and filter, one offer in detail, the coin transaction history and its details, and the
// purchases with every dialog they need. Everything shown comes from the primary session's store storage; every
// request goes out through its store handler, and the dialog switches its page when the storage answers.
class TStoreDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> categoryList READ categoryList NOTIFY categoryListChanged)
    Q_PROPERTY(QString selectedCategoryName READ selectedCategoryName NOTIFY selectedCategoryChanged)
    Q_PROPERTY(QList<QObject*> availableOffers READ availableOffers NOTIFY availableOffersChanged)
    Q_PROPERTY(QObject* transactionPage READ transactionPage NOTIFY transactionPageChanged)
    Q_PROPERTY(bool transactionHistoryLoading READ transactionHistoryLoading NOTIFY transactionHistoryLoadingChanged)
    Q_PROPERTY(QStringList sortOrderModel READ sortOrderModel CONSTANT)
    Q_PROPERTY(int selectedSortOrderIndex READ selectedSortOrderIndex WRITE setSelectedSortOrderIndex NOTIFY
            selectedSortOrderIndexChanged)
    Q_PROPERTY(QStringList filterTagsModel READ filterTagsModel NOTIFY filterTagsChanged)
    Q_PROPERTY(int selectedFilterTagIndex READ selectedFilterTagIndex WRITE setSelectedFilterTagIndex NOTIFY
            selectedFilterTagIndexChanged)
    Q_PROPERTY(int selectedOfferIndex READ selectedOfferIndex WRITE setSelectedOfferIndex NOTIFY
            selectedOfferIndexChanged)
    Q_PROPERTY(QObject* dynamicallyLoadedImageManager READ dynamicallyLoadedImageManager CONSTANT)
    Q_PROPERTY(QObject* searchResultCategory READ searchResultCategory CONSTANT)
    Q_PROPERTY(bool smoothTextureFiltering READ smoothTextureFiltering CONSTANT)
    Q_PROPERTY(int displayTimePerFeature READ displayTimePerFeature NOTIFY displayTimePerFeatureChanged)
    Q_PROPERTY(QStringList featuredOffers READ featuredOffers NOTIFY featuredOffersChanged)
    Q_PROPERTY(int featuredOfferIndex READ featuredOfferIndex NOTIFY featuredOfferIndexChanged)

public:
    // The reserved name of the home page, the same in the catalogue messages.
    static const QString HomeCategoryName;
    // The page size of the history: 60 entries would fill two pages and leave 8 for a third.
    static constexpr int TransactionHistoryEntriesPerPage = 26;
    // In milliseconds, the unit of QTimer, whereas m_StoreOpenedTime counts nanoseconds: 2000 here
    // equals 2,000,000,000 there, so the two can't be compared without converting.
    static constexpr int ViewEventMilliseconds = 2000;

    // The clock measures how long the store stays open; the steady clock when none is given.
    TStoreDialogController(std::shared_ptr<zarno::store::TDynamicallyLoadedImageManager> pImageManager,
        std::shared_ptr<zarno::config::TClientOptions> pClientOptions, QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
        std::shared_ptr<::shared::IClockService> pClockService = nullptr);
    ~TStoreDialogController() override;

    // Closes the dialog and follows the new primary session's storage and handler (none without a session).
    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession);
    // Null before the first session is connected, so callers have to check it.
    std::shared_ptr<zarno::game::IGameSession> gameSession() const { return m_pGameSession; }

    // The list is a copy but its objects are not: they are the controller's own, so a caller must
    // not keep the pointers beyond the next categoryListChanged.
    QList<QObject*> categoryList() const { return m_CategoryList; }
    QString selectedCategoryName() const { return m_SelectedCategoryName; }
    QList<QObject*> availableOffers() const { return m_AvailableOffers; }
    // Not inline, because turning the pointer into a QObject* needs the full class, and this
    // header only forward-declares it. The same holds for the image manager and the search result
    // category below.
    QObject* transactionPage() const;
    bool transactionHistoryLoading() const { return m_TransactionHistoryLoading; }
    // Declared CONSTANT, so QML gets no signal to read it again; the list has to stay the same for
    // the controller's life.
    QStringList sortOrderModel() const;
    // No field here holds the chosen sort order or filter tag. Both are looked up when asked for,
    // and QML learns of a change only through the matching signal.
    int selectedSortOrderIndex() const;
    void setSelectedSortOrderIndex(int Index);
    QStringList filterTagsModel() const;
    int selectedFilterTagIndex() const;
    void setSelectedFilterTagIndex(int Index);
    int selectedOfferIndex() const { return m_SelectedOfferIndex; }
    void setSelectedOfferIndex(int Index);
    QObject* dynamicallyLoadedImageManager() const;
    QObject* searchResultCategory() const;
    bool smoothTextureFiltering() const;
    int displayTimePerFeature() const { return m_DisplayTimePerFeature; }
    QStringList featuredOffers() const { return m_FeaturedOffers; }
    int featuredOfferIndex() const { return m_FeaturedOfferIndex; }

    // The sub-dialogs, for the client's hand-over of dialogs and for tests.
    TStorePurchaseConfirmationDialogController& confirmationDialog() const { return *m_pConfirmationDialog; }
    // These getters dereference their pointers unchecked, so they may be called only once the
    // dialogs exist. The reference gives the caller no share in the ownership.
    TGenericEnterTextDialogController& newNameDialog() const { return *m_pNewNameDialog; }
    TCharacterWorldTransferDialogController& worldTransferDialog() const { return *m_pWorldTransferDialog; }
    TMainCharacterChangeDialogController& mainCharacterDialog() const { return *m_pMainCharacterDialog; }
    THirelingConfigurationDialogController& hirelingDialog() const { return *m_pHirelingDialog; }
    TMessageDialogController& extraConfirmationDialog() const { return *m_pExtraConfirmationDialog; }
    TTransferCreditsDialogController& transferDialog() const { return *m_pTransferDialog; }
    TMessageDialogController& noticeDialog() const { return *m_pNoticeDialog; }
    TMessageDialogController& searchNoticeDialog() const { return *m_pSearchNoticeDialog; }
    TStorePurchaseSuccessDialogController& successDialog() const { return *m_pSuccessDialog; }
    TMarketCoinTransactionDetailsDialogController& transactionDetailsDialog() const
    {
        return *m_pTransactionDetailsDialog;
    }
    // Const, so a caller can look at the interval and whether the timer runs, but can't start or
    // stop it.
    const QTimer& viewEventTimer() const { return m_ViewEventTimer; }
    zarno::store::TOfferID pendingPreselectedOffer() const { return m_PendingPreselectedOffer; }

    Q_INVOKABLE void requestClose();
    // QML passes offer IDs as int, the form in which the confirmation dialog's offerID() also
    // gives them out; the C++ methods take a TOfferID.
    Q_INVOKABLE void requestJumpToOfferWithID(int QmlOfferID);
    Q_INVOKABLE void selectCategory(const QString& CategoryName);
    Q_INVOKABLE void requestSearch(const QString& SearchString);
    Q_INVOKABLE void openGetCoinsUrl();
    Q_INVOKABLE void openTransactionHistory();
    Q_INVOKABLE void nextTransactionPage();
    Q_INVOKABLE void previousTransactionPage();
    Q_INVOKABLE void buyOffer(int QmlOfferID);
    Q_INVOKABLE void tryOutfitForCurrentOffer();
    Q_INVOKABLE void requestTransferCredits();
    Q_INVOKABLE void requestTransactionDetailsAndShowPage(int TransactionID);
    Q_INVOKABLE void requestTradeCharacter();

Q_SIGNALS:
    void categoryListChanged();
    void selectedCategoryChanged();
    void availableOffersChanged();
    void selectedOfferIndexChanged();
    void transactionPageChanged();
    void selectedSortOrderIndexChanged();
    void filterTagsChanged();
    void selectedFilterTagIndexChanged();
    // The shared pointer lets a receiver keep the action after the emitter has let go of it.
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void featuredOffersChanged();
    void displayTimePerFeatureChanged();
    void featuredOfferIndexChanged();
    void transactionHistoryLoadingChanged();

public Q_SLOTS:
    void showDialog() override;
    void closeDialog() override;
    // The list of banners can be empty with the index at -1, as both are before the first home
    // page, so a step in either direction has to cope with having no banner to go to.
    void getNextFeaturedOffer();
    void getPreviousFeaturedOffer();
    void onFeaturedOfferClicked();
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

private Q_SLOTS:
    void onStoreImageBaseUrlChanged(QUrl StoreImageBaseUrl);
    void onCategoriesChanged();
    void onHomePageChanged();
    // The preselection comes as an ID and not as a position because positions don't survive a new
    // list: index 3 before the change may be a different offer after it.
    void onOffersChanged(zarno::store::TOfferID PreselectedOfferID);
    void onSearchResultsChanged(bool MoreResultsAvailable);
    void onEmptySearchResultReceived();
    void onTransactionHistoryChanged();
    void onNewCharacterNameRequested(zarno::store::TOfferID OfferID);
    // The text dialog is generic and hands back just the text, so the offer it was opened for has
    // to be remembered in m_OfferAwaitingNewName. The world, hireling and main character answers
    // bring their offer ID along.
    void onNewCharacterNameEntered(QString NewName);
    void onCharacterWorldTransferWorldRequested(
        zarno::store::TOfferID OfferID, zarno::store::TWorldTransferInformation WorldTransferInformation);
    void onMainCharChangeRequested(zarno::store::TOfferID OfferID,
        std::vector<zarno::store::TPossibleMainCharacterInformation> PossibleMainCharInfo);
    void onConfirmationDialogRequested(zarno::store::TOfferID OfferID, QString Message);
    void onCharacterWorldTransferWorldEntered(zarno::store::TOfferID OfferID, QString WorldName);
    void onHirelingConfigurationRequested(zarno::store::TOfferID OfferID);
    void onHirelingConfigurationFinished(
        zarno::store::TOfferID OfferID, QString HirelingName, zarno::creatures::ECreatureSex Sex);
    void onMainCharChangeConfigurationFinished(zarno::store::TOfferID OfferID, QString ChosenCharacter);
    void onTransferCoinsReceipientAndAmountSpecified(QString Receipient, zarno::store::TStoreCredits TransferAmount);
    // Whether a purchase or a transfer succeeded or failed is told by the slot that is called, not
    // by the text, which is only for display.
    void onPurchaseSuccessNotification(QString Message);
    void onTransferSuccessNotification(QString Message);
    void onPurchaseErrorNotification(QString Message);
    void onTransferErrorNotification(QString Message);
    void onTransactionHistoryErrorNotification(QString Message);
    void onInformationNotification(QString Message);
    // Matches the confirmation dialog's confirmPurchase signal. That dialog closes before it
    // emits, so a further dialog can be opened from here without both being up. A false flag means
    // the player wants no more questions.
    void onPurchaseConfirmed(zarno::store::TOfferID OfferIDToPurchase, bool AskForConfirmationAgainForOtherPurchases);
    void onViewEventTimeoutElapsed();
    void onActiveFilterTagChanged();
    // The click carries no offer ID, so the offer comes from m_OfferAwaitingExtraConfirmation,
    // which must be set before the question is shown. A leftover ID would tie a later click to the
    // wrong offer.
    void onExtraConfirmDialogClickedOK();
    void onExtraConfirmDialogClickedNotOK();

protected:
    void createDialogItem() override;

private:
    // The purchase kinds of a confirmed purchase: which order it sends.
    enum EPendingPurchase {
        // Needs no chosen value. Of the kinds below, 1 goes with m_ChosenName, 2 with
        // m_ChosenWorldName, 3 with m_ChosenHirelingSex and 4 with m_ChosenMainCharacter.
        PurchaseRegular = 0,
        PurchaseNameChange = 1,
        PurchaseWorldChange = 2,
        PurchaseHireling = 3,
        PurchaseMainCharacterChange = 4,
        PurchaseConfirmed = 5,
    };

    // Unlike the storage, the handler has no field here and is looked up at each call. Without a
    // session there is none, so the result has to be checked.
    std::shared_ptr<zarno::store::TStoreProtocolMessageHandler> handler() const;
    // Both connect methods take references, so the caller must rule out null first. The links have
    // to be cut when the session changes, or answers meant for the old session would still reach
    // these slots.
    void connectHandler(zarno::store::TStoreProtocolMessageHandler& Handler);
    void connectStorage(zarno::store::TStoreStorage& Storage);
    void closeStoreDialog();
    // The sub-dialogs are controllers of their own; one left open after the store has closed could
    // still send an answer, such as a confirmed purchase.
    void closeSubDialogs();
    void setSelectedCategoryName(const QString& Name);
    // Goes from the lasting ID to a position: an offer found third in m_AvailableOffers has index
    // 2. It has to run after the list is replaced, or the position would belong to the old list.
    void selectOfferById(zarno::store::TOfferID OfferID);
    void sendViewEvents(zarno::store::TOfferID OfferID);
    // Gets only the offer; the kind and the chosen values come from m_PendingPurchaseKind and the
    // m_Chosen fields. They must be filled before the call, since a stale kind would send the
    // wrong order.
    void sendOrder(zarno::store::TOfferID OfferID);
    void afterOrder(zarno::store::TOfferID OfferID);
    // The confirmation dialog has a separate entry for hirelings that needs the sex of the outfit,
    // so for that kind m_ChosenHirelingSex has to be set first.
    void showConfirmation(zarno::store::TOfferID OfferID, bool ShowAskAgainCheckbox);
    // An ordinary method and not a slot, so it can be connected by member pointer or lambda but
    // not by the SLOT macro.
    void onTransactionDetailsLoaded();
    void showNotice(const QString& Caption, const QString& Text);
    bool askBeforeBuying() const;
    void setAskBeforeBuying(bool Ask);
    void publish(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    // Works on its own copy of the list, so the field can already hold the new objects while the
    // old ones are released, and the view need not be left with pointers to dead objects.
    static void releaseObjects(QList<QObject*> Objects);

    // Members are destroyed in reverse order, so the dialogs declared below let go of their shares
    // before this one is dropped.
    std::shared_ptr<zarno::store::TDynamicallyLoadedImageManager> m_pImageManager;
    std::shared_ptr<zarno::store::TStoreDescriptionManager> m_pDescriptionManager;
    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<::shared::IClockService> m_pClockService;
    std::shared_ptr<TStorePurchaseConfirmationDialogController> m_pConfirmationDialog;
    std::shared_ptr<TGenericEnterTextDialogController> m_pNewNameDialog;
    std::shared_ptr<TCharacterWorldTransferDialogController> m_pWorldTransferDialog;
    std::shared_ptr<TMainCharacterChangeDialogController> m_pMainCharacterDialog;
    std::shared_ptr<THirelingConfigurationDialogController> m_pHirelingDialog;
    std::shared_ptr<TMessageDialogController> m_pExtraConfirmationDialog;
    std::shared_ptr<TTransferCreditsDialogController> m_pTransferDialog;
    std::shared_ptr<TMessageDialogController> m_pNoticeDialog;
    std::shared_ptr<TMessageDialogController> m_pSearchNoticeDialog;
    std::shared_ptr<TStorePurchaseSuccessDialogController> m_pSuccessDialog;
    // Shared ownership: the session stays alive for as long as it is connected here.
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_Connections;
    // Has to change together with m_pGameSession; otherwise the page would show one session's
    // offers while orders went out through another.
    std::shared_ptr<zarno::store::TStoreStorage> m_pStorage;
    // QML doesn't take ownership of objects it reads from a property, so releasing this one, and
    // the objects in the lists below, stays with the C++ side.
    zarno::store::TQmlStoreTransactionHistoryPage* m_pTransactionPage = nullptr;
    zarno::store::TQmlStoreCategory* m_pSearchResultCategory = nullptr;
    QList<QObject*> m_CategoryList;
    QList<QObject*> m_AvailableOffers;
    QString m_SelectedCategoryName;
    // -1 means no selection; 0 is already the first offer.
    int m_SelectedOfferIndex = -1;
    bool m_ViewEventSent = false;
    // Has to return to false on an error as well as on success, or the view would go on showing
    // that it loads.
    bool m_TransactionHistoryLoading = false;
    // Nanoseconds of the clock; 0 while the store is not open.
    qint64 m_StoreOpenedTime = 0;
    // Needs a running event loop and must be started and stopped in the thread the controller
    // lives in, as QTimer requires.
    QTimer m_ViewEventTimer;
    // 0 means that no offer is waiting, here and in the two other waiting offer fields.
    zarno::store::TOfferID m_PendingPreselectedOffer = 0;
    zarno::store::TOfferID m_OfferAwaitingNewName = 0;
    // An int that takes EPendingPurchase values: the enum converts to it silently, but the way
    // back needs a cast.
    int m_PendingPurchaseKind = PurchaseRegular;
    QString m_ChosenWorldName;
    QString m_ChosenName;
    // Only a start value, so that the field is never indeterminate before a hireling has been
    // configured.
    zarno::creatures::ECreatureSex m_ChosenHirelingSex = zarno::creatures::CREATURE_SEX_MALE;
    QString m_ChosenMainCharacter;
    QStringList m_FeaturedOffers;
    // Until the first home page: no banner, and a banner timer that is not driven hard.
    int m_DisplayTimePerFeature = 10000;
    // -1 goes with an empty m_FeaturedOffers; with three banners the valid range is 0 to 2.
    int m_FeaturedOfferIndex = -1;
    zarno::store::TOfferID m_OfferAwaitingExtraConfirmation = 0;
    // A raw pointer, unlike the other dialogs, so destroying this field frees nothing and the
    // dialog's lifetime has to be settled elsewhere.
    TMarketCoinTransactionDetailsDialogController* m_pTransactionDetailsDialog = nullptr;
    // onTransactionDetailsLoaded has no parameters, so this is what tells which transaction was
    // asked for.
    int m_RequestedTransaction = 0;
};

} // namespace zarno::gamewindow
