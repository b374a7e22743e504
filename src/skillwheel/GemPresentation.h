#pragma once

#include "skillwheel/TInventoryGem.h"

#include <QString>
#include <QUrl>

#include <vector>

namespace zarno::appearances {
class TAppearanceType;
}

// The pictures and texts of a gem as the gem atelier shows them. Modifier numbers come from the server unchecked:
// a number outside the modifier tables gives an empty text instead of an error.
namespace zarno::skillwheel {

using TGemObjectTypes = std::vector<zarno::appearances::TAppearanceType>;

// EGemQuality of the gem: Lesser, Regular or Greater by the modifiers it carries.
int gemQualityOf(const ::skillwheel::gems::TInventoryGem& Gem);
// Vocation is the wheel's, 0 to 3.
QUrl gemPictureUrl(int Quality, int Affinity, int Vocation);
// The name of the first gem object of that quality and vocation, every word capitalised; empty when none is.
QString gemObjectName(const TGemObjectTypes& Types, int Quality, int Vocation);
// Object type id of the first gem object of that quality and vocation, 0 when none is.
int gemObjectTypeId(const TGemObjectTypes& Types, int Quality, int Vocation);
// Same count, and each record the same type id and kind at the same place.
bool sameGemObjectTypes(const TGemObjectTypes& First, const TGemObjectTypes& Second);
QString gemBasicModifierText(int Modifier, int Vocation);
// The name's short form and the effect on two lines for modifiers with a name, else the effect alone.
QString gemSupremeModifierText(int Modifier);
// The texts a search looks through: the basic modifiers', then the supreme modifier's name and effect.
std::vector<QString> gemSearchTexts(const ::skillwheel::gems::TInventoryGem& Gem, int Vocation);

} // namespace zarno::skillwheel
