#pragma once

#include "qmlcomponents/appearance/TObjectAppearanceInstanceInfoQmlType.h"

#include <QObject>
#include <QString>

#include <memory>

namespace zarno::appearances {
class TAppearanceInstance;
}

namespace zarno::imbuing {

// One astral source an imbuement needs, with the amount the player owns.
class TQmlAstralSource : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(uint objectID READ objectID CONSTANT)
    Q_PROPERTY(uint objectCount READ objectCount CONSTANT)
    Q_PROPERTY(zarno::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType liquidType READ liquidType
                   CONSTANT)
    Q_PROPERTY(zarno::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection hookDirection READ
                   hookDirection CONSTANT)
    Q_PROPERTY(QString resourceString READ resourceString CONSTANT)
    Q_PROPERTY(bool hasEnoughToImbue READ hasEnoughToImbue CONSTANT)

public:
    using TLiquidType = zarno::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType;
    using THookDirection = zarno::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection;

    // An empty source (no name, no object, counts 0) fills the dialog's unused requirement positions.
    TQmlAstralSource();
    TQmlAstralSource(QString Name, std::shared_ptr<zarno::appearances::TAppearanceInstance> pObject,
                     quint32 RequiredCount, quint32 OwnedCount);
    ~TQmlAstralSource() override;

    QString name() const { return m_Name; }
    uint objectID() const;
    uint objectCount() const;
    TLiquidType liquidType() const;
    THookDirection hookDirection() const;
    QString resourceString() const;
    bool hasEnoughToImbue() const { return m_OwnedCount >= m_RequiredCount; }

private:
    QString m_Name;
    std::shared_ptr<zarno::appearances::TAppearanceInstance> m_pObject;
    quint32 m_RequiredCount = 0;
    quint32 m_OwnedCount = 0;
};

} // namespace zarno::imbuing
