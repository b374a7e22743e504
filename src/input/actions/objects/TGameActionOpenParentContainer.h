/*
 * Carries one 8-bit container id under type number 28, so ids run from 0 to 255 and a larger
 * integer passed in wraps, 256 becoming 0.
 */
#pragma once

#include "input/actions/client/TGameActionSimple.h"

#include <QtGlobal>

namespace zarno::input {

// Open the container that holds an open container.
class TGameActionOpenParentContainer : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 28;

    explicit TGameActionOpenParentContainer(quint8 ContainerId)
        : gameactions::TGameActionSimple(Type)
        , m_ContainerId(ContainerId)
    {
    }

    quint8 containerId() const { return m_ContainerId; }

private:
    quint8 m_ContainerId;
};

} // namespace zarno::input
