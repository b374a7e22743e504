/*
 * Keeps the bar and button an assign dialog works for, builds their shown name and signals the
 * view when the target display is switched.
 */
#include "gamewindow/options/TAssignActionDialogControllerBase.h"

namespace zarno::gamewindow {

TAssignActionDialogControllerBase::TAssignActionDialogControllerBase(
    quint8 ActionBarId, QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent)
    : TDialogControllerBase(pQmlEngine, pParentItem, pParent)
    , m_ActionBarID(ActionBarId)
{
}

QString TAssignActionDialogControllerBase::buttonName() const
{
    // The button number is padded to two digits, the bar number is not: bar 2, button 7 gives 2
    // and 07.
    return qtTrId("actionbar_button_identifier").arg(m_ActionBarID).arg(m_ButtonID, 2, 10, QLatin1Char('0'));
}

void TAssignActionDialogControllerBase::setShowActionBarTarget(bool Show)
{
    if (Show != m_ShowActionBarTarget) {
        m_ShowActionBarTarget = Show;
        Q_EMIT showActionBarTargetChanged();
    }
}

void TAssignActionDialogControllerBase::onCloseClicked()
{
    closeDialog();
}

} // namespace zarno::gamewindow
