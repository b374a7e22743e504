/*
 * Wraps its own copy of one achievement record for QML and formats the unlock date on each read.
 */
#include "gamewindow/characterinfo/TQmlAchievement.h"

#include "shared/text/DateTimeFormatting.h"

namespace zarno::gamewindow {

TQmlAchievement::TQmlAchievement(zarno::cyclopedia::TAchievement Achievement)
    : m_Achievement(std::move(Achievement))
{
}

TQmlAchievement::~TQmlAchievement() = default;

QString TQmlAchievement::unlockDateString() const
{
    // Zero marks a locked achievement; without this test it would be formatted as a date.
    if (m_Achievement.unlockTime == 0) {
        return QString();
    }
    return zarno::shared::formatDate(m_Achievement.unlockTime);
}

} // namespace zarno::gamewindow
