/*
 * Carries a look type, packed colours and two addon switches for one hireling under type 104,
 * storing each value as it is given.
 */
#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"

#include <QtGlobal>

namespace zarno::input {

// A hireling's outfit; the colours are packed low byte first.
class TGameActionSetHirelingOutfit : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 104;

    // The addon flags are neighbouring bools, so the compiler does not notice a swap.
    TGameActionSetHirelingOutfit(
        quint16 LookType, quint32 Colors, bool FirstAddon, bool SecondAddon, qint32 HirelingCreatureId)
        : gameactions::TGameActionSimple(Type)
        , m_LookType(LookType)
        , m_Colors(Colors)
        , m_FirstAddon(FirstAddon)
        , m_SecondAddon(SecondAddon)
        , m_HirelingCreatureId(HirelingCreatureId)
    {
    }

    quint16 lookType() const { return m_LookType; }
    quint32 colors() const { return m_Colors; }
    bool firstAddon() const { return m_FirstAddon; }
    bool secondAddon() const { return m_SecondAddon; }
    qint32 hirelingCreatureId() const { return m_HirelingCreatureId; }

private:
    quint16 m_LookType;
    // One byte for each colour, the first in the lowest: the colours 1, 2, 3 and 4 make
    // 0x04030201.
    quint32 m_Colors;
    bool m_FirstAddon;
    bool m_SecondAddon;
    qint32 m_HirelingCreatureId;
};

} // namespace zarno::input
