#pragma once

#include <QObject>
#include <QUrl>

namespace zarno::gamewindow {

// What the equipment takes off one damage type, in percent.
class TDamageReductionQmlData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString damageTypeName READ damageTypeName CONSTANT FINAL)
    Q_PROPERTY(double reductionPercent READ reductionPercent CONSTANT FINAL)
    Q_PROPERTY(QString reductionPercentString READ reductionPercentString CONSTANT FINAL)
    Q_PROPERTY(QUrl iconSource READ iconSource CONSTANT FINAL)
    Q_PROPERTY(QString tooltipText READ tooltipText CONSTANT FINAL)

public:
    TDamageReductionQmlData(int DamageType, double ReductionPercent);
    ~TDamageReductionQmlData() override;

    QString damageTypeName() const;
    double reductionPercent() const { return m_ReductionPercent; }
    // A reduction is written with its plus sign.
    QString reductionPercentString() const;
    QUrl iconSource() const;
    // A negative reduction is an increase of the damage taken and is said so.
    QString tooltipText() const;

private:
    int m_DamageType = 0;
    double m_ReductionPercent = 0.0;
};

} // namespace zarno::gamewindow
