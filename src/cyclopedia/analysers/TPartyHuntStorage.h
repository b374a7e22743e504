#pragma once

#include "cyclopedia/analysers/TPartyHuntMember.h"

#include <QHash>
#include <QObject>

#include <vector>

namespace zarno::cyclopedia {

// What the server reports for the party hunt analyser: the members' figures, the party totals, how loot is
// valued, when the party hunt session started and who leads the party. One per game session.
class TPartyHuntStorage : public QObject
{
    Q_OBJECT

public:
    using TMemberNames = QHash<quint32, QString>;

    TPartyHuntStorage();
    ~TPartyHuntStorage() override;

    // Names of a non-empty list replace the known ones; members without a name in them read "dummy_unknown".
    void setPartyHuntData(std::vector<TPartyHuntMember> Members, const TMemberNames& Names);
    std::vector<TPartyHuntMember> members() const { return m_Members; }

    // 1 leader's prices, 0 market prices.
    int lootType() const { return m_LootType; }
    void setLootType(int LootType);
    // Seconds since the epoch; 0 while there is no session.
    quint32 sessionStart() const { return m_SessionStart; }
    void setSessionStart(quint32 SessionStart);
    quint32 partyLeaderId() const { return m_PartyLeaderId; }
    void setPartyLeaderId(quint32 PartyLeaderId);

    quint64 totalGain() const { return m_TotalGain; }
    quint64 totalWaste() const { return m_TotalWaste; }
    qint64 totalBalance() const { return m_TotalBalance; }

    // The analyser's local reset: members and totals empty; loot type, session start and leader back to 0, each
    // announced only when it was not 0 already.
    void resetPartyHuntData();

Q_SIGNALS:
    void partyHuntDataChanged();
    void lootTypeChanged();
    void sessionStartChanged();
    void partyLeaderIDChanged();

private:
    void recomputeTotals();

    std::vector<TPartyHuntMember> m_Members;
    TMemberNames m_MemberNames;
    int m_LootType = 0;
    quint32 m_SessionStart = 0;
    quint32 m_PartyLeaderId = 0;
    quint64 m_TotalGain = 0;
    quint64 m_TotalWaste = 0;
    qint64 m_TotalBalance = 0;
};

} // namespace zarno::cyclopedia
