/*
 * Gives each outfit object a colours object as its QObject child, which is deleted along with it.
 */
#include "gamewindow/outfits/TOutfitQmlModel.h"

#include "qmlcomponents/appearance/TOutfitColorQmlType.h"

namespace zarno::gamewindow {

TOutfitQmlModel::TOutfitQmlModel(QObject* pParent)
    : QObject(pParent)
    , m_pColors(new zarno::qmlcomponents::TOutfitColorQmlType(this))
{
}

TOutfitQmlModel::~TOutfitQmlModel() = default;

} // namespace zarno::gamewindow
