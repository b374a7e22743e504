/*
 * Shares ownership of the clock it is given, so the clock lives at least as long.
 */
#include "game/TPremiumTimeStorage.h"

#include "shared/IClockService.h"

namespace zarno::game {

TPremiumTimeStorage::TPremiumTimeStorage(std::shared_ptr<::shared::IClockService> pClockService)
    : m_pClockService(std::move(pClockService))
{
}

TPremiumTimeStorage::~TPremiumTimeStorage() = default;

} // namespace zarno::game
