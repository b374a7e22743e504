/*
 * Turns one loot record into an object QML can show. Name, time and count are copied or formatted
 * once in the constructor, while outfit id, colours and add-ons are converted from the held outfit
 * pointer at each read. The time helper is shared: TQmlTrackedItem writes its tracking start with
 * it too.
 */
#include "gamewindow/analysers/TQmlDroppedLoot.h"

#include "cyclopedia/analysers/TDroppedLoot.h"
#include "qmlcomponents/appearance/AppearanceInstanceQmlConversions.h"
#include "shared/text/DateTimeFormatting.h"

#include <QLocale>

namespace zarno::gamewindow {

QString lootTrackerTimeText(quint32 SecondsSinceEpoch)
{
    return zarno::shared::formatTimestamp(SecondsSinceEpoch, true);
}

// The count gets English digit grouping whatever the system locale is, so 12345 becomes "12,345".
// The record itself is not kept; only its outfit pointer is still needed after construction.
TQmlDroppedLoot::TQmlDroppedLoot(const zarno::cyclopedia::TDroppedLoot& Loot, QObject* pParent)
    : QObject(pParent)
    , m_MonsterName(Loot.creatureName)
    , m_DropTimestamp(lootTrackerTimeText(Loot.killSeconds))
    , m_DropCountString(QLocale(QLocale::English, QLocale::AnyCountry).toString(Loot.amount))
    , m_pCreatureOutfit(Loot.creatureOutfit)
{
}

TQmlDroppedLoot::~TQmlDroppedLoot() = default;

// Each read hands the conversion its own copy of the pointer.
uint TQmlDroppedLoot::creatureOutfitId() const
{
    return zarno::qmlcomponents::getQmlTypeID(m_pCreatureOutfit);
}

QColor TQmlDroppedLoot::creatureHeadColor() const
{
    return zarno::qmlcomponents::getQmlHeadColor(m_pCreatureOutfit);
}

QColor TQmlDroppedLoot::creatureTorsoColor() const
{
    return zarno::qmlcomponents::getQmlTorsoColor(m_pCreatureOutfit);
}

QColor TQmlDroppedLoot::creatureLegsColor() const
{
    return zarno::qmlcomponents::getQmlLegsColor(m_pCreatureOutfit);
}

QColor TQmlDroppedLoot::creatureDetailColor() const
{
    return zarno::qmlcomponents::getQmlDetailColor(m_pCreatureOutfit);
}

bool TQmlDroppedLoot::creatureFirstAddOn() const
{
    return zarno::qmlcomponents::getQmlFirstAddOn(m_pCreatureOutfit);
}

bool TQmlDroppedLoot::creatureSecondAddOn() const
{
    return zarno::qmlcomponents::getQmlSecondAddOn(m_pCreatureOutfit);
}

} // namespace zarno::gamewindow
