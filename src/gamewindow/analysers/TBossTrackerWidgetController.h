#pragma once

#include "gamewindow/analysers/TBossTrackerSortProxyModel.h"
#include "gamewindow/sidebars/TSidebarWidgetControllerWithFocusHandling.h"

namespace zarno::input {
class TEventFilterManager;
}

namespace zarno::gamewindow {

// The boss cooldowns widget: the bosses the server reports with the time until each can be fought again, sorted
// by remaining cooldown or by name and narrowed by a name filter. Its name filter takes the keyboard, hence the
// focus handling; the widgets manager moves its list's clock once per frame.
class TBossTrackerWidgetController : public TSidebarWidgetControllerWithFocusHandling
{
    Q_OBJECT
    Q_PROPERTY(QObject* bosses READ bosses CONSTANT)
    Q_PROPERTY(bool hasUnlockedAnyBosses READ hasUnlockedAnyBosses NOTIFY bossCountChanged)

public:
    TBossTrackerWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine,
        std::shared_ptr<zarno::input::TEventFilterManager> pEventFilterManager);
    ~TBossTrackerWidgetController() override;

    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession) override;
    TBossTrackerModel& bossTrackerModel() { return m_pBossTrackerProxy->bossTrackerModel(); }
    TBossTrackerSortProxyModel& bossTrackerProxy() { return *m_pBossTrackerProxy; }

    QObject* bosses() const { return m_pBossTrackerProxy; }
    bool hasUnlockedAnyBosses() const;

    Q_INVOKABLE void requestWidgetConfigurationMenu();
    Q_INVOKABLE void requestFilterByBossName(QString Filter);
    Q_INVOKABLE void requestOpenBosstiary(int BossRaceID);

Q_SIGNALS:
    // The widget's actions travel on its own signal of the base's name; connect this one.
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void bossCountChanged();

public Q_SLOTS:
    void saveWidgetOptions() override;

protected Q_SLOTS:
    void onWidgetOptionsChanged() override;

private Q_SLOTS:
    void onBossTrackingEntriesChanged();

private:
    void chooseSortKey(TBossTrackerSortProxyModel::EBossTrackerSortKey SortKey);

    // Child of the controller, so it goes with it.
    TBossTrackerSortProxyModel* m_pBossTrackerProxy;
};

} // namespace zarno::gamewindow
