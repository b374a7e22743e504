#pragma once

#include <QObject>

namespace zarno::gamewindow {

// One part of a coin transaction of the market. QML names the type and reads its enumerations.
class TQmlChildTransaction : public QObject
{
    Q_OBJECT

public:
    enum EMarketTransactionCurrency {
        ZarnoCoins = 0,
        Gold = 1,
    };
    Q_ENUM(EMarketTransactionCurrency)

    explicit TQmlChildTransaction(QObject* pParent = nullptr);
    ~TQmlChildTransaction() override;
};

} // namespace zarno::gamewindow
