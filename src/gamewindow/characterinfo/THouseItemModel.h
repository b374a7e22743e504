#pragma once

#include "cyclopedia/characterinfo/TCharacterInfoRecords.h"
#include "shared/models/TSimpleVectorAbstractListModel.h"

namespace zarno::gamewindow {

// The objects of the store purchase summary that stand in the character's house.
class THouseItemModel : public ::shared::TSimpleVectorAbstractListModel<zarno::cyclopedia::THouseItem>
{
public:
    enum ERole {
        AppearanceTypeIDRole = 257,
        NameRole,
        CountRole,
    };

    THouseItemModel();
    ~THouseItemModel() override;

    QHash<int, QByteArray> roleNames() const override;
    QVariant itemData(const zarno::cyclopedia::THouseItem& Item, int Role) const override;
};

} // namespace zarno::gamewindow
