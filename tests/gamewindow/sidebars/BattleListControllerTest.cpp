/*
 * Drives a battle list controller with a real QML engine and window, and checks what it saves,
 * offers in its configuration menu, publishes and shows. The fixture's openList ties a controller
 * to the shared model and to the test session, and the actions it publishes collect in
 * m_Published. The tests then act on the controller and read the effect back from the session's
 * sidebar options, the list's proxy or the entries of the installed menu controller. The glow test
 * opens no controller: it loads the row's QML on engines of its own over the same model.
 */
#include "TWidgetTestSession.h"

#include "config/widgets/TSidebarOptions.h"
#include "gamewindow/shell/TContextMenuController.h"
#include "gamewindow/shell/TContextMenuEntryItem.h"
#include "gamewindow/sidebars/TBattleListController.h"
#include "gamewindow/sidebars/TBattleListDataModel.h"
#include "gameactions/actions/features/TGameActionOpenStore.h"
#include "gameactions/actions/player/TGameActionOpenSecondaryBattleListInSpecificSidebar.h"
#include "input/keyboard/TMouseInputToGameActionMapper.h"
#include "client/RegisterQmlTypes.h"
#include "config/QtRenderer.h"
#include "creatures/TBattleListDrawCommand.h"
#include "player/premium/TPremiumTimeStorage.h"
#include "qmlcomponents/QuickItemSearch.h"
#include "support/TManualClock.h"
#include "support/TScopedActiveRenderer.h"

#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>

#include <memory>
#include <vector>

using zarno::gamewindow::TBattleListController;
using TFilterKey = zarno::gamewindow::TBattleListController::EBattleListWidgetFilterKey;

namespace {

// One battle list in a bare window over the shared model, for a session whose sidebar options the test reads.
class BattleListControllerTest : public ::testing::Test
{
protected:
    // Type registration holds for the whole process, so once per suite is enough, but it has to
    // come before an engine loads QML that uses the types.
    static void SetUpTestSuite() { zarno::qmlcomponents::registerQmlTypes(); }

    void SetUp() override
    {
        // The list's menus end up in the installed instance, so it has to be m_pMenu, the one
        // menuTexts() reads.
        zarno::gamewindow::TContextMenuController::setInstance(m_pMenu);
        m_pSession->giveCharacterConfiguration();
    }
    void TearDown() override { zarno::gamewindow::TContextMenuController::setInstance(nullptr); }

    // The list keeps using the fixture's model, window and engine, so it must not outlive the test
    // body that holds it.
    std::unique_ptr<TBattleListController> openList(zarno::gamewindow::TBattleListID Id)
    {
        auto pList = std::make_unique<TBattleListController>(Id,
            std::make_shared<zarno::input::TMouseInputToGameActionMapper>(), &m_Model, m_Window.contentItem(),
            &m_Engine);
        // Connected before the session is attached, so an action published while attaching is
        // recorded too. The lambda captures the fixture, which is fine because the connection ends
        // with the list.
        QObject::connect(pList.get(), &TBattleListController::publishGameAction,
            [this](std::shared_ptr<zarno::input::IGameAction> pAction) { m_Published.push_back(pAction); });
        pList->connectToGameSession(m_pSession);
        return pList;
    }
    const zarno::config::TBattleListOptions& saved(zarno::gamewindow::TBattleListID Id) const
    {
        return m_pSession->pSidebarOptions->getBattleListsOptions().at(Id);
    }
    // The menu's texts; a checked entry is marked with "*", a hint follows after "|".
    QStringList menuTexts() const
    {
        QStringList Texts;
        for (QObject* pObject : m_pMenu->entryObjects()) {
            const auto* pEntry = qobject_cast<zarno::gamewindow::TContextMenuEntryItem*>(pObject);
            // A separator still takes a place in the result, so positions here match those in
            // entryObjects().
            if (pEntry->isSeparator()) {
                Texts.append(QStringLiteral("-"));
                continue;
            }
            // The parentheses are needed because ?: binds weaker than +. A checked entry "a" with
            // the hint "b" gives "*a|b", an unchecked one without a hint just "a".
            Texts.append((pEntry->checked() ? QStringLiteral("*") : QString()) + pEntry->text()
                + (pEntry->shortcutString().isEmpty() ? QString() : QStringLiteral("|") + pEntry->shortcutString()));
        }
        return Texts;
    }

    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    zarno::gamewindow::TBattleListDataModel m_Model;
    std::shared_ptr<zarno::gamewindow::TContextMenuController> m_pMenu
        = std::make_shared<zarno::gamewindow::TContextMenuController>();
    std::shared_ptr<gamewindowtest::TWidgetTestSession> m_pSession = std::make_shared<gamewindowtest::TWidgetTestSession>();
    std::vector<std::shared_ptr<zarno::input::IGameAction>> m_Published;
};

} // namespace

TEST_F(BattleListControllerTest, ToggledFiltersAndTheChosenSortOrderAreSavedAndReachTheProxy)
{
    const auto pList = openList(3);
    // The view is handed the list's own proxy, not the shared model, so filters and sort order
    // belong to one list.
    EXPECT_EQ(pList->battleListModel().value<QObject*>(), &pList->proxy());
    EXPECT_EQ(pList->proxy().sourceModel(), &m_Model);

    pList->toggleFilter(TFilterKey::HIDE_MONSTERS);
    pList->toggleFilter(TFilterKey::HIDE_NPCS);
    EXPECT_TRUE(pList->isFilterActive(TFilterKey::HIDE_NPCS));
    // The keys are kept in the order they were switched on, not sorted: monsters (6) first, then
    // NPCs (5). Switching 6 off again leaves { 5 }.
    EXPECT_EQ(saved(3).battleListFilters, (QList<int> { 6, 5 }));
    pList->toggleFilter(TFilterKey::HIDE_MONSTERS);
    EXPECT_FALSE(pList->isFilterActive(TFilterKey::HIDE_MONSTERS));
    EXPECT_EQ(saved(3).battleListFilters, (QList<int> { 5 }));
    EXPECT_EQ(pList->proxy().battleListWidgetOptions().battleListFilters, (QList<int> { 5 }));

    pList->onFilterButtonsVisibleClicked();
    EXPECT_TRUE(pList->filterButtonsVisible());
    EXPECT_TRUE(saved(3).showFilters);

    // The sort entry checked is the first key, also with a second key behind it; picking one sets [key, 0].
    pList->onShowConfigurationMenu();
    QStringList Texts = menuTexts();
    // An assertion that stops the test, because fixed positions up to 10 are read below.
    ASSERT_EQ(Texts.size(), 12);
    EXPECT_EQ(Texts[4], QStringLiteral("*battlelist_configure_menuentry_sortby_age_ascending"));
    auto* pByName = qobject_cast<zarno::gamewindow::TContextMenuEntryItem*>(m_pMenu->entryObjects().at(10));
    // Emitting the signal stands in for the user picking the entry.
    Q_EMIT pByName->triggered();
    EXPECT_EQ(saved(3).battleListSortOrder, (QList<int> { 6, 0 }));
    EXPECT_EQ(pList->proxy().battleListWidgetOptions().battleListSortOrder, (QList<int> { 6, 0 }));
    // The texts read above belong to the menu as it was before the pick, so it is opened anew to
    // see the mark move.
    pList->onShowConfigurationMenu();
    Texts = menuTexts();
    // filter() looks for a plain substring, so "*" is no wildcard here. Comparing the whole result
    // also proves that no second entry stays checked.
    EXPECT_EQ(Texts.filter(QStringLiteral("*")), QStringList { "*battlelist_configure_menuentry_sortby_name_ascending" });
}

TEST_F(BattleListControllerTest, TheMenuOffersWhatTheKindOfListAllows)
{
    // A secondary list: rename, open another one (a premium feature without premium), make primary.
    const auto pSecondary = openList(2);
    pSecondary->onShowConfigurationMenu();
    // Only the head of the menu depends on the kind of list under test, so the comparison stops at
    // the first separator.
    EXPECT_EQ(menuTexts().mid(0, 4),
        (QStringList { "battlelist_rename", "battlelist_open_secondary|context_premium_feature", "battlelist_make_primary",
            "-" }));
    // Without premium time the request is not dropped: it publishes the action that opens the
    // store instead.
    pSecondary->requestOpenSecondaryBattleList();
    ASSERT_EQ(m_Published.size(), 1U);
    EXPECT_NE(dynamic_cast<const zarno::input::TGameActionOpenStore*>(m_Published.back().get()), nullptr);

    const auto pPremium = std::make_shared<zarno::game::TPremiumTimeStorage>(std::make_shared<testsupport::TManualClock>());
    pPremium->setPremiumTime(true, 0);
    // The storage is handed over after the first menu was built, so the next menu has to lose the
    // hint and the same request has to open a list.
    pSecondary->setPremiumTimeStorage(pPremium);
    pSecondary->onShowConfigurationMenu();
    EXPECT_EQ(menuTexts()[1], QStringLiteral("battlelist_open_secondary"));
    pSecondary->requestOpenSecondaryBattleList();
    const auto* pOpen
        = dynamic_cast<const zarno::input::TGameActionOpenSecondaryBattleListInSpecificSidebar*>(m_Published.back().get());
    ASSERT_NE(pOpen, nullptr);
    EXPECT_EQ(pOpen->sidebar(), 255);
    EXPECT_EQ(pOpen->position(), 255);

    // The primary list cannot be made primary; the party view can neither open another list nor become primary.
    m_pSession->pSidebarOptions->makePrimaryBattleList(4);
    const auto pPrimary = openList(4);
    ASSERT_TRUE(pPrimary->isPrimary());
    pPrimary->onShowConfigurationMenu();
    // The premium storage went to list 2 only, so the hint is back for this one.
    EXPECT_EQ(menuTexts().mid(0, 3),
        (QStringList { "battlelist_rename", "battlelist_open_secondary|context_premium_feature", "-" }));
    m_pSession->pSidebarOptions->makePartyViewBattleList(5);
    const auto pParty = openList(5);
    ASSERT_TRUE(pParty->isPartyView());
    pParty->onShowConfigurationMenu();
    EXPECT_EQ(menuTexts().mid(0, 2), (QStringList { "battlelist_rename", "-" }));
}

TEST_F(BattleListControllerTest, ANameIsStoredAsTypedAndEscapedOnceForTheCaption)
{
    const auto pList = openList(6);
    // The first pass types "A & B", the second enters the stored name again, as confirming an
    // unchanged name would. Were the escaped form stored, the second pass would turn "A &amp; B"
    // into "A &amp;amp; B".
    for (int Rename = 0; Rename < 2; ++Rename) {
        pList->onNewNameEntered(pList->options().name.isEmpty() ? QStringLiteral("A & B") : pList->options().name);
    }
    EXPECT_EQ(saved(6).name, QStringLiteral("A & B"));
    EXPECT_EQ(pList->name(), QStringLiteral("A &amp; B"));
    EXPECT_EQ(pList->widgetQuickItem()->property("caption").toString(), QStringLiteral("A &amp; B"));

    // An empty name is stored as empty, and the caption falls back to the translated default.
    pList->onNewNameEntered(QString());
    EXPECT_TRUE(saved(6).name.isEmpty());
    EXPECT_EQ(pList->widgetQuickItem()->property("caption").toString(), qtTrId("battlelist_caption"));

    // The rename dialog starts from the stored name and takes up to 30 characters, an empty text included.
    EXPECT_EQ(pList->renameDialog().maxInputLength(), 30U);
    EXPECT_TRUE(pList->renameDialog().emptyTextAllowed());
}

// A rename asked for in one game goes with it: the next character's list keeps its name.
TEST_F(BattleListControllerTest, ARenameDialogClosesWithItsSession)
{
    auto pList = openList(6);
    pList->requestEditName();
    // Without this check the null expected at the end would also pass if the dialog had never
    // opened.
    ASSERT_NE(pList->renameDialog().dialogItem(), nullptr);
    pList->connectToGameSession(nullptr);
    EXPECT_EQ(pList->renameDialog().dialogItem(), nullptr);
}

// A fiendish monster's name glows through a layer effect where shaders run; the software scene graph, which has none,
// keeps the plain outline. The renderer is read once per engine, as the client reads it once at start-up.
TEST_F(BattleListControllerTest, AFiendishNameGlowsOnlyWhereShadersRun)
{
    using zarno::config::EQtRenderer;
    zarno::creatures::TBattleListDrawCommand Fiend;
    Fiend.creatureID = 7;
    Fiend.creatureName = QStringLiteral("Grim Fiend");
    Fiend.isFiendishMonster = true;
    Fiend.isInViewport = true;
    m_Model.updateDrawCommands({ Fiend });
    for (const EQtRenderer Renderer : { EQtRenderer::SoftwareSceneGraph, EQtRenderer::DesktopOpenGL }) {
        const bool Software = Renderer == EQtRenderer::SoftwareSceneGraph;
        // Has to precede the engine, which reads the renderer once. Being declared first, it is
        // also undone only after the engine is gone.
        const testsupport::TScopedActiveRenderer Chosen(Renderer);
        // A new engine for each pass, since one engine would keep the first renderer's answer for
        // both.
        QQmlEngine Engine;
        Engine.rootContext()->setContextProperty(QStringLiteral("battleRows"), &m_Model);
        QQmlComponent Document(&Engine);
        Document.setData(R"(
            import QtQuick 2.15
            ListView {
                width: 200; height: 100
                model: battleRows
                delegate: Loader { width: 200; height: 22; source: "qrc:/qml/BattleListEntry.qml" }
            })",
            QUrl(QStringLiteral("qrc:/tests/FiendishBattleList.qml")));
        // Declared after the engine and the component, so the items are destroyed before them.
        std::unique_ptr<QObject> pList(Document.create());
        ASSERT_NE(pList, nullptr) << Document.errorString().toStdString();
        // The name item sits below the ListView's content item and a Loader, hence a search
        // through the descendants.
        QQuickItem* pName = zarno::qmlcomponents::findDescendantItem(
            qobject_cast<QQuickItem*>(pList.get()), QStringLiteral("creatureName"));
        ASSERT_NE(pName, nullptr) << Software;
        EXPECT_EQ(pName->property("text").toString(), QStringLiteral("Grim Fiend"));
        // "layer.enabled" is a grouped property; QQmlProperty resolves the dotted path, which
        // QObject::property() does not.
        EXPECT_EQ(QQmlProperty::read(pName, QStringLiteral("layer.enabled")).toBool(), !Software);
    }
}
