/*
 * Keeps absolute end times for spells, spell groups and the multi-use action, and turns them into
 * remaining time and duration for the Now that a reader passes in. The setters emit their change
 * signal even when the value stays the same; readers alter nothing, and expireCooldowns is what
 * removes or resets ended blocks. Spell and rune queries combine several blocks by merging
 * intervals. The duration of a spell is looked up in the rune and spell tables, whereas group and
 * multi-use durations follow from the stored start.
 */
#include "player/TCooldownStorage.h"

#include "player/TSpellInfoStorage.h"
#include "player/tables/StaticSpellTables.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace zarno::game {

namespace {

bool cooldownStorageKnowsSpell(quint16 Spell)
{
    return staticSpellInfoTable().count(static_cast<ESpell>(Spell)) != 0;
}

// The table is keyed by the rune's object type, so finding a rune by its spell takes a scan; null
// means that no rune has this spell.
const TRuneInfo* cooldownStorageRuneOfSpell(quint16 Spell)
{
    for (const auto& Entry : staticRuneInfoTable()) {
        if (Entry.second.spell == static_cast<ESpell>(Spell)) {
            return &Entry.second;
        }
    }
    return nullptr;
}

// Uses find because operator[] would insert a missing key and does not work on a const map.
template <typename TMap> const typename TMap::mapped_type& cooldownStorageAt(const TMap& Map, quint8 Key)
{
    const auto Found = Map.find(Key);
    if (Found == Map.end()) {
        throw std::out_of_range("invalid map<K, T> key");
    }
    return Found->second;
}

} // namespace

TCooldownStorage::TCooldownStorage(
    TSpellInfoStorage* pSpellInfoStorage, TPassiveAbilityInfoStorage* pPassiveAbilityInfoStorage)
    : m_pSpellInfoStorage(pSpellInfoStorage)
    , m_pPassiveAbilityInfoStorage(pPassiveAbilityInfoStorage)
{
    // getGroupCooldowns throws for a missing group, so the groups it reads need entries before the
    // first cooldown arrives. Start and end 0 stand for an idle group.
    for (quint8 Group = 1; Group <= 10; ++Group) {
        m_GroupStarts[Group] = 0;
        m_GroupEnds[Group] = 0;
    }
}

TCooldownStorage::~TCooldownStorage() = default;

TSpellInfoStorage* TCooldownStorage::getSpellInfoStorage() const
{
    return m_pSpellInfoStorage;
}

TPassiveAbilityInfoStorage* TCooldownStorage::getPassiveAbilityInfoStorage() const
{
    return m_pPassiveAbilityInfoStorage;
}

void TCooldownStorage::updateSpellCooldownEnd(quint16 Spell, qint64 End)
{
    const auto Found = m_SpellCooldownEnds.find(Spell);
    if (Found == m_SpellCooldownEnds.end()) {
        m_SpellCooldownEnds.emplace(Spell, End);
    } else if (cooldownStorageKnowsSpell(Spell) && Found->second != End) {
        // A spell the client does not know keeps its first end until it expires.
        Found->second = End;
    }
    Q_EMIT spellOrSpellGroupCooldownChanged();
}

void TCooldownStorage::setSpellCooldownEnd(quint16 Spell, qint64 End)
{
    // Overwrites the end even for a spell the static table lacks, unlike updateSpellCooldownEnd.
    m_SpellCooldownEnds[Spell] = End;
    Q_EMIT spellOrSpellGroupCooldownChanged();
}

void TCooldownStorage::setGroupCooldown(quint8 Group, qint64 Start, qint64 End)
{
    m_GroupStarts[Group] = Start;
    m_GroupEnds[Group] = End;
    Q_EMIT spellOrSpellGroupCooldownChanged();
}

void TCooldownStorage::setMultiUseCooldown(qint64 Start, qint64 End)
{
    m_MultiUseStart = Start;
    m_MultiUseEnd = End;
    Q_EMIT multiUseCooldownChanged();
}

void TCooldownStorage::setPassiveAbilityCooldown(
    quint8 Ability, qint64 FirstDuration, qint64 SecondDuration, bool Flag, qint64 Now)
{
    // Now is stored along with the durations because expireCooldowns does not touch passive
    // abilities; the entry stays until the next call for the same ability.
    m_PassiveAbilityCooldowns[Ability] = { FirstDuration, SecondDuration, Now, Flag };
    Q_EMIT passiveAbilityCooldownChanged();
}

void TCooldownStorage::setPassiveAbilityCounter(quint8 Ability, qint32 Current, qint32 Limit)
{
    m_PassiveAbilityCounters[Ability] = { Current, Limit };
    Q_EMIT passiveAbilityCooldownChanged();
}

void TCooldownStorage::expireCooldowns(qint64 Now)
{
    bool Changed = false;
    for (auto It = m_SpellCooldownEnds.begin(); It != m_SpellCooldownEnds.end();) {
        if (It->second < Now) {
            It = m_SpellCooldownEnds.erase(It);
            Changed = true;
        } else {
            ++It;
        }
    }
    for (auto& [Group, End] : m_GroupEnds) {
        // The test for End > 0 skips idle groups, which would otherwise trigger the signal on
        // every call.
        if (End > 0 && End != Now && End < Now) {
            // Reset instead of erased, since getGroupCooldowns requires the key to exist.
            End = 0;
            m_GroupStarts[Group] = 0;
            Changed = true;
        }
    }
    if (Changed) {
        Q_EMIT spellOrSpellGroupCooldownChanged();
    }
    if (m_MultiUseEnd > 0 && m_MultiUseEnd < Now) {
        m_MultiUseStart = 0;
        m_MultiUseEnd = 0;
        Q_EMIT multiUseCooldownChanged();
    }
}

std::vector<TCooldownStorage::TSpellCooldownEntry> TCooldownStorage::getSpellCooldowns(qint64 Now) const
{
    std::vector<TSpellCooldownEntry> Entries;
    for (const auto& [Spell, End] : m_SpellCooldownEnds) {
        // Ends of spells missing from the static table are stored but not reported.
        if (End > Now && cooldownStorageKnowsSpell(Spell)) {
            Entries.push_back({ Spell, End - Now, spellDuration(Spell) });
        }
    }
    return Entries;
}

std::vector<TCooldownStorage::TGroupCooldownEntry> TCooldownStorage::getGroupCooldowns(qint64 Now) const
{
    std::vector<TGroupCooldownEntry> Entries;
    // Group 5 (conjuring) has no bar of its own.
    for (const quint8 Group : { 1, 2, 3, 4, 6, 7, 8, 9, 10 }) {
        const qint64 Start = cooldownStorageAt(m_GroupStarts, Group);
        const qint64 End = cooldownStorageAt(m_GroupEnds, Group);
        // Start 1000 and end 3000 give remaining 500 and duration 2000 at 2500. An idle group
        // gives 0 and 1, so dividing by the duration stays possible.
        Entries.push_back({ Group, std::max<qint64>(End - Now, 0), std::max<qint64>(End - Start, 1) });
    }
    return Entries;
}

TCooldownInterval TCooldownStorage::getSpellCooldown(quint16 Spell, qint64 Now) const
{
    const auto Found = m_SpellCooldownEnds.find(Spell);
    // An end equal to Now already counts as over here, although expireCooldowns still keeps the
    // entry.
    if (Found == m_SpellCooldownEnds.end() || !cooldownStorageKnowsSpell(Spell) || Found->second <= Now) {
        return {};
    }
    return { Found->second - Now, spellDuration(Spell), Found->second };
}

TCooldownInterval TCooldownStorage::getGroupCooldownState(quint8 Group, qint64 Now) const
{
    const auto FoundEnd = m_GroupEnds.find(Group);
    // A group without an entry yields an empty interval, not an exception as in getGroupCooldowns,
    // so callers can merge any group number without checking it first.
    if (FoundEnd == m_GroupEnds.end() || FoundEnd->second <= Now) {
        return {};
    }
    const auto FoundStart = m_GroupStarts.find(Group);
    const qint64 Start = FoundStart == m_GroupStarts.end() ? 0 : FoundStart->second;
    return { FoundEnd->second - Now, FoundEnd->second - Start, FoundEnd->second };
}

TCooldownInterval TCooldownStorage::getSpellCooldownIncludingGroups(quint16 Spell, qint64 Now) const
{
    const auto Info = findStaticSpellInfo(static_cast<ESpell>(Spell));
    if (!Info) {
        return {};
    }
    TCooldownInterval Interval = getSpellCooldown(Spell, Now);
    // merge changes Interval in place and returns it, which allows the chain. At 3000, a spell
    // block from 1000 to 5000 and a group block from 2000 to 6000 become remaining 3000, duration
    // 5000 and end 6000; an idle secondary group changes nothing.
    Interval.merge(getGroupCooldownState(Info->primaryGroup, Now))
        .merge(getGroupCooldownState(Info->secondaryGroup, Now));
    return Interval;
}

TCooldownInterval TCooldownStorage::getMultiUseCooldown(qint64 Now) const
{
    return { std::max<qint64>(m_MultiUseEnd - Now, 0), std::max<qint64>(m_MultiUseEnd - m_MultiUseStart, 1),
        m_MultiUseEnd };
}

TCooldownInterval TCooldownStorage::getRuneCooldown(quint16 RuneObjectTypeId, qint64 Now) const
{
    // An object that is no rune gets this interval alone. For a rune, an ended multi-use block has
    // remaining 0, so the first merge replaces it whole and its old duration and end do not leak
    // into the result.
    TCooldownInterval Interval = getMultiUseCooldown(Now);
    const auto& Runes = staticRuneInfoTable();
    const auto Found = Runes.find(RuneObjectTypeId);
    if (Found != Runes.end()) {
        const TRuneInfo& Rune = Found->second;
        Interval.merge(getSpellCooldown(static_cast<quint16>(Rune.spell), Now))
            .merge(getGroupCooldownState(Rune.primaryGroup, Now))
            .merge(getGroupCooldownState(Rune.secondaryGroup, Now));
    }
    return Interval;
}

qint64 TCooldownStorage::nextCooldownEnd(qint64 Now) const
{
    // The largest value is neutral for min and remains as the answer when no end lies after Now.
    qint64 Next = std::numeric_limits<qint64>::max();
    const auto consider = [&Next, Now](qint64 End) {
        if (End > Now) {
            Next = std::min(Next, End);
        }
    };
    // Spells missing from the static table count here too, although getSpellCooldown reports them
    // as empty.
    for (const auto& Entry : m_SpellCooldownEnds) {
        consider(Entry.second);
    }
    for (const auto& Entry : m_GroupEnds) {
        consider(Entry.second);
    }
    consider(m_MultiUseEnd);
    return Next;
}

TCooldownStorage::TPassiveAbilityCooldown TCooldownStorage::getPassiveAbilityCooldown(quint8 Ability) const
{
    const auto Found = m_PassiveAbilityCooldowns.find(Ability);
    // A stored cooldown is withheld, and zeros returned, when the static table does not list the
    // ability.
    if (Found == m_PassiveAbilityCooldowns.end() || staticPassiveAbilityInfoTable().count(Ability) == 0) {
        return {};
    }
    return Found->second;
}

TCooldownStorage::TPassiveAbilityCounter TCooldownStorage::getPassiveAbilityCounter(quint8 Ability) const
{
    const auto Found = m_PassiveAbilityCounters.find(Ability);
    if (Found == m_PassiveAbilityCounters.end() || staticPassiveAbilityInfoTable().count(Ability) == 0) {
        return {};
    }
    return Found->second;
}

qint64 TCooldownStorage::spellDuration(quint16 Spell) const
{
    // The rune's own cooldown takes precedence; the spell tables are asked only when no rune has
    // the spell.
    if (const TRuneInfo* pRune = cooldownStorageRuneOfSpell(Spell)) {
        return pRune->cooldown;
    }
    // With the server's modifications when the client's table is there.
    const auto Info = m_pSpellInfoStorage ? m_pSpellInfoStorage->findSpellInfo(static_cast<ESpell>(Spell))
                                          : findStaticSpellInfo(static_cast<ESpell>(Spell));
    // A spell found in neither table has duration 0.
    return Info ? Info->cooldown : 0;
}

void TCooldownStorage::update(const qint64& Now)
{
    m_LastFrameTime = Now;
}

} // namespace zarno::game
