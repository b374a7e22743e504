#pragma once

#include <QObject>
#include <QString>

namespace zarno::imbuing {

// The imbuement already in the selected slot, as the dialog shows it while it offers clearing.
class TQmlExistingImbuement : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString remainingDuration READ remainingDuration CONSTANT)
    Q_PROPERTY(double remainingDurationPercentage READ remainingDurationPercentage CONSTANT)
    Q_PROPERTY(qint64 clearingGoldCost READ clearingGoldCost CONSTANT)
    Q_PROPERTY(QString clearingGoldCostString READ clearingGoldCostString CONSTANT)

public:
    TQmlExistingImbuement(QString RemainingDuration, double RemainingDurationPercentage, quint32 ClearingGoldCost);
    ~TQmlExistingImbuement() override;

    QString remainingDuration() const { return m_RemainingDuration; }
    double remainingDurationPercentage() const { return m_RemainingDurationPercentage; }
    qint64 clearingGoldCost() const { return m_ClearingGoldCost; }
    QString clearingGoldCostString() const;

private:
    QString m_RemainingDuration;
    double m_RemainingDurationPercentage = 0.0;
    qint64 m_ClearingGoldCost = 0;
};

} // namespace zarno::imbuing
