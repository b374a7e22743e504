#pragma once

#include "gamewindow/teamfinder/TActivity.h"
#include "shared/models/TSimpleVectorAbstractListModel.h"

#include <QHash>

namespace zarno::gamewindow {

// The activities a team leader chooses from, in list order.
class TActivitiesModel : public ::shared::TSimpleVectorAbstractListModel<TActivity>
{
public:
    enum ERole {
        TypeRole = 257,
        TypeNameRole = 258,
        NameRole = 259,
        AliasRole = 260,
    };

    explicit TActivitiesModel(QObject* pParent = nullptr);
    ~TActivitiesModel() override;

    QHash<int, QByteArray> roleNames() const override;
    QVariant itemData(const TActivity& Item, int Role) const override;
    // Raises std::runtime_error("Index out of bound in TActivitiesModel") for a row outside the list.
    const TActivity& activityAt(int Row) const;
};

} // namespace zarno::gamewindow
