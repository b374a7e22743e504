#pragma once

#include "gamewindow/sidebars/TSidebarWidgetControllerBase.h"

#include <QString>

namespace zarno::creatures {
class TUnjustifiedPointsStorage;
}

namespace zarno::gamewindow {

// The unjustified points widget: how far the unjustified kills of the day, week and month filled towards the next
// skull, the kills each window still allows, the skull's remaining days, the open PvP situations and the images of
// the current and the next skull.
class TUnjustifiedPointsWidgetController : public TSidebarWidgetControllerBase
{
    Q_OBJECT
    Q_PROPERTY(float progressDay READ progressDay NOTIFY displayDataChanged)
    Q_PROPERTY(uint fullKillsToNextSkullDay READ fullKillsToNextSkullDay NOTIFY displayDataChanged)
    Q_PROPERTY(float progressWeek READ progressWeek NOTIFY displayDataChanged)
    Q_PROPERTY(uint fullKillsToNextSkullWeek READ fullKillsToNextSkullWeek NOTIFY displayDataChanged)
    Q_PROPERTY(float progressMonth READ progressMonth NOTIFY displayDataChanged)
    Q_PROPERTY(uint fullKillsToNextSkullMonth READ fullKillsToNextSkullMonth NOTIFY displayDataChanged)
    Q_PROPERTY(uint skullDuration READ skullDuration NOTIFY displayDataChanged)
    Q_PROPERTY(uint openPvpSituationCount READ openPvpSituationCount NOTIFY displayDataChanged)
    Q_PROPERTY(QString currentSkullSource READ currentSkullSource NOTIFY displayDataChanged)
    Q_PROPERTY(QString nextSkullSource READ nextSkullSource NOTIFY displayDataChanged)

public:
    TUnjustifiedPointsWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine);
    ~TUnjustifiedPointsWidgetController() override;

    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession) override;

    float progressDay() const;
    uint fullKillsToNextSkullDay() const;
    float progressWeek() const;
    uint fullKillsToNextSkullWeek() const;
    float progressMonth() const;
    uint fullKillsToNextSkullMonth() const;
    uint skullDuration() const;
    uint openPvpSituationCount() const;
    // Only the marks 4 and 5 are skulls worth showing here; empty otherwise.
    QString currentSkullSource() const;
    QString nextSkullSource() const;

Q_SIGNALS:
    void displayDataChanged();

public Q_SLOTS:
    void saveWidgetOptions() override;

protected Q_SLOTS:
    void onWidgetOptionsChanged() override;

private Q_SLOTS:
    void connectPlayerKillerModeChangedToDisplayDataChanged();
    void onPlayerCreatureAddedToCreatureStorage();

private:
    // The player's mark, or nothing without session or creature.
    bool playerKillerMark(quint8& Mark) const;

    std::shared_ptr<zarno::creatures::TUnjustifiedPointsStorage> m_pUnjustifiedPointsStorage;
};

} // namespace zarno::gamewindow
