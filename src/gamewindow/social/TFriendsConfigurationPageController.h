#pragma once

#include "gamewindow/shell/IDialogTabPage.h"
#include "shared/TQtConnectionManager.h"

#include <memory>

namespace zarno::input {
class IGameAction;
}

namespace zarno::gamewindow {

class TVisibilitySettingsModel;

// The configuration tab of the social dialog: per friend group, whether its members see the player's character
// information and account information and may inspect the character. Every change goes to the server; the rows
// follow its next settings.
class TFriendsConfigurationPageController : public IDialogTabPage
{
    Q_OBJECT
    Q_PROPERTY(QObject* friendSettings READ friendSettingsObject CONSTANT)

public:
    TFriendsConfigurationPageController();
    ~TFriendsConfigurationPageController() override;

    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession) override;
    TVisibilitySettingsModel& friendSettings() { return *m_pSettings; }

    Q_INVOKABLE void setFriendGroupSetting(
        int FriendGroupID, bool ShowCharacterInfo, bool ShowAccountInfo, bool AllowInspect);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

public Q_SLOTS:
    void showDialogTab() override;
    void hideDialogTab() override;

private:
    QObject* friendSettingsObject() const;
    void refreshSettings();

    ::shared::TQtConnectionManager m_Connections;
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    TVisibilitySettingsModel* m_pSettings = nullptr;
};

} // namespace zarno::gamewindow
