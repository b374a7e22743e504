#pragma once

#include "cyclopedia/characterinfo/TCharacterInfoRecords.h"
#include "shared/models/TSimpleVectorAbstractListModel.h"

namespace zarno::gamewindow {

// A character's titles, one row each.
class TTitlesModel : public ::shared::TSimpleVectorAbstractListModel<zarno::cyclopedia::TCharacterTitle>
{
public:
    // 257 is not used.
    enum ERole {
        TitleIdRole = 258,
        NameRole,
        DescriptionRole,
        IsPermanentRole,
        IsUnlockedRole,
        CanBeChosenRole,
    };

    TTitlesModel();
    ~TTitlesModel() override;

    QHash<int, QByteArray> roleNames() const override;
    // A permanent title that is not unlocked cannot be chosen.
    QVariant itemData(const zarno::cyclopedia::TCharacterTitle& Item, int Role) const override;
};

} // namespace zarno::gamewindow
