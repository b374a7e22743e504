/*
 * Turns a passage record into a list of QObjects for the view, one per reachable subarea.
 * setPassageSelection replaces both the record and the list before it emits infoChanged, and
 * retires the old objects only afterwards. reuseOrCreate runs it on a reused object as well as on
 * a new one.
 */
#include "gamewindow/map/TCyclopediaMapSelectionInfoPassage.h"

#include "gamewindow/map/TCyclopediaCreatureOccurrencesInfo.h"

namespace zarno::gamewindow {

TCyclopediaMapSelectionInfoPassage::TCyclopediaMapSelectionInfoPassage(QObject* pParent)
    : ICyclopediaMapSelectionInfo(pParent)
{
}

TCyclopediaMapSelectionInfoPassage* TCyclopediaMapSelectionInfoPassage::reuseOrCreate(
    ICyclopediaMapSelectionInfo* pCurrent, const TCyclopediaMapPassageSelection& Selection)
{
    auto* pPassage = pCurrent != nullptr && pCurrent->metaObject() == &staticMetaObject
        ? static_cast<TCyclopediaMapSelectionInfoPassage*>(pCurrent)
        : new TCyclopediaMapSelectionInfoPassage();
    pPassage->setPassageSelection(Selection);
    return pPassage;
}

zarno::qmlcomponents::TZarnoEnumsQmlType::ECyclopediaMapSelectionType
TCyclopediaMapSelectionInfoPassage::selectionType() const
{
    return zarno::qmlcomponents::TZarnoEnumsQmlType::ECyclopediaMapSelectionType::SelectionTypePassage;
}

void TCyclopediaMapSelectionInfoPassage::setPassageSelection(const TCyclopediaMapPassageSelection& Selection)
{
    m_PassageSelection = Selection;
    // The old objects stay alive through the signal, since receivers may still refer to them;
    // deleteLater then frees them from the event loop.
    const QList<QObject*> Previous = m_ReachableCreatureOccurrences;
    m_ReachableCreatureOccurrences.clear();
    for (const auto& [SubAreaId, Occurrences] : m_PassageSelection.occurrencesBySubArea) {
        // This object becomes the parent and so owns the entry. The record's map is sorted by key,
        // which fixes the order of the list.
        m_ReachableCreatureOccurrences.append(new TCyclopediaCreatureOccurrencesInfo(Occurrences, this));
    }
    Q_EMIT infoChanged();
    for (QObject* pOld : Previous) {
        pOld->deleteLater();
    }
}

} // namespace zarno::gamewindow
