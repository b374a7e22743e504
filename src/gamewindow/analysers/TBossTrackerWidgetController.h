#pragma once

#include "gamewindow/analysers/TBossTrackerModel.h"
#include "gamewindow/sidebars/TSidebarWidgetControllerWithFocusHandling.h"

namespace zarno::input {
class TEventFilterManager;
}

namespace zarno::gamewindow {

// The boss cooldowns widget: the bosses the server reports with the time until each can be fought again. Its
// name filter takes the keyboard, hence the focus handling; the widgets manager moves its list's clock once per frame.
class TBossTrackerWidgetController : public TSidebarWidgetControllerWithFocusHandling
{
    Q_OBJECT

public:
    TBossTrackerWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine,
        std::shared_ptr<zarno::input::TEventFilterManager> pEventFilterManager);
    ~TBossTrackerWidgetController() override;

    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession) override;
    TBossTrackerModel& bossTrackerModel() { return m_BossTrackerModel; }

Q_SIGNALS:
    // The widget's actions travel on its own signal of the base's name; connect this one.
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

public Q_SLOTS:
    void saveWidgetOptions() override;

protected Q_SLOTS:
    void onWidgetOptionsChanged() override;

private:
    TBossTrackerModel m_BossTrackerModel;
};

} // namespace zarno::gamewindow
