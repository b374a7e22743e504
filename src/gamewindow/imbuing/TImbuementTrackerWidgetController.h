#pragma once

#include "gamewindow/sidebars/TSidebarWidgetControllerBase.h"
#include "shared/TMilliseconds.h"

#include <QObject>

#include <memory>

namespace zarno::config {
struct TImbuementTrackerWidgetOptions;
}

namespace zarno::gamewindow {

class TImbuedObjectsSortFilterProxyModel;

// The imbuement tracker widget: the player's imbued objects with the time their imbuements have left, filtered by
// the time classes its options menu switches; a click on an object offers that inventory slot's actions. It owns
// the filtered list the widgets manager hands it.
class TImbuementTrackerWidgetController : public TSidebarWidgetControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QObject* imbuedObjectsModel READ imbuedObjectsModel CONSTANT)

public:
    // Takes ownership of the proxy; without one the widget makes its own.
    TImbuementTrackerWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine,
        TImbuedObjectsSortFilterProxyModel* pProxyModel = nullptr);
    ~TImbuementTrackerWidgetController() override;

    QObject* imbuedObjectsModel() const;
    // Never null.
    TImbuedObjectsSortFilterProxyModel* proxyModel() const { return m_pProxyModel; }
    // The per-frame countdown of the imbued objects' remaining times.
    void updateImbuedObjects(::shared::TMilliseconds Now);

    // The rows come with the durations storage's next change, not from binding.
    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession) override;

public Q_SLOTS:
    // The mouse button and modifiers are not evaluated: every click offers the same actions.
    void onObjectClicked(int SlotIDRaw, int MouseButtonRaw, int KeyboardModifiersRaw);
    void optionsContextMenu();
    void onImbuedObjectsChanged();
    void saveWidgetOptions() override;

protected Q_SLOTS:
    void onWidgetOptionsChanged() override;

private:
    void invertOption(bool zarno::config::TImbuementTrackerWidgetOptions::*pSwitch);

    // A child of the controller: it goes after the widget's item, which shows it.
    TImbuedObjectsSortFilterProxyModel* m_pProxyModel = nullptr;
};

} // namespace zarno::gamewindow
