#pragma once

#include <QObject>

namespace zarno::store {

// One quantity of a store offer. Native code makes it and hands it to QML, which reads its enumerations.
class TQmlStoreOfferQuantityConfiguration : public QObject
{
    Q_OBJECT

public:
    enum EQmlHighlightState {
        STATE_NONE = 0,
        STATE_NEW = 1,
        STATE_SALE = 2,
        STATE_TIMED = 3,
    };
    Q_ENUM(EQmlHighlightState)

    enum EQmlStoreCurrency {
        ZARNO_COINS = 0,
        TRUSTED_ZARNO_COINS = 1,
        TOURNAMENT_COINS = 2,
    };
    Q_ENUM(EQmlStoreCurrency)

    explicit TQmlStoreOfferQuantityConfiguration(QObject* pParent = nullptr);
    ~TQmlStoreOfferQuantityConfiguration() override;
};

} // namespace zarno::store
