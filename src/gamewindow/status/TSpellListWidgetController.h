#pragma once

#include "gamewindow/sidebars/TSidebarWidgetControllerBase.h"
#include "gamewindow/status/TSpellListDataModelSortFilterProxy.h"

#include <QVariant>

namespace zarno::game {
class TSpellInfoStorage;
}

namespace zarno::gamewindow {

// The spell list widget: the spells sorted and filtered, the selected one's details, and the filters in its menu,
// saved with the widget's size in the character's sidebar options.
class TSpellListWidgetController : public TSidebarWidgetControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QVariant spellListModel READ spellListModel CONSTANT)

public:
    TSpellListWidgetController(
        zarno::game::TSpellInfoStorage* pSpellInfoStorage, QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine);
    ~TSpellListWidgetController() override;

    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession) override;

    QVariant spellListModel() const;
    TSpellListDataModelSortFilterProxy& spellListProxy() { return m_SpellListProxy; }

public Q_SLOTS:
    void onShowContextMenu();
    void saveWidgetOptions() override;

protected Q_SLOTS:
    void onWidgetOptionsChanged() override;

private:
    void fillContextMenu();

    ::shared::TQtConnectionManager m_Connections;
    TSpellListDataModelSortFilterProxy m_SpellListProxy;
};

} // namespace zarno::gamewindow
