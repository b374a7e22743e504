#pragma once

#include "shared/TUnixTimestamp.h"

#include <QObject>
#include <QString>

#include <memory>

namespace shared {
class IClockService;
}

namespace zarno::teamfinder {

// A team's start time, or the choice to start at once, as the views show and pick it. The texts and the hour and
// minute follow the stored time alone, whatever the immediate flag says.
class TTeamStartTimeManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString localDateString READ localDateString NOTIFY timeChanged)
    Q_PROPERTY(QString localTimeString READ localTimeString NOTIFY timeChanged)
    Q_PROPERTY(QString serverTimeString READ serverTimeString NOTIFY timeChanged)
    Q_PROPERTY(int hour READ hour NOTIFY timeChanged)
    Q_PROPERTY(int minute READ minute NOTIFY timeChanged)
    Q_PROPERTY(bool startImmediately READ startImmediately WRITE setStartImmediately NOTIFY timeChanged)

public:
    explicit TTeamStartTimeManager(QObject* pParent = nullptr);
    ~TTeamStartTimeManager() override;

    // The clock whose local time a picked time of day is placed after; without one the system's.
    void setClockService(std::shared_ptr<::shared::IClockService> pClockService);

    QString localDateString() const;
    QString localTimeString() const;
    QString serverTimeString() const;
    int hour() const;
    int minute() const;
    bool startImmediately() const { return m_StartImmediately; }
    void setStartImmediately(bool StartImmediately);

    // The next such time of day in local time: today, or tomorrow when it has passed. A negative value clears it.
    Q_INVOKABLE void setTime(int Hour, int Minute);

Q_SIGNALS:
    void timeChanged();

public Q_SLOTS:
    // 1 when the team starts at once, else the chosen time (0 for none).
    ::shared::TUnixTimestamp getStartTime() const;
    // 1 (start at once) is taken as no time; the immediate flag stays.
    void setStartTime(const ::shared::TUnixTimestamp& StartTime);

private:
    ::shared::TUnixTimestamp m_StartTime = 0;
    bool m_StartImmediately = false;
    std::shared_ptr<::shared::IClockService> m_pClockService;
};

} // namespace zarno::teamfinder
