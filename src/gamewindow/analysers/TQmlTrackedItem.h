#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <vector>

namespace zarno::cyclopedia {
class TDroppedLoot;
class TTrackedItem;
} // namespace zarno::cyclopedia

namespace zarno::gamewindow {

// One tracked item of the loot tracker: its name and value, how often it dropped since tracking began, and its
// drops of the last minute, newest first. It owns its drop objects.
class TQmlTrackedItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int appearanceTypeID READ appearanceTypeID CONSTANT)
    Q_PROPERTY(QString itemName READ itemName CONSTANT)
    Q_PROPERTY(uint objectID READ objectID CONSTANT)
    Q_PROPERTY(QString trackingStartTime READ trackingStartTime CONSTANT)
    Q_PROPERTY(QString itemValueString READ itemValueString NOTIFY itemValueChanged)
    Q_PROPERTY(int dropCount READ dropCount NOTIFY dropCountChanged)
    Q_PROPERTY(QString dropCountString READ dropCountString NOTIFY dropCountChanged)
    Q_PROPERTY(QList<QObject*> lootDrops READ lootDrops NOTIFY lootDropsChanged)

public:
    explicit TQmlTrackedItem(const zarno::cyclopedia::TTrackedItem& Item, QObject* pParent = nullptr);
    ~TQmlTrackedItem() override;

    int appearanceTypeID() const { return m_ObjectType; }
    QString itemName() const { return m_ItemName; }
    uint objectID() const { return m_ObjectType; }
    QString trackingStartTime() const { return m_TrackingStartTime; }
    QString itemValueString() const;
    int dropCount() const { return m_DropCount; }
    QString dropCountString() const;
    QList<QObject*> lootDrops() const { return m_LootDrops; }
    quint16 objectType() const { return m_ObjectType; }
    quint64 itemValue() const { return m_ItemValue; }

    void setDropCount(int DropCount);
    void setItemValue(quint64 Value);
    // Replaces the drop objects (newest first); the old ones go after the change was announced.
    void setLootDrops(const std::vector<zarno::cyclopedia::TDroppedLoot>& Drops);

Q_SIGNALS:
    void dropCountChanged();
    void lootDropsChanged();
    void itemValueChanged();

private:
    quint16 m_ObjectType = 0;
    QString m_ItemName;
    quint64 m_ItemValue = 0;
    int m_DropCount = 0;
    QString m_TrackingStartTime;
    QList<QObject*> m_LootDrops;
};

} // namespace zarno::gamewindow
