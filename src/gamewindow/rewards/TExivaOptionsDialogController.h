#pragma once

#include "exivaoptions/TExivaOptionFlags.h"
#include "gamewindow/shell/TDialogControllerBase.h"
#include "shared/TQtConnectionManager.h"

#include <QString>

#include <memory>

namespace zarno::exivaoptions {
class TExivaOptionsStorage;
}

namespace zarno::game {
class IGameSession;
}

namespace zarno::input {
class IGameAction;
}

namespace zarno::gamewindow {

class TMessageDialogController;

// Who may locate the character with the exiva spell: everyone, or the chosen groups and the two whitelists. The
// view edits the dialog's own copy of the six switches; the whitelists are read from the storage every time.
// Apply publishes the complete new state; the dialog shows it once the server's answer reaches the storage.
class TExivaOptionsDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(bool allowEveryone READ allowEveryone WRITE setAllowEveryone NOTIFY allowEveryoneChanged)
    Q_PROPERTY(bool allowGuild READ allowGuild WRITE setAllowGuild NOTIFY allowedGroupsChanged)
    Q_PROPERTY(bool allowParty READ allowParty WRITE setAllowParty NOTIFY allowedGroupsChanged)
    Q_PROPERTY(bool allowVIPs READ allowVIPs WRITE setAllowVIPs NOTIFY allowedGroupsChanged)
    Q_PROPERTY(bool allowCharacterWhitelist READ allowCharacterWhitelist WRITE setAllowCharacterWhitelist NOTIFY
            allowedGroupsChanged)
    Q_PROPERTY(
        bool allowGuildWhitelist READ allowGuildWhitelist WRITE setAllowGuildWhitelist NOTIFY allowedGroupsChanged)
    Q_PROPERTY(QString characterWhitelist READ characterWhitelist NOTIFY characterWhitelistChanged)
    Q_PROPERTY(QString guildWhitelist READ guildWhitelist NOTIFY guildWhitelistChanged)

public:
    TExivaOptionsDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem);
    ~TExivaOptionsDialogController() override;

    // The primary session, or null when there is none; closes the dialog and shows the new session's options.
    void setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession);
    std::shared_ptr<zarno::game::IGameSession> gameSession() const { return m_pGameSession; }
    TMessageDialogController& noticeDialog() const { return *m_pNoticeDialog; }

    bool allowEveryone() const { return m_Flags.AllowEveryone; }
    bool allowGuild() const { return m_Flags.AllowGuild; }
    bool allowParty() const { return m_Flags.AllowParty; }
    bool allowVIPs() const { return m_Flags.AllowVIPs; }
    bool allowCharacterWhitelist() const { return m_Flags.AllowCharacterWhitelist; }
    bool allowGuildWhitelist() const { return m_Flags.AllowGuildWhitelist; }
    void setAllowEveryone(bool Allow);
    void setAllowGuild(bool Allow);
    void setAllowParty(bool Allow);
    void setAllowVIPs(bool Allow);
    void setAllowCharacterWhitelist(bool Allow);
    void setAllowGuildWhitelist(bool Allow);
    // One name per line, each line ended: an empty list reads as one line break. Empty without a storage.
    QString characterWhitelist() const;
    QString guildWhitelist() const;

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void showDialog() override;
    void closeDialog() override;
    void closeButtonClicked();
    void applyButtonClicked(QString CharacterWhitelistString, QString GuildWhitelistString);
    void onAllowEveryoneChanged();
    void onAllowedGroupsChanged();

Q_SIGNALS:
    void allowEveryoneChanged();
    void allowedGroupsChanged();
    void characterWhitelistChanged();
    void guildWhitelistChanged();
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

protected:
    void createDialogItem() override;

private:
    void setAllowedGroupFlag(bool zarno::exivaoptions::TExivaOptionFlags::*pFlag, bool Allow);

    ::shared::TQtConnectionManager m_StorageConnections;
    std::shared_ptr<TMessageDialogController> m_pNoticeDialog;
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    std::shared_ptr<zarno::exivaoptions::TExivaOptionsStorage> m_pStorage;
    zarno::exivaoptions::TExivaOptionFlags m_Flags;
};

} // namespace zarno::gamewindow
