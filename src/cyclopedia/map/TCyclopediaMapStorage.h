/*
 * Declares the session's store for the changing part of the cyclopedia map, beside the fixed data
 * it shares through a pointer. Message handlers fill it through the setters, which take lists of
 * entry structs and turn them into lookup tables; views listen to the signals and read back
 * through the const queries. Most signals carry no data, so a receiver has to ask for the new
 * state itself. Queries by identifier answer with 0, false or an empty list for something unknown,
 * so callers cannot tell that apart from a stored value of the same kind.
 */
#pragma once

#include "cyclopedia/map/TCyclopediaMapItemIndex.h"
#include "worldmap/TMapScaleFactor.h"
#include "shared/TQtConnectionManager.h"
#include "shared/geometry/TWorldMapCoordinate.h"

#include <QObject>
#include <QString>

#include <map>
#include <memory>
#include <set>
#include <vector>

namespace zarno::creatures {
class TCreature;
}

namespace zarno::cyclopedia {

class TCyclopediaMapStaticDataStorage;

// The cyclopedia map state of one game session: what the server tells about areas, subareas, raids, viewpoints,
// passages, monsters and donations, the area clicked in the dialog, and the player's position. GUI thread only.
class TCyclopediaMapStorage : public QObject
{
    Q_OBJECT

public:
    // The kept form of an area's state; the identifier is the key of the map that holds it.
    struct TAreaState
    {
        // 0 to 3.
        qint32 m_State = 0;
        float m_Explored = 0.0F;
    };
    // The form in which setAreaData takes an area: it carries its identifier because it comes in a
    // list.
    struct TAreaStateEntry
    {
        quint16 m_AreaId = 0;
        qint32 m_State = 0;
        float m_Explored = 0.0F;
    };
    // Serves both as input and as the stored record, so the stored copy repeats its map key in
    // m_AreaId.
    struct TAreaDonation
    {
        quint16 m_AreaId = 0;
        quint8 m_Flag = 0;
        quint64 m_Amount = 0;
    };
    struct TViewpointEntry
    {
        zarno::worldmap::TWorldMapCoordinate m_Coordinate;
        // 1 means found.
        qint32 m_State = 0;
    };
    // The kept form leaves out the race value, which belongs to the race and not to the subarea;
    // raceValues() has it.
    struct TSubareaMonster
    {
        quint16 m_RaceId = 0;
        // 0, 1 or 2.
        qint32 m_Kind = 0;
    };
    struct TSubareaMonsterEntry
    {
        quint16 m_RaceId = 0;
        quint8 m_RaceValue = 0;
        // May hold any number on input; setSubareaMonsters stores one outside 0 to 2 as 0.
        qint32 m_Kind = 0;
    };

    TCyclopediaMapStorage();
    ~TCyclopediaMapStorage() override;

    // Empty until the session hands over the client's static map data.
    void setStaticDataStorage(std::shared_ptr<TCyclopediaMapStaticDataStorage> pStaticDataStorage);
    // The pointer returned may be empty, so test it before use.
    const std::shared_ptr<TCyclopediaMapStaticDataStorage>& staticDataStorage() const { return m_pStaticDataStorage; }

    void setAreaData(const std::vector<TAreaStateEntry>& Areas, const std::vector<quint16>& FirstSubareas,
        const std::vector<quint16>& SecondSubareas);
    void addActiveRaid(const zarno::worldmap::TWorldMapCoordinate& Coordinate);
    void removeActiveRaid(const zarno::worldmap::TWorldMapCoordinate& Coordinate);
    // Announces a raid when the value rises (or first arrives above 0) and the static map data is known.
    void setImminentRaidValue(quint16 Id, bool IsSubarea, quint8 Value);
    // The two summaries are stored as given and not counted from the list, so they need not match
    // it.
    void setViewpoints(quint16 FirstSummary, quint16 SecondSummary, const std::vector<TViewpointEntry>& Viewpoints);
    void addPassage(const zarno::worldmap::TWorldMapCoordinate& Coordinate, const std::vector<quint16>& SubareaIds);
    void setSubareaMonsters(quint16 SubareaId, const std::vector<TSubareaMonsterEntry>& Monsters);
    void setRaceValue(quint16 RaceId, quint8 Value);
    // Replaces all donations; an area missing from the list falls back to flag 0 and amount 0.
    void setAreaDonations(const std::vector<TAreaDonation>& Donations, quint64 Threshold);
    void setPlayerArea(quint16 AreaId);
    void setClickedArea(quint16 AreaId);

    bool hasAreaState3(quint16 AreaId) const;
    float areaExplored(quint16 AreaId) const;
    bool isInFirstSubareaSet(quint16 SubareaId) const;
    bool isInSecondSubareaSet(quint16 SubareaId) const;
    quint8 areaDonationFlag(quint16 AreaId) const;
    quint64 areaDonationAmount(quint16 AreaId) const;
    quint64 donationThreshold() const { return m_DonationThreshold; }
    // Returns a copy, so the result stays valid when the subarea's list is replaced.
    std::vector<TSubareaMonster> subareaMonsters(quint16 SubareaId) const;
    // The subareas a passage leads to, in the server's order; empty for an unknown passage.
    std::vector<quint16> passageAt(const zarno::worldmap::TWorldMapCoordinate& Coordinate) const;
    std::vector<TCyclopediaMapItemIndex::TEntry> passagesAt(const zarno::worldmap::TWorldMapArea& Cuboid) const;
    std::vector<TCyclopediaMapItemIndex::TEntry> viewpointsAt(const zarno::worldmap::TWorldMapArea& Cuboid) const;
    std::vector<TCyclopediaMapItemIndex::TEntry> raidsAt(const zarno::worldmap::TWorldMapArea& Cuboid) const;
    // Rich text: the areas with donations, largest amount first.
    QString areaValueTooltip() const;

    // Refers to the live map. setAreaData replaces its contents, so do not keep iterators into it
    // across that call.
    const std::map<quint16, TAreaState>& areaStates() const { return m_AreaStates; }
    const zarno::worldmap::TWorldMapCoordinate& playerPosition() const { return m_PlayerPosition; }
    // Keeps the same address for the storage's life; only the box inside changes as the player
    // moves.
    const TCyclopediaMapItemIndex::TEntry& playerPositionEntry() const { return m_PlayerPositionEntry; }
    quint16 clickedArea() const { return m_ClickedArea; }
    quint16 playerArea() const { return m_PlayerArea; }
    quint16 firstViewpointSummary() const { return m_ViewpointSummary[0]; }
    quint16 secondViewpointSummary() const { return m_ViewpointSummary[1]; }
    const std::map<zarno::worldmap::TWorldMapCoordinate, qint32>& viewpoints() const { return m_Viewpoints; }
    const std::map<quint16, quint8>& raceValues() const { return m_RaceValues; }
    // Holds the last value received per area, including 0; entries are not removed when a raid
    // value falls.
    const std::map<quint16, quint8>& imminentRaidValuesByArea() const { return m_ImminentRaidsByArea; }
    const std::map<quint16, quint8>& imminentRaidValuesBySubarea() const { return m_ImminentRaidsBySubarea; }

Q_SIGNALS:
    void passagesChanged();
    void viewpointsChanged();
    // Sent several times during one rebuild, so a receiver should be cheap or gather the calls.
    void activeRaidsChanged();
    void playerPositionChanged();
    // Comes after the activeRaidsChanged signals of the same addition, when the index is complete.
    void activeRaidAdded(zarno::worldmap::TWorldMapCoordinate WorldMapCoordinate);
    // The scale's type is written with its full namespace to match a name registered in the
    // constructor; queued delivery finds argument types by that name.
    void imminentRaidAnnouncement(
        zarno::worldmap::TWorldMapCoordinate WorldMapCoordinate, zarno::cyclopedia::TMapScaleFactor MapScaleFactor);
    void clickedAreaChanged();
    void areaAndSubAreaDataChanged();
    void areaDonationsChanged();
    void playerAreaChanged();

public Q_SLOTS:
    void onPlayerCreatureAddedToGameSession(std::weak_ptr<zarno::creatures::TCreature> pPlayer);
    // Takes the coordinate by value, so the stored position does not depend on the sender's
    // object.
    void onPlayerPositionWasUpdated(zarno::worldmap::TWorldMapCoordinate WorldMapCoordinate);

private:
    void rebuildRaidIndex();
    void refreshPlayerPositionEntry();

    // Shared ownership: the static data stays alive at least as long as this storage refers to it.
    std::shared_ptr<TCyclopediaMapStaticDataStorage> m_pStaticDataStorage;
    std::map<quint16, TAreaState> m_AreaStates;
    std::map<quint16, TAreaDonation> m_AreaDonations;
    std::set<quint16> m_FirstSubareas;
    std::set<quint16> m_SecondSubareas;
    // The source from which m_RaidIndex is rebuilt; change this set first, then rebuild. As a set
    // it holds a coordinate once, so the index has one entry per raid.
    std::set<zarno::worldmap::TWorldMapCoordinate> m_ActiveRaids;
    // The previous value kept here is what a new one is compared with to detect a rise.
    std::map<quint16, quint8> m_ImminentRaidsByArea;
    std::map<quint16, quint8> m_ImminentRaidsBySubarea;
    quint16 m_ViewpointSummary[2] = { 0, 0 };
    std::map<zarno::worldmap::TWorldMapCoordinate, qint32> m_Viewpoints;
    std::map<quint16, std::vector<TSubareaMonster>> m_SubareaMonsters;
    // Written by both setSubareaMonsters and setRaceValue; the later call wins.
    std::map<quint16, quint8> m_RaceValues;
    std::map<zarno::worldmap::TWorldMapCoordinate, std::vector<quint16>> m_Passages;
    TCyclopediaMapItemIndex m_PassageIndex;
    // Cleared and refilled together with m_Viewpoints; both must change in the same call to agree.
    TCyclopediaMapItemIndex m_ViewpointIndex;
    TCyclopediaMapItemIndex m_RaidIndex;
    // Derived from m_PlayerPosition, so every change of the position must be followed by
    // refreshPlayerPositionEntry.
    TCyclopediaMapItemIndex::TEntry m_PlayerPositionEntry;
    // Weak, so this storage does not keep the creature alive after the game lets go of it.
    std::weak_ptr<zarno::creatures::TCreature> m_pPlayer;
    // Holds its default until the creature first reports a move.
    zarno::worldmap::TWorldMapCoordinate m_PlayerPosition;
    ::shared::TQtConnectionManager m_ConnectionManager;
    quint16 m_ClickedArea = 0;
    quint64 m_DonationThreshold = 0;
    quint16 m_PlayerArea = 0;
};

} // namespace zarno::cyclopedia
