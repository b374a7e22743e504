#pragma once

#include "cyclopedia/TMonsterRace.h"
#include "qmlcomponents/appearance/TObjectAppearanceInstanceInfoQmlType.h"

#include <QObject>
#include <QString>

namespace zarno::gamewindow {

// One cell of a rarity section of the bestiary's race page: an object the race drops, or an empty filler cell.
class TQmlLoot : public QObject
{
    Q_OBJECT
    Q_PROPERTY(uint appearanceTypeID READ appearanceTypeID CONSTANT)
    Q_PROPERTY(
        zarno::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType liquidType READ liquidType CONSTANT)
    Q_PROPERTY(zarno::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection hookDirection READ
            hookDirection CONSTANT)
    Q_PROPERTY(bool isEmpty READ isEmpty CONSTANT)
    Q_PROPERTY(bool isSecretOrUnknown READ isSecretOrUnknown CONSTANT)
    Q_PROPERTY(bool isSpecialEventOnly READ isSpecialEventOnly CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString dropCountString READ dropCountString CONSTANT)
    Q_PROPERTY(QString lootvalueImageSourceUnderItem READ lootvalueImageSourceUnderItem CONSTANT)
    Q_PROPERTY(QString lootvalueImageSourceOverItem READ lootvalueImageSourceOverItem CONSTANT)

public:
    using ELiquidType = zarno::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType;
    using EHookDirection = zarno::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection;

    // A filler cell.
    TQmlLoot();
    // Throws std::invalid_argument when the object's appearance carries a liquid or hook value beyond its
    // enumeration.
    explicit TQmlLoot(const zarno::cyclopedia::TMonsterLoot& Loot);
    ~TQmlLoot() override;

    uint appearanceTypeID() const { return m_AppearanceTypeID; }
    ELiquidType liquidType() const { return m_LiquidType; }
    EHookDirection hookDirection() const { return m_HookDirection; }
    bool isEmpty() const { return m_IsEmpty; }
    bool isSecretOrUnknown() const { return m_AppearanceTypeID == 0; }
    bool isSpecialEventOnly() const { return m_SpecialEventOnly; }
    QString name() const { return m_Name; }
    QString dropCountString() const;
    QString lootvalueImageSourceUnderItem() const { return m_LootValueImageUnder; }
    QString lootvalueImageSourceOverItem() const { return m_LootValueImageOver; }

    // Written by the bestiary tab from the player's loot value marks.
    void setLootValueImageSources(const QString& UnderItem, const QString& OverItem);

private:
    quint16 m_AppearanceTypeID = 0;
    ELiquidType m_LiquidType {};
    EHookDirection m_HookDirection {};
    bool m_IsEmpty = true;
    bool m_SpecialEventOnly = false;
    QString m_Name;
    int m_DropCount = 0;
    QString m_LootValueImageUnder;
    QString m_LootValueImageOver;
};

} // namespace zarno::gamewindow
