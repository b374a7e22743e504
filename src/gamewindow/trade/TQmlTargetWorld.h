#pragma once

#include <QObject>
#include <QString>

namespace zarno::gamewindow {

// A world a character may transfer to, as the dialog lists it.
class TQmlTargetWorld : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString worldName READ worldName CONSTANT)
    Q_PROPERTY(QString detailedWorldName READ detailedWorldName CONSTANT)
    Q_PROPERTY(bool premiumOnly READ premiumOnly CONSTANT)
    Q_PROPERTY(bool lockedForTransfer READ lockedForTransfer CONSTANT)

public:
    TQmlTargetWorld(
        const QString& WorldName, bool PremiumOnly, bool LockedForTransfer, qint32 PvpType, QObject* pParent = nullptr);

    QString worldName() const { return m_WorldName; }
    // The name with the world's PvP type and, when it applies, whether it is premium only or locked.
    QString detailedWorldName() const;
    bool premiumOnly() const { return m_PremiumOnly; }
    bool lockedForTransfer() const { return m_LockedForTransfer; }

private:
    QString m_WorldName;
    bool m_PremiumOnly;
    bool m_LockedForTransfer;
    qint32 m_PvpType;
};

} // namespace zarno::gamewindow
