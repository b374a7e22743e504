/*
 * Gives the sidebar panel controllers a common QObject base that holds no state.
 */
#include "gamewindow/TSidebarPanelControllerBase.h"

namespace zarno::gamewindow {

TSidebarPanelControllerBase::TSidebarPanelControllerBase(QObject* pParent)
    : QObject(pParent)
{
}

TSidebarPanelControllerBase::~TSidebarPanelControllerBase() = default;

} // namespace zarno::gamewindow
