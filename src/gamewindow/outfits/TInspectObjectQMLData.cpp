/*
 * Turns one TInspectObjectData into the values that QML shows. setInspectObjectData() copies the
 * plain fields and builds the details table, the clipboard text and the icon addresses once. The
 * getters for count, tier, liquid, hook and outfit instead ask the kept appearance at each call:
 * they try to cast it to the one class that knows the value and fall back to a neutral value if it
 * is another kind or missing.
 */
#include "gamewindow/outfits/TInspectObjectQMLData.h"

#include "appearances/TAppearanceType.h"
#include "appearances/instances/TAppearanceInstance.h"
#include "appearances/instances/TCumulativeObjectAppearanceInstance.h"
#include "appearances/instances/TCustomizableOutfitAppearanceInstance.h"
#include "appearances/instances/TDecoItemKitAppearanceInstance.h"
#include "appearances/instances/THangableObjectAppearanceInstance.h"
#include "appearances/instances/TLiquidObjectAppearanceInstance.h"
#include "appearances/instances/TUpgradeableObjectAppearanceInstance.h"
#include "shared/SharedQmlNames.h"
#include "shared/net/ImageUrls.h"
#include "shared/text/ColorCodes.h"

#include <optional>

namespace zarno::gamewindow {

namespace {

// A dynamic cast of a null pointer is null as well, so callers need a single check for "no
// appearance" and "another kind of appearance". The result does not own the object and is valid
// only while pAppearance keeps it alive.
template <typename TInstance> const TInstance* inspectedInstanceAs(
    const std::shared_ptr<zarno::appearances::TAppearanceInstance>& pAppearance)
{
    return dynamic_cast<const TInstance*>(pAppearance.get());
}

// The optional holds its own copy of the configuration, so callers do not depend on the appearance
// afterwards.
std::optional<zarno::appearances::TOutfitConfiguration> inspectedOutfitConfiguration(
    const std::shared_ptr<zarno::appearances::TAppearanceInstance>& pAppearance)
{
    if (const auto* pOutfit = inspectedInstanceAs<zarno::appearances::TCustomizableOutfitAppearanceInstance>(pAppearance)) {
        return pOutfit->outfitConfiguration();
    }
    return std::nullopt;
}

// Part is a pointer to a member and selects which colour byte to read, so the four colour getters
// share this one path. Without an outfit the result is an invalid QColor, which is not the same as
// black.
QColor inspectedOutfitColor(const std::shared_ptr<zarno::appearances::TAppearanceInstance>& pAppearance,
    quint8 zarno::appearances::TOutfitConfiguration::*Part)
{
    const auto Configuration = inspectedOutfitConfiguration(pAppearance);
    return Configuration ? zarno::shared::createColorFromEightBitHSV((*Configuration).*Part) : QColor();
}

// Labels and values are the server's texts: escaped, they cannot add markup or links to the table.
QString inspectedDetailsTable(const std::vector<std::pair<QString, QString>>& Details)
{
    QString Table = QStringLiteral("<table width=\"100%\">");
    bool First = true;
    for (const auto& [Label, Value] : Details) {
        // Rows are set apart by 5 pixels above each one but the first: three rows get 0, 5 and 5.
        const int TopPadding = First ? 0 : 5;
        // One arg() call with all four texts replaces the markers in a single pass. With chained
        // calls, a "%2" inside a server's label would be taken for a marker. This overload takes
        // strings only, hence QString::number().
        Table += QStringLiteral("<tr>  <td width=\"150\" style=\"text-align:right; padding-right:%3px; "
                                "padding-top:%4px\">%1:</td>  <td style=\"padding-top:%4px\">%2</td></tr>")
                     .arg(Label.toHtmlEscaped(), Value.toHtmlEscaped(), QString::number(5), QString::number(TopPadding));
        First = false;
    }
    return Table + QStringLiteral("</table>");
}

} // namespace

TInspectObjectQMLData::TInspectObjectQMLData(int Slot)
    : m_Slot(Slot)
{
}

TInspectObjectQMLData::TInspectObjectQMLData(const zarno::game::TInspectObjectData& Data)
{
    setInspectObjectData(Data);
}

TInspectObjectQMLData::~TInspectObjectQMLData() = default;

// The properties are declared CONSTANT and have no change signal, so an entry must be filled
// before QML gets to read it.
void TInspectObjectQMLData::setInspectObjectData(const zarno::game::TInspectObjectData& Data)
{
    m_ObjectName = Data.Name;
    m_pAppearance = Data.Appearance;
    m_TextOnSprite = Data.TextOnSprite;
    m_Slot = Data.Slot;
    m_ObjectInformation = inspectedDetailsTable(Data.Details);
    //: First line of an inspected object's details; %1 is its name
    m_ClipboardText = qtTrId("inspect_inspecting").arg(Data.Name) + QLatin1Char('\n');
    // This text is plain and not rich text, so labels and values go in unescaped: "Weight" and "3
    // oz" become the line "Weight: 3 oz".
    for (const auto& [Label, Value] : Data.Details) {
        m_ClipboardText += QStringLiteral("%1: %2\n").arg(Label, Value);
    }
    // An entry can be filled more than once; without clearing, the icons of the earlier content
    // would stay in front.
    m_ImbuementIconUrls.clear();
    for (const int Id : Data.ImbuementIconIds) {
        m_ImbuementIconUrls << zarno::shared::imbuementIconUrl(static_cast<quint32>(Id));
    }
}

QString TInspectObjectQMLData::backgroundImageUrl() const
{
    // Only slots 1 to 11 have a picture. Slot 99, which is also the initial value of m_Slot, gives
    // an empty string.
    return m_Slot >= 1 && m_Slot <= 11 ? zarno::shared::inventorySlotImagePath(m_Slot) : QString();
}

uint TInspectObjectQMLData::appearanceID() const
{
    // 0 stands for "no appearance", as in an equipment slot that was never filled.
    return m_pAppearance ? m_pAppearance->appearanceType().id : 0;
}

uint TInspectObjectQMLData::objectCount() const
{
    const auto* pCumulative = inspectedInstanceAs<zarno::appearances::TCumulativeObjectAppearanceInstance>(m_pAppearance);
    // An object that cannot be stacked counts as one, and so does an empty entry.
    return pCumulative ? pCumulative->count() : 1;
}

uint TInspectObjectQMLData::objectUpgradeTier() const
{
    const auto* pUpgradeable = inspectedInstanceAs<zarno::appearances::TUpgradeableObjectAppearanceInstance>(m_pAppearance);
    // Tier 0 is returned for objects that have no tier at all, so QML cannot tell the two apart.
    return pUpgradeable ? pUpgradeable->upgradeTier() : 0;
}

uint TInspectObjectQMLData::decoItemObjectID() const
{
    const auto* pKit = inspectedInstanceAs<zarno::appearances::TDecoItemKitAppearanceInstance>(m_pAppearance);
    return pKit ? pKit->decorationObjectTypeId() : 0;
}

TInspectObjectQMLData::ELiquidType TInspectObjectQMLData::liquidType() const
{
    const auto* pLiquid = inspectedInstanceAs<zarno::appearances::TLiquidObjectAppearanceInstance>(m_pAppearance);
    // The appearance's own number is carried over by value, so both enumerations must keep the
    // same numbering.
    return pLiquid ? static_cast<ELiquidType>(pLiquid->liquidType()) : static_cast<ELiquidType>(0);
}

TInspectObjectQMLData::EHookDirection TInspectObjectQMLData::hookDirection() const
{
    const auto* pHangable = inspectedInstanceAs<zarno::appearances::THangableObjectAppearanceInstance>(m_pAppearance);
    // As with the liquid, this depends on equal numbering on both sides; 0 is the value for
    // anything that does not hang.
    return pHangable ? static_cast<EHookDirection>(pHangable->hookDirection()) : static_cast<EHookDirection>(0);
}

QColor TInspectObjectQMLData::headColor() const
{
    return inspectedOutfitColor(m_pAppearance, &zarno::appearances::TOutfitConfiguration::head);
}

QColor TInspectObjectQMLData::torsoColor() const
{
    return inspectedOutfitColor(m_pAppearance, &zarno::appearances::TOutfitConfiguration::torso);
}

QColor TInspectObjectQMLData::legsColor() const
{
    return inspectedOutfitColor(m_pAppearance, &zarno::appearances::TOutfitConfiguration::legs);
}

QColor TInspectObjectQMLData::detailColor() const
{
    return inspectedOutfitColor(m_pAppearance, &zarno::appearances::TOutfitConfiguration::detail);
}

bool TInspectObjectQMLData::firstAddOn() const
{
    const auto Configuration = inspectedOutfitConfiguration(m_pAppearance);
    // The left side guards the right: without an outfit the empty optional is not read and the
    // result is false.
    return Configuration && Configuration->firstAddon;
}

bool TInspectObjectQMLData::secondAddOn() const
{
    const auto Configuration = inspectedOutfitConfiguration(m_pAppearance);
    return Configuration && Configuration->secondAddon;
}

} // namespace zarno::gamewindow
