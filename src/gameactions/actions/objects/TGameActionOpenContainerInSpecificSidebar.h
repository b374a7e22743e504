#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"

#include <QtGlobal>

namespace zarno::input {

// Put the widget of an open container into a given sidebar; 255 leaves the place to the sidebars.
class TGameActionOpenContainerInSpecificSidebar : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 73;

    TGameActionOpenContainerInSpecificSidebar(quint8 SidebarId, quint8 ContainerId)
        : gameactions::TGameActionSimple(Type)
        , m_SidebarId(SidebarId)
        , m_ContainerId(ContainerId)
    {
    }

    quint8 sidebarId() const { return m_SidebarId; }
    quint8 containerId() const { return m_ContainerId; }

private:
    quint8 m_SidebarId;
    quint8 m_ContainerId;
};

} // namespace zarno::input
