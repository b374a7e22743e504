#pragma once

#include "gamewindow/sidebars/TSidebarWidgetControllerBase.h"

#include <QList>

#include <memory>

namespace zarno::questlog {
class TQuestLogStorage;
}

namespace zarno::gamewindow {

// The quest tracker sidebar widget: the tracked missions sorted by quest line and mission, fresh updates
// highlighted for five seconds, and menus to stop tracking one or all of them or to open the quest log.
class TQuestTrackerWidgetController : public TSidebarWidgetControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> questTrackerList READ questTrackerList NOTIFY questTrackerListChanged)

public:
    TQuestTrackerWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine);
    ~TQuestTrackerWidgetController() override;

    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession) override;

    QList<QObject*> questTrackerList() const { return m_QuestTrackerList; }
    bool highlightPending() const { return m_HighlightPending; }

    Q_INVOKABLE void onShowContextMenuForQuestflag(int QuestflagIDRaw);
    Q_INVOKABLE void requestOpenQuestLogDialog();
    Q_INVOKABLE void requestConfigurationContextMenu();

Q_SIGNALS:
    void questTrackerListChanged();

public Q_SLOTS:
    // The widgets manager's periodic update: moves highlights that ran out.
    void triggerUpdate();
    void saveWidgetOptions() override;

protected Q_SLOTS:
    void onWidgetOptionsChanged() override;

private Q_SLOTS:
    void onTrackedQuestFlagsChanged();

private:
    qint64 currentMilliseconds() const;
    void removeAllTrackedQuestflags();

    std::shared_ptr<zarno::questlog::TQuestLogStorage> m_pQuestLogStorage;
    QList<QObject*> m_QuestTrackerList;
    bool m_HighlightPending = false;
};

} // namespace zarno::gamewindow
