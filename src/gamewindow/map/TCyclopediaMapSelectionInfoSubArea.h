#pragma once

#include "gamewindow/map/TCyclopediaCreatureOccurrencesInfo.h"
#include "gamewindow/map/TCyclopediaMapSelectionInfoArea.h"

namespace zarno::gamewindow {

// A selected subarea: its viewpoints and creatures; the area properties show its parent area.
class TCyclopediaMapSelectionInfoSubArea : public TCyclopediaMapSelectionInfoArea
{
    Q_OBJECT
    Q_PROPERTY(QString subAreaName READ subAreaName CONSTANT)
    Q_PROPERTY(int subAreaID READ subAreaID CONSTANT)
    Q_PROPERTY(int viewpointsCount READ viewpointsCount NOTIFY infoChanged)
    Q_PROPERTY(int viewpointsFound READ viewpointsFound NOTIFY infoChanged)
    Q_PROPERTY(bool unlockable READ unlockable CONSTANT)
    Q_PROPERTY(zarno::gamewindow::TCyclopediaCreatureOccurrencesInfo* creatureOccurrences READ creatureOccurrences
            CONSTANT)

public:
    explicit TCyclopediaMapSelectionInfoSubArea(QObject* pParent = nullptr);

    // The current object when it is exactly a subarea object, else a new one without parent; either way refreshed.
    static TCyclopediaMapSelectionInfoSubArea* reuseOrCreate(
        ICyclopediaMapSelectionInfo* pCurrent, const TCyclopediaMapSubAreaSelection& Selection);

    zarno::qmlcomponents::TZarnoEnumsQmlType::ECyclopediaMapSelectionType selectionType() const override;

    // Copies the record (its area into the area part), replaces the creature object and announces both parts.
    void setSubAreaSelection(const TCyclopediaMapSubAreaSelection& Selection);
    const TCyclopediaMapSubAreaSelection& subAreaSelection() const { return m_SubAreaSelection; }

    QString subAreaName() const { return m_SubAreaSelection.name; }
    int subAreaID() const { return m_SubAreaSelection.subAreaId; }
    int viewpointsCount() const { return m_SubAreaSelection.viewpointsCount; }
    int viewpointsFound() const { return m_SubAreaSelection.viewpointsFound; }
    bool unlockable() const { return m_SubAreaSelection.unlockable; }
    TCyclopediaCreatureOccurrencesInfo* creatureOccurrences() const { return m_pCreatureOccurrences; }

Q_SIGNALS:
    void infoChanged();

private:
    TCyclopediaMapSubAreaSelection m_SubAreaSelection;
    TCyclopediaCreatureOccurrencesInfo* m_pCreatureOccurrences = nullptr;
};

} // namespace zarno::gamewindow
