/*
 * Turns the numbers of a gem into picture addresses, names and modifier texts for the list model,
 * the search filter and the socket objects. A gem object's name and type id come from the same
 * linear search, so for equal arguments they describe the same record. The modifier texts come
 * from lookups that can throw; the functions here catch std::exception and answer with an empty or
 * shorter result.
 */
#include "skillwheel/GemPresentation.h"

#include "appearances/TAppearanceType.h"
#include "skillwheel/GemQuality.h"
#include "shared/net/ImageUrls.h"
#include "shared/text/WordCapitalization.h"
#include "skillwheel/rules/GemModifiers.h"
#include "skillwheel/texts/GemTexts.h"

#include <stdexcept>

namespace zarno::skillwheel {

namespace {

const zarno::appearances::TAppearanceType* firstGemObjectOf(const TGemObjectTypes& Types, int Quality, int Vocation)
{
    for (const auto& Type : Types) {
        // Appearances without gem data are skipped before their ids are read. The ids are
        // unsigned, so a Quality of -1 is compared as 4294967295.
        if (Type.skillWheelGem && Type.skillWheelGem->gemQualityId == static_cast<quint32>(Quality)
            && Type.skillWheelGem->vocationId == static_cast<quint32>(Vocation)) {
            // Points into Types, so it is valid only while that vector stays unchanged; both
            // callers take what they need at once.
            return &Type;
        }
    }
    return nullptr;
}

} // namespace

int gemQualityOf(const ::skillwheel::gems::TInventoryGem& Gem)
{
    return zarno::gamewindow::qualityOfGem(Gem);
}

QUrl gemPictureUrl(int Quality, int Affinity, int Vocation)
{
    return QUrl(zarno::shared::gemVariantIconUrl(Vocation, Quality, Affinity));
}

QString gemObjectName(const TGemObjectTypes& Types, int Quality, int Vocation)
{
    const auto* pType = firstGemObjectOf(Types, Quality, Vocation);
    return pType ? zarno::shared::capitalizeWords(pType->name) : QString();
}

int gemObjectTypeId(const TGemObjectTypes& Types, int Quality, int Vocation)
{
    const auto* pType = firstGemObjectOf(Types, Quality, Vocation);
    return pType ? pType->id : 0;
}

// Order counts because firstGemObjectOf takes the first match: the same records in another order
// are a different list.
bool sameGemObjectTypes(const TGemObjectTypes& First, const TGemObjectTypes& Second)
{
    if (First.size() != Second.size()) {
        return false;
    }
    for (std::size_t Index = 0; Index < First.size(); ++Index) {
        if (First[Index].id != Second[Index].id || First[Index].kind != Second[Index].kind) {
            return false;
        }
    }
    return true;
}

QString gemBasicModifierText(int Modifier, int Vocation)
{
    try {
        return basicModEffectText(::skillwheel::getBasicModifierEntries(Modifier), Vocation);
    } catch (const std::exception&) {
        return QString();
    }
}

QString gemSupremeModifierText(int Modifier)
{
    // One try covers the name and the effect, so a failure in either gives an empty text, not half
    // of one.
    try {
        const QString Effect = supremeModEffectText(Modifier);
        if (!supremeModHasName(Modifier)) {
            return Effect;
        }
        return supremeModName(Modifier, false, false) + QLatin1Char('\n') + Effect;
    } catch (const std::exception&) {
        return QString();
    }
}

std::vector<QString> gemSearchTexts(const ::skillwheel::gems::TInventoryGem& Gem, int Vocation)
{
    std::vector<QString> Texts { gemBasicModifierText(Gem.firstBasicModifier, Vocation) };
    if (Gem.secondBasicModifier) {
        Texts.push_back(gemBasicModifierText(*Gem.secondBasicModifier, Vocation));
    }
    if (Gem.supremeModifier) {
        try {
            const QString Name = supremeModName(*Gem.supremeModifier, false, false);
            if (!Name.isEmpty()) {
                // Stored before the effect is looked up, so the name stays searchable if that
                // lookup throws.
                Texts.push_back(Name);
            }
            Texts.push_back(supremeModEffectText(*Gem.supremeModifier));
        } catch (const std::exception&) {
            // A modifier the tables do not know has no text to find.
        }
    }
    return Texts;
}

} // namespace zarno::skillwheel
