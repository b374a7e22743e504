/*
 * Gives the sidebar widget controllers a common QObject base that holds no state.
 */
#include "gamewindow/TSidebarWidgetControllerBase.h"

namespace zarno::gamewindow {

TSidebarWidgetControllerBase::TSidebarWidgetControllerBase(QObject* pParent)
    : QObject(pParent)
{
}

TSidebarWidgetControllerBase::~TSidebarWidgetControllerBase() = default;

} // namespace zarno::gamewindow
