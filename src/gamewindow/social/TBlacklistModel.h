/*
 * Declares a list model of blacklist entries with a bindable row count, which is read straight
 * from the model and never stored separately.
 */
#pragma once

#include "friends/TBlacklist.h"
#include "shared/models/TSimpleVectorAbstractListModel.h"

namespace zarno::gamewindow {

// The blacklisted accounts in the storage's order; replaced as a whole.
class TBlacklistModel : public ::shared::TSimpleVectorAbstractListModel<zarno::friends::TBlacklistEntry>
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY rowCountChanged)

public:
    // The first role lies just above Qt::UserRole, clear of Qt's own.
    enum ERole { AccountIDRole = Qt::UserRole + 1, MaincharNameRole, BlacklistDateRole };

    explicit TBlacklistModel(QObject* pParent = nullptr);
    ~TBlacklistModel() override;

    int count() const { return rowCount(); }
    QHash<int, QByteArray> roleNames() const override;
    QVariant itemData(const zarno::friends::TBlacklistEntry& Item, int Role) const override;

Q_SIGNALS:
    // Tells bindings to read count again after rows were inserted or removed.
    void rowCountChanged();
};

} // namespace zarno::gamewindow
