#pragma once

#include <QMetaType>

namespace zarno::cyclopedia {

// Why the server gave no character information, numbered as the server numbers it.
enum class ECharacterInfoErrorType {
    NoError = 0,
    NoData = 1,
    NoPermissionForCharacter = 2,
    NoPermissionForInspect = 3,
};

} // namespace zarno::cyclopedia

Q_DECLARE_METATYPE(zarno::cyclopedia::ECharacterInfoErrorType)
