/*
 * Decides which teams are visible and in what order, reading the source model through its roles.
 * Filter setters compare first, store the new value, and then have the rows filtered and sorted
 * again and filterChanged sent. The filters start open, are seeded once from the player's level
 * and vocation, and return to open with resetFilters. A row must pass the text, level, vocation,
 * size, start time and type checks together.
 */
#include "gamewindow/teamfinder/TTeamsListSortProxyModel.h"

#include "gamewindow/teamfinder/TeamFinderStatusRank.h"
#include "gamewindow/teamfinder/TeamFinderTextFilter.h"
#include "shared/text/DisplayNames.h"
#include "teamfinder/TTeamActivity.h"

#include <set>
#include <tuple>

namespace zarno::gamewindow {

namespace {

// A limit of 0 is none.
constexpr quint32 TeamsListNoUpperLimit = 99999;

// Lets an unset upper limit go through the same comparison as a set one: 0 becomes 99999, so level
// 250 passes a team without a maximum.
quint32 teamsListUpperLimit(quint32 Limit)
{
    return Limit == 0 ? TeamsListNoUpperLimit : Limit;
}

} // namespace

TTeamsListSortProxyModel::TTeamsListSortProxyModel(QObject* pParent)
    : QSortFilterProxyModel(pParent)
{
    setSourceModel(&m_Teams);
    setDynamicSortFilter(true);
    // Without a chosen sort column the proxy would keep the source order and lessThan would have
    // no effect.
    sort(0, Qt::AscendingOrder);
    connect(&m_StartTimeFilter, &zarno::teamfinder::TTeamStartTimeManager::timeChanged, this,
        &TTeamsListSortProxyModel::anouceFilterChanged);
    resetFilters();
}

TTeamsListSortProxyModel::~TTeamsListSortProxyModel()
{
    // m_Teams is destroyed before the base class, so the proxy lets go of it first.
    setSourceModel(nullptr);
}

void TTeamsListSortProxyModel::resetFilters()
{
    m_FilterLevel = m_MinTeamSize = m_MaxTeamSize = 0;
    m_DruidWanted = m_KnightWanted = m_PaladinWanted = m_SorcererWanted = false;
    m_NameFilter.clear();
    m_ShowBosses = m_ShowHunts = m_ShowQuests = m_ShowOther = true;
    m_JitterTime = 0;
    m_StartTimeFilter.setStartTime(0);
    m_StartTimeFilter.setStartImmediately(false);
    // Allows the page controller to seed the filters again; until then it regards them as not
    // initialised.
    m_FilterInitialised = false;
    anouceFilterChangedAndEmitfilterchanged();
}

// A vocation outside 1 to 4, such as 0, leaves all four wishes off, which acceptsVocations treats
// as no restriction; level 0 likewise switches the level check off.
void TTeamsListSortProxyModel::initialiseFilters(quint32 Level, quint8 Vocation)
{
    m_FilterInitialised = true;
    m_FilterLevel = Level;
    m_DruidWanted = Vocation == 4;
    m_KnightWanted = Vocation == 1;
    m_PaladinWanted = Vocation == 2;
    m_SorcererWanted = Vocation == 3;
    anouceFilterChangedAndEmitfilterchanged();
}

// To be called after the source model has received its items, as
// TTeamJoinPageController::onTeamsChanged does. The filter settings are untouched, so
// filterChanged is not sent.
void TTeamsListSortProxyModel::teamsUpdated()
{
    anouceFilterChanged();
    Q_EMIT numberOfTeamsChagned();
}

void TTeamsListSortProxyModel::setNameFilter(const QString& Filter)
{
    if (Filter == m_NameFilter) {
        return;
    }
    m_NameFilter = Filter;
    anouceFilterChangedAndEmitfilterchanged();
}

void TTeamsListSortProxyModel::setJitterTime(uint Minutes)
{
    if (Minutes == m_JitterTime) {
        return;
    }
    m_JitterTime = Minutes;
    anouceFilterChangedAndEmitfilterchanged();
}

bool TTeamsListSortProxyModel::lessThan(const QModelIndex& Left, const QModelIndex& Right) const
{
    // The tuple compares from left to right: status rank first, then type, name, start time and
    // leader. A later part matters only when the earlier ones are equal.
    const auto key = [](const QModelIndex& Index) {
        return std::make_tuple(teamFinderStatusRank(Index.data(TTeamsListModel::StatusRole).toInt()),
            Index.data(TTeamsListModel::TypeNameRole).toString(), Index.data(TTeamsListModel::NameRole).toString(),
            Index.data(TTeamsListModel::StartTimeRole).toUInt(),
            Index.data(TTeamsListModel::LeaderNameRole).toString());
    };
    return key(Left) < key(Right);
}

bool TTeamsListSortProxyModel::filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const
{
    const QModelIndex Index = m_Teams.index(SourceRow, 0, SourceParent);
    if (!Index.isValid()) {
        return false;
    }
    // Joins type, name, alias and leader into one text, so a single search field covers all four.
    const QString SearchText = QStringLiteral("%1 %2 %3 %4")
                                   .arg(Index.data(TTeamsListModel::TypeNameRole).toString(),
                                       Index.data(TTeamsListModel::NameRole).toString(),
                                       Index.data(TTeamsListModel::AliasRole).toString(),
                                       Index.data(TTeamsListModel::LeaderNameRole).toString());
    if (!teamFinderTextMatches(m_NameFilter, SearchText)) {
        return false;
    }
    // Both limits are inclusive: for a team from 50 to 100, levels 50 and 100 pass while 49 and
    // 101 do not.
    if (m_FilterLevel != 0
        && (m_FilterLevel < Index.data(TTeamsListModel::MinLevelRole).toUInt()
            || m_FilterLevel > teamsListUpperLimit(Index.data(TTeamsListModel::MaxLevelRole).toUInt()))) {
        return false;
    }
    return acceptsVocations(Index) && acceptsTeamSize(Index) && acceptsStartTime(Index) && acceptsType(Index);
}

bool TTeamsListSortProxyModel::acceptsVocations(const QModelIndex& Index) const
{
    const bool AnyWanted = m_DruidWanted || m_KnightWanted || m_PaladinWanted || m_SorcererWanted;
    if (!AnyWanted) {
        return true;
    }
    // The team's vocations as its row shows them.
    const QString Text = Index.data(TTeamsListModel::VocationStringRole).toString();
    // Rebuilds the vocation numbers by searching the row's text for the translated names, the
    // reverse of teamVocationText in TTeamsListModel.cpp.
    std::set<quint8> Vocations;
    if (Text.contains(qtTrId("spelllist_all_vocations"))) {
        Vocations = { 1, 2, 3, 4 };
    }
    for (const quint8 Vocation : { 1, 2, 3, 4 }) {
        if (Text.contains(zarno::shared::vocationDisplayName(false, Vocation))) {
            Vocations.insert(Vocation);
        }
    }
    // A text that names no known vocation gives nothing to judge by, so the team stays visible.
    if (Vocations.empty()) {
        return true;
    }
    // One match is enough: with knight and sorcerer wanted, a team for 1 and 4 passes through the
    // knight.
    return (m_KnightWanted && Vocations.count(1) != 0) || (m_PaladinWanted && Vocations.count(2) != 0)
        || (m_SorcererWanted && Vocations.count(3) != 0) || (m_DruidWanted && Vocations.count(4) != 0);
}

bool TTeamsListSortProxyModel::acceptsTeamSize(const QModelIndex& Index) const
{
    const quint32 Maximum = teamsListUpperLimit(m_MaxTeamSize);
    const auto within = [this, Maximum](quint32 Value) { return Value >= m_MinTeamSize && Value <= Maximum; };
    const quint32 TeamSize = Index.data(TTeamsListModel::TeamSizeRole).toUInt();
    const bool SizeSet = TeamSize != zarno::teamfinder::TTeamParameters::NotSet;
    // Either number may satisfy the range. With limits 4 and 6, a team of size 8 and slot number 5
    // passes by its slots; if the size is not set, the slots decide alone.
    return (SizeSet && within(TeamSize)) || within(Index.data(TTeamsListModel::TakenSlotsRole).toUInt());
}

bool TTeamsListSortProxyModel::acceptsStartTime(const QModelIndex& Index) const
{
    const quint64 Wanted = m_StartTimeFilter.getStartTime();
    const quint64 StartTime = Index.data(TTeamsListModel::StartTimeRole).toUInt();
    // A wish of 0 means no time filter, and it is tested before the other two cases.
    if (Wanted == 0) {
        return true;
    }
    if (Wanted == zarno::teamfinder::TTeamParameters::StartImmediately) {
        return StartTime == zarno::teamfinder::TTeamParameters::StartImmediately;
    }
    // The jitter extends the window forwards only: 30 minutes on a wish of 36000 accepts 36000 to
    // 37800, both included. The 64-bit product keeps a large number of minutes from wrapping
    // around.
    return StartTime >= Wanted && StartTime <= Wanted + quint64(m_JitterTime) * 60;
}

bool TTeamsListSortProxyModel::acceptsType(const QModelIndex& Index) const
{
    switch (Index.data(TTeamsListModel::ActivityTypeRole).toInt()) {
    case zarno::teamfinder::TeamActivityBoss:
        return m_ShowBosses;
    case zarno::teamfinder::TeamActivityHunt:
        return m_ShowHunts;
    case zarno::teamfinder::TeamActivityQuest:
        return m_ShowQuests;
    case zarno::teamfinder::TeamActivityOther:
        return m_ShowOther;
    default:
        // A type without a switch of its own cannot be hidden.
        return true;
    }
}

// Runs the filter and the sorting again without touching any setting. Used alone for new teams and
// a changed start time; the variant below adds the signal for changed filters.
void TTeamsListSortProxyModel::anouceFilterChanged()
{
    invalidateFilter();
    invalidate();
}

void TTeamsListSortProxyModel::anouceFilterChangedAndEmitfilterchanged()
{
    anouceFilterChanged();
    Q_EMIT filterChanged();
}

QString TTeamsListSortProxyModel::getUIntFilterAsString(uint UIntMember) const
{
    // Shows an unset filter as an empty field rather than as 0; setStringAsUIntFilter turns the
    // empty field back into 0.
    return UIntMember == 0 ? QString() : QString::number(UIntMember);
}

void TTeamsListSortProxyModel::setStringAsUIntFilter(const QString& NumberText, quint32& UIntMember)
{
    // toUInt returns 0 for text that is empty, not a number or too large, so such input switches
    // the filter off; "12" gives 12.
    const quint32 Value = NumberText.toUInt(nullptr, 10);
    if (Value == UIntMember) {
        return;
    }
    UIntMember = Value;
    anouceFilterChangedAndEmitfilterchanged();
}

// Takes the member by reference, so one routine can serve several switches. An unchanged value
// returns early, which spares a new filter run and a needless signal.
void TTeamsListSortProxyModel::setFlag(bool& Member, bool Value)
{
    if (Member == Value) {
        return;
    }
    Member = Value;
    anouceFilterChangedAndEmitfilterchanged();
}

} // namespace zarno::gamewindow

#include "moc_TTeamsListSortProxyModel.cpp"
