/*
 * Gives the relay a deleter that calls deleteLater, so destruction waits for the event loop of the
 * relay's thread.
 */
#include "screenshot/TScreenshotActionRelay.h"

#include "gameactions/IGameAction.h"

namespace zarno::screenshot {

std::shared_ptr<TScreenshotActionRelay> TScreenshotActionRelay::create()
{
    return std::shared_ptr<TScreenshotActionRelay>(
        new TScreenshotActionRelay(), [](TScreenshotActionRelay* pRelay) { pRelay->deleteLater(); });
}

} // namespace zarno::screenshot
