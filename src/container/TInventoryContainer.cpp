#include "container/TInventoryContainer.h"

namespace zarno::container {

TInventoryContainer::TInventoryContainer() = default;

TInventoryContainer::~TInventoryContainer() = default;

} // namespace zarno::container
