#pragma once

#include <QMetaType>
#include <QStringList>

namespace zarno::game {

// The costs and owners of the golden and token outfits that the outfit memorial shows; absent numbers are 0 and
// absent lists empty.
struct TOutfitMemorialData
{
    qint32 BaseGoldenOutfitCost = 0;
    qint32 OneAddonGoldenOutfitCost = 0;
    qint32 FullGoldenOutfitCost = 0;
    QStringList BaseGoldenOutfitOwners;
    QStringList OneAddonGoldenOutfitOwners;
    QStringList FullGoldenOutfitOwners;
    qint32 BaseTokenOutfitSilverToken = 0;
    qint32 BaseTokenOutfitGoldToken = 0;
    qint32 OneAddonTokenOutfitSilverToken = 0;
    qint32 OneAddonTokenOutfitGoldToken = 0;
    qint32 FullTokenOutfitSilverToken = 0;
    qint32 FullTokenOutfitGoldToken = 0;
    QStringList BaseTokenOutfitOwners;
    QStringList OneAddonTokenOutfitOwners;
    QStringList FullTokenOutfitOwners;
};

} // namespace zarno::game

Q_DECLARE_METATYPE(zarno::game::TOutfitMemorialData)
