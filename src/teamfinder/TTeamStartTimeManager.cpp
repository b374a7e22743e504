/*
 * Stores a start time in seconds since the epoch beside a separate start-at-once flag, and turns
 * the time into texts, hour and minute for display. A stored 0 means no time, and the flag takes
 * precedence when the time is read for the parameters. Picking or loading a time leaves the flag
 * alone.
 */
#include "teamfinder/TTeamStartTimeManager.h"

#include "shared/platform/IClockService.h"
#include "shared/text/DateTimeFormatting.h"
#include "teamfinder/TTeamParameters.h"

#include <QDateTime>
#include <QLocale>

#include <utility>

namespace zarno::teamfinder {

namespace {

QString notTimeSelectedText()
{
    //: Shown where a team's start time would be while none is chosen.
    return qtTrId("teamfinder_not_time_selected");
}

} // namespace

TTeamStartTimeManager::TTeamStartTimeManager(QObject* pParent)
    : QObject(pParent)
{
}

TTeamStartTimeManager::~TTeamStartTimeManager() = default;

void TTeamStartTimeManager::setClockService(std::shared_ptr<::shared::IClockService> pClockService)
{
    m_pClockService = std::move(pClockService);
}

QString TTeamStartTimeManager::localDateString() const
{
    if (m_StartTime == 0) {
        return notTimeSelectedText();
    }
    return QLocale().toString(QDateTime::fromSecsSinceEpoch(m_StartTime), QStringLiteral("ddd yyyy-MM-dd"));
}

QString TTeamStartTimeManager::localTimeString() const
{
    return m_StartTime == 0 ? notTimeSelectedText() : zarno::shared::formatTimestampWithWeekday(m_StartTime);
}

QString TTeamStartTimeManager::serverTimeString() const
{
    return m_StartTime == 0 ? notTimeSelectedText() : zarno::shared::formatServerTimestampWithWeekday(m_StartTime);
}

// -1 stands for no time because 0 is a real hour; setTime given -1 clears the time again.
int TTeamStartTimeManager::hour() const
{
    return m_StartTime == 0 ? -1 : QDateTime::fromSecsSinceEpoch(m_StartTime).time().hour();
}

int TTeamStartTimeManager::minute() const
{
    return m_StartTime == 0 ? -1 : QDateTime::fromSecsSinceEpoch(m_StartTime).time().minute();
}

void TTeamStartTimeManager::setStartImmediately(bool StartImmediately)
{
    if (StartImmediately == m_StartImmediately) {
        return;
    }
    m_StartImmediately = StartImmediately;
    Q_EMIT timeChanged();
}

void TTeamStartTimeManager::setTime(int Hour, int Minute)
{
    const QTime Chosen(Hour, Minute, 0, 0);
    // An hour of 24 or a minute of 60 is not a valid time either and clears the stored one.
    if (Hour < 0 || Minute < 0 || !Chosen.isValid()) {
        m_StartTime = 0;
    } else {
        // Converted to local time because the picked hour and minute are compared with it as local
        // ones.
        const QDateTime Now
            = (m_pClockService ? m_pClockService->currentDateTime() : QDateTime::currentDateTime()).toLocalTime();
        // At 20:30:15 a picked 20:30 has already passed, since its seconds are 0, and lands on
        // tomorrow. Moving the date instead of adding 24 hours keeps the picked time of day across
        // a clock change.
        const QDate Day = Chosen < Now.time() ? Now.date().addDays(1) : Now.date();
        m_StartTime = static_cast<::shared::TUnixTimestamp>(QDateTime(Day, Chosen, Qt::LocalTime).toSecsSinceEpoch());
    }
    Q_EMIT timeChanged();
}

::shared::TUnixTimestamp TTeamStartTimeManager::getStartTime() const
{
    return m_StartImmediately ? TTeamParameters::StartImmediately : m_StartTime;
}

void TTeamStartTimeManager::setStartTime(const ::shared::TUnixTimestamp& StartTime)
{
    // Storing 1 as it is would show as a time one second after the epoch.
    const ::shared::TUnixTimestamp Stored = StartTime == TTeamParameters::StartImmediately ? 0 : StartTime;
    if (Stored == m_StartTime) {
        return;
    }
    m_StartTime = Stored;
    Q_EMIT timeChanged();
}

} // namespace zarno::teamfinder

#include "moc_TTeamStartTimeManager.cpp"
