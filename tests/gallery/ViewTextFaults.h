#pragma once

#include "ViewFaults.h"
#include "ViewItems.h"

#include <vector>

namespace gallerytest {

// The checks of how a view's texts read; each adds one fault per text or list it finds at fault.
void findDefaultStyleTexts(const TShownView& View, std::vector<TViewFault>& Faults);
void findLowContrastTexts(const TShownView& View, std::vector<TViewFault>& Faults);
void findCutTexts(const TShownView& View, std::vector<TViewFault>& Faults);
void findMisalignedRows(const TShownView& View, std::vector<TViewFault>& Faults);
void findMisalignedLaidOutRows(const TShownView& View, std::vector<TViewFault>& Faults);
void findRowsCutBesideRoom(const TShownView& View, std::vector<TViewFault>& Faults);
// Texts, tooltips and lens helps below Root, shown or waiting for the pointer, that hold both forms of a text of two
// lengths where no elided plain-text label picks one.
void findBothLengthForms(const QQuickItem* pRoot, std::vector<TViewFault>& Faults);

// The contrast of two opaque colours as the web's accessibility guidelines measure it, from 1:1 to 21:1.
qreal contrastRatio(const QColor& First, const QColor& Second);

} // namespace gallerytest
