#pragma once

#include "gamewindow/sidebars/TSidebarWidgetControllerBase.h"
#include "shared/TMilliseconds.h"

#include <QVariant>

#include <memory>

namespace zarno::gamewindow {

class TImbuedObjectsSortFilterProxyModel;

// The imbuement tracker widget: the player's imbued objects with the time their imbuements have left. It owns the
// filtered list the widgets manager hands it.
class TImbuementTrackerWidgetController : public TSidebarWidgetControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QVariant imbuedObjectsModel READ imbuedObjectsModel CONSTANT)

public:
    // Takes ownership of the proxy; without one the widget makes its own.
    TImbuementTrackerWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine,
        TImbuedObjectsSortFilterProxyModel* pProxyModel = nullptr);
    ~TImbuementTrackerWidgetController() override;

    QVariant imbuedObjectsModel() const;
    // Never null.
    TImbuedObjectsSortFilterProxyModel* proxyModel() const { return m_pProxyModel; }
    // The per-frame countdown of the imbued objects' remaining times.
    void updateImbuedObjects(::shared::TMilliseconds Now);

    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession) override;

public Q_SLOTS:
    void saveWidgetOptions() override;

protected Q_SLOTS:
    void onWidgetOptionsChanged() override;

private:
    // A child of the controller: it goes after the widget's item, which shows it.
    TImbuedObjectsSortFilterProxyModel* m_pProxyModel = nullptr;
};

} // namespace zarno::gamewindow
