/*
 * Passes the parent to QObject, which deletes the page with it.
 */
#include "gamewindow/shell/IDialogTabPage.h"

namespace zarno::gamewindow {

IDialogTabPage::IDialogTabPage(QObject* pParent)
    : QObject(pParent)
{
}

IDialogTabPage::~IDialogTabPage() = default;

} // namespace zarno::gamewindow
