/*
 * Registers the context type under its fully qualified name, as restoreContext spells it, so Qt
 * can carry it through queued calls.
 */
#include "gamewindow/cyclopedia/ICyclopediaDialogTab.h"

namespace zarno::gamewindow {

ICyclopediaDialogTab::ICyclopediaDialogTab(QObject* pParent)
    : IDialogTabPage(pParent)
{
    qRegisterMetaType<TCyclopediaDialogContext>("zarno::gamewindow::TCyclopediaDialogContext");
}

ICyclopediaDialogTab::~ICyclopediaDialogTab() = default;

} // namespace zarno::gamewindow
