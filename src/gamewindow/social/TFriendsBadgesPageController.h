#pragma once

#include "gamewindow/shell/IDialogTabPage.h"
#include "shared/TQtConnectionManager.h"

#include <memory>

namespace zarno::input {
class IGameAction;
}

namespace zarno::gamewindow {

class TAccountBadgesSortProxyModel;

// The badges tab of the social dialog: every badge of the account, filtered, and whether other players see each
// unlocked one. QML names the type and reads its enumerations.
class TFriendsBadgesPageController : public IDialogTabPage
{
    Q_OBJECT
    Q_PROPERTY(EBadgeFilter badgeFilter READ badgeFilter WRITE setBadgeFilter NOTIFY badgeFilterChanged)
    Q_PROPERTY(QObject* badges READ badgesObject CONSTANT)

public:
    enum EBadgeFilter {
        ShowAll = 0,
        ShowLocked = 1,
        ShowUnlocked = 2,
        ShowPublic = 3,
        ShowHidden = 4,
    };
    Q_ENUM(EBadgeFilter)

    TFriendsBadgesPageController();
    ~TFriendsBadgesPageController() override;

    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession) override;

    EBadgeFilter badgeFilter() const;
    void setBadgeFilter(EBadgeFilter Filter);
    TAccountBadgesSortProxyModel& badges() { return *m_pBadges; }

    // Asks the server; the row follows its next badge list.
    Q_INVOKABLE void updateBadgeVisibility(uint BadgeID, bool ShouldBeVisibleForOthers);

Q_SIGNALS:
    void badgeFilterChanged();
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

public Q_SLOTS:
    void showDialogTab() override;
    void hideDialogTab() override;

private:
    QObject* badgesObject() const;
    void refreshBadges();

    ::shared::TQtConnectionManager m_Connections;
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    TAccountBadgesSortProxyModel* m_pBadges = nullptr;
};

} // namespace zarno::gamewindow
