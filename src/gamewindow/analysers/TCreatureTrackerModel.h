#pragma once

#include "shared/TMilliseconds.h"

#include <QAbstractListModel>

namespace zarno::gamewindow {

// The rows of the bestiary or bosstiary tracker and the session clock's time against which their cooldowns count
// down; the time moves only through updateWithTimestamp.
class TCreatureTrackerModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit TCreatureTrackerModel(QObject* pParent = nullptr);
    ~TCreatureTrackerModel() override;

    int rowCount(const QModelIndex& Parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& Index, int Role = Qt::DisplayRole) const override;

    // Rows that show a remaining time are reported changed when the time moved.
    void updateWithTimestamp(::shared::TMilliseconds Now);
    ::shared::TMilliseconds currentTime() const { return m_CurrentTime; }

private:
    ::shared::TMilliseconds m_CurrentTime = 0;
};

} // namespace zarno::gamewindow
