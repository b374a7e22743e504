/*
 * Turns team records into display texts and raw values, one role at a time and on request, so
 * nothing has to be recomputed when the rows change. The helpers format level range, size,
 * vocations and start time; activity names come from the resolver. TTeamsListSortProxyModel sorts
 * and filters on these same roles, so changing a text here can also change which rows appear and
 * in what order.
 */
#include "gamewindow/teamfinder/TTeamsListModel.h"

#include "shared/text/DateTimeFormatting.h"
#include "shared/text/DisplayNames.h"
#include "teamfinder/ActivityTypeText.h"
#include "teamfinder/TTeamfinderActivityNameResolver.h"

#include <QDateTime>
#include <QLocale>
#include <QStringList>

#include <utility>

namespace zarno::gamewindow {

namespace {

using zarno::teamfinder::TTeamParameters;

// A limit of 0 means unset. Limits 50 and 100 give "50-100", 50 and 0 give "> 50", 0 and 100 give
// "< 100", and two zeros give the translated word for no restriction.
QString teamLevelRange(const TTeamParameters& Parameters)
{
    if (Parameters.minimumLevel != 0 && Parameters.maximumLevel != 0) {
        return QStringLiteral("%1-%2").arg(Parameters.minimumLevel).arg(Parameters.maximumLevel);
    }
    if (Parameters.minimumLevel != 0) {
        return QStringLiteral("> %1").arg(Parameters.minimumLevel);
    }
    if (Parameters.maximumLevel != 0) {
        return QStringLiteral("< %1").arg(Parameters.maximumLevel);
    }
    return qtTrId("any");
}

QString teamSizeText(const TTeamParameters& Parameters)
{
    // Without a team size there is no total to show, so the slot number stands alone; with 3 slots
    // and a size of 5 the text is "3/5".
    if (Parameters.teamSize == TTeamParameters::NotSet) {
        return QString::number(Parameters.freeSlots);
    }
    return QStringLiteral("%1/%2").arg(Parameters.freeSlots).arg(Parameters.teamSize);
}

// The proxy's acceptsVocations reads this text back to find the team's vocations, so the names and
// the text for all vocations must stay the ones it searches for.
QString teamVocationText(const TTeamParameters& Parameters)
{
    QStringList Names;
    // Druid, knight, paladin, sorcerer.
    for (const quint8 Vocation : { 4, 1, 2, 3 }) {
        if (Parameters.vocations.count(Vocation) != 0) {
            Names << zarno::shared::vocationDisplayName(false, Vocation);
        }
    }
    // No vocation chosen and all four chosen both mean no restriction, so they share one text.
    if (Names.isEmpty() || Names.size() == 4) {
        return qtTrId("spelllist_all_vocations");
    }
    return Names.join(QStringLiteral(", "));
}

QString teamStartTimeText(::shared::TUnixTimestamp StartTime)
{
    if (StartTime == TTeamParameters::StartImmediately) {
        return qtTrId("teamfinder_start_time_immediately");
    }
    // fromSecsSinceEpoch yields local time here, so the weekday and hour are those of the player's
    // machine.
    return QLocale().toString(QDateTime::fromSecsSinceEpoch(StartTime), QStringLiteral("ddd HH:mm"));
}

QString teamStartTimeDetailText(::shared::TUnixTimestamp StartTime)
{
    if (StartTime == TTeamParameters::StartImmediately) {
        // An immediate start has no date to detail, so the text stays empty.
        return QString();
    }
    // Passing both texts to one arg call fills the two places in a single pass, so a percent sign
    // in the first text cannot be taken for a placeholder.
    return qtTrId("teamfinder_date_time_local_sever")
        .arg(zarno::shared::formatTimestampWithWeekday(StartTime),
            zarno::shared::formatServerTimestampWithWeekday(StartTime));
}

} // namespace

TTeamsListModel::TTeamsListModel(QObject* pParent)
    : TPartialUpdateVectorAbstractListModel(pParent)
{
}

TTeamsListModel::~TTeamsListModel() = default;

QHash<int, QByteArray> TTeamsListModel::roleNames() const
{
    return { { TeamIdRole, "teamId" }, { ActivityTypeRole, "activityType" }, { TypeNameRole, "typeName" },
        { NameRole, "name" }, { AliasRole, "alias" }, { MinLevelRole, "minLevel" }, { MaxLevelRole, "maxLevel" },
        { LevelRangeRole, "levelRange" }, { TeamSizeRole, "teamSize" }, { TakenSlotsRole, "takenSlots" },
        { TeamSizeStringRole, "teamSizeString" }, { VocationStringRole, "vocationString" },
        { StartTimeRole, "startTime" }, { StartTimeStringRole, "startTimeString" },
        { StartTimeDetailStringRole, "startTimeDetailString" }, { LeaderNameRole, "leaderName" },
        { StatusRole, "status" }, { IsLeaderRole, "isLeader" } };
}

QVariant TTeamsListModel::itemData(const zarno::teamfinder::TTeamData& Item, int Role) const
{
    // This holds for plain values such as the identifier too, not just for the names the resolver
    // supplies.
    if (!m_pResolver) {
        return QVariant();
    }
    const TTeamParameters& Parameters = Item.parameters;
    const int Type = zarno::teamfinder::activityType(Parameters.activity);
    switch (Role) {
    case TeamIdRole:
        return static_cast<int>(Item.teamId);
    case ActivityTypeRole:
        return static_cast<uint>(Type);
    case TypeNameRole:
        // The colon is part of the value, so it also appears in the proxy's search text and sort
        // key.
        return QStringLiteral("%1:").arg(zarno::teamfinder::activityTypeText(Type));
    case NameRole:
        return m_pResolver->activityName(Parameters.activity);
    case AliasRole:
        return m_pResolver->activityAlias(Parameters.activity);
    case MinLevelRole:
        return static_cast<int>(Parameters.minimumLevel);
    case MaxLevelRole:
        return static_cast<int>(Parameters.maximumLevel);
    case LevelRangeRole:
        return teamLevelRange(Parameters);
    case TeamSizeRole:
        return static_cast<int>(Parameters.teamSize);
    case TakenSlotsRole:
        return static_cast<int>(Parameters.freeSlots);
    case TeamSizeStringRole:
        return teamSizeText(Parameters);
    case VocationStringRole:
        return teamVocationText(Parameters);
    case StartTimeRole:
        return static_cast<uint>(Parameters.startTime);
    case StartTimeStringRole:
        return teamStartTimeText(Parameters.startTime);
    case StartTimeDetailStringRole:
        return teamStartTimeDetailText(Parameters.startTime);
    case LeaderNameRole:
        return Item.leaderName;
    case StatusRole:
        return static_cast<int>(Item.status);
    case IsLeaderRole:
        // Derived by comparing names, so setOwnName has to refresh this role.
        return Item.leaderName == m_OwnName;
    default:
        return QVariant();
    }
}

void TTeamsListModel::setOwnName(const QString& Name)
{
    if (Name == m_OwnName) {
        return;
    }
    m_OwnName = Name;
    // With no rows there is no valid last index to report.
    if (rowCount() > 0) {
        Q_EMIT dataChanged(index(0), index(rowCount() - 1), { IsLeaderRole });
    }
}

void TTeamsListModel::setResolver(std::shared_ptr<zarno::teamfinder::TTeamfinderActivityNameResolver> pResolver)
{
    m_pResolver = std::move(pResolver);
    if (rowCount() > 0) {
        // Without a role list the signal means that all roles may have changed, which fits, as
        // each of them depends on the resolver being present.
        Q_EMIT dataChanged(index(0), index(rowCount() - 1));
    }
}

} // namespace zarno::gamewindow
