/*
 * Presents one tracked item to QML, with its drops as child objects. The constructor copies what
 * it needs, and the setters push in later changes and signal them. The drop rows are replaced as a
 * whole, and the list is switched before the old objects are deleted.
 */
#include "gamewindow/analysers/TQmlTrackedItem.h"

#include "cyclopedia/analysers/TDroppedLoot.h"
#include "cyclopedia/analysers/TTrackedItem.h"
#include "gamewindow/analysers/TQmlDroppedLoot.h"
#include "shared/text/NumberSearchTexts.h"

#include <QLocale>

#include <algorithm>

namespace zarno::gamewindow {

TQmlTrackedItem::TQmlTrackedItem(const zarno::cyclopedia::TTrackedItem& Item, QObject* pParent)
    : QObject(pParent)
    , m_ObjectType(Item.objectType)
    , m_ItemName(zarno::cyclopedia::trackedItemDisplayName(Item))
    , m_DropCount(Item.dropCount)
    , m_TrackingStartTime(lootTrackerTimeText(static_cast<quint32>(Item.recordStart)))
{
}

// The list is emptied and announced first, so that a binding reading it now finds no rows instead
// of deleted ones. Deleting a row also takes it out of this object's children, so it is not
// deleted twice.
TQmlTrackedItem::~TQmlTrackedItem()
{
    const QList<QObject*> Old = m_LootDrops;
    m_LootDrops.clear();
    Q_EMIT lootDropsChanged();
    qDeleteAll(Old);
}

QString TQmlTrackedItem::itemValueString() const
{
    return QLocale(QLocale::English, QLocale::AnyCountry).toString(static_cast<qulonglong>(m_ItemValue));
}

QString TQmlTrackedItem::dropCountString() const
{
    // A negative count is shown as 0, though m_DropCount itself keeps it.
    return makeNumberSearchTextU32(static_cast<quint32>(std::max(m_DropCount, 0)));
}

void TQmlTrackedItem::setDropCount(int DropCount)
{
    if (DropCount != m_DropCount) {
        m_DropCount = DropCount;
        Q_EMIT dropCountChanged();
    }
}

void TQmlTrackedItem::setItemValue(quint64 Value)
{
    if (Value != m_ItemValue) {
        m_ItemValue = Value;
        Q_EMIT itemValueChanged();
    }
}

void TQmlTrackedItem::setLootDrops(const std::vector<zarno::cyclopedia::TDroppedLoot>& Drops)
{
    // The copy keeps the old pointers reachable after the clear; m_LootDrops holds only new rows
    // when the signal goes out.
    const QList<QObject*> Old = m_LootDrops;
    m_LootDrops.clear();
    for (const auto& Drop : Drops) {
        m_LootDrops.append(new TQmlDroppedLoot(Drop, this));
    }
    Q_EMIT lootDropsChanged();
    // The view lets go of the old rows in this pass of the event loop; they go after it.
    for (QObject* pOld : Old) {
        pOld->deleteLater();
    }
}

} // namespace zarno::gamewindow
