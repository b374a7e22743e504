/*
 * Holds one offer as a QObject whose properties QML can bind to. The properties are CONSTANT and
 * have no change signals, so the two setters have to be called before the object is handed to a
 * view, as the controller does when it builds its lists.
 */
#pragma once

#include "market/TMarketOffer.h"

#include <QObject>
#include <QString>

namespace zarno::market {

// One offer as the market's tables show it.
class TDisplayMarketOffer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int terminationTimestamp READ terminationTimestamp CONSTANT)
    Q_PROPERTY(int terminationTimestampUniqueIdentifier READ terminationTimestampUniqueIdentifier CONSTANT)
    Q_PROPERTY(QString bidder READ bidder CONSTANT)
    Q_PROPERTY(QString itemName READ itemName CONSTANT)
    Q_PROPERTY(QString itemNameWithTier READ itemNameWithTier CONSTANT)
    Q_PROPERTY(QString amountText READ amountText CONSTANT)
    Q_PROPERTY(QString totalPriceText READ totalPriceText CONSTANT)
    Q_PROPERTY(QString piecePriceText READ piecePriceText CONSTANT)
    Q_PROPERTY(QString endsAtTime READ endsAtTime CONSTANT)
    Q_PROPERTY(QString auctionStatus READ auctionStatus CONSTANT)
    Q_PROPERTY(int maximumAcceptAmount READ maximumAcceptAmount CONSTANT)
    Q_PROPERTY(bool isDubious READ isDubious CONSTANT)

public:
    TDisplayMarketOffer(const TMarketOffer& Offer, const QString& ItemName, QObject* pParent = nullptr);
    ~TDisplayMarketOffer() override;

    // QML's int is signed, so a timestamp above 2147483647 shows up negative here. The controller
    // casts it back to unsigned when it sends a request, which restores it: 4000000000 passes
    // through as -294967296.
    int terminationTimestamp() const { return static_cast<int>(m_TerminationTimestamp); }
    // Together with the timestamp this identifies the offer when the view asks to cancel or accept
    // it.
    int terminationTimestampUniqueIdentifier() const { return m_TerminationTimestampUniqueIdentifier; }
    const QString& bidder() const { return m_Bidder; }
    const QString& itemName() const { return m_ItemName; }
    QString itemNameWithTier() const;
    QString amountText() const;
    QString totalPriceText() const;
    QString piecePriceText() const;
    const QString& endsAtTime() const { return m_EndsAtTime; }
    const QString& auctionStatus() const { return m_AuctionStatus; }
    int maximumAcceptAmount() const { return m_MaximumAcceptAmount; }
    bool isDubious() const { return m_IsDubious; }
    quint32 amount() const { return m_Amount; }
    quint64 piecePrice() const { return m_PiecePrice; }
    int tier() const { return m_Tier; }

    // Amount × piece price; a negative amount reads as 0.
    Q_INVOKABLE QString formatTotalValue(int Amount) const;

    // Depends on the player's gold or belongings, not on the offer alone, so the controller works
    // it out and sets it after construction.
    void setMaximumAcceptAmount(int Amount) { m_MaximumAcceptAmount = Amount; }
    void setDubious(bool Dubious) { m_IsDubious = Dubious; }

    // Amount × piece price as a signed 64-bit number; beyond its range the total saturates.
    static qint64 saturatedTotal(quint64 Amount, quint64 PiecePrice);

private:
    quint32 m_TerminationTimestamp = 0;
    qint32 m_TerminationTimestampUniqueIdentifier = 0;
    QString m_Bidder;
    QString m_ItemName;
    // Unsigned, as in the offer; amountText clips it before it goes to the signed formatter.
    quint32 m_Amount = 0;
    quint64 m_PiecePrice = 0;
    QString m_EndsAtTime;
    QString m_AuctionStatus;
    // Stays 0, meaning nothing can be accepted, until the controller sets it.
    int m_MaximumAcceptAmount = 0;
    bool m_IsDubious = false;
    // 0 also stands for an item without a tier, and then the name is shown without a tier suffix.
    int m_Tier = 0;
};

} // namespace zarno::market
