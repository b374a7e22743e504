/*
 * Extends the area details with a subarea record and an object for its creatures.
 * setSubAreaSelection feeds the parent area's record to the base class and keeps the subarea's own
 * record here, so the inherited area properties and the subarea ones change in one call.
 * reuseOrCreate goes through it for new and reused objects alike.
 */
#include "gamewindow/map/TCyclopediaMapSelectionInfoSubArea.h"

#include "gamewindow/map/TCyclopediaCreatureOccurrencesInfo.h"

namespace zarno::gamewindow {

TCyclopediaMapSelectionInfoSubArea::TCyclopediaMapSelectionInfoSubArea(QObject* pParent)
    : TCyclopediaMapSelectionInfoArea(pParent)
{
}

TCyclopediaMapSelectionInfoSubArea* TCyclopediaMapSelectionInfoSubArea::reuseOrCreate(
    ICyclopediaMapSelectionInfo* pCurrent, const TCyclopediaMapSubAreaSelection& Selection)
{
    // Only the exact class matches, so a plain area object is never cast to this derived type.
    auto* pSubArea = pCurrent != nullptr && pCurrent->metaObject() == &staticMetaObject
        ? static_cast<TCyclopediaMapSelectionInfoSubArea*>(pCurrent)
        : new TCyclopediaMapSelectionInfoSubArea();
    pSubArea->setSubAreaSelection(Selection);
    return pSubArea;
}

zarno::qmlcomponents::TZarnoEnumsQmlType::ECyclopediaMapSelectionType
TCyclopediaMapSelectionInfoSubArea::selectionType() const
{
    return zarno::qmlcomponents::TZarnoEnumsQmlType::ECyclopediaMapSelectionType::SelectionTypeSubArea;
}

void TCyclopediaMapSelectionInfoSubArea::setSubAreaSelection(const TCyclopediaMapSubAreaSelection& Selection)
{
    m_SubAreaSelection = Selection;
    // This emits the base class's infoChanged, a different signal from the one declared here,
    // which is why a second one follows below. The subarea record is stored first, so receivers of
    // the first signal already read the new one.
    setAreaSelection(Selection.area);
    TCyclopediaCreatureOccurrencesInfo* pPrevious = m_pCreatureOccurrences;
    m_pCreatureOccurrences = new TCyclopediaCreatureOccurrencesInfo(Selection.creatureOccurrences, this);
    Q_EMIT infoChanged();
    // The view may still hold the old creatures until it has seen the announcement.
    if (pPrevious != nullptr) {
        pPrevious->deleteLater();
    }
}

} // namespace zarno::gamewindow
