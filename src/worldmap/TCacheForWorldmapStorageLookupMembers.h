#pragma once

#include "shared/geometry/TWorldMapCoordinate.h"
#include "shared/geometry/TWorldMapCuboid.h"
#include "shared/geometry/TWorldMapExtent.h"

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

namespace zarno::worldmap {

class TWorldMapStorage;

using TCacheableWorldMapFunction = std::function<bool(const TWorldMapCoordinate&)>;

// Memoises one yes/no lookup of the world-map storage per field of the stored volume, one bit per field. A change
// of a field recomputes it and invalidates the fields whose answer depends on it (the dependent offsets); a new
// volume invalidates all. Calling the object performs lookup.
class TCacheForWorldmapStorageLookupMembers : public QObject, public TCacheableWorldMapFunction
{
    Q_OBJECT

public:
    TCacheForWorldmapStorageLookupMembers(std::shared_ptr<TWorldMapStorage> pStorage,
        TCacheableWorldMapFunction Lookup, std::vector<TWorldMapExtent> DependentOffsets);
    ~TCacheForWorldmapStorageLookupMembers() override;

    // False outside the volume, without asking the wrapped lookup.
    bool lookup(const TWorldMapCoordinate& Coordinate);

    // The fields whose open-sky answer a field's change touches: the same column on the seven floors below, and
    // the field one west and one north on the same and the seven floors below (whose test moves onto this field
    // when it limits the view).
    static const std::vector<TWorldMapExtent>& openSkyDependentOffsets();

private:
    void reset(const TWorldMapCuboid& Volume);
    void refresh(const TWorldMapCoordinate& Coordinate);
    // -1 outside the volume.
    qint64 indexOf(const TWorldMapCoordinate& Coordinate) const;

    std::shared_ptr<TWorldMapStorage> m_pStorage;
    TCacheableWorldMapFunction m_Lookup;
    std::vector<TWorldMapExtent> m_DependentOffsets;
    std::vector<qint64> m_IndexDifferences;
    TWorldMapCuboid m_Volume;
    std::vector<bool> m_Values;
    std::vector<bool> m_Valid;
};

} // namespace zarno::worldmap
