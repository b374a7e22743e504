/*
 * Exposes one history record to QML as constant properties, each getter reading from a copy of the
 * record taken at construction.
 */
#pragma once

#include "dailyreward/TDailyRewardHistoryEntry.h"

#include <QObject>
#include <QString>

namespace zarno::dailyreward {

// One row of the daily reward history.
class TQmlDailyRewardHistoryEntry : public QObject
{
    Q_OBJECT
    // Local time, "yyyy-MM-dd, HH:mm:ss", formatted at each read.
    Q_PROPERTY(QString timestamp READ timestamp CONSTANT)
    Q_PROPERTY(bool changedBySupport READ changedBySupport CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(uint newRewardStreakLength READ newRewardStreakLength CONSTANT)

public:
    explicit TQmlDailyRewardHistoryEntry(const TDailyRewardHistoryEntry& Entry, QObject* pParent = nullptr);
    ~TQmlDailyRewardHistoryEntry() override;

    QString timestamp() const;
    // True for the support-tool kind alone; a record of another kind reads as false.
    bool changedBySupport() const { return m_Entry.kind == DAILY_REWARD_HISTORY_SUPPORTTOOL; }
    QString description() const { return m_Entry.description; }
    uint newRewardStreakLength() const { return m_Entry.newRewardStreakLength; }

private:
    // Held by value, so the row stays valid after the storage's history is replaced.
    TDailyRewardHistoryEntry m_Entry;
};

} // namespace zarno::dailyreward
