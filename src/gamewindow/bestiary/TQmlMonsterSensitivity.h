#pragma once

#include <QObject>
#include <QString>

namespace zarno::gamewindow {

// One damage type of the bestiary's race page: how much of it the race takes, as a gauge and as a text.
class TQmlMonsterSensitivity : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString elementName READ elementName CONSTANT)
    Q_PROPERTY(double fillPercentage READ fillPercentage CONSTANT)
    Q_PROPERTY(QString readableSensitivity READ readableSensitivity CONSTANT)

public:
    // Value in percent of the damage taken, 100 neutral.
    TQmlMonsterSensitivity(int DamageType, qint16 Value, bool Known);
    ~TQmlMonsterSensitivity() override;

    QString elementName() const;
    // Thirds of the gauge: healing below a third, reduced damage up to two thirds, extra damage above.
    double fillPercentage() const;
    QString readableSensitivity() const;

private:
    int m_DamageType = 0;
    qint16 m_Value = 0;
    bool m_Known = false;
};

} // namespace zarno::gamewindow
