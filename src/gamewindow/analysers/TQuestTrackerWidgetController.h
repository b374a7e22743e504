#pragma once

#include "gamewindow/sidebars/TSidebarWidgetControllerBase.h"

namespace zarno::gamewindow {

// The quest tracker sidebar widget: the frame in which the tracked quests will be listed; the widgets manager
// drives it once per frame.
class TQuestTrackerWidgetController : public TSidebarWidgetControllerBase
{
    Q_OBJECT

public:
    TQuestTrackerWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine);
    ~TQuestTrackerWidgetController() override;

    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession) override;

public Q_SLOTS:
    void saveWidgetOptions() override;
    // The per-frame update; nothing is due per frame while the widget lists no quests.
    void triggerUpdate();

protected Q_SLOTS:
    void onWidgetOptionsChanged() override;
};

} // namespace zarno::gamewindow
