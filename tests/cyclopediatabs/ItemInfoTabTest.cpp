/*
 * Drives the item info tab against a fake session and a manual clock, checking what the player
 * would see and which requests leave the tab. SetUp builds a new tab per test, puts a model tester
 * on its list, connects it to the session and shows it. The tests act through the tab's request
 * methods, then read back its getters, its signals, the session's storages or the recorded request
 * strings. Time moves only when a test advances the clock, and the inspection timeout is called by
 * hand, so nothing here waits in real time.
 */
#include "TCyclopediaTabFixture.h"
#include "TItemsAndMapTestSession.h"

#include "cyclopedia/analysers/TItemPriceStorage.h"
#include "cyclopedia/analysers/TItemTrackingStorage.h"
#include "cyclopedia/analysers/TPartyHuntStorage.h"
#include "gamewindow/items/TItemInfoDialogController.h"
#include "container/TQmlObjectCategory.h"
#include "gameactions/actions/features/TGameActionOpenStore.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <stdexcept>

namespace {

using cyclopediatabstest::TItemsAndMapTestSession;
using zarno::gamewindow::TItemInfoDialogController;

constexpr int ItemInfoSword = 3000;
constexpr int ItemInfoShield = 3001;
// The pebbles are used as a run of consecutive types: the tracking test needs six of them, 3010 to
// 3015.
constexpr int ItemInfoFirstPebble = 3010;

class ItemInfoTabTest : public cyclopediatabstest::TCyclopediaTabFixture
{
protected:
    void SetUp() override
    {
        // The clock gets its start time before the tab is built, because the tab measures the
        // spacing of inspections from its own construction. Setting it afterwards would shift the
        // intervals the burst test expects.
        m_pClock->setMilliseconds(10000);
        m_pTab = std::make_unique<TItemInfoDialogController>(m_pItems->pItemAppearances, nullptr, m_pClock);
        // Attached before the session is connected, so the tester also watches the list while the
        // session and the first display change it. In Warning mode a broken model rule is logged
        // rather than failing the test.
        m_pModelTester = std::make_unique<QAbstractItemModelTester>(
            &m_pTab->objectList(), QAbstractItemModelTester::FailureReportingMode::Warning);
        m_pTab->connectToGameSession(m_pItems);
        m_pTab->showDialogTab();
    }

    // The requests the fake server would have received.
    QStringList& requests() { return m_pItems->pHandler->requests; }
    // Calls the timeout handler directly, without an event loop. The handler is looked up by name
    // at run time, so renaming it still compiles but the call no longer reaches it.
    void fireInspectionTimer() { QMetaObject::invokeMethod(m_pTab.get(), "onInspectRequestTimeoutReached"); }
    // Gives the first row showing this type under the current filter, or -1 when the filter hides
    // it. Rows shift with each new filter, so a result must not be kept across one.
    int rowOfType(int TypeId)
    {
        for (int Row = 0; Row < m_pTab->objectList().rowCount(); ++Row) {
            if (m_pTab->objectList().displayTypeIDAt(Row) == TypeId) {
                return Row;
            }
        }
        return -1;
    }

    // Members are destroyed in reverse order: the model tester goes first, then the tab whose list
    // it watches, then the clock and the session. Keep the tester declared after the tab.
    std::shared_ptr<TItemsAndMapTestSession> m_pItems = std::make_shared<TItemsAndMapTestSession>();
    std::shared_ptr<testsupport::TManualClock> m_pClock = std::make_shared<testsupport::TManualClock>();
    std::unique_ptr<TItemInfoDialogController> m_pTab;
    std::unique_ptr<QAbstractItemModelTester> m_pModelTester;
};

TEST_F(ItemInfoTabTest, ABurstOfSelectionsSendsOneInspectionSpacedFromThePreviousOne)
{
    // The tab counts its construction as the last request; a second later that no longer holds anything back.
    m_pClock->advanceMilliseconds(1000);
    for (const int Type : { ItemInfoFirstPebble, ItemInfoFirstPebble + 1, ItemInfoShield, ItemInfoFirstPebble + 2,
             ItemInfoSword }) {
        // Each selection restarts the wait and replaces the type to inspect. Only the sword,
        // chosen last, is asked for, although five types were selected within 100 ms.
        m_pTab->requestItemSelect(Type);
        m_pClock->advanceMilliseconds(20);
    }
    // The last request is long past: the burst waits only for the quiet 100 ms.
    EXPECT_TRUE(m_pTab->inspectionRequestTimer().isActive());
    EXPECT_EQ(m_pTab->inspectionRequestTimer().interval(), 100);
    fireInspectionTimer();
    EXPECT_EQ(requests(), QStringList { "inspect 3000" });

    // 200 ms after that request the next one waits until 500 ms have passed since it.
    m_pClock->advanceMilliseconds(200);
    m_pTab->requestItemSelect(ItemInfoShield);
    // The first inspection went out at 11100 ms and the clock now reads 11300. The 500 ms spacing
    // ends at 11600, which leaves 300 ms, and this is longer than the quiet time of 100 ms, so it
    // wins.
    EXPECT_EQ(m_pTab->inspectionRequestTimer().interval(), 300);
    fireInspectionTimer();
    EXPECT_EQ(requests(), (QStringList { "inspect 3000", "inspect 3001" }));
}

TEST_F(ItemInfoTabTest, NpcListsOrderBuyersByPriceAndSellersByPriceLocationAndName)
{
    QSignalSpy NpcDataChanged(m_pTab.get(), &TItemInfoDialogController::npcDataChanged);
    m_pTab->requestItemSelect(ItemInfoSword);
    // Builds the expected line from the same translated texts the tab uses, so the comparison does
    // not depend on the wording of a language.
    const auto Text = [](const char* pPrice, const char* pNpc, const QString& Location) {
        return qtTrId("iteminfo_npcdata")
            .arg(QString::fromLatin1(pPrice), qtTrId("iteminfo_npcdata_common_currency"), QString::fromLatin1(pNpc),
                Location);
    };
    // Those who buy from the player are listed with the highest price first, 250 before 100.
    EXPECT_EQ(m_pTab->npcBuyData(),
        (QStringList { Text("250", "Mira Coldwater", "Saltmarsh"), Text("100", "Odo Fenwright", "Harrowmere") }));
    // Those who sell to the player run the other way, cheapest first. Alys Thorn and Brannock
    // share both price and place, so the name decides between them. Quill has a general text in
    // place of a single location.
    EXPECT_EQ(m_pTab->npcSellData(),
        (QStringList { Text("400", "Alys Thorn", "Harrowmere"), Text("400", "Brannock", "Harrowmere"),
            Text("900", "Quill", qtTrId("iteminfo_npc_multiple_locations")) }));
    EXPECT_GE(NpcDataChanged.count(), 1);

    // A type without traders shows none; one the appearances do not know neither.
    m_pTab->requestItemSelect(ItemInfoShield);
    EXPECT_TRUE(m_pTab->npcBuyData().isEmpty());
    m_pTab->requestItemSelect(9999);
    EXPECT_TRUE(m_pTab->npcSellData().isEmpty());
    // The unknown type 9999 still counts as a selection. Callers can't take hasItemSelected as
    // proof that the type exists.
    EXPECT_TRUE(m_pTab->hasItemSelected());
}

TEST_F(ItemInfoTabTest, AFreePlayerTracksFiveTypesAndTheSixthIsRefused)
{
    for (int Pebble = ItemInfoFirstPebble; Pebble < ItemInfoFirstPebble + 5; ++Pebble) {
        m_pTab->requestItemSelect(Pebble);
        // Asked before tracking, so on the fifth pass four types are tracked and one place is
        // still free.
        EXPECT_TRUE(m_pTab->canTrackAdditionalItems());
        m_pTab->requestItemTracking(true);
        EXPECT_TRUE(m_pTab->isTracked());
    }
    m_pTab->requestItemSelect(ItemInfoFirstPebble + 5);
    EXPECT_FALSE(m_pTab->canTrackAdditionalItems());
    QSignalSpy TrackingChanged(m_pTab.get(), &TItemInfoDialogController::trackingChanged);
    m_pTab->requestItemTracking(true);
    EXPECT_FALSE(m_pTab->isTracked());
    EXPECT_EQ(m_pItems->pTracking->trackedItems().size(), 5u);
    // The refusal is announced too, although the tracked set stays at five. A view that has
    // already flipped its switch learns from this signal to read isTracked again.
    EXPECT_EQ(TrackingChanged.count(), 1);

    // Untracking an earlier one frees a place.
    m_pTab->requestItemSelect(ItemInfoFirstPebble);
    m_pTab->requestItemTracking(false);
    EXPECT_FALSE(m_pTab->isTracked());
    EXPECT_TRUE(m_pTab->canTrackAdditionalItems());
}

TEST_F(ItemInfoTabTest, CustomValueTextsAreStoredAsWholeNumbersOrZero)
{
    m_pTab->requestItemSelect(ItemInfoSword);
    QSignalSpy LootValueChanged(m_pTab.get(), &TItemInfoDialogController::lootValueChanged);
    struct TRow
    {
        const char* pText;
        quint32 ExpectedStored;
        int ExpectedSignals;
    };
    // The rows build on each other, so their order matters: a signal is expected only when the
    // stored number changes. "12abc" gives 0 while 0 is already stored, hence no signal; the
    // second "1500" repeats the first; "-20" turns 1500 into 0 and signals once; the empty text
    // then finds 0 again. A text that is not wholly a number counts as 0 and is not cut down to
    // its leading digits.
    const TRow Rows[] = {
        { "12abc", 0, 0 },
        { "1500", 1500, 1 },
        { "1500", 1500, 0 },
        { "-20", 0, 1 },
        { "", 0, 0 },
        { "987654321", 987654321, 1 },
        { "x", 0, 1 },
    };
    for (const TRow& Row : Rows) {
        SCOPED_TRACE(Row.pText);
        // The spy lives through the whole loop, so it is emptied here to count the signals of this
        // row alone.
        LootValueChanged.clear();
        m_pTab->requestCustomSaleValue(QString::fromLatin1(Row.pText));
        EXPECT_EQ(m_pItems->pPrices->getCustomSalePrice(ItemInfoSword), Row.ExpectedStored);
        EXPECT_EQ(LootValueChanged.count(), Row.ExpectedSignals);
    }
    m_pTab->requestCustomSaleValue(QStringLiteral("2500"));
    EXPECT_EQ(m_pTab->userDefinedValueString(), QStringLiteral("2500"));
}

TEST_F(ItemInfoTabTest, APartyLeaderValuingByClientPricesPassesNewValuesOn)
{
    m_pItems->pPartyHunt->setPartyLeaderId(77);
    m_pItems->pPartyHunt->setLootType(1);
    m_pTab->requestItemSelect(ItemInfoSword);
    // Drops whatever the selection itself may have sent, so that the list holds only what the
    // value changes cause.
    requests().clear();
    m_pTab->requestCustomSaleValue(QStringLiteral("700"));
    // Choosing which value counts is passed on just like entering a new one, so the same request
    // appears twice for the sword.
    m_pTab->requestPrimaryLootValueSelect(1);
    EXPECT_EQ(requests(), (QStringList { "party prices 3000", "party prices 3000" }));

    // With another leader id the price change stays local. The list was not cleared, so the size
    // of 2 is that of the two earlier requests.
    m_pItems->pPartyHunt->setPartyLeaderId(78);
    m_pTab->requestCustomSaleValue(QStringLiteral("800"));
    EXPECT_EQ(requests().size(), 2);
}

TEST_F(ItemInfoTabTest, ClassificationSelectionFollowsCategoryAndName)
{
    int Refiltered = 0;
    // The list reports a new filter through layoutChanged, which makes this signal a usable count
    // of filter runs.
    QObject::connect(&m_pTab->objectList(), &QAbstractItemModel::layoutChanged, [&Refiltered] { ++Refiltered; });
    // Swords hold a classified type: the selection opens at "all".
    m_pTab->requestCategorySelect(20, false, false, false, false);
    EXPECT_TRUE(m_pTab->enableTierAndClassificationSelection());
    EXPECT_EQ(m_pTab->indexOfSelectedClassification(), 0);
    EXPECT_EQ(m_pTab->availableClassifications().value(0), qtTrId("market_filter_class_all"));
    EXPECT_GE(rowOfType(ItemInfoSword), 0);
    // The count after the first choice is taken as a baseline, as only the difference matters:
    // choosing the same category with the same switches must not filter again.
    const int RefiltersAfterFirst = Refiltered;
    m_pTab->requestCategorySelect(20, false, false, false, false);
    EXPECT_EQ(Refiltered, RefiltersAfterFirst);

    // Shields hold none: off and no texts.
    m_pTab->requestCategorySelect(13, false, false, false, false);
    EXPECT_FALSE(m_pTab->enableTierAndClassificationSelection());
    EXPECT_EQ(m_pTab->indexOfSelectedClassification(), -1);
    EXPECT_TRUE(m_pTab->availableClassifications().isEmpty());

    // A name turns it on again at "all".
    m_pTab->requestNameSelect(QStringLiteral("ember"), false, false, false, false);
    EXPECT_TRUE(m_pTab->enableTierAndClassificationSelection());
    EXPECT_EQ(m_pTab->indexOfSelectedClassification(), 0);
    // The sword is found although the shield category was chosen just before, so a name search
    // replaces the category instead of narrowing it.
    EXPECT_EQ(rowOfType(ItemInfoSword), 0);
    EXPECT_EQ(m_pTab->objectList().rowCount(), 1);
}

TEST_F(ItemInfoTabTest, ContextsComeBackThroughTheViewsRequests)
{
    // The view answers each request at once, as its document does.
    QObject::connect(m_pTab.get(), &TItemInfoDialogController::categoryListSelectionRequest, m_pTab.get(), [this](int Row) {
        const auto* pCategory = qobject_cast<zarno::gamewindow::TQmlObjectCategory*>(m_pTab->categories().at(Row));
        m_pTab->requestCategorySelect(pCategory->categoryIdentifier(), false, false, false, false);
    });
    QSignalSpy CategoryRow(m_pTab.get(), &TItemInfoDialogController::categoryListSelectionRequest);
    QSignalSpy ItemRow(m_pTab.get(), &TItemInfoDialogController::itemListSelectionRequest);
    QSignalSpy Switches(m_pTab.get(), &TItemInfoDialogController::filterOptionsUpdateRequest);

    zarno::gamewindow::TItemInfoCyclopediaContext Context;
    Context.categoryId = 29;
    Context.filterByLevel = true;
    Context.selectedObjectType = ItemInfoSword;
    m_pTab->restoreContext(Context);
    ASSERT_EQ(CategoryRow.count(), 1);
    const int Row = CategoryRow.at(0).at(0).toInt();
    EXPECT_EQ(qobject_cast<zarno::gamewindow::TQmlObjectCategory*>(m_pTab->categories().at(Row))->categoryIdentifier(), 29);
    ASSERT_EQ(ItemRow.count(), 1);
    EXPECT_EQ(ItemRow.at(0).at(0).toInt(), rowOfType(ItemInfoSword));
    ASSERT_EQ(Switches.count(), 1);
    EXPECT_TRUE(Switches.at(0).at(0).toBool());

    // The handler above answers only category requests. The item row request has no answer here,
    // so the test makes the selection itself before capturing.
    m_pTab->requestItemSelect(ItemInfoSword);
    const auto Captured = std::get<zarno::gamewindow::TItemInfoCyclopediaContext>(m_pTab->captureContext());
    EXPECT_EQ(Captured.categoryId, 29);
    EXPECT_EQ(Captured.selectedObjectType, ItemInfoSword);

    // A single type from a link: the list shows only it.
    m_pTab->showSingleItem(ItemInfoShield);
    EXPECT_EQ(m_pTab->objectList().rowCount(), 1);
    // A list opened for a single type belongs to no category, which the context records as -1.
    EXPECT_EQ(std::get<zarno::gamewindow::TItemInfoCyclopediaContext>(m_pTab->captureContext()).categoryId, -1);

    // A context is a variant shared by the cyclopedia's tabs. One that belongs to another tab is
    // rejected with an exception and not silently skipped.
    EXPECT_THROW(m_pTab->restoreContext(zarno::gamewindow::TBossSlotsCyclopediaContext()), std::invalid_argument);
}

TEST_F(ItemInfoTabTest, WithoutSessionValuesAreNeutralAndChangesIgnored)
{
    // A second tab that is shown but never connected to a session. Its getters must give neutral
    // values and its change requests must do nothing, rather than fail on the absent storages.
    TItemInfoDialogController Lonely(m_pItems->pItemAppearances, nullptr, m_pClock);
    Lonely.showDialogTab();
    Lonely.requestItemSelect(ItemInfoSword);
    Lonely.requestItemTracking(true);
    Lonely.requestCustomSaleValue(QStringLiteral("10"));
    // Without a session there is nobody to ask, so the selection does not start the inspection
    // timer, unlike in the burst test.
    EXPECT_FALSE(Lonely.inspectionRequestTimer().isActive());
    EXPECT_EQ(Lonely.marketValueString(), QStringLiteral("0"));
    EXPECT_EQ(Lonely.lootValueString(), QStringLiteral("0"));
    EXPECT_EQ(Lonely.userDefinedValueString(), QStringLiteral("0"));
    EXPECT_FALSE(Lonely.isTracked());
    EXPECT_FALSE(Lonely.canTrackAdditionalItems());
    EXPECT_FALSE(Lonely.isPremium());
    EXPECT_EQ(Lonely.blackWhiteListType(), 0);
    EXPECT_EQ(m_pItems->pPrices->getCustomSalePrice(ItemInfoSword), 0u);

    // The premium store offer is published all the same.
    QSignalSpy Published(&Lonely, &TItemInfoDialogController::publishGameAction);
    Lonely.requestOpenStoreWithPremiumTime();
    ASSERT_EQ(Published.count(), 1);
}

TEST_F(ItemInfoTabTest, InspectionAnswersForOtherWindowsAreIgnored)
{
    m_pTab->requestItemSelect(ItemInfoSword);
    QSignalSpy InspectDataChanged(m_pTab.get(), &TItemInfoDialogController::inspectDataChanged);
    zarno::game::TInspectObjectData Data;
    Data.Name = QStringLiteral("ember sword");
    Data.Details = { { QStringLiteral("Attack"), QStringLiteral("<b>30</b>") } };
    QMetaObject::invokeMethod(m_pTab.get(), "onInspectObjectDataReceived",
        Q_ARG(std::vector<zarno::game::TInspectObjectData>, { Data }), Q_ARG(qint32, 0));
    EXPECT_EQ(InspectDataChanged.count(), 0);
    QMetaObject::invokeMethod(m_pTab.get(), "onInspectObjectDataReceived",
        Q_ARG(std::vector<zarno::game::TInspectObjectData>, { Data }), Q_ARG(qint32, 1));
    // One accepted answer raises the signal twice, so a listener must cope with being called more
    // than once per answer.
    EXPECT_EQ(InspectDataChanged.count(), 2);
    EXPECT_EQ(m_pTab->inspectData()->property("objectName").toString(), QStringLiteral("ember sword"));
    // The server's text never becomes markup.
    EXPECT_FALSE(m_pTab->inspectData()->property("objectInformation").toString().contains(QStringLiteral("<b>30")));

    QMetaObject::invokeMethod(m_pTab.get(), "onInspectObjectDataReceived",
        Q_ARG(std::vector<zarno::game::TInspectObjectData>, {}), Q_ARG(qint32, 1));
    // An accepted answer without objects removes the data shown before, so views must expect a
    // null object here.
    EXPECT_EQ(m_pTab->inspectData(), nullptr);
}

} // namespace
