#pragma once

#include "player/TCooldownInterval.h"

#include <QObject>

#include <map>
#include <vector>

namespace zarno::game {

class TSpellInfoStorage;
class TPassiveAbilityInfoStorage;

// When the own character may cast each spell, spell group and multi-use action again, per game session. All times
// are absolute milliseconds of the session's clock, handed in by the caller; the storage never expires entries by
// itself, and every reader treats an entry whose end has passed as not running. The client owns the spell and
// passive-ability tables and outlives every session.
class TCooldownStorage : public QObject
{
    Q_OBJECT

public:
    struct TSpellCooldownEntry
    {
        quint16 Spell = 0;
        qint64 Remaining = 0;
        qint64 Duration = 0;
    };
    struct TGroupCooldownEntry
    {
        quint8 Group = 0;
        qint64 Remaining = 0;
        qint64 Duration = 0;
    };
    struct TPassiveAbilityCooldown
    {
        qint64 FirstDuration = 0;
        qint64 SecondDuration = 0;
        // When it was stored, on the session's clock: the clock the frames count the cooldown down with.
        qint64 StoredAt = 0;
        bool Flag = false;
    };
    struct TPassiveAbilityCounter
    {
        qint32 Current = 0;
        qint32 Limit = 0;
    };

    TCooldownStorage(TSpellInfoStorage* pSpellInfoStorage, TPassiveAbilityInfoStorage* pPassiveAbilityInfoStorage);
    ~TCooldownStorage() override;

    TSpellInfoStorage* getSpellInfoStorage() const;
    TPassiveAbilityInfoStorage* getPassiveAbilityInfoStorage() const;

    // Inserts; an existing entry changes only for a spell of the static table.
    virtual void updateSpellCooldownEnd(quint16 Spell, qint64 End);
    virtual void setSpellCooldownEnd(quint16 Spell, qint64 End);
    virtual void setGroupCooldown(quint8 Group, qint64 Start, qint64 End);
    virtual void setMultiUseCooldown(qint64 Start, qint64 End);
    virtual void setPassiveAbilityCooldown(
        quint8 Ability, qint64 FirstDuration, qint64 SecondDuration, bool Flag, qint64 Now);
    virtual void setPassiveAbilityCounter(quint8 Ability, qint32 Current, qint32 Limit);
    // Drops what ended before Now; an entry that ends exactly at Now stays.
    virtual void expireCooldowns(qint64 Now);
    // Once per frame with the predicted time of the frame. Expiry follows the session's clock instead (the session
    // expires the cooldowns each frame), so the storage only keeps the frame's time.
    virtual void update(const qint64& Now);
    qint64 lastFrameTime() const { return m_LastFrameTime; }
    virtual std::vector<TSpellCooldownEntry> getSpellCooldowns(qint64 Now) const;
    // The groups 1 to 10 without group 5. Throws std::out_of_range "invalid map<K, T> key" for a missing group.
    virtual std::vector<TGroupCooldownEntry> getGroupCooldowns(qint64 Now) const;
    virtual TCooldownInterval getSpellCooldown(quint16 Spell, qint64 Now) const;
    virtual TCooldownInterval getGroupCooldownState(quint8 Group, qint64 Now) const;
    virtual TCooldownInterval getSpellCooldownIncludingGroups(quint16 Spell, qint64 Now) const;
    // Reported also after it ended, until it is expired.
    virtual TCooldownInterval getMultiUseCooldown(qint64 Now) const;
    virtual TCooldownInterval getRuneCooldown(quint16 RuneObjectTypeId, qint64 Now) const;
    virtual TPassiveAbilityCooldown getPassiveAbilityCooldown(quint8 Ability) const;
    // The earliest end of a spell, group or multi-use cooldown after Now; the largest qint64 when none runs.
    // Until then, and until a change signal, the spell, group, multi-use and rune answers keep their end and
    // duration, so views polled every frame may keep them.
    virtual qint64 nextCooldownEnd(qint64 Now) const;
    virtual TPassiveAbilityCounter getPassiveAbilityCounter(quint8 Ability) const;

Q_SIGNALS:
    void spellOrSpellGroupCooldownChanged();
    void multiUseCooldownChanged();
    void passiveAbilityCooldownChanged();
    // Counter changes are announced with passiveAbilityCooldownChanged; this one stays for the views that listen.
    void passiveAbilityCounterChanged();

private:
    qint64 m_LastFrameTime = 0;
    qint64 spellDuration(quint16 Spell) const;

    TSpellInfoStorage* m_pSpellInfoStorage;
    TPassiveAbilityInfoStorage* m_pPassiveAbilityInfoStorage;
    std::map<quint16, qint64> m_SpellCooldownEnds;
    std::map<quint8, qint64> m_GroupStarts;
    std::map<quint8, qint64> m_GroupEnds;
    qint64 m_MultiUseStart = 0;
    qint64 m_MultiUseEnd = 0;
    std::map<quint8, TPassiveAbilityCooldown> m_PassiveAbilityCooldowns;
    std::map<quint8, TPassiveAbilityCounter> m_PassiveAbilityCounters;
};

} // namespace zarno::game
