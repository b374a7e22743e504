#pragma once

#include "gamewindow/sidebars/TSidebarWidgetControllerBase.h"

#include <QVariant>

#include <memory>

namespace zarno::gamewindow {

class TCreatureTrackerModel;
class TCreatureTrackerSortProxyModel;

// The bestiary and bosstiary tracker widget: one document for both, the mode deciding which creatures it tracks
// and which options it keeps. It owns the sorted list the widgets manager hands it. QML names the type and reads
// its enumerations.
class TCreatureTrackerWidgetController : public TSidebarWidgetControllerBase
{
    Q_OBJECT
    Q_PROPERTY(int widgetMode READ widgetMode CONSTANT)
    Q_PROPERTY(QVariant creatureTrackerModel READ creatureTrackerModel CONSTANT)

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

    int widgetMode() const { return m_Mode; }
    QVariant creatureTrackerModel() const;
    // Never null.
    TCreatureTrackerSortProxyModel* proxyModel() const { return m_pProxyModel; }
    TCreatureTrackerModel& trackerModel() const;

    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession) override;

public Q_SLOTS:
    void saveWidgetOptions() override;

protected Q_SLOTS:
    void onWidgetOptionsChanged() override;

private:
    const EWidgetMode m_Mode;
    // A child of the controller: it goes after the widget's item, which shows it.
    TCreatureTrackerSortProxyModel* m_pProxyModel = nullptr;
};

} // namespace zarno::gamewindow
