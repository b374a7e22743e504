/*
 * Checks the data behind item and container slots in the QML views: the item slot with its count
 * texts, the slot that announces its changes as signals, and the tooltip of managed containers.
 * Most tests wrap an object from the factory in a slot record through slotWith(), hand it to a
 * TContainerSlotQmlInformation and read the result back. Where the announcements matter, a
 * TSlotSignalLog attached to the slot collects the signal names, and take() empties it between
 * steps. The fixture installs a small translator for each test, so captions and category names are
 * known texts.
 */
#include "assetgen/TAppearancesFileBuilder.h"

#include "appearances/TAppearancesManager.h"
#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "appearances/instances/TCumulativeObjectAppearanceInstance.h"
#include "appearances/instances/TDecoItemKitAppearanceInstance.h"
#include "appearances/instances/TExpireObjectAppearanceInstance.h"
#include "appearances/instances/THangableObjectAppearanceInstance.h"
#include "appearances/instances/TLiquidObjectAppearanceInstance.h"
#include "appearances/instances/TUpgradeableObjectAppearanceInstance.h"
#include "appearances/instances/TWearoutObjectAppearanceInstance.h"
#include "container/ManagedContainerTooltip.h"
#include "container/TContainerSlotQmlInformation.h"
#include "container/TQMLItemSlotData.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using assetgen::TAppearancesFileBuilder;
using zarno::appearances::EObjectCategory;
using zarno::container::TContainerSlotInformation;
using zarno::container::TContainerSlotQmlInformation;
using zarno::container::TQMLItemSlotData;
using TQmlObjectInfo = zarno::qmlcomponents::TObjectAppearanceInstanceInfoQmlType;

// Stands between the parts of a count string; the test joins its expected parts with the same
// character.
const QChar Separator(0x9C);

// English texts for the ids the tooltips use; any other id reads as itself.
class TSlotDataTestTranslator : public QTranslator
{
public:
    // Looks at the source text alone, which is where qtTrId() passes the id. A null string tells
    // Qt that there is no translation here, and qtTrId() then falls back to the id itself.
    QString translate(const char*, const char* SourceText, const char*, int) const override
    {
        // "amulets" is in lower case and the other categories are not, which lets the tooltip test
        // tell a case-sensitive order from one that ignores case.
        static const std::map<QString, QString> Texts = {
            { "loot_categories_tooltip_caption", "Loot:" },
            { "obtain_categories_tooltip_caption", "Obtain:" },
            { "market_category_amulets", "amulets" },
            { "market_category_boots", "Boots" },
            { "market_category_runes", "Runes" },
        };
        const auto Found = Texts.find(QString::fromLatin1(SourceText));
        return Found != Texts.end() ? Found->second : QString();
    }
    // The texts come from the map above and no translation file is loaded, so the base class would
    // answer true. installTranslator() reports failure for a translator that calls itself empty.
    bool isEmpty() const override { return false; }
};

// Records the slot's signals by name, in the order they came.
class TSlotSignalLog
{
public:
    // The connections keep the address of this log, so it has to stay in place for as long as the
    // slot can signal. The tests declare it right after the slot, which destroys it first.
    explicit TSlotSignalLog(TContainerSlotQmlInformation& Slot)
    {
        record(Slot, &TContainerSlotQmlInformation::slotIDChanged, "slotID");
        record(Slot, &TContainerSlotQmlInformation::textChanged, "text");
        record(Slot, &TContainerSlotQmlInformation::appearanceChanged, "appearance");
        record(Slot, &TContainerSlotQmlInformation::acceptsDropChanged, "acceptsDrop");
        record(Slot, &TContainerSlotQmlInformation::backgroundImageChanged, "backgroundImage");
        record(Slot, &TContainerSlotQmlInformation::isUpdatableChanged, "isUpdatable");
        record(Slot, &TContainerSlotQmlInformation::tutorialMarkerIDChanged, "tutorialMarkerID");
        record(Slot, &TContainerSlotQmlInformation::managedContainerTooltipChanged, "managedContainerTooltip");
    }

    // Hands out the names and leaves an empty list behind, so each check sees only what came since
    // the previous one. Calling it without using the result drops the signals of a setup step.
    std::vector<std::string> take() { return std::exchange(m_Names, {}); }

private:
    // A template, so it takes a pointer to a signal of any signature. The lambda has no parameters
    // and Qt drops the arguments a receiver does not ask for.
    template <typename TSignal> void record(TContainerSlotQmlInformation& Slot, TSignal Signal, const char* pName)
    {
        // Keeps the bare pointer to the name and copies the text only when the signal comes, so
        // pName must outlive the connection. The string literals passed above do.
        QObject::connect(&Slot, Signal, [this, pName] { m_Names.emplace_back(pName); });
    }

    std::vector<std::string> m_Names;
};

// The translator is a member, so it has to be removed again in TearDown() before the fixture is
// destroyed. Installing it per test also keeps its texts away from tests outside this fixture.
class ContainerSlotData : public ::testing::Test
{
protected:
    void SetUp() override { QCoreApplication::installTranslator(&m_Translator); }
    void TearDown() override { QCoreApplication::removeTranslator(&m_Translator); }

    TContainerSlotInformation slotWith(std::shared_ptr<zarno::appearances::TAppearanceInstance> pObject) const
    {
        TContainerSlotInformation Information;
        Information.SlotId = 3;
        Information.pObject = std::move(pObject);
        // Asks the record and not the parameter, which is empty after the move above. A null
        // object thus gives a record of an empty slot, with HasObject false.
        Information.HasObject = Information.pObject != nullptr;
        return Information;
    }

    // Must stay above m_Factory, which is initialised from it; members are set up in the order
    // they are declared.
    std::shared_ptr<zarno::appearances::TAppearancesManager> m_pManager = TAppearancesFileBuilder::standard().load();
    zarno::appearances::TAppearanceInstanceFactory m_Factory { m_pManager };

private:
    TSlotDataTestTranslator m_Translator;
};

TEST_F(ContainerSlotData, ItemSlotCapsTheStackCountAndNamesTheCountInItsTooltip)
{
    // 300 does not fit a byte, so the cumulative count stops at 255, while the count string keeps
    // the full number. Its last two parts are whole thousands and whole millions, and both are 0
    // for 300.
    TQMLItemSlotData Stack(TAppearancesFileBuilder::CumulativeObject, 300);
    EXPECT_EQ(Stack.typeID(), TAppearancesFileBuilder::CumulativeObject);
    EXPECT_EQ(Stack.displayTypeID(), TAppearancesFileBuilder::CumulativeObject);
    EXPECT_EQ(Stack.cumulativeCount(), 255);
    EXPECT_EQ(Stack.countString(), QStringList({ "300", "300", "0k", "0kk" }).join(Separator));
    // No name has been set on this slot, so the tooltip is empty and does not show a bare count.
    EXPECT_EQ(Stack.tooltipString(), "");

    TQMLItemSlotData Named(TAppearancesFileBuilder::PlainObject, 1234);
    Named.m_Name = QStringLiteral("Glass Lantern");
    EXPECT_EQ(Named.tooltipString(), "1,234x Glass Lantern");
    // Reads the same text through the property system, the way QML does. A property that is
    // missing or has another name would give an empty string here.
    EXPECT_EQ(Named.property("tooltipString").toString(), "1,234x Glass Lantern");
}

TEST_F(ContainerSlotData, ItemSlotsSortByNameIgnoringCaseThenByTheLowerTypeId)
{
    std::vector<std::unique_ptr<TQMLItemSlotData>> Slots;
    // Two names, each in two spellings, listed so that neither the input order nor the plain id
    // order is the expected result.
    for (const auto& [Id, Name] :
        std::vector<std::pair<quint16, const char*>> { { 5, "beta" }, { 9, "Alpha" }, { 3, "alpha" }, { 1, "Beta" } }) {
        // The slots are held by pointer because a QObject cannot be copied or moved; sorting just
        // swaps the pointers.
        Slots.push_back(std::make_unique<TQMLItemSlotData>(Id, 1));
        Slots.back()->m_Name = QString::fromLatin1(Name);
    }
    std::sort(Slots.begin(), Slots.end(),
        [](const auto& pLeft, const auto& pRight) { return TQMLItemSlotData::lessThan(pLeft.get(), pRight.get()); });
    std::vector<quint16> Order;
    for (const auto& pSlot : Slots) {
        Order.push_back(pSlot->m_TypeID);
    }
    // Both spellings of "alpha" come first, with 3 before 9, then both of "beta", with 1 before 5.
    // Id 1 is the lowest of all and still comes third, because the name is compared first.
    EXPECT_EQ(Order, (std::vector<quint16> { 3, 9, 1, 5 }));
}

TEST_F(ContainerSlotData, RecordChangesAnnounceOnlyWhatChangedTextFirst)
{
    TContainerSlotQmlInformation Slot;
    TSlotSignalLog Log(Slot);
    const auto pFirst = m_Factory.createObject(TAppearancesFileBuilder::PlainObject, {}, {});
    // Fills the slot for the first time. The signals of this step are dropped by the next line, so
    // the checks below start from a known record.
    Slot.setSlotInformation(slotWith(pFirst));
    Log.take();

    // Same type, another object: only the appearance changes.
    Slot.setSlotInformation(slotWith(m_Factory.createObject(TAppearancesFileBuilder::PlainObject, {}, {})));
    EXPECT_EQ(Log.take(), (std::vector<std::string> { "appearance" }));

    // Goes back to the first object and adds a text, so two fields differ from the current record.
    TContainerSlotInformation Both = slotWith(pFirst);
    Both.Text = QStringLiteral("2");
    Slot.setSlotInformation(Both);
    EXPECT_EQ(Log.take(), (std::vector<std::string> { "text", "appearance" }));

    // Differs from the current record in every field it has: the text "2" and the object go away,
    // the id moves from 3 to 4, and the others leave their defaults. The background image belongs
    // to the slot and not to the record, so its signal is missing from the expected list.
    TContainerSlotInformation Everything;
    Everything.SlotId = 4;
    Everything.AcceptsDrop = true;
    Everything.IsUpdatable = true;
    Everything.TutorialMarkerId = 7;
    Everything.ManagedContainerTooltip = QStringLiteral("tip");
    Slot.setSlotInformation(Everything);
    EXPECT_EQ(Log.take(),
        (std::vector<std::string> { "text", "slotID", "appearance", "acceptsDrop", "isUpdatable", "tutorialMarkerID",
            "managedContainerTooltip" }));

    // Neither the equal record nor an empty background image, which the slot has had from the
    // start, is a change, so the log stays empty.
    Slot.setSlotInformation(Everything);
    Slot.setBackgroundImage(QString());
    EXPECT_TRUE(Log.take().empty());
}

TEST_F(ContainerSlotData, PropertiesAreReadFromTheObject)
{
    using zarno::appearances::ELiquidType;
    // Made ahead of the table because the hook direction is set on the finished object, through
    // its derived type. Direction 2 reads back as EAST below.
    auto pHangable = m_Factory.createObject(TAppearancesFileBuilder::HangableObject, {}, {});
    std::dynamic_pointer_cast<zarno::appearances::THangableObjectAppearanceInstance>(pHangable)->setHookDirection(2);
    // One row gives an object and the value expected from each property, so a row also shows that
    // the properties that do not concern its object keep their defaults.
    struct TCase
    {
        const char* name;
        std::shared_ptr<zarno::appearances::TAppearanceInstance> pObject;
        uint id, count, tier;
        TQmlObjectInfo::ELiquidType liquid;
        TQmlObjectInfo::EHookDirection hook;
        uint decoItem;
    };
    // An empty slot has id 0 but a count of 1, and so has each object that is not a stack. Only
    // the stack reports a count of its own, 37.
    const std::vector<TCase> Cases = {
        { "empty slot", nullptr, 0, 1, 0, TQmlObjectInfo::EMPTY, TQmlObjectInfo::NONE, 0 },
        { "stack", m_Factory.createCumulativeObject(TAppearancesFileBuilder::CumulativeObject, 37, {}),
            TAppearancesFileBuilder::CumulativeObject, 37, 0, TQmlObjectInfo::EMPTY, TQmlObjectInfo::NONE, 0 },
        { "tier", m_Factory.createUpgradeableObject(TAppearancesFileBuilder::UpgradeableObject, 3, {}),
            TAppearancesFileBuilder::UpgradeableObject, 1, 3, TQmlObjectInfo::EMPTY, TQmlObjectInfo::NONE, 0 },
        { "liquid", m_Factory.createLiquidObject(TAppearancesFileBuilder::LiquidContainer, ELiquidType::MEAD, {}),
            TAppearancesFileBuilder::LiquidContainer, 1, 0, TQmlObjectInfo::MEAD, TQmlObjectInfo::NONE, 0 },
        { "hangable", pHangable, TAppearancesFileBuilder::HangableObject, 1, 0, TQmlObjectInfo::EMPTY,
            TQmlObjectInfo::EAST, 0 },
        { "kit", m_Factory.createDecoItemKitObject(TAppearancesFileBuilder::DecoItemKitObject, 4321, {}),
            TAppearancesFileBuilder::DecoItemKitObject, 1, 0, TQmlObjectInfo::EMPTY, TQmlObjectInfo::NONE, 4321 },
    };
    for (const TCase& Case : Cases) {
        // A new slot for each case, so nothing left from the previous object can pass for a value
        // of this one.
        TContainerSlotQmlInformation Slot;
        Slot.setSlotInformation(slotWith(Case.pObject));
        EXPECT_EQ(Slot.property("objectID").toUInt(), Case.id) << Case.name;
        EXPECT_EQ(Slot.property("objectCount").toUInt(), Case.count) << Case.name;
        EXPECT_EQ(Slot.property("upgradeTier").toUInt(), Case.tier) << Case.name;
        // The enum types differ between the objects and QML, so the property is read as the QML
        // one, which the table lists.
        EXPECT_EQ(Slot.property("liquidType").value<TQmlObjectInfo::ELiquidType>(), Case.liquid) << Case.name;
        EXPECT_EQ(Slot.property("hookDirection").value<TQmlObjectInfo::EHookDirection>(), Case.hook) << Case.name;
        EXPECT_EQ(Slot.property("decoItemObjectID").toUInt(), Case.decoItem) << Case.name;
    }
}

TEST_F(ContainerSlotData, ExpiryTextsFollowTheFlagsAndTheFrames)
{
    TContainerSlotQmlInformation Slot;
    TSlotSignalLog Log(Slot);
    // Switching on an empty slot still tells the view.
    Slot.setShowExpireWhenUnused(true);
    // The flag changed, so the text is announced although an empty slot has none before or after.
    // Setting the same flag again is silent.
    EXPECT_EQ(Log.take(), (std::vector<std::string> { "text" }));
    Slot.setShowExpireWhenUnused(true);
    EXPECT_TRUE(Log.take().empty());
    Slot.setShowExpireWhenUnused(false);
    // Drops the signal of switching the flag off again; the flag must be off for the first check
    // of the object below.
    Log.take();

    // A hidden (unused) expiring object shows its time only when asked to show unused ones.
    const auto pExpire
        = m_Factory.createExpireObject(TAppearancesFileBuilder::ExpireObject, 3600000, true, false, { 0 });
    // One of two flags. It allows times in general, and the object made above counts as unused, so
    // the text stays empty until the second flag is set as well.
    Slot.setShowExpire(true);
    Slot.setSlotInformation(slotWith(pExpire));
    EXPECT_EQ(Slot.text(), "");
    Slot.setShowExpireWhenUnused(true);
    EXPECT_EQ(Slot.text(), pExpire->remainingTimeText(true));
    // Makes sure that the comparison above was not between two empty strings.
    EXPECT_FALSE(Slot.text().isEmpty());

    // Frames: the time follows the object's tick; every frame tells the view.
    const QString AtStart = Slot.text();
    Log.take();
    // A step this small does not alter the shown time, but the frame is announced all the same.
    Slot.updateWithTimestamp(500);
    EXPECT_EQ(Slot.text(), AtStart);
    Slot.updateWithTimestamp(120000);
    EXPECT_NE(Slot.text(), AtStart);
    // The slot and the object must agree at this moment, which shows that the frame was passed on
    // to the object and that the text was then read from it.
    EXPECT_EQ(Slot.text(), pExpire->remainingTimeText(true));
    // One entry per frame, for the one that left the text alone as well as for the one that
    // changed it.
    EXPECT_EQ(Log.take(), (std::vector<std::string> { "text", "text" }));

    // Hiding expiry clears the time at once instead of leaving it frozen; later frames leave it empty.
    Slot.setShowExpire(false);
    EXPECT_EQ(Slot.text(), "");
    Slot.updateWithTimestamp(300000);
    EXPECT_EQ(Slot.text(), "");
    // The text returns without another frame or a new record, as the slot still has the object and
    // reads the time from it.
    Slot.setShowExpire(true);
    EXPECT_EQ(Slot.text(), pExpire->remainingTimeText(true));
}

TEST_F(ContainerSlotData, WearoutChargesFollowTheFlagsAndStacksKeepTheirCount)
{
    TContainerSlotQmlInformation Slot;
    // The object has 1500 charges and counts as unused, so it needs both flags, just like the
    // expiring object above.
    const auto pWearout = m_Factory.createWearoutObject(TAppearancesFileBuilder::WearoutObject, 1500, true, {});
    Slot.setShowExpire(true);
    Slot.setSlotInformation(slotWith(pWearout));
    // Set after the object was put in, so the flag has to renew the text of a slot that is already
    // filled.
    Slot.setShowExpireWhenUnused(true);
    EXPECT_EQ(Slot.text(), pWearout->amountText(true));
    // Checks just the grouped number at the start; the line above compares the whole text with
    // that of the object.
    EXPECT_TRUE(Slot.text().startsWith("1,500"));

    // A stack's count is no expiry text: switching expiry off leaves it.
    TContainerSlotInformation Stack
        = slotWith(m_Factory.createCumulativeObject(TAppearancesFileBuilder::CumulativeObject, 2, {}));
    // This text comes with the record and is not derived from the object by the slot, which is why
    // the flags must not clear it.
    Stack.Text = QStringLiteral("2");
    Slot.setSlotInformation(Stack);
    // Both flags were on until here, so these calls are real changes that run the clearing which
    // empties an expiry text.
    Slot.setShowExpire(false);
    Slot.setShowExpireWhenUnused(false);
    EXPECT_EQ(Slot.text(), "2");
}

TEST_F(ContainerSlotData, ManagedContainerTooltipListsEachSetUnderItsCaption)
{
    using C = EObjectCategory;
    struct TCase
    {
        const char* name;
        // The sets are ordered by the enum, not by the names, so the tooltip has to sort the
        // translated texts itself.
        std::set<C> loot, obtain;
        QString expected;
    };
    // "Boots" comes before "amulets" because upper case letters sort before lower case ones.
    // "<br>" separates names within a set and "<br><br>" separates the two sets, so it appears
    // only when both are filled. An empty set leaves out its caption too, and two empty sets give
    // an empty tooltip.
    const std::vector<TCase> Cases = {
        { "loot only, case-sensitive order", { C::AMULETS, C::BOOTS }, {}, "Loot:Boots<br>amulets" },
        { "both", { C::RUNES }, { C::BOOTS, C::AMULETS }, "Loot:Runes<br><br>Obtain:Boots<br>amulets" },
        { "obtain only", {}, { C::RUNES }, "Obtain:Runes" },
        { "nothing managed", {}, {}, "" },
    };
    for (const TCase& Case : Cases) {
        EXPECT_EQ(zarno::container::makeManagedContainerTooltip(Case.loot, Case.obtain), Case.expected) << Case.name;
    }
}

} // namespace
