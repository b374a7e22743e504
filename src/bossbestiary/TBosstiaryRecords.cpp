/*
 * Orders, filters and labels the entries of the boss list. Each function works only on its
 * arguments, so the caller supplies the tables and the filter. The filter and the tooltip both
 * find a rarity's figures through gradeValuesOf, with kill requirements in one case and boss
 * points in the other.
 */
#include "bossbestiary/TBosstiaryRecords.h"

#include <QCoreApplication>

#include <algorithm>

namespace zarno::bossbestiary {

namespace {

// The names are "bosstiary_" and the rarity's stem; any other value is named as a bane.
const char* bossRarityNameId(EBossRarity Rarity)
{
    switch (Rarity) {
    case Archfoe:
        // The macro only marks the identifier for the translation tools; bossRarityTooltip looks
        // it up later with qtTrId, where it is no longer a literal.
        return QT_TRID_NOOP("bosstiary_archfoe");
    case Nemesis:
        return QT_TRID_NOOP("bosstiary_nemesis");
    default:
        return QT_TRID_NOOP("bosstiary_bane");
    }
}

} // namespace

// The result refers into Table, so it must not be used after that table is gone.
const TBosstiaryGradeValues& gradeValuesOf(const TBosstiaryTable& Table, EBossRarity Rarity)
{
    switch (Rarity) {
    case Archfoe:
        return Table[1];
    case Nemesis:
        return Table[2];
    default:
        return Table[0];
    }
}

void sortBosstiaryEntries(std::vector<TBosstiaryEntry>& Entries)
{
    std::sort(Entries.begin(), Entries.end(), [](const TBosstiaryEntry& Left, const TBosstiaryEntry& Right) {
        // Two entries with equal kill state and name compare as false both ways, as std::sort
        // requires; their order is then unspecified.
        const bool LeftUnkilled = Left.kills == 0;
        const bool RightUnkilled = Right.kills == 0;
        if (LeftUnkilled != RightUnkilled) {
            return RightUnkilled;
        }
        return Left.name < Right.name;
    });
}

bool bosstiaryFilterAccepts(
    const TBosstiaryFilter& Filter, const TBosstiaryEntry& Entry, const TBosstiaryTable& UnlockKillRequirements)
{
    // A boss never killed cannot be found by name.
    if (!Filter.searchString.isEmpty()
        && (Entry.kills == 0 || !Entry.name.contains(Filter.searchString, Qt::CaseInsensitive))) {
        return false;
    }
    // A rarity outside the three passes this test whatever the switches say, and is then judged by
    // the bane row.
    if ((Entry.rarity == Bane && !Filter.showBaneBosses) || (Entry.rarity == Archfoe && !Filter.showArchfoeBosses)
        || (Entry.rarity == Nemesis && !Filter.showNemesisBosses)) {
        return false;
    }
    if (Entry.kills == 0 && !Filter.showNoKillBosses) {
        return false;
    }
    // Signed comparisons throughout: the requirements are far below 2^31.
    const auto& Grades = gradeValuesOf(UnlockKillRequirements, Entry.rarity);
    // 64 bits hold both the signed kills and the unsigned requirements; compared directly, a count
    // of -1 would turn into 4294967295.
    const qint64 Kills = Entry.kills;
    const qint64 Prowess = Grades.prowess;
    const qint64 Expertise = Grades.expertise;
    const qint64 Mastery = Grades.mastery;
    // Each band includes its lower bound and excludes its upper one. With requirements 25, 100 and
    // 300, 24 kills are few, 25 to 99 prowess, 100 to 299 expertise, and 300 or more mastery.
    if (!Filter.showFewKillsBosses && Kills > 0 && Kills < Prowess) {
        return false;
    }
    if (!Filter.showProwessBosses && Prowess <= Kills && Kills < Expertise) {
        return false;
    }
    if (!Filter.showExpertiseBosses && Expertise <= Kills && Kills < Mastery) {
        return false;
    }
    return Filter.showMasteryBosses || Kills < Mastery;
}

QString bossRarityIconPath(EBossRarity Rarity)
{
    switch (Rarity) {
    case Bane:
        return QStringLiteral("/images/icon-bosstiary-bane.png");
    case Archfoe:
        return QStringLiteral("/images/icon-bosstiary-archfoe.png");
    case Nemesis:
        return QStringLiteral("/images/icon-bosstiary-nemesis.png");
    // No fallback to bane here, unlike the name and the points in the tooltip.
    default:
        return QString();
    }
}

QString bossRarityTooltip(EBossRarity Rarity, const TBosstiaryTable& BossPointsGranted)
{
    const auto& Points = gradeValuesOf(BossPointsGranted, Rarity);
    // Each arg fills the lowest place marker left, so the name must come first and the points
    // follow in grade order.
    return qtTrId("bosstiary_rarity_tooltip")
        .arg(qtTrId(bossRarityNameId(Rarity)))
        .arg(Points.prowess)
        .arg(Points.expertise)
        .arg(Points.mastery);
}

} // namespace zarno::bossbestiary
