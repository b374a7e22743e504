/*
 * Creates one colour object with each outfit model and passes the model to it as constructor
 * argument.
 */
#include "gamewindow/TOutfitQmlModel.h"

#include "qmlcomponents/TOutfitColorQmlType.h"

namespace zarno::gamewindow {

TOutfitQmlModel::TOutfitQmlModel(QObject* pParent)
    : QObject(pParent)
    , m_pColors(new zarno::qmlcomponents::TOutfitColorQmlType(this))
{
}

TOutfitQmlModel::~TOutfitQmlModel() = default;

} // namespace zarno::gamewindow
