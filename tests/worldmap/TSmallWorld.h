/*
 * Builds a small map with real storage, viewport, render volume and picker, and replaces only time
 * and light by parts the test controls. Tests put grounds, items and creatures on fields; these
 * land in the storage that the volume provider and the picker share. A drawn position from pixelOf
 * can then be handed to the picker, and what it finds compared with the instance the helper
 * returned.
 */
#pragma once

#include "TTestAppearanceTypes.h"
#include "support/TManualClock.h"

#include "creatures/TCreature.h"
#include "creatures/TCreatureMovementSpeedCalculator.h"
#include "creatures/TCreaturePlaceholderAppearanceInstance.h"
#include "creatures/TCreatureStorage.h"
#include "protocol/types/MapAreas.h"
#include "worldmap/TRenderVolumeProvider.h"
#include "worldmap/TWorldMapField.h"
#include "worldmap/TWorldMapPicker.h"
#include "worldmap/TWorldMapRenderProvider.h"
#include "worldmap/TWorldMapStorage.h"
#include "worldmap/TWorldMapViewport.h"

#include <QPoint>

#include <map>
#include <memory>

namespace testsupport {

// A render provider whose light map is a table: fields not listed are fully lit.
class TTableLightRenderProvider : public zarno::worldmap::TWorldMapRenderProvider
{
public:
    // The base gets null for all seven of its collaborators; the light values come from the table
    // instead.
    TTableLightRenderProvider()
        : TWorldMapRenderProvider(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr)
    {
    }
    quint8 lightnessAt(const zarno::worldmap::TWorldMapCoordinate& Coordinate) const override
    {
        // Looks up with find because the method is const and a lookup must not add entries to the
        // table.
        const auto Found = lightness.find(Coordinate);
        return Found == lightness.end() ? quint8(255) : Found->second;
    }
    std::map<zarno::worldmap::TWorldMapCoordinate, quint8> lightness;
};

// A few fields around the player at (1000, 1000, 7), seen through floors 5 to 7, with a picker over them.
class TSmallWorld
{
public:
    TSmallWorld()
    {
        // For a player on floor 7 this area covers floors 0 to 7, so it includes the three floors
        // in the render volume.
        pStorage->setStoredVolume(zarno::worldmap::mapAreaAround(centre));
        pViewport->setCenterCoordinate(centre);
        // Covers x and y from 990 to 1019 on floors 5, 6 and 7.
        pVolumeProvider->setVolume(zarno::worldmap::TWorldMapCuboid(990, 990, 5, 30, 30, 3));
    }

    // The world pixel in the middle of a field as it is drawn.
    static QPoint pixelOf(const zarno::worldmap::TWorldMapCoordinate& Field)
    {
        // Each floor number shifts the drawing by one field in x and y, so the centre (1000, 1000,
        // 7) gives 32 × 1007 + 16 = 32240 on both axes. Field (1001, 1001, 6) gives the same
        // pixel, which is how a test stacks fields of different floors under one point.
        return QPoint(32 * (Field.x + Field.z) + 16, 32 * (Field.y + Field.z) + 16);
    }

    std::shared_ptr<zarno::appearances::TAppearanceInstance> put(
        const zarno::worldmap::TWorldMapCoordinate& Field, std::shared_ptr<zarno::appearances::TAppearanceInstance> p)
    {
        // Instances pile up on a field in the order of the calls; the same pointer comes back so
        // that a test can compare it with a pick.
        pStorage->getOrCreateField(Field)->addAppearanceInstance(p);
        return p;
    }

    std::shared_ptr<zarno::appearances::TAppearanceInstance> ground(const zarno::worldmap::TWorldMapCoordinate& Field)
    {
        // Grounds and items draw from one counter, so the first gets type 100, the next 101, and
        // no two share an identifier by accident.
        return put(Field, types.ground(nextType++));
    }

    std::shared_ptr<zarno::appearances::TAppearanceInstance> item(const zarno::worldmap::TWorldMapCoordinate& Field,
        const std::function<void(zarno::appearances::TAppearanceType&)>& Flags = {})
    {
        return put(Field, types.object(nextType++, Flags));
    }

    std::shared_ptr<zarno::creatures::TCreature> creature(zarno::creatures::TCreatureID Id,
        const zarno::worldmap::TWorldMapCoordinate& Field,
        quint8 Type = zarno::creatures::TCreature::CREATURE_TYPE_MONSTER)
    {
        auto pCreature = pCreatures->createCreature(Id);
        pCreature->setType(Type);
        pCreature->setPosition(Field);
        // The storage receives the creature's placeholder instance, not the creature itself. Its
        // field must be the position set above, or creature and map would disagree.
        pStorage->placeCreatureInstance(pCreature->getPlaceholderInstance(), Field);
        return pCreature;
    }

    const zarno::worldmap::TWorldMapCoordinate centre { 1000, 1000, 7 };
    quint16 nextType = 100;
    // Declared before the storage and therefore destroyed after it, because the stored instances
    // point to these types.
    TTestAppearanceTypes types;
    std::shared_ptr<TManualClock> pClock = std::make_shared<TManualClock>();
    // From here on the initialisers use members declared above them; initialisation follows the
    // order of declaration, so keep the clock before the storage and the picker last.
    std::shared_ptr<zarno::worldmap::TWorldMapStorage> pStorage = std::make_shared<zarno::worldmap::TWorldMapStorage>(
        std::make_shared<zarno::creatures::TCreatureMovementSpeedCalculator>(), pClock);
    std::shared_ptr<zarno::worldmap::TWorldMapViewport> pViewport
        = std::make_shared<zarno::worldmap::TWorldMapViewport>();
    std::shared_ptr<zarno::renderer::TRenderVolumeProvider> pVolumeProvider
        = std::make_shared<zarno::renderer::TRenderVolumeProvider>(pViewport, pStorage);
    std::shared_ptr<zarno::creatures::TCreatureStorage> pCreatures
        = std::make_shared<zarno::creatures::TCreatureStorage>();
    std::shared_ptr<TTableLightRenderProvider> pRenderProvider = std::make_shared<TTableLightRenderProvider>();
    std::shared_ptr<zarno::worldmap::TWorldMapPicker> pPicker
        = std::make_shared<zarno::worldmap::TWorldMapPicker>(pVolumeProvider, pRenderProvider, pStorage);
};

} // namespace testsupport
