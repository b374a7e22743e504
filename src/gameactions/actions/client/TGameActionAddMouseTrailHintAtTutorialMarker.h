#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"

#include <QtGlobal>

namespace zarno::input {

// Show a pointer trail from one tutorial marker to another: how to drag an object there, or what to use it with.
class TGameActionAddMouseTrailHintAtTutorialMarker : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 214;
    static constexpr qint32 DragAndDropTrail = 1;
    static constexpr qint32 MultiUseTrail = 2;

    TGameActionAddMouseTrailHintAtTutorialMarker(qint32 StartMarkerId, qint32 EndMarkerId, qint32 TrailKind)
        : gameactions::TGameActionSimple(Type)
        , m_StartMarkerId(StartMarkerId)
        , m_EndMarkerId(EndMarkerId)
        , m_TrailKind(TrailKind)
    {
    }

    qint32 startMarkerId() const { return m_StartMarkerId; }
    qint32 endMarkerId() const { return m_EndMarkerId; }
    qint32 trailKind() const { return m_TrailKind; }

private:
    qint32 m_StartMarkerId;
    qint32 m_EndMarkerId;
    qint32 m_TrailKind;
};

} // namespace zarno::input
