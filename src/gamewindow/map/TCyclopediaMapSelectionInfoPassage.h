#pragma once

#include "gamewindow/map/ICyclopediaMapSelectionInfo.h"
#include "gamewindow/map/TCyclopediaMapSelectionRecords.h"

#include <QList>

namespace zarno::gamewindow {

// A selected passage: the creatures of every subarea it leads to, by ascending subarea id.
class TCyclopediaMapSelectionInfoPassage : public ICyclopediaMapSelectionInfo
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> reachableCreatureOccurrences READ reachableCreatureOccurrences NOTIFY infoChanged)

public:
    explicit TCyclopediaMapSelectionInfoPassage(QObject* pParent = nullptr);

    // The current object when it is exactly a passage object, else a new one without parent; either way refreshed.
    static TCyclopediaMapSelectionInfoPassage* reuseOrCreate(
        ICyclopediaMapSelectionInfo* pCurrent, const TCyclopediaMapPassageSelection& Selection);

    zarno::qmlcomponents::TZarnoEnumsQmlType::ECyclopediaMapSelectionType selectionType() const override;

    void setPassageSelection(const TCyclopediaMapPassageSelection& Selection);
    const TCyclopediaMapPassageSelection& passageSelection() const { return m_PassageSelection; }
    QList<QObject*> reachableCreatureOccurrences() const { return m_ReachableCreatureOccurrences; }

Q_SIGNALS:
    void infoChanged();

private:
    TCyclopediaMapPassageSelection m_PassageSelection;
    QList<QObject*> m_ReachableCreatureOccurrences;
};

} // namespace zarno::gamewindow
