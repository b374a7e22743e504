#include "store/TQmlStoreOfferQuantityConfiguration.h"

namespace zarno::store {

TQmlStoreOfferQuantityConfiguration::TQmlStoreOfferQuantityConfiguration(QObject* pParent)
    : QObject(pParent)
{
}

TQmlStoreOfferQuantityConfiguration::~TQmlStoreOfferQuantityConfiguration() = default;

} // namespace zarno::store
