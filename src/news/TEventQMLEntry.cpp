/*
 * Copies the values shown for one event into an object that QML can read, so the entry no longer
 * depends on the event it came from.
 */
#include "news/TEventQMLEntry.h"

namespace zarno::news {

TEventQMLEntry::TEventQMLEntry(const TEventInformation& Event, bool StartsOrEndsThatDay, QObject* pParent)
    : QObject(pParent)
    , m_Title(Event.name)
    , m_Description(Event.description)
    , m_PrimaryColor(Event.primaryColor)
    , m_SecondaryColor(Event.secondaryColor)
    , m_StartsOrEndsThatDay(StartsOrEndsThatDay)
    , m_DisplayPriority(Event.displayPriority)
{
}

TEventQMLEntry::~TEventQMLEntry() = default;

// Titles decide only between equal priorities, and compare by character code: "Zoo" comes before
// "apple".
bool eventEntryLess(const TEventQMLEntry& Left, const TEventQMLEntry& Right)
{
    if (Left.displayPriority() != Right.displayPriority()) {
        return Left.displayPriority() < Right.displayPriority();
    }
    return Left.title() < Right.title();
}

} // namespace zarno::news
