/*
 * Hands QML one concoction's type id, name and remaining time as constants. Nothing here counts
 * the seconds down: they stay as they were at construction until a new object replaces this one.
 */
#pragma once

#include <QObject>

namespace zarno::gamewindow {

// One active concoction of the combat statistics page.
class TConcoctionQmlData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int appearanceTypeID READ appearanceTypeID CONSTANT FINAL)
    Q_PROPERTY(QString name READ name CONSTANT FINAL)
    Q_PROPERTY(qlonglong secondsRemaining READ secondsRemaining CONSTANT FINAL)

public:
    TConcoctionQmlData(quint16 AppearanceTypeId, qint64 SecondsRemaining, QString Name);
    ~TConcoctionQmlData() override;

    // Widened from 16 bits unsigned, so the result lies between 0 and 65535.
    int appearanceTypeID() const { return m_AppearanceTypeId; }
    QString name() const { return m_Name; }
    qlonglong secondsRemaining() const { return m_SecondsRemaining; }

private:
    quint16 m_AppearanceTypeId = 0;
    qint64 m_SecondsRemaining = 0;
    QString m_Name;
};

} // namespace zarno::gamewindow
