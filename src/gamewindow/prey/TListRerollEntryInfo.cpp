/*
 * Answers the QML properties of one creature by passing the held outfit to the shared conversion
 * helpers at each read, so this class keeps no converted copies.
 */
#include "gamewindow/prey/TListRerollEntryInfo.h"

#include "qmlcomponents/appearance/AppearanceInstanceQmlConversions.h"

#include <utility>

namespace zarno::gamewindow {

// Both arguments are taken by value and moved into the members, which saves a second string copy
// and a second change of the outfit's reference count.
TListRerollEntryInfo::TListRerollEntryInfo(
    QString Name, std::shared_ptr<zarno::appearances::TAppearanceInstance> pOutfit)
    : m_Name(std::move(Name))
    , m_pOutfit(std::move(pOutfit))
{
}

TListRerollEntryInfo::~TListRerollEntryInfo() = default;

// The pointer is handed over unchecked, here and in the getters below, so the helpers are what
// meets a null outfit.
uint TListRerollEntryInfo::monsterOutfitId() const
{
    return zarno::qmlcomponents::getQmlTypeID(m_pOutfit);
}

QColor TListRerollEntryInfo::monsterHeadColor() const
{
    return zarno::qmlcomponents::getQmlHeadColor(m_pOutfit);
}

QColor TListRerollEntryInfo::monsterTorsoColor() const
{
    return zarno::qmlcomponents::getQmlTorsoColor(m_pOutfit);
}

QColor TListRerollEntryInfo::monsterLegsColor() const
{
    return zarno::qmlcomponents::getQmlLegsColor(m_pOutfit);
}

QColor TListRerollEntryInfo::monsterDetailColor() const
{
    return zarno::qmlcomponents::getQmlDetailColor(m_pOutfit);
}

bool TListRerollEntryInfo::monsterFirstAddOn() const
{
    return zarno::qmlcomponents::getQmlFirstAddOn(m_pOutfit);
}

bool TListRerollEntryInfo::monsterSecondAddOn() const
{
    return zarno::qmlcomponents::getQmlSecondAddOn(m_pOutfit);
}

} // namespace zarno::gamewindow
