#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"

#include <QtGlobal>

#include <optional>

namespace zarno::input {

// Take the objects of a type that the depot search shows in the depot (location 1) or in the inbox (location 2);
// the tier is there when the searched type has tiers.
class TGameActionDepotSearchRetrieve : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 270;
    static constexpr qint32 Depot = 1;
    static constexpr qint32 Inbox = 2;

    TGameActionDepotSearchRetrieve(quint16 ObjectTypeId, std::optional<quint16> Tier, qint32 Location)
        : gameactions::TGameActionSimple(Type)
        , m_ObjectTypeId(ObjectTypeId)
        , m_Tier(Tier)
        , m_Location(Location)
    {
    }

    quint16 objectTypeId() const { return m_ObjectTypeId; }
    const std::optional<quint16>& tier() const { return m_Tier; }
    qint32 location() const { return m_Location; }

private:
    quint16 m_ObjectTypeId;
    std::optional<quint16> m_Tier;
    qint32 m_Location;
};

} // namespace zarno::input
