/*
 * Holds one pickable object with its chosen amount and gives its weights as text.
 */
#include "dailyreward/TQmlObjectToPick.h"

namespace zarno::dailyreward {

TQmlObjectToPick::TQmlObjectToPick(const QString& Name, quint32 Weight, quint16 ObjectID, QObject* pParent)
    : QObject(pParent)
    , m_Name(Name)
    , m_Weight(Weight)
    , m_ObjectID(ObjectID)
{
}

TQmlObjectToPick::~TQmlObjectToPick() = default;

QString TQmlObjectToPick::singleWeight() const
{
    return formatOunces(m_Weight);
}

QString TQmlObjectToPick::totalWeight() const
{
    // Widened before multiplying, since 100 pieces of weight 50000000 make 5000000000, more than
    // 32 bits hold.
    return formatOunces(quint64(m_Amount) * m_Weight);
}

void TQmlObjectToPick::setAmount(uint Amount)
{
    if (Amount == m_Amount) {
        return;
    }
    m_Amount = static_cast<quint8>(Amount);
    Q_EMIT amountChanged();
}

QString formatOunces(quint64 Hundredths)
{
    // 1850 becomes "18.50", and 5 becomes "0.05".
    return QString::number(static_cast<double>(Hundredths) / 100.0, 'f', 2);
}

} // namespace zarno::dailyreward
