/*
 * Keeps the prey slots as shared objects and routes each per-slot update to the one whose index
 * equals the given id. A state setter wipes the slot, fills in the values that belong to the new
 * state, sets the state and then strikes the id from the pending set; data too thin for the
 * requested state leaves the slot inactive instead. Prices and the wildcard balance live here
 * rather than in the slots, and the two "possible" answers are computed from them on request. The
 * active creatures' races are read out of the slots, and the hunting-task races are handed into
 * them.
 */
#include "prey/TPreyStorage.h"

#include "cyclopedia/RaceTables.h"
#include "prey/PreyClock.h"
#include "prey/TPreyData.h"

#include <utility>

namespace zarno::prey {

namespace {

// Ids run from 0 to 2; an id of 3 already finds no slot.
constexpr TPreyId PreySlotCount = 3;

} // namespace

TPreyStorage::TPreyStorage(std::shared_ptr<::shared::IClockService> pClockService)
    : m_pClockService(std::move(pClockService))
{
    registerPreyMetaTypes();
    // Pushing in ascending id order is what makes the vector index equal the slot id, which slotOf
    // relies on. Every id also starts out pending, so the data counts as incomplete until each
    // slot has been given a state.
    for (TPreyId PreyId = 0; PreyId < PreySlotCount; ++PreyId) {
        m_Slots.push_back(std::make_shared<TPreyData>(PreyId));
        m_PendingSlots.insert(PreyId);
    }
}

TPreyStorage::~TPreyStorage() = default;

// Gives a null pointer for an id beyond the last slot, so callers test the result before use. The
// storage keeps ownership.
TPreyData* TPreyStorage::slotOf(TPreyId PreyId) const
{
    return PreyId < m_Slots.size() ? m_Slots[PreyId].get() : nullptr;
}

qint64 TPreyStorage::nowSeconds() const
{
    return preyNowSeconds(m_pClockService);
}

void TPreyStorage::setTimeUntilFreeListReroll(TPreyId PreyId, qint64 Seconds)
{
    if (auto* pSlot = slotOf(PreyId)) {
        // The slot gets the current time together with the remaining seconds, unlike setTimeLeft,
        // which passes the bare duration.
        pSlot->setTimeUntilFreeListReroll(Seconds, nowSeconds());
    }
}

void TPreyStorage::setTimeLeft(TPreyId PreyId, qint64 Seconds)
{
    if (auto* pSlot = slotOf(PreyId)) {
        pSlot->setTimeLeft(Seconds);
    }
}

void TPreyStorage::setAutomaticExtendType(TPreyId PreyId, EPreyAutomaticExtendType Type)
{
    if (auto* pSlot = slotOf(PreyId)) {
        pSlot->setAutomaticExtendType(Type);
    }
}

void TPreyStorage::setLocked(TPreyId PreyId, EPreyUnlockOption UnlockOption)
{
    auto* pSlot = slotOf(PreyId);
    if (!pSlot) {
        return;
    }
    // Clearing has to come before the setters below, as it would otherwise wipe what they have
    // just stored.
    pSlot->clearSlotData();
    // A slot that cannot be unlocked at all is shown as an empty one.
    if (UnlockOption != EPreyUnlockOption::None) {
        pSlot->setUnlockOption(UnlockOption);
        pSlot->setState(EPreyState::Locked);
    } else {
        pSlot->setState(EPreyState::Inactive);
    }
    // An unknown id returned earlier and so is never marked; the inactive fallback does count as
    // received.
    markPreyDataReceived(PreyId);
}

void TPreyStorage::setInactive(TPreyId PreyId)
{
    auto* pSlot = slotOf(PreyId);
    if (!pSlot) {
        return;
    }
    pSlot->clearSlotData();
    pSlot->setState(EPreyState::Inactive);
    markPreyDataReceived(PreyId);
}

void TPreyStorage::setActive(TPreyId PreyId, EPreyBonusType BonusType, quint16 BonusValue, quint8 BonusGrade,
    const TPreyMonsterInformation& Monster)
{
    auto* pSlot = slotOf(PreyId);
    if (!pSlot) {
        return;
    }
    pSlot->clearSlotData();
    // Without a bonus type the creature is dropped too: the slot stays cleared and inactive, and
    // activePreyRaces skips it.
    if (BonusType != EPreyBonusType::None) {
        pSlot->setBonus(BonusType, BonusValue, BonusGrade);
        pSlot->setMonsterInformation(Monster);
        pSlot->setState(EPreyState::Active);
    } else {
        pSlot->setState(EPreyState::Inactive);
    }
    markPreyDataReceived(PreyId);
}

void TPreyStorage::setGridSelection(TPreyId PreyId, const std::vector<TPreyMonsterInformation>& Monsters)
{
    auto* pSlot = slotOf(PreyId);
    if (!pSlot) {
        return;
    }
    pSlot->clearSlotData();
    // An empty list would leave nothing to choose from, so the slot becomes inactive.
    if (!Monsters.empty()) {
        pSlot->setMonsterList(Monsters);
        pSlot->setState(EPreyState::GridSelection);
    } else {
        pSlot->setState(EPreyState::Inactive);
    }
    markPreyDataReceived(PreyId);
}

void TPreyStorage::setGridSelectionChangeMonster(TPreyId PreyId, EPreyBonusType BonusType, quint16 BonusValue,
    quint8 BonusGrade, const std::vector<TPreyMonsterInformation>& Monsters)
{
    auto* pSlot = slotOf(PreyId);
    if (!pSlot) {
        return;
    }
    pSlot->clearSlotData();
    // Both parts are required. A list of nine creatures with bonus type None ends as inactive, and
    // so does a valid bonus with an empty list; neither half is kept.
    if (!Monsters.empty() && BonusType != EPreyBonusType::None) {
        pSlot->setBonus(BonusType, BonusValue, BonusGrade);
        pSlot->setMonsterList(Monsters);
        pSlot->setState(EPreyState::GridSelectionChangeMonster);
    } else {
        pSlot->setState(EPreyState::Inactive);
    }
    markPreyDataReceived(PreyId);
}

// Takes race ids where the grid selection takes full creature records, and fills the slot's race
// list instead of its monster list.
void TPreyStorage::setBestiarySelection(TPreyId PreyId, const std::vector<zarno::cyclopedia::TMonsterRaceID>& Races)
{
    auto* pSlot = slotOf(PreyId);
    if (!pSlot) {
        return;
    }
    pSlot->clearSlotData();
    if (!Races.empty()) {
        pSlot->setMonsterRaceList(Races);
        pSlot->setState(EPreyState::BestiarySelection);
    } else {
        pSlot->setState(EPreyState::Inactive);
    }
    markPreyDataReceived(PreyId);
}

void TPreyStorage::setBestiarySelectionChangeMonster(TPreyId PreyId, EPreyBonusType BonusType, quint16 BonusValue,
    quint8 BonusGrade, const std::vector<zarno::cyclopedia::TMonsterRaceID>& Races)
{
    auto* pSlot = slotOf(PreyId);
    if (!pSlot) {
        return;
    }
    pSlot->clearSlotData();
    if (!Races.empty() && BonusType != EPreyBonusType::None) {
        pSlot->setBonus(BonusType, BonusValue, BonusGrade);
        pSlot->setMonsterRaceList(Races);
        pSlot->setState(EPreyState::BestiarySelectionChangeMonster);
    } else {
        pSlot->setState(EPreyState::Inactive);
    }
    markPreyDataReceived(PreyId);
}

int TPreyStorage::markPreyDataReceived(TPreyId PreyId)
{
    // Erasing an absent id is harmless, so repeated updates of a slot are fine: the first mark of
    // slot 1 returns 1, the next returns 0.
    return static_cast<int>(m_PendingSlots.erase(PreyId));
}

bool TPreyStorage::isPreyDataComplete() const
{
    return m_PendingSlots.empty();
}

std::vector<std::shared_ptr<TPreyData>> TPreyStorage::preyDatas() const
{
    // The vector is a copy but its pointers are shared, so later updates to a slot show through a
    // list fetched earlier.
    return m_Slots;
}

void TPreyStorage::setListRerollPrice(quint32 Price)
{
    if (Price != m_ListRerollPrice) {
        m_ListRerollPrice = Price;
        Q_EMIT listRerollPriceChanged();
    }
}

quint32 TPreyStorage::listRerollPrice() const
{
    return m_ListRerollPrice;
}

void TPreyStorage::setBonusRerollPrice(quint32 Price)
{
    if (Price != m_BonusRerollPrice) {
        m_BonusRerollPrice = Price;
        Q_EMIT bonusRerollPriceChanged();
        // Sent whenever the price changes, even if the answer stays the same: with 5 wildcards,
        // going from price 1 to 2 keeps it true. Listeners should read the value again rather than
        // toggle.
        Q_EMIT bonusRerollPossibleChanged();
    }
}

quint32 TPreyStorage::bonusRerollPrice() const
{
    return m_BonusRerollPrice;
}

bool TPreyStorage::bonusRerollPossible() const
{
    // An exact balance is enough: 5 wildcards cover a price of 5 but not 6. Before any price or
    // balance is set this is 0 >= 0, hence true.
    return m_PreyWildcardAmount >= m_BonusRerollPrice;
}

void TPreyStorage::setChoosePreyPrice(quint32 Price)
{
    if (Price != m_ChoosePreyPrice) {
        m_ChoosePreyPrice = Price;
        Q_EMIT choosePreyPriceChanged();
        Q_EMIT choosePreyPossibleChanged();
    }
}

quint32 TPreyStorage::choosePreyPrice() const
{
    return m_ChoosePreyPrice;
}

bool TPreyStorage::choosePreyPossible() const
{
    return m_PreyWildcardAmount >= m_ChoosePreyPrice;
}

void TPreyStorage::setPreyWildcardAmount(quint32 Amount)
{
    if (Amount != m_PreyWildcardAmount) {
        m_PreyWildcardAmount = Amount;
        Q_EMIT preyWildcardAmountChanged();
        // The balance is one side of both comparisons, so both answers are announced, after the
        // new amount is stored.
        Q_EMIT bonusRerollPossibleChanged();
        Q_EMIT choosePreyPossibleChanged();
    }
}

quint32 TPreyStorage::preyWildcardAmount() const
{
    return m_PreyWildcardAmount;
}

TPreyStorage::TRaceIdSet TPreyStorage::activePreyRaces() const
{
    TRaceIdSet Races;
    const auto& Table = zarno::cyclopedia::monsterRaceTable();
    for (const auto& pSlot : m_Slots) {
        if (pSlot->state() != EPreyState::Active) {
            continue;
        }
        const QString Name = pSlot->monsterInformation().name;
        // Stays 0 when no table entry matches. As the result is a set, two unmatched creatures
        // leave a single 0, and callers must not take 0 for a found race.
        zarno::cyclopedia::TMonsterRaceID RaceId = 0;
        for (const auto& Race : Table) {
            // The first entry with the name wins; the scan runs through the table once per active
            // slot.
            if (Race.name.compare(Name, Qt::CaseInsensitive) == 0) {
                RaceId = Race.raceId;
                break;
            }
        }
        Races.insert(RaceId);
    }
    return Races;
}

void TPreyStorage::setHuntingTaskRaces(const TRaceIdSet& Races)
{
    // Every slot receives the same set, whatever its state.
    for (const auto& pSlot : m_Slots) {
        pSlot->setHuntingTaskRaces(Races);
    }
}

} // namespace zarno::prey
