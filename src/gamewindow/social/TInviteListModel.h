/*
 * Declares the list model that serves both directions of invites; the page creates one instance
 * for each.
 */
#pragma once

#include "friends/TInviteList.h"
#include "shared/models/TSimpleVectorAbstractListModel.h"

namespace zarno::gamewindow {

// Sent or received friend invites in the storage's order; replaced as a whole.
class TInviteListModel : public ::shared::TSimpleVectorAbstractListModel<zarno::friends::TInviteListEntry>
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY rowCountChanged)

public:
    // Starts above Qt::UserRole, so no value collides with Qt's built-in roles such as
    // Qt::DisplayRole.
    enum ERole { AccountIDRole = Qt::UserRole + 1, MaincharNameRole, TitleRole, InviterNameRole, InviteDateRole };

    explicit TInviteListModel(QObject* pParent = nullptr);
    ~TInviteListModel() override;

    // Gives QML a bindable row count, which rowCount() alone is not.
    int count() const { return rowCount(); }
    QHash<int, QByteArray> roleNames() const override;
    QVariant itemData(const zarno::friends::TInviteListEntry& Item, int Role) const override;

Q_SIGNALS:
    void rowCountChanged();
};

} // namespace zarno::gamewindow
