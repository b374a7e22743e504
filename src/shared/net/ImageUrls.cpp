/*
 * Turns numbers and names from the game into the image addresses that views load. Most functions
 * work out a cell number and pass it with a fixed provider name through imageUrlsCell; they differ
 * in whether the number is the cell itself, is counted from 1, or is combined from several values.
 * The last two functions build plain file paths instead. Cell numbers aren't compared with the
 * length of a strip here, so callers keep to the valid ranges.
 */
#include "shared/net/ImageUrls.h"

#include "shared/SharedQmlNames.h"

#include <iterator>
#include <map>

namespace zarno::shared {

namespace {

// Takes 64 bits so that quint32 numbers and the results of the callers' arithmetic fit without
// wrapping.
QString imageUrlsCell(const QString& ProviderName, qint64 Cell)
{
    return imageProviderUrl(ProviderName, QString::number(Cell));
}

} // namespace

QString imageStripUrl(const QString& ProviderName, quint8 Number)
{
    // 0 stands for no icon, so it must not reach the subtraction; 1 is the first icon and uses
    // cell 0.
    if (Number == 0) {
        return {};
    }
    return imageUrlsCell(ProviderName, Number - 1);
}

QString summonFlagUrl(quint8 Flag)
{
    return imageStripUrl(QStringLiteral("creaturestateflags-summon"), Flag);
}

QString partyFlagUrl(quint8 Flag)
{
    return imageStripUrl(QStringLiteral("creaturestateflags-party"), Flag);
}

QString guildFlagUrl(quint8 Flag)
{
    return imageStripUrl(QStringLiteral("creaturestateflags-guild"), Flag);
}

QString playerStateFlagUrl(quint32 FlagNumber)
{
    // Flag 99 uses cell 99, while flag 100 uses cell 28 and flag 101 cell 29.
    const qint64 Cell = FlagNumber < 100 ? qint64(FlagNumber) : qint64(FlagNumber) - 72;
    return imageUrlsCell(QStringLiteral("playerstate-flags"), Cell);
}

QString spellIconUrl(int SpellId)
{
    return imageUrlsCell(QStringLiteral("spell-icons-32x32"), SpellId);
}

QString spellGroupIconUrl(quint8 Group)
{
    // Group 0 gives an empty URL, unlike spell id 0 above, which is a cell of its own.
    return imageStripUrl(QStringLiteral("spellgroup-icons-20x20"), Group);
}

QString passiveAbilityIconUrl(int AbilityId)
{
    return imageUrlsCell(QStringLiteral("passiveability-icons-32x32"), AbilityId);
}

QString gemVariantIconUrl(int Block, int Quality, int Affinity)
{
    // Quality varies fastest, then affinity, then block: 3 qualities times 4 affinities make 12
    // cells a block. Block 2, affinity 1, quality 2 gives 2 + 3 + 24 = 29. A quality of 3 would
    // run into the next affinity's cells.
    return imageUrlsCell(
        QStringLiteral("icons-skillwheel-gemvariants"), qint64(Quality) + 3 * qint64(Affinity) + 12 * qint64(Block));
}

QString gemBasicModIconUrl(int Number)
{
    return imageUrlsCell(QStringLiteral("icons-skillwheel-gem-basicmods"), Number);
}

QString gemSupremeModIconUrl(int Number)
{
    return imageUrlsCell(QStringLiteral("icons-skillwheel-gem-suprememods"), Number);
}

QString gemDomainAffinityIconUrl(int Affinity)
{
    return imageUrlsCell(QStringLiteral("icons-skillwheel-gem-domainaffinity"), Affinity);
}

QString skillWheelSocketIconUrl(int Number)
{
    return imageUrlsCell(QStringLiteral("icons-skillwheel-sockets"), Number);
}

QString skillWheelMediumPerkIconUrl(int Number)
{
    return imageUrlsCell(QStringLiteral("icons-skillwheel-mediumperks"), Number);
}

QString imbuementIconUrl(quint32 Number)
{
    return imageUrlsCell(QStringLiteral("imbuement-icons"), Number);
}

QString friendBadgeIconUrl(int Badge)
{
    // Badges count from 1, so badge 1 uses cell 0. Widening before the subtraction keeps it from
    // overflowing for the smallest int.
    return imageUrlsCell(QStringLiteral("friendbadge-icons"), qint64(Badge) - 1);
}

QString monsterBonusEffectIconUrl(quint8 Number)
{
    return imageUrlsCell(QStringLiteral("monster-bonus-effects"), Number);
}

QString monsterClassificationIconUrl(const QString& RaceName)
{
    // Built once, on the first call. Numbering starts at 1 because cell 0 is the answer for names
    // that aren't listed.
    static const std::map<QString, int> RaceNumbers = {
        { "Amphibic", 1 },
        { "Aquatic", 2 },
        { "Bird", 3 },
        { "Construct", 4 },
        { "Demon", 5 },
        { "Dragon", 6 },
        { "Elemental", 7 },
        { "Fey", 8 },
        { "Giant", 9 },
        { "Human", 10 },
        { "Humanoid", 11 },
        { "Insect", 12 },
        { "Lycanthrope", 13 },
        { "Magical", 14 },
        { "Mammal", 15 },
        { "Plant", 16 },
        { "Reptile", 17 },
        { "Slime", 18 },
        { "Undead", 19 },
        { "Vermin", 20 },
        { "Extra Dimensional", 21 },
    };
    const auto Found = RaceNumbers.find(RaceName);
    return imageUrlsCell(QStringLiteral("monster-classifications"), Found == RaceNumbers.end() ? 0 : Found->second);
}

QString skillIconUrl(int Number)
{
    return imageUrlsCell(QStringLiteral("skills-icons"), Number);
}

QString containerSlotGlowingBorderUrl(int Number)
{
    // Counted from 1, but without the empty result that imageStripUrl has for 0: here 0 gives cell
    // -1.
    return imageUrlsCell(QStringLiteral("containerslot-glowingborders"), qint64(Number) - 1);
}

QString containerSlotColorEdgeUrl(int Number)
{
    return imageUrlsCell(QStringLiteral("containerslot-coloredges"), qint64(Number) - 1);
}

QString characterTradeCategoryIconUrl(int Number)
{
    return imageUrlsCell(QStringLiteral("charactertrade-categories"), Number);
}

QString damageTypeResistIconPath(const QString& DamageTypeName)
{
    // The file names hold the damage type as one lower-case word: "Life Drain" gives
    // "/images/monster-icon-lifedrain-resist.png".
    QString Name = DamageTypeName.toLower();
    Name.remove(QLatin1Char(' '));
    return QStringLiteral("/images/monster-icon-%1-resist.png").arg(Name);
}

QString preyBonusIconPath(int BonusType, bool Small)
{
    // The position of a word is its bonus number, so the order matters and a new bonus goes at the
    // end. Number 3 with Small set gives "/images/prey-bonus-improved-loot-small.png"; number 4
    // has a picture too, while 5 gives an empty path.
    static const char* const Words[] = { "damage-boost", "damage-reduction", "improved-xp", "improved-loot", "none" };
    if (BonusType < 0 || BonusType >= int(std::size(Words))) {
        return {};
    }
    return QStringLiteral("/images/prey-bonus-%1%2.png")
        .arg(QLatin1String(Words[BonusType]), Small ? QStringLiteral("-small") : QString());
}

} // namespace zarno::shared
