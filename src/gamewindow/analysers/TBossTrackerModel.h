#pragma once

#include "shared/TMilliseconds.h"

#include <QAbstractListModel>

namespace zarno::gamewindow {

// The bosses of the boss cooldowns widget and the session clock's time against which their cooldowns count down;
// the time moves only through setCurrentTime.
class TBossTrackerModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit TBossTrackerModel(QObject* pParent = nullptr);
    ~TBossTrackerModel() override;

    int rowCount(const QModelIndex& Parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& Index, int Role = Qt::DisplayRole) const override;

    // Rows that show a remaining time are reported changed when the time moved.
    void setCurrentTime(::shared::TMilliseconds Now);
    ::shared::TMilliseconds currentTimeMs() const { return m_CurrentTimeMs; }

private:
    ::shared::TMilliseconds m_CurrentTimeMs = 0;
};

} // namespace zarno::gamewindow
