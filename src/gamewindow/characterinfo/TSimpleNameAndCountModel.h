#pragma once

#include "cyclopedia/characterinfo/TCharacterInfoRecords.h"
#include "shared/models/TSimpleVectorAbstractListModel.h"

namespace zarno::gamewindow {

// Names with counts: the store blessings or the hireling outfits of the store purchase summary.
class TSimpleNameAndCountModel : public ::shared::TSimpleVectorAbstractListModel<zarno::cyclopedia::TNameAndCount>
{
public:
    enum ERole {
        NameRole = 257,
        CountRole,
    };

    TSimpleNameAndCountModel();
    ~TSimpleNameAndCountModel() override;

    QHash<int, QByteArray> roleNames() const override;
    QVariant itemData(const zarno::cyclopedia::TNameAndCount& Item, int Role) const override;
};

} // namespace zarno::gamewindow
