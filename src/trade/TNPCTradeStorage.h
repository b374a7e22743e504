#pragma once

#include "trade/ETradeDirection.h"
#include "trade/TNPCTrade.h"
#include "trade/TNPCTradeCurrency.h"

#include <QObject>
#include <QString>

#include <map>
#include <memory>
#include <vector>

namespace zarno::config {
class TSidebarOptions;
}

namespace zarno::container {
class TInventoryContainer;
}

namespace zarno::game {
class TPlayerData;
}

namespace zarno::trade {

// The open trade with a non-player character: the trader's offers, the goods the player could sell, the currency
// and its balance, the direction the player chose and the player's capacity. Filled by the trade's messages, read
// by the trade widget; it sends nothing.
class TNPCTradeStorage : public QObject
{
    Q_OBJECT

public:
    // Each collaborator may be missing; its follow-up is then left out.
    TNPCTradeStorage(std::shared_ptr<zarno::game::TPlayerData> pPlayerData,
        std::shared_ptr<zarno::container::TInventoryContainer> pInventoryContainer,
        std::shared_ptr<zarno::config::TSidebarOptions> pSidebarOptions);
    ~TNPCTradeStorage() override;

    // A new trader always starts in the buy direction and is always announced, even with the same offers.
    virtual void setTrader(const QString& TraderName, const std::vector<TNPCTrade>& Offers);
    // The offers of the current direction, in the server's order.
    virtual std::vector<TNPCTrade> getTradableOffers() const;
    virtual int getCapacity() const;
    virtual void setPlayerGoods(const std::map<quint16, quint16>& PlayerGoods);
    // What the player may sell of a type: the owned count, without the worn pieces unless selling them is allowed.
    virtual quint16 getSellableAmount(quint16 ObjectTypeId) const;
    virtual int getTradeDirection() const;
    virtual void setTradeDirection(int Direction);
    virtual void setCurrency(const TNPCTradeCurrency& Currency);
    virtual TNPCTradeCurrency getCurrency() const;
    virtual bool hasCurrency() const;
    virtual bool hasObjectTypeCurrency() const;
    virtual bool hasQuestFlagCurrency() const;
    virtual void setQuestFlagCurrencyBalance(int Balance);
    virtual int getQuestFlagCurrencyBalance() const;

Q_SIGNALS:
    void playerInventoryChanged();
    void traderInventoryChanged();
    void tradeCurrencyChanged();
    void questFlagCurrencyBalanceChanged();

public Q_SLOTS:
    // Buy amounts depend on the capacity, sell amounts do not: only the buy list is announced again.
    virtual void onPlayerDataChanged();

private:
    std::shared_ptr<zarno::game::TPlayerData> m_pPlayerData;
    std::shared_ptr<zarno::container::TInventoryContainer> m_pInventoryContainer;
    std::shared_ptr<zarno::config::TSidebarOptions> m_pSidebarOptions;
    int m_TradeDirection = BUY;
    QString m_TraderName;
    std::vector<TNPCTrade> m_Offers;
    std::map<quint16, quint16> m_PlayerGoods;
    int m_Capacity = 0;
    TNPCTradeCurrency m_Currency;
    int m_QuestFlagCurrencyBalance = 0;
};

} // namespace zarno::trade
