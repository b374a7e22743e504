#pragma once

#include "friends/TFriendList.h"
#include "shared/models/TSimpleVectorAbstractListModel.h"

namespace zarno::gamewindow {

// The friends of the friend list page, one row per friend in the storage's order; replaced as a whole.
class TFriendListModel : public ::shared::TSimpleVectorAbstractListModel<zarno::friends::TFriendList::TFriendEntry>
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY rowCountChanged)

public:
    enum ERole {
        AccountIDRole = Qt::UserRole + 1,
        MaincharNameRole,
        TitleRole,
        FriendGroupRole,
        WorldRole,
        VocationRole,
        LevelRole,
        OutfitIDRole,
        OutfitHeadColorRole,
        OutfitTorsoColorRole,
        OutfitLegsColorRole,
        OutfitDetailColorRole,
        OutfitFirstAddOnRole,
        OutfitSecondAddOnRole,
    };

    explicit TFriendListModel(QObject* pParent = nullptr);
    ~TFriendListModel() override;

    int count() const { return rowCount(); }
    QHash<int, QByteArray> roleNames() const override;
    QVariant itemData(const zarno::friends::TFriendList::TFriendEntry& Item, int Role) const override;

Q_SIGNALS:
    // Rows came or went; not on a reset or when only contents changed.
    void rowCountChanged();
};

} // namespace zarno::gamewindow
