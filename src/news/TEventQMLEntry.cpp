#include "news/TEventQMLEntry.h"

namespace zarno::news {

TEventQMLEntry::TEventQMLEntry(const TEventInformation& Event, bool StartsOrEndsThatDay, QObject* pParent)
    : QObject(pParent)
    , m_Title(Event.name)
    , m_PrimaryColor(Event.primaryColor)
    , m_SecondaryColor(Event.secondaryColor)
    , m_StartsOrEndsThatDay(StartsOrEndsThatDay)
    , m_DisplayPriority(Event.displayPriority)
{
}

TEventQMLEntry::~TEventQMLEntry() = default;

} // namespace zarno::news
