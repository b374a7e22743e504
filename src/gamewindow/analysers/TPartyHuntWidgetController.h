#pragma once

#include "gamewindow/analysers/TPartyHuntMembersListModel.h"
#include "gamewindow/analysers/TPartyHuntMembersListModelSortFilterProxy.h"
#include "gamewindow/sidebars/TSidebarWidgetControllerBase.h"

#include <QString>
#include <QTimer>
#include <QVariant>

namespace zarno::cyclopedia {
class TPartyHuntStorage;
}

namespace zarno::game {
class TPremiumTimeStorage;
}

namespace zarno::gamewindow {

// The party hunt analyser widget: the session's length (its clock runs only while the player is in a party), the
// loot type, the party's totals and one line per member, with the resets, the loot type choice and a summary for
// the clipboard in its menu.
class TPartyHuntWidgetController : public TSidebarWidgetControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QString sessionLengthString READ sessionLengthString NOTIFY sessionLengthChanged)
    Q_PROPERTY(QString lootTypeString READ lootTypeString NOTIFY lootTypeChanged)
    Q_PROPERTY(qulonglong totalGain READ totalGain NOTIFY partyHuntDataChanged)
    Q_PROPERTY(qulonglong totalWaste READ totalWaste NOTIFY partyHuntDataChanged)
    Q_PROPERTY(qlonglong totalBalance READ totalBalance NOTIFY partyHuntDataChanged)
    Q_PROPERTY(QVariant partyMemberModel READ partyMemberModel CONSTANT)

public:
    static constexpr int SessionClockIntervalMilliseconds = 7000;

    TPartyHuntWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine);
    ~TPartyHuntWidgetController() override;

    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession) override;
    void setPremiumTimeStorage(std::shared_ptr<zarno::game::TPremiumTimeStorage> pPremiumTimeStorage);

    QString sessionLengthString() const;
    QString lootTypeString() const;
    qulonglong totalGain() const;
    qulonglong totalWaste() const;
    qlonglong totalBalance() const;
    QVariant partyMemberModel() const;
    // The text the menu's copy entry puts on the clipboard; empty without a storage.
    QString summaryText() const;
    bool isSessionClockRunning() const { return m_SessionClockTimer.isActive(); }

Q_SIGNALS:
    void sessionLengthChanged();
    void partyHuntDataChanged();
    void lootTypeChanged();

public Q_SLOTS:
    void requestConfigurationContextMenu();
    void saveWidgetOptions() override;
    void onPartyHuntDataChanged();
    void onPartyLeaderIDChanged();

protected Q_SLOTS:
    void onWidgetOptionsChanged() override;

private Q_SLOTS:
    void tryConnectToPlayerPartyStateSignal();
    void onPlayerPartyFlagChagned();

private:
    quint32 currentTime() const;
    quint32 currentClockTime() const;
    quint32 sessionLengthSeconds() const;
    bool isPlayerInParty() const;
    void resetLocally();
    void fillContextMenu();

    QTimer m_SessionClockTimer;
    TPartyHuntMembersListModel m_MembersModel;
    TPartyHuntMembersListModelSortFilterProxy m_MembersProxy { &m_MembersModel };
    std::shared_ptr<zarno::cyclopedia::TPartyHuntStorage> m_pPartyHuntStorage;
    quint32 m_FrozenClockTime = 0;
    std::shared_ptr<zarno::game::TPremiumTimeStorage> m_pPremiumTimeStorage;
};

} // namespace zarno::gamewindow
