#pragma once

#include "gamewindow/sidebars/TSidebarWidgetControllerBase.h"

#include <exception>
#include <memory>
#include <utility>

namespace zarno::config {
class TSidebarOptions;
}

namespace zarno::game {
class IGameSession;
}

namespace zarno::gamewindow {

// The sidebar options of the session's character; empty without session or configuration.
std::shared_ptr<zarno::config::TSidebarOptions> sidebarOptionsOfSession(
    const std::shared_ptr<zarno::game::IGameSession>& pGameSession);

// The widget's record with its current size and maximized state written in; the widget's own settings stay.
template <typename TOptions> TOptions withWidgetSize(TOptions Options, const TSidebarWidgetControllerBase& Widget)
{
    Options.contentHeight = Widget.maximizedContentHeight();
    Options.contentMaximized = Widget.isMaximized();
    return Options;
}

// Writing and applying options are reached from Qt's event loop: a failure is logged with the widget's name and
// the options stay as they were.
void logWidgetOptionsFailure(const char* pWidgetName, const char* pWhat, const std::exception& Error);

template <typename TCall> void guardedWidgetOptionsCall(const char* pWidgetName, const char* pWhat, TCall&& Call)
{
    try {
        std::forward<TCall>(Call)();
    } catch (const std::exception& Error) {
        logWidgetOptionsFailure(pWidgetName, pWhat, Error);
    }
}

} // namespace zarno::gamewindow
