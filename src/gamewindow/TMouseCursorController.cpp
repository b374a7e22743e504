/*
 * Keeps one shared mouse-cursor controller behind a mutex. setInstance installs or replaces it,
 * and instance returns null until that has happened.
 */
#include "gamewindow/TMouseCursorController.h"

#include <mutex>

namespace zarno::gamewindow {

namespace {
std::mutex mouseCursorControllerMutex;
std::shared_ptr<TMouseCursorController> mouseCursorControllerInstance;
} // namespace

TMouseCursorController::TMouseCursorController(
    QQmlEngine* pQmlEngine, std::shared_ptr<zarno::config::TClientOptions> pClientOptions)
    : m_pQmlEngine(pQmlEngine)
    , m_pClientOptions(std::move(pClientOptions))
{
}

TMouseCursorController::~TMouseCursorController() = default;

std::shared_ptr<TMouseCursorController> TMouseCursorController::instance()
{
    // The returned pointer is copied under the lock and keeps the controller alive even if another
    // is installed meanwhile.
    const std::lock_guard<std::mutex> Lock(mouseCursorControllerMutex);
    return mouseCursorControllerInstance;
}

void TMouseCursorController::setInstance(std::shared_ptr<TMouseCursorController> pInstance)
{
    // A replaced controller without other owners is destroyed under this lock, so its destructor
    // must not call instance.
    const std::lock_guard<std::mutex> Lock(mouseCursorControllerMutex);
    mouseCursorControllerInstance = std::move(pInstance);
}

} // namespace zarno::gamewindow
