#pragma once

#include "gamewindow/map/TCyclopediaMapSelectionRecords.h"

#include <QObject>

namespace zarno::gamewindow {

// One creature of a subarea as the cyclopedia map lists it; an unknown race cannot be opened in the bestiary.
class TCyclopediaCreatureInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int raceID READ raceID CONSTANT)
    Q_PROPERTY(QString raceName READ raceName CONSTANT)
    Q_PROPERTY(bool isUnknown READ isUnknown CONSTANT)

public:
    TCyclopediaCreatureInfo(const TCyclopediaCreature& Creature, QObject* pParent);

    int raceID() const { return m_Creature.raceId; }
    QString raceName() const { return m_Creature.name; }
    bool isUnknown() const { return m_Creature.isUnknown; }

private:
    TCyclopediaCreature m_Creature;
};

} // namespace zarno::gamewindow
