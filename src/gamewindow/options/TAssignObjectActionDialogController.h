#pragma once

#include "appearances/instances/TObjectAppearanceInstanceTypeID.h"
#include "config/hotkeys/EHotkeyUseObjectType.h"
#include "gamewindow/options/TAssignActionDialogControllerBase.h"
#include "qmlcomponents/appearance/TObjectAppearanceInstanceInfoQmlType.h"

#include <memory>

namespace zarno::appearances {
class TAppearanceInstance;
class TAppearanceInstanceFactory;
} // namespace zarno::appearances

namespace zarno::input {
class IGameAction;
class TObjectApperanceTypeGameActionContext;
} // namespace zarno::input

namespace zarno::gamewindow {

// Assigns the use of an object to an action button or hotkey: which object (picked in the game window through the
// target selection), how it is used and, for equipping, the smart mode.
class TAssignObjectActionDialogController : public TAssignActionDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(uint objectID READ objectID NOTIFY objectAppearanceChanged)
    Q_PROPERTY(uint objectCount READ objectCount NOTIFY objectAppearanceChanged)
    Q_PROPERTY(uint upgradeTier READ upgradeTier NOTIFY objectAppearanceChanged)
    Q_PROPERTY(zarno::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType liquidType READ liquidType
            NOTIFY objectAppearanceChanged)
    Q_PROPERTY(zarno::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection hookDirection READ
            hookDirection NOTIFY objectAppearanceChanged)
    Q_PROPERTY(uint useObjectType READ useObjectType NOTIFY changed)
    Q_PROPERTY(bool canBeEquiped READ canBeEquiped NOTIFY changed)
    Q_PROPERTY(bool canBeMultiUsed READ canBeMultiUsed NOTIFY changed)
    Q_PROPERTY(bool canHaveSmartMode READ canHaveSmartMode NOTIFY changed)
    Q_PROPERTY(bool smartModeEnabled READ smartModeEnabled NOTIFY changed)
    Q_PROPERTY(bool clientSettingSmoothFiltering READ clientSettingSmoothFiltering NOTIFY changed)

public:
    TAssignObjectActionDialogController(
        quint8 ActionBarId, QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TAssignObjectActionDialogController() override;

    void setAppearanceInstanceFactory(std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> pFactory);
    void setClientSettingSmoothFiltering(bool Smooth);

    // Starts the pick of an object in the game window; nothing shows until one was picked.
    void openForButton(TActionButtonID ButtonId) override;
    // An object named by a game-action context (picked or dropped), with its default use.
    virtual void openWithAction(TActionButtonID ButtonId,
        const zarno::input::TObjectApperanceTypeGameActionContext& Context, bool ApplyImmediately);
    virtual void openWithObject(TActionButtonID ButtonId,
        const zarno::appearances::TObjectAppearanceInstanceTypeID& ObjectTypeID,
        zarno::config::EHotkeyUseObjectType UseType, bool UseEquipSmartMode, bool ApplyImmediately);

    uint objectID() const;
    uint objectCount() const;
    uint upgradeTier() const;
    zarno::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType liquidType() const;
    zarno::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection hookDirection() const;
    uint useObjectType() const { return static_cast<uint>(m_UseObjectType); }
    bool canBeEquiped() const;
    bool canBeMultiUsed() const;
    bool canHaveSmartMode() const;
    bool smartModeEnabled() const { return m_SmartModeEnabled; }
    bool clientSettingSmoothFiltering() const { return m_ClientSettingSmoothFiltering; }

    const zarno::appearances::TObjectAppearanceInstanceTypeID& objectTypeID() const { return m_ObjectTypeID; }
    zarno::config::EHotkeyUseObjectType useType() const { return m_UseObjectType; }
    bool isTargetSelectionActive() const { return m_TargetSelectionActive; }

public Q_SLOTS:
    void onOkClicked(uint UseObjectTypeEnumId, bool UseEquipSmartModeEnabled);
    void onApplyClicked(uint UseObjectTypeEnumId, bool UseEquipSmartModeEnabled);
    void startTargetSelection();
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

Q_SIGNALS:
    void changed();
    void objectAppearanceChanged();
    void requestAssignObject(zarno::gamewindow::TActionButtonID ButtonId,
        zarno::appearances::TObjectAppearanceInstanceTypeID ObjectAppearanceInstanceTypeID,
        zarno::config::EHotkeyUseObjectType UseObjectType, bool UseEquipSmartMode);
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

protected:
    void createDialogItem() override;

private:
    void storeUseType(zarno::config::EHotkeyUseObjectType UseType);
    void storeSmartMode(bool Enabled);

    bool m_ClientSettingSmoothFiltering = false;
    bool m_TargetSelectionActive = false;
    // The start of the selection this dialog asked for, while that selection is the running one: a pick made for
    // any other action is not this dialog's object.
    std::shared_ptr<zarno::input::IGameAction> m_pOwnTargetSelection;
    std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    zarno::appearances::TObjectAppearanceInstanceTypeID m_ObjectTypeID;
    std::shared_ptr<zarno::appearances::TAppearanceInstance> m_pObjectInstance;
    zarno::config::EHotkeyUseObjectType m_UseObjectType = zarno::config::EHotkeyUseObjectType::SelectUseTarget;
    bool m_SmartModeEnabled = false;
};

} // namespace zarno::gamewindow
