#pragma once

#include "qmlcomponents/appearance/TObjectAppearanceInstanceInfoQmlType.h"

#include <QObject>
#include <QtGlobal>

#include <memory>

namespace zarno::appearances {
class TAppearanceInstance;
}

namespace zarno::trade {

// One slot of a trade offer between players as the trade widget shows it; slotID is its position in the offer.
class TPlayerTradeObject : public QObject
{
    Q_OBJECT
    Q_PROPERTY(uint slotID READ slotID NOTIFY itemChanged)
    Q_PROPERTY(uint appearanceID READ appearanceID NOTIFY itemChanged)
    Q_PROPERTY(uint objectCount READ objectCount NOTIFY itemChanged)
    Q_PROPERTY(uint objectUpgradeTier READ objectUpgradeTier NOTIFY itemChanged)
    Q_PROPERTY(zarno::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType liquidType READ liquidType
            NOTIFY itemChanged)
    Q_PROPERTY(zarno::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection hookDirection READ
            hookDirection NOTIFY itemChanged)

public:
    using ELiquidType = zarno::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType;
    using EHookDirection = zarno::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection;

    explicit TPlayerTradeObject(QObject* pParent = nullptr);
    ~TPlayerTradeObject() override;

    uint slotID() const { return m_SlotId; }
    uint appearanceID() const { return m_AppearanceId; }
    uint objectCount() const { return m_ObjectCount; }
    uint objectUpgradeTier() const { return m_ObjectUpgradeTier; }
    ELiquidType liquidType() const { return m_LiquidType; }
    EHookDirection hookDirection() const { return m_HookDirection; }

    void setSlotID(quint32 SlotId);
    // Takes the shown values from the instance (an empty one shows nothing); announces itemChanged once when any
    // of them changed. A liquid or hook value the views do not know throws std::invalid_argument and keeps the
    // values taken before it.
    void setItem(const std::shared_ptr<zarno::appearances::TAppearanceInstance>& pInstance);

Q_SIGNALS:
    void itemChanged();

private:
    quint32 m_SlotId = 0;
    quint16 m_AppearanceId = 0;
    quint8 m_ObjectCount = 1;
    quint8 m_ObjectUpgradeTier = 0;
    ELiquidType m_LiquidType = ELiquidType::EMPTY;
    EHookDirection m_HookDirection = EHookDirection::NONE;
};

} // namespace zarno::trade
