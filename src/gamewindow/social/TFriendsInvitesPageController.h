/*
 * Declares the page behind a three-list tab: QML reads the lists as constant object properties,
 * picks the visible one through shownListType and opens row menus through the invokable methods.
 * The list objects live as long as the page and only their contents change, which is why those
 * properties need no notify signal.
 */
#pragma once

#include "gamewindow/shell/IDialogTabPage.h"
#include "shared/TQtConnectionManager.h"

#include <memory>

namespace zarno::input {
class IGameAction;
}

namespace zarno::gamewindow {

class TBlacklistModel;
class TInviteListModel;

// The invites tab of the social dialog: received and sent invites and the blacklist. Every answer goes to the
// server; the lists change when its new lists arrive. QML names the type and reads its enumerations.
class TFriendsInvitesPageController : public IDialogTabPage
{
    Q_OBJECT
    Q_PROPERTY(QObject* receivedInvites READ receivedInvitesObject CONSTANT)
    Q_PROPERTY(QObject* sentInvites READ sentInvitesObject CONSTANT)
    Q_PROPERTY(QObject* blacklist READ blacklistObject CONSTANT)
    Q_PROPERTY(EShownListType shownListType READ shownListType WRITE setShownListType NOTIFY shownListTypeChanged)

public:
    // QML sees these values through Q_ENUM.
    enum EShownListType {
        ReceivedInvites = 0,
        SentInvites = 1,
        Blacklist = 2,
    };
    Q_ENUM(EShownListType)

    TFriendsInvitesPageController();
    ~TFriendsInvitesPageController() override;

    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession) override;

    EShownListType shownListType() const { return m_ShownListType; }
    // Emits shownListTypeChanged only when the value differs, so a binding that writes the same
    // type back causes no loop.
    void setShownListType(EShownListType Type);
    // These references stay valid for the page's lifetime, as the constructor creates the models
    // and nothing replaces them.
    TInviteListModel& receivedInvitesModel() { return *m_pReceivedInvites; }
    TInviteListModel& sentInvitesModel() { return *m_pSentInvites; }
    TBlacklistModel& blacklistModel() { return *m_pBlacklist; }

    // The menu methods take the account id as uint, the type in which TInviteListModel hands out
    // its accountID role.
    Q_INVOKABLE void showContextMenuForSentInvite(uint InvitedAccountID);
    Q_INVOKABLE void showContextMenuForReceivedInvite(uint InvitedAccountID);
    Q_INVOKABLE void showContextMenuForBlacklistedAccount(uint BlacklistedAccountID);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void shownListTypeChanged();

public Q_SLOTS:
    void showDialogTab() override;
    void hideDialogTab() override;

private:
    QObject* receivedInvitesObject() const;
    QObject* sentInvitesObject() const;
    QObject* blacklistObject() const;
    void refreshInvites();
    void refreshBlacklist();

    ::shared::TQtConnectionManager m_Connections;
    // Null until a session is connected and again after a null one is passed in.
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    // The three models are owned through the QObject parent, not through these pointers.
    TInviteListModel* m_pReceivedInvites = nullptr;
    TInviteListModel* m_pSentInvites = nullptr;
    TBlacklistModel* m_pBlacklist = nullptr;
    EShownListType m_ShownListType = ReceivedInvites;
};

} // namespace zarno::gamewindow
