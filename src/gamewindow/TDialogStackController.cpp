/*
 * Holds the shared dialog stack controller in a function-local static, which setInstance() fills
 * and instance() reads.
 */
#include "gamewindow/TDialogStackController.h"

namespace zarno::gamewindow {

namespace {

// The returned reference lets one function serve both reading and replacing the pointer, which
// starts out null.
std::shared_ptr<TDialogStackController>& sharedInstance()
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
    return sharedInstance();
}

void TDialogStackController::setInstance(std::shared_ptr<TDialogStackController> pInstance)
{
    // Replacing the pointer destroys the former controller only if nobody else still holds it.
    sharedInstance() = std::move(pInstance);
}

} // namespace zarno::gamewindow
