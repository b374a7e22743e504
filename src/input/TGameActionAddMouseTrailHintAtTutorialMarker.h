#pragma once

#include "input/TGameActionSimple.h"

#include <QtGlobal>

namespace zarno::input {

// Show a mouse trail towards a tutorial marker.
class TGameActionAddMouseTrailHintAtTutorialMarker : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 214;

    explicit TGameActionAddMouseTrailHintAtTutorialMarker(qint32 MarkerId)
        : gameactions::TGameActionSimple(Type)
        , m_MarkerId(MarkerId)
    {
    }

    qint32 markerId() const { return m_MarkerId; }

private:
    qint32 m_MarkerId;
};

} // namespace zarno::input
