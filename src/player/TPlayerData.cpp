/*
 * Stores the character's values and turns setter calls into a deferred signal. Most setters go
 * through change(), a few compare by themselves, and a real difference starts a zero-interval
 * timer whose handler emits playerDataChanged and then checks for a drop to low hit points.
 * Getters read the members directly, so a caller sees a new value before its signal is sent.
 * Vocation and promotion are stored without a request, while the known-spell methods request a
 * notification on every call.
 */
#include "player/TPlayerData.h"

#include "gameactions/actions/client/TGameActionTakeAutomaticScreenshot.h"

#include <algorithm>
#include <stdexcept>

namespace zarno::game {

namespace {

// min(100, Value * 100 / Maximum) in unsigned 32-bit arithmetic, as the bars show it.
quint8 playerDataPercent(qint32 Value, qint32 Maximum)
{
    // Without a maximum there is nothing to divide by; this is the state before the first values
    // arrive.
    if (Maximum == 0) {
        return 0;
    }
    // Multiplying first keeps the fraction that integer division would lose: 45 of 1200 gives 4500
    // / 1200 = 3, rounded down.
    const quint32 Percent = static_cast<quint32>(Value) * 100U / static_cast<quint32>(Maximum);
    // The cap has to come before the narrowing: 3000 of 1000 gives 300, which as a quint8 would
    // turn into 44 instead of 100.
    return static_cast<quint8>(std::min<quint32>(100U, Percent));
}

} // namespace

TPlayerData::TPlayerData()
{
    // A single-shot timer is already inactive when its timeout is emitted, so a change made by a
    // listener during the signal can start another round.
    m_NotificationTimer.setSingleShot(true);
    m_NotificationTimer.setInterval(0);
    QObject::connect(&m_NotificationTimer, &QTimer::timeout, this, &TPlayerData::onNotificationTimer);
    // These entries fix the set of valid skill types. getSkill and setSkill throw for a type
    // without an entry, so a new skill constant must be listed here too.
    for (const int SkillType : { SKILL_MAGIC_LEVEL, SKILL_AXE, SKILL_CLUB, SKILL_DISTANCE, SKILL_FIST, SKILL_SHIELDING,
             SKILL_SWORD, SKILL_FISHING, SKILL_CRITICAL_HIT_CHANCE, SKILL_CRITICAL_EXTRA_DAMAGE, SKILL_LIFE_LEECH,
             SKILL_MANA_LEECH }) {
        m_Skills.emplace(SkillType, TSkillValue());
    }
}

TPlayerData::~TPlayerData() = default;

// Compares before assigning, so writing an equal value causes no signal. T needs operator==, and
// the comparison is exact for doubles. Member has to belong to this object, because the
// notification is requested for it.
template <typename T> void TPlayerData::change(T& Member, const T& Value)
{
    if (Member == Value) {
        return;
    }
    Member = Value;
    requestNotification();
}

// Starts the timer only from idle, which merges any number of changes into one signal. Qt timers
// can be started only from the thread their object lives in, so the setters have to be called
// there as well.
void TPlayerData::requestNotification()
{
    // A running timer already covers this change.
    if (!m_NotificationTimer.isActive()) {
        m_NotificationTimer.start(0);
    }
}

void TPlayerData::onNotificationTimer()
{
    Q_EMIT playerDataChanged();
    // Read after the signal, so a directly connected listener that alters hit points also affects
    // this check.
    const quint8 Percent = getHitpointPercent();
    // All three conditions must hold: the percentage is below the saved one, it is under 4, and
    // some hit points remain. With a maximum of 1000, a fall from 50 to 30 goes from 5 to 3
    // percent and publishes the action; a fall from 39 to 35 stays at 3 and does not. A fall to 5
    // gives 0 percent but still counts, since the test for zero uses the hit points themselves.
    if (Percent < m_SavedHitpointPercent && Percent < 4 && static_cast<quint32>(getHitpoints()) != 0) {
        Q_EMIT publishGameAction(
            std::make_shared<zarno::input::TGameActionTakeAutomaticScreenshot>(SCREENSHOT_EVENT_LOW_HITPOINTS));
    }
}

qint32 TPlayerData::getHitpoints() const
{
    return m_Hitpoints;
}

qint32 TPlayerData::getMaxHitpoints() const
{
    return m_MaxHitpoints;
}

qint32 TPlayerData::getMana() const
{
    return m_Mana;
}

qint32 TPlayerData::getMaxMana() const
{
    return m_MaxMana;
}

quint8 TPlayerData::getSoulpoints() const
{
    return m_Soulpoints;
}

TPlayerSpeed TPlayerData::getSpeed() const
{
    return m_Speed;
}

qint64 TPlayerData::getExperience() const
{
    return m_Experience;
}

quint16 TPlayerData::getLevel() const
{
    return m_Level;
}

quint8 TPlayerData::getLevelPercent() const
{
    return m_LevelPercent;
}

const TExperienceGainFactors& TPlayerData::getExperienceGainFactors() const
{
    // The reference leads to the live member, so a later setter call changes what its holder sees.
    return m_ExperienceGainFactors;
}

qint32 TPlayerData::getFreeCapacity() const
{
    return m_FreeCapacity;
}

qint32 TPlayerData::getTotalCapacity() const
{
    return m_TotalCapacity;
}

qint32 TPlayerData::getBaseCapacity() const
{
    return m_BaseCapacity;
}

TSkillValue TPlayerData::getSkill(int SkillType) const
{
    const auto Found = m_Skills.find(SkillType);
    if (Found == m_Skills.end()) {
        // For example, type 5 has no entry and ends here; a known skill that was never set returns
        // zeros.
        throw std::out_of_range("invalid map<K, T> key");
    }
    return Found->second;
}

TSkillValue TPlayerData::getOnslaught() const
{
    return m_Onslaught;
}

TSkillValue TPlayerData::getRuse() const
{
    return m_Ruse;
}

TSkillValue TPlayerData::getMomentum() const
{
    return m_Momentum;
}

TSkillValue TPlayerData::getTranscendence() const
{
    return m_Transcendence;
}

const IPlayerDataProvider::TDamageTypeValues& TPlayerData::getDamageTypeValues() const
{
    return m_DamageTypeValues;
}

qint32 TPlayerData::getStaminaMinutes() const
{
    return m_StaminaMinutes;
}

qint64 TPlayerData::getFoodSeconds() const
{
    return m_FoodSeconds;
}

qint32 TPlayerData::getOfflineTrainingMinutes() const
{
    return m_OfflineTrainingMinutes;
}

qint64 TPlayerData::getStoreXpBoostSeconds() const
{
    return m_StoreXpBoostSeconds;
}

bool TPlayerData::getXpBoostButtonFlag() const
{
    return m_XpBoostButtonFlag;
}

void TPlayerData::setHitpoints(qint32 Hitpoints)
{
    // Must run before change(), which overwrites the old hit points. Each call replaces the saved
    // percentage, so the later comparison is with the state just before the latest call, not with
    // the last signal.
    m_SavedHitpointPercent = getHitpointPercent();
    change(m_Hitpoints, Hitpoints);
}

void TPlayerData::setMaxHitpoints(qint32 MaxHitpoints)
{
    change(m_MaxHitpoints, MaxHitpoints);
}

void TPlayerData::setFreeCapacity(qint32 Capacity)
{
    change(m_FreeCapacity, Capacity);
}

void TPlayerData::setTotalCapacity(qint32 Capacity)
{
    change(m_TotalCapacity, Capacity);
}

void TPlayerData::setBaseCapacity(qint32 Capacity)
{
    change(m_BaseCapacity, Capacity);
}

void TPlayerData::setExperience(qint64 Experience)
{
    change(m_Experience, Experience);
}

void TPlayerData::setLevel(quint16 Level)
{
    change(m_Level, Level);
}

void TPlayerData::setLevelPercent(quint8 LevelPercent)
{
    change(m_LevelPercent, LevelPercent);
}

void TPlayerData::setExperienceGainFactors(double Base, double LowLevelBonus, double StoreBoost, double HuntingFactor)
{
    TExperienceGainFactors& Factors = m_ExperienceGainFactors;
    // TExperienceGainFactors has no operator==, so change() cannot be used and the fields are
    // compared here. A field added to the struct must join this test, or a change in it alone
    // would be dropped.
    if (Factors.Base == Base && Factors.LowLevelBonus == LowLevelBonus && Factors.StoreBoost == StoreBoost
        && Factors.HuntingFactor == HuntingFactor) {
        return;
    }
    Factors = { Base, LowLevelBonus, StoreBoost, HuntingFactor };
    requestNotification();
}

void TPlayerData::setMana(qint32 Mana)
{
    change(m_Mana, Mana);
}

void TPlayerData::setMaxMana(qint32 MaxMana)
{
    change(m_MaxMana, MaxMana);
}

void TPlayerData::setSoulpoints(quint8 Soulpoints)
{
    change(m_Soulpoints, Soulpoints);
}

void TPlayerData::setCurrentSpeed(quint16 Speed)
{
    // Passes the stored base speed back in, so only the current speed differs.
    setSpeed(Speed, m_Speed.BaseSpeed);
}

void TPlayerData::setBaseSpeed(quint16 BaseSpeed)
{
    setSpeed(m_Speed.Speed, BaseSpeed);
}

void TPlayerData::setSpeed(quint16 Speed, quint16 BaseSpeed)
{
    // TPlayerSpeed has no operator== either, hence the comparison by field.
    if (m_Speed.Speed == Speed && m_Speed.BaseSpeed == BaseSpeed && m_Speed.BaseSpeedCopy == BaseSpeed
        && m_Speed.Factor == 0.0) {
        return;
    }
    // The base speed fills two fields and the factor is always 0: a speed of 220 over a base of
    // 200 is stored as (220, 200, 200, 0).
    m_Speed = { Speed, BaseSpeed, BaseSpeed, 0.0 };
    requestNotification();
}

void TPlayerData::setStaminaMinutes(qint32 Minutes)
{
    change(m_StaminaMinutes, Minutes);
}

void TPlayerData::setFoodSeconds(qint64 Seconds)
{
    change(m_FoodSeconds, Seconds);
}

void TPlayerData::setOfflineTrainingMinutes(qint32 Minutes)
{
    change(m_OfflineTrainingMinutes, Minutes);
}

std::vector<quint32> TPlayerData::getPlayerStates() const
{
    return m_PlayerStates;
}

void TPlayerData::setPlayerStates(const std::vector<quint32>& States)
{
    // Vectors compare in order, so the same states in another sequence count as a change and are
    // announced.
    change(m_PlayerStates, States);
}

bool TPlayerData::isFighting() const
{
    return std::find(m_PlayerStates.begin(), m_PlayerStates.end(), PLAYER_STATE_FIGHTING) != m_PlayerStates.end();
}

quint32 TPlayerData::getAttackMode() const
{
    return m_AttackMode;
}

void TPlayerData::setAttackMode(quint32 AttackMode)
{
    change(m_AttackMode, AttackMode);
}

bool TPlayerData::getChaseMode() const
{
    return m_ChaseMode;
}

void TPlayerData::setChaseMode(bool ChaseMode)
{
    change(m_ChaseMode, ChaseMode);
}

bool TPlayerData::getSecureMode() const
{
    return m_SecureMode;
}

void TPlayerData::setSecureMode(bool SecureMode)
{
    change(m_SecureMode, SecureMode);
}

bool TPlayerData::getExportModeButtonFlag() const
{
    return m_ExportModeButtonFlag;
}

void TPlayerData::setExportModeButtonFlag(bool Flag)
{
    change(m_ExportModeButtonFlag, Flag);
}

void TPlayerData::setPvpMode(quint32 PvpMode)
{
    change(m_PvpMode, PvpMode);
}

quint32 TPlayerData::getPvpMode() const
{
    return m_PvpMode;
}

quint8 TPlayerData::getVocation() const
{
    return m_Vocation;
}

void TPlayerData::setVocation(quint8 Vocation)
{
    // Bypasses change(), so this call alone starts no notification.
    m_Vocation = Vocation;
}

bool TPlayerData::isPromoted() const
{
    return m_Promoted;
}

void TPlayerData::setPromoted(bool Promoted)
{
    m_Promoted = Promoted;
}

std::set<quint16> TPlayerData::getBlessings() const
{
    return m_Blessings;
}

void TPlayerData::setBlessings(const std::set<quint16>& Blessings)
{
    change(m_Blessings, Blessings);
}

bool TPlayerData::hasAdventurerBlessing() const
{
    return m_Blessings.count(1) != 0;
}

quint32 TPlayerData::getBlessingCompletion() const
{
    return m_BlessingCompletion;
}

void TPlayerData::setBlessingCompletion(quint32 Completion)
{
    change(m_BlessingCompletion, Completion);
}

void TPlayerData::setStoreXpBoostSeconds(qint64 Seconds)
{
    change(m_StoreXpBoostSeconds, Seconds);
}

void TPlayerData::setXpBoostButtonFlag(bool Flag)
{
    change(m_XpBoostButtonFlag, Flag);
}

void TPlayerData::setBankGoldBalance(qint64 Balance)
{
    change(m_BankGoldBalance, Balance);
}

qint64 TPlayerData::getBankGoldBalance() const
{
    return m_BankGoldBalance;
}

void TPlayerData::setInventoryGoldBalance(qint64 Balance)
{
    change(m_InventoryGoldBalance, Balance);
}

qint64 TPlayerData::getInventoryGoldBalance() const
{
    return m_InventoryGoldBalance;
}

qint64 TPlayerData::getTotalGoldBalance() const
{
    // Computed on each call, so there is no stored total to keep in step with the two balances.
    return m_BankGoldBalance + m_InventoryGoldBalance;
}

void TPlayerData::setGuildBankGoldBalance(qint64 Balance)
{
    // Zero is also the initial balance, so only this flag tells a received balance of 0 from one
    // that never arrived.
    m_HasGuildBankGoldBalance = true;
    change(m_GuildBankGoldBalance, Balance);
}

qint64 TPlayerData::getGuildBankGoldBalance() const
{
    return m_GuildBankGoldBalance;
}

bool TPlayerData::hasGuildBankGoldBalance() const
{
    return m_HasGuildBankGoldBalance;
}

bool TPlayerData::getCapacityWarningFlag() const
{
    return m_CapacityWarningFlag;
}

void TPlayerData::setCapacityWarningFlag(bool Flag)
{
    change(m_CapacityWarningFlag, Flag);
}

bool TPlayerData::getRewardWallAccessFlag() const
{
    return m_RewardWallAccessFlag;
}

void TPlayerData::setRewardWallAccessFlag(bool Flag)
{
    change(m_RewardWallAccessFlag, Flag);
}

const std::unordered_set<quint16>& TPlayerData::getKnownSpells() const
{
    // Refers to the live set, which clearKnownSpells empties in place; copy it to keep the old
    // list.
    return m_KnownSpells;
}

void TPlayerData::clearKnownSpells()
{
    // Clearing and then adding 30 spells before control returns to the event loop still gives one
    // signal, as the timer is already running.
    m_KnownSpells.clear();
    requestNotification();
}

void TPlayerData::addKnownSpell(quint16 Spell)
{
    m_KnownSpells.insert(Spell);
    requestNotification();
}

quint8 TPlayerData::getHitpointPercent() const
{
    // Goes through the virtual getters, so a subclass that overrides them also changes the
    // percentage.
    return playerDataPercent(getHitpoints(), getMaxHitpoints());
}

quint8 TPlayerData::getManaPercent() const
{
    return playerDataPercent(getMana(), getMaxMana());
}

quint8 TPlayerData::getMagicShieldPercent() const
{
    return playerDataPercent(getMagicShield(), getMaxMagicShield());
}

void TPlayerData::setSkill(int SkillType, double Value, double BaseValue, double LoyaltyValue, double Progress)
{
    // Uses find because operator[] would silently create an entry for an unknown type.
    const auto Found = m_Skills.find(SkillType);
    if (Found == m_Skills.end()) {
        throw std::out_of_range("invalid map<K, T> key");
    }
    // The four numbers are compared and replaced as one value, so a difference in any of them
    // announces the skill.
    change(Found->second, TSkillValue { Value, BaseValue, LoyaltyValue, Progress });
}

void TPlayerData::setMagicShield(qint32 MagicShield)
{
    change(m_MagicShield, MagicShield);
}

qint32 TPlayerData::getMagicShield() const
{
    return m_MagicShield;
}

void TPlayerData::setMaxMagicShield(qint32 MaxMagicShield)
{
    change(m_MaxMagicShield, MaxMagicShield);
}

qint32 TPlayerData::getMaxMagicShield() const
{
    return m_MaxMagicShield;
}

void TPlayerData::setShowMagicShield(bool Show)
{
    change(m_ShowMagicShield, Show);
}

bool TPlayerData::getShowMagicShield() const
{
    return m_ShowMagicShield;
}

void TPlayerData::setOnslaught(const TSkillValue& Skill)
{
    // Kept in its own member outside m_Skills, so getSkill cannot reach it; the next three setters
    // work the same way.
    change(m_Onslaught, Skill);
}

void TPlayerData::setRuse(const TSkillValue& Skill)
{
    change(m_Ruse, Skill);
}

void TPlayerData::setMomentum(const TSkillValue& Skill)
{
    change(m_Momentum, Skill);
}

void TPlayerData::setTranscendence(const TSkillValue& Skill)
{
    change(m_Transcendence, Skill);
}

void TPlayerData::setDamageTypeValues(const TDamageTypeValues& Values)
{
    // Assigns into the existing member, so a reference from getDamageTypeValues stays valid and
    // shows the new values before the signal.
    change(m_DamageTypeValues, Values);
}

} // namespace zarno::game
