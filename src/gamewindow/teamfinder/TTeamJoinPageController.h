/*
 * Exposes the team list and the premium state to the user interface as properties, and takes its
 * dependencies through setters that may be called before the page is shown. The slots serve both
 * user clicks and the signals connected in showDialogTab.
 */
#pragma once

#include "gamewindow/shell/IDialogTabPage.h"
#include "gamewindow/teamfinder/TTeamsListSortProxyModel.h"
#include "shared/TQtConnectionManager.h"

#include <memory>

namespace zarno::cyclopedia {
class TCyclopediaMapStaticDataStorage;
}
namespace zarno::game {
class TPremiumTimeStorage;
}
namespace zarno::input {
class IGameAction;
}
namespace zarno::teamfinder {
class TTeamFinderStorage;
}

namespace zarno::gamewindow {

// The seeker's page of the team finder: lists, filters and sorts the teams the server offers and asks to join or
// leave them. A tab of the social dialog.
class TTeamJoinPageController : public IDialogTabPage
{
    Q_OBJECT
    Q_PROPERTY(bool hasPremium READ hasPremium NOTIFY premiumTimeChanged)
    Q_PROPERTY(QObject* teamsList READ teamsListObject CONSTANT)

public:
    TTeamJoinPageController();
    ~TTeamJoinPageController() override;

    // Keeps the session and resets the filters.
    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession) override;
    void setPremiumTimeStorage(std::shared_ptr<zarno::game::TPremiumTimeStorage> pPremiumTimeStorage);
    void setMapStaticDataStorage(
        std::shared_ptr<zarno::cyclopedia::TCyclopediaMapStaticDataStorage> pMapStaticDataStorage);

    bool hasPremium() const;
    TTeamsListSortProxyModel& teamsList() { return *m_pTeamsList; }

Q_SIGNALS:
    // The page does not open the store itself; whoever is connected to this signal receives the
    // action.
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void premiumTimeChanged();

public Q_SLOTS:
    void showDialogTab() override;
    void hideDialogTab() override;

    void onJoinLeaveTeamClicked(uint TeamIDRaw, uint CurrentStatusRaw);
    void getPremiumClicked();
    // Runs on the handler's signal and is also called directly by showDialogTab; without a session
    // or handler it does nothing.
    void onTeamLisUpdateAvailable();
    void onTeamsChanged();

private:
    QObject* teamsListObject() { return m_pTeamsList; }
    void initialiseFiltersFromPlayer();
    void fillJoinLeaveMenu(quint16 TeamId, qint32 CurrentStatus);

    ::shared::TQtConnectionManager m_Connections;
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    std::shared_ptr<zarno::game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    std::shared_ptr<zarno::cyclopedia::TCyclopediaMapStaticDataStorage> m_pMapStaticDataStorage;
    // Fetched anew from the session at each showDialogTab and null if there is no session;
    // hideDialogTab keeps it.
    std::shared_ptr<zarno::teamfinder::TTeamFinderStorage> m_pTeamFinderStorage;
    // Created in the constructor as a Qt child of this page, which therefore deletes it; valid for
    // the page's whole life.
    TTeamsListSortProxyModel* m_pTeamsList = nullptr;
    ::shared::TQtConnectionManager m_PremiumConnections;
};

} // namespace zarno::gamewindow
