/*
 * Builds sidebar widget controllers against a real QML engine and window, then checks them through
 * their items, the game session's stored options and the game actions they publish. Tables of
 * factory functions let one test body run over many widgets: a case receives the fixture's shared
 * inputs, creates its controller, and the test connects that to the session before reading sizes
 * or sending pointer moves. The session's sidebar options, the battle list rows and the window are
 * shared by all steps of a test, so loops reset the options or move the pointer away between
 * widgets.
 */
#include "ShownWidget.h"
#include "TSpellListTestStorage.h"
#include "TWidgetTestSession.h"
#include "WheelScrolling.h"

#include "gameactions/EGameActionType.h"
#include "qmlcomponents/QuickItemSearch.h"
#include "support/TManualClock.h"

#include "config/widgets/TSidebarOptions.h"
#include "creatures/TBattleListDrawCommand.h"
#include "cyclopedia/analysers/TCreatureTrackerEntry.h"
#include "imbuing/TImbuedObjectInformation.h"
#include "gamewindow/analysers/TBossTrackerWidgetController.h"
#include "gamewindow/analysers/TCreatureTrackerSortProxyModel.h"
#include "gamewindow/analysers/TCreatureTrackerWidgetController.h"
#include "gamewindow/analysers/TDamageInputWidgetController.h"
#include "gamewindow/analysers/THuntingSessionWidgetController.h"
#include "gamewindow/analysers/TImpactWidgetController.h"
#include "gamewindow/analysers/TLootAndWasteWidgetController.h"
#include "gamewindow/analysers/TLootTrackingWidgetController.h"
#include "gamewindow/container/TDepotSearchWidgetController.h"
#include "gamewindow/imbuing/TImbuedObjectsSortFilterProxyModel.h"
#include "gamewindow/imbuing/TImbuementTrackerWidgetController.h"
#include "gamewindow/prey/TPreyWidgetController.h"
#include "gamewindow/questlog/TQuestTrackerWidgetController.h"
#include "gamewindow/pointer/TLenshelpController.h"
#include "gamewindow/pointer/TLenshelpManager.h"
#include "gamewindow/sidebars/TBattleListController.h"
#include "gamewindow/sidebars/TBattleListDataModel.h"
#include "gamewindow/status/TSpellListWidgetController.h"
#include "gamewindow/trade/TPlayerTradeController.h"
#include "qmlcomponents/services/TTooltipAreaQuickItem.h"
#include "support/SeenRect.h"
#include "support/TooltipRest.h"
#include "gamewindow/sidebars/TAnalyticsSelectorWidgetController.h"
#include "gamewindow/sidebars/TVipWidgetController.h"
#include "gamewindow/trade/TNPCTradeController.h"
#include "gameactions/actions/client/TGameActionToggleWidget.h"
#include "gameactions/actions/features/TGameActionOpenStore.h"
#include "input/keyboard/TEventFilterManager.h"
#include "input/keyboard/TMouseInputToGameActionMapper.h"
#include "client/RegisterQmlTypes.h"
#include "player/premium/TPremiumTimeStorage.h"
#include "trade/TNPCTradeProtocolMessageHandler.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <iterator>
#include <memory>
#include <vector>

using namespace zarno::gamewindow;
using zarno::config::TSidebarOptions;

namespace {

// What a case needs from the test: the engine, the window's item and the shared inputs of the widgets manager.
struct TWidgetSurfaceInputs
{
    // Filled by position in the fixture's inputs(), so a new field has to be added in the same
    // place there. The raw pointers refer to objects that the fixture keeps, which is why a widget
    // made from them must not outlive the test.
    QQmlEngine* pEngine = nullptr;
    QQuickItem* pWindowItem = nullptr;
    std::shared_ptr<zarno::input::TMouseInputToGameActionMapper> pMouseInputToGameActionMapper;
    std::shared_ptr<zarno::input::TEventFilterManager> pEventFilterManager;
    TBattleListDataModel* pBattleListRows = nullptr;
    zarno::game::TSpellInfoStorage* pSpells = nullptr;
};

using TCreateWidget = std::function<std::unique_ptr<TSidebarWidgetControllerBase>(const TWidgetSurfaceInputs&)>;

// A creature of the battle list, in view and at full health.
zarno::creatures::TBattleListDrawCommand creatureInView(
    decltype(zarno::creatures::TBattleListDrawCommand::creatureID) Id, const QString& Name)
{
    // Only the fields a row needs here are set; the others keep their defaults. The progress value
    // is a fraction, so 1.0 is a full bar and 0.5 would be half of one.
    zarno::creatures::TBattleListDrawCommand Creature;
    Creature.creatureID = Id;
    Creature.creatureName = Name;
    Creature.healthProgressbarPercent = 1.0F;
    Creature.isInViewport = true;
    return Creature;
}

// A tracked boss whose cooldown runs: its row shows the cooldown icon with its own tooltip.
TCreatureTrackerSortProxyModel* bossWithACooldown()
{
    auto* pProxy = new TCreatureTrackerSortProxyModel();
    zarno::cyclopedia::TCreatureTrackerEntry Boss;
    Boss.raceID = 32;
    Boss.name = QStringLiteral("Gloom Warden");
    Boss.killsForDetails3 = 5;
    // The boss goes in before the cooldown, because the cooldown names its boss by race: the 32 in
    // the pair is the raceID set above. With a different number there the pair would name no boss
    // of this list.
    pProxy->creatureTrackerModel().setItems({ Boss });
    pProxy->creatureTrackerModel().applyBossCooldowns({ { 32, 100 } });
    return pProxy;
}

// Worn objects (one unless asked for more, in the inventory positions from 1 on), each with one imbuement running and
// a free slot, each slot with its own tooltip.
TImbuedObjectsSortFilterProxyModel* anImbuedObject(int Count = 1)
{
    auto* pProxy = new TImbuedObjectsSortFilterProxyModel();
    zarno::imbuing::TImbuementSlotInformation Running;
    Running.isUsed = true;
    Running.name = QStringLiteral("Ember Ward");
    Running.iconId = 7;
    // In milliseconds: 5,400,000 / 1000 / 60 gives 90 minutes left.
    Running.remainingTimeMs = 5'400'000;
    std::vector<zarno::imbuing::TImbuedObjectInformation> Objects;
    // Positions count from 1 and include Count, so a Count of 2 gives objects at positions 1 and
    // 2, and 0 would give an empty list. Each object gets its own copy of the running imbuement
    // followed by a default slot, which stands for the free one.
    for (int Position = 1; Position <= Count; ++Position) {
        zarno::imbuing::TImbuedObjectInformation Object;
        Object.inventoryPosition = Position;
        Object.imbuements = { Running, zarno::imbuing::TImbuementSlotInformation() };
        Objects.push_back(Object);
    }
    pProxy->imbuedObjectsModel().setRows(Objects);
    return pProxy;
}

// Writes one widget's stored size into a character's sidebar options; reading is the same pair of fields.
using TStoreSize = std::function<void(TSidebarOptions&, int ContentHeight, bool Maximized)>;

// Getter and setter are member pointers that must agree on the record type, so pairing the getter
// of one widget with a setter for another record type does not compile. Two widgets that share a
// record type are not told apart this way, so keep the names in a pair matched by hand.
template <typename TOptions>
TStoreSize storeSizeWith(const TOptions& (TSidebarOptions::*Get)() const, void (TSidebarOptions::*Set)(const TOptions&))
{
    return [Get, Set](TSidebarOptions& Options, int ContentHeight, bool Maximized) {
        // A copy is taken because the getter returns a const reference. Only height and state are
        // changed on it, so further fields of a record keep their values, and the change reaches
        // the options through the setter alone.
        TOptions Record = (Options.*Get)();
        Record.contentHeight = ContentHeight;
        Record.contentMaximized = Maximized;
        (Options.*Set)(Record);
    };
}

// One row of the table: how to make the widget and how to write its size into the options. The
// test uses StoreSize twice, first to prepare the stored record and later to build the expected
// one, so both come from the same pair of accessors.
struct TWidgetSurfaceCase
{
    const char* pName;
    TCreateWidget Create;
    TStoreSize StoreSize;
    // A stored content height the widget can take: at least its minimum.
    int StoredHeight = 120;
};

// Builds the table anew on each call, and no widget exists until a case's Create is called. A new
// entry may leave out the last value to get a stored height of 120; the NPC trade widget passes
// 180 instead. The factories capture nothing and take all they need from the inputs, so they can
// be moved into another table and called later.
std::vector<TWidgetSurfaceCase> widgetSurfaceCases()
{
    using TInputs = TWidgetSurfaceInputs;
    return {
        { "vip",
            [](const TInputs& In) {
                return std::make_unique<TVipWidgetController>(
                    In.pMouseInputToGameActionMapper, In.pEngine, In.pWindowItem);
            },
            storeSizeWith(&TSidebarOptions::getVipWidgetOptions, &TSidebarOptions::setVipWidgetOptions) },
        { "prey", [](const TInputs& In) { return std::make_unique<TPreyWidgetController>(In.pWindowItem, In.pEngine); },
            storeSizeWith(&TSidebarOptions::getPreyWidgetOptions, &TSidebarOptions::setPreyWidgetOptions) },
        { "quest tracker",
            [](const TInputs& In) {
                return std::make_unique<TQuestTrackerWidgetController>(In.pWindowItem, In.pEngine);
            },
            storeSizeWith(
                &TSidebarOptions::getQuestTrackerWidgetOptions, &TSidebarOptions::setQuestTrackerWidgetOptions) },
        { "bestiary tracker",
            [](const TInputs& In) {
                return std::make_unique<TCreatureTrackerWidgetController>(In.pWindowItem, In.pEngine,
                    TCreatureTrackerWidgetController::Bestiary, new TCreatureTrackerSortProxyModel());
            },
            storeSizeWith(
                &TSidebarOptions::getBestiaryTrackerWidgetOptions, &TSidebarOptions::setBestiaryTrackerWidgetOptions) },
        { "bosstiary tracker",
            [](const TInputs& In) {
                return std::make_unique<TCreatureTrackerWidgetController>(
                    In.pWindowItem, In.pEngine, TCreatureTrackerWidgetController::Bosstiary, bossWithACooldown());
            },
            storeSizeWith(&TSidebarOptions::getBosstiaryTrackerWidgetOptions,
                &TSidebarOptions::setBosstiaryTrackerWidgetOptions) },
        { "boss cooldowns",
            [](const TInputs& In) {
                return std::make_unique<TBossTrackerWidgetController>(
                    In.pWindowItem, In.pEngine, In.pEventFilterManager);
            },
            storeSizeWith(
                &TSidebarOptions::getBossTrackerWidgetOptions, &TSidebarOptions::setBossTrackerWidgetOptions) },
        { "loot tracker",
            [](const TInputs& In) {
                return std::make_unique<TLootTrackingWidgetController>(In.pWindowItem, In.pEngine);
            },
            storeSizeWith(
                &TSidebarOptions::getLootTrackerWidgetOptions, &TSidebarOptions::setLootTrackerWidgetOptions) },
        { "loot analyser",
            [](const TInputs& In) {
                return std::make_unique<TLootAndWasteWidgetController>(
                    TLootAndWasteWidgetController::Loot, In.pWindowItem, In.pEngine);
            },
            storeSizeWith(
                &TSidebarOptions::getLootAnalyserWidgetOptions, &TSidebarOptions::setLootAnalyserWidgetOptions) },
        { "waste analyser",
            [](const TInputs& In) {
                return std::make_unique<TLootAndWasteWidgetController>(
                    TLootAndWasteWidgetController::Waste, In.pWindowItem, In.pEngine);
            },
            storeSizeWith(
                &TSidebarOptions::getWasteAnalyserWidgetOptions, &TSidebarOptions::setWasteAnalyserWidgetOptions) },
        { "impact analyser",
            [](const TInputs& In) { return std::make_unique<TImpactWidgetController>(In.pWindowItem, In.pEngine); },
            storeSizeWith(
                &TSidebarOptions::getImpactAnalyserWidgetOptions, &TSidebarOptions::setImpactAnalyserWidgetOptions) },
        { "damage input analyser",
            [](const TInputs& In) {
                return std::make_unique<TDamageInputWidgetController>(In.pWindowItem, In.pEngine);
            },
            storeSizeWith(&TSidebarOptions::getDamageInputAnalyserWidgetOptions,
                &TSidebarOptions::setDamageInputAnalyserWidgetOptions) },
        { "hunting session analyser",
            [](const TInputs& In) {
                return std::make_unique<THuntingSessionWidgetController>(In.pWindowItem, In.pEngine, nullptr);
            },
            storeSizeWith(&TSidebarOptions::getHuntingSessionAnalyserWidgetOptions,
                &TSidebarOptions::setHuntingSessionAnalyserWidgetOptions) },
        { "imbuement tracker",
            [](const TInputs& In) {
                return std::make_unique<TImbuementTrackerWidgetController>(
                    In.pWindowItem, In.pEngine, anImbuedObject());
            },
            storeSizeWith(&TSidebarOptions::getImbuementTrackerWidgetOptions,
                &TSidebarOptions::setImbuementTrackerWidgetOptions) },
        { "NPC trade",
            [](const TInputs& In) {
                return std::make_unique<TNPCTradeController>(
                    In.pWindowItem, In.pEngine, In.pEventFilterManager, nullptr);
            },
            storeSizeWith(&TSidebarOptions::getNpcTradeOptions, &TSidebarOptions::setNpcTradeOptions), 180 },
        { "depot search",
            [](const TInputs& In) {
                return std::make_unique<TDepotSearchWidgetController>(
                    In.pMouseInputToGameActionMapper, In.pEventFilterManager, nullptr, In.pWindowItem, In.pEngine);
            },
            storeSizeWith(
                &TSidebarOptions::getDepotSearchWidgetOptions, &TSidebarOptions::setDepotSearchWidgetOptions) },
    };
}

// Every widget with a lens help: those above and those whose sizes are kept elsewhere.
std::vector<std::pair<const char*, TCreateWidget>> lenshelpWidgetCases()
{
    using TInputs = TWidgetSurfaceInputs;
    std::vector<std::pair<const char*, TCreateWidget>> Cases;
    // The table returned here lives until the loop ends, and the loop variable is a non-const
    // reference, so the factories can be moved out of it instead of copied. The names are string
    // literals and stay valid after the table is gone.
    for (auto& Case : widgetSurfaceCases()) {
        Cases.emplace_back(Case.pName, std::move(Case.Create));
    }
    Cases.emplace_back("battle list", [](const TInputs& In) -> std::unique_ptr<TSidebarWidgetControllerBase> {
        return std::make_unique<TBattleListController>(
            1, In.pMouseInputToGameActionMapper, In.pBattleListRows, In.pWindowItem, In.pEngine);
    });
    Cases.emplace_back("analytics selector", [](const TInputs& In) -> std::unique_ptr<TSidebarWidgetControllerBase> {
        return std::make_unique<TAnalyticsSelectorWidgetController>(In.pWindowItem, In.pEngine);
    });
    Cases.emplace_back("player trade", [](const TInputs& In) -> std::unique_ptr<TSidebarWidgetControllerBase> {
        return std::make_unique<TPlayerTradeController>(In.pWindowItem, In.pEngine);
    });
    Cases.emplace_back("spell list", [](const TInputs& In) -> std::unique_ptr<TSidebarWidgetControllerBase> {
        return std::make_unique<TSpellListWidgetController>(In.pSpells, In.pWindowItem, In.pEngine);
    });
    return Cases;
}

// A place of a widget where something of its own takes the pointer.
struct THoverPlace
{
    QQuickItem* pItem;
    QPoint point;
};

// Where the widget's own rows and buttons take the pointer: the middles of its tooltip areas and hover areas that the
// player sees, the header's buttons among them.
std::vector<THoverPlace> ownHoverPlaces(QQuickItem* pWidget)
{
    std::vector<THoverPlace> Places;
    const auto Areas = zarno::qmlcomponents::findDescendantItemsOfClass(
        pWidget, { QStringLiteral("zarno::qmlcomponents::TTooltipAreaQuickItem"), QStringLiteral("QQuickMouseArea") });
    for (QQuickItem* pArea : Areas) {
        // The point is taken from the part that is seen, in scene coordinates, because mouse
        // events are sent to window positions. The minimum of 2 keeps the rounded middle inside: a
        // strip from x 10 to 11 has its middle at 10.5, which rounds to 11 and falls off its edge,
        // while one from 10 to 12 gives 11.
        const QRectF Seen = testsupport::seenSceneRect(pArea);
        if (pArea->isVisible() && pArea->isEnabled() && pArea->acceptHoverEvents() && Seen.width() >= 2
            && Seen.height() >= 2) {
            Places.push_back({ pArea, Seen.center().toPoint() });
        }
    }
    return Places;
}

// Describes an item for a failure message, since many hover areas have no object name. The walk
// starts at the item, goes up through its parents and stops after two names; prepending puts the
// outer one first. An unnamed mouse area in "row" inside "list" reads "QQuickMouseArea list/row".
// Without any name only the class and a space remain.
QString nameOf(const QQuickItem* pItem)
{
    QStringList Names;
    for (const QQuickItem* pStep = pItem; pStep != nullptr && Names.size() < 2; pStep = pStep->parentItem()) {
        if (!pStep->objectName().isEmpty()) {
            Names.prepend(pStep->objectName());
        }
    }
    return QString::fromLatin1(pItem->metaObject()->className()) + QLatin1Char(' ') + Names.join(QLatin1Char('/'));
}

// Googletest makes a new fixture for each test, so rows, options and window state do not carry
// over from one test to the next. Members are destroyed in reverse order: the spells and rows go
// first, the engine last. The widgets are locals of the test bodies and are gone before that.
class WidgetSurfacesTest : public ::testing::Test
{
protected:
    // Runs once before the first test of the suite. The QML types have to be registered before a
    // document that uses them is loaded, and loading starts as soon as a test creates a widget.
    static void SetUpTestSuite() { zarno::qmlcomponents::registerQmlTypes(); }

    void SetUp() override { m_pSession->giveCharacterConfiguration(); }

    // Every call makes a new mouse mapper, while the event filter manager, the rows and the spells
    // are the same objects each time. Rows that a test puts into m_BattleListRows are therefore
    // seen by each battle list it creates afterwards.
    TWidgetSurfaceInputs inputs()
    {
        return { &m_Engine, m_Window.contentItem(), std::make_shared<zarno::input::TMouseInputToGameActionMapper>(),
            m_pEventFilterManager, &m_BattleListRows, &m_Spells };
    }

    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    std::shared_ptr<zarno::input::TEventFilterManager> m_pEventFilterManager
        = std::make_shared<zarno::input::TEventFilterManager>(nullptr, nullptr, nullptr);
    std::shared_ptr<gamewindowtest::TWidgetTestSession> m_pSession
        = std::make_shared<gamewindowtest::TWidgetTestSession>();
    TBattleListDataModel m_BattleListRows;
    gamewindowtest::TSpellListTestStorage m_Spells { { { 1, QStringLiteral("Quiet Mending"), 2 } } };
};

// Turns the complete options into one string, so a single comparison covers the records of all
// widgets and a failure prints both sides. A widget that wrote into another widget's record would
// show up as a difference.
std::string optionsJson(const TSidebarOptions& Options)
{
    return QJsonDocument(Options.toJson()).toJson(QJsonDocument::Compact).toStdString();
}

} // namespace

// Every widget: its document loads and knows its controller, the stored size comes back minimized, maximizing
// restores it, and a save writes exactly the widget's own record, nobody else's.
TEST_F(WidgetSurfacesTest, EachWidgetLoadsAppliesAndSavesOnlyItsOwnStoredSize)
{
    for (const auto& Case : widgetSurfaceCases()) {
        SCOPED_TRACE(Case.pName);
        const auto pWidget = Case.Create(inputs());
        auto* pItem = pWidget->widgetQuickItem();
        ASSERT_NE(pItem, nullptr);
        EXPECT_EQ(pItem->property("widgetController").value<QObject*>(), pWidget.get());
        EXPECT_FALSE(pItem->property("caption").toString().isEmpty());

        auto& Options = *m_pSession->pSidebarOptions;
        // All cases of the loop share the session's options. Without this reset the record of the
        // previous widget would still be there, and the comparison with defaults plus one record
        // would fail from the second case on.
        Options.fromJson(TSidebarOptions().toJson());
        const int Height = Case.StoredHeight;
        // Has to come before the widget is connected, since the checks after the connection expect
        // it to have taken this size and state. Storing it as minimized lets the next steps read
        // the height without content first.
        Case.StoreSize(Options, Height, false);
        pWidget->connectToGameSession(m_pSession);
        // Still minimized, so this is the height of the widget without its content. It is measured
        // rather than written down, because widgets may differ in it. With 20 here and a stored
        // 120, both the maximized height and the height after maximizing must be 140.
        const int MinimizedHeight = pItem->property("height").toInt();
        EXPECT_FALSE(pWidget->isMaximized());
        EXPECT_EQ(pWidget->maximizedContentHeight(), Height);
        EXPECT_EQ(pItem->property("maximizedHeight").toInt(), Height + MinimizedHeight);

        pWidget->setMaximized(true);
        EXPECT_EQ(pItem->property("height").toInt(), Height + MinimizedHeight);
        pWidget->saveWidgetOptions();
        // The expected options go through the same steps as the real ones: defaults read from
        // JSON, then this widget's record, now maximized. Equality then proves both that the
        // record was saved and that nothing else was touched.
        TSidebarOptions Expected;
        Expected.fromJson(TSidebarOptions().toJson());
        Case.StoreSize(Expected, Height, true);
        EXPECT_EQ(optionsJson(Options), optionsJson(Expected));

        // Without a session the widget keeps nothing and saving writes nowhere.
        pWidget->connectToGameSession(nullptr);
        pWidget->saveWidgetOptions();
        EXPECT_EQ(optionsJson(Options), optionsJson(Expected));
    }
}

// In lens-help mode the widget's help shows wherever the pointer is on the widget, over the rows and buttons with
// hover of their own too; out of it, those rows and buttons show their own tooltips again.
TEST_F(WidgetSurfacesTest, InLensHelpEveryPlaceOfAWidgetShowsItsHelpAndOutOfItTheRowsTheirOwnTooltips)
{
    m_BattleListRows.updateDrawCommands({ creatureInView(7, QStringLiteral("Ashen Prowler")) });
    // Room for the help box beside the widget, as in the game window.
    m_Window.resize(700, 420);
    m_Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_Window));
    zarno::qmlcomponents::TLenshelpManager Lenshelp(&m_Engine, m_Window.contentItem());
    // A resting place near the bottom right corner of the 700 by 420 window, 10 pixels from either
    // edge. Going there before each place makes the next move enter the area anew, so a help or
    // tooltip from the previous place cannot pass for the new one.
    const QPoint Away(690, 410);

    for (const auto& [pName, Create] : lenshelpWidgetCases()) {
        SCOPED_TRACE(pName);
        const auto pWidget = Create(inputs());
        pWidget->connectToGameSession(m_pSession);
        QQuickItem* pItem = pWidget->widgetQuickItem();
        ASSERT_NE(pItem, nullptr);
        // A sidebar would place the widget; here it stands alone in the window, as tall as its most.
        pItem->setParentItem(m_Window.contentItem());
        // Capped at 400 to fit the window's height of 420: a widget with a maximum of 250 gets
        // 250, one with 900 gets 400. A tall widget brings more of its rows into view, and so more
        // places to hover.
        pItem->setProperty("widgetHeight", std::min(400, pItem->property("maxHeight").toInt()));
        const auto Spots = zarno::qmlcomponents::findDescendantItemsOfClass(
            pItem, { QStringLiteral("zarno::qmlcomponents::TLenshelpQuickItem") });
        // Exactly one help item per widget is required, because its caption is what every place
        // below is compared with.
        ASSERT_EQ(Spots.size(), 1);
        const QString Caption = Spots[0]->property("caption").toString();
        EXPECT_FALSE(Caption.isEmpty());
        // Rendering a frame makes the scene graph finish pending layout work. The places are
        // computed from item positions, which could still be those from before the new height
        // otherwise.
        m_Window.grabWindow();

        Lenshelp.enableLenshelp();
        // Collected once and used for both passes, so the places that had to show the help are the
        // same ones that must show their own tooltips afterwards.
        const std::vector<THoverPlace> Places = ownHoverPlaces(pItem);
        for (const THoverPlace& Place : Places) {
            QTest::mouseMove(&m_Window, Away);
            QTest::mouseMove(&m_Window, Place.point);
            EXPECT_TRUE(Lenshelp.controller().lenshelpVisible()) << qPrintable(nameOf(Place.pItem));
            EXPECT_EQ(Lenshelp.controller().caption(), Caption) << qPrintable(nameOf(Place.pItem));
        }
        EXPECT_GE(Places.size(), 2U) << "the header's buttons at least";
        QTest::mouseMove(&m_Window, Away);
        Lenshelp.disableLenshelp();

        for (const THoverPlace& Place : Places) {
            auto* pArea = qobject_cast<zarno::qmlcomponents::TTooltipAreaQuickItem*>(Place.pItem);
            // Plain mouse areas and tooltip areas with an empty text have nothing of their own to
            // show, so only the help pass applies to them.
            if (pArea == nullptr || pArea->property("text").toString().isEmpty()) {
                continue;
            }
            QTest::mouseMove(&m_Window, Away);
            QTest::mouseMove(&m_Window, Place.point);
            // Tooltips appear after a delay. The helper lets it run out, so the check right after
            // it expects the tooltip to be visible already.
            testsupport::elapseTooltipDelays(pItem);
            EXPECT_TRUE(pArea->tooltipVisible()) << qPrintable(nameOf(Place.pItem));
        }
        // The widget is destroyed at the end of this round. Taking the pointer off it first lets
        // the next widget start without the pointer over it.
        QTest::mouseMove(&m_Window, Away);
    }
}

// The widgets whose rows do not follow a drag scroll with the wheel, shown at their smallest, where their rows run
// past the bottom: the hunting session analyser, the imbuement tracker with two objects and the battle list with
// twelve creatures (the damage input analyser's test gives it figures of its own).
TEST_F(WidgetSurfacesTest, TheWheelScrollsTheWidgetsThatDoNotFollowADrag)
{
    std::vector<zarno::creatures::TBattleListDrawCommand> Creatures;
    // The ids run from 1 to 12 and also go into the names, so no two rows are alike. Twelve rows
    // are meant to be more than the list can show at its minimum height; with only a few there
    // would be nothing to scroll.
    for (quint32 Id = 1; Id <= 12; ++Id) {
        Creatures.push_back(creatureInView(Id, QStringLiteral("Moss Crawler %1").arg(Id)));
    }
    m_BattleListRows.updateDrawCommands(Creatures);
    using TInputs = TWidgetSurfaceInputs;
    const struct
    {
        const char* pName;
        TCreateWidget Create;
        // The object name of the item that scrolls inside the widget. It is looked up in the
        // loaded document, so renaming the item there means changing it here too.
        const char* pList;
    } Cases[] = {
        { "hunting session analyser",
            [](const TInputs& In) {
                return std::make_unique<THuntingSessionWidgetController>(In.pWindowItem, In.pEngine, nullptr);
            },
            "huntingSessionScroller" },
        { "imbuement tracker",
            [](const TInputs& In) {
                return std::make_unique<TImbuementTrackerWidgetController>(
                    In.pWindowItem, In.pEngine, anImbuedObject(2));
            },
            "imbuedObjects" },
        { "battle list",
            [](const TInputs& In) {
                return std::make_unique<TBattleListController>(
                    1, In.pMouseInputToGameActionMapper, In.pBattleListRows, In.pWindowItem, In.pEngine);
            },
            "battleListRows" },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.pName);
        const auto pWidget = Case.Create(inputs());
        pWidget->connectToGameSession(m_pSession);
        QQuickItem* pItem = pWidget->widgetQuickItem();
        // Set before the widget is shown, so it is laid out at its minimum from the start. A
        // larger height could fit all rows, and the wheel would then have nothing to move.
        pItem->setProperty("widgetHeight", pItem->property("minHeight"));
        // A fatal failure inside a helper function leaves only that helper. The macro passes it on
        // and ends the test, so the wheel is not tried on a widget that could not be shown.
        ASSERT_NO_FATAL_FAILURE(gamewindowtest::showWidgetInWindow(pItem, m_Window));
        ASSERT_NO_FATAL_FAILURE(gamewindowtest::expectWheelScrollsUndraggableList(
            m_Window, zarno::qmlcomponents::findDescendantItem(pItem, QString::fromLatin1(Case.pList))));
    }
}

// The battle list's mouse area lies above its rows and takes their hover: a name cut short still shows in full once
// the pointer rests on it, and goes as soon as the pointer moves on.
TEST_F(WidgetSurfacesTest, ABattleListNameCutShortShowsInFullOnceThePointerRestsOnIt)
{
    const auto Long = creatureInView(7, QStringLiteral("Thornmother of the Deep Bramble Hollows"));
    const auto Short = creatureInView(8, QStringLiteral("Moss Crawler"));
    m_BattleListRows.updateDrawCommands({ Long, Short });
    m_Window.resize(700, 420);
    m_Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_Window));
    const TWidgetSurfaceInputs In = inputs();
    TBattleListController List(1, In.pMouseInputToGameActionMapper, In.pBattleListRows, In.pWindowItem, In.pEngine);
    List.connectToGameSession(m_pSession);
    QQuickItem* pItem = List.widgetQuickItem();
    ASSERT_NE(pItem, nullptr);
    pItem->setParentItem(m_Window.contentItem());
    m_Window.grabWindow();

    QQuickItem* pLongName = nullptr;
    QQuickItem* pShortName = nullptr;
    // Both rows use the same object name, so they are told apart by text: the name equal to the
    // short creature's goes to pShortName, any other to pLongName. This way the test does not
    // depend on the order in which the list sorts its rows.
    for (QQuickItem* pName : zarno::qmlcomponents::findDescendantItems(pItem, QStringLiteral("creatureName"))) {
        (pName->property("text").toString() == Short.creatureName ? pShortName : pLongName) = pName;
    }
    ASSERT_NE(pLongName, nullptr);
    ASSERT_NE(pShortName, nullptr);
    // The checks below only mean something if the widget's width really cuts the first name and
    // leaves the second whole. If a font or width change breaks that, the test stops here instead
    // of failing later with a misleading message.
    ASSERT_TRUE(pLongName->property("truncated").toBool());
    ASSERT_FALSE(pShortName->property("truncated").toBool());
    // Looks only at the direct children of the name and gives the first tooltip area, or null if
    // there is none. The callers assert on null before they use the result.
    const auto tooltipOf = [](QQuickItem* pName) -> zarno::qmlcomponents::TTooltipAreaQuickItem* {
        for (QQuickItem* pChild : pName->childItems()) {
            if (auto* pTooltip = qobject_cast<zarno::qmlcomponents::TTooltipAreaQuickItem*>(pChild)) {
                return pTooltip;
            }
        }
        return nullptr;
    };
    auto* pLongTooltip = tooltipOf(pLongName);
    auto* pShortTooltip = tooltipOf(pShortName);
    ASSERT_NE(pLongTooltip, nullptr);
    ASSERT_NE(pShortTooltip, nullptr);
    // X counts from the left edge of the name and may be negative: -8 is a point 8 pixels to the
    // left of it, still within the same row. The height is always the middle of the name, and the
    // result is in scene coordinates for the mouse events.
    const auto middleOf = [](QQuickItem* pName, qreal X) {
        return pName->mapToScene(QPointF(X, pName->height() / 2)).toPoint();
    };
    const QPoint Away(690, 410);

    struct TRest
    {
        const char* place;
        QPoint point;
        bool longShown;
    };
    // One place for each outcome: a cut name shows its tooltip, while the outfit in the same row
    // and a name that fits show none. The first two entries are used again by index after the
    // loop, so their order matters.
    const TRest Rests[] = {
        { "on the name cut short", middleOf(pLongName, pLongName->width() / 2), true },
        { "on the outfit beside it", middleOf(pLongName, -8), false },
        { "on a name shown whole", middleOf(pShortName, pShortName->width() / 2), false },
    };
    for (const TRest& Rest : Rests) {
        SCOPED_TRACE(Rest.place);
        QTest::mouseMove(&m_Window, Away);
        QTest::mouseMove(&m_Window, Rest.point);
        testsupport::elapseTooltipDelays(pItem);
        EXPECT_EQ(pLongTooltip->tooltipVisible(), Rest.longShown);
        EXPECT_FALSE(pShortTooltip->tooltipVisible());
    }
    // Shown, then the pointer moves on within the row: the full name goes at once.
    QTest::mouseMove(&m_Window, Away);
    QTest::mouseMove(&m_Window, Rests[0].point);
    testsupport::elapseTooltipDelays(pItem);
    ASSERT_TRUE(pLongTooltip->tooltipVisible());
    // No delay is run out after this move, unlike in the loop above. The tooltip has to be gone as
    // a direct result of the move, not after some time.
    QTest::mouseMove(&m_Window, Rests[1].point);
    EXPECT_FALSE(pLongTooltip->tooltipVisible());
}

// Calls the selector's click handlers directly and reads the actions it publishes. The hunting
// session is handled apart from the other eight buttons, because what its click publishes depends
// on the player's premium state.
TEST_F(WidgetSurfacesTest, TheSelectorsButtonsToggleTheirAnalysersAndTheHuntingSessionNeedsPremium)
{
    TAnalyticsSelectorWidgetController Selector(m_Window.contentItem(), &m_Engine);
    std::vector<std::shared_ptr<zarno::input::IGameAction>> Published;
    QObject::connect(&Selector, &TSidebarWidgetControllerBase::publishGameAction,
        [&Published](std::shared_ptr<zarno::input::IGameAction> pAction) { Published.push_back(pAction); });
    // Looks at the latest action only and gives -1 when that is not a toggle, which matches none
    // of the expected ids. The list must not be empty when this is called, so each caller asserts
    // that first.
    const auto toggledType = [&Published]() -> int {
        const auto pToggle = std::dynamic_pointer_cast<zarno::input::TGameActionToggleWidget>(Published.back());
        return pToggle ? pToggle->widgetId() : -1;
    };

    // The ids are plain numbers, so a renumbered widget type makes this test fail instead of
    // passing unnoticed. They are all different, which the loop relies on: it does not clear the
    // list, and a click that published nothing would leave the previous action last, with an id
    // that does not match.
    const std::vector<std::pair<void (TAnalyticsSelectorWidgetController::*)(), int>> Buttons = {
        { &TAnalyticsSelectorWidgetController::lootTrackerButtonClicked, 14 },
        { &TAnalyticsSelectorWidgetController::lootAnalyserButtonClicked, 16 },
        { &TAnalyticsSelectorWidgetController::wasteAnalyserButtonClicked, 17 },
        { &TAnalyticsSelectorWidgetController::impactAnalyserButtonClicked, 18 },
        { &TAnalyticsSelectorWidgetController::damageInputAnalyserButtonClicked, 19 },
        { &TAnalyticsSelectorWidgetController::progressAnalyserButtonClicked, 15 },
        { &TAnalyticsSelectorWidgetController::partyHuntAnalyserButtonClicked, 22 },
        { &TAnalyticsSelectorWidgetController::bossTrackerButtonClicked, 13 },
    };
    for (const auto& [Click, Type] : Buttons) {
        (Selector.*Click)();
        ASSERT_FALSE(Published.empty());
        EXPECT_EQ(toggledType(), Type);
        EXPECT_EQ(Published.back()->type(), zarno::input::GAMEACTION_ToggleWidget);
    }

    // No premium storage, then a free player: the store's premium time category, never the widget.
    zarno::store::TStoreOpenParameters StoreTarget;
    StoreTarget.kind = 1;
    StoreTarget.categoryKind = 0;
    const auto pPremium
        = std::make_shared<zarno::game::TPremiumTimeStorage>(std::make_shared<testsupport::TManualClock>());
    // The storage is handed over at the end of the round, so the first round clicks without one
    // and the second with one that has no premium time yet. Both must give the same single store
    // action and leave isPremium() false.
    for (int Attempt = 0; Attempt < 2; ++Attempt) {
        Published.clear();
        Selector.huntingSessionAnalyserButtonClicked();
        ASSERT_EQ(Published.size(), 1U);
        const auto pStore = std::dynamic_pointer_cast<zarno::input::TGameActionOpenStore>(Published[0]);
        ASSERT_NE(pStore, nullptr);
        EXPECT_EQ(pStore->parameters(), StoreTarget);
        EXPECT_FALSE(Selector.isPremium());
        Selector.setPremiumTimeStorage(pPremium);
    }

    // Created only after the storage has been handed over, so the count of 1 belongs to the change
    // of premium time below and not to the handover.
    QSignalSpy PremiumChanged(&Selector, &TAnalyticsSelectorWidgetController::premiumTimeChanged);
    pPremium->setPremiumTime(true, 0);
    EXPECT_EQ(PremiumChanged.count(), 1);
    ASSERT_TRUE(Selector.isPremium());
    Published.clear();
    Selector.huntingSessionAnalyserButtonClicked();
    ASSERT_EQ(Published.size(), 1U);
    EXPECT_EQ(toggledType(), 20);
}

TEST_F(WidgetSurfacesTest, TheSelectorLightsExactlyTheButtonOfAVisibleAnalyser)
{
    TAnalyticsSelectorWidgetController Selector(m_Window.contentItem(), &m_Engine);
    const std::vector<std::pair<EWidgetType, const char*>> Flags = {
        { BOSS_COOLDOWNS, "bossTrackerVisible" },
        { LOOT_TRACKER, "lootTrackerVisible" },
        { XP_ANALYSER, "progressAnalyserVisible" },
        { LOOT_ANALYSER, "lootAnalyserVisible" },
        { WASTE_ANALYSER, "wasteAnalyserVisible" },
        { IMPACT_ANALYSER, "impactAnalyserVisible" },
        { DAMAGE_INPUT_ANALYSER, "damageInputAnalyserVisible" },
        { HUNTING_SESSION_ANALYSER, "huntingSessionAnalyserVisible" },
        { PARTY_HUNT_ANALYSER, "partyHuntAnalyserVisible" },
    };
    // Reads the flags by property name, as the QML document does, and lists those that are set.
    // Comparing that list with a single name proves two things at once: the right flag is on, and
    // none of the other eight is.
    const auto litFlags = [&Selector, &Flags]() {
        QStringList Lit;
        for (const auto& Flag : Flags) {
            if (Selector.property(Flag.second).toBool()) {
                Lit.append(QString::fromLatin1(Flag.second));
            }
        }
        return Lit;
    };
    QSignalSpy Changed(&Selector, &TAnalyticsSelectorWidgetController::widgetVisibilityChanged);
    for (const auto& Flag : Flags) {
        SCOPED_TRACE(Flag.second);
        Selector.onWidgetVisible(Flag.first);
        EXPECT_EQ(litFlags(), QStringList { QString::fromLatin1(Flag.second) });
        Selector.onWidgetHidden(Flag.first);
        EXPECT_TRUE(litFlags().isEmpty());
    }
    // Nine widgets, each reported visible once and hidden once, give 18 signals.
    EXPECT_EQ(Changed.count(), 2 * static_cast<int>(Flags.size()));

    // Widgets without a button of the selector (the selector itself among them) change no flag, but each report is
    // still announced.
    Changed.clear();
    for (const auto Other : { SKILLS, VIP, ANALYTICS_SELECTOR, IMBUEMENT_TRACKER }) {
        Selector.onWidgetVisible(Other);
    }
    EXPECT_EQ(Changed.count(), 4);
    EXPECT_TRUE(litFlags().isEmpty());
}

// The buttons' height is fixed, so the saved record keeps the maximized state only (its height is always 0), and a
// save that changes nothing leaves the options silent.
TEST_F(WidgetSurfacesTest, TheSelectorSavesOnlyItsMaximizedStateAndStaysSilentWhenNothingChanged)
{
    TAnalyticsSelectorWidgetController Selector(m_Window.contentItem(), &m_Engine);
    auto& Options = *m_pSession->pSidebarOptions;
    Options.fromJson(TSidebarOptions().toJson());
    // Stored before connecting, so the selector starts minimized with height 0. That is also what
    // it would save, which makes the first save below one that changes nothing.
    Options.setAnalyticsSelectorWidgetOptions({ 0, false });
    Selector.connectToGameSession(m_pSession);
    EXPECT_FALSE(Selector.isMaximized());

    // The spy starts after the record has been prepared, so that write is not counted. From here
    // on, the first save must add no signal and the save after maximizing exactly one.
    QSignalSpy Changed(&Options, &TSidebarOptions::analyticsSelectorWidgetOptionsChanged);
    Selector.saveWidgetOptions();
    EXPECT_EQ(Changed.count(), 0);

    Selector.setMaximized(true);
    Selector.saveWidgetOptions();
    EXPECT_EQ(Changed.count(), 1);
    EXPECT_EQ(Options.getAnalyticsSelectorWidgetOptions(), (zarno::config::TSidebarWidgetOptions { 0, true }));

    // A record that another client version wrote with a height loses it on the next save.
    Options.setAnalyticsSelectorWidgetOptions({ 140, true });
    Selector.saveWidgetOptions();
    EXPECT_EQ(Options.getAnalyticsSelectorWidgetOptions(), (zarno::config::TSidebarWidgetOptions { 0, true }));
}

// The view: its caption, the nine buttons top to bottom, each checked while its widget is open, and the hunting
// session button as a blue picture without text for a player without premium.
TEST_F(WidgetSurfacesTest, TheSelectorsViewListsItsButtonsInOrderAndLocksTheHuntingSessionWithoutPremium)
{
    TAnalyticsSelectorWidgetController Selector(m_Window.contentItem(), &m_Engine);
    auto* pItem = Selector.widgetQuickItem();
    EXPECT_EQ(pItem->property("caption").toString(), qtTrId("cyclopedia_analytics_caption"));
    // Order and Texts belong together by index: the button at position 3 is the impact analyser's,
    // and so is the text at position 3. A button added to one list needs its entry at the same
    // position in the other.
    const char* const Order[] = { "huntingSessionAnalyserButton", "lootAnalyserButton", "wasteAnalyserButton",
        "impactAnalyserButton", "damageInputAnalyserButton", "progressAnalyserButton", "lootTrackerButton",
        "partyHuntAnalyserButton", "bossTrackerButton" };
    const char* const Texts[] = { "cyclopedia_open_hunting_session_analyser", "cyclopedia_open_loot_analyser",
        "cyclopedia_open_waste_analyser", "cyclopedia_open_impact_analyser", "cyclopedia_open_damageinput_analyser",
        "cyclopedia_open_progress_analyser", "cyclopedia_open_loot_tracker", "cyclopedia_open_party_hunt_analyser",
        "cyclopedia_open_boss_tracker" };
    auto* pFirst = zarno::qmlcomponents::findItemOrDescendant(pItem, QString::fromLatin1(Order[0]));
    ASSERT_NE(pFirst, nullptr);
    QStringList Shown;
    // Takes the children of the first button's parent in their item order and skips those without
    // a name. A further named item among the buttons, or two buttons swapped, makes this list
    // differ from the expected one.
    for (QQuickItem* pChild : pFirst->parentItem()->childItems()) {
        if (!pChild->objectName().isEmpty()) {
            Shown.append(pChild->objectName());
        }
    }
    QStringList Expected;
    for (size_t Index = 0; Index < std::size(Order); ++Index) {
        Expected.append(QString::fromLatin1(Order[Index]));
        auto* pButton = zarno::qmlcomponents::findItemOrDescendant(pItem, QString::fromLatin1(Order[Index]));
        ASSERT_NE(pButton, nullptr);
        EXPECT_TRUE(pButton->property("checkable").toBool());
        // Position 0 is the hunting session button, which has no text while the player lacks
        // premium. Its text is checked further down, before and after premium is given.
        if (Index > 0) {
            EXPECT_EQ(pButton->property("text").toString(), qtTrId(Texts[Index]));
        }
    }
    EXPECT_EQ(Shown, Expected) << "the buttons top to bottom";

    auto* pHunting = zarno::qmlcomponents::findItemOrDescendant(pItem, QStringLiteral("huntingSessionAnalyserButton"));
    auto* pPicture = zarno::qmlcomponents::findItemOrDescendant(pHunting, QStringLiteral("premiumPicture"));
    ASSERT_NE(pPicture, nullptr);
    EXPECT_TRUE(pHunting->property("text").toString().isEmpty());
    EXPECT_TRUE(pPicture->isVisible());
    EXPECT_EQ(pHunting->property("tooltip").toString(), qtTrId("cyclopedia_hunting_analyser_premium_only"));
    const auto pPremium
        = std::make_shared<zarno::game::TPremiumTimeStorage>(std::make_shared<testsupport::TManualClock>());
    // Premium is set before the selector gets the storage, so the view has to update from the
    // handover itself. The opposite order, a change in a storage already handed over, is covered
    // by the test of the buttons' actions.
    pPremium->setPremiumTime(true, 0);
    Selector.setPremiumTimeStorage(pPremium);
    EXPECT_EQ(pHunting->property("text").toString(), qtTrId("cyclopedia_open_hunting_session_analyser"));
    EXPECT_FALSE(pPicture->isVisible());

    auto* pLoot = zarno::qmlcomponents::findItemOrDescendant(pItem, QStringLiteral("lootAnalyserButton"));
    EXPECT_FALSE(pLoot->property("checked").toBool());
    Selector.onWidgetVisible(LOOT_ANALYSER);
    EXPECT_TRUE(pLoot->property("checked").toBool());
    // A click asks for the toggle; the button stays checked until the framework reports the widget hidden.
    QMetaObject::invokeMethod(pLoot, "clicked");
    EXPECT_TRUE(pLoot->property("checked").toBool());
    Selector.onWidgetHidden(LOOT_ANALYSER);
    EXPECT_FALSE(pLoot->property("checked").toBool());
}

// Starts at the button in the loaded document instead of calling the controller's method, so it
// also covers the connection between the two. A handler missing in the document would leave the
// list of actions empty here, although the test that calls the methods directly still passed.
TEST_F(WidgetSurfacesTest, TheSelectorsButtonsInItsDocumentReachTheController)
{
    TAnalyticsSelectorWidgetController Selector(m_Window.contentItem(), &m_Engine);
    std::vector<std::shared_ptr<zarno::input::IGameAction>> Published;
    QObject::connect(&Selector, &TSidebarWidgetControllerBase::publishGameAction,
        [&Published](std::shared_ptr<zarno::input::IGameAction> pAction) { Published.push_back(pAction); });
    auto* pButton
        = zarno::qmlcomponents::findItemOrDescendant(Selector.widgetQuickItem(), QStringLiteral("bossTrackerButton"));
    ASSERT_NE(pButton, nullptr);
    // Emits the button's signal by name, without a mouse event, so the window need not be shown
    // and the button's position does not matter.
    QMetaObject::invokeMethod(pButton, "clicked");
    ASSERT_EQ(Published.size(), 1U);
    const auto pToggle = std::dynamic_pointer_cast<zarno::input::TGameActionToggleWidget>(Published[0]);
    ASSERT_NE(pToggle, nullptr);
    EXPECT_EQ(pToggle->widgetId(), BOSS_COOLDOWNS);
}

TEST_F(WidgetSurfacesTest, TheImbuedObjectsStaySortedOnTheFirstColumnAscendingAndFollowTheirModel)
{
    TImbuedObjectsSortFilterProxyModel Proxy;
    // A Qt sort proxy has sort column -1 until it is told to sort, so column 0 here shows that the
    // constructor has already done so. With the dynamic setting on, rows are sorted again when the
    // source changes, and nobody has to call sort() after an update.
    EXPECT_TRUE(Proxy.dynamicSortFilter());
    EXPECT_EQ(Proxy.sortColumn(), 0);
    EXPECT_EQ(Proxy.sortOrder(), Qt::AscendingOrder);
    // The proxy must show the very model that its accessor returns. Other code fills that model
    // through the accessor, and rows put into it would never appear if the proxy had a different
    // source.
    EXPECT_EQ(Proxy.sourceModel(), &Proxy.imbuedObjectsModel());

    Proxy.imbuedObjectsModel().updateRemainingTimes(5000);
    EXPECT_EQ(Proxy.imbuedObjectsModel().lastUpdateTime(), 5000);

    TCreatureTrackerSortProxyModel CreatureProxy;
    EXPECT_EQ(CreatureProxy.sortColumn(), 0);
    EXPECT_EQ(CreatureProxy.sourceModel(), &CreatureProxy.creatureTrackerModel());
    CreatureProxy.creatureTrackerModel().updateWithTimestamp(7000);
    EXPECT_EQ(CreatureProxy.creatureTrackerModel().currentTime(), 7000);
}
