/*
 * Builds a flag that starts out not busy under the given name.
 */
#include "shared/TBusyFlag.h"

#include <utility>

namespace shared {

TBusyFlag::TBusyFlag(std::string Name)
    : m_Name(std::move(Name))
{
}

} // namespace shared
