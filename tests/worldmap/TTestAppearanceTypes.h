/*
 * Makes appearance types on demand and object instances that refer to them. Every helper ends in
 * type(), which builds a type, lets the caller's function set flags and stores the result; the
 * named helpers differ only in the flags they set.
 */
#pragma once

#include "appearances/TAppearanceType.h"
#include "appearances/instances/TObjectAppearanceInstance.h"

#include <deque>
#include <functional>
#include <memory>

namespace testsupport {

// Appearance types with chosen flags for the world-map tests; instances keep a pointer to their type, so the
// types live as long as this object.
class TTestAppearanceTypes
{
public:
    const zarno::appearances::TAppearanceType& type(
        quint16 Id, const std::function<void(zarno::appearances::TAppearanceType&)>& Flags = {})
    {
        // Starts with an identifier and one default frame group, so a type without flags is
        // complete as well. Asking twice for the same identifier stores two separate types.
        zarno::appearances::TAppearanceType Type;
        Type.id = Id;
        Type.addFrameGroup(zarno::appearances::EFrameGroup::OBJECT_INITIAL, zarno::appearances::TAppearanceTypeSpritesInfo());
        if (Flags)
            Flags(Type);
        // The flags must be set by now, since the stored type is what completeFrameGroups returns.
        // A deque keeps references to its elements valid when it grows at the end; a vector could
        // move them and leave earlier instances with dangling pointers.
        m_Types.push_back(Type.completeFrameGroups());
        return m_Types.back();
    }

    std::shared_ptr<zarno::appearances::TAppearanceInstance> object(
        quint16 Id, const std::function<void(zarno::appearances::TAppearanceType&)>& Flags = {})
    {
        return std::make_shared<zarno::appearances::TObjectAppearanceInstance>(
            type(Id, Flags), zarno::appearances::TAnimationInfo{});
    }

    std::shared_ptr<zarno::appearances::TAppearanceInstance> ground(quint16 Id, quint16 Waypoints = 150)
    {
        // Waypoints is captured by value; the function runs inside this call, before the type is
        // stored.
        return object(Id, [Waypoints](auto& Type) {
            Type.hasBank = true;
            Type.bankWaypoints = Waypoints;
        });
    }
    std::shared_ptr<zarno::appearances::TAppearanceInstance> border(quint16 Id)
    {
        return object(Id, [](auto& Type) { Type.clip = true; });
    }
    std::shared_ptr<zarno::appearances::TAppearanceInstance> bottom(quint16 Id)
    {
        return object(Id, [](auto& Type) { Type.bottom = true; });
    }
    std::shared_ptr<zarno::appearances::TAppearanceInstance> top(quint16 Id)
    {
        return object(Id, [](auto& Type) { Type.top = true; });
    }

private:
    std::deque<zarno::appearances::TAppearanceType> m_Types;
};

} // namespace testsupport
