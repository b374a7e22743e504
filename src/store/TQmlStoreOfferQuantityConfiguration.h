/*
 * Declares the read-only QML view of a single quantity, with enums that name the raw state and
 * currency numbers. TQmlStoreOffer builds one for each quantity of its offer and deletes them with
 * itself. The properties are CONSTANT because the data is set only during construction.
 */
#pragma once

#include "store/TStoreOfferQuantityConfiguration.h"

#include <QObject>
#include <QString>
#include <QStringList>

namespace zarno::store {

// One quantity of a store offer for QML, with its price and sale texts ready to show.
class TQmlStoreOfferQuantityConfiguration : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int offerID READ offerID CONSTANT)
    Q_PROPERTY(int quantity READ quantity CONSTANT)
    Q_PROPERTY(int price READ price CONSTANT)
    Q_PROPERTY(int basePrice READ basePrice CONSTANT)
    Q_PROPERTY(QString priceString READ priceString CONSTANT)
    Q_PROPERTY(QString basePriceString READ basePriceString CONSTANT)
    Q_PROPERTY(EQmlHighlightState highlightState READ highlightState CONSTANT)
    Q_PROPERTY(bool canBeBought READ canBeBought CONSTANT)
    Q_PROPERTY(QStringList disabledReasons READ disabledReasons CONSTANT)
    Q_PROPERTY(QString saleStringShort READ saleStringShort CONSTANT)
    Q_PROPERTY(bool isOnSale READ isOnSale CONSTANT)
    Q_PROPERTY(EQmlStoreCurrency currencyType READ currencyType CONSTANT)

public:
    // The numbers must equal those in the stored highlight state, because highlightState() casts
    // them directly. They have to stay contiguous, as the first and last serve as the bounds of
    // its range check.
    enum EQmlHighlightState {
        STATE_NONE = 0,
        STATE_NEW = 1,
        STATE_SALE = 2,
        STATE_TIMED = 3,
    };
    // Puts the names into the meta-object, so QML can write STATE_SALE instead of 2 once the type
    // is registered.
    Q_ENUM(EQmlHighlightState)

    enum EQmlStoreCurrency {
        // Also what currencyType() returns for a number outside this enum.
        ZARNO_COINS = 0,
        TRUSTED_ZARNO_COINS = 1,
        TOURNAMENT_COINS = 2,
    };
    Q_ENUM(EQmlStoreCurrency)

    explicit TQmlStoreOfferQuantityConfiguration(QObject* pParent = nullptr);
    explicit TQmlStoreOfferQuantityConfiguration(
        const TStoreOfferQuantityConfiguration& Quantity, QObject* pParent = nullptr);
    ~TQmlStoreOfferQuantityConfiguration() override;

    int offerID() const;
    int quantity() const;
    int price() const;
    // The amount the discount is measured against: saleStringShort() passes it to the percentage
    // together with the price.
    int basePrice() const;
    QString priceString() const;
    QString basePriceString() const;
    EQmlHighlightState highlightState() const;
    bool canBeBought() const;
    QStringList disabledReasons() const;
    // The discount and the short remaining time; empty unless on sale.
    QString saleStringShort() const;
    bool isOnSale() const;
    EQmlStoreCurrency currencyType() const;

private:
    TStoreOfferQuantityConfiguration m_Quantity;
};

} // namespace zarno::store
