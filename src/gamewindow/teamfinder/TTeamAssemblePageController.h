#pragma once

#include "gamewindow/shell/IDialogTabPage.h"
#include "gamewindow/shell/TMessageDialogController.h"
#include "gamewindow/teamfinder/TActivitiesSortProxyModel.h"
#include "gamewindow/teamfinder/TTeamMembersSortProxyModel.h"
#include "shared/TQtConnectionManager.h"
#include "teamfinder/TTeamSettings.h"

#include <memory>

class QQmlEngine;
class QQuickItem;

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

// The leader's page of the team finder: chooses an activity, edits the team settings, starts, updates and unlists
// the team and answers the characters that asked to join. A tab of the social dialog.
class TTeamAssemblePageController : public IDialogTabPage
{
    Q_OBJECT
    Q_PROPERTY(bool hasPremium READ hasPremium NOTIFY premiumTimeChanged)
    Q_PROPERTY(bool assemblyStarted READ assemblyStarted NOTIFY assemblyStartedChanged)
    Q_PROPERTY(QString activityName READ activityName NOTIFY assemblyStartedChanged)
    Q_PROPERTY(bool isInParty READ isInParty CONSTANT)
    Q_PROPERTY(QObject* teamSettings READ teamSettingsObject CONSTANT)
    Q_PROPERTY(QObject* activityList READ activityListObject CONSTANT)
    Q_PROPERTY(QObject* teamMembers READ teamMembersObject CONSTANT)

public:
    TTeamAssemblePageController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem);
    ~TTeamAssemblePageController() override;

    // Only kept: the page takes the session's team finder when it is shown.
    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession) override;
    void setPremiumTimeStorage(std::shared_ptr<zarno::game::TPremiumTimeStorage> pPremiumTimeStorage);
    void setMapStaticDataStorage(
        std::shared_ptr<zarno::cyclopedia::TCyclopediaMapStaticDataStorage> pMapStaticDataStorage);

    bool hasPremium() const;
    bool assemblyStarted() const;
    QString activityName() const;
    bool isInParty() const;
    zarno::teamfinder::TTeamSettings& teamSettings() { return m_TeamSettings; }
    TActivitiesSortProxyModel& activityList() { return *m_pActivityList; }
    TTeamMembersSortProxyModel& teamMembers() { return *m_pTeamMembers; }
    TMessageDialogController& messageDialog() { return m_MessageDialog; }

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void premiumTimeChanged();
    void assemblyStartedChanged();

public Q_SLOTS:
    void showDialogTab() override;
    void hideDialogTab() override;

    // The row of the activity list as the view shows it.
    void onStartAssembleTeamClicked(int ActivityRowIndex);
    void onUpdateTeamSettingsClicked();
    void onUnlistTeamClicked();
    void onEditMemberStatusClicked(uint CharacterIDRaw, uint CurrentStatusRaw);
    void getPremiumClicked();
    // 2 without a session.
    uint getLeaderlevel();
    void onTeamParametersChanged();
    void onTeamMembersChanged();
    void onOwnTeamUpdateAvailable();

private:
    QObject* teamSettingsObject() { return &m_TeamSettings; }
    QObject* activityListObject() { return m_pActivityList; }
    QObject* teamMembersObject() { return m_pTeamMembers; }
    // Shows the errors in the page's message dialog; true when there were none.
    bool settingsAreValid();
    void startAssembleTeam(int ActivityRowIndex);
    void fillMemberMenu(quint32 CharacterId, qint32 CurrentStatus);

    ::shared::TQtConnectionManager m_Connections;
    TMessageDialogController m_MessageDialog;
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    std::shared_ptr<zarno::game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    std::shared_ptr<zarno::cyclopedia::TCyclopediaMapStaticDataStorage> m_pMapStaticDataStorage;
    std::shared_ptr<zarno::teamfinder::TTeamFinderStorage> m_pTeamFinderStorage;
    zarno::teamfinder::TTeamSettings m_TeamSettings;
    TActivitiesSortProxyModel* m_pActivityList = nullptr;
    TTeamMembersSortProxyModel* m_pTeamMembers = nullptr;
    ::shared::TQtConnectionManager m_PremiumConnections;
};

} // namespace zarno::gamewindow
