/*
 * Builds the objects that show imbuement data in QML from plain values and checks their texts,
 * costs, ownership and change signals. The fixture installs a translator that appends numbered
 * placeholders to the source text, so an expected string such as imbuing_resource_count[3|5] shows
 * the identifier as well as the order of its arguments. Values are mostly read through the C++
 * getters, and in two places through the Qt property by name. No storage takes part, so the tests
 * pass the verdict on sufficient sources in themselves.
 */
#include "imbuing/TQmlAstralSource.h"
#include "imbuing/TQmlExistingImbuement.h"
#include "imbuing/TQmlImbuementData.h"
#include "imbuing/TQmlImbuementSlots.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTranslator>

#include <limits>

using zarno::imbuing::TImbuementData;
using zarno::imbuing::TQmlAstralSource;
using zarno::imbuing::TQmlExistingImbuement;
using zarno::imbuing::TQmlImbuementData;
using zarno::imbuing::TQmlImbuementSlots;

namespace {

// Gives every identifier numbered placeholders, so that the comparisons see which value went where.
class TImbuingPlaceholderTranslator : public QTranslator
{
public:
    // Context, disambiguation and plural count are ignored. The identifier stays readable in the
    // result, and the arguments 3 and 5 turn it into imbuing_resource_count[3|5].
    QString translate(const char*, const char* SourceText, const char*, int) const override
    {
        return QString::fromLatin1(SourceText) + QStringLiteral("[%1|%2]");
    }
    // A QTranslator without a loaded file reports itself as empty, and installTranslator would
    // then return false and send no language change event.
    bool isEmpty() const override { return false; }
};

class ImbuingQmlDataTest : public ::testing::Test
{
protected:
    // The application keeps only a pointer to the member, so TearDown has to take it out again
    // before the fixture goes. A QCoreApplication must already exist, since installing does
    // nothing without one.
    void SetUp() override { QCoreApplication::installTranslator(&m_Translator); }
    void TearDown() override { QCoreApplication::removeTranslator(&m_Translator); }

private:
    TImbuingPlaceholderTranslator m_Translator;
};

TEST_F(ImbuingQmlDataTest, AstralSourceShowsOwnedAbbreviatedAgainstRequired)
{
    struct TCase
    {
        quint32 required;
        quint32 owned;
        QString expectedText;
        bool expectedEnough;
    };
    // A requirement of 0 gives no text and counts as enough. Large owned amounts are shortened:
    // 12345 becomes 12k, and 70000 is shown as 65k+. Equal amounts, 25 of 25, are enough.
    const std::vector<TCase> Cases = {
        { 0, 0, "", true },
        { 10, 12345, "imbuing_resource_count[12k|10]", true },
        { 10, 70000, "imbuing_resource_count[65k+|10]", true },
        { 25, 25, "imbuing_resource_count[25|25]", true },
        { 5, 3, "imbuing_resource_count[3|5]", false },
    };
    for (const TCase& Case : Cases) {
        // The constructor takes the required amount before the owned one, while the text puts the
        // owned one first: required 5 and owned 3 read [3|5].
        const TQmlAstralSource Source("Glow Dust", nullptr, Case.required, Case.owned);
        EXPECT_EQ(Source.resourceString(), Case.expectedText) << Case.owned << " of " << Case.required;
        EXPECT_EQ(Source.hasEnoughToImbue(), Case.expectedEnough) << Case.owned << " of " << Case.required;
    }
}

TEST_F(ImbuingQmlDataTest, AstralSourceWithoutObjectShowsNeutralObjectValues)
{
    const TQmlAstralSource Source;
    EXPECT_EQ(Source.objectID(), 0u);
    // The neutral count is 1, not 0, although the object id is 0.
    EXPECT_EQ(Source.objectCount(), 1u);
    EXPECT_EQ(Source.liquidType(), TQmlAstralSource::TLiquidType::EMPTY);
    EXPECT_EQ(Source.hookDirection(), TQmlAstralSource::THookDirection::NONE);
    EXPECT_TRUE(Source.name().isEmpty());
}

TEST_F(ImbuingQmlDataTest, ImbuementTextsAndCostsDoNotOverflow)
{
    TImbuementData Imbuement(7);
    Imbuement.name = "Ember Edge";
    Imbuement.category = "Ember";
    Imbuement.successRate = 0.37;
    // The largest quint32 makes the sum leave 32 bits: 4294967295 + 10000 = 4294977295. Added in
    // 32 bits it would wrap to 9999.
    Imbuement.goldCost = std::numeric_limits<quint32>::max();
    Imbuement.protectionGoldCost = 10000;
    Imbuement.premiumOnly = true;

    const TQmlImbuementData Data(Imbuement, {}, true);
    EXPECT_EQ(Data.successRateString(), "37%");
    EXPECT_EQ(Data.goldCost(), 4294967295LL);
    EXPECT_EQ(Data.goldCostString(), "4,294,967,295");
    EXPECT_EQ(Data.protectionGoldCostString(), "10,000");
    EXPECT_EQ(Data.goldPlusProtectionGoldCost(), 4294977295LL);
    EXPECT_EQ(Data.goldPlusProtectionGoldCostString(), "4,294,977,295");
    EXPECT_TRUE(Data.premiumOnly());
    EXPECT_TRUE(Data.enoughAstralSourcesForImbuement());
    EXPECT_FALSE(Data.isDummyWhenNoImbuementAvailable());
    // Reading by name goes through the meta-object, so a property declared with a narrower type
    // than the getter would show up here.
    EXPECT_EQ(Data.property("goldPlusProtectionGoldCost").toLongLong(), 4294977295LL) << "QML sees 64 bits";
}

TEST_F(ImbuingQmlDataTest, ImbuementAlwaysHasThreeOwnedSources)
{
    auto* pFirst = new TQmlAstralSource("Glow Dust", nullptr, 20, 3);
    QPointer<TQmlAstralSource> pWatched(pFirst);
    {
        // The inner scope ends the life of Data before the watched pointer is read. pFirst belongs
        // to Data by then and must not be used after the scope.
        TImbuementData Dummy;
        Dummy.name = "-";
        Dummy.category = "-";
        const TQmlImbuementData Data(Dummy, { pFirst, nullptr, nullptr }, false);
        const QList<QObject*> Sources = Data.astralSources();
        ASSERT_EQ(Sources.size(), 3);
        EXPECT_EQ(Sources[0], pFirst);
        // The two null entries come back as objects, so a view can read three sources without
        // testing for null.
        EXPECT_NE(Sources[1], nullptr);
        EXPECT_NE(Sources[2], nullptr);
        EXPECT_TRUE(Data.isDummyWhenNoImbuementAvailable());
    }
    EXPECT_TRUE(pWatched.isNull()) << "the sources go with the imbuement";
}

TEST_F(ImbuingQmlDataTest, SlotAnnouncesOnlyRealChanges)
{
    TQmlImbuementSlots Slot;
    QSignalSpy Changed(&Slot, &TQmlImbuementSlots::changed);
    // These are the values a new slot already has, so none of the four setters may emit the
    // signal.
    Slot.setSlotId(0);
    Slot.setIsActiveInUi(false);
    Slot.setIsAvailableForImbuement(false);
    Slot.setImageSource(QString());
    EXPECT_EQ(Changed.count(), 0);

    // Five calls give four signals, because the second identical image source changes nothing.
    Slot.setSlotId(2);
    Slot.setIsActiveInUi(true);
    Slot.setIsAvailableForImbuement(true);
    Slot.setImageSource("image://imbuement-icons/5");
    Slot.setImageSource("image://imbuement-icons/5");
    EXPECT_EQ(Changed.count(), 4);
    EXPECT_EQ(Slot.property("imageSource").toString(), "image://imbuement-icons/5");
}

TEST_F(ImbuingQmlDataTest, ExistingImbuementWritesItsClearingCost)
{
    // 4000000000 fits a quint32 but lies above 2147483647, so a signed 32-bit step on the way
    // would turn it negative.
    const TQmlExistingImbuement Existing("1h 30m", 0.25, 4000000000u);
    EXPECT_EQ(Existing.clearingGoldCost(), 4000000000LL);
    EXPECT_EQ(Existing.clearingGoldCostString(), "4,000,000,000");
    EXPECT_DOUBLE_EQ(Existing.remainingDurationPercentage(), 0.25);
}

} // namespace
