#pragma once

#include "gamewindow/sidebars/TSidebarWidgetControllerBase.h"

#include <QList>

#include <memory>

namespace zarno::prey {
class TPreyHuntingTaskStorage;
class TPreyStorage;
} // namespace zarno::prey

namespace zarno::gamewindow {

// The prey sidebar widget: the prey slots with creature, bonus, time left and automatic extension, and the
// hunting tasks with race, reward and progress. A click opens the prey dialog at the matching tab.
class TPreyWidgetController : public TSidebarWidgetControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> preyList READ preyList NOTIFY preyListChanged)
    Q_PROPERTY(bool bonusRerollpossible READ bonusRerollPossible NOTIFY bonusRerollPossibleChanged)
    Q_PROPERTY(bool lockPreyPossible READ lockPreyPossible NOTIFY lockPreyPossibleChanged)
    Q_PROPERTY(QList<QObject*> preyHuntingTaskList READ preyHuntingTaskList NOTIFY preyHuntingTaskListChanged)

public:
    TPreyWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine);
    ~TPreyWidgetController() override;

    // Rebuilds both lists from the session's storages; a slot added later shows after the next hand-over.
    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession) override;

    QList<QObject*> preyList() const { return m_PreyList; }
    bool bonusRerollPossible() const;
    bool lockPreyPossible() const;
    QList<QObject*> preyHuntingTaskList() const { return m_PreyHuntingTaskList; }

public Q_SLOTS:
    void requestOpenPreyDialog();
    void requestOpenPreyHuntingTasksDialog();
    void saveWidgetOptions() override;

Q_SIGNALS:
    void preyListChanged();
    void preyHuntingTaskListChanged();
    void bonusRerollPossibleChanged();
    void lockPreyPossibleChanged();

protected Q_SLOTS:
    void onWidgetOptionsChanged() override;

private:
    void clearLists();

    std::shared_ptr<zarno::prey::TPreyStorage> m_pPreyStorage;
    std::shared_ptr<zarno::prey::TPreyHuntingTaskStorage> m_pHuntingTaskStorage;
    QList<QObject*> m_PreyList;
    QList<QObject*> m_PreyHuntingTaskList;
};

} // namespace zarno::gamewindow
