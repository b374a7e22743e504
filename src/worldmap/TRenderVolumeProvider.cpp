/*
 * Works out the box of fields to draw from the viewport's volume and the map around its centre.
 * update() does the work and stores the box; volume() just returns what the last update() or
 * setVolume() left, so update() has to run again after the view or the map changes. The player's
 * area and floor are not stored but asked from the viewport on each call.
 */
#include "worldmap/TRenderVolumeProvider.h"

#include "worldmap/TWorldMapField.h"
#include "worldmap/TWorldMapStorage.h"
#include "worldmap/TWorldMapViewport.h"

#include <algorithm>

namespace zarno::renderer {

namespace {

// Floors are numbered from 0 at the top to 15 at the bottom, so a smaller z is higher up.
constexpr int RenderVolumeLowestFloor = 15;
constexpr int RenderVolumeFloorCount = 16;
constexpr int RenderVolumeSurfaceFloor = 7;
// Underground the view reaches two floors up, but never above the first floor below the surface.
constexpr int RenderVolumeUndergroundReach = 2;

// True when the field exists and hides the floors above the viewer.
bool renderVolumeCovers(
    const zarno::worldmap::TWorldMapStorage& Storage, const zarno::worldmap::TWorldMapCoordinate& At, bool BottomCovers)
{
    const auto pField = Storage.field(At);
    // One instance with the dontHide flag exempts the whole field, whatever else lies on it.
    if (!pField || pField->hasDontHide())
        return false;
    return pField->hasGround() || (BottomCovers && pField->hasBottom());
}

} // namespace

TRenderVolumeProvider::TRenderVolumeProvider(std::shared_ptr<zarno::worldmap::TWorldMapViewport> pViewport,
    std::shared_ptr<zarno::worldmap::TWorldMapStorage> pStorage)
    : m_pViewport(std::move(pViewport))
    , m_pStorage(std::move(pStorage))
{
}

TRenderVolumeProvider::~TRenderVolumeProvider() = default;

int TRenderVolumeProvider::firstVisibleFloor(
    const zarno::worldmap::TWorldMapStorage& Storage, const zarno::worldmap::TWorldMapCoordinate& Center) const
{
    // The qualified name reaches the free function; the bare name would find this member again.
    return zarno::renderer::firstVisibleFloor(Storage, Center);
}

int firstVisibleFloor(
    const zarno::worldmap::TWorldMapStorage& Storage, const zarno::worldmap::TWorldMapCoordinate& Center)
{
    const qint32 Z = Center.z;
    // Result is the highest floor still allowed. Underground, z 8 and z 9 both give 8, and z 12
    // gives 10.
    int Result = Z <= RenderVolumeSurfaceFloor
        ? 0
        : std::min(std::max(Z - RenderVolumeUndergroundReach, RenderVolumeSurfaceFloor + 1), RenderVolumeLowestFloor);
    // Clamped at 0, since there are no fields beyond the world's edge.
    for (qint32 X = std::max(Center.x - 1, 0); X <= Center.x + 1; ++X) {
        for (qint32 Y = std::max(Center.y - 1, 0); Y <= Center.y + 1; ++Y) {
            // The centre and its four neighbours only.
            if (X != Center.x && Y != Center.y)
                continue;
            // A neighbour that blocks sight is skipped, so a roof above a wall beside the viewer
            // hides nothing. A field missing from the storage is not skipped.
            const auto pOwn = Storage.field(zarno::worldmap::TWorldMapCoordinate(X, Y, Z));
            if (pOwn && pOwn->hasUnsight())
                continue;
            // Searches upwards and stops at Result, which each hit raises, so later columns look
            // just at floors below the best cover so far.
            for (qint32 Floor = Z - 1; Floor >= Result && Floor >= 0; --Floor) {
                const qint32 Shift = Z - Floor;
                // A higher floor is drawn shifted towards the top left, so the field seen over (X,
                // Y) lies further down-right. From (100, 100, 7), floor 5 is tested at (102, 102),
                // where bottom objects count, and straight above at (100, 100), where ground alone
                // counts.
                if (renderVolumeCovers(Storage, zarno::worldmap::TWorldMapCoordinate(X + Shift, Y + Shift, Floor), true)
                    || renderVolumeCovers(Storage, zarno::worldmap::TWorldMapCoordinate(X, Y, Floor), false)) {
                    Result = Floor + 1;
                    break;
                }
            }
        }
    }
    return Result;
}

void TRenderVolumeProvider::update()
{
    const zarno::worldmap::TWorldMapCoordinate Center = m_pViewport->centerCoordinate();
    const int First = firstVisibleFloor(*m_pStorage, Center);
    // Asks for everything from the first visible floor down to 15: with First at 6 that is 10
    // floors.
    const zarno::worldmap::TWorldMapCuboid Visible
        = m_pViewport->volume().restrictedToFloors(First, RenderVolumeFloorCount - First);
    const zarno::worldmap::TWorldMapCoordinate& TopLeft = Visible.highestTopLeftCoordinate;
    // Cutting floors off the top keeps the area on the same screen area: one field down-right per floor.
    m_Volume = zarno::worldmap::TWorldMapCuboid(TopLeft.x - TopLeft.z + Center.z, TopLeft.y - TopLeft.z + Center.z,
        TopLeft.z, Visible.extent.x, Visible.extent.y, Visible.extent.z);
}

zarno::worldmap::TWorldMapCuboid TRenderVolumeProvider::volume() const
{
    return m_Volume;
}

// Holds until the next update(), which overwrites it.
void TRenderVolumeProvider::setVolume(const zarno::worldmap::TWorldMapCuboid& Volume)
{
    m_Volume = Volume;
}

zarno::worldmap::TWorldMapCuboid TRenderVolumeProvider::playerArea() const
{
    return m_pViewport->playerArea();
}

int TRenderVolumeProvider::playerFloor() const
{
    return playerArea().highestTopLeftCoordinate.z;
}

std::shared_ptr<zarno::worldmap::TWorldMapViewport> TRenderVolumeProvider::viewport() const
{
    return m_pViewport;
}

} // namespace zarno::renderer
