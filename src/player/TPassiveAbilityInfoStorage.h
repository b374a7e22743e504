#pragma once

#include "player/TPassiveAbilityInfoIterator.h"
#include "player/tables/EPassiveAbility.h"
#include "player/tables/TPassiveAbilityInfo.h"

#include <QObject>
#include <QString>

#include <optional>

namespace zarno::game {

// The passive abilities; unlike spells they have no server modifications. Created once by the client core.
class TPassiveAbilityInfoStorage : public QObject
{
    Q_OBJECT

public:
    TPassiveAbilityInfoStorage();
    ~TPassiveAbilityInfoStorage() override;

    // Throws std::out_of_range for an ability that is not in the table; callers reached from QML or slots use
    // findPassiveAbilityInfo or passiveAbilityName.
    virtual TPassiveAbilityInfo passiveAbilityInfo(EPassiveAbility Ability) const;
    virtual std::optional<TPassiveAbilityInfo> findPassiveAbilityInfo(EPassiveAbility Ability) const;
    virtual int passiveAbilityCount() const;
    virtual TPassiveAbilityInfoIterator begin() const;
    virtual TPassiveAbilityInfoIterator end() const;
    // Empty for an ability that is not in the table.
    virtual QString passiveAbilityName(EPassiveAbility Ability) const;
};

} // namespace zarno::game
