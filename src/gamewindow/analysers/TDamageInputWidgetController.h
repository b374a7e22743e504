#pragma once

#include "gamewindow/sidebars/TSidebarWidgetControllerBase.h"

namespace zarno::gamewindow {

// The damage input analyser sidebar widget: the frame in which the damage taken will be shown.
class TDamageInputWidgetController : public TSidebarWidgetControllerBase
{
    Q_OBJECT

public:
    TDamageInputWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine);
    ~TDamageInputWidgetController() override;

    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession) override;

public Q_SLOTS:
    void saveWidgetOptions() override;

protected Q_SLOTS:
    void onWidgetOptionsChanged() override;
};

} // namespace zarno::gamewindow
