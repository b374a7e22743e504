#pragma once

#include <QtGlobal>

#include <optional>
#include <set>

namespace zarno::game {

// Vocations as bytes: 1 Knight, 2 Paladin, 3 Sorcerer, 4 Druid.
using TVocationSet = std::set<quint8>;

// What casting a spell or using a rune needs and costs, and how long it blocks further casting.
// Cooldowns are in milliseconds.
class TSpellCastData
{
public:
    TSpellCastData(quint8 PrimaryGroup, quint8 SecondaryGroup, quint16 MinimumLevel,
        const TVocationSet& AllowedVocations, qint32 ManaCost, qint64 Cooldown, qint64 CooldownPrimaryGroup,
        qint64 CooldownSecondaryGroup, std::optional<qint32> DamageType);

    bool operator==(const TSpellCastData& Other) const;
    bool operator!=(const TSpellCastData& Other) const { return !(*this == Other); }

    quint8 primaryGroup;
    quint8 secondaryGroup;
    quint16 minimumLevel;
    TVocationSet allowedVocations;
    qint32 manaCost;
    qint64 cooldown;
    qint64 cooldownPrimaryGroup;
    qint64 cooldownSecondaryGroup;
    // Empty when the spell deals no typed damage.
    std::optional<qint32> damageType;
};

} // namespace zarno::game
