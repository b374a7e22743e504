#include "gamewindow/characterinfo/TQmlAchievement.h"

#include <QDateTime>

namespace zarno::gamewindow {

TQmlAchievement::TQmlAchievement(zarno::cyclopedia::TAchievement Achievement)
    : m_Achievement(std::move(Achievement))
{
}

TQmlAchievement::~TQmlAchievement() = default;

QString TQmlAchievement::unlockDateString() const
{
    if (m_Achievement.unlockTime == 0) {
        return QString();
    }
    return QDateTime::fromSecsSinceEpoch(m_Achievement.unlockTime, Qt::LocalTime).toString(QStringLiteral("yyyy-MM-dd"));
}

} // namespace zarno::gamewindow
