#pragma once

#include "cyclopedia/TMonsterRace.h"

#include <QList>
#include <QObject>
#include <QString>

#include <vector>

namespace zarno::gamewindow {

class TQmlLoot;

// The objects of one rarity on the bestiary's race page, in rows of 15 cells filled up with empty cells.
class TQmlLootOfRarity : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString rarityString READ rarityString CONSTANT)
    Q_PROPERTY(QString rarityTooltip READ rarityTooltip CONSTANT)
    Q_PROPERTY(QList<QObject*> lootItems READ lootItems CONSTANT)
    Q_PROPERTY(int lootRows READ lootRows CONSTANT)
    Q_PROPERTY(int lootColumns READ lootColumns CONSTANT)

public:
    static constexpr int CellsPerRow = 15;

    // Takes the loot entries of that rarity, in the list's order.
    TQmlLootOfRarity(int Rarity, const std::vector<zarno::cyclopedia::TMonsterLoot>& Loot);
    ~TQmlLootOfRarity() override;

    QString rarityString() const;
    QString rarityTooltip() const;
    QList<QObject*> lootItems() const { return m_LootItems; }
    int lootRows() const { return m_LootItems.size() / CellsPerRow; }
    int lootColumns() const { return CellsPerRow; }
    // The object cells, without the fillers.
    QList<TQmlLoot*> objectCells() const;

private:
    int m_Rarity = 0;
    QList<QObject*> m_LootItems;
};

} // namespace zarno::gamewindow
