/*
 * Connects a QML market dialog with the game session: the view's choices arrive at the public
 * slots, and state goes back through properties whose notify signals make QML read them again.
 * Filter choices end up in the list proxy that the controller holds as a member, which also keeps
 * the locker-only state. Market data comes in at the protected slots, where offers become display
 * objects sorted into six lists. The controller owns those objects, while the views are handed
 * plain QObject pointers. The session is set separately from construction and may be absent.
 */
#pragma once

#include "gamewindow/container/TAppearanceTypeListModelSortFilterProxy.h"
#include "gamewindow/shell/TDialogControllerBase.h"
#include "gamewindow/shell/TMessageDialogController.h"
#include "market/TMarketItemDetails.h"
#include "market/TMarketOffer.h"
#include "shared/TQtConnectionManager.h"

#include <QStringList>
#include <QVariant>

#include <memory>
#include <vector>

namespace zarno::config {
class TClientOptions;
}

namespace zarno::game {
class IGameSession;
class TPlayerData;
} // namespace zarno::game

namespace zarno::input {
class IGameAction;
}

namespace zarno::market {

// Only declared here, although m_DisplayOffers holds it in unique_ptr. Code that destroys or
// refills those lists needs the full type, so it belongs in a source file that includes the
// definition.
class TDisplayMarketOffer;

// The market dialog of the primary session: the marketable items by category, name and filters, the offers,
// details and statistics of the selected item, the own offers and the history, and the numbers of the creation
// form. Requests go through the session's market handler; the storage's answers fill the views.
class TMarketController : public zarno::gamewindow::TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QString selectedCategoryName READ selectedCategoryName NOTIFY selectedCategoryChanged)
    Q_PROPERTY(bool showStoreDeeplink READ showStoreDeeplink NOTIFY selectedCategoryChanged)
    Q_PROPERTY(bool showLockerOnly READ showLockerOnly NOTIFY showLockerOnlyChanged)
    Q_PROPERTY(QList<QObject*> categories READ categories NOTIFY categoriesModelChanged)
    Q_PROPERTY(QVariant appearanceTypeListModel READ appearanceTypeListModel CONSTANT)
    Q_PROPERTY(bool enableTierAndClassificationSelection READ enableTierAndClassificationSelection NOTIFY
            enableTierAndClassificationSelectionChanged)
    Q_PROPERTY(bool enableTierSelection READ enableTierSelection WRITE setEnableTierSelection NOTIFY
            enableTierSelectionChanged)
    Q_PROPERTY(
        int indexOfSelectedTier READ indexOfSelectedTier WRITE setIndexOfSelectedTier NOTIFY indexOfSelectedTierChanged)
    Q_PROPERTY(int indexOfSelectedClassification READ indexOfSelectedClassification WRITE
            setIndexOfSelectedClassification NOTIFY indexOfSelectedClassificationChanged)
    Q_PROPERTY(QStringList availableTiers READ availableTiers NOTIFY availableTiersChanged)
    Q_PROPERTY(
        QStringList availableClassifications READ availableClassifications NOTIFY availableClassificationsChanged)

public:
    TMarketController(
        std::shared_ptr<zarno::config::TClientOptions> pClientOptions, QQmlEngine* pQmlEngine, QQuickItem* pParentItem);
    // Has to be defined where TDisplayMarketOffer is complete, because it destroys the unique_ptr
    // lists. An inline or defaulted body in this header would not compile for users that see just
    // the forward declaration.
    ~TMarketController() override;

    // The primary session, or null when there is none.
    void setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession);
    // Returns a shared_ptr by value, so a caller that keeps it keeps the session alive even after
    // setGameSession has put another one in place.
    std::shared_ptr<zarno::game::IGameSession> gameSession() const { return m_pGameSession; }

    QString selectedCategoryName() const;
    bool showStoreDeeplink() const;
    // The proxy holds this state and the controller keeps no copy. The property has no WRITE, so
    // the view changes it through the ShowLockerOnly argument of the filter slots.
    bool showLockerOnly() const { return m_ItemList.showLockerOnly(); }
    QList<QObject*> categories() const { return m_Categories; }
    // Wraps the address of a member, which stays the same for the controller's whole life. That is
    // why the property can be CONSTANT: content changes are announced by the model itself. The
    // pointer must not be used after the controller is gone.
    QVariant appearanceTypeListModel() { return QVariant::fromValue<QObject*>(&m_ItemList); }
    bool enableTierAndClassificationSelection() const { return m_EnableTierAndClassificationSelection; }
    bool enableTierSelection() const { return m_EnableTierSelection; }
    void setEnableTierSelection(bool Enable);
    int indexOfSelectedTier() const { return m_IndexOfSelectedTier; }
    void setIndexOfSelectedTier(int Index);
    int indexOfSelectedClassification() const { return m_IndexOfSelectedClassification; }
    void setIndexOfSelectedClassification(int Index);
    QStringList availableTiers() const;
    QStringList availableClassifications() const;

    zarno::gamewindow::TAppearanceTypeListModelSortFilterProxy& itemList() { return m_ItemList; }
    // The box of the server's market notices.
    const zarno::gamewindow::TMessageDialogController& messageDialog() const { return m_MessageDialog; }
    const TMarketItemKey& selectedItem() const { return m_SelectedItem; }
    int selectedCategory() const { return m_SelectedCategory; }
    // List is an EDisplayList value from 0 to 5 and is not checked; DisplayListCount is the array
    // size, not a list. The result refers to the member itself, so pointers taken from it are
    // invalid once that list is refilled.
    const std::vector<std::unique_ptr<TDisplayMarketOffer>>& displayOffers(int List) const
    {
        return m_DisplayOffers[List];
    }
    // The maximum computed by the last request, also without a view.
    quint32 lastMaximumOfferCreationAmount() const { return m_LastMaximumOfferCreationAmount; }

    // The six display lists.
    enum EDisplayList { OffersBuy = 0, OffersSell, HistoryBuy, HistorySell, OwnBuy, OwnSell, DisplayListCount };

public Q_SLOTS:
    void onMarketCategorySelected(int CategoryIdentifier, bool FilterByLevel, bool FilterByVocation,
        bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons, bool ShowLockerOnly);
    // No field of this class stores the name filter or the level, vocation and weapon flags, so
    // the view passes the complete filter state with each change. The neighbouring bools convert
    // silently, so a swapped order still compiles.
    void onMarketFilterSelected(QString NameFilter, bool FilterByLevel, bool FilterByVocation, bool OnlyOneHandWeapons,
        bool OnlyTwoHandWeapons, bool ShowLockerOnly);
    void onMarketCategoryItemSelected(int AppearanceTypeID, int QmlUpgradeTier);
    void onMarketOfferCancel(int OfferTimestamp, int OfferIdentifier);
    void onMarketOfferAccept(int OfferTimestamp, int OfferIdentifier, int Amount);
    void onMarketOfferMaximumAmountRequest(QString OfferTypeString, qlonglong PiecePrice);
    void onMarketOfferCreate(QString OfferTypeString, int Amount, qlonglong PiecePrice, bool CreateAnonymousOffer);
    void onClassificationFilterWasSelected(int SelectedIndex, QString NameFilter, bool FilterByLevel,
        bool FilterByVocation, bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons, bool ShowLockerOnly);
    void onTierFilterWasSelected(int SelectedIndex, QString NameFilter, bool FilterByLevel, bool FilterByVocation,
        bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons, bool ShowLockerOnly);
    void onMarketHistoryOpened();
    void onMarketOwnOffersOpened();
    void onMarketRefreshOffers();
    void onCloseButtonPressed();
    void onGetCoinsButtonClicked();
    void onStoreDeeplinkClicked();
    // QML can use these slots as expressions because they return a value. PiecePrice is 64 bits
    // wide, so multiplying it by Amount is done in 64 bits too: 3000 pieces at 1000000 make
    // 3000000000, beyond the int limit of 2147483647.
    QString getPriceOrProfitMultistring(int Amount, qlonglong PiecePrice);
    QString getMarketFeeMultistring(int Amount, qlonglong PiecePrice);
    QString getTotalPriceOrProfitMultistring(QString OfferTypeString, int Amount, qlonglong PiecePrice);
    void showDialog() override;
    void closeDialog() override;
    void showMarketMessage(QString Message);

Q_SIGNALS:
    void selectedCategoryChanged();
    void categoriesModelChanged();
    // The action is shared, so a receiver may keep it after the emit has returned.
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void disconnectFromControllerRequest();
    void itemListSelectionRequest(int Index);
    void showLockerOnlyChanged();
    void enableTierAndClassificationSelectionChanged();
    void indexOfSelectedTierChanged();
    void indexOfSelectedClassificationChanged();
    void availableTiersChanged();
    void availableClassificationsChanged();
    void enableTierSelectionChanged();

protected Q_SLOTS:
    // The parameter types are written with their full namespaces because moc records them as text,
    // and string-based or queued connections look them up by that name.
    void onMarketItemDetailsChanged(zarno::market::TMarketItemDetails ItemDetails);
    void onMarketOffersChanged(const zarno::market::TMarketOfferList& NewOffers);
    void onMarketHistoryChanged(const zarno::market::TMarketOfferList& NewOffers);
    void onMarketOwnOffersChanged(const zarno::market::TMarketOfferList& NewOffers);
    void onActiveOfferCountChanged(zarno::market::TActiveOfferCount NewOfferCount);
    void onMessageDialogOkay();
    void onMarketOptionsChagend();
    void onShowLockerOnlyChanged();

protected:
    void createDialogItem() override;
    void destroyDialogItem() override;

private:
    void closeMarket();
    void setEnableTierAndClassificationSelection(bool Enable);
    zarno::gamewindow::TAppearanceTypeFilterOptions filterOptions(
        bool FilterByLevel, bool FilterByVocation, bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons) const;
    void applyFilter(const QString& NameFilter, bool FilterByLevel, bool FilterByVocation, bool OnlyOneHandWeapons,
        bool OnlyTwoHandWeapons, bool ShowLockerOnly);
    void applyCategoryFilter(
        int Category, const zarno::gamewindow::TAppearanceTypeFilterOptions& Options, bool ShowLockerOnly);
    void clearItemViews();
    void reselectSelectedItem();
    void rebuildItemList();
    // Takes one list with both kinds of offers but names only the buy list. In EDisplayList the
    // sell list directly follows its buy list, for example OwnBuy is 4 and OwnSell is 5, so that
    // order must be kept.
    void showOffers(
        const TMarketOfferList& Offers, EDisplayList BuyList, const char* pBuyModel, const char* pSellModel);
    QList<QObject*> buildDisplayOffers(const std::vector<TMarketOffer>& Offers, EDisplayList List);
    void setViewProperty(const char* pName, const QVariant& Value);
    // The parameter has 16 bits while the slots receive type ids as int. An id above 65535 would
    // wrap, 65536 becoming 0.
    int tradePacketSizeOf(quint16 TypeId) const;

    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
    QList<QObject*> m_Categories;
    zarno::gamewindow::TAppearanceTypeListModelSortFilterProxy m_ItemList;
    zarno::gamewindow::TMessageDialogController m_MessageDialog;
    // Members are destroyed in reverse order, so m_Connections, declared below, goes before the
    // session and the player data. Keep it after them.
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    std::shared_ptr<zarno::game::TPlayerData> m_pPlayerData;
    ::shared::TQtConnectionManager m_Connections;
    TMarketItemKey m_SelectedItem;
    // Starts at -1, which is no valid list position, as do the two indexes below.
    int m_SelectedCategory = -1;
    std::vector<std::unique_ptr<TDisplayMarketOffer>> m_DisplayOffers[DisplayListCount];
    int m_IndexOfSelectedClassification = -1;
    int m_IndexOfSelectedTier = -1;
    bool m_EnableTierAndClassificationSelection = false;
    bool m_EnableTierSelection = false;
    quint32 m_LastMaximumOfferCreationAmount = 0;
};

} // namespace zarno::market
