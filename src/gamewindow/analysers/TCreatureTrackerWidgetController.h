#pragma once

#include "gamewindow/sidebars/TSidebarWidgetControllerBase.h"

#include <QObject>

#include <memory>

namespace zarno::gamewindow {

class TCreatureTrackerModel;
class TCreatureTrackerSortProxyModel;

// The bestiary and bosstiary tracker widget: one document for both, the mode deciding which tracked creatures it
// lists, whether bosses show their cooldowns and which options entry keeps its size and sort order. It owns the
// sorted list the widgets manager hands it.
class TCreatureTrackerWidgetController : public TSidebarWidgetControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QObject* trackedCreatures READ trackedCreatures CONSTANT)
    Q_PROPERTY(EWidgetMode widgetMode READ widgetMode CONSTANT)

public:
    enum EWidgetMode {
        Bestiary = 0,
        Bosstiary = 1,
    };
    Q_ENUM(EWidgetMode)

    // Takes ownership of the proxy; without one the widget makes its own.
    TCreatureTrackerWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine, EWidgetMode Mode,
        TCreatureTrackerSortProxyModel* pProxyModel = nullptr);
    ~TCreatureTrackerWidgetController() override;

    EWidgetMode widgetMode() const { return m_Mode; }
    QObject* trackedCreatures() const;
    // Never null.
    TCreatureTrackerSortProxyModel* proxyModel() const { return m_pProxyModel; }
    TCreatureTrackerModel& trackerModel() const;

    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession) override;

    Q_INVOKABLE void requestOpenBestiary();
    Q_INVOKABLE void requestContextMenu(uint RaceID, QString RaceName);
    Q_INVOKABLE void requestWidgetConfigurationMenu();
    Q_INVOKABLE void requestOpenBestiaryEntry(uint RaceID);

public Q_SLOTS:
    void saveWidgetOptions() override;

protected Q_SLOTS:
    void onWidgetOptionsChanged() override;

private Q_SLOTS:
    void onTrackedCreaturesChanged();
    void onBossCooldownsChanged();

private:
    void publishOpenCyclopedia(uint RaceID);
    void chooseSorting(qint32 Criterion, qint32 Order);

    const EWidgetMode m_Mode;
    // A child of the controller: it goes after the widget's item, which shows it.
    TCreatureTrackerSortProxyModel* m_pProxyModel = nullptr;
};

} // namespace zarno::gamewindow
