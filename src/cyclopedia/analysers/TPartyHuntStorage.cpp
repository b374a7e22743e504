/*
 * Keeps the latest party hunt report and derives from it the names, balances and totals that the
 * analyser shows. The setters compare before they store, so a repeated value raises no signal.
 * Derived values are rebuilt before partyHuntDataChanged goes out, so listeners read finished
 * records.
 */
#include "cyclopedia/analysers/TPartyHuntStorage.h"

#include "shared/SaturatingNumbers.h"

#include <algorithm>

namespace zarno::cyclopedia {

TPartyHuntStorage::TPartyHuntStorage() = default;

TPartyHuntStorage::~TPartyHuntStorage() = default;

void TPartyHuntStorage::setPartyHuntData(std::vector<TPartyHuntMember> Members, const TMemberNames& Names)
{
    bool NamesChanged = false;
    if (!Names.isEmpty() && Names != m_MemberNames) {
        m_MemberNames = Names;
        NamesChanged = true;
    }
    // An empty report drops the names too, so a later report without names cannot pick up stale
    // ones.
    if (Members.empty()) {
        m_MemberNames.clear();
    }
    // New records come without names (those are the table's), so the figures alone tell a repeated report.
    if (!NamesChanged && Members.size() == m_Members.size()
        && std::equal(Members.begin(), Members.end(), m_Members.begin(),
            [](const TPartyHuntMember& New, const TPartyHuntMember& Stored) { return New.sameFiguresAs(Stored); })) {
        // Resetting a storage that is already empty also ends here, without a signal.
        return;
    }
    m_Members = std::move(Members);
    recomputeTotals();
    Q_EMIT partyHuntDataChanged();
}

void TPartyHuntStorage::setLootType(int LootType)
{
    if (LootType != m_LootType) {
        m_LootType = LootType;
        Q_EMIT lootTypeChanged();
    }
}

void TPartyHuntStorage::setSessionStart(quint32 SessionStart)
{
    if (SessionStart != m_SessionStart) {
        m_SessionStart = SessionStart;
        Q_EMIT sessionStartChanged();
    }
}

void TPartyHuntStorage::setPartyLeaderId(quint32 PartyLeaderId)
{
    if (PartyLeaderId != m_PartyLeaderId) {
        m_PartyLeaderId = PartyLeaderId;
        recomputeTotals();
        Q_EMIT partyLeaderIDChanged();
    }
}

void TPartyHuntStorage::resetPartyHuntData()
{
    setPartyHuntData({}, {});
    setLootType(0);
    setSessionStart(0);
    setPartyLeaderId(0);
}

void TPartyHuntStorage::recomputeTotals()
{
    m_TotalGain = 0;
    m_TotalWaste = 0;
    m_TotalBalance = 0;
    for (TPartyHuntMember& Member : m_Members) {
        const auto Name = m_MemberNames.constFind(Member.characterId);
        // A gain of 100 with a waste of 250 gives a balance of -150.
        Member.name = Name != m_MemberNames.constEnd() ? *Name : qtTrId("dummy_unknown");
        // Figures from the wire may lie beyond what 64 bits hold as sums or differences: held at the limits.
        Member.balance = zarno::shared::saturatingDifference<qint64>(Member.gain, Member.waste);
        m_TotalGain = zarno::shared::saturatingAdd(m_TotalGain, Member.gain);
        m_TotalWaste = zarno::shared::saturatingAdd(m_TotalWaste, Member.waste);
        // Sums the balances already held at the limits, so with extreme figures the total can
        // differ from total gain minus total waste.
        m_TotalBalance = zarno::shared::saturatingAdd(m_TotalBalance, Member.balance);
    }
}

} // namespace zarno::cyclopedia
