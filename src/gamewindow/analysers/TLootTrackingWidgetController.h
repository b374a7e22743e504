#pragma once

#include "gamewindow/sidebars/TSidebarWidgetControllerBase.h"

namespace zarno::gamewindow {

// The loot tracker sidebar widget: the frame in which the tracked objects will be listed.
class TLootTrackingWidgetController : public TSidebarWidgetControllerBase
{
    Q_OBJECT

public:
    TLootTrackingWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine);
    ~TLootTrackingWidgetController() override;

    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession) override;

public Q_SLOTS:
    void saveWidgetOptions() override;

protected Q_SLOTS:
    void onWidgetOptionsChanged() override;
};

} // namespace zarno::gamewindow
