#pragma once

#include "gamewindow/outfits/TSelectOutfitDialogController.h"
#include "shared/TZarnoEnumsQmlType.h"

#include <QString>
#include <QtGlobal>

namespace zarno::gamewindow {

// One outfit, mount or summon that the outfit dialog offers.
struct TCustomiseCharacterOutfitData
{
    using EOutfitSource = zarno::qmlcomponents::TZarnoEnumsQmlType::EOutfitSource;
    using EOutfitType = zarno::qmlcomponents::TZarnoEnumsQmlType::EOutfitType;

    quint16 OutfitID = 0;
    QString Name;
    // Bit 0 the first add-on, bit 1 the second, as far as the look can show them.
    quint8 AddOns = 0;
    EOutfitSource Source = EOutfitSource::OutfitSourceStandard;
    EOutfitType Type = EOutfitType::OutfitTypeOwned;
    int OfferID = 0;
    bool CanBeColorized = false;
    TSelectOutfitDialogController::EOutfitGender Gender = TSelectOutfitDialogController::OutfitGenderUnknown;
    quint16 OtherGenderOutfitID = 0;
};

} // namespace zarno::gamewindow
