/*
 * Describes a handful of named areas with a builder and loads the resulting bytes into a fresh
 * storage, so tests get map data without a file.
 */
#include "TeamFinderMapData.h"

#include "assetgen/TStaticMapBuilder.h"
#include "cyclopedia/map/TCyclopediaMapStaticDataStorage.h"

namespace gamewindowtest {

std::shared_ptr<zarno::cyclopedia::TCyclopediaMapStaticDataStorage> teamFinderMapData()
{
    assetgen::TStaticMapBuilder Builder;
    // The uneven split matters to the activity list: Westerfold with two subareas gets an entry of
    // its own, Ashgrove with one does not.
    Builder.corners({ 200, 290, 7 }, { 240, 320, 7 })
        .area(10, QStringLiteral("Westerfold"), 1, { 11, 12 }, {}, false, QStringLiteral("West"))
        .area(11, QStringLiteral("Westerfold Docks"), 2, {}, {}, false, QStringLiteral("Docks"))
        .area(12, QStringLiteral("Westerfold Hill"), 2)
        .area(20, QStringLiteral("Ashgrove"), 1, { 21 })
        .area(21, QStringLiteral("Ashgrove Caves"), 2);
    auto pStorage = std::make_shared<zarno::cyclopedia::TCyclopediaMapStaticDataStorage>();
    pStorage->loadMapData(Builder.bytes());
    return pStorage;
}

} // namespace gamewindowtest
