/*
 * Provides a creature whose movement, marks and grace switch are plain public fields, so that a
 * test controls what the drawing code sees by assigning to them.
 */
#pragma once

#include "creatures/TCreature.h"

#include <QColor>

#include <vector>

namespace testsupport {

// A creature whose movement and marks the test sets directly.
class TTestCreature : public zarno::creatures::TCreature
{
public:
    using zarno::creatures::TCreature::TCreature;

    bool isMoving() const override { return moving; }
    zarno::worldmap::TWorldMapExtent getMovementFieldExtent() const override { return fieldExtent; }
    zarno::worldmap::TWorldMapSubfieldExtent getMovementSubfieldOffset() const override { return subfieldOffset; }
    quint8 getMovementStackElevation() const override { return movementStackElevation; }
    // Derived from the marks themselves, so the two answers can't contradict each other.
    bool hasMarksToShow() const override { return !marks.empty(); }
    std::vector<QColor> getMarkColors() const override { return marks; }
    bool hasWalkingGrace() const override { return walkingGrace; }
    // Only notes the time it was given; -1 means that it has not been called.
    void animate(::shared::TMilliseconds Now) override { lastAnimated = Now; }

    bool moving = false;
    zarno::worldmap::TWorldMapExtent fieldExtent;
    zarno::worldmap::TWorldMapSubfieldExtent subfieldOffset;
    quint8 movementStackElevation = 0;
    std::vector<QColor> marks;
    bool walkingGrace = true;
    ::shared::TMilliseconds lastAnimated = -1;
};

} // namespace testsupport
