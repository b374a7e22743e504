/*
 * Replaces the kept schedule as a whole on each update, so an empty list clears it.
 */
#include "news/TEventsStorage.h"

namespace zarno::news {

TEventsStorage::TEventsStorage() = default;

TEventsStorage::~TEventsStorage() = default;

void TEventsStorage::onEventsUpdated(std::vector<TEventInformation> EventList)
{
    m_Events = std::move(EventList);
}

} // namespace zarno::news
