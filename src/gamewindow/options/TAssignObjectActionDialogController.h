#pragma once

#include "appearances/instances/TObjectAppearanceInstanceTypeID.h"
#include "config/hotkeys/EHotkeyUseObjectType.h"
#include "gamewindow/options/TAssignActionDialogControllerBase.h"

#include <memory>

namespace zarno::appearances {
class TAppearanceInstanceFactory;
}

namespace zarno::input {
class IGameAction;
}

namespace zarno::gamewindow {

// Assigns the use of an object to an action button or hotkey: which object, how it is used and, for equipping,
// the smart mode.
class TAssignObjectActionDialogController : public TAssignActionDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(
        bool clientSettingSmoothFiltering READ clientSettingSmoothFiltering NOTIFY clientSettingSmoothFilteringChanged)

public:
    TAssignObjectActionDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent = nullptr);

    void setAppearanceInstanceFactory(std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> pFactory);
    bool clientSettingSmoothFiltering() const { return m_ClientSettingSmoothFiltering; }
    void setClientSettingSmoothFiltering(bool Smooth);

    // The empty form waits for the object the user picks in the game.
    void showEmpty(TActionButtonID ButtonId);
    void showWithObject(TActionButtonID ButtonId, const zarno::appearances::TObjectAppearanceInstanceTypeID& Object,
        zarno::config::EHotkeyUseObjectType UseType, bool UseEquipSmartMode, bool Apply);

    const zarno::appearances::TObjectAppearanceInstanceTypeID& object() const { return m_Object; }
    zarno::config::EHotkeyUseObjectType useType() const { return m_UseType; }
    bool isWaitingForObject() const { return m_WaitingForObject; }

    Q_INVOKABLE void onAssignClicked(int UseObjectType, bool UseEquipSmartMode);

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

Q_SIGNALS:
    void clientSettingSmoothFilteringChanged();
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void requestAssignObject(zarno::gamewindow::TActionButtonID ButtonId,
        zarno::appearances::TObjectAppearanceInstanceTypeID ObjectAppearanceInstanceTypeID,
        zarno::config::EHotkeyUseObjectType UseObjectType, bool UseEquipSmartMode);

protected:
    void createDialogItem() override;

private:
    std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> m_pFactory;
    bool m_ClientSettingSmoothFiltering = false;
    zarno::appearances::TObjectAppearanceInstanceTypeID m_Object;
    zarno::config::EHotkeyUseObjectType m_UseType = zarno::config::EHotkeyUseObjectType::Use;
    bool m_UseEquipSmartMode = false;
    bool m_WaitingForObject = false;
};

} // namespace zarno::gamewindow
