#pragma once

#include "gamewindow/outfits/TCustomiseCharacterOutfitData.h"
#include "shared/models/TSimpleVectorAbstractListModel.h"

namespace zarno::gamewindow {

// The outfits, the mounts or the summons of the outfit dialog; the whole list is replaced at each opening.
class TCustomiseCharacterModel : public ::shared::TSimpleVectorAbstractListModel<TCustomiseCharacterOutfitData>
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY rowCountChanged)

public:
    enum ERole {
        OutfitIDRole = 257,
        OutfitNameRole,
        OutfitSourceRole,
        OutfitTypeRole,
        FirstAddOnRole,
        SecondAddOnRole,
        CanBeColorizedRole,
        OfferIDRole,
        OutfitGenderRole,
        OtherGenderOutfitIDRole,
    };

    explicit TCustomiseCharacterModel(QObject* pParent = nullptr);
    ~TCustomiseCharacterModel() override;

    int count() const { return rowCount(); }
    QHash<int, QByteArray> roleNames() const override;
    QVariant itemData(const TCustomiseCharacterOutfitData& Item, int Role) const override;

Q_SIGNALS:
    void rowCountChanged();
};

} // namespace zarno::gamewindow
