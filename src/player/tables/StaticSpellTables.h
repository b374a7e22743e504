#pragma once

#include "player/tables/EPassiveAbility.h"
#include "player/tables/ESpell.h"
#include "player/tables/TPassiveAbilityInfo.h"
#include "player/tables/TRuneInfo.h"
#include "player/tables/TSpellInfo.h"

#include <map>
#include <optional>

namespace zarno::game {

// The spells, runes and passive abilities the client knows; the server sends only modifications of a few values.
// Each table is built on its first use; names are translated each time they are asked for (TSpellInfo::name),
// so a table built before the translator was installed still shows its names in the translator's language.
const std::map<ESpell, TSpellInfo>& staticSpellInfoTable();
// Keyed by the rune's object type id.
const std::map<quint16, TRuneInfo>& staticRuneInfoTable();
const std::map<EPassiveAbility, TPassiveAbilityInfo>& staticPassiveAbilityInfoTable();

bool isRuneObjectType(quint16 ObjectTypeId);
// The first rune, in object type order, that the spell makes; ObjectTypeId is left alone when there is none.
bool findRuneObjectTypeForSpell(ESpell Spell, quint16& ObjectTypeId);
// The record without the server's modifications.
std::optional<TSpellInfo> findStaticSpellInfo(ESpell Spell);

} // namespace zarno::game
