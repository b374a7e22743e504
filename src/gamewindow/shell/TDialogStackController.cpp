#include "gamewindow/shell/TDialogStackController.h"

#include "gamewindow/shell/TDialogControllerBase.h"
#include "input/keyboard/TEventFilterManager.h"

#include <algorithm>

namespace zarno::gamewindow {

namespace {

std::shared_ptr<TDialogStackController>& dialogStackInstanceSlot()
{
    static std::shared_ptr<TDialogStackController> Instance;
    return Instance;
}

} // namespace

TDialogStackController::TDialogStackController(std::shared_ptr<zarno::input::TEventFilterManager> pEventFilterManager)
    : m_pEventFilterManager(std::move(pEventFilterManager))
{
}

TDialogStackController::~TDialogStackController() = default;

std::shared_ptr<TDialogStackController> TDialogStackController::instance()
{
    return dialogStackInstanceSlot();
}

void TDialogStackController::setInstance(std::shared_ptr<TDialogStackController> pInstance)
{
    dialogStackInstanceSlot() = std::move(pInstance);
}

bool TDialogStackController::contains(const TDialogControllerBase* pDialog) const
{
    return std::find(m_Dialogs.begin(), m_Dialogs.end(), pDialog) != m_Dialogs.end();
}

void TDialogStackController::moveToTop(TDialogControllerBase* pDialog)
{
    remove(pDialog);
    m_Dialogs.push_back(pDialog);
}

bool TDialogStackController::remove(const TDialogControllerBase* pDialog)
{
    const auto Found = std::find(m_Dialogs.begin(), m_Dialogs.end(), pDialog);
    if (Found == m_Dialogs.end()) {
        return false;
    }
    m_Dialogs.erase(Found);
    return true;
}

void TDialogStackController::updateVisibility()
{
    const bool AnyDialog = !m_Dialogs.empty();
    // Takes the keyboard from the game (and the chat input) while a dialog is open, gives it back after the last.
    if (m_pEventFilterManager) {
        m_pEventFilterManager->setDialogFocus(AnyDialog);
    }
    // A dialog's aboutToShowDialog may show or hide others: walk a copy and skip those that left meanwhile.
    const std::vector<TDialogControllerBase*> Dialogs = m_Dialogs;
    for (std::size_t Index = 0; Index < Dialogs.size(); ++Index) {
        if (contains(Dialogs[Index])) {
            Dialogs[Index]->applyStackVisibility(Index + 1 == Dialogs.size());
        }
    }
    Q_EMIT dialogVisible(AnyDialog);
}

} // namespace zarno::gamewindow
