/*
 * Puts an outfit, a mount and a summon skin into one model and reads the listed roles from each
 * row. Roles that do not fit a row's kind still answer, with 0 or false, whereas a role the model
 * does not serve or a row past the end gives an invalid variant.
 */
#include "gamewindow/outfits/TOutfitsMountsSummonSkinsModel.h"

#include <gtest/gtest.h>

namespace {

using zarno::gamewindow::TOutfitsMountsSummonSkinsModel;

TEST(OutfitsMountsSummonSkinsModel, EachKindAnswersItsRolesAndSourcesMapToTheEnumeration)
{
    TOutfitsMountsSummonSkinsModel Model;

    zarno::cyclopedia::TCharacterInfoPlayerOutfitData Outfit;
    Outfit.id = 1140;
    Outfit.name = QStringLiteral("Rambler");
    Outfit.storeOfferId = 70000;
    // Read as bits and not as a count: 2 means the second add-on without the first.
    Outfit.addons = 2;
    Outfit.source = 1;
    zarno::cyclopedia::TCharacterInfoMountData Mount;
    Mount.id = 905;
    Mount.name = QStringLiteral("Duskmane Strider");
    Mount.source = 2;
    zarno::cyclopedia::TCharacterInfoSummonSkinData Skin;
    Skin.id = 12;
    Skin.name = QStringLiteral("Shadow");
    // The sources 1, 2 and 7 come out as Quest, Store and Standard.
    Skin.source = 7;
    // Rows keep the order of this list, and the three value columns of the table rely on it: row 0
    // is the outfit, row 1 the mount, row 2 the skin.
    Model.setItems({ Outfit, Mount, Skin });
    ASSERT_EQ(Model.rowCount(), 3);

    const auto at
        = [&Model](int Row, TOutfitsMountsSummonSkinsModel::ERole Role) { return Model.data(Model.index(Row), Role); };
    struct Case
    {
        TOutfitsMountsSummonSkinsModel::ERole role;
        QVariant outfit;
        QVariant mount;
        QVariant skin;
    };
    const Case Cases[] = {
        { TOutfitsMountsSummonSkinsModel::OutfitIDRole, 1140, 905, 12 },
        { TOutfitsMountsSummonSkinsModel::NameRole, QStringLiteral("Rambler"), QStringLiteral("Duskmane Strider"),
            QStringLiteral("Shadow") },
        { TOutfitsMountsSummonSkinsModel::SourceRole, int(TOutfitsMountsSummonSkinsModel::Quest),
            int(TOutfitsMountsSummonSkinsModel::Store), int(TOutfitsMountsSummonSkinsModel::Standard) },
        { TOutfitsMountsSummonSkinsModel::OfferIDRole, 70000U, 0U, 0U },
        { TOutfitsMountsSummonSkinsModel::HasFirstAddonRole, false, false, false },
        { TOutfitsMountsSummonSkinsModel::HasSecondAddonRole, true, false, false },
        { TOutfitsMountsSummonSkinsModel::IsOutfitRole, true, false, false },
        { TOutfitsMountsSummonSkinsModel::IsMountRole, false, true, false },
        { TOutfitsMountsSummonSkinsModel::IsSummonSkinRole, false, false, true },
    };
    for (const Case& Each : Cases) {
        const QByteArray Name = Model.roleNames().value(Each.role);
        EXPECT_EQ(at(0, Each.role), Each.outfit) << Name.constData();
        EXPECT_EQ(at(1, Each.role), Each.mount) << Name.constData();
        EXPECT_EQ(at(2, Each.role), Each.skin) << Name.constData();
    }
    EXPECT_EQ(Model.roleNames().value(TOutfitsMountsSummonSkinsModel::OutfitIDRole), QByteArray("outfitID"));
    // The cast only gets a foreign role past the helper's parameter type.
    EXPECT_FALSE(at(0, TOutfitsMountsSummonSkinsModel::ERole(Qt::DisplayRole)).isValid());
    // Rows run from 0 to 2, so 3 is the first one past the end.
    EXPECT_FALSE(Model.data(Model.index(3), TOutfitsMountsSummonSkinsModel::NameRole).isValid());
}

} // namespace
