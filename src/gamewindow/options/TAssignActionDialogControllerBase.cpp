#include "gamewindow/options/TAssignActionDialogControllerBase.h"

namespace zarno::gamewindow {

void TAssignActionDialogControllerBase::setShowActionBarTarget(bool Show)
{
    if (Show != m_ShowActionBarTarget) {
        m_ShowActionBarTarget = Show;
        Q_EMIT showActionBarTargetChanged();
    }
}

} // namespace zarno::gamewindow
