/*
 * Bundles the whole result of an outfit choice into one action, with looks, colours, addons and
 * mount state all set by the constructor and read back through getters.
 */
#pragma once

#include "gameactions/IGameAction.h"

#include <QtGlobal>

namespace zarno::input {

// The outfit and mount the outfit dialog chose; the four colours (head, torso, legs, detail) are packed
// low byte first.
class TGameActionSetPlayerOutfit : public IGameAction
{
public:
    static constexpr int Type = 103;

    // Several neighbouring parameters are integers that convert into each other, so swapped
    // arguments still compile; keep to this order.
    TGameActionSetPlayerOutfit(quint16 LookType, quint32 Colors, quint8 Addons, quint16 MountLookType,
        quint32 MountColors, bool Mounted, quint16 SummonLookType, bool RandomMount)
        : m_LookType(LookType)
        , m_Colors(Colors)
        , m_Addons(Addons)
        , m_MountLookType(MountLookType)
        , m_MountColors(MountColors)
        , m_Mounted(Mounted)
        , m_SummonLookType(SummonLookType)
        , m_RandomMount(RandomMount)
    {
    }

    int type() const override { return Type; }
    quint16 lookType() const { return m_LookType; }
    quint32 colors() const { return m_Colors; }
    quint8 addons() const { return m_Addons; }
    quint16 mountLookType() const { return m_MountLookType; }
    quint32 mountColors() const { return m_MountColors; }
    bool mounted() const { return m_Mounted; }
    quint16 summonLookType() const { return m_SummonLookType; }
    bool randomMount() const { return m_RandomMount; }

private:
    quint16 m_LookType;
    // With head 1, torso 2, legs 3 and detail 4 the packed value is 0x04030201, so the head colour
    // is the value masked with 0xFF.
    quint32 m_Colors;
    quint8 m_Addons;
    quint16 m_MountLookType;
    quint32 m_MountColors;
    bool m_Mounted;
    quint16 m_SummonLookType;
    bool m_RandomMount;
};

} // namespace zarno::input
