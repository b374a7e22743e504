/*
 * Holds a map coordinate, a race id and three booleans as one request without setters. It
 * implements the action interface directly, so it answers type() itself instead of passing its
 * number to a base constructor.
 */
#pragma once

#include "input/IGameAction.h"
#include "shared/geometry/TWorldMapCoordinate.h"

#include <QtGlobal>

namespace zarno::input {

// What a creature podium shows: the selected creature or boss and three display flags.
class TGameActionSetCreaturePodiumConfiguration : public IGameAction
{
public:
    static constexpr int Type = 296;

    // The three booleans are interchangeable to the compiler, so their order at the call is all
    // that tells them apart.
    TGameActionSetCreaturePodiumConfiguration(const zarno::worldmap::TWorldMapCoordinate& TargetCoordinate,
        quint16 RaceId, bool FirstDisplayFlag, bool SecondDisplayFlag, bool ThirdDisplayFlag)
        : m_TargetCoordinate(TargetCoordinate)
        , m_RaceId(RaceId)
        , m_FirstDisplayFlag(FirstDisplayFlag)
        , m_SecondDisplayFlag(SecondDisplayFlag)
        , m_ThirdDisplayFlag(ThirdDisplayFlag)
    {
    }

    // Returns the class constant, so the number read through the interface and the one read
    // statically are both 296.
    int type() const override { return Type; }
    const zarno::worldmap::TWorldMapCoordinate& targetCoordinate() const { return m_TargetCoordinate; }
    quint16 raceId() const { return m_RaceId; }
    bool firstDisplayFlag() const { return m_FirstDisplayFlag; }
    bool secondDisplayFlag() const { return m_SecondDisplayFlag; }
    bool thirdDisplayFlag() const { return m_ThirdDisplayFlag; }

private:
    zarno::worldmap::TWorldMapCoordinate m_TargetCoordinate;
    quint16 m_RaceId;
    bool m_FirstDisplayFlag;
    bool m_SecondDisplayFlag;
    bool m_ThirdDisplayFlag;
};

} // namespace zarno::input
