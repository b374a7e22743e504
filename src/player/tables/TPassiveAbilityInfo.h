#pragma once

#include "player/tables/EPassiveAbility.h"
#include "player/tables/TSpellCastData.h"

#include <QByteArray>
#include <QString>

namespace zarno::game {

class TPassiveAbilityInfo
{
public:
    // NameId is the text identifier of the name; one without a translation shows as it stands.
    TPassiveAbilityInfo(EPassiveAbility EnumId, const QString& NameId, quint16 IconIndex,
        const TVocationSet& AllowedVocations, bool Flag);

    bool operator==(const TPassiveAbilityInfo& Other) const;

    // Translated when asked, as the table may be built before the translator is installed.
    QString name() const;

    EPassiveAbility enumId;
    QByteArray nameId;
    quint16 iconIndex;
    TVocationSet allowedVocations;
    // Reserved: the server sends nothing that sets it, and no ability of ours uses it.
    bool flag;
};

} // namespace zarno::game
