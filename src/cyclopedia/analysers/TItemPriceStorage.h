#pragma once

#include "chat/ILootValueColorCoding.h"
#include "config/ICharacterConfigurationBase.h"

#include <QColor>
#include <QString>

#include <map>
#include <memory>
#include <unordered_map>

namespace zarno::appearances {
class TAppearancesManager;
}
namespace zarno::game {
class TPremiumTimeStorage;
}

namespace zarno::cyclopedia {

// What one piece of an object type is worth to the hunting analysers: NPC trade prices from the appearances, the
// average market prices of the current world, the player's value source per type and custom sale prices (premium
// only). Per-character store "itemprices" for the sources and custom prices; made once by the client for the whole
// run and shared by every session, so that market prices gathered for a world are found again on return.
class TItemPriceStorage : public zarno::config::ICharacterConfigurationBase, public zarno::chat::ILootValueColorCoding
{
    Q_OBJECT

public:
    enum ELootValueSource { NPC = 0, MARKET = 1 };
    Q_ENUM(ELootValueSource)

    using TPriceMap = std::unordered_map<quint16, quint64>;

    static constexpr quint64 GoldCoinValue = 1;
    static constexpr quint64 PlatinumCoinValue = 100;
    static constexpr quint64 CrystalCoinValue = 10000;
    static constexpr int TierCount = 6;

    TItemPriceStorage(std::shared_ptr<zarno::appearances::TAppearancesManager> pAppearancesManager,
        std::shared_ptr<zarno::game::TPremiumTimeStorage> pPremiumTimeStorage);
    ~TItemPriceStorage() override;

    QString getConfigurationName() const override;
    QJsonObject toJson() const override;
    void fromJson(const QJsonObject& Object) override;

    // The highest price a gold-trading NPC pays for the object; the coins have their fixed values.
    virtual quint32 getNpcBuyPrice(quint16 TypeId) const;
    // The highest price a gold-trading NPC asks for the object.
    virtual quint32 getNpcSalePrice(quint16 TypeId) const;
    // The average market price in the current world, 0 without one; asks for the world's prices once when none
    // are known.
    virtual quint64 getMarketPrice(quint16 TypeId);
    virtual bool setCustomSalePrice(quint16 TypeId, int Price);
    virtual quint32 getCustomSalePrice(quint16 TypeId) const;
    virtual quint64 getLootValue(quint16 TypeId);
    virtual quint64 getWasteValue(quint16 TypeId);
    // 0 to 5 by the loot value.
    virtual int getLootValueTier(quint16 TypeId);
    // Opaque black for a tier outside 0 to 5.
    virtual QColor getLootValueTierColor(int Tier) const;
    // The text in the colour markup "{#rrggbb|text}" of the object type's loot value tier.
    QString colorCodeByLootValue(const QString& Text, quint16 TypeId) override;
    virtual bool setPrimaryLootValueSource(quint16 TypeId, int Source);
    virtual int getPrimaryLootValueSource(quint16 TypeId) const;
    // The world of the session about to start: market prices are kept per world.
    virtual void setWorldName(const QString& WorldName);
    virtual bool hasMarketPrices() const;
    virtual void requestMarketPricesIfNeeded();
    // The first prices delivered for a world stay; later deliveries are dropped but still announced.
    virtual void setMarketPrices(TPriceMap Prices);

    QString worldName() const { return m_WorldName; }
    bool isPremium() const { return m_Premium; }
    std::shared_ptr<zarno::appearances::TAppearancesManager> appearancesManager() const
    {
        return m_pAppearancesManager;
    }
    std::shared_ptr<zarno::game::TPremiumTimeStorage> premiumTimeStorage() const { return m_pPremiumTimeStorage; }

Q_SIGNALS:
    void requestMarketStatistics();
    void marketPricesAvailable();

private Q_SLOTS:
    void onPremiumTimeChanged();

private:
    // The largest buy or sale price of the gold-trading NPCs, 0 without any.
    quint32 largestNpcPrice(quint16 TypeId, bool BuyPrice) const;
    const TPriceMap* currentWorldPrices() const;

    std::shared_ptr<zarno::appearances::TAppearancesManager> m_pAppearancesManager;
    std::shared_ptr<zarno::game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    std::unordered_map<quint16, quint64> m_CustomSalePrices;
    std::map<QString, TPriceMap> m_MarketPrices;
    std::map<quint16, int> m_PrimaryLootValueSources;
    QString m_WorldName;
    bool m_Premium = false;
    bool m_StatisticsRequested = false;
    std::map<int, QColor> m_TierColors;
};

} // namespace zarno::cyclopedia
