#pragma once

#include <QObject>

#include <memory>

namespace zarno::appearances {
class TAppearanceInstance;
}

namespace zarno::trade {

// One object of a trade offer as the trade widget shows it; slotID is its position in the offer.
class TPlayerTradeObject : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int slotID READ slotID NOTIFY itemChanged)
    Q_PROPERTY(int appearanceID READ appearanceID NOTIFY itemChanged)
    Q_PROPERTY(int objectCount READ objectCount NOTIFY itemChanged)
    Q_PROPERTY(int objectUpgradeTier READ objectUpgradeTier NOTIFY itemChanged)
    Q_PROPERTY(int liquidType READ liquidType NOTIFY itemChanged)
    Q_PROPERTY(int hookDirection READ hookDirection NOTIFY itemChanged)

public:
    explicit TPlayerTradeObject(int SlotId, QObject* pParent = nullptr);
    ~TPlayerTradeObject() override;

    int slotID() const { return m_SlotId; }
    int appearanceID() const { return m_AppearanceId; }
    int objectCount() const { return m_ObjectCount; }
    int objectUpgradeTier() const { return m_ObjectUpgradeTier; }
    int liquidType() const { return m_LiquidType; }
    int hookDirection() const { return m_HookDirection; }

    // Takes the shown values from the instance; announces itemChanged once when any of them changed.
    void setAppearanceInstance(const std::shared_ptr<zarno::appearances::TAppearanceInstance>& pInstance);

Q_SIGNALS:
    void itemChanged();

private:
    int m_SlotId = 0;
    int m_AppearanceId = 0;
    int m_ObjectCount = 1;
    int m_ObjectUpgradeTier = 0;
    int m_LiquidType = 0;
    int m_HookDirection = 0;
};

} // namespace zarno::trade
