#pragma once

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

namespace zarno::appearances {
class TAppearanceInstance;
}

namespace zarno::trade {

// The open trade between the player and another player: both names and what each side offers, in the server's
// order (an object's place is the slot index that looks and inspections name).
class TPlayerTradeStorage : public QObject
{
    Q_OBJECT

public:
    using TOffer = std::vector<std::shared_ptr<zarno::appearances::TAppearanceInstance>>;

    TPlayerTradeStorage();
    ~TPlayerTradeStorage() override;

    // Both sides and names empty; announces nothing (the trade has ended, its widget closes).
    virtual void clear();
    virtual QString getOwnName() const;
    virtual const TOffer& getOwnOffer() const;
    // A new own offer starts the trade over: the partner's side is empty until the partner offers again. Both
    // sides are announced.
    virtual void setOwnOffer(const QString& OwnName, const TOffer& Offer);
    virtual QString getTradePartnerName() const;
    virtual const TOffer& getCounterOffer() const;
    // The own side stays.
    virtual void setCounterOffer(const QString& TradePartnerName, const TOffer& Offer);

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
