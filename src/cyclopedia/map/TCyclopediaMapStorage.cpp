/*
 * Keeps what the server reports about the cyclopedia map in maps and sets keyed by identifier or
 * coordinate, and signals views when much of it changes. Raids, viewpoints and passages are held
 * twice: once by coordinate for exact lookup and once in an item index that answers box queries.
 * Setters store first and signal afterwards, so a receiver that reads back finds the new value.
 * Names and label coordinates come from the static data storage, which may still be empty; code
 * that needs it checks for that. The player's position arrives through a signal of the player
 * creature and is mirrored into a ready-made map entry.
 */
#include "cyclopedia/map/TCyclopediaMapStorage.h"

#include "creatures/TCreature.h"
#include "cyclopedia/map/TCyclopediaMapStaticDataStorage.h"

#include <QLocale>

#include <algorithm>
#include <utility>

namespace zarno::cyclopedia {

namespace {

using zarno::worldmap::TWorldMapArea;
using zarno::worldmap::TWorldMapCoordinate;

// The map zooms to an announced raid: a subarea closer than an area.
constexpr TMapScaleFactor SUBAREA_RAID_SCALE = 0.0625F;
// The two scales are 1/16 and 1/64, so a raid on an area is shown at a quarter of the scale used
// for a subarea.
constexpr TMapScaleFactor AREA_RAID_SCALE = 0.015625F;

// The payload set here stays for the storage's whole life; position updates replace only the box.
TCyclopediaMapItemIndex::TEntry cyclopediaMapDefaultPlayerEntry()
{
    return { TWorldMapArea(0, 0, 0, 0, 0, 1), zarno::worldmap::TPlayerPositionMapAreaData {} };
}

} // namespace

TCyclopediaMapStorage::TCyclopediaMapStorage()
    : m_PlayerPositionEntry(cyclopediaMapDefaultPlayerEntry())
{
    // The announcement's scale travels by its own name to queued and QML receivers.
    qRegisterMetaType<TMapScaleFactor>("zarno::cyclopedia::TMapScaleFactor");
    // Meta types are looked up by their name as a string, so the unqualified spelling needs its
    // own registration beside the qualified one that the signal's signature uses.
    qRegisterMetaType<TMapScaleFactor>("TMapScaleFactor");
}

TCyclopediaMapStorage::~TCyclopediaMapStorage()
{
    // Done here while the members still exist; the QObject base would drop connections only after
    // they are destroyed.
    m_ConnectionManager.disconnectAll();
}

// Swaps the pointer only. No signal goes out, and raid values stored while it was empty are not
// announced afterwards.
void TCyclopediaMapStorage::setStaticDataStorage(std::shared_ptr<TCyclopediaMapStaticDataStorage> pStaticDataStorage)
{
    m_pStaticDataStorage = std::move(pStaticDataStorage);
}

// Replaces all three collections as a whole: an area absent from the new list loses its state and
// reads as 0.0 explored again. The single signal comes after the last swap, so receivers never see
// new areas beside old subarea sets.
void TCyclopediaMapStorage::setAreaData(const std::vector<TAreaStateEntry>& Areas,
    const std::vector<quint16>& FirstSubareas, const std::vector<quint16>& SecondSubareas)
{
    std::map<quint16, TAreaState> States;
    for (const TAreaStateEntry& Entry : Areas) {
        // The first entry of an area stays.
        States.emplace(Entry.m_AreaId, TAreaState { Entry.m_State, Entry.m_Explored });
    }
    m_AreaStates = std::move(States);
    m_FirstSubareas = std::set<quint16>(FirstSubareas.begin(), FirstSubareas.end());
    m_SecondSubareas = std::set<quint16>(SecondSubareas.begin(), SecondSubareas.end());
    Q_EMIT areaAndSubAreaDataChanged();
}

// The set ignores a coordinate it already holds, but the index is still rebuilt and the raid is
// signalled again. Rebuilding first lets a receiver of the signal find the raid through raidsAt.
void TCyclopediaMapStorage::addActiveRaid(const TWorldMapCoordinate& Coordinate)
{
    m_ActiveRaids.insert(Coordinate);
    rebuildRaidIndex();
    Q_EMIT activeRaidAdded(Coordinate);
}

void TCyclopediaMapStorage::removeActiveRaid(const TWorldMapCoordinate& Coordinate)
{
    // An unknown coordinate erases nothing, so it causes neither a rebuild nor a signal.
    if (m_ActiveRaids.erase(Coordinate) != 0) {
        rebuildRaidIndex();
    }
}

// Refills the index from m_ActiveRaids, signalling once after the clear and once per raid: three
// raids give four signals. A directly connected receiver sees the index part filled until the last
// one.
void TCyclopediaMapStorage::rebuildRaidIndex()
{
    m_RaidIndex.clear();
    Q_EMIT activeRaidsChanged();
    for (const TWorldMapCoordinate& Raid : m_ActiveRaids) {
        const TWorldMapArea Field(Raid);
        m_RaidIndex.insert(Field, { Field, zarno::worldmap::TActiveRaidMapAreaData {} });
        Q_EMIT activeRaidsChanged();
    }
}

// Stores the value in every case and announces only a rise. For one identifier, the sequence 0, 2,
// 1, 2, 2 announces twice: at the step from 0 to 2 and at the step from 1 to 2.
void TCyclopediaMapStorage::setImminentRaidValue(quint16 Id, bool IsSubarea, quint8 Value)
{
    // Areas and subareas have separate tables, so area 5 and subarea 5 do not overwrite each
    // other.
    std::map<quint16, quint8>& Values = IsSubarea ? m_ImminentRaidsBySubarea : m_ImminentRaidsByArea;
    const auto Found = Values.find(Id);
    if (Found == Values.end()) {
        Values.emplace(Id, Value);
        if (Value == 0) {
            return;
        }
    } else {
        const quint8 Previous = Found->second;
        if (Value == Previous) {
            return;
        }
        Found->second = Value;
        if (Value < Previous) {
            return;
        }
    }
    // The new value is already stored here, so sending the same value again once the static data
    // is known counts as unchanged and stays silent.
    if (!m_pStaticDataStorage) {
        return;
    }
    TWorldMapCoordinate Label;
    if (IsSubarea) {
        const auto& Subareas = m_pStaticDataStorage->subareas();
        if (const auto Subarea = Subareas.find(Id); Subarea != Subareas.end()) {
            Label = Subarea->second.m_LabelCoordinate;
        }
    } else {
        const auto& Areas = m_pStaticDataStorage->areas();
        if (const auto Area = Areas.find(Id); Area != Areas.end()) {
            Label = Area->second.m_LabelCoordinate;
        }
    }
    Q_EMIT imminentRaidAnnouncement(Label, IsSubarea ? SUBAREA_RAID_SCALE : AREA_RAID_SCALE);
}

// Each call replaces the whole list. The signal goes out after the clear and after each entry, so
// an empty list still gives one signal.
void TCyclopediaMapStorage::setViewpoints(
    quint16 FirstSummary, quint16 SecondSummary, const std::vector<TViewpointEntry>& Viewpoints)
{
    m_ViewpointSummary[0] = FirstSummary;
    m_ViewpointSummary[1] = SecondSummary;
    m_Viewpoints.clear();
    m_ViewpointIndex.clear();
    Q_EMIT viewpointsChanged();
    for (const TViewpointEntry& Entry : Viewpoints) {
        // For a coordinate listed twice the map keeps the last state, unlike the area list, where
        // the first entry stays.
        m_Viewpoints[Entry.m_Coordinate] = Entry.m_State;
        const TWorldMapArea Field(Entry.m_Coordinate);
        // Only state 1 sets the flag; any other number gives false here, while the map keeps the
        // number itself.
        m_ViewpointIndex.insert(Field, { Field, zarno::worldmap::TViewpointMapAreaData { Entry.m_State == 1 } });
        Q_EMIT viewpointsChanged();
    }
}

void TCyclopediaMapStorage::addPassage(const TWorldMapCoordinate& Coordinate, const std::vector<quint16>& SubareaIds)
{
    // Assignment replaces the list of a known coordinate, so passageAt answers with the latest
    // one.
    m_Passages[Coordinate] = SubareaIds;
    const TWorldMapArea Field(Coordinate);
    // Never cleared: a passage sent again is indexed twice.
    m_PassageIndex.insert(Field, { Field, zarno::worldmap::TPassageMapAreaData { false, SubareaIds, Coordinate } });
    Q_EMIT passagesChanged();
}

// Replaces the subarea's list, while the race values go into one table shared by all subareas: a
// race listed in two subareas has the value that came last. No signal goes out.
void TCyclopediaMapStorage::setSubareaMonsters(quint16 SubareaId, const std::vector<TSubareaMonsterEntry>& Monsters)
{
    std::vector<TSubareaMonster> List;
    List.reserve(Monsters.size());
    for (const TSubareaMonsterEntry& Monster : Monsters) {
        m_RaceValues[Monster.m_RaceId] = Monster.m_RaceValue;
        // Keeps the stored kind within 0 to 2; a kind of 5 or -1 is stored as 0.
        const bool KnownKind = Monster.m_Kind >= 0 && Monster.m_Kind <= 2;
        List.push_back({ Monster.m_RaceId, KnownKind ? Monster.m_Kind : 0 });
    }
    m_SubareaMonsters[SubareaId] = std::move(List);
}

void TCyclopediaMapStorage::setRaceValue(quint16 RaceId, quint8 Value)
{
    m_RaceValues[RaceId] = Value;
}

void TCyclopediaMapStorage::setAreaDonations(const std::vector<TAreaDonation>& Donations, quint64 Threshold)
{
    std::map<quint16, TAreaDonation> ByArea;
    for (const TAreaDonation& Donation : Donations) {
        // The first donation of an area stays; later ones with the same identifier are ignored.
        ByArea.emplace(Donation.m_AreaId, Donation);
    }
    m_AreaDonations = std::move(ByArea);
    // Receivers of this first signal see the new donations with the previous threshold; the second
    // signal comes when both are new.
    Q_EMIT areaDonationsChanged();
    m_DonationThreshold = Threshold;
    Q_EMIT areaDonationsChanged();
}

// Signals even when the area is unchanged, unlike setClickedArea.
void TCyclopediaMapStorage::setPlayerArea(quint16 AreaId)
{
    m_PlayerArea = AreaId;
    Q_EMIT playerAreaChanged();
}

void TCyclopediaMapStorage::setClickedArea(quint16 AreaId)
{
    // The clicked area starts at 0, so setting 0 before any other area is silent too.
    if (AreaId == m_ClickedArea) {
        return;
    }
    m_ClickedArea = AreaId;
    Q_EMIT clickedAreaChanged();
}

bool TCyclopediaMapStorage::hasAreaState3(quint16 AreaId) const
{
    const auto Found = m_AreaStates.find(AreaId);
    return Found != m_AreaStates.end() && Found->second.m_State == 3;
}

// An unknown area reads as 0.0, the same as a known one with nothing explored.
float TCyclopediaMapStorage::areaExplored(quint16 AreaId) const
{
    const auto Found = m_AreaStates.find(AreaId);
    return Found == m_AreaStates.end() ? 0.0F : Found->second.m_Explored;
}

bool TCyclopediaMapStorage::isInFirstSubareaSet(quint16 SubareaId) const
{
    return m_FirstSubareas.count(SubareaId) != 0;
}

// Needs the exact coordinate of the passage; passagesAt is the box query.
std::vector<quint16> TCyclopediaMapStorage::passageAt(const zarno::worldmap::TWorldMapCoordinate& Coordinate) const
{
    const auto Found = m_Passages.find(Coordinate);
    return Found == m_Passages.end() ? std::vector<quint16> {} : Found->second;
}

bool TCyclopediaMapStorage::isInSecondSubareaSet(quint16 SubareaId) const
{
    return m_SecondSubareas.count(SubareaId) != 0;
}

quint8 TCyclopediaMapStorage::areaDonationFlag(quint16 AreaId) const
{
    const auto Found = m_AreaDonations.find(AreaId);
    return Found == m_AreaDonations.end() ? 0 : Found->second.m_Flag;
}

quint64 TCyclopediaMapStorage::areaDonationAmount(quint16 AreaId) const
{
    const auto Found = m_AreaDonations.find(AreaId);
    return Found == m_AreaDonations.end() ? 0 : Found->second.m_Amount;
}

std::vector<TCyclopediaMapStorage::TSubareaMonster> TCyclopediaMapStorage::subareaMonsters(quint16 SubareaId) const
{
    const auto Found = m_SubareaMonsters.find(SubareaId);
    return Found == m_SubareaMonsters.end() ? std::vector<TSubareaMonster>() : Found->second;
}

std::vector<TCyclopediaMapItemIndex::TEntry> TCyclopediaMapStorage::passagesAt(const TWorldMapArea& Cuboid) const
{
    return m_PassageIndex.query(Cuboid, 1);
}

std::vector<TCyclopediaMapItemIndex::TEntry> TCyclopediaMapStorage::viewpointsAt(const TWorldMapArea& Cuboid) const
{
    return m_ViewpointIndex.query(Cuboid, 1);
}

std::vector<TCyclopediaMapItemIndex::TEntry> TCyclopediaMapStorage::raidsAt(const TWorldMapArea& Cuboid) const
{
    return m_RaidIndex.query(Cuboid, 1);
}

QString TCyclopediaMapStorage::areaValueTooltip() const
{
    std::vector<std::pair<quint16, quint64>> Amounts;
    // Area names come from the static data, so without it the list stays empty and the text for no
    // values is returned even if donations exist.
    if (m_pStaticDataStorage) {
        for (const auto& [AreaId, Donation] : m_AreaDonations) {
            if (Donation.m_Amount != 0) {
                Amounts.emplace_back(AreaId, Donation.m_Amount);
            }
        }
    }
    if (Amounts.empty()) {
        return qtTrId("area_value_tooltip_no_values");
    }
    // The amounts were collected in rising area order and a stable sort keeps that order for ties:
    // areas 2, 5 and 7 with 500, 900 and 500 come out as 5, 2, 7.
    std::stable_sort(Amounts.begin(), Amounts.end(), [](const auto& A, const auto& B) { return A.second > B.second; });
    // A fixed locale groups digits the same way on every system, such as 1,234,567.
    const QLocale English(QLocale::English, QLocale::UnitedStates);
    QString Tooltip = QStringLiteral("<table><tr><th colspan=2 align=center>") + qtTrId("area_value_tooltip")
        + QStringLiteral("</th></tr>");
    // There are rows only if the static data was set above, so the pointer is not tested again.
    for (const auto& [AreaId, Amount] : Amounts) {
        // The table is rich text: a name holding markup characters must read as written, not as markup.
        Tooltip += QStringLiteral("<tr><td>") + m_pStaticDataStorage->areaName(AreaId).toHtmlEscaped()
            + QStringLiteral("</td><td align=right>") + English.toString(static_cast<qulonglong>(Amount))
            + QStringLiteral("</td></tr>");
    }
    return Tooltip + QStringLiteral("</table>");
}

void TCyclopediaMapStorage::onPlayerCreatureAddedToGameSession(std::weak_ptr<zarno::creatures::TCreature> pPlayer)
{
    m_pPlayer = std::move(pPlayer);
    // With an expired pointer nothing is connected, but the entry is still refreshed and the
    // signal still sent, carrying the last known position.
    if (const auto pCreature = m_pPlayer.lock()) {
        m_ConnectionManager.add(connect(pCreature.get(), &zarno::creatures::TCreature::positionWasUpdated, this,
            &TCyclopediaMapStorage::onPlayerPositionWasUpdated));
    }
    // The creature's own position is not read here: the first real one comes with its next move.
    refreshPlayerPositionEntry();
    Q_EMIT playerPositionChanged();
}

void TCyclopediaMapStorage::onPlayerPositionWasUpdated(TWorldMapCoordinate WorldMapCoordinate)
{
    // Must be stored before the refresh, which builds its box from this member.
    m_PlayerPosition = WorldMapCoordinate;
    refreshPlayerPositionEntry();
    Q_EMIT playerPositionChanged();
}

void TCyclopediaMapStorage::refreshPlayerPositionEntry()
{
    m_PlayerPositionEntry.first = TWorldMapArea(m_PlayerPosition);
}

} // namespace zarno::cyclopedia
