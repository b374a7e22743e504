/*
 * Makes appearance objects for QML on request. The two coordinate methods pass their arguments on
 * to the create function of the type, while the outfit methods build the object here and hand it
 * to the script engine before returning it.
 */
#include "qmlcomponents/services/TZarnoObjectCreatorQmlService.h"

#include "qmlcomponents/appearance/TOutfitColorQmlType.h"
#include "qmlcomponents/appearance/TOutfitPresetQmlType.h"
#include "qmlcomponents/appearance/TWorldMapCoordinateQmlType.h"
#include "qmlcomponents/appearance/TWorldMapSubfieldCoordinateQmlType.h"

#include <QQmlEngine>

namespace zarno::qmlcomponents {

TZarnoObjectCreatorQmlService::TZarnoObjectCreatorQmlService(QObject* pParent)
    : QObject(pParent)
{
}

TZarnoObjectCreatorQmlService::~TZarnoObjectCreatorQmlService() = default;

TWorldMapSubfieldCoordinateQmlType* TZarnoObjectCreatorQmlService::worldMapSubfieldCoordinate(int x, int y, int z) const
{
    return TWorldMapSubfieldCoordinateQmlType::create(x, y, z);
}

TWorldMapCoordinateQmlType* TZarnoObjectCreatorQmlService::worldMapCoordinate(int x, int y, int z) const
{
    return TWorldMapCoordinateQmlType::create(x, y, z);
}

TOutfitColorQmlType* TZarnoObjectCreatorQmlService::createOutfitColor(
    int HeadIndex, int TorsoIndex, int LegsIndex, int DetailIndex)
{
    auto* pColor = new TOutfitColorQmlType();
    pColor->setHeadColorIndex(HeadIndex);
    pColor->setTorsoColorIndex(TorsoIndex);
    pColor->setLegsColorIndex(LegsIndex);
    pColor->setDetailColorIndex(DetailIndex);
    // Set explicitly, so the ownership doesn't depend on how the object reaches QML. Once a script
    // holds it, the garbage collector may delete it after the last script reference is gone; a
    // native caller must therefore neither delete it nor keep the bare pointer.
    QQmlEngine::setObjectOwnership(pColor, QQmlEngine::JavaScriptOwnership);
    return pColor;
}

TOutfitPresetQmlType* TZarnoObjectCreatorQmlService::outfitPreset()
{
    auto* pPreset = new TOutfitPresetQmlType();
    QQmlEngine::setObjectOwnership(pPreset, QQmlEngine::JavaScriptOwnership);
    return pPreset;
}

} // namespace zarno::qmlcomponents
