#pragma once

#include <QString>
#include <QtGlobal>

// URLs of single icon-strip cells ("image://<provider>/<cell>") as the views use them.
namespace zarno::shared {

// Empty for 0, else the cell Number - 1 of the provider.
QString imageStripUrl(const QString& ProviderName, quint8 Number);
QString summonFlagUrl(quint8 Flag);
QString partyFlagUrl(quint8 Flag);
QString guildFlagUrl(quint8 Flag);
// Flag numbers from 100 on follow a gap in the strip: they use cell Number - 72.
QString playerStateFlagUrl(quint32 FlagNumber);
QString spellIconUrl(int SpellId);
QString spellGroupIconUrl(quint8 Group);
QString passiveAbilityIconUrl(int AbilityId);
// Quality 0 to 2, affinity 0 to 3.
QString gemVariantIconUrl(int Block, int Quality, int Affinity);
QString gemBasicModIconUrl(int Number);
QString gemSupremeModIconUrl(int Number);
// Affinity 0 to 3.
QString gemDomainAffinityIconUrl(int Affinity);
// The bezel of a vessel socket by its cell number.
QString skillWheelSocketIconUrl(int Number);
// The icon of a skill-wheel tile's medium perk by the perk's number.
QString skillWheelMediumPerkIconUrl(int Number);
QString imbuementIconUrl(quint32 Number);
QString friendBadgeIconUrl(int Badge);
QString monsterBonusEffectIconUrl(quint8 Number);
// Exact, case-sensitive race names; an unknown name uses cell 0.
QString monsterClassificationIconUrl(const QString& RaceName);
QString skillIconUrl(int Number);
QString containerSlotGlowingBorderUrl(int Number);
QString containerSlotColorEdgeUrl(int Number);
QString characterTradeCategoryIconUrl(int Number);
// The resistance icon of a damage type by its display name (zarno::game::damageTypeName), lower-cased and without
// spaces.
QString damageTypeResistIconPath(const QString& DamageTypeName);
// The picture of a prey bonus by its number (0 damage boost, 1 damage reduction, 2 experience, 3 loot, 4 none), large
// or small; empty for a number the client does not know.
QString preyBonusIconPath(int BonusType, bool Small);

} // namespace zarno::shared
