#pragma once

#include "config/widgets/TBattleListOptions.h"

#include <QSortFilterProxyModel>

#include <memory>

namespace zarno::creatures {
class TCreatureStorage;
}

namespace zarno::game {
class IGameSession;
}

namespace zarno::gamewindow {

// One battle list's view of the shared rows: hides what the list does not show (creatures outside the view, or
// non-members in a party view, and the creatures its filter keys name) and orders the rest by its sort keys, the
// creature id breaking the last tie. Re-filters and re-sorts by itself when the rows change.
class TBattleListDataModelSortFilterProxy : public QSortFilterProxyModel
{
public:
    explicit TBattleListDataModelSortFilterProxy(QObject* pParent = nullptr);
    ~TBattleListDataModelSortFilterProxy() override;

    // Takes the session's creature storage (none without a session) and filters and sorts anew.
    void setGameSession(const std::shared_ptr<zarno::game::IGameSession>& pGameSession);
    // Filters and sorts anew only when the options differ from the ones held.
    void setBattleListWidgetOptions(const zarno::config::TBattleListOptions& Options);
    const zarno::config::TBattleListOptions& battleListWidgetOptions() const { return m_Options; }

protected:
    bool filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const override;
    bool lessThan(const QModelIndex& Left, const QModelIndex& Right) const override;

private:
    zarno::config::TBattleListOptions m_Options;
    std::shared_ptr<zarno::creatures::TCreatureStorage> m_pCreatureStorage;
};

} // namespace zarno::gamewindow
