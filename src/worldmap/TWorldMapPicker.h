#pragma once

#include "shared/geometry/TWorldMapCoordinate.h"

#include <QPoint>
#include <QtGlobal>

#include <memory>
#include <vector>

namespace zarno::appearances {
class TAppearanceInstance;
class TCreaturePlaceholderAppearanceInstance;
} // namespace zarno::appearances
namespace zarno::renderer {
class TRenderVolumeProvider;
}

namespace zarno::worldmap {

class TWorldMapField;
class TWorldMapRenderProvider;
class TWorldMapStorage;

// What lies under a point of the world view, in world pixels: the field the player looks at through open floors,
// the objects of that field for look, use, move and the other actions, how bright it is, and the creature drawn
// there. One per game session.
class TWorldMapPicker
{
public:
    struct TFieldPick
    {
        bool found = false;
        TWorldMapCoordinate coordinate;
        std::shared_ptr<TWorldMapField> field;
    };

    // A thing of the picked field with its stack position; no instance when the field has no such thing.
    struct TObjectReference
    {
        quint8 stackPosition = 0;
        std::shared_ptr<zarno::appearances::TAppearanceInstance> instance;
    };

    struct TPickResult
    {
        bool found = false;
        TWorldMapCoordinate coordinate;
        // The field under the same point on the player's floor.
        TWorldMapCoordinate playerFloorCoordinate;
        quint8 lightness = 255;
        qint32 walkability = 0;
        TObjectReference useObject;
        TObjectReference lookObject;
        TObjectReference moveObject;
        TObjectReference multiUseObject;
        TObjectReference corpseContainer;
        TObjectReference creature;
    };

    TWorldMapPicker(std::shared_ptr<zarno::renderer::TRenderVolumeProvider> pRenderVolumeProvider,
        std::shared_ptr<TWorldMapRenderProvider> pRenderProvider, std::shared_ptr<TWorldMapStorage> pStorage);
    virtual ~TWorldMapPicker();

    virtual TFieldPick lookableFieldAt(int PixelX, int PixelY) const;
    // The first coordinate, in the given order, whose field has a ground or bottom that may be looked at.
    virtual TFieldPick firstLookableField(const std::vector<TWorldMapCoordinate>& Candidates) const;
    // The field under the point on every floor of the render volume, the top floor first.
    virtual std::vector<TWorldMapCoordinate> candidateCoordinates(int PixelX, int PixelY) const;
    virtual TWorldMapCoordinate coordinateOnFloor(int PixelX, int PixelY, int Floor) const;
    virtual TPickResult pick(int PixelX, int PixelY) const;
    // The top creature of a field of the player's area whose drawn square holds the point, where it is drawn
    // while it walks; empty when none does.
    virtual std::shared_ptr<zarno::appearances::TCreaturePlaceholderAppearanceInstance> creatureInstanceAt(
        const QPoint& Pixel) const;

private:
    std::shared_ptr<zarno::renderer::TRenderVolumeProvider> m_pRenderVolumeProvider;
    std::shared_ptr<TWorldMapRenderProvider> m_pRenderProvider;
    std::shared_ptr<TWorldMapStorage> m_pStorage;
};

} // namespace zarno::worldmap
