/*
 * Feeds imbuing data into the storage and checks what it answers from it. Data enters through
 * setImbuingData alone, which replaces the item, slots, available imbuements and owned sources
 * together and then announces the change. The tests read back the stored values and the answers
 * derived from them: sorted category names, the imbuements of one category, and the owned amounts
 * that matter for one imbuement.
 */
#include "imbuing/TImbuingStorage.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

using zarno::imbuing::TAstralSourceAmount;
using zarno::imbuing::TImbuementData;
using zarno::imbuing::TImbuementSlot;
using zarno::imbuing::TImbuingStorage;

namespace {

// The tests tell the sources apart by these ids, because the owned amounts carry no names.
constexpr quint16 GlowDust = 4101;
constexpr quint16 EmberShard = 4102;
constexpr quint16 MoonMoss = 4103;

TImbuementData makeImbuement(quint32 Id, const QString& Category, QList<TAstralSourceAmount> Sources = {})
{
    TImbuementData Imbuement(Id);
    Imbuement.name = QStringLiteral("Imbuement %1").arg(Id);
    Imbuement.category = Category;
    Imbuement.astralSources = std::move(Sources);
    return Imbuement;
}

// Keeps the order of the amounts, so comparing the result checks the sequence as well as the
// members.
QList<quint16> typeIdsOf(const QList<TAstralSourceAmount>& Amounts)
{
    QList<quint16> TypeIds;
    for (const TAstralSourceAmount& Amount : Amounts) {
        TypeIds.append(Amount.typeId);
    }
    return TypeIds;
}

class ImbuingStorageTest : public ::testing::Test
{
protected:
    // Item, tier and slots are fixed here, which leaves the imbuements and the owned sources as
    // the only things a test varies.
    void setData(QList<TImbuementData> Imbuements, QList<TAstralSourceAmount> Owned = {})
    {
        m_Storage.setImbuingData(17, std::nullopt, { TImbuementSlot() }, std::move(Imbuements), std::move(Owned));
    }

    // Each test gets a new storage with its fixture, but calls within one test work on the same
    // storage.
    TImbuingStorage m_Storage;
};

TEST_F(ImbuingStorageTest, CategoriesAreListedOnceInAscendingOrderWhateverTheMessageOrder)
{
    setData({ makeImbuement(1, "Vigour"), makeImbuement(2, "Ember"), makeImbuement(3, "Vigour"),
              makeImbuement(4, "Ashen") });

    EXPECT_EQ(m_Storage.imbuementCategoryNames(), QStringList({ "Ashen", "Ember", "Vigour" }));
    // Inside a category the order of arrival is kept: 1 comes before 3 although 2 arrived between
    // them.
    const QList<TImbuementData> Vigour = m_Storage.imbuementsOfCategory("Vigour");
    ASSERT_EQ(Vigour.size(), 2);
    EXPECT_EQ(Vigour[0].id, 1u);
    EXPECT_EQ(Vigour[1].id, 3u);
    EXPECT_TRUE(m_Storage.imbuementsOfCategory("vigour").isEmpty()) << "the category must match exactly";
}

TEST_F(ImbuingStorageTest, OwnedAstralSourcesDecideWhetherThereIsEnough)
{
    struct TCase
    {
        const char* name;
        quint32 imbuementId;
        QList<TAstralSourceAmount> owned;
        QList<quint16> expectedTypeIds;
        bool expectedEnough;
    };
    // Imbuement 7 needs 20 GlowDust and 5 EmberShard. The result lists owned sources that the
    // imbuement needs: MoonMoss is dropped, and a needed source that is not owned gets no entry
    // instead of one with amount 0. A short amount, 4 of 5, still has its entry but makes the
    // verdict false.
    const std::vector<TCase> Cases = {
        { "all owned, enough", 7, { { MoonMoss, 1 }, { GlowDust, 25 }, { EmberShard, 5 } }, { GlowDust, EmberShard },
          true },
        { "exactly the required amounts", 7, { { GlowDust, 20 }, { EmberShard, 5 } }, { GlowDust, EmberShard },
          true },
        { "one owned too few", 7, { { GlowDust, 25 }, { EmberShard, 4 } }, { GlowDust, EmberShard }, false },
        { "one not owned at all has no entry", 7, { { GlowDust, 25 } }, { GlowDust }, false },
        { "nothing owned", 7, {}, {}, false },
        { "unknown imbuement", 99, { { GlowDust, 25 }, { EmberShard, 5 } }, {}, false },
    };
    for (const TCase& Case : Cases) {
        // The rows share one storage, so a row also relies on this call discarding the amounts of
        // the row before. Otherwise "nothing owned" would still find 25 GlowDust.
        setData({ makeImbuement(7, "Ember", { { GlowDust, 20, "Glow Dust" }, { EmberShard, 5, "Ember Shard" } }) },
                Case.owned);
        // Starts as the opposite of the expected verdict, so a call that leaves the reference
        // unwritten fails the row. This matters most for the unknown imbuement 99, where the list
        // is empty anyway.
        bool Enough = !Case.expectedEnough;
        const QList<TAstralSourceAmount> Amounts = m_Storage.astralSourceAmountsFor(Case.imbuementId, Enough);
        EXPECT_EQ(typeIdsOf(Amounts), Case.expectedTypeIds) << Case.name;
        EXPECT_EQ(Enough, Case.expectedEnough) << Case.name;
    }
}

TEST_F(ImbuingStorageTest, EverySetIsAnnouncedAndReplacesAllValues)
{
    QSignalSpy Changed(&m_Storage, &TImbuingStorage::imbuingDataChanged);
    TImbuementSlot Occupied;
    Occupied.imbuement = makeImbuement(3, "Ember");
    Occupied.remainingDuration = 3600;
    Occupied.clearingGoldCost = 15000;
    Occupied.isEmpty = false;

    m_Storage.setImbuingData(3310, quint8(2), { Occupied, TImbuementSlot() }, { makeImbuement(1, "Ember") },
                             { { GlowDust, 3 } });
    m_Storage.setImbuingData(3310, quint8(2), { Occupied, TImbuementSlot() }, { makeImbuement(1, "Ember") },
                             { { GlowDust, 3 } });
    EXPECT_EQ(Changed.count(), 2) << "the same data again is still announced";
    EXPECT_EQ(m_Storage.imbuedItemUpgradeTier(), std::optional<quint8>(2));
    ASSERT_EQ(m_Storage.slotData().size(), 2);
    EXPECT_FALSE(m_Storage.slotData()[0].isEmpty);

    // Going from filled to empty shows that nothing is merged: the tier loses its value instead of
    // staying 2, and the category Ember disappears along with its imbuement.
    m_Storage.setImbuingData(3311, std::nullopt, {}, {}, {});
    EXPECT_EQ(Changed.count(), 3);
    EXPECT_EQ(m_Storage.imbuedItemTypeId(), 3311);
    EXPECT_FALSE(m_Storage.imbuedItemUpgradeTier().has_value());
    EXPECT_TRUE(m_Storage.slotData().isEmpty());
    EXPECT_TRUE(m_Storage.availableImbuements().isEmpty());
    EXPECT_TRUE(m_Storage.astralSourceAmounts().isEmpty());
    EXPECT_TRUE(m_Storage.imbuementCategoryNames().isEmpty());
}

} // namespace
