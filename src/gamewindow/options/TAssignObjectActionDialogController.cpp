#include "gamewindow/options/TAssignObjectActionDialogController.h"

#include "input/IGameAction.h"

#include <QUrl>

namespace zarno::gamewindow {

TAssignObjectActionDialogController::TAssignObjectActionDialogController(
    QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent)
    : TAssignActionDialogControllerBase(pQmlEngine, pParentItem, pParent)
{
}

void TAssignObjectActionDialogController::setAppearanceInstanceFactory(
    std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> pFactory)
{
    m_pFactory = std::move(pFactory);
}

void TAssignObjectActionDialogController::setClientSettingSmoothFiltering(bool Smooth)
{
    if (Smooth != m_ClientSettingSmoothFiltering) {
        m_ClientSettingSmoothFiltering = Smooth;
        Q_EMIT clientSettingSmoothFilteringChanged();
    }
}

void TAssignObjectActionDialogController::showEmpty(TActionButtonID ButtonId)
{
    m_ButtonId = ButtonId;
    m_Object = {};
    m_UseType = zarno::config::EHotkeyUseObjectType::Use;
    m_UseEquipSmartMode = false;
    m_WaitingForObject = true;
}

void TAssignObjectActionDialogController::showWithObject(TActionButtonID ButtonId,
    const zarno::appearances::TObjectAppearanceInstanceTypeID& Object, zarno::config::EHotkeyUseObjectType UseType,
    bool UseEquipSmartMode, bool Apply)
{
    m_ButtonId = ButtonId;
    m_Object = Object;
    m_UseType = UseType;
    m_UseEquipSmartMode = UseEquipSmartMode;
    m_WaitingForObject = false;
    if (Apply) {
        Q_EMIT requestAssignObject(m_ButtonId, m_Object, m_UseType, m_UseEquipSmartMode);
        return;
    }
    showDialogWithView();
}

void TAssignObjectActionDialogController::onAssignClicked(int UseObjectType, bool UseEquipSmartMode)
{
    hideDialog();
    const bool Known
        = UseObjectType >= 0 && UseObjectType <= static_cast<int>(zarno::config::EHotkeyUseObjectType::Equip);
    m_UseType = Known ? static_cast<zarno::config::EHotkeyUseObjectType>(UseObjectType)
                      : zarno::config::EHotkeyUseObjectType::Use;
    m_UseEquipSmartMode = UseEquipSmartMode;
    Q_EMIT requestAssignObject(m_ButtonId, m_Object, m_UseType, m_UseEquipSmartMode);
}

void TAssignObjectActionDialogController::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    // The pick of an object in the game arrives here; until that selection exists nothing waits for it.
    Q_UNUSED(pGameAction);
}

void TAssignObjectActionDialogController::createDialogItem()
{
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/AssignObjectActionDialog.qml")));
}

} // namespace zarno::gamewindow
