#pragma once

#include "gameactions/IGameAction.h"
#include "player/IPlayerDataProvider.h"

#include <QObject>
#include <QTimer>

#include <map>
#include <memory>
#include <set>
#include <unordered_set>
#include <vector>

namespace zarno::game {

// The logged-in character's own values for one game session. The player protocol message handler writes them;
// views and storages read them. Every change requests one deferred playerDataChanged, so all changes made while
// one server packet is handled are announced once, after control returns to the event loop.
class TPlayerData : public QObject, public IPlayerDataProvider
{
    Q_OBJECT

public:
    // Skill types of the skills view.
    static constexpr int SKILL_MAGIC_LEVEL = 4;
    static constexpr int SKILL_SHIELDING = 10;
    static constexpr int SKILL_DISTANCE = 11;
    static constexpr int SKILL_CLUB = 12;
    static constexpr int SKILL_SWORD = 13;
    static constexpr int SKILL_AXE = 14;
    static constexpr int SKILL_FIST = 15;
    static constexpr int SKILL_FISHING = 16;
    static constexpr int SKILL_CRITICAL_HIT_CHANCE = 21;
    static constexpr int SKILL_CRITICAL_EXTRA_DAMAGE = 22;
    static constexpr int SKILL_LIFE_LEECH = 23;
    static constexpr int SKILL_MANA_LEECH = 24;
    static constexpr quint32 PLAYER_STATE_FIGHTING = 7;
    // The automatic screenshot event of low hit points.
    static constexpr qint32 SCREENSHOT_EVENT_LOW_HITPOINTS = 53;

    TPlayerData();
    ~TPlayerData() override;

    qint32 getHitpoints() const override;
    qint32 getMaxHitpoints() const override;
    qint32 getMana() const override;
    qint32 getMaxMana() const override;
    quint8 getSoulpoints() const override;
    TPlayerSpeed getSpeed() const override;
    qint64 getExperience() const override;
    quint16 getLevel() const override;
    quint8 getLevelPercent() const override;
    const TExperienceGainFactors& getExperienceGainFactors() const override;
    qint32 getFreeCapacity() const override;
    qint32 getTotalCapacity() const override;
    qint32 getBaseCapacity() const override;
    TSkillValue getSkill(int SkillType) const override;
    TSkillValue getOnslaught() const override;
    TSkillValue getRuse() const override;
    TSkillValue getMomentum() const override;
    TSkillValue getTranscendence() const override;
    const TDamageTypeValues& getDamageTypeValues() const override;
    qint32 getStaminaMinutes() const override;
    qint64 getFoodSeconds() const override;
    qint32 getOfflineTrainingMinutes() const override;
    qint64 getStoreXpBoostSeconds() const override;
    bool getXpBoostButtonFlag() const override;

    // Saves the current hit point percentage first: the low-hit-points screenshot compares against it.
    virtual void setHitpoints(qint32 Hitpoints);
    virtual void setMaxHitpoints(qint32 MaxHitpoints);
    virtual void setFreeCapacity(qint32 Capacity);
    virtual void setTotalCapacity(qint32 Capacity);
    virtual void setBaseCapacity(qint32 Capacity);
    virtual void setExperience(qint64 Experience);
    virtual void setLevel(quint16 Level);
    virtual void setLevelPercent(quint8 LevelPercent);
    virtual void setExperienceGainFactors(double Base, double LowLevelBonus, double StoreBoost, double HuntingFactor);
    virtual void setMana(qint32 Mana);
    virtual void setMaxMana(qint32 MaxMana);
    virtual void setSoulpoints(quint8 Soulpoints);
    virtual void setCurrentSpeed(quint16 Speed);
    virtual void setBaseSpeed(quint16 BaseSpeed);
    // Unchanged only while speed, base speed and its copy are equal and the factor is 0.
    virtual void setSpeed(quint16 Speed, quint16 BaseSpeed);
    virtual void setStaminaMinutes(qint32 Minutes);
    virtual void setFoodSeconds(qint64 Seconds);
    virtual void setOfflineTrainingMinutes(qint32 Minutes);
    virtual std::vector<quint32> getPlayerStates() const;
    virtual void setPlayerStates(const std::vector<quint32>& States);
    virtual bool isFighting() const;
    virtual quint32 getAttackMode() const;
    virtual void setAttackMode(quint32 AttackMode);
    virtual bool getChaseMode() const;
    virtual void setChaseMode(bool ChaseMode);
    virtual bool getSecureMode() const;
    virtual void setSecureMode(bool SecureMode);
    virtual bool getExportModeButtonFlag() const;
    virtual void setExportModeButtonFlag(bool Flag);
    virtual void setPvpMode(quint32 PvpMode);
    virtual quint32 getPvpMode() const;
    // 0 none, 1 knight, 2 paladin, 3 sorcerer, 4 druid.
    virtual quint8 getVocation() const;
    // Silent: announced with the other values of its message.
    virtual void setVocation(quint8 Vocation);
    virtual bool isPromoted() const;
    // Silent.
    virtual void setPromoted(bool Promoted);
    virtual std::set<quint16> getBlessings() const;
    virtual void setBlessings(const std::set<quint16>& Blessings);
    virtual bool hasAdventurerBlessing() const;
    // 0 none, 1 partial, 2 full.
    virtual quint32 getBlessingCompletion() const;
    virtual void setBlessingCompletion(quint32 Completion);
    virtual void setStoreXpBoostSeconds(qint64 Seconds);
    virtual void setXpBoostButtonFlag(bool Flag);
    virtual void setBankGoldBalance(qint64 Balance);
    virtual qint64 getBankGoldBalance() const;
    virtual void setInventoryGoldBalance(qint64 Balance);
    virtual qint64 getInventoryGoldBalance() const;
    // Bank plus inventory; the guild bank is not the player's.
    virtual qint64 getTotalGoldBalance() const;
    // Marks the balance as received even when the value is unchanged.
    virtual void setGuildBankGoldBalance(qint64 Balance);
    virtual qint64 getGuildBankGoldBalance() const;
    virtual bool hasGuildBankGoldBalance() const;
    virtual bool getRewardWallAccessFlag() const;
    virtual void setRewardWallAccessFlag(bool Flag);
    // The inventory's capacity warning shows only while this flag is off; the server sends it in the same field
    // of the basic player data as the reward wall access, but the two are kept apart.
    virtual bool getCapacityWarningFlag() const;
    virtual void setCapacityWarningFlag(bool Flag);
    virtual const std::unordered_set<quint16>& getKnownSpells() const;
    // Both always announce: the spell list rebuilds after each list the server sends.
    virtual void clearKnownSpells();
    virtual void addKnownSpell(quint16 Spell);
    // min(100, value * 100 / maximum), 0 without a maximum.
    virtual quint8 getHitpointPercent() const;
    virtual quint8 getManaPercent() const;
    virtual quint8 getMagicShieldPercent() const;
    // Throws std::out_of_range "invalid map<K, T> key" for a type that is no skill of the skills view.
    virtual void setSkill(int SkillType, double Value, double BaseValue, double LoyaltyValue, double Progress);
    virtual void setMagicShield(qint32 MagicShield);
    virtual qint32 getMagicShield() const;
    virtual void setMaxMagicShield(qint32 MaxMagicShield);
    virtual qint32 getMaxMagicShield() const;
    virtual void setShowMagicShield(bool Show);
    virtual bool getShowMagicShield() const;

    void setOnslaught(const TSkillValue& Skill);
    void setRuse(const TSkillValue& Skill);
    void setMomentum(const TSkillValue& Skill);
    void setTranscendence(const TSkillValue& Skill);
    void setDamageTypeValues(const TDamageTypeValues& Values);

Q_SIGNALS:
    void playerDataChanged();
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

private:
    template <typename T> void change(T& Member, const T& Value);
    void requestNotification();
    void onNotificationTimer();

    QTimer m_NotificationTimer;
    quint8 m_SavedHitpointPercent = 0;
    qint32 m_Hitpoints = 0;
    qint32 m_MaxHitpoints = 0;
    qint32 m_FreeCapacity = 0;
    qint32 m_TotalCapacity = 0;
    qint32 m_BaseCapacity = 0;
    qint64 m_Experience = 0;
    quint16 m_Level = 0;
    quint8 m_LevelPercent = 0;
    TExperienceGainFactors m_ExperienceGainFactors;
    qint32 m_Mana = 0;
    qint32 m_MaxMana = 0;
    quint8 m_Soulpoints = 0;
    TPlayerSpeed m_Speed;
    qint32 m_StaminaMinutes = 0;
    qint64 m_FoodSeconds = 0;
    qint32 m_OfflineTrainingMinutes = 0;
    qint64 m_StoreXpBoostSeconds = 0;
    bool m_XpBoostButtonFlag = false;
    qint32 m_MagicShield = 0;
    qint32 m_MaxMagicShield = 0;
    bool m_ShowMagicShield = false;
    std::vector<quint32> m_PlayerStates;
    quint32 m_AttackMode = 2;
    bool m_ChaseMode = true;
    bool m_SecureMode = true;
    quint32 m_PvpMode = 0;
    bool m_ExportModeButtonFlag = false;
    quint8 m_Vocation = 0;
    bool m_Promoted = false;
    bool m_RewardWallAccessFlag = false;
    bool m_CapacityWarningFlag = false;
    std::set<quint16> m_Blessings;
    quint32 m_BlessingCompletion = 0;
    qint64 m_BankGoldBalance = 0;
    qint64 m_InventoryGoldBalance = 0;
    qint64 m_GuildBankGoldBalance = 0;
    bool m_HasGuildBankGoldBalance = false;
    std::unordered_set<quint16> m_KnownSpells;
    std::map<int, TSkillValue> m_Skills;
    TSkillValue m_Onslaught;
    TSkillValue m_Ruse;
    TSkillValue m_Momentum;
    TSkillValue m_Transcendence;
    TDamageTypeValues m_DamageTypeValues;
};

} // namespace zarno::game
