/*
 * Carries the container id and slot that identify the place, and two flags that affect neither
 * comparison nor the position record.
 */
#pragma once

#include "gameactions/contexts/IGameActionContext.h"

#include <QtGlobal>

namespace zarno::input {

// A slot of an open container; the flags mark a monster corpse and a browsed field.
class TLocationContainerWithSlotGameActionContext : public IGameActionContext
{
public:
    static constexpr int ContextType = 1;

    TLocationContainerWithSlotGameActionContext(
        quint8 ContainerId, int Slot, bool MonsterCorpse = false, bool BrowseField = false)
        : m_ContainerId(ContainerId)
        , m_Slot(Slot)
        , m_MonsterCorpse(MonsterCorpse)
        , m_BrowseField(BrowseField)
    {
    }

    int contextType() const override { return ContextType; }
    quint8 containerId() const { return m_ContainerId; }
    int slot() const { return m_Slot; }
    bool monsterCorpse() const { return m_MonsterCorpse; }
    bool browseField() const { return m_BrowseField; }

private:
    quint8 m_ContainerId;
    // Wider than the id because it also takes special values: TGameActionContextHelper writes 254
    // as the parent container and 255 as any slot.
    int m_Slot;
    bool m_MonsterCorpse;
    bool m_BrowseField;
};

} // namespace zarno::input
