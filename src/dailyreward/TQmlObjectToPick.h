#pragma once

#include <QObject>
#include <QString>

namespace zarno::dailyreward {

// One object of a pick-items reward in the pick dialog, with the amount the player picked of it.
class TQmlObjectToPick : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString singleWeight READ singleWeight CONSTANT)
    Q_PROPERTY(uint objectID READ objectID CONSTANT)
    Q_PROPERTY(uint amount READ amount NOTIFY amountChanged)
    Q_PROPERTY(QString totalWeight READ totalWeight NOTIFY amountChanged)

public:
    // Weight of one object in hundredths of an ounce.
    TQmlObjectToPick(const QString& Name, quint32 Weight, quint16 ObjectID, QObject* pParent = nullptr);
    ~TQmlObjectToPick() override;

    QString name() const { return m_Name; }
    quint32 weight() const { return m_Weight; }
    QString singleWeight() const;
    uint objectID() const { return m_ObjectID; }
    uint amount() const { return m_Amount; }
    QString totalWeight() const;

public Q_SLOTS:
    // Keeps the low 8 bits.
    void setAmount(uint Amount);

Q_SIGNALS:
    void amountChanged();

private:
    QString m_Name;
    quint32 m_Weight = 0;
    quint16 m_ObjectID = 0;
    quint8 m_Amount = 0;
};

// Hundredths of an ounce as ounces with two decimals.
QString formatOunces(quint64 Hundredths);

} // namespace zarno::dailyreward
