/*
 * Backs the details shown for a selected area with one copied record. reuseOrCreate picks the
 * object and passes the record to setAreaSelection, which stores it and emits infoChanged, so
 * properties bound to that signal are read again from the copy. The donation getters turn the raw
 * amounts into text and a progress fraction on each call.
 */
#include "gamewindow/map/TCyclopediaMapSelectionInfoArea.h"

#include "shared/text/NumberFormatting.h"

#include <algorithm>

namespace zarno::gamewindow {

TCyclopediaMapSelectionInfoArea::TCyclopediaMapSelectionInfoArea(QObject* pParent)
    : ICyclopediaMapSelectionInfo(pParent)
{
}

TCyclopediaMapSelectionInfoArea* TCyclopediaMapSelectionInfoArea::reuseOrCreate(
    ICyclopediaMapSelectionInfo* pCurrent, const TCyclopediaMapAreaSelection& Selection)
{
    // Comparing the meta objects demands the exact class; a qobject_cast would also accept the
    // derived subarea object.
    auto* pArea = pCurrent != nullptr && pCurrent->metaObject() == &staticMetaObject
        ? static_cast<TCyclopediaMapSelectionInfoArea*>(pCurrent)
        : new TCyclopediaMapSelectionInfoArea();
    pArea->setAreaSelection(Selection);
    return pArea;
}

zarno::qmlcomponents::TZarnoEnumsQmlType::ECyclopediaMapSelectionType
TCyclopediaMapSelectionInfoArea::selectionType() const
{
    return zarno::qmlcomponents::TZarnoEnumsQmlType::ECyclopediaMapSelectionType::SelectionTypeArea;
}

void TCyclopediaMapSelectionInfoArea::setAreaSelection(const TCyclopediaMapAreaSelection& Selection)
{
    m_AreaSelection = Selection;
    Q_EMIT infoChanged();
}

QString TCyclopediaMapSelectionInfoArea::areaDonationString() const
{
    return zarno::shared::formatNumberWithGroupSeparators(m_AreaSelection.donatedAmount);
}

QString TCyclopediaMapSelectionInfoArea::areaDonationThreshold() const
{
    return zarno::shared::formatNumberWithGroupSeparators(m_AreaSelection.donationThreshold);
}

double TCyclopediaMapSelectionInfoArea::percentUnlockedImprovedRespawn() const
{
    if (m_AreaSelection.donationThreshold == 0) {
        return 0.0;
    }
    // Both amounts are integers, so they become doubles before the division: 250 of 1000 gives
    // 0.25, and 1500 of 1000 gives 1.5, which is cut to 1.0.
    return std::min(1.0,
        static_cast<double>(m_AreaSelection.donatedAmount) / static_cast<double>(m_AreaSelection.donationThreshold));
}

} // namespace zarno::gamewindow
