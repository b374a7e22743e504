/*
 * Shows the stored visibility settings per friend group and sends the player's changes to the
 * server. Showing the page loads the stored settings, follows visibilitySettingsChanged and
 * requests current ones; hiding it ends the connection. A change is not written to the model or
 * the storage here, so the rows stay as they are until the storage reports new settings.
 */
#include "gamewindow/social/TFriendsConfigurationPageController.h"

#include "friends/TFriendsProtocolMessageHandler.h"
#include "friends/TFriendsStorage.h"
#include "gamewindow/GamewindowLogging.h"
#include "gamewindow/social/TVisibilitySettingsModel.h"
#include "sessioninterface/IGameSession.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace zarno::gamewindow {

TFriendsConfigurationPageController::TFriendsConfigurationPageController()
    : IDialogTabPage(nullptr)
    , m_pSettings(new TVisibilitySettingsModel(this))
{
}

TFriendsConfigurationPageController::~TFriendsConfigurationPageController()
{
    m_Connections.disconnectAll();
}

void TFriendsConfigurationPageController::connectToGameSession(
    std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    m_pGameSession = std::move(pGameSession);
}

void TFriendsConfigurationPageController::showDialogTab()
{
    const auto pFriends = m_pGameSession ? m_pGameSession->getFriendsStorage() : nullptr;
    if (!pFriends) {
        return;
    }
    // Showing the page twice without hiding it would otherwise leave two connections and refresh
    // the rows twice per change.
    m_Connections.disconnectAll();
    m_Connections.add(connect(pFriends.get(), &zarno::friends::TFriendsStorage::visibilitySettingsChanged, this,
        &TFriendsConfigurationPageController::refreshSettings));
    refreshSettings();
    m_pGameSession->getFriendsProtocolMessageHandler()->requestVisibilitySettings();
}

void TFriendsConfigurationPageController::hideDialogTab()
{
    m_Connections.disconnectAll();
}

void TFriendsConfigurationPageController::refreshSettings()
{
    const auto pFriends = m_pGameSession ? m_pGameSession->getFriendsStorage() : nullptr;
    if (!pFriends) {
        return;
    }
    // A copy, so the sorting below leaves the order in the storage untouched.
    auto Settings = pFriends->visibilitySettings();
    // Closest friends first.
    std::stable_sort(Settings.begin(), Settings.end(),
        [](const zarno::friends::TVisibilitySetting& Left, const zarno::friends::TVisibilitySetting& Right) {
            // Descending by the enumeration's number: groups 1, 3, 2 become 3, 2, 1. The stable
            // sort keeps entries of the same group in their stored order.
            return static_cast<int>(Left.friendGroup) > static_cast<int>(Right.friendGroup);
        });
    m_pSettings->setItems(Settings);
}

// The three flags travel as one setting, so a caller that changes one of them must pass the
// current values of the other two.
void TFriendsConfigurationPageController::setFriendGroupSetting(
    int FriendGroupID, bool ShowCharacterInfo, bool ShowAccountInfo, bool AllowInspect)
{
    const auto pHandler = m_pGameSession ? m_pGameSession->getFriendsProtocolMessageHandler() : nullptr;
    if (!pHandler) {
        return;
    }
    zarno::friends::TVisibilitySetting Setting;
    // The cast accepts any number; an unsuitable group shows up only as an exception from the
    // handler.
    Setting.friendGroup = static_cast<zarno::friends::EFriendGroup>(FriendGroupID);
    Setting.showCharacterInfo = ShowCharacterInfo;
    Setting.showAccountInfo = ShowAccountInfo;
    Setting.allowInspect = AllowInspect;
    // QML calls this method, and Qt does not support exceptions passing through its call
    // machinery, so they end here.
    try {
        pHandler->setVisibilitySettings(Setting);
    } catch (const std::exception& Error) {
        // A group the server does not know is refused here, not sent.
        qCCritical(lcGamewindow) << "Friends configuration: the setting was not sent:" << Error.what();
    }
}

QObject* TFriendsConfigurationPageController::friendSettingsObject() const
{
    return m_pSettings;
}

} // namespace zarno::gamewindow
