#pragma once

#include "ViewFaults.h"

#include <vector>

class QQuickItem;

namespace gallerytest {

// Enabled controls that the player sees but cannot press: at their middle a press reaches another item of their
// frame first, one that takes it (a list filling the content over a button declared before it).
void findCoveredControls(const QQuickItem* pRoot, std::vector<TViewFault>& Faults);

} // namespace gallerytest
