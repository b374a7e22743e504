#pragma once

#include "game/tables/EPassiveAbility.h"
#include "game/tables/TSpellCastData.h"

#include <QString>

namespace zarno::game {

class TPassiveAbilityInfo
{
public:
    TPassiveAbilityInfo(EPassiveAbility EnumId, const QString& Name, quint16 IconIndex,
        const TVocationSet& AllowedVocations, bool Flag);

    bool operator==(const TPassiveAbilityInfo& Other) const;

    EPassiveAbility enumId;
    QString name;
    quint16 iconIndex;
    TVocationSet allowedVocations;
    // Reserved: the server sends nothing that sets it, and no ability of ours uses it.
    bool flag;
};

} // namespace zarno::game
