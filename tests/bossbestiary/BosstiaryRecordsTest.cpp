/*
 * Checks the bosstiary's plain records and free functions without a protocol handler: sorting,
 * filtering, rarity icons and tooltips, copying of tracking entries, and the rules by which the
 * storage announces a change. The filter and the tooltip both read a table with one row per rarity
 * and three rising values per row, and both use the bane row for an unknown rarity. The storage
 * tests count signals after each setter, so the order of the calls decides the expected numbers.
 */
#include "bossbestiary/TBossTrackingEntry.h"
#include "bossbestiary/TBosstiaryRecords.h"
#include "bossbestiary/TBosstiaryStorage.h"
#include "bossbestiary/TOutfitQmlModel.h"
#include "qmlcomponents/appearance/TOutfitColorQmlType.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

namespace bossbestiary = zarno::bossbestiary;

// Sets only what sorting and filtering look at here; the other fields keep their defaults. Bane is
// the default rarity, so most filter cases are measured against the first requirements row.
bossbestiary::TBosstiaryEntry bosstiaryEntry(
    const QString& Name, qint32 Kills, bossbestiary::EBossRarity Rarity = bossbestiary::Bane)
{
    bossbestiary::TBosstiaryEntry Entry;
    Entry.name = Name;
    Entry.kills = Kills;
    Entry.rarity = Rarity;
    return Entry;
}

// Whether a boss was killed at all counts, not how often: Alder with 3 kills stands before Dogwood
// with 10 because the names decide among killed bosses. Birch and Cedar, both without kills,
// follow by name.
TEST(BosstiaryRecordsTest, KilledBossesComeFirstThenByName)
{
    std::vector<bossbestiary::TBosstiaryEntry> Entries { bosstiaryEntry(QStringLiteral("Cedar"), 0),
        bosstiaryEntry(QStringLiteral("Alder"), 3), bosstiaryEntry(QStringLiteral("Dogwood"), 10),
        bosstiaryEntry(QStringLiteral("Birch"), 0) };
    bossbestiary::sortBosstiaryEntries(Entries);
    QStringList Names;
    for (const auto& Entry : Entries) {
        Names << Entry.name;
    }
    EXPECT_EQ(Names, (QStringList { "Alder", "Dogwood", "Birch", "Cedar" }));
}

TEST(BosstiaryRecordsTest, TheFilterHidesBandsRaritiesAndNames)
{
    // Bane requirements {5, 100, 300}; the archfoe row differs, so a wrong row shows.
    bossbestiary::TBosstiaryTable Requirements { { { 5, 100, 300 }, { 20, 60, 90 }, { 1, 2, 3 } } };
    // Takes a pointer to a filter flag and switches off just that one, so each case in the table
    // names the flag it is about.
    const auto without = [](bool bossbestiary::TBosstiaryFilter::*Flag) {
        bossbestiary::TBosstiaryFilter Filter;
        Filter.*Flag = false;
        return Filter;
    };
    bossbestiary::TBosstiaryFilter Search;
    // Upper case on purpose: the search has to find "Cedar" regardless of letter case.
    Search.searchString = QStringLiteral("CED");
    const auto UnknownRarity = static_cast<bossbestiary::EBossRarity>(9);
    struct Case
    {
        const char* what;
        bossbestiary::TBosstiaryFilter filter;
        bossbestiary::TBosstiaryEntry entry;
        bool accepted;
    };
    // With the bane row {5, 100, 300}, no kills is 0, few is 1 to 4, prowess 5 to 99, expertise
    // 100 to 299 and mastery starts at 300; the cases sit on these edges. An archfoe with 70 kills
    // is at expertise in its own row (60 to 89) but would be at prowess in the bane row. A search
    // also hides a boss without kills, even when its name matches.
    const Case Cases[] = {
        { "prowess hidden, 4 kills is few", without(&bossbestiary::TBosstiaryFilter::showProwessBosses),
            bosstiaryEntry("Elm", 4), true },
        { "prowess hidden, 5 kills", without(&bossbestiary::TBosstiaryFilter::showProwessBosses),
            bosstiaryEntry("Elm", 5), false },
        { "prowess hidden, 99 kills", without(&bossbestiary::TBosstiaryFilter::showProwessBosses),
            bosstiaryEntry("Elm", 99), false },
        { "prowess hidden, 100 kills is expertise", without(&bossbestiary::TBosstiaryFilter::showProwessBosses),
            bosstiaryEntry("Elm", 100), true },
        { "mastery hidden, at mastery", without(&bossbestiary::TBosstiaryFilter::showMasteryBosses),
            bosstiaryEntry("Elm", 300), false },
        { "mastery hidden, below mastery", without(&bossbestiary::TBosstiaryFilter::showMasteryBosses),
            bosstiaryEntry("Elm", 299), true },
        { "few kills hidden, 1 kill", without(&bossbestiary::TBosstiaryFilter::showFewKillsBosses),
            bosstiaryEntry("Elm", 1), false },
        { "few kills hidden, no kills", without(&bossbestiary::TBosstiaryFilter::showFewKillsBosses),
            bosstiaryEntry("Elm", 0), true },
        { "no kills hidden", without(&bossbestiary::TBosstiaryFilter::showNoKillBosses), bosstiaryEntry("Elm", 0),
            false },
        { "expertise hidden reads the archfoe row", without(&bossbestiary::TBosstiaryFilter::showExpertiseBosses),
            bosstiaryEntry("Elm", 70, bossbestiary::Archfoe), false },
        { "archfoes hidden", without(&bossbestiary::TBosstiaryFilter::showArchfoeBosses),
            bosstiaryEntry("Elm", 70, bossbestiary::Archfoe), false },
        { "nemeses hidden, a bane stays", without(&bossbestiary::TBosstiaryFilter::showNemesisBosses),
            bosstiaryEntry("Elm", 70), true },
        { "unknown rarity reads the bane row", without(&bossbestiary::TBosstiaryFilter::showProwessBosses),
            bosstiaryEntry("Elm", 50, UnknownRarity), false },
        { "search CED finds a killed Cedar", Search, bosstiaryEntry("Cedar", 1), true },
        { "search CED hides an unkilled Cedar", Search, bosstiaryEntry("Cedar", 0), false },
        { "search CED hides Birch", Search, bosstiaryEntry("Birch", 7), false },
    };
    for (const auto& Row : Cases) {
        EXPECT_EQ(bossbestiary::bosstiaryFilterAccepts(Row.filter, Row.entry, Requirements), Row.accepted)
            << Row.what;
    }
}

// Gives the tooltip its four places and every other text its identifier, so the test reads what was filled in.
class TTooltipTranslator : public QTranslator
{
public:
    // Ignores context, disambiguation and plural number, so a text identifier alone decides the
    // result.
    QString translate(const char*, const char* pSourceText, const char*, int) const override
    {
        return QLatin1String(pSourceText) == QLatin1String("bosstiary_rarity_tooltip") ? QStringLiteral("%1 %2 %3 %4")
                                                                                       : QString::fromLatin1(pSourceText);
    }
    // A translator that has loaded no file reports itself as empty by default, and
    // installTranslator would then return false and send no language change event.
    bool isEmpty() const override { return false; }
};

TEST(BosstiaryRecordsTest, RarityIconsAndTooltipsFallBackToBaneWithoutAnIcon)
{
    TTooltipTranslator Translator;
    // Needs a living application object, since translators are installed in the application and
    // not in the code that asks for a text.
    QCoreApplication::installTranslator(&Translator);
    bossbestiary::TBosstiaryTable Points { { { 10, 30, 60 }, { 20, 50, 100 }, { 40, 80, 160 } } };
    EXPECT_EQ(bossbestiary::bossRarityIconPath(bossbestiary::Nemesis),
        QStringLiteral("/images/icon-bosstiary-nemesis.png"));
    const auto Unknown = static_cast<bossbestiary::EBossRarity>(3);
    EXPECT_TRUE(bossbestiary::bossRarityIconPath(Unknown).isEmpty());
    // The rarity text fills %1 and the three points of its row fill %2 to %4. An unknown rarity
    // has no icon, yet it gets the bane text and the bane points 10, 30 and 60.
    EXPECT_EQ(bossbestiary::bossRarityTooltip(Unknown, Points), QStringLiteral("bosstiary_bane 10 30 60"));
    EXPECT_EQ(bossbestiary::bossRarityTooltip(bossbestiary::Archfoe, Points),
        QStringLiteral("bosstiary_archfoe 20 50 100"));
    // Without this, the translator would stay active until it goes out of scope at the end of the
    // test.
    QCoreApplication::removeTranslator(&Translator);
}

TEST(BosstiaryRecordsTest, CopyingATrackingEntryMakesANewOutfitWithTheSameLook)
{
    bossbestiary::TBossTrackingEntry Entry;
    Entry.raceId = 7;
    Entry.outfit()->setOutfitID(140);
    Entry.outfit()->colors()->setLegsColorIndex(12);
    Entry.outfit()->setSecondAddOn(true);

    const bossbestiary::TBossTrackingEntry Copy(Entry);
    ASSERT_NE(Copy.outfit(), Entry.outfit());
    EXPECT_EQ(Copy.raceId, 7);
    EXPECT_EQ(Copy.outfit()->outfitID(), 140U);
    EXPECT_EQ(Copy.outfit()->colors()->legsColorIndex(), 12);
    EXPECT_TRUE(Copy.outfit()->secondAddOn());
    // Changing the original after the copy shows that the two share no outfit: the copy keeps 140.
    Entry.outfit()->setOutfitID(141);
    EXPECT_EQ(Copy.outfit()->outfitID(), 140U);
}

TEST(BosstiaryRecordsTest, TheStorageAnnouncesOnlyAChangedFilterAndFiltersItsList)
{
    bossbestiary::TBosstiaryStorage Storage;
    QSignalSpy Changed(&Storage, &bossbestiary::TBosstiaryStorage::bosstiaryEntriesChanged);
    // The first list differs from the empty store and gives signal 1. "Cedar Root" has no kills,
    // so the search further down must leave it out although its name matches.
    Storage.setBosstiaryEntries({ bosstiaryEntry("Cedar", 2), bosstiaryEntry("cedar hollow", 4),
        bosstiaryEntry("Birch", 1), bosstiaryEntry("Cedar Root", 0) });
    EXPECT_EQ(Changed.count(), 1);

    // A new storage already holds a default filter, so setting an equal one announces nothing.
    Storage.setFilter(bossbestiary::TBosstiaryFilter());
    EXPECT_EQ(Changed.count(), 1);
    bossbestiary::TBosstiaryFilter Filter;
    Filter.searchString = QStringLiteral("Cedar");
    Storage.setFilter(Filter);
    // Filters are compared exactly although the search itself ignores case, so "Cedar" and then
    // "cedar" bring the count from 1 to 3.
    Filter.searchString = QStringLiteral("cedar");
    Storage.setFilter(Filter);
    EXPECT_EQ(Changed.count(), 3) << "a filter differing only in letter case is a new filter";

    const auto Found = Storage.getFilteredEntries();
    ASSERT_EQ(Found.size(), 2U);
    EXPECT_EQ(Found[0].name, QStringLiteral("Cedar"));
    EXPECT_EQ(Found[1].name, QStringLiteral("cedar hollow"));

    // Resets the list and the filter without a signal, so the count stays at 3; a listener that
    // must show the empty list has to be told in another way.
    Storage.clearEntriesAndFilterQuietly();
    EXPECT_EQ(Changed.count(), 3);
    EXPECT_TRUE(Storage.bosstiaryEntries().empty());
    EXPECT_EQ(Storage.filter(), bossbestiary::TBosstiaryFilter());
}

TEST(BosstiaryRecordsTest, SlotsDataAreAnnouncedOnlyWhenAnyValueDiffers)
{
    bossbestiary::TBossSlotsData Data;
    Data.currentBosspoints = 900;
    Data.firstSlot.unlocked = true;
    Data.firstSlot.raceId = 5;
    Data.firstSlot.details = bossbestiary::TBossSlotDetails();
    Data.firstSlot.details->resetPrice = 1500000;
    bossbestiary::TBosstiaryStorage Storage;
    QSignalSpy Changed(&Storage, &bossbestiary::TBosstiaryStorage::bossSlotsMessageData);

    Storage.setBossSlotsData(Data);
    // An equal record is dropped without a signal, so the comparison has to cover every field,
    // down to the optional slot details.
    Storage.setBossSlotsData(Data);
    EXPECT_EQ(Changed.count(), 1);

    // The value nothing shows still makes the slots differ.
    auto Hidden = Data;
    Hidden.firstSlot.details->slotCode = 3;
    EXPECT_NE(Hidden, Data);
    Storage.setBossSlotsData(Hidden);
    EXPECT_EQ(Changed.count(), 2);
    EXPECT_EQ(Storage.bossSlots().firstSlot.details->slotCode, 3);

    // Present and absent details count as different, even when the rest of the slot is equal.
    auto WithoutDetails = Hidden;
    WithoutDetails.firstSlot.details.reset();
    EXPECT_NE(WithoutDetails, Hidden);
}

} // namespace
