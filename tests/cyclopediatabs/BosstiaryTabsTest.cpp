#include "TCyclopediaTabFixture.h"

#include "bossbestiary/TBossBestiaryProtocolMessageHandler.h"
#include "bossbestiary/TBossTrackerStorage.h"
#include "bossbestiary/TBosstiaryStorage.h"
#include "cyclopedia/analysers/TBestiaryTrackerProtocolMessageHandler.h"
#include "cyclopedia/analysers/TCreatureTrackerStorage.h"
#include "gamewindow/bosstiary/TAssignableBossSortProxyModel.h"
#include "gamewindow/bosstiary/TBossSlotQMLInformation.h"
#include "gamewindow/bosstiary/TBossSlotsDialogController.h"
#include "gamewindow/bosstiary/TBossesModel.h"
#include "gamewindow/bosstiary/TBosstiaryDialogController.h"
#include "gamewindow/shell/TMessageDialogController.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/client/TGameActionShowMessageDialog.h"
#include "player/TPlayerData.h"
#include "protobuf/gameclient_features_metatypes.h"
#include "qmlcomponents/ComponentCreation.h"
#include "qmlcomponents/QuickItemSearch.h"
#include "support/EventLoop.h"
#include "support/PointerMoves.h"

#include <QAbstractItemModelTester>
#include <QColor>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <variant>

namespace {

namespace bossbestiary = zarno::bossbestiary;
namespace protocol = zarno::protobuf::protocol;
using zarno::gamewindow::TBossSlotQMLInformation;
using zarno::gamewindow::TBossSlotsDialogController;
using zarno::gamewindow::TBosstiaryDialogController;

// The cyclopedia session with the bosstiary storages and a bosstiary handler whose requests are written down.
class TBosstiaryTestSession : public cyclopediatabstest::TCyclopediaTabTestSession
{
public:
    TBosstiaryTestSession()
    {
        QObject::connect(pBossHandler.get(), &bossbestiary::TBossBestiaryProtocolMessageHandler::sendOpenBosstiary,
            [this] { requests.append("open bosstiary"); });
        QObject::connect(pBossHandler.get(), &bossbestiary::TBossBestiaryProtocolMessageHandler::sendOpenBossSlots,
            [this] { requests.append("open slots"); });
        QObject::connect(pBossHandler.get(), &bossbestiary::TBossBestiaryProtocolMessageHandler::sendEditBossSlot,
            [this](const protocol::GameclientMessageEditBossSlot& Edit) {
                requests.append(QStringLiteral("slot %1 race %2").arg(Edit.slot()).arg(Edit.boss_race_id()));
            });
        QObject::connect(pTrackerHandler.get(),
            &zarno::cyclopedia::TBestiaryTrackerProtocolMessageHandler::sendTrackBestiaryRace,
            [this](const protocol::GameclientMessageTrackBestiaryRace& Track) {
                requests.append(QStringLiteral("track %1 %2").arg(Track.race_id()).arg(Track.track()));
            });
    }

    std::shared_ptr<bossbestiary::TBosstiaryStorage> getBosstiaryStorage() const override { return pBosstiary; }
    std::shared_ptr<bossbestiary::TBossBestiaryProtocolMessageHandler>
    getBossBestiaryProtocolMessageHandler() const override
    {
        return pBossHandler;
    }

    std::shared_ptr<bossbestiary::TBosstiaryStorage> pBosstiary = std::make_shared<bossbestiary::TBosstiaryStorage>();
    std::shared_ptr<bossbestiary::TBossBestiaryProtocolMessageHandler> pBossHandler
        = std::make_shared<bossbestiary::TBossBestiaryProtocolMessageHandler>(
            nullptr, std::make_shared<bossbestiary::TBossTrackerStorage>(), pBosstiary);
    QStringList requests;
};

bossbestiary::TBosstiaryEntry boss(quint16 Race, const QString& Name, qint32 Kills,
    bossbestiary::EBossRarity Rarity = bossbestiary::Bane, bool Tracked = false)
{
    bossbestiary::TBosstiaryEntry Entry;
    Entry.raceId = Race;
    Entry.name = Name;
    Entry.kills = Kills;
    Entry.rarity = Rarity;
    Entry.tracked = Tracked;
    return Entry;
}

// Bosses named Boss 00 to Boss NN, each killed once unless told otherwise.
std::vector<bossbestiary::TBosstiaryEntry> numberedBosses(int Count, qint32 Kills = 1)
{
    std::vector<bossbestiary::TBosstiaryEntry> Entries;
    for (int Index = 0; Index < Count; ++Index) {
        Entries.push_back(boss(static_cast<quint16>(100 + Index),
            QStringLiteral("Boss %1").arg(Index, 2, 10, QLatin1Char('0')), Kills));
    }
    return Entries;
}

std::vector<zarno::cyclopedia::TCreatureTrackerEntry> trackedBosses(int Count)
{
    std::vector<zarno::cyclopedia::TCreatureTrackerEntry> Tracked(static_cast<std::size_t>(Count));
    for (int Index = 0; Index < Count; ++Index) {
        Tracked[static_cast<std::size_t>(Index)].raceID = static_cast<quint16>(Index + 1);
    }
    return Tracked;
}

class BosstiaryTabTest : public cyclopediatabstest::TCyclopediaTabFixture
{
protected:
    BosstiaryTabTest()
    {
        m_pBossSession->pBosstiary->setUnlockKillRequirements({ { { 5, 100, 300 }, { 20, 60, 90 }, { 2, 4, 6 } } });
        m_pBossSession->pBosstiary->setBossPointsGranted({ { { 10, 30, 60 }, { 20, 50, 100 }, { 40, 80, 160 } } });
        m_Tab.connectToGameSession(m_pBossSession);
    }

    QStringList shownNames() const
    {
        QStringList Names;
        const auto& Model = m_Tab.bossesModel();
        for (int Row = 0; Row < Model.rowCount(); ++Row) {
            Names.append(Model.index(Row).data(zarno::gamewindow::TBossesModel::NameRole).toString());
        }
        return Names;
    }

    std::shared_ptr<TBosstiaryTestSession> m_pBossSession = std::make_shared<TBosstiaryTestSession>();
    TBosstiaryDialogController m_Tab { &m_Engine, m_Window.contentItem() };
};

TEST_F(BosstiaryTabTest, SeventeenBossesMakeThreePagesAndAFilterBeyondThePageGoesBackToPageOne)
{
    QAbstractItemModelTester Tester(&m_Tab.bossesModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(m_Tab.numberOfPages(), 1) << "no boss still makes one page";
    // Nine archfoes and eight banes.
    auto Entries = numberedBosses(17);
    for (std::size_t Index = 0; Index < 9; ++Index) {
        Entries[Index].rarity = bossbestiary::Archfoe;
    }
    m_pBossSession->pBosstiary->setBosstiaryEntries(Entries);
    EXPECT_EQ(m_Tab.numberOfPages(), 3);
    EXPECT_EQ(m_Tab.bossesModel().rowCount(), 8);

    QSignalSpy Pages(&m_Tab, &TBosstiaryDialogController::pagesChanged);
    m_Tab.requestNextPage();
    m_Tab.requestNextPage();
    EXPECT_EQ(m_Tab.currentPage(), 3);
    EXPECT_EQ(shownNames(), (QStringList { "Boss 16" }));
    EXPECT_EQ(Pages.count(), 2);

    m_Tab.setShowBaneBosses(false);
    EXPECT_EQ(m_Tab.numberOfPages(), 2);
    EXPECT_EQ(m_Tab.currentPage(), 1) << "page 3 of 3 falls back to page 1, not to the last page";
    EXPECT_EQ(m_Tab.bossesModel().rowCount(), 8);

    m_Tab.requestPreviousPage();
    EXPECT_EQ(m_Tab.currentPage(), 1);
    m_Tab.requestNextPage();
    m_Tab.requestNextPage();
    EXPECT_EQ(m_Tab.currentPage(), 1) << "beyond the last page is page 1";
}

TEST_F(BosstiaryTabTest, FilterSwitchesHideBandsAndAnUnchangedSwitchChangesNothing)
{
    m_pBossSession->pBosstiary->setBosstiaryEntries(
        { boss(1, QStringLiteral("Ember"), 1), boss(2, QStringLiteral("Gale"), 0), boss(3, QStringLiteral("Hoar"), 50) });
    EXPECT_EQ(shownNames(), (QStringList { "Ember", "Hoar", "Gale" }));

    QSignalSpy Filter(&m_Tab, &TBosstiaryDialogController::filterChanged);
    QSignalSpy Pages(&m_Tab, &TBosstiaryDialogController::pagesChanged);
    m_Tab.setShowFewKillsBosses(true);
    EXPECT_EQ(Filter.count(), 0);
    EXPECT_EQ(Pages.count(), 0);

    // One kill is below prowess at 5; no kill is its own band.
    m_Tab.setShowFewKillsBosses(false);
    EXPECT_FALSE(m_Tab.showFewKillsBosses());
    EXPECT_EQ(shownNames(), (QStringList { "Hoar", "Gale" }));
    EXPECT_EQ(Filter.count(), 1);

    m_Tab.setShowFewKillsBosses(true);
    m_Tab.setSearchString(QStringLiteral("a"));
    EXPECT_EQ(shownNames(), (QStringList { "Hoar" })) << "a search hides every boss without kills";
}

TEST_F(BosstiaryTabTest, FiftyTrackedBossesAllowNoMoreAndTheSwitchAsksTheServer)
{
    EXPECT_FALSE(TBosstiaryDialogController(&m_Engine, nullptr).canTrackMoreBosses()) << "without a session";
    QSignalSpy Relayed(&m_Tab, &TBosstiaryDialogController::canTrackMoreBossesChanged);
    m_pBossSession->pTracker->trackedBosses = trackedBosses(49);
    Q_EMIT m_pBossSession->pTracker->canTrackMoreBossesChanged();
    EXPECT_TRUE(m_Tab.canTrackMoreBosses());
    m_pBossSession->pTracker->trackedBosses = trackedBosses(50);
    Q_EMIT m_pBossSession->pTracker->canTrackMoreBossesChanged();
    EXPECT_FALSE(m_Tab.canTrackMoreBosses());
    EXPECT_EQ(Relayed.count(), 2);

    m_Tab.requestToggleBosstiaryTracking(70007, true);
    EXPECT_EQ(m_pBossSession->requests, (QStringList { "track 4471 1" }));
}

TEST_F(BosstiaryTabTest, HidingAndShowingAgainBringsBackTheDefaultFilterAndPageOne)
{
    m_pBossSession->pBosstiary->setBosstiaryEntries(numberedBosses(12));
    m_Tab.setShowNemesisBosses(false);
    m_Tab.setSearchString(QStringLiteral("Boss"));
    m_Tab.requestNextPage();
    ASSERT_EQ(m_Tab.currentPage(), 2);
    QSignalSpy Entries(m_pBossSession->pBosstiary.get(), &bossbestiary::TBosstiaryStorage::bosstiaryEntriesChanged);

    m_Tab.hideDialogTab();
    EXPECT_EQ(Entries.count(), 0) << "the storage is reset quietly";
    EXPECT_EQ(m_Tab.bossesModel().rowCount(), 0);
    m_Tab.showDialogTab();
    EXPECT_EQ(m_pBossSession->requests, (QStringList { "open bosstiary" }));
    m_pBossSession->pBosstiary->setBosstiaryEntries(numberedBosses(12));
    EXPECT_EQ(m_Tab.currentPage(), 1);
    EXPECT_TRUE(m_Tab.showNemesisBosses());
    EXPECT_TRUE(m_Tab.searchString().isEmpty());
    EXPECT_EQ(m_Tab.bossesModel().rowCount(), 8);
}

TEST_F(BosstiaryTabTest, AContextComesBackWithItsFilterAndPageAndAnotherKindIsRefused)
{
    m_pBossSession->pBosstiary->setBosstiaryEntries(numberedBosses(20));
    m_Tab.setShowMasteryBosses(false);
    m_Tab.requestNextPage();
    const auto Captured = m_Tab.captureContext();
    const auto& Bosstiary = std::get<zarno::gamewindow::TBosstiaryCyclopediaContext>(Captured);
    EXPECT_FALSE(Bosstiary.showMasteryBosses);
    EXPECT_EQ(Bosstiary.currentPage, 2);
    EXPECT_EQ(Bosstiary.pageSize, 8);

    m_Tab.hideDialogTab();
    m_pBossSession->pBosstiary->setBosstiaryEntries(numberedBosses(20));
    QSignalSpy Filter(&m_Tab, &TBosstiaryDialogController::filterChanged);
    m_Tab.restoreContext(Captured);
    EXPECT_FALSE(m_Tab.showMasteryBosses());
    EXPECT_EQ(m_Tab.currentPage(), 2);
    EXPECT_EQ(Filter.count(), 1);
    EXPECT_THROW(m_Tab.restoreContext(zarno::gamewindow::TBossSlotsCyclopediaContext {}), std::bad_variant_access);
}

TEST_F(BosstiaryTabTest, RowsReadTheirRarityTablesAndOnlyTheFreePodiumNoticeIsShown)
{
    m_pBossSession->pBosstiary->setBosstiaryEntries({ boss(7, QStringLiteral("Gale"), 3, bossbestiary::Archfoe, true) });
    const QModelIndex Row = m_Tab.bossesModel().index(0);
    using Roles = zarno::gamewindow::TBossesModel;
    EXPECT_EQ(Row.data(Roles::KillsForExpertiseRole).toInt(), 60);
    EXPECT_EQ(Row.data(Roles::BossRaritySourceRole).toString(), QStringLiteral("/images/icon-bosstiary-archfoe.png"));
    EXPECT_EQ(Row.data(Roles::BossRarityTooltipRole).toString(),
        bossbestiary::bossRarityTooltip(bossbestiary::Archfoe, m_pBossSession->pBosstiary->bossPointsGranted()));
    EXPECT_TRUE(Row.data(Roles::TrackedRole).toBool());
    EXPECT_FALSE(Row.data(Qt::DisplayRole).isValid());

    QSignalSpy Changed(&m_Tab.bossesModel(), &QAbstractItemModel::dataChanged);
    m_pBossSession->pBosstiary->setUnlockKillRequirements({ { { 5, 100, 300 }, { 20, 70, 90 }, { 2, 4, 6 } } });
    ASSERT_EQ(Changed.count(), 1);
    EXPECT_EQ(Row.data(Roles::KillsForExpertiseRole).toInt(), 70);

    // A hidden tab still shows the notice; other actions are ignored.
    m_Tab.hideDialogTab();
    m_Tab.handleGameAction(std::make_shared<zarno::input::TGameActionShowMessageDialog>(
        zarno::input::GAMEACTION_SetCreaturePodiumConfiguration, QStringLiteral("x")));
    EXPECT_EQ(m_Tab.messageDialog().dialogItem(), nullptr);
    m_Tab.handleGameAction(std::make_shared<zarno::input::TGameActionShowMessageDialog>(
        zarno::input::GAMEACTION_ShowBosstiaryMessageDialog, QStringLiteral("A podium of <b>Gale</b>")));
    ASSERT_NE(m_Tab.messageDialog().dialogItem(), nullptr);
    EXPECT_EQ(m_Tab.messageDialog().messageDialogTextFormat(), zarno::gamewindow::TMessageDialogController::PLAIN_TEXT);
    m_Tab.hideDialogTab();
}

bossbestiary::TBossSlot placedBoss(quint16 Race, const QString& Name, qint32 ResetPrice, qint32 SlotCode = 0)
{
    bossbestiary::TBossSlot Slot;
    Slot.unlocked = true;
    Slot.raceId = Race;
    Slot.name = Name;
    Slot.details = bossbestiary::TBossSlotDetails();
    Slot.details->rarity = bossbestiary::Nemesis;
    Slot.details->numberOfKills = 4;
    Slot.details->currentLootBonus = 25;
    Slot.details->resetPrice = ResetPrice;
    Slot.details->slotCode = SlotCode;
    return Slot;
}

bossbestiary::TAssignableBoss assignable(quint16 Race, const QString& Name)
{
    bossbestiary::TAssignableBoss Boss;
    Boss.raceId = Race;
    Boss.name = Name;
    return Boss;
}

class BossSlotsTabTest : public BosstiaryTabTest
{
protected:
    BossSlotsTabTest() { m_Slots.connectToGameSession(m_pBossSession); }

    static TBossSlotQMLInformation* slotObject(QObject* pObject) { return qobject_cast<TBossSlotQMLInformation*>(pObject); }

    // The five bosses "abe", "DRA Husk", "Zed", "Old Dra" and "Eld" to choose from in an open first slot, shown in
    // the view; the first slot's column, its grid and its select button.
    void showFiveBossesToChoose()
    {
        bossbestiary::TBossSlotsData Data;
        Data.hasAssignableBosses = true;
        Data.assignableBosses = { assignable(1, QStringLiteral("abe")), assignable(2, QStringLiteral("DRA Husk")),
            assignable(3, QStringLiteral("Zed")), assignable(4, QStringLiteral("Old Dra")),
            assignable(5, QStringLiteral("Eld")) };
        Data.firstSlot.unlocked = true;
        m_pBossSession->pBosstiary->setBossSlotsData(Data);
        ASSERT_NO_FATAL_FAILURE(showView());
        m_pGrid = zarno::qmlcomponents::findDescendantItem(m_pColumn, QStringLiteral("bossChoices"));
        m_pSelect = zarno::qmlcomponents::findDescendantItem(m_pColumn, QStringLiteral("selectButton"));
        ASSERT_NE(m_pGrid, nullptr);
        ASSERT_NE(m_pSelect, nullptr);
        QMetaObject::invokeMethod(m_pGrid, "forceLayout");
    }

    // The tab's view over the data the storage holds, shown; m_pColumn is the first slot's column.
    void showView()
    {
        m_pView.reset(zarno::qmlcomponents::createQuickItemFromUrl(
            QUrl(QStringLiteral("qrc:/qml/BossSlotsDialog.qml")), &m_Engine, m_Window.contentItem(), nullptr));
        ASSERT_NE(m_pView, nullptr);
        m_pView->setProperty("controller", QVariant::fromValue<QObject*>(&m_Slots));
        m_pColumn = zarno::qmlcomponents::findDescendantItem(m_pView.get(), QStringLiteral("firstSlotColumn"));
        ASSERT_NE(m_pColumn, nullptr);
        m_Window.resize(1200, 700);
        m_Window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_Window));
    }

    // The pictures of a column's grade stars, bronze, then silver, then gold: "lit gold" or "unlit".
    std::string starsOf(const QString& Column) const
    {
        QStringList Stars;
        QQuickItem* pColumn = zarno::qmlcomponents::findDescendantItem(m_pView.get(), Column);
        if (pColumn == nullptr) {
            return "no column " + Column.toStdString();
        }
        for (const QQuickItem* pStar :
            zarno::qmlcomponents::findDescendantItems(pColumn, QStringLiteral("gradeStar"))) {
            const QString Source = pStar->property("source").toUrl().path();
            Stars.append(Source.endsWith(QLatin1String("-unlit.png"))
                    ? QStringLiteral("unlit")
                    : QStringLiteral("lit ") + Source.section(QLatin1Char('-'), -1).section(QLatin1Char('.'), 0, 0));
        }
        return Stars.join(QStringLiteral(", ")).toStdString();
    }

    QQuickItem* cellAt(int Index) const
    {
        QQuickItem* pCell = nullptr;
        QMetaObject::invokeMethod(m_pGrid, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, pCell), Q_ARG(int, Index));
        return pCell;
    }

    void clickCell(int Index)
    {
        QQuickItem* pCell = cellAt(Index);
        ASSERT_NE(pCell, nullptr) << Index;
        testsupport::heldClick(&m_Window, Qt::LeftButton, Qt::NoModifier,
            pCell->mapToScene(QPointF(pCell->width() / 2, pCell->height() / 2)).toPoint());
    }

    TBossSlotsDialogController m_Slots;
    std::unique_ptr<QQuickItem> m_pView;
    QQuickItem* m_pColumn = nullptr;
    QQuickItem* m_pGrid = nullptr;
    QQuickItem* m_pSelect = nullptr;
};

TEST_F(BossSlotsTabTest, ClearingAddressesSlotOneOnlyForOneAndChoosingResetsThatSlotsSearch)
{
    for (const int Slot : { 2, 0, 7, 1 }) {
        m_Slots.onClearClicked(Slot);
    }
    EXPECT_EQ(m_pBossSession->requests,
        (QStringList { "slot 2 race 0", "slot 2 race 0", "slot 2 race 0", "slot 1 race 0" }));

    m_Slots.firstSlotBosses().setNameFilter(QStringLiteral("dra"));
    m_Slots.secondSlotBosses().setNameFilter(QStringLiteral("ze"));
    m_Slots.onSelectClicked(1, 812);
    EXPECT_EQ(m_pBossSession->requests.last(), QStringLiteral("slot 1 race 812"));
    EXPECT_TRUE(m_Slots.firstSlotBosses().nameFilter().isEmpty());
    EXPECT_EQ(m_Slots.secondSlotBosses().nameFilter(), QStringLiteral("ze"));

    m_Slots.showDialogTab();
    EXPECT_EQ(m_pBossSession->requests.last(), QStringLiteral("open slots"));
    EXPECT_TRUE(m_Slots.secondSlotBosses().nameFilter().isEmpty());
}

TEST_F(BossSlotsTabTest, SlotObjectsKeepTheirIdentityAndReadNeutralValuesWithoutABoss)
{
    QObject* pFirst = m_Slots.firstSlot();
    bossbestiary::TBossSlotsData Data;
    Data.currentBosspoints = 700;
    Data.maximumBosspoints = 1000;
    Data.firstSlot = placedBoss(812, QStringLiteral("Dra Vessel"), 1500000);
    Data.secondSlot.unlockBosspoints = 1500;
    QSignalSpy Changed(&m_Slots, &TBossSlotsDialogController::dataChanged);
    m_pBossSession->pBosstiary->setBossSlotsData(Data);

    EXPECT_EQ(Changed.count(), 1);
    EXPECT_EQ(m_Slots.firstSlot(), pFirst);
    EXPECT_EQ(m_Slots.currentBosspoints(), 700);
    const auto* pPlaced = slotObject(m_Slots.firstSlot());
    EXPECT_EQ(pPlaced->priceForReset(), QStringLiteral("1,500,000"));
    EXPECT_EQ(pPlaced->resetPriceNumber(), 1500000);
    EXPECT_EQ(pPlaced->killsForMastery(), 6);
    EXPECT_EQ(pPlaced->bossRaritySource(), QStringLiteral("/images/icon-bosstiary-nemesis.png"));
    const auto* pLocked = slotObject(m_Slots.secondSlot());
    EXPECT_EQ(pLocked->priceForReset(), QStringLiteral("0"));
    EXPECT_EQ(pLocked->resetPriceNumber(), 0);
    EXPECT_EQ(pLocked->numberOfKills(), 0);
    EXPECT_EQ(pLocked->killsForMastery(), 0);
    EXPECT_FALSE(pLocked->isInBoostedSlot());
    EXPECT_EQ(pLocked->unlockBosspoints(), 1500);

    // Equal data are not reported; a hidden value alone is new data.
    m_pBossSession->pBosstiary->setBossSlotsData(Data);
    EXPECT_EQ(Changed.count(), 1);
    Data.firstSlot.details->slotCode = 2;
    m_pBossSession->pBosstiary->setBossSlotsData(Data);
    EXPECT_EQ(Changed.count(), 2);
    EXPECT_EQ(m_Slots.firstSlot(), pFirst);

    QSignalSpy Gold(&m_Slots, &TBossSlotsDialogController::goldBalanceChanged);
    m_pBossSession->pPlayerData->setBankGoldBalance(2000000);
    ASSERT_TRUE(testsupport::waitUntil([&] { return Gold.count() > 0; }));
    EXPECT_EQ(m_Slots.playerGold(), 2000000);
    EXPECT_EQ(Changed.count(), 2);
}

TEST_F(BossSlotsTabTest, TheChoiceListFiltersByNameInAnyCaseAndSortsByExactName)
{
    QAbstractItemModelTester Tester(&m_Slots.firstSlotBosses(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester SourceTester(
        &m_Slots.firstSlotBosses().assignableBossModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    bossbestiary::TBossSlotsData Data;
    Data.hasAssignableBosses = true;
    Data.assignableBosses = { assignable(1, QStringLiteral("abe")), assignable(2, QStringLiteral("DRA Husk")),
        assignable(3, QStringLiteral("Zed")), assignable(4, QStringLiteral("Old Dra")), assignable(5, QStringLiteral("Eld")) };
    m_pBossSession->pBosstiary->setBossSlotsData(Data);

    const auto namesOf = [](const QAbstractItemModel& List) {
        QStringList Names;
        for (int Row = 0; Row < List.rowCount(); ++Row) {
            Names.append(List.index(Row, 0).data(zarno::gamewindow::TAssignableBossModel::NameRole).toString());
        }
        return Names;
    };
    EXPECT_EQ(namesOf(m_Slots.firstSlotBosses()), (QStringList { "DRA Husk", "Eld", "Old Dra", "Zed", "abe" }));
    QSignalSpy Filter(&m_Slots.firstSlotBosses(), &zarno::gamewindow::TAssignableBossSortProxyModel::filterChanged);
    m_Slots.firstSlotBosses().setNameFilter(QStringLiteral("dra"));
    m_Slots.firstSlotBosses().setNameFilter(QStringLiteral("dra"));
    EXPECT_EQ(Filter.count(), 1);
    EXPECT_EQ(namesOf(m_Slots.firstSlotBosses()), (QStringList { "DRA Husk", "Old Dra" }));
    EXPECT_EQ(namesOf(m_Slots.secondSlotBosses()).size(), 5) << "each slot filters its own list";
    EXPECT_EQ(m_Slots.firstSlotBosses().raceIDRoleEnumValue(), 257);
    EXPECT_EQ(m_Slots.firstSlotBosses().assignableBossModel().count(), 5);
}

// A boss chosen in a slot's list stays chosen wherever a new filter puts its row, and is let go once the filter hides
// it.
TEST_F(BossSlotsTabTest, AChosenBossStaysChosenWhereverTheFilterPutsIt)
{
    ASSERT_NO_FATAL_FAILURE(showFiveBossesToChoose());
    QQuickItem* pGrid = m_pGrid;
    QQuickItem* pColumn = m_pColumn;
    QQuickItem* pSelect = m_pSelect;

    // "Eld", the second of the names in exact order.
    ASSERT_NO_FATAL_FAILURE(clickCell(1));
    ASSERT_EQ(pGrid->property("currentIndex").toInt(), 1);
    ASSERT_EQ(pColumn->property("selectedRaceID").toInt(), 5);

    const struct
    {
        const char* filter;
        int row;
        int race;
    } Cases[] = { { "e", 0, 5 }, { "", 1, 5 }, { "dra", -1, 0 }, { "", -1, 0 } };
    for (const auto& Case : Cases) {
        m_Slots.firstSlotBosses().setNameFilter(QString::fromLatin1(Case.filter));
        EXPECT_EQ(pGrid->property("currentIndex").toInt(), Case.row) << Case.filter;
        EXPECT_EQ(pColumn->property("selectedRaceID").toInt(), Case.race) << Case.filter;
        EXPECT_EQ(pSelect->isEnabled(), Case.race != 0) << Case.filter;
    }
}

// The grid makes a cell current on its own once its list fills; before the player picks a boss no cell may look
// chosen while "Select" stays off, and after a pick only the picked boss does.
// A grade's stars light once the kills reach its requirement, in a slot as on the podium: the placed nemesis (4 kills
// against 2, 4 and 6) lights its bronze and silver stars, the boosted bane (12 against 5, 100 and 300) its bronze one.
TEST_F(BossSlotsTabTest, AGradesStarsLightOnceTheKillsReachIt)
{
    bossbestiary::TBossSlotsData Data;
    Data.firstSlot = placedBoss(812, QStringLiteral("Dra Vessel"), 1000);
    Data.boostedSlot = placedBoss(813, QStringLiteral("Thornmother"), 0);
    Data.boostedSlot.details->rarity = bossbestiary::Bane;
    Data.boostedSlot.details->numberOfKills = 12;
    Data.boostedSlot.details->isInBoostedSlot = true;
    m_pBossSession->pBosstiary->setBossSlotsData(Data);
    ASSERT_NO_FATAL_FAILURE(showView());

    const struct
    {
        const char* column;
        const char* stars;
    } Columns[] = {
        { "firstSlotColumn", "lit bronze, lit silver, lit silver, unlit, unlit, unlit" },
        { "boostedColumn", "lit bronze, unlit, unlit, unlit, unlit, unlit" },
    };
    for (const auto& Column : Columns) {
        EXPECT_EQ(starsOf(QString::fromLatin1(Column.column)), Column.stars) << Column.column;
    }

    // More kills light the next grade at once.
    Data.firstSlot.details->numberOfKills = 6;
    m_pBossSession->pBosstiary->setBossSlotsData(Data);
    EXPECT_EQ(
        starsOf(QStringLiteral("firstSlotColumn")), "lit bronze, lit silver, lit silver, lit gold, lit gold, lit gold");
}

TEST_F(BossSlotsTabTest, OnlyAPickedBossLooksChosen)
{
    ASSERT_NO_FATAL_FAILURE(showFiveBossesToChoose());
    // What a cell shows of being chosen: its border and the backdrop behind it.
    const auto lookOf = [](const QQuickItem* pCell) {
        QString Look = pCell->property("border").value<QObject*>()->property("color").value<QColor>().name();
        for (const QQuickItem* pPart : pCell->childItems()) {
            if (pPart->z() < 0) {
                Look += pPart->isVisible() ? QStringLiteral(" backdrop") : QString();
            }
        }
        return Look;
    };
    const auto looksChosen = [&](int Index) { return lookOf(cellAt(Index)) != lookOf(cellAt(4)); };
    m_Window.grabWindow();
    ASSERT_NE(cellAt(4), nullptr);
    for (int Index = 0; Index < 4; ++Index) {
        ASSERT_NE(cellAt(Index), nullptr) << Index;
        EXPECT_FALSE(looksChosen(Index)) << "before any pick, cell " << Index;
    }
    EXPECT_FALSE(m_pSelect->isEnabled());

    ASSERT_NO_FATAL_FAILURE(clickCell(2));
    for (int Index = 0; Index < 4; ++Index) {
        EXPECT_EQ(looksChosen(Index), Index == 2) << "after picking cell 2, cell " << Index;
    }
    EXPECT_TRUE(m_pSelect->isEnabled());
}

} // namespace
