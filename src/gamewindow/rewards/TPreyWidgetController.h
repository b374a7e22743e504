#pragma once

#include "gamewindow/sidebars/TSidebarWidgetControllerBase.h"

namespace zarno::gamewindow {

// The prey sidebar widget: the frame in which the prey slots will be listed.
class TPreyWidgetController : public TSidebarWidgetControllerBase
{
    Q_OBJECT

public:
    TPreyWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine);
    ~TPreyWidgetController() override;

    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession) override;

public Q_SLOTS:
    void saveWidgetOptions() override;

protected Q_SLOTS:
    void onWidgetOptionsChanged() override;
};

} // namespace zarno::gamewindow
