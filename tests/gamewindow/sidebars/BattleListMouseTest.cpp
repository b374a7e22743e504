#include "MenuEntries.h"
#include "TWidgetTestSession.h"

#include "config/TClientOptions.h"
#include "config/widgets/TSidebarOptions.h"
#include "creatures/TBattleListGameActionProvider.h"
#include "gamewindow/shell/TContextMenuController.h"
#include "gamewindow/shell/TContextMenuEntryItem.h"
#include "gamewindow/pointer/TMouseCursorController.h"
#include "gamewindow/sidebars/TBattleListController.h"
#include "gamewindow/sidebars/TBattleListDataModel.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/client/TGameActionContextMenu.h"
#include "gameactions/actions/player/TGameActionCreature.h"
#include "input/keyboard/MouseControlSchemes.h"
#include "input/keyboard/TMouseInputToGameActionMapper.h"
#include "client/RegisterQmlTypes.h"
#include "support/EventLoop.h"
#include "support/PointerMoves.h"

#include <gtest/gtest.h>

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

// The battle list's rows under a real mouse: the hover timer of the view, its clicks and the controller's answers
// through the built-in mouse bindings.
namespace {

using zarno::gamewindow::TBattleListController;
using zarno::gamewindow::TMouseCursorController;

// Offers, for every creature, the entry highlight, the menu, copying the name, looking, following and attacking, in
// an order of its own; for no creature only the highlight.
class TBattleListMouseActions : public zarno::creatures::TBattleListGameActionProvider
{
public:
    TBattleListMouseActions()
        : TBattleListGameActionProvider(nullptr)
    {
    }
    std::vector<std::shared_ptr<zarno::input::IGameAction>> getGameActions(qint32 CreatureId) const override
    {
        const auto creature
            = [CreatureId](int Type) { return std::make_shared<zarno::input::TGameActionCreature>(Type, CreatureId); };
        if (CreatureId == 0)
            return { creature(zarno::input::GAMEACTION_CreatureEntry) };
        return { creature(zarno::input::GAMEACTION_CreatureEntry), std::make_shared<zarno::input::TGameActionContextMenu>(),
            creature(zarno::input::GAMEACTION_CopyCreatureName), creature(zarno::input::GAMEACTION_LookAtCreature),
            creature(zarno::input::GAMEACTION_Follow), creature(zarno::input::GAMEACTION_Attack) };
    }
};

class TBattleListMouseSession : public gamewindowtest::TWidgetTestSession
{
public:
    std::shared_ptr<zarno::creatures::TBattleListGameActionProvider> getBattleListGameActionProvider() const override
    {
        return pActions;
    }
    std::shared_ptr<TBattleListMouseActions> pActions = std::make_shared<TBattleListMouseActions>();
};

zarno::creatures::TBattleListDrawCommand battleListMouseRow(quint32 CreatureId, const char* pName)
{
    zarno::creatures::TBattleListDrawCommand Row;
    Row.creatureID = CreatureId;
    Row.creatureName = QString::fromLatin1(pName);
    Row.healthProgressbarPercent = 1.0F;
    Row.isInViewport = true;
    return Row;
}

class BattleListMouseTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { zarno::qmlcomponents::registerQmlTypes(); }

    void SetUp() override
    {
        m_pMouse->registerControlScheme(1, zarno::input::classicMouseControlScheme());
        zarno::gamewindow::TContextMenuController::setInstance(m_pMenu);
        TMouseCursorController::setInstance(m_pCursor);
        m_pSession->giveCharacterConfiguration();
        m_Model.updateDrawCommands({ battleListMouseRow(7, "Ashen Prowler"), battleListMouseRow(8, "Cave Rat") });
        m_Window.resize(300, 300);
        m_Window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_Window));
        // The last pointer position outlives a test's window: a test that left it on a row would make the next
        // test's first move onto that row no move at all, so every test starts with the pointer off the list.
        QTest::mouseMove(&m_Window, QPoint(m_Window.width() - 1, m_Window.height() - 1));
    }
    void TearDown() override
    {
        zarno::gamewindow::TContextMenuController::setInstance(nullptr);
        TMouseCursorController::setInstance(nullptr);
    }

    std::unique_ptr<TBattleListController> openList(zarno::gamewindow::TBattleListID Id)
    {
        auto pList = std::make_unique<TBattleListController>(Id, m_pMouse, &m_Model, m_Window.contentItem(), &m_Engine);
        QObject::connect(pList.get(), &TBattleListController::publishGameAction,
            [this](std::shared_ptr<zarno::input::IGameAction> pAction) { m_Published.push_back(pAction); });
        pList->connectToGameSession(m_pSession);
        // A sidebar would place the widget; here it stands alone in the window.
        pList->widgetQuickItem()->setParentItem(m_Window.contentItem());
        pList->widgetQuickItem()->setSize(QSizeF(200, 260));
        return pList;
    }
    // The middle of the row showing the creature, in the window.
    QPoint rowOf(const TBattleListController& List, int CreatureId) const
    {
        auto* pRows = List.widgetQuickItem()->findChild<QQuickItem*>(QStringLiteral("battleListRows"));
        auto* pContent = pRows->property("contentItem").value<QQuickItem*>();

        for (QQuickItem* pRow : pContent->childItems()) {
            if (pRow->property("creatureId").toInt() == CreatureId)
                return pRow->mapToScene(QPointF(pRow->width() / 2, pRow->height() / 2)).toPoint();
        }
        ADD_FAILURE() << "no row shows creature " << CreatureId;
        return {};
    }
    // Types and creatures of what was published, as "type:creature".
    std::vector<QString> published() const
    {
        std::vector<QString> Texts;
        for (const auto& pAction : m_Published) {
            const auto* pCreature = dynamic_cast<const zarno::input::TGameActionCreature*>(pAction.get());
            Texts.push_back(QStringLiteral("%1:%2").arg(pAction->type()).arg(pCreature ? pCreature->creatureId() : -1));
        }
        return Texts;
    }
    // A hint follows the text after "|".
    QStringList menuTexts() const { return gamewindowtest::menuEntryTextsWithHints(*m_pMenu, QStringLiteral("---")); }
    // A point of the list's row area below its last row.
    QPoint belowRows(const TBattleListController& List) const
    {
        auto* pRows = List.widgetQuickItem()->findChild<QQuickItem*>(QStringLiteral("battleListRows"));
        const qreal Y = std::min(pRows->height() - 2, pRows->property("contentHeight").toReal() + 10);
        return pRows->mapToScene(QPointF(pRows->width() / 2, Y)).toPoint();
    }
    bool hovered(const TBattleListController& List, int CreatureId)
    {
        QTest::mouseMove(&m_Window, rowOf(List, CreatureId));
        return testsupport::waitUntil([this, CreatureId] {
            return !m_Published.empty() && published().back() == QStringLiteral("37:%1").arg(CreatureId);
        });
    }

    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    zarno::gamewindow::TBattleListDataModel m_Model;
    std::shared_ptr<zarno::input::TMouseInputToGameActionMapper> m_pMouse = std::make_shared<zarno::input::TMouseInputToGameActionMapper>();
    std::shared_ptr<zarno::gamewindow::TContextMenuController> m_pMenu
        = std::make_shared<zarno::gamewindow::TContextMenuController>();
    std::shared_ptr<TMouseCursorController> m_pCursor
        = std::make_shared<TMouseCursorController>(&m_Engine, std::make_shared<zarno::config::TClientOptions>());
    std::shared_ptr<TBattleListMouseSession> m_pSession = std::make_shared<TBattleListMouseSession>();
    std::vector<std::shared_ptr<zarno::input::IGameAction>> m_Published;
};

} // namespace

// Resting on a row highlights its creature and gives the battle list region the cursor of what a left click there
// does, attacking in a battle list and looking in the party list; leaving the rows clears both.
TEST_F(BattleListMouseTest, HoveringARowHighlightsItsCreatureAndShowsTheCursorOfALeftClick)
{
    struct TRow
    {
        const char* pName;
        bool party;
        TMouseCursorController::EMouseCursorType cursor;
    };
    const TRow Rows[] = {
        { "battle list", false, TMouseCursorController::Attack },
        { "party list", true, TMouseCursorController::Look },
    };
    for (const TRow& Row : Rows) {
        SCOPED_TRACE(Row.pName);
        if (Row.party)
            m_pSession->pSidebarOptions->makePartyViewBattleList(5);
        const auto pList = openList(Row.party ? 5 : 3);
        ASSERT_TRUE(hovered(*pList, 8));
        EXPECT_EQ(m_pCursor->topRegion(), TMouseCursorController::BattleList);
        EXPECT_EQ(m_pCursor->currentCursorType(), Row.cursor);

        ASSERT_GT(belowRows(*pList).y(), rowOf(*pList, 8).y() + 11) << "no room below the rows";
        QTest::mouseMove(&m_Window, belowRows(*pList));
        ASSERT_TRUE(testsupport::waitUntil([this] { return published().back() == QStringLiteral("37:0"); }));
        EXPECT_NE(m_pCursor->topRegion(), TMouseCursorController::BattleList);
        EXPECT_EQ(m_pCursor->currentCursorType(), TMouseCursorController::Default);
        m_Published.clear();
    }
}

// The same clicks mean different actions in a battle list and in the party list: the left button attacks, or looks
// in the party list; the right button opens the creature's menu in the battle list's order in both, with the battle
// list's modifier hints.
TEST_F(BattleListMouseTest, ClicksOnARowAttackOrLookAndTheRightButtonOpensTheOrderedMenu)
{
    const QStringList CreatureMenu { "context_attack|context_keymodifier_alt", "context_follow",
        "context_look|context_keymodifier_shift", "---", "context_copy_name" };
    struct TRow
    {
        const char* pName;
        bool party;
        QString leftClick;
    };
    const TRow Rows[] = {
        { "battle list", false, "33:7" },
        { "party list", true, "10:7" },
    };
    for (const TRow& Row : Rows) {
        SCOPED_TRACE(Row.pName);
        if (Row.party)
            m_pSession->pSidebarOptions->makePartyViewBattleList(5);
        const auto pList = openList(Row.party ? 5 : 4);
        ASSERT_EQ(pList->isPartyView(), Row.party);
        m_Published.clear();
        testsupport::heldClick(&m_Window, Qt::LeftButton, Qt::NoModifier, rowOf(*pList, 7));
        ASSERT_FALSE(m_Published.empty());
        EXPECT_EQ(published().back(), Row.leftClick);

        m_pMenu->clearEntries();
        testsupport::heldClick(&m_Window, Qt::RightButton, Qt::NoModifier, rowOf(*pList, 7));
        EXPECT_EQ(menuTexts(), CreatureMenu);
        Q_EMIT m_pMenu->contextMenuClosed();
    }
}

// While a creature's menu is open the highlight stays on that creature, whatever row the mouse rests on; once the
// menu closes it follows the mouse again.
TEST_F(BattleListMouseTest, WhileTheMenuIsOpenTheHighlightStaysOnItsCreature)
{
    const auto pList = openList(3);
    ASSERT_TRUE(hovered(*pList, 7));
    testsupport::heldClick(&m_Window, Qt::RightButton, Qt::NoModifier, rowOf(*pList, 7));
    ASSERT_TRUE(m_pMenu->hasEntries());

    m_Published.clear();
    QTest::mouseMove(&m_Window, rowOf(*pList, 8));
    ASSERT_TRUE(testsupport::waitUntil([this] { return !m_Published.empty(); }));
    EXPECT_EQ(published().back(), QStringLiteral("37:7"));

    Q_EMIT m_pMenu->contextMenuClosed();
    EXPECT_EQ(published().back(), QStringLiteral("37:8"));
}

// A right click below the rows opens the list's own configuration menu.
TEST_F(BattleListMouseTest, ARightClickBelowTheRowsOpensTheConfigurationMenu)
{
    const auto pList = openList(3);
    testsupport::heldClick(&m_Window, Qt::RightButton, Qt::NoModifier, belowRows(*pList));
    ASSERT_TRUE(m_pMenu->hasEntries());
    EXPECT_EQ(m_pMenu->entries().front()->text(), QStringLiteral("battlelist_rename"));
    EXPECT_TRUE(m_Published.empty());
}
