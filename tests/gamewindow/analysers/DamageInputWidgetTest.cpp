/*
 * Tests the controller behind the damage input widget: its strings, sorted lists, graph points,
 * context menu and clipboard summary. The fixture puts a scripted store into a character
 * configuration, gives that to a test session and connects the widget to it, so figures travel
 * from plain fields through the store's getters to the widget. Writing a field announces nothing,
 * so a test that changes figures after the connection emits the store's signal or switches its
 * mode before it looks at the lists or the graph. Triggered menu entries publish actions, which
 * the fixture collects without carrying them out.
 */
#include "MenuEntries.h"
#include "ShownWidget.h"
#include "TWidgetTestSession.h"
#include "WheelScrolling.h"
#include "characterconfiguration/TCharacterConfigurationManager.h"
#include "config/widgets/TSidebarOptions.h"
#include "cyclopedia/analysers/TDamageInputStorage.h"
#include "gamewindow/analysers/DamageListModels.h"
#include "gamewindow/analysers/TDamageInputWidgetController.h"
#include "gamewindow/shell/TContextMenuController.h"
#include "gamewindow/shell/TContextMenuEntryItem.h"
#include "client/RegisterQmlTypes.h"
#include "gameactions/actions/client/TGameActionCopyTrustedTextToClipboard.h"
#include "qmlcomponents/QuickItemSearch.h"

#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QVector2D>

#include <gtest/gtest.h>

using namespace zarno::gamewindow;
using TDamageSource = zarno::cyclopedia::TDamageInputStorage::TDamageSource;

namespace {

// A damage input store whose figures the test sets; its switches stay the real ones.
class TScriptedDamageInputStorage : public zarno::cyclopedia::TDamageInputStorage
{
public:
    // Recent and session figures are answered side by side whatever the mode is; the choice
    // between them is left to whoever reads the store. The maximum and the graph have a single
    // getter each, so both modes get the same values there.
    quint64 total() const override { return sessionTotal; }
    quint64 recentTotal() const override { return recent; }
    quint32 maximum() const override { return worstSecond; }
    const TTypeSums& sessionTypeSums() const override { return sessionTypes; }
    const TTypeSums& recentTypeSums() const override { return recentTypes; }
    const std::vector<TDamageSource>& sessionTopSources() const override { return sessionSources; }
    const std::vector<TDamageSource>& recentSources() const override { return recentSourceList; }
    const TGraphValues& graphValues() const override { return graph; }

    quint64 sessionTotal = 0;
    quint64 recent = 0;
    quint32 worstSecond = 0;
    // Filled as pairs of a damage type's number and its sum; the tests below read 0 as physical
    // and 1 as fire.
    TTypeSums sessionTypes;
    TTypeSums recentTypes;
    std::vector<TDamageSource> sessionSources;
    std::vector<TDamageSource> recentSourceList;
    // The braces matter: they start the values at zero, and the graph test relies on a flat graph
    // before its first step. Index 0 is drawn furthest left, index 59 furthest right.
    TGraphValues graph {};
};

class DamageInputWidgetTest : public ::testing::Test
{
protected:
    // Runs once, before the first fixture object exists. The widget is a member of that object, so
    // registering the types in SetUp would come after its construction.
    static void SetUpTestSuite() { zarno::qmlcomponents::registerQmlTypes(); }
    void SetUp() override
    {
        m_pSession->giveCharacterConfiguration();
        // The stores are told apart by position: the damage store is the seventh of sixteen
        // arguments, the sidebar options the eleventh.
        m_pSession->pCharacterConfigurationManager = std::make_shared<zarno::config::TCharacterConfigurationManager>(
            nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, m_pDamage, nullptr, nullptr, nullptr,
            m_pSession->pSidebarOptions, nullptr, nullptr, nullptr, nullptr, nullptr);
        // The menu controller is a process-wide instance. The widget fills it and the tests read
        // the same object through m_pMenu; TearDown takes it out again so that no menu is carried
        // into the next test.
        TContextMenuController::setInstance(m_pMenu);
        QObject::connect(&m_Widget, &TSidebarWidgetControllerBase::publishGameAction,
            [this](std::shared_ptr<zarno::input::IGameAction> pAction) { m_Published.push_back(pAction); });
        // Recent values: 300 damage, a grumbler's 200 of it split into fire and physical, and damage without a source.
        m_pDamage->recent = 300;
        m_pDamage->worstSecond = 1234567;
        // Both breakdowns add up to the 300: 150 + 150 by type, 200 + 100 by source. The sources'
        // own splits agree with them, 50 + 100 for type 0 and 150 for type 1.
        m_pDamage->recentTypes = { { 1, 150 }, { 0, 150 } };
        m_pDamage->recentSourceList = { { QStringLiteral("fen grumbler"), 200, { { 0, 50 }, { 1, 150 } } },
            { QString(), 100, { { 0, 100 } } } };
        // Comes last: the lists are expected to be filled right after the connection, and no
        // signal follows the assignments above.
        m_Widget.connectToGameSession(m_pSession);
    }
    void TearDown() override { TContextMenuController::setInstance(nullptr); }

    QStringList menuTexts() const { return gamewindowtest::menuEntryTexts(*m_pMenu); }
    // Row counts in the proxy's sorted order, not in the order in which the store lists the types.
    QString detailTypeAt(int Row) const
    {
        return m_Widget.damageTypesFromSourceProxy().index(Row, 0).data(TDamageTypedModel::TypeNameRole).toString();
    }
    QString detailShareAt(int Row) const
    {
        return m_Widget.damageTypesFromSourceProxy()
            .index(Row, 0)
            .data(TDamageTypedModel::PercentageFromTotalStringRole)
            .toString();
    }

    std::shared_ptr<gamewindowtest::TWidgetTestSession> m_pSession
        = std::make_shared<gamewindowtest::TWidgetTestSession>();
    std::shared_ptr<TScriptedDamageInputStorage> m_pDamage = std::make_shared<TScriptedDamageInputStorage>();
    std::shared_ptr<TContextMenuController> m_pMenu = std::make_shared<TContextMenuController>();
    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    // Has to stay below the window and the engine: members are built in the order of declaration
    // and destroyed in reverse, so both exist for as long as the widget does.
    TDamageInputWidgetController m_Widget { m_Window.contentItem(), &m_Engine };
    std::vector<std::shared_ptr<zarno::input::IGameAction>> m_Published;
};

TEST_F(DamageInputWidgetTest, TheListsShowTheModesFiguresAndANamelessSourceAsOther)
{
    EXPECT_EQ(m_Widget.totalDamageString(), QStringLiteral("300"));
    EXPECT_EQ(m_Widget.maxDpsTakenString(), QStringLiteral("1,234,567"));
    // The reference is kept across the mode switch further down, which works because the same
    // proxy is refilled and not replaced. The same holds for the sources.
    auto& Types = m_Widget.damageTypesProxy();
    ASSERT_EQ(Types.rowCount(), 2);
    // Equal damage: the lower type first.
    EXPECT_EQ(Types.index(0, 0).data(TDamageTypedModel::TypeNameRole).toString(), qtTrId("damagetype_physical"));
    EXPECT_EQ(Types.index(0, 0).data(TDamageTypedModel::PercentageFromTotalStringRole).toString(), "50.0");
    auto& Sources = m_Widget.damageSourcesProxy();
    ASSERT_EQ(Sources.rowCount(), 2);
    EXPECT_EQ(Sources.index(0, 0).data(TDamageSourceModel::SourceNameRole).toString(), "fen grumbler");
    // 200 of 300 is 66.66..., shown rounded to one decimal place.
    EXPECT_EQ(Sources.index(0, 0).data(TDamageSourceModel::PercentageFromTotalStringRole).toString(), "66.7");
    EXPECT_EQ(Sources.index(1, 0).data(TDamageSourceModel::SourceNameRole).toString(),
        qtTrId("damageinput_other_damage_source"));

    // The session figures replace them once the mode switches.
    m_pDamage->sessionTotal = 2'000'000;
    m_pDamage->sessionTypes = { { 4, 2'000'000 } };
    // The session figures have to be in place before this call, because the switch itself is what
    // makes the widget rebuild its lists. No session sources were set, so that list ends up empty.
    m_pDamage->setShowSessionValues(true);
    EXPECT_EQ(m_Widget.totalDamageString(), QStringLiteral("2,000,000"));
    ASSERT_EQ(Types.rowCount(), 1);
    EXPECT_EQ(Types.index(0, 0).data(TDamageTypedModel::PercentageFromTotalStringRole).toString(), "100.0");
    EXPECT_EQ(Sources.rowCount(), 0);
}

TEST_F(DamageInputWidgetTest, ASourceIsChosenMovedAndLetGoOf)
{
    QSignalSpy Detailed(&m_Widget, &TDamageInputWidgetController::detailedDamageSourceChanged);
    m_Widget.onDamageSourceDetailsRequested(QStringLiteral("fen grumbler"));
    EXPECT_EQ(m_Widget.detailedDamageSource(), QStringLiteral("fen grumbler"));
    ASSERT_EQ(m_Widget.damageTypesFromSourceProxy().rowCount(), 2);
    // Shares of the grumbler's own 200, not of the total.
    EXPECT_EQ(detailTypeAt(0), qtTrId("damagetype_fire"));
    // 150 of 200 is 75.0 and 50 of 200 is 25.0. The larger sum comes first, so fire leads here,
    // while in the list of all types it ties with physical at 150 and comes second.
    EXPECT_EQ(detailShareAt(0), QStringLiteral("75.0"));
    EXPECT_EQ(detailShareAt(1), QStringLiteral("25.0"));

    // A rebuild keeps the choice while the source is listed.
    Q_EMIT m_pDamage->damageTakenDataChanged();
    EXPECT_EQ(m_Widget.detailedDamageSource(), QStringLiteral("fen grumbler"));

    // The nameless source is chosen by its shown name.
    m_Widget.onDamageSourceDetailsRequested(qtTrId("damageinput_other_damage_source"));
    // The store holds this source under an empty name, but an empty request means letting go of
    // the choice, as the call with QString() below shows. The shown name is what tells the two
    // apart.
    ASSERT_EQ(m_Widget.damageTypesFromSourceProxy().rowCount(), 1);
    EXPECT_EQ(detailShareAt(0), QStringLiteral("100.0"));

    // A second click on the chosen source lets go of it, and so does the detail caption's click.
    m_Widget.onDamageSourceDetailsRequested(qtTrId("damageinput_other_damage_source"));
    EXPECT_TRUE(m_Widget.detailedDamageSource().isEmpty());
    EXPECT_EQ(m_Widget.damageTypesFromSourceProxy().rowCount(), 0);
    m_Widget.onDamageSourceDetailsRequested(QStringLiteral("fen grumbler"));
    m_Widget.onDamageSourceDetailsRequested(QString());
    EXPECT_EQ(m_Widget.damageTypesFromSourceProxy().rowCount(), 0);
    // Five changes so far: grumbler, other, none, grumbler, none. The check is a lower bound, so a
    // further notice from the rebuild in between does not fail it.
    EXPECT_GE(Detailed.count(), 5);

    // Switching to session values, where the grumbler is not listed, drops the choice.
    m_Widget.onDamageSourceDetailsRequested(QStringLiteral("fen grumbler"));
    m_pDamage->setShowSessionValues(true);
    EXPECT_TRUE(m_Widget.detailedDamageSource().isEmpty());
    EXPECT_EQ(m_Widget.damageTypesFromSourceProxy().rowCount(), 0);
}

TEST_F(DamageInputWidgetTest, TheGraphsBoundGrowsAtOnceAndShrinksOnlyWellBelowIt)
{
    // With nothing but zeros the bound is 1 and not 0, which leaves the axis a height.
    EXPECT_DOUBLE_EQ(m_Widget.damageTakenGraphMaxY(), 1.0);
    ASSERT_EQ(m_Widget.damageGraphModel().size(), 60);
    // Recent values: four minutes in steps of 1/15.
    EXPECT_EQ(m_Widget.damageGraphModel().first().value<QVector2D>(), QVector2D(-4.0F, 0.0F));
    // The rows depend on their order, since the bound carries over from one to the next. 100
    // raises it to 100 * 1.2 = 120; 90 would give 108 but leaves 120 standing; 80 is far enough
    // below and brings it down to 80 * 1.2 = 96.
    const struct
    {
        quint32 largest;
        double bound;
    } Steps[] = { { 0, 1.0 }, { 100, 120.0 }, { 90, 120.0 }, { 80, 96.0 } };
    for (const auto& Step : Steps) {
        m_pDamage->graph = {};
        m_pDamage->graph[59] = Step.largest;
        Q_EMIT m_pDamage->damageTakenGraphChanged();
        EXPECT_DOUBLE_EQ(m_Widget.damageTakenGraphMaxY(), Step.bound) << Step.largest;
    }
    // The mode changes the time axis: sixty points one unit apart run from -60 to -1. The last
    // point still has the height 80 from the final step, because the scripted store returns one
    // graph for both modes.
    m_pDamage->setShowSessionValues(true);
    EXPECT_EQ(m_Widget.damageGraphModel().first().value<QVector2D>(), QVector2D(-60.0F, 0.0F));
    EXPECT_EQ(m_Widget.damageGraphModel().last().value<QVector2D>(), QVector2D(-1.0F, 80.0F));
}

TEST_F(DamageInputWidgetTest, TheMenuSwitchesTheStoreAndCopiesTheSummary)
{
    // The choice made here adds the last section to the summary: the source's name followed by its
    // own types.
    m_Widget.onDamageSourceDetailsRequested(QStringLiteral("fen grumbler"));
    m_Widget.onShowContextMenu();
    // Separators count as entries, so the indices used below are 1 for the mode, 3 for the graph,
    // 4 for the types list and 7 for copying.
    EXPECT_EQ(menuTexts(),
        (QStringList { qtTrId("damageinput_reset"), qtTrId("damageinput_show_session_values"), "-",
            qtTrId("damageinput_show_graph"), qtTrId("damageinput_show_types_list"),
            qtTrId("damageinput_show_sources_list"), "-", qtTrId("copy_to_clipboard") }));
    EXPECT_TRUE(m_pMenu->entries()[3]->checked());

    QSignalSpy Configuration(&m_Widget, &TDamageInputWidgetController::widgetConfigurationChanged);
    // The switch is kept in the store and the widget reads it from there, so both have to agree
    // after one notice.
    m_pMenu->entries()[4]->toggleAndTrigger(false);
    EXPECT_FALSE(m_pDamage->showDamageTypes());
    EXPECT_FALSE(m_Widget.showDamageTypeList());
    EXPECT_EQ(Configuration.count(), 1);

    m_pMenu->entries()[7]->trigger();
    ASSERT_EQ(m_Published.size(), 1U);
    const auto pCopy = std::dynamic_pointer_cast<zarno::input::TGameActionCopyTrustedTextToClipboard>(m_Published[0]);
    ASSERT_NE(pCopy, nullptr);
    const QString Other = qtTrId("damageinput_other_damage_source");
    // The types list was switched off above and is printed all the same: the switches govern the
    // view, not the summary. Shares in the first two sections refer to the 300, those under the
    // chosen source to its 200, so fire's 150 reads 50.0% in one place and 75.0% in the other.
    EXPECT_EQ(pCopy->text(),
        QStringList({ qtTrId("damageinput_summary_caption"), qtTrId("damageinput_total") + " 300",
                        qtTrId("damageinput_maximum") + " 1,234,567", qtTrId("damageinput_damagetype_caption"),
                        "  " + qtTrId("damagetype_physical") + " 150 (50.0%)",
                        "  " + qtTrId("damagetype_fire") + " 150 (50.0%)", qtTrId("damageinput_damagesource_caption"),
                        "  fen grumbler 200 (66.7%)", "  " + Other + " 100 (33.3%)", "fen grumbler",
                        "  " + qtTrId("damagetype_fire") + " 150 (75.0%)",
                        "  " + qtTrId("damagetype_physical") + " 50 (25.0%)" })
            .join('\n'));

    // The session entry switches the mode; the reset empties what the store holds.
    m_Widget.onShowContextMenu();
    m_pMenu->entries()[1]->trigger();
    EXPECT_TRUE(m_pDamage->showSessionValues());
    // The entry's caption names the mode it would switch to and is set when the menu is built, so
    // the menu has to be opened anew to see it change.
    m_Widget.onShowContextMenu();
    EXPECT_EQ(m_pMenu->entries()[1]->text(), qtTrId("damageinput_show_recent_values"));
}

TEST_F(DamageInputWidgetTest, AnEmptySummaryPrintsNoDataAndAnUnboundWidgetFallsBack)
{
    // The maximum is left alone and is still printed beside a total of 0. An empty list keeps its
    // caption and gets a no-data line, so the summary's layout does not shift.
    m_pDamage->recent = 0;
    m_pDamage->recentTypes.clear();
    m_pDamage->recentSourceList.clear();
    Q_EMIT m_pDamage->damageTakenDataChanged();
    EXPECT_EQ(m_Widget.buildSummaryText(),
        QStringList({ qtTrId("damageinput_summary_caption"), qtTrId("damageinput_total") + " 0",
                        qtTrId("damageinput_maximum") + " 1,234,567", qtTrId("damageinput_damagetype_caption"),
                        qtTrId("damageinput_nodata"), qtTrId("damageinput_damagesource_caption"),
                        qtTrId("damageinput_nodata") })
            .join('\n'));

    TDamageInputWidgetController Unbound(m_Window.contentItem(), &m_Engine);
    Unbound.connectToGameSession(nullptr);
    EXPECT_EQ(Unbound.totalDamageString(), qtTrId("dummy_unknown"));
    EXPECT_EQ(Unbound.maxDpsTakenString(), qtTrId("dummy_unknown"));
    EXPECT_FALSE(Unbound.showDamageGraph());
    EXPECT_TRUE(Unbound.buildSummaryText().isEmpty());
    // Without a store there are no sources to choose from, so the request leaves the choice empty.
    Unbound.onDamageSourceDetailsRequested(QStringLiteral("fen grumbler"));
    EXPECT_TRUE(Unbound.detailedDamageSource().isEmpty());

    // Rebinding to no session leaves the figures to the fallbacks.
    m_Widget.connectToGameSession(nullptr);
    EXPECT_EQ(m_Widget.totalDamageString(), qtTrId("dummy_unknown"));
}

// With its figures the analyser runs past its smallest height; it does not follow a drag, and the wheel scrolls it.
TEST_F(DamageInputWidgetTest, TheWheelScrollsTheAnalyser)
{
    QQuickItem* pItem = m_Widget.widgetQuickItem();
    // Held at its smallest height, the widget has more content than room; otherwise the wheel
    // would have nothing to scroll.
    pItem->setProperty("widgetHeight", pItem->property("minHeight"));
    // A fatal failure inside a helper function ends just that helper. The macro passes it on, so
    // the wheel is not tried on a widget that was never shown.
    ASSERT_NO_FATAL_FAILURE(gamewindowtest::showWidgetInWindow(pItem, m_Window));
    ASSERT_NO_FATAL_FAILURE(gamewindowtest::expectWheelScrollsUndraggableList(
        m_Window, zarno::qmlcomponents::findDescendantItem(pItem, QStringLiteral("damageInputScroller"))));
}

} // namespace
