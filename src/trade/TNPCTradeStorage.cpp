/*
 * Holds the state of one trade with a non-player character and tells listeners when it changes.
 * Apart from setTrader, the setters return early when the value is unchanged, so listeners are not
 * refreshed for nothing. Tradable offers and sellable amounts are worked out on each call from the
 * stored offers, goods and direction, so a change in the options or the worn items needs only a
 * forwarded signal. The free capacity is cached instead, and onPlayerDataChanged keeps it current.
 */
#include "trade/TNPCTradeStorage.h"

#include "config/widgets/TSidebarOptions.h"
#include "container/TInventoryContainer.h"
#include "player/TPlayerData.h"

namespace zarno::trade {

TNPCTradeStorage::TNPCTradeStorage(std::shared_ptr<zarno::game::TPlayerData> pPlayerData,
    std::shared_ptr<zarno::container::TInventoryContainer> pInventoryContainer,
    std::shared_ptr<zarno::config::TSidebarOptions> pSidebarOptions)
    : m_pPlayerData(std::move(pPlayerData))
    , m_pInventoryContainer(std::move(pInventoryContainer))
    , m_pSidebarOptions(std::move(pSidebarOptions))
    , m_TraderName(qtTrId("dummy_unknown"))
{
    // The members are tested rather than the parameters, which the initializer list has already
    // moved from. Without player data the capacity stays 0.
    if (m_pPlayerData) {
        m_Capacity = m_pPlayerData->getFreeCapacity();
        connect(m_pPlayerData.get(), &zarno::game::TPlayerData::playerDataChanged, this,
            &TNPCTradeStorage::onPlayerDataChanged);
    }
    if (m_pInventoryContainer) {
        connect(m_pInventoryContainer.get(), &zarno::container::TInventoryContainer::inventoryChanged, this,
            &TNPCTradeStorage::playerInventoryChanged);
    }
    // Whether worn goods may be sold changes the sellable amounts.
    if (m_pSidebarOptions) {
        connect(m_pSidebarOptions.get(), &zarno::config::TSidebarOptions::npcTradeOptionsChanged, this,
            &TNPCTradeStorage::traderInventoryChanged);
    }
}

TNPCTradeStorage::~TNPCTradeStorage() = default;

void TNPCTradeStorage::setTrader(const QString& TraderName, const std::vector<TNPCTrade>& Offers)
{
    m_TraderName = TraderName;
    m_Offers = Offers;
    // Assigned directly rather than through setTradeDirection, so that a single signal goes out
    // once name, offers and direction fit together. Goods, currency and balance keep their values.
    m_TradeDirection = BUY;
    Q_EMIT traderInventoryChanged();
}

std::vector<TNPCTrade> TNPCTradeStorage::getTradableOffers() const
{
    std::vector<TNPCTrade> Tradable;
    for (const TNPCTrade& Offer : m_Offers) {
        // A price of 0 takes the offer out of that direction: with buyPrice 0 and sellPrice 25 it
        // is listed for SELL but not for BUY. Any direction other than SELL is filtered by the buy
        // price.
        if ((m_TradeDirection == SELL ? Offer.sellPrice : Offer.buyPrice) != 0) {
            Tradable.push_back(Offer);
        }
    }
    return Tradable;
}

int TNPCTradeStorage::getCapacity() const
{
    return m_Capacity;
}

void TNPCTradeStorage::setPlayerGoods(const std::map<quint16, quint16>& PlayerGoods)
{
    if (PlayerGoods == m_PlayerGoods) {
        return;
    }
    m_PlayerGoods = PlayerGoods;
    Q_EMIT playerInventoryChanged();
}

quint16 TNPCTradeStorage::getSellableAmount(quint16 ObjectTypeId) const
{
    const auto Found = m_PlayerGoods.find(ObjectTypeId);
    // Missing options give 0, while a missing inventory container below gives the full count.
    if (Found == m_PlayerGoods.end() || !m_pSidebarOptions) {
        return 0;
    }
    if (m_pSidebarOptions->getNpcTradeOptions().allowSellingEquippedItems || !m_pInventoryContainer) {
        return Found->second;
    }
    // The server's count should include the worn pieces; should it not, nothing is sellable rather than a
    // wrapped-around 65,535.
    const quint16 Worn = m_pInventoryContainer->countOfType(ObjectTypeId);
    // With 5 owned and 2 worn, 3 are sellable; with 1 owned and 2 worn the result is 0.
    return Found->second > Worn ? static_cast<quint16>(Found->second - Worn) : 0;
}

int TNPCTradeStorage::getTradeDirection() const
{
    return m_TradeDirection;
}

void TNPCTradeStorage::setTradeDirection(int Direction)
{
    if (Direction == m_TradeDirection) {
        return;
    }
    m_TradeDirection = Direction;
    Q_EMIT traderInventoryChanged();
}

void TNPCTradeStorage::setCurrency(const TNPCTradeCurrency& Currency)
{
    if (Currency == m_Currency) {
        return;
    }
    m_Currency = Currency;
    Q_EMIT tradeCurrencyChanged();
}

TNPCTradeCurrency TNPCTradeStorage::getCurrency() const
{
    return m_Currency;
}

bool TNPCTradeStorage::hasCurrency() const
{
    return m_Currency.has_value();
}

bool TNPCTradeStorage::hasObjectTypeCurrency() const
{
    // The currency may be empty, so it is tested before it is dereferenced.
    return m_Currency && std::holds_alternative<TObjectTypeCurrency>(*m_Currency);
}

bool TNPCTradeStorage::hasQuestFlagCurrency() const
{
    return m_Currency && std::holds_alternative<TQuestFlagCurrency>(*m_Currency);
}

void TNPCTradeStorage::setQuestFlagCurrencyBalance(int Balance)
{
    if (Balance == m_QuestFlagCurrencyBalance) {
        return;
    }
    m_QuestFlagCurrencyBalance = Balance;
    Q_EMIT questFlagCurrencyBalanceChanged();
}

int TNPCTradeStorage::getQuestFlagCurrencyBalance() const
{
    return m_QuestFlagCurrencyBalance;
}

void TNPCTradeStorage::onPlayerDataChanged()
{
    if (!m_pPlayerData) {
        return;
    }
    const int Capacity = m_pPlayerData->getFreeCapacity();
    if (Capacity == m_Capacity) {
        return;
    }
    // Stored before the direction is tested, so a change that arrives while selling is not lost:
    // the later switch to BUY emits traderInventoryChanged, and listeners then read the new
    // capacity.
    m_Capacity = Capacity;
    if (m_TradeDirection == BUY) {
        Q_EMIT traderInventoryChanged();
    }
}

} // namespace zarno::trade
