/*
 * Drives the impact sidebar widget from its data store through to its texts, graph points, gauges
 * and context menus, and checks the sorted damage list models on their own. The widget tests share
 * a fixture that puts a scripted store into a test session, binds the widget to it and records the
 * game actions it publishes. A typical test sets figures in the store, emits the store's change
 * signal by hand, then reads the widget. Menus are read back through the global context menu
 * controller, which the fixture replaces before a test and clears after it.
 */
#include "characterconfiguration/TCharacterConfigurationManager.h"
#include "gameactions/EGameActionType.h"
#include "support/TManualClock.h"
#include "MenuEntries.h"
#include "TWidgetTestSession.h"
#include "config/widgets/TSidebarOptions.h"
#include "cyclopedia/analysers/TImpactStorage.h"
#include "gamewindow/analysers/DamageListModels.h"
#include "gamewindow/analysers/TImpactWidgetController.h"
#include "gamewindow/shell/TContextMenuController.h"
#include "gamewindow/shell/TContextMenuEntryItem.h"
#include "gamewindow/shell/TGenericEnterTextDialogController.h"
#include "client/RegisterQmlTypes.h"
#include "gameactions/actions/features/TGameActionOpenStore.h"
#include "player/premium/TPremiumTimeStorage.h"
#include "shared/net/ImageUrls.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QVector2D>

#include <gtest/gtest.h>

using namespace zarno::gamewindow;

namespace {

// An impact store whose figures the test sets; its settings stay the real ones.
class TScriptedImpactStorage : public zarno::cyclopedia::TImpactStorage
{
public:
    // The overrides replace damage totals, per-type damage, the DPS rates and the DPS graph.
    // Healing figures and settings still come from the base class, so setters such as
    // setDpsGaugeTargetValue act on real state.
    quint64 getSessionDamage() const override { return sessionDamage; }
    quint64 getRecentDamage() const override { return recentDamage; }
    TByType getSessionDamageByType() const override { return sessionByType; }
    TByType getRecentDamageByType() const override { return recentByType; }
    // Has a fraction and more than a million on purpose: the short forms of the text can then be
    // told apart from the full one, and rounding up from rounding down.
    double getSessionMaxDps() const override { return 1234567.2; }
    double getRecentDps() const override { return recentDps; }
    TGraphValues getDpsGraphValues() const override { return dpsGraph; }

    // Plain fields that announce nothing when written. A test has to emit the matching signal of
    // the store before it expects the widget to show a new figure.
    quint64 sessionDamage = 0;
    quint64 recentDamage = 0;
    TByType sessionByType {};
    TByType recentByType {};
    TGraphValues dpsGraph {};
    double recentDps = 0.0;
};

// Members are built in declaration order and later ones use earlier ones: the session and the
// premium storage take the clock, and the widget takes the window's content item and the engine.
// Keep the widget below both, so that it is also destroyed before them.
class ImpactWidgetTest : public ::testing::Test
{
protected:
    // QML type registration is process-wide, so once for the suite is enough, but it has to happen
    // before a widget loads its QML.
    static void SetUpTestSuite() { zarno::qmlcomponents::registerQmlTypes(); }
    void SetUp() override
    {
        m_pSession->giveCharacterConfiguration();
        // The arguments are positional: the store is the sixth and the sidebar options the
        // eleventh, and the null ones are services these tests do without. The manager goes into
        // the session before the widget connects to it, since this is the path by which the widget
        // gets the scripted store.
        m_pSession->pCharacterConfigurationManager = std::make_shared<zarno::config::TCharacterConfigurationManager>(
            nullptr, nullptr, nullptr, nullptr, nullptr, m_pImpact, nullptr, nullptr, nullptr, nullptr,
            m_pSession->pSidebarOptions, nullptr, nullptr, nullptr, nullptr, nullptr);
        TContextMenuController::setInstance(m_pMenu);
        QObject::connect(&m_Widget, &TSidebarWidgetControllerBase::publishGameAction,
            [this](std::shared_ptr<zarno::input::IGameAction> pAction) { m_Published.push_back(pAction); });
        m_Widget.connectToPremiumTimeStorage(m_pPremium);
        m_Widget.connectToGameSession(m_pSession);
    }
    // The menu controller is a global instance; resetting it keeps one test's entries from
    // reaching the next.
    void TearDown() override { TContextMenuController::setInstance(nullptr); }

    // A hint follows the text after "|".
    QStringList menuTexts() const { return gamewindowtest::menuEntryTextsWithHints(*m_pMenu); }

    std::shared_ptr<testsupport::TManualClock> m_pClock = std::make_shared<testsupport::TManualClock>();
    std::shared_ptr<gamewindowtest::TWidgetTestSession> m_pSession
        = std::make_shared<gamewindowtest::TWidgetTestSession>(m_pClock);
    std::shared_ptr<TScriptedImpactStorage> m_pImpact = std::make_shared<TScriptedImpactStorage>();
    std::shared_ptr<zarno::game::TPremiumTimeStorage> m_pPremium
        = std::make_shared<zarno::game::TPremiumTimeStorage>(m_pClock);
    std::shared_ptr<TContextMenuController> m_pMenu = std::make_shared<TContextMenuController>();
    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    TImpactWidgetController m_Widget { m_Window.contentItem(), &m_Engine };
    std::vector<std::shared_ptr<zarno::input::IGameAction>> m_Published;
};

TEST_F(ImpactWidgetTest, WithoutPremiumGaugesAndGraphsStayHiddenAndTheirSwitchesOpenTheStore)
{
    // The stored wish and the effective visibility are separate: the gauge is wanted by default,
    // yet it stays hidden until premium is there. The type list does not depend on premium.
    EXPECT_TRUE(m_pImpact->isDesiredDpsGaugeVisible());
    EXPECT_FALSE(m_Widget.isDpsGaugeVisible());
    EXPECT_FALSE(m_Widget.isHpsGraphVisible());
    EXPECT_TRUE(m_Widget.isDamageTypesVisible());

    m_Widget.onShowDpsGaugeContextMenu();
    EXPECT_EQ(menuTexts(), QStringList { qtTrId("impact_show_dps_gauge") + "|" + qtTrId("context_premium_feature") });
    // Without premium the entry leaves the stored wish at true and publishes the store action
    // instead, so the gauge appears by itself once premium starts.
    m_pMenu->entries()[0]->toggleAndTrigger(false);
    EXPECT_TRUE(m_pImpact->isDesiredDpsGaugeVisible());
    ASSERT_EQ(m_Published.size(), 1U);
    const auto pStore = std::dynamic_pointer_cast<zarno::input::TGameActionOpenStore>(m_Published[0]);
    ASSERT_NE(pStore, nullptr);
    EXPECT_EQ(pStore->type(), zarno::input::GAMEACTION_OpenStore);

    // Created just before premium starts, so the count covers that change alone: one signal serves
    // gauges and graphs together.
    QSignalSpy Options(&m_Widget, &TImpactWidgetController::optionsChanged);
    m_pPremium->setPremiumTime(true, 0);
    EXPECT_EQ(Options.count(), 1);
    EXPECT_TRUE(m_Widget.isDpsGaugeVisible());
    EXPECT_TRUE(m_Widget.isHpsGraphVisible());
    m_Widget.onShowDpsGaugeContextMenu();
    // With premium the target entry comes first, which moves the visibility switch from index 0 to
    // index 1.
    EXPECT_EQ(menuTexts(), (QStringList { qtTrId("impact_set_dps_target"), qtTrId("impact_show_dps_gauge") }));
    EXPECT_TRUE(m_pMenu->entries()[1]->checked());
    m_pMenu->entries()[1]->toggleAndTrigger(false);
    EXPECT_FALSE(m_pImpact->isDesiredDpsGaugeVisible());
    // Still the one action from before premium: this time the switch changed the setting and
    // published nothing.
    EXPECT_EQ(m_Published.size(), 1U);
}

TEST_F(ImpactWidgetTest, TargetsTakeWholeNumbersOnlyAndNonPositiveOnesAsZero)
{
    m_pImpact->setDpsGaugeTargetValue(100.7);
    m_Widget.showDpsTargetSelectionDialog();
    // The fraction is cut off, not rounded: 100.7 is offered as 100, since the dialog takes whole
    // numbers.
    EXPECT_EQ(m_Widget.dpsTargetDialog()->enteredText(), QStringLiteral("100"));
    EXPECT_TRUE(m_Widget.dpsTargetDialog()->intOnly());

    const struct
    {
        const char* entered;
        // The target expected after the entry. The cases run in order on one store, so each starts
        // from what the last one left: "abc" is ignored and keeps 100.7, "-5" becomes 0, and the 0
        // after "12.5" is also what the "0" before it stored.
        double expected;
    } Cases[] = { { "abc", 100.7 }, { "-5", 0.0 }, { "250", 250.0 }, { "0", 0.0 }, { "12.5", 0.0 } };
    for (const auto& Case : Cases) {
        Q_EMIT m_Widget.dpsTargetDialog()->textEntered(QString::fromLatin1(Case.entered));
        EXPECT_DOUBLE_EQ(m_pImpact->getDpsGaugeTargetValue(), Case.expected) << Case.entered;
        if (QByteArray(Case.entered) == "250") {
            // U+009C separates alternative forms of one text, longest first, from which Qt's text
            // eliding can pick one that fits. Section 0 is the full form.
            EXPECT_EQ(m_Widget.dpsTargetValueString().section(QChar(0x9C), 0, 0), QStringLiteral("250"));
        }
    }
    // The healing dialog writes to its own target, and its signal works without the dialog having
    // been opened first.
    Q_EMIT m_Widget.hpsTargetDialog()->textEntered(QStringLiteral("75"));
    EXPECT_DOUBLE_EQ(m_pImpact->getHpsGaugeTargetValue(), 75.0);
}

// Follows one set of figures through both modes. The three types add up to the session total of
// 1000, so the percentages can be checked by hand.
TEST_F(ImpactWidgetTest, TheTypeListFollowsTheModeAndTheResetBringsBothGraphBoundsBackToOne)
{
    m_pImpact->sessionDamage = 1000;
    m_pImpact->sessionByType[0] = 300;
    m_pImpact->sessionByType[4] = 300;
    m_pImpact->sessionByType[1] = 400;
    // Index 59 is the newest of the 60 samples and lands at the right end of the graph.
    m_pImpact->dpsGraph[59] = 100.0;
    Q_EMIT m_pImpact->damageDataChanged();
    Q_EMIT m_pImpact->graphValuesChanged();
    // Lets updates that were posted to the event loop run before the list is read; the mode switch
    // below needs the same.
    QCoreApplication::processEvents();

    // Recent mode by default: nothing in the last hour.
    EXPECT_EQ(m_Widget.typedDamageProxy().rowCount(), 0);
    // The sum shows the session total even in recent mode; only the type list follows the mode.
    EXPECT_EQ(m_Widget.damageSumString().section(QChar(0x9C), 0, 0), QStringLiteral("1,000"));
    m_pImpact->setShowSessionValues(true);
    QCoreApplication::processEvents();
    auto& Proxy = m_Widget.typedDamageProxy();
    ASSERT_EQ(Proxy.rowCount(), 3);
    // Highest damage first: type 1 with 400. Types 0 and 4 tie at 300 and fall back to ascending
    // identifier. The top share is 400 of 1000, hence 40.0.
    EXPECT_EQ(Proxy.index(0, 0).data(TTypedDamageModel::TypeIdentifierRole).toInt(), 1);
    EXPECT_EQ(Proxy.index(1, 0).data(TTypedDamageModel::TypeIdentifierRole).toInt(), 0);
    EXPECT_EQ(Proxy.index(2, 0).data(TTypedDamageModel::TypeIdentifierRole).toInt(), 4);
    EXPECT_EQ(
        Proxy.index(0, 0).data(TTypedDamageModel::PercentageFromTotalStringRole).toString(), QStringLiteral("40.0"));
    // The full form rounds 1234567.2 up to 1,234,568, while the short forms cut down to 1,234 k
    // and 1 kk. Each short form comes with and without the space.
    EXPECT_EQ(m_Widget.maxDpsString(),
        QStringLiteral("1,234,568") + QChar(0x9C) + "1,234 k" + QChar(0x9C) + "1,234k" + QChar(0x9C) + "1 kk"
            + QChar(0x9C) + "1kk");

    Q_EMIT m_pImpact->graphValuesChanged();
    // The upper bound leaves a fifth of headroom above the peak: 100 gives 120.
    EXPECT_DOUBLE_EQ(m_Widget.dpsGraphMaxY(), 120.0);
    ASSERT_EQ(m_Widget.dpsGraphData().size(), 60);
    // A sample's x is its index minus 60, so index 0 sits at -60 and index 59 at -1.
    EXPECT_EQ(m_Widget.dpsGraphData().first().value<QVector2D>(), QVector2D(-60.0F, 0.0F));
    EXPECT_EQ(m_Widget.dpsGraphData().last().value<QVector2D>(), QVector2D(-1.0F, 100.0F));

    // The scripted graph has to be emptied by hand, as the reset behind the first menu entry
    // cannot clear an overridden getter. No signal is emitted here: the reset itself makes the
    // widget read the graph again. A flat graph then keeps a bound of 1 and not 0, which leaves
    // the axis a height.
    m_pImpact->dpsGraph = {};
    m_Widget.onShowContextMenu();
    m_pMenu->entries()[0]->trigger();
    EXPECT_DOUBLE_EQ(m_Widget.dpsGraphMaxY(), 1.0);
    EXPECT_DOUBLE_EQ(m_Widget.hpsGraphMaxY(), 1.0);
    ASSERT_EQ(m_Widget.hpsGraphData().size(), 60);
    EXPECT_EQ(m_Widget.hpsGraphData().last().value<QVector2D>(), QVector2D(-1.0F, 0.0F));
}

// Given premium and the gauges shown, a right click on any part of a half's gauge area (the target row, the gauge,
// the value row) opens that half's gauge menu.
TEST_F(ImpactWidgetTest, ARightClickAnywhereOnTheGaugeAreaOpensItsMenu)
{
    m_pPremium->setPremiumTime(true, 0);
    // Without the graphs and the type list both halves fit into the widget.
    m_pImpact->setDesiredDpsGraphVisible(false);
    m_pImpact->setDesiredHpsGraphVisible(false);
    m_pImpact->setDesiredDamageTypesVisible(false);
    QQuickItem* pWidget = m_Widget.widgetQuickItem();
    ASSERT_NE(pWidget, nullptr);
    // A sidebar would place the widget; here it stands alone in the window.
    pWidget->setParentItem(m_Window.contentItem());
    // Lower than the window's 600, so that the parts clicked below lie inside it.
    pWidget->setProperty("widgetHeight", 560);
    m_Window.resize(300, 600);
    m_Window.show();
    // Pending events, layout among them, have to run before positions are mapped to the scene.
    QCoreApplication::processEvents();

    const QStringList DamageMenu { qtTrId("impact_set_dps_target"), qtTrId("impact_show_dps_gauge") };
    const QStringList HealingMenu { qtTrId("impact_set_hps_target"), qtTrId("impact_show_hps_gauge") };
    const struct
    {
        const char* half;
        const char* part;
        const QStringList& menu;
    } Cases[] = {
        { "damageView", "impactTargetRow", DamageMenu },
        { "damageView", "impactGauge", DamageMenu },
        { "damageView", "impactGaugeValueRow", DamageMenu },
        { "healingView", "impactTargetRow", HealingMenu },
        { "healingView", "impactGauge", HealingMenu },
        { "healingView", "impactGaugeValueRow", HealingMenu },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(std::string(Case.half) + " " + Case.part);
        // Both halves use the same object names for their parts, so the search for a part has to
        // start from its half and not from the whole widget.
        auto* pHalf = pWidget->findChild<QQuickItem*>(QString::fromLatin1(Case.half));
        ASSERT_NE(pHalf, nullptr);
        auto* pPart = pHalf->findChild<QQuickItem*>(QString::fromLatin1(Case.part));
        ASSERT_NE(pPart, nullptr);
        ASSERT_TRUE(pPart->isVisible());
        const QPointF Point = pPart->mapToScene(QPointF(pPart->width() / 2, pPart->height() / 2));
        // A point outside the window would hit no item, and the failure would look like a missing
        // menu.
        ASSERT_TRUE(QRectF(QPointF(), QSizeF(m_Window.size())).contains(Point));
        // Three cases in a row expect the same menu, so entries left by the previous click would
        // let a dead area pass.
        m_pMenu->clearEntries();
        for (const QEvent::Type Type : { QEvent::MouseButtonPress, QEvent::MouseButtonRelease }) {
            // The button list holds what is down after the event: the right button on the press,
            // none on the release. sendEvent delivers at once, so the menu can be read right after
            // the loop.
            QMouseEvent Event(Type, Point, Point, m_Window.mapToGlobal(Point.toPoint()), Qt::RightButton,
                Type == QEvent::MouseButtonPress ? Qt::RightButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&m_Window, &Event);
        }
        EXPECT_EQ(menuTexts(), Case.menu);
    }
}

// The gauge's words name the rate against the target in forms that pair up: however short, both numbers stay.
TEST_F(ImpactWidgetTest, TheGaugeNamesTheRateAgainstTheTargetFormByForm)
{
    m_pPremium->setPremiumTime(true, 0);
    m_pImpact->recentDps = 1500.0;
    m_pImpact->setDpsGaugeTargetValue(2000000.0);
    // Makes the widget read the recent rate again, as the field itself sends no signal.
    Q_EMIT m_pImpact->sessionLengthChanged();
    QQuickItem* pWidget = m_Widget.widgetQuickItem();
    ASSERT_NE(pWidget, nullptr);
    auto* pHalf = pWidget->findChild<QQuickItem*>(QStringLiteral("damageView"));
    ASSERT_NE(pHalf, nullptr);
    auto* pGauge = pHalf->findChild<QQuickItem*>(QStringLiteral("impactGauge"));
    ASSERT_NE(pGauge, nullptr);
    auto* pWords = pGauge->findChild<QQuickItem*>(QStringLiteral("gaugeText"));
    ASSERT_NE(pWords, nullptr);
    // Each side shortens as far as it can: 2,000,000 goes down to 2kk, while 1,500 is below a
    // million and stays at 1k in the last two forms. Short forms cut down, so 1,500 reads as 1 k.
    EXPECT_EQ(pWords->property("text").toString().split(QChar(0x9C)),
        (QStringList { "1,500 / 2,000,000", "1 k / 2,000 k", "1k / 2,000k", "1k / 2 kk", "1k / 2kk" }));
}

// A character that has never saved its settings measures both rates against the default target, not against 0.
TEST_F(ImpactWidgetTest, ACharacterWithoutSavedSettingsAimsAtTheDefaultTargets)
{
    m_pPremium->setPremiumTime(true, 0);
    m_pImpact->recentDps = 75.0;
    Q_EMIT m_pImpact->sessionLengthChanged();
    EXPECT_DOUBLE_EQ(m_Widget.dpsTargetValue(), 100.0);
    EXPECT_DOUBLE_EQ(m_Widget.hpsTargetValue(), 100.0);
    // Searched from the whole widget, this finds the damage half's gauge, as the scripted 75 in
    // its text shows.
    auto* pGauge = m_Widget.widgetQuickItem()->findChild<QQuickItem*>(QStringLiteral("impactGauge"));
    ASSERT_NE(pGauge, nullptr);
    auto* pWords = pGauge->findChild<QQuickItem*>(QStringLiteral("gaugeText"));
    ASSERT_NE(pWords, nullptr);
    EXPECT_EQ(pWords->property("text").toString().split(QChar(0x9C)).value(0), QStringLiteral("75 / 100"));
}

// Uses a second widget that has no session and no premium storage; the fixture's own stays bound
// to the store. Texts fall back to "0", numbers to 0, lists to empty, and the type list, otherwise
// visible by default, is hidden.
TEST_F(ImpactWidgetTest, WithoutASessionEveryValueFallsBack)
{
    TImpactWidgetController Unbound(m_Window.contentItem(), &m_Engine);
    Unbound.connectToGameSession(nullptr);
    EXPECT_EQ(Unbound.damageSumString(), QStringLiteral("0"));
    EXPECT_EQ(Unbound.dpsTargetValueString(), QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(Unbound.dpsTargetValue(), 0.0);
    EXPECT_FALSE(Unbound.isDamageTypesVisible());
    EXPECT_TRUE(Unbound.dpsGraphData().isEmpty());
    // Read beforehand to show that a target entered without a session is dropped and does not
    // reach the store.
    const double Target = m_pImpact->getDpsGaugeTargetValue();
    Unbound.onDpsTargetValueSelected(QStringLiteral("250"));
    EXPECT_DOUBLE_EQ(m_pImpact->getDpsGaugeTargetValue(), Target);
}

// --- The damage lists shared with the damage input widget ---

TEST(DamageListModelsTest, EqualDamageSortsByTypeOrNameAndTheFiguresRead)
{
    TSortedDamageTypedModel Types;
    // Each item is identifier, damage and share. The tied types 12 and 3 go in with the larger
    // identifier first, so only real sorting puts 3 ahead. The share 0.1234 reads as 12.3 percent.
    Types.listModel().setItems({ { 12, 50, 0.1234 }, { 3, 50, 0.1234 }, { 1, 70, 0.5 } });
    ASSERT_EQ(Types.rowCount(), 3);
    EXPECT_EQ(Types.index(0, 0).data(TDamageTypedModel::TypeIdentifierRole).toInt(), 1);
    EXPECT_EQ(Types.index(1, 0).data(TDamageTypedModel::TypeIdentifierRole).toInt(), 3);
    EXPECT_EQ(Types.index(2, 0).data(TDamageTypedModel::TypeNameRole).toString(), qtTrId("damagetype_physical"));
    EXPECT_EQ(
        Types.index(2, 0).data(TDamageTypedModel::PercentageFromTotalStringRole).toString(), QStringLiteral("12.3"));
    EXPECT_EQ(Types.index(2, 0).data(TDamageTypedModel::TypeImageRole).toString(),
        zarno::shared::damageTypeResistIconPath(qtTrId("damagetype_physical")));

    TSortedDamageSourceModel Sources;
    // The two names differ only in case and tie on damage; the capital sorts first although it was
    // added second. Three billion is above the signed 32-bit limit of 2,147,483,647, so a
    // narrowing on the way to the text would show.
    Sources.listModel().setItems({ { QStringLiteral("fen grumbler"), 20, 0.2 },
        { QStringLiteral("Fen Grumbler"), 20, 0.2 }, { QStringLiteral("bog wisp"), 3'000'000'000U, 0.6 } });
    EXPECT_EQ(Sources.index(0, 0).data(TDamageSourceModel::SourceNameRole).toString(), QStringLiteral("bog wisp"));
    EXPECT_EQ(Sources.index(0, 0).data(TDamageSourceModel::DamageValueStringRole).toString(),
        QStringLiteral("3,000,000,000"));
    EXPECT_EQ(Sources.index(1, 0).data(TDamageSourceModel::SourceNameRole).toString(), QStringLiteral("Fen Grumbler"));
    // Values are available through the model's own roles only; the default display role gives
    // nothing.
    EXPECT_FALSE(Sources.index(0, 0).data(Qt::DisplayRole).isValid());
}

TEST(DamageListModelsTest, TheSameFiguresChangeNothingAndAMergeLeavesTheRowsInIdentifierOrder)
{
    TDamageTypedModel Model;
    // The first fill keeps the given order, 5 before 2, because this model is used without its
    // sorting wrapper.
    Model.setItems({ { 5, 10, 0.5 }, { 2, 10, 0.5 } });
    EXPECT_EQ(Model.index(0).data(TDamageTypedModel::TypeIdentifierRole).toInt(), 5);

    // The spies start after the first fill and so count only what the later calls change.
    QSignalSpy Changed(&Model, &QAbstractItemModel::dataChanged);
    QSignalSpy Inserted(&Model, &QAbstractItemModel::rowsInserted);
    QSignalSpy Removed(&Model, &QAbstractItemModel::rowsRemoved);
    // Other types with the same figures in the same order: no change at all.
    Model.setItems({ { 7, 10, 0.5 }, { 8, 10, 0.5 } });
    EXPECT_EQ(Changed.count() + Inserted.count() + Removed.count(), 0);
    EXPECT_EQ(Model.index(0).data(TDamageTypedModel::TypeIdentifierRole).toInt(), 5);

    // Type 2 keeps its figures, type 5 goes from 10 to 11 and type 9 is new. The merge therefore
    // reports one data change, for type 5, and leaves the rows as 2, 5, 9 although they were given
    // as 2, 9, 5.
    Model.setItems({ { 2, 10, 0.5 }, { 9, 4, 0.2 }, { 5, 11, 0.3 } });
    ASSERT_EQ(Model.rowCount(), 3);
    EXPECT_EQ(Model.index(0).data(TDamageTypedModel::TypeIdentifierRole).toInt(), 2);
    EXPECT_EQ(Model.index(1).data(TDamageTypedModel::TypeIdentifierRole).toInt(), 5);
    EXPECT_EQ(Model.index(2).data(TDamageTypedModel::TypeIdentifierRole).toInt(), 9);
    EXPECT_EQ(Changed.count(), 1);
}

} // namespace
