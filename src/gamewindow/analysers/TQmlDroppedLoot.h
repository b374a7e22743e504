/*
 * Declares an unchanging snapshot of a drop for QML. Every property is CONSTANT, so QML gets no
 * change signal and a different drop needs a new object, which is how
 * TQmlTrackedItem::setLootDrops fills its list. Texts are stored ready to show, whereas the outfit
 * is kept as a pointer and looked up by the getters.
 */
#pragma once

#include <QColor>
#include <QObject>
#include <QString>

#include <memory>

namespace zarno::appearances {
class TAppearanceInstance;
}

namespace zarno::cyclopedia {
class TDroppedLoot;
}

namespace zarno::gamewindow {

// One recent drop of a tracked item as the loot tracker shows it: who dropped how many, and when.
class TQmlDroppedLoot : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString monsterName READ monsterName CONSTANT)
    Q_PROPERTY(QString dropCountString READ dropCountString CONSTANT)
    Q_PROPERTY(QString dropTimestamp READ dropTimestamp CONSTANT)
    Q_PROPERTY(uint creatureOutfitId READ creatureOutfitId CONSTANT)
    Q_PROPERTY(QColor creatureHeadColor READ creatureHeadColor CONSTANT)
    Q_PROPERTY(QColor creatureTorsoColor READ creatureTorsoColor CONSTANT)
    Q_PROPERTY(QColor creatureLegsColor READ creatureLegsColor CONSTANT)
    Q_PROPERTY(QColor creatureDetailColor READ creatureDetailColor CONSTANT)
    Q_PROPERTY(bool creatureFirstAddOn READ creatureFirstAddOn CONSTANT)
    Q_PROPERTY(bool creatureSecondAddOn READ creatureSecondAddOn CONSTANT)

public:
    // Loot is read only during construction and may go afterwards. With a parent given, Qt's
    // object tree deletes this object along with that parent.
    explicit TQmlDroppedLoot(const zarno::cyclopedia::TDroppedLoot& Loot, QObject* pParent = nullptr);
    ~TQmlDroppedLoot() override;

    QString monsterName() const { return m_MonsterName; }
    QString dropCountString() const { return m_DropCountString; }
    QString dropTimestamp() const { return m_DropTimestamp; }
    uint creatureOutfitId() const;
    QColor creatureHeadColor() const;
    QColor creatureTorsoColor() const;
    QColor creatureLegsColor() const;
    QColor creatureDetailColor() const;
    bool creatureFirstAddOn() const;
    bool creatureSecondAddOn() const;

private:
    QString m_MonsterName;
    QString m_DropTimestamp;
    QString m_DropCountString;
    // Shared ownership keeps the appearance alive as long as this row, even after the loot record
    // is gone.
    std::shared_ptr<zarno::appearances::TAppearanceInstance> m_pCreatureOutfit;
};

// Seconds since the epoch as the loot tracker writes times, in local time: "2021-07-04, 18:05:09".
QString lootTrackerTimeText(quint32 SecondsSinceEpoch);

} // namespace zarno::gamewindow
