/*
 * Hands out object instances over bare types that are made at the first request for an id and
 * reused afterwards.
 */
#include "PlainObjectInstance.h"

#include "appearances/TAppearanceType.h"
#include "appearances/instances/TObjectAppearanceInstance.h"
#include "appearances/sprites/TAnimationInfo.h"

#include <map>

namespace gamewindowtest {

std::shared_ptr<zarno::appearances::TAppearanceInstance> plainObjectInstance(quint16 TypeId)
{
    static std::map<quint16, zarno::appearances::TAppearanceType> Types;
    auto Found = Types.find(TypeId);
    if (Found == Types.end()) {
        zarno::appearances::TAppearanceType Type;
        Type.id = TypeId;
        // A map entry keeps its address as later ids are added, so earlier types stay where they
        // are.
        Found = Types.emplace(TypeId, Type.completeFrameGroups()).first;
    }
    return std::make_shared<zarno::appearances::TObjectAppearanceInstance>(
        Found->second, zarno::appearances::TAnimationInfo());
}

} // namespace gamewindowtest
