#pragma once

#include <QObject>
#include <QString>

namespace zarno::gamewindow {

// One part of a coin transaction of the market, as the details dialog lists it. Constant: a new set of details
// brings new objects. QML names the type and reads its enumerations.
class TQmlChildTransaction : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString dateString READ dateString CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(EMarketTransactionCurrency currency READ currency CONSTANT)
    Q_PROPERTY(qlonglong balanceChange READ balanceChange CONSTANT)

public:
    enum EMarketTransactionCurrency {
        ZarnoCoins = 0,
        Gold = 1,
    };
    Q_ENUM(EMarketTransactionCurrency)

    explicit TQmlChildTransaction(QObject* pParent = nullptr);
    TQmlChildTransaction(QString DateString, QString Description, EMarketTransactionCurrency Currency,
        qint64 BalanceChange, QObject* pParent = nullptr);
    ~TQmlChildTransaction() override;

    QString dateString() const { return m_DateString; }
    QString description() const { return m_Description; }
    EMarketTransactionCurrency currency() const { return m_Currency; }
    qlonglong balanceChange() const { return m_BalanceChange; }

private:
    QString m_DateString;
    QString m_Description;
    EMarketTransactionCurrency m_Currency = ZarnoCoins;
    qint64 m_BalanceChange = 0;
};

} // namespace zarno::gamewindow
