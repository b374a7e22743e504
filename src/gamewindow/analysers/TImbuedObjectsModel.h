#pragma once

#include "shared/TMilliseconds.h"

#include <QAbstractListModel>

namespace zarno::gamewindow {

// The imbued objects of the imbuement tracker and the time of its last countdown step; the time moves only
// through updateWithTimestamp.
class TImbuedObjectsModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit TImbuedObjectsModel(QObject* pParent = nullptr);
    ~TImbuedObjectsModel() override;

    int rowCount(const QModelIndex& Parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& Index, int Role = Qt::DisplayRole) const override;

    // Rows that show a remaining time are reported changed when the time moved.
    void updateWithTimestamp(::shared::TMilliseconds Now);
    ::shared::TMilliseconds lastUpdateTime() const { return m_LastUpdateTime; }

private:
    ::shared::TMilliseconds m_LastUpdateTime = 0;
};

} // namespace zarno::gamewindow
