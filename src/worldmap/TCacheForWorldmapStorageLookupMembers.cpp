/*
 * Answers a yes/no question about map fields from two bit arrays, one with the answers and one
 * telling which of them are valid. indexOf maps a coordinate to its bit, and lookup asks the
 * wrapped function only where the valid bit is missing. The storage's signals keep the arrays
 * current: a new volume runs reset, a changed field runs refresh. reset also turns the dependent
 * offsets into index differences, which refresh then only has to add.
 */
#include "worldmap/TCacheForWorldmapStorageLookupMembers.h"

#include "worldmap/TWorldMapStorage.h"

namespace zarno::worldmap {

// The callable base captures this, so a copy taken as a plain TCacheableWorldMapFunction still
// calls this object and must not outlive it.
TCacheForWorldmapStorageLookupMembers::TCacheForWorldmapStorageLookupMembers(
    std::shared_ptr<TWorldMapStorage> pStorage, TCacheableWorldMapFunction Lookup,
    std::vector<TWorldMapExtent> DependentOffsets)
    : TCacheableWorldMapFunction([this](const TWorldMapCoordinate& Coordinate) { return lookup(Coordinate); })
    , m_pStorage(std::move(pStorage))
    , m_Lookup(std::move(Lookup))
    , m_DependentOffsets(std::move(DependentOffsets))
{
    // The signal reports later changes only, so the arrays are sized here for the volume already
    // stored.
    reset(m_pStorage->storedVolume());
    connect(m_pStorage.get(), &TWorldMapStorage::storedVolumeHasChanged, this,
        &TCacheForWorldmapStorageLookupMembers::reset);
    connect(m_pStorage.get(), &TWorldMapStorage::informationAtWorldMapCoordinateHasChanged, this,
        &TCacheForWorldmapStorageLookupMembers::refresh);
}

TCacheForWorldmapStorageLookupMembers::~TCacheForWorldmapStorageLookupMembers() = default;

const std::vector<TWorldMapExtent>& TCacheForWorldmapStorageLookupMembers::openSkyDependentOffsets()
{
    // Built once, on the first call: 7 offsets straight down and 8 diagonal ones. The field itself
    // is left out because refresh recomputes it anyway.
    static const std::vector<TWorldMapExtent> Offsets = [] {
        std::vector<TWorldMapExtent> List;
        for (qint32 Floor = 1; Floor <= 7; ++Floor)
            List.emplace_back(0, 0, Floor);
        for (qint32 Floor = 0; Floor <= 7; ++Floor)
            List.emplace_back(-1, -1, Floor);
        return List;
    }();
    return Offsets;
}

qint64 TCacheForWorldmapStorageLookupMembers::indexOf(const TWorldMapCoordinate& Coordinate) const
{
    if (m_Values.empty() || !isInCuboid(m_Volume, Coordinate))
        return -1;
    const TWorldMapCoordinate& TopLeft = m_Volume.highestTopLeftCoordinate;
    // Each floor further down starts one field further west and north, hence the added Floor. With
    // top left (100, 200, 7) and extent 18 x 14 x 8, the field (101, 202, 9) has floor 2, column 3
    // and row 4, so its index is (4 + 2 * 14) * 18 + 3 = 579.
    const qint64 Floor = qint64(Coordinate.z) - TopLeft.z;
    const qint64 Column = Coordinate.x + Floor - TopLeft.x;
    const qint64 Row = Coordinate.y + Floor - TopLeft.y;
    return (Row + Floor * m_Volume.extent.y) * m_Volume.extent.x + Column;
}

void TCacheForWorldmapStorageLookupMembers::reset(const TWorldMapCuboid& Volume)
{
    m_Volume = Volume;
    const TWorldMapExtent& Extent = Volume.extent;
    // A negative extent would become a huge count in std::size_t. With empty arrays indexOf
    // returns -1 and lookup answers false.
    const bool Empty = Extent.x < 1 || Extent.y < 1 || Extent.z < 1;
    const std::size_t Count = Empty ? 0 : std::size_t(Extent.x) * std::size_t(Extent.y) * std::size_t(Extent.z);
    m_Values.assign(Count, false);
    m_Valid.assign(Count, false);
    // Recomputed for every volume: the differences depend on its width and height, not only on its size.
    m_IndexDifferences.clear();
    for (const TWorldMapExtent& Offset : m_DependentOffsets) {
        // The same shift as in indexOf. For 18 x 14 fields per floor, the offset (-1, -1, 1) gives
        // 252, exactly one floor, and (0, 0, 1) gives 271.
        const qint64 Column = qint64(Offset.x) + Offset.z;
        const qint64 Row = qint64(Offset.y) + Offset.z;
        m_IndexDifferences.push_back((Row + qint64(Offset.z) * Extent.y) * Extent.x + Column);
    }
}

void TCacheForWorldmapStorageLookupMembers::refresh(const TWorldMapCoordinate& Coordinate)
{
    const qint64 Index = indexOf(Coordinate);
    if (Index < 0)
        return;
    const qint64 Count = qint64(m_Valid.size());
    for (const qint64 Difference : m_IndexDifferences) {
        // Only the ends of the array are checked. A difference that crosses the edge of a row
        // lands on some other field, which costs that field one extra recomputation.
        const qint64 Dependent = Index + Difference;
        if (Dependent >= 0 && Dependent < Count)
            m_Valid[std::size_t(Dependent)] = false;
    }
    // Done after the loop, so that even an offset of zero could not leave the fresh answer marked
    // stale.
    m_Values[std::size_t(Index)] = m_Lookup(Coordinate);
    m_Valid[std::size_t(Index)] = true;
}

bool TCacheForWorldmapStorageLookupMembers::lookup(const TWorldMapCoordinate& Coordinate)
{
    const qint64 Index = indexOf(Coordinate);
    if (Index < 0)
        return false;
    if (!m_Valid[std::size_t(Index)]) {
        // Working out an answer changes nothing in the storage: the answers of the fields that depend on this one
        // stay valid (only a change of the field makes them stale).
        m_Values[std::size_t(Index)] = m_Lookup(Coordinate);
        // Set only once the wrapped lookup has returned; if it throws, the field is asked again
        // next time.
        m_Valid[std::size_t(Index)] = true;
    }
    return m_Values[std::size_t(Index)];
}

} // namespace zarno::worldmap
