/*
 * Presents a copied occurrence record to QML through constant properties. The constructor fills
 * the three lists, and the getters only hand out copies of them.
 */
#pragma once

#include "gamewindow/map/TCyclopediaMapSelectionRecords.h"

#include <QList>
#include <QObject>

namespace zarno::gamewindow {

// The creatures of one subarea for the view, one list per kind of occurrence; owns its creature objects.
class TCyclopediaCreatureOccurrencesInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int subAreaID READ subAreaID CONSTANT)
    Q_PROPERTY(QString subAreaName READ subAreaName CONSTANT)
    Q_PROPERTY(QList<QObject*> commonCreatures READ commonCreatures CONSTANT)
    Q_PROPERTY(QList<QObject*> rareCreatures READ rareCreatures CONSTANT)
    Q_PROPERTY(QList<QObject*> dynamicCreatures READ dynamicCreatures CONSTANT)

public:
    // Later changes to Occurrences do not show here, which is why the properties can be constant;
    // new data need a new object.
    TCyclopediaCreatureOccurrencesInfo(const TCyclopediaCreatureOccurrences& Occurrences, QObject* pParent);

    int subAreaID() const { return m_Occurrences.subAreaId; }
    QString subAreaName() const { return m_Occurrences.subAreaName; }
    QList<QObject*> commonCreatures() const { return m_CreaturesByKind[0]; }
    QList<QObject*> rareCreatures() const { return m_CreaturesByKind[1]; }
    QList<QObject*> dynamicCreatures() const { return m_CreaturesByKind[2]; }

private:
    TCyclopediaCreatureOccurrences m_Occurrences;
    // Indexed by kind: 0 common, 1 rare, 2 dynamic. The creature objects are children of this
    // object, so a list handed out holds valid pointers only while this object lives.
    QList<QObject*> m_CreaturesByKind[3];
};

} // namespace zarno::gamewindow
