#pragma once

#include <QString>

namespace zarno::store {

// How an offer or a product is pictured: an image of the store's own, or an appearance of the game.
struct TStoreVisualisation
{
    // 0 image, 1 mount, 2 outfit, 3 object, 4 outfit for both genders.
    int kind = 0;
    // Kind 0.
    QString imageIdentifier;
    // Kinds 1, 2 and 3.
    quint16 appearanceTypeId = 0;
    // Outfit colour indices, kinds 2 and 4.
    quint8 headColor = 0;
    quint8 torsoColor = 0;
    quint8 legsColor = 0;
    quint8 detailColor = 0;
    // Both set for kinds 2 and 4: the store shows an outfit complete.
    bool firstAddOn = false;
    bool secondAddOn = false;
    // Kind 4.
    quint16 maleAppearanceTypeId = 0;
    quint16 femaleAppearanceTypeId = 0;
    // 1 male, 2 female.
    int genderToShow = 1;
};

} // namespace zarno::store
