#pragma once

#include "gamewindow/shell/IDialogTabPage.h"
#include "shared/TQtConnectionManager.h"

#include <memory>

class QQmlEngine;
class QQuickItem;

namespace zarno::input {
class IGameAction;
}

namespace zarno::gamewindow {

class TFriendListSortProxyModel;
class TMessageDialogController;

// The friend list tab of the social dialog: the friends sorted by name and filtered by group. A row opens the
// friend's account on the account search tab, moves the friend to another group at once or, after a
// confirmation, ends the friendship at once; the server's next list has the last word. QML names the type and
// reads its enumerations.
class TFriendsFriendListPageController : public IDialogTabPage
{
    Q_OBJECT
    Q_PROPERTY(QObject* friendList READ friendListObject CONSTANT)
    Q_PROPERTY(EShowFilter showFilter READ showFilter WRITE setShowFilter NOTIFY showFilterChanged)

public:
    enum class EShowFilter {
        ShowAll = 0,
        ShowCloseFriends = 1,
        ShowFriends = 2,
        ShowContacts = 3,
    };
    Q_ENUM(EShowFilter)

    TFriendsFriendListPageController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem);
    ~TFriendsFriendListPageController() override;

    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession) override;
    // Shows the storage's list now: re-filtered and re-sorted.
    virtual void refreshFriendList();

    EShowFilter showFilter() const;
    void setShowFilter(EShowFilter Filter);
    TFriendListSortProxyModel& friendList() { return *m_pFriendList; }
    TMessageDialogController& unfriendConfirmationDialog() { return *m_pConfirmDialog; }

    // The friend's main character on the account search tab.
    Q_INVOKABLE void showAccountDetails(int AccountIDRaw);
    // The group choices and the unfriend entry for one friend.
    Q_INVOKABLE void showContextMenuForAccountID(int AccountIDRaw);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void showFilterChanged();

public Q_SLOTS:
    void showDialogTab() override;
    void hideDialogTab() override;

private Q_SLOTS:
    void onConfirmDialogAccepted();

private:
    QObject* friendListObject() const;
    void fillContextMenu(quint32 AccountId);
    void moveAccountToFriendGroup(quint32 AccountId, int Group);
    void showUnfriendConfirmation();

    ::shared::TQtConnectionManager m_Connections;
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    TFriendListSortProxyModel* m_pFriendList = nullptr;
    std::shared_ptr<TMessageDialogController> m_pConfirmDialog;
    // The friend waiting for the unfriend confirmation; 0 when none.
    quint32 m_PendingUnfriendAccount = 0;
};

} // namespace zarno::gamewindow
