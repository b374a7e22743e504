#pragma once

#include "gamewindow/sidebars/TSidebarWidgetControllerWithFocusHandling.h"

#include <QTimer>

#include <memory>

namespace zarno::appearances {
class TAppearancesManager;
}

namespace zarno::config {
class TClientOptions;
class TSidebarOptions;
} // namespace zarno::config

namespace zarno::container {
class TObjectAppearanceInstanceInfoStorage;
}

namespace zarno::game {
class TPlayerData;
}

namespace zarno::input {
class TEventFilterManager;
}

namespace zarno::trade {
class TNPCTradeStorage;
struct TNPCTrade;
} // namespace zarno::trade

namespace zarno::gamewindow {

class TMessageDialogController;
class TTraderInventorySortFilterProxyModel;

// The NPC trade sidebar widget: the trader's goods to buy or the player's goods the trader buys, one good picked
// with an amount, its price and the balance of the trade's currency; large trades are confirmed first. Bursts of
// changes of the trade, the options and the balance rebuild the goods list once.
class TNPCTradeController : public TSidebarWidgetControllerWithFocusHandling
{
    Q_OBJECT
    Q_PROPERTY(QString bankBalance READ bankBalance NOTIFY currencyBalanceChanged)
    Q_PROPERTY(QString inventoryBalance READ inventoryBalance NOTIFY currencyBalanceChanged)
    Q_PROPERTY(QString totalBalance READ totalBalance NOTIFY currencyBalanceChanged)
    Q_PROPERTY(QObject* traderInventoryModel READ traderInventoryModel CONSTANT)
    Q_PROPERTY(bool npcIsBuying READ npcIsBuying NOTIFY tradedirectionChanged)
    Q_PROPERTY(int selectedTypeId READ selectedTypeId NOTIFY selectedTypeIdChanged)
    Q_PROPERTY(uint selectedLiquidType READ selectedLiquidType NOTIFY selectedLiquidTypeChanged)
    Q_PROPERTY(int amountPreselected READ amountPreselected NOTIFY amountPreselectedChanged)
    Q_PROPERTY(QString buyOrSellPrice READ buyOrSellPrice NOTIFY buyOrSellPriceChanged)
    Q_PROPERTY(int currencyTypeId READ currencyTypeId NOTIFY currencyChanged)
    Q_PROPERTY(QString currencyName READ currencyName NOTIFY currencyChanged)
    Q_PROPERTY(bool currencyIsGold READ currencyIsGold NOTIFY currencyChanged)
    Q_PROPERTY(bool showNameFilter READ showNameFilter NOTIFY showNameFitlerChanged)

public:
    // The most pieces one trade moves.
    static constexpr int MaximumTradeAmount = 10000;
    // Above this many pieces a trade is confirmed first, unless the player turned the question off.
    static constexpr int LargeTradeAmount = 100;

    // What Amount pieces cost at UnitPrice, with the shopping bags they need when bought in bags (20 gold a bag,
    // 20 slots a bag, 100 pieces of a stackable good a slot). 64 bits: 10,000 pieces at a 32-bit price.
    static quint64 tradePriceOf(quint64 Amount, quint32 UnitPrice, bool Stackable, bool WithBags);

    TNPCTradeController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine,
        std::shared_ptr<zarno::input::TEventFilterManager> pEventFilterManager,
        std::shared_ptr<zarno::config::TClientOptions> pClientOptions);
    ~TNPCTradeController() override;

    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession) override;

    QString bankBalance() const;
    QString inventoryBalance() const;
    QString totalBalance() const;
    QObject* traderInventoryModel() const;
    bool npcIsBuying() const;
    int selectedTypeId() const { return m_SelectedTypeId; }
    uint selectedLiquidType() const { return m_SelectedLiquidType; }
    int amountPreselected() const { return m_AmountPreselected; }
    QString buyOrSellPrice() const;
    int currencyTypeId() const;
    QString currencyName() const;
    bool currencyIsGold() const;
    bool showNameFilter() const;

    TTraderInventorySortFilterProxyModel* traderInventoryProxyModel() const { return m_pProxyModel.get(); }
    TMessageDialogController* largeTradeConfirmationDialog() const { return m_pConfirmationDialog.get(); }

    Q_INVOKABLE void switchToBuyItems();
    Q_INVOKABLE void switchToSellItems();
    Q_INVOKABLE void traderObjectSelected(int TypeId, uint LiquidType);
    Q_INVOKABLE void contextMenuForObject(int TypeId, uint LiquidType);
    Q_INVOKABLE void lookSelectedGoods();
    Q_INVOKABLE void buyOrSellSelectedGoods(int Amount);
    Q_INVOKABLE void setAmountPreselected(int Count);
    Q_INVOKABLE void requestFilterByName(QString NameFilter);

Q_SIGNALS:
    // The widget's actions travel on its own signal of the base's name; connect this one.
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void tradedirectionChanged();
    void selectedTypeIdChanged();
    void selectedLiquidTypeChanged();
    void amountPreselectedChanged();
    void buyOrSellPriceChanged();
    void currencyBalanceChanged();
    void currencyChanged();
    void showNameFitlerChanged();
    void requestSaveScrollPositionAndRestoreAfterTradableGoodsListUpdate();
    void requestPositionViewAtBeginning();

public Q_SLOTS:
    void saveWidgetOptions() override;
    // The large-trade question was answered yes.
    void onLargeTradeConfirmed(bool DoNotShowDialogAgain);
    // Ends the trade with the server, then closes the widget.
    void onRequestClose() override;

protected Q_SLOTS:
    void onWidgetOptionsChanged() override;
    void onTraderInventoryChanged();
    void onAvailableCurrencyBalanceMightHaveChagned();

private:
    void rebuildTradableGoods();
    zarno::trade::TNPCTrade findOffer(int TypeId, uint LiquidType) const;
    zarno::trade::TNPCTrade selectedOffer() const;
    quint16 maximumTradeAmountOf(const zarno::trade::TNPCTrade& Offer) const;
    quint64 availableCurrencyBalance() const;
    bool buysWithBackpacks() const;
    void updateAmountPreselection(bool Reset);
    void performTrade();
    void addContextMenuEntries(int TypeId, uint LiquidType);
    void storeSortField(int SortField);
    template <typename TChange> void changeNPCTradeOptions(TChange&& Change);
    void releaseGameSession();

    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<zarno::trade::TNPCTradeStorage> m_pNPCTradeStorage;
    std::shared_ptr<zarno::game::TPlayerData> m_pPlayerData;
    std::shared_ptr<zarno::appearances::TAppearancesManager> m_pAppearancesManager;
    std::shared_ptr<zarno::container::TObjectAppearanceInstanceInfoStorage> m_pObjectInfoStorage;
    quint16 m_SelectedTypeId = 0;
    quint8 m_SelectedLiquidType = 0;
    int m_AmountPreselected = 0;
    quint64 m_LastAvailableBalance = 0;
    std::unique_ptr<TTraderInventorySortFilterProxyModel> m_pProxyModel;
    std::unique_ptr<TMessageDialogController> m_pConfirmationDialog;
    QTimer m_RebuildTimer;
};

} // namespace zarno::gamewindow
