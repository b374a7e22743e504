/*
 * Resolves a game session to its character's sidebar options and writes the log line for option
 * calls that throw.
 */
#include "gamewindow/sidebars/SidebarWidgetOptionsAccess.h"

#include "characterconfiguration/TCharacterConfigurationManager.h"
#include "config/widgets/TSidebarOptions.h"
#include "gamewindow/GamewindowLogging.h"
#include "sessioninterface/IGameSession.h"

namespace zarno::gamewindow {

std::shared_ptr<zarno::config::TSidebarOptions> sidebarOptionsOfSession(
    const std::shared_ptr<zarno::game::IGameSession>& pGameSession)
{
    // Session and configuration are each checked before use, so callers need to test only the
    // returned pointer.
    const auto pConfiguration = pGameSession ? pGameSession->getCharacterConfigurationManager() : nullptr;
    return pConfiguration ? pConfiguration->getSidebarOptions() : nullptr;
}

void logWidgetOptionsFailure(const char* pWidgetName, const char* pWhat, const std::exception& Error)
{
    qCCritical(lcGamewindow) << pWidgetName << "widget:" << pWhat << "failed:" << Error.what();
}

} // namespace zarno::gamewindow
