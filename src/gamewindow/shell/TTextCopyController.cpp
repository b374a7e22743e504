#include "gamewindow/shell/TTextCopyController.h"

#include <mutex>

namespace zarno::gamewindow {

namespace {
std::mutex textCopyControllerMutex;
std::shared_ptr<TTextCopyController> textCopyControllerInstance;
} // namespace

TTextCopyController::TTextCopyController() = default;

TTextCopyController::~TTextCopyController() = default;

std::shared_ptr<TTextCopyController> TTextCopyController::instance()
{
    const std::lock_guard<std::mutex> Lock(textCopyControllerMutex);
    return textCopyControllerInstance;
}

void TTextCopyController::setInstance(std::shared_ptr<TTextCopyController> pInstance)
{
    const std::lock_guard<std::mutex> Lock(textCopyControllerMutex);
    textCopyControllerInstance = std::move(pInstance);
}

} // namespace zarno::gamewindow
