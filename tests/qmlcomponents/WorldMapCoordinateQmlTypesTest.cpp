/*
 * Checks the value rules of the map coordinate types that QML sees: distance, equality, change
 * signals and ownership of returned objects. Null arguments are part of the contract, since QML
 * can pass null for an object.
 */
#include "qmlcomponents/appearance/TWorldMapCoordinateQmlType.h"
#include "qmlcomponents/appearance/TWorldMapCuboidQmlType.h"
#include "qmlcomponents/appearance/TWorldMapSubfieldCoordinateQmlType.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <memory>

using zarno::qmlcomponents::TWorldMapCoordinateQmlType;
using zarno::qmlcomponents::TWorldMapCuboidQmlType;
using zarno::qmlcomponents::TWorldMapSubfieldCoordinateQmlType;

namespace {

// Takes ownership of the raw pointer from create, which has no parent here to delete it.
std::unique_ptr<TWorldMapCoordinateQmlType> coordinateOfTest(int X, int Y, int Z)
{
    return std::unique_ptr<TWorldMapCoordinateQmlType>(TWorldMapCoordinateQmlType::create(X, Y, Z));
}

TEST(WorldMapCoordinateQmlTypesTest, DistanceIgnoresFloorsAndTruncates)
{
    struct Case
    {
        int x, y, z;
        int distance;
    };
    const auto pOrigin = coordinateOfTest(0, 0, 7);
    // (3, 4) is 5 away although the floors differ, (1, 1) is 1.41 and gives 1, and (-2, 2) is 2.83
    // and gives 2.
    for (const Case& Row : std::vector<Case> { { 3, 4, 0, 5 }, { 1, 1, 7, 1 }, { -2, 2, 7, 2 }, { 0, 0, 3, 0 } }) {
        EXPECT_EQ(pOrigin->distanceTo(coordinateOfTest(Row.x, Row.y, Row.z).get()), Row.distance)
            << Row.x << "," << Row.y << "," << Row.z;
    }
    // Null answers 0, the same as a coordinate on the same field, so the result alone does not
    // tell them apart.
    EXPECT_EQ(pOrigin->distanceTo(nullptr), 0);
}

TEST(WorldMapCoordinateQmlTypesTest, EqualsNeedsAllThreeComponentsAndNoNull)
{
    const auto pA = coordinateOfTest(1, 2, 3);
    EXPECT_TRUE(pA->equals(coordinateOfTest(1, 2, 3).get()));
    EXPECT_FALSE(pA->equals(coordinateOfTest(1, 2, 4).get()));
    EXPECT_FALSE(pA->equals(nullptr));
    TWorldMapSubfieldCoordinateQmlType Subfield;
    EXPECT_FALSE(Subfield.equals(nullptr));
}

TEST(WorldMapCoordinateQmlTypesTest, SameWriteTwiceSignalsOnce)
{
    TWorldMapCoordinateQmlType Coordinate;
    TWorldMapSubfieldCoordinateQmlType Subfield;
    QSignalSpy CoordinateChanges(&Coordinate, &TWorldMapCoordinateQmlType::coordinateChanged);
    QSignalSpy SubfieldChanges(&Subfield, &TWorldMapSubfieldCoordinateQmlType::coordinateChanged);

    Coordinate.setX(5);
    Coordinate.setX(5);
    // Zero is already the value of a new coordinate, so this write adds no signal to the count.
    Coordinate.setZ(0);
    Subfield.setSubfieldY(40);
    Subfield.setSubfieldY(40);

    EXPECT_EQ(CoordinateChanges.count(), 1);
    EXPECT_EQ(SubfieldChanges.count(), 1);
}

TEST(WorldMapCoordinateQmlTypesTest, CuboidReadsGiveFreshObjects)
{
    // The first three numbers are the corner, the last three the extent.
    const TWorldMapCuboidQmlType Cuboid(zarno::worldmap::TWorldMapCuboid(10, 20, 6, 3, 2, 2));

    std::unique_ptr<TWorldMapCoordinateQmlType> pFirst(Cuboid.highestTopLeftCoordinate());
    std::unique_ptr<TWorldMapCoordinateQmlType> pSecond(Cuboid.highestTopLeftCoordinate());
    std::unique_ptr<TWorldMapCoordinateQmlType> pExtent(Cuboid.extent());

    // The caller owns what a read returns, so two reads must give separate objects with equal
    // values, or the two pointers here would delete one object twice.
    EXPECT_NE(pFirst.get(), pSecond.get());
    EXPECT_TRUE(pFirst->equals(pSecond.get()));
    EXPECT_EQ(pFirst->coordinate(), zarno::worldmap::TWorldMapCoordinate(10, 20, 6));
    EXPECT_EQ(pExtent->coordinate(), zarno::worldmap::TWorldMapCoordinate(3, 2, 2));
}

} // namespace
