#pragma once

#include <QObject>

namespace zarno::exaltation {

// What the client knows of the player's exaltation forge in one session; for now the dust balance and the dust
// limit, which decide whether the forge deserves attention.
class TExaltationStorage : public QObject
{
    Q_OBJECT

public:
    static constexpr quint16 InitialDustLimit = 100;

    TExaltationStorage();
    ~TExaltationStorage() override;

    virtual quint16 currentDustLimit() const { return m_CurrentDustLimit; }
    virtual void setCurrentDustLimit(quint16 DustLimit);
    virtual quint16 dustBalance() const { return m_DustBalance; }
    virtual void setDustBalance(quint16 DustBalance);

Q_SIGNALS:
    void currentDustLimitChanged();
    void exaltedCurrencyBalanceChanged();

private:
    quint16 m_CurrentDustLimit = InitialDustLimit;
    quint16 m_DustBalance = 0;
};

} // namespace zarno::exaltation
