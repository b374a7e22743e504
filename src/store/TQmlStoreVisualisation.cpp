#include "store/TQmlStoreVisualisation.h"

namespace zarno::store {

TQmlStoreVisualisation::TQmlStoreVisualisation(QObject* pParent)
    : QObject(pParent)
{
}

TQmlStoreVisualisation::~TQmlStoreVisualisation() = default;

} // namespace zarno::store
