#pragma once

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

namespace zarno::appearances {
class TAppearanceInstance;
}

namespace zarno::trade {

// The open trade between the player and another player: both names and what each side offers.
class TPlayerTradeStorage : public QObject
{
    Q_OBJECT

public:
    using TOffer = std::vector<std::shared_ptr<zarno::appearances::TAppearanceInstance>>;

    TPlayerTradeStorage();
    ~TPlayerTradeStorage() override;

    QString ownName() const { return m_OwnName; }
    QString tradePartnerName() const { return m_TradePartnerName; }
    const TOffer& ownOffer() const { return m_OwnOffer; }
    const TOffer& counterOffer() const { return m_CounterOffer; }

    // Each announces its side, also when the server repeats an offer unchanged. A new own offer also empties the
    // partner's side and announces that.
    void setOwnOffer(const QString& OwnName, TOffer Offer);
    void setCounterOffer(const QString& TradePartnerName, TOffer Offer);
    // The trade ended: both sides empty.
    void clearTrade();

Q_SIGNALS:
    void ownOfferChanged();
    void counterOfferChanged();

private:
    QString m_OwnName;
    QString m_TradePartnerName;
    TOffer m_OwnOffer;
    TOffer m_CounterOffer;
};

} // namespace zarno::trade
