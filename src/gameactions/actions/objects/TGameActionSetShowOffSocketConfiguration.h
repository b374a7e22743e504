/*
 * Collects a socket setup in one record under type 106: the values for the socket object, an
 * outfit, a mount, a direction and a visibility flag. The constructor stores them unchecked, and a
 * changed setup needs a new action because there are no setters.
 */
#pragma once

#include "gameactions/IGameAction.h"
#include "shared/geometry/TWorldMapCoordinate.h"

#include <QtGlobal>

namespace zarno::input {

// What a show-off socket shows: outfit, mount (look type 0 for none) and look direction.
class TGameActionSetShowOffSocketConfiguration : public IGameAction
{
public:
    static constexpr int Type = 106;

    // Outfit and mount each bring a look type and colours of the same widths, so swapping the
    // pairs compiles unnoticed.
    TGameActionSetShowOffSocketConfiguration(const zarno::worldmap::TWorldMapCoordinate& SocketCoordinate,
        quint8 SocketValue, quint16 SocketObjectTypeId, quint16 LookType, quint32 Colors, quint8 Addons,
        quint16 MountLookType, quint32 MountColors, quint8 LookDirection, bool ShowSocket)
        : m_SocketCoordinate(SocketCoordinate)
        , m_SocketValue(SocketValue)
        , m_SocketObjectTypeId(SocketObjectTypeId)
        , m_LookType(LookType)
        , m_Colors(Colors)
        , m_Addons(Addons)
        , m_MountLookType(MountLookType)
        , m_MountColors(MountColors)
        , m_LookDirection(LookDirection)
        , m_ShowSocket(ShowSocket)
    {
    }

    int type() const override { return Type; }
    const zarno::worldmap::TWorldMapCoordinate& socketCoordinate() const { return m_SocketCoordinate; }
    quint8 socketValue() const { return m_SocketValue; }
    quint16 socketObjectTypeId() const { return m_SocketObjectTypeId; }
    quint16 lookType() const { return m_LookType; }
    quint32 colors() const { return m_Colors; }
    quint8 addons() const { return m_Addons; }
    quint16 mountLookType() const { return m_MountLookType; }
    quint32 mountColors() const { return m_MountColors; }
    quint8 lookDirection() const { return m_LookDirection; }
    bool showSocket() const { return m_ShowSocket; }

private:
    zarno::worldmap::TWorldMapCoordinate m_SocketCoordinate;
    quint8 m_SocketValue;
    quint16 m_SocketObjectTypeId;
    quint16 m_LookType;
    quint32 m_Colors;
    // One number for the addons, where TGameActionSetHirelingOutfit has two bools; convert when
    // passing values between them.
    quint8 m_Addons;
    quint16 m_MountLookType;
    // Stored even when the mount look type is 0, so test m_MountLookType before using these
    // colours.
    quint32 m_MountColors;
    quint8 m_LookDirection;
    bool m_ShowSocket;
};

} // namespace zarno::input
