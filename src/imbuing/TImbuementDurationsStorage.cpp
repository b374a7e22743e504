/*
 * Holds the latest list of imbued objects and tells listeners about each replacement.
 */
#include "imbuing/TImbuementDurationsStorage.h"

#include "appearances/instances/TAppearanceInstance.h"

namespace zarno::imbuing {

TImbuementDurationsStorage::TImbuementDurationsStorage() = default;

TImbuementDurationsStorage::~TImbuementDurationsStorage() = default;

void TImbuementDurationsStorage::setImbuedObjects(QList<TImbuedObjectInformation> ImbuedObjects)
{
    // Stored before the signal, so that a slot calling imbuedObjects() reads the new list.
    m_ImbuedObjects = std::move(ImbuedObjects);
    Q_EMIT imbuedObjectsChanged();
}

} // namespace zarno::imbuing
