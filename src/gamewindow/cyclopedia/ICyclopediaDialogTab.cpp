#include "gamewindow/cyclopedia/ICyclopediaDialogTab.h"

namespace zarno::gamewindow {

ICyclopediaDialogTab::ICyclopediaDialogTab(QObject* pParent)
    : QObject(pParent)
{
}

ICyclopediaDialogTab::~ICyclopediaDialogTab() = default;

} // namespace zarno::gamewindow
