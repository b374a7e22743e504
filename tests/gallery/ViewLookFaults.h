#pragma once

#include "ViewFaults.h"
#include "ViewItems.h"

#include <vector>

namespace gallerytest {

// The checks of what a view's controls show of their state; each adds one fault per item it finds at fault.
void findCheckedButtonsThatLookUnchecked(const TShownView& View, std::vector<TViewFault>& Faults);
void findObjectsInACornerOfTheirBox(const TShownView& View, std::vector<TViewFault>& Faults);
void findLabelledComboBoxesOutOfColumn(const TShownView& View, std::vector<TViewFault>& Faults);
void findIconsOffTheirSize(const TShownView& View, std::vector<TViewFault>& Faults);
void findUnevenControlRows(const QQuickItem* pRoot, std::vector<TViewFault>& Faults);

} // namespace gallerytest
