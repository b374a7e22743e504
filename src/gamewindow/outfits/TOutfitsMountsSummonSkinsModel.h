/*
 * Puts three unrelated record types into one list by means of a variant, and tells them apart for
 * QML with one boolean role per kind. The position of a type in the variant is its kind.
 */
#pragma once

#include "cyclopedia/characterinfo/TCharacterInfoMountData.h"
#include "cyclopedia/characterinfo/TCharacterInfoPlayerOutfitData.h"
#include "cyclopedia/characterinfo/TCharacterInfoSummonSkinData.h"
#include "shared/models/TSimpleVectorAbstractListModel.h"

#include <variant>

namespace zarno::gamewindow {

using TOutfitMountSummonSkinEntry = std::variant<zarno::cyclopedia::TCharacterInfoPlayerOutfitData,
    zarno::cyclopedia::TCharacterInfoMountData, zarno::cyclopedia::TCharacterInfoSummonSkinData>;

// The outfits, mounts and summon skins of the character information in one list. QML compares a row's source
// with the names of EOutfitMountSummonSkinSource.
class TOutfitsMountsSummonSkinsModel : public ::shared::TSimpleVectorAbstractListModel<TOutfitMountSummonSkinEntry>
{
    Q_OBJECT

public:
    // The filter proxy has an enumeration with the same names but shifted by its All entry: Quest
    // is 1 here and 2 there. Compare by name, not by number.
    enum EOutfitMountSummonSkinSource {
        Standard = 0,
        Quest = 1,
        Store = 2,
    };
    Q_ENUM(EOutfitMountSummonSkinSource)

    enum ERole {
        // One above Qt::UserRole, so the roles stay clear of those Qt uses itself.
        OutfitIDRole = 257,
        NameRole,
        SourceRole,
        OfferIDRole,
        HasFirstAddonRole,
        HasSecondAddonRole,
        IsOutfitRole,
        IsMountRole,
        IsSummonSkinRole,
    };

    explicit TOutfitsMountsSummonSkinsModel(QObject* pParent = nullptr);
    ~TOutfitsMountsSummonSkinsModel() override;

    QHash<int, QByteArray> roleNames() const override;
    QVariant itemData(const TOutfitMountSummonSkinEntry& Item, int Role) const override;
};

} // namespace zarno::gamewindow
