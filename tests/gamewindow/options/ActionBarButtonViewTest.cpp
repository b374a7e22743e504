#include "TActionBarTestSession.h"

#include "appearances/instances/TObjectAppearanceInstance.h"
#include "chat/TChatModeManager.h"
#include "config/EClientOption.h"
#include "config/TClientOptions.h"
#include "config/hotkeys/TZarnoHotkeyActionSetting.h"
#include "container/TInventoryContainer.h"
#include "gamewindow/options/TActionBarController.h"
#include "gamewindow/options/TActionButtonController.h"
#include "gamewindow/options/TAssignObjectActionDialogController.h"
#include "gamewindow/shell/TContextMenuController.h"
#include "gamewindow/pointer/TDragAndDropController.h"
#include "gamewindow/pointer/TTargetSelectionController.h"
#include "gamewindow/status/TSpellListDataModelSortFilterProxy.h"
#include "gamewindow/status/TSpellListWidgetController.h"
#include "qmlcomponents/QuickItemSearch.h"
#include "qmlcomponents/services/TTargetSelectionQuickItem.h"
#include "qmlcomponents/services/TTooltipQuickItem.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/objects/TGameActionMoveObject.h"
#include "gameactions/actions/player/TGameActionStartTargetSelection.h"
#include "gameactions/contexts/TLocationContainerWithSlotGameActionContext.h"
#include "gameactions/contexts/TObjectApperanceTypeGameActionContext.h"
#include "player/TPassiveAbilityInfoStorage.h"
#include "shared/images/ImageStrips.h"
#include "support/PointerMoves.h"
#include "support/TStagedViewTest.h"
#include "support/TSteppedAnimationDriver.h"
#include "support/TooltipRest.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

// The buttons of an action bar under a real mouse, over a real bar controller and its options; the repeat and
// equip timers run on a stepped animation clock.
namespace {

using zarno::config::EClientOption;
using zarno::gamewindow::TActionBarController;
using zarno::gamewindow::TActionButtonController;

class ActionBarButtonViewTest : public testsupport::TStagedViewTest
{
protected:
    void SetUp() override
    {
        collectWarnings(m_Engine, m_Warnings);
        zarno::shared::registerImageProviders(m_Engine);
        zarno::gamewindow::TContextMenuController::setInstance(m_pMenu);
        m_Root.setParentItem(m_Window.contentItem());
        m_Root.setSize(QSizeF(700, 200));
        m_BarPlace.setParentItem(&m_Root);
        m_BarPlace.setSize(QSizeF(700, 40));
        m_pDragAndDrop = new zarno::gamewindow::TDragAndDropController(&m_Root, nullptr);
        m_Engine.rootContext()->setContextProperty(QStringLiteral("zarnoDragAndDropController"), m_pDragAndDrop);
        m_Window.resize(700, 200);
        m_Window.show();
        m_pBar = std::make_unique<TActionBarController>(1, false, EClientOption::actionBarBottomLocked, m_pOptions,
            m_pChatMode, nullptr, &m_Spells, &m_Abilities, 50, &m_Engine, &m_BarPlace, m_Window.contentItem());
        m_pBar->setGameSession(m_pSession);
        QObject::connect(m_pBar.get(), &TActionBarController::publishGameAction,
            [this](const std::shared_ptr<zarno::input::IGameAction>& pAction) {
                if (pAction->type() == zarno::input::GAMEACTION_ActionButtonTriggered) {
                    ++m_Triggers;
                }
            });
        m_Clock.step(0);
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        m_pSpellList.reset();
        m_pBar.reset();
        zarno::gamewindow::TContextMenuController::setInstance(nullptr);
        EXPECT_TRUE(m_Warnings.isEmpty()) << qPrintable(m_Warnings.join('\n'));
    }

    void assign(int Button, const std::function<void(zarno::config::TZarnoHotkeyActionSetting&)>& Edit)
    {
        auto Mappings = m_pOptions->getCurrentActionBarOptions();
        Edit(Mappings.setting(1, Button));
        m_pOptions->setCurrentActionBarOptions(Mappings);
        QCoreApplication::processEvents();
    }
    void assignText(int Button, const char* pText)
    {
        assign(Button, [pText](auto& Setting) { Setting.setChatText(QString::fromLatin1(pText), false); });
    }
    void assignSpell(int Button)
    {
        assign(Button, [](auto& Setting) { Setting.setChatText(gamewindowtest::plainSpell(true).formulaRaw, true); });
    }
    void assignEquip(int Button)
    {
        assign(Button, [](auto& Setting) {
            Setting.setUseObject(gamewindowtest::TActionBarTestAppearances::Ring);
            Setting.useType = zarno::config::EHotkeyUseObjectType::Equip;
        });
    }
    // The ring on the finger or off it, as the server's inventory reports it.
    void wearRing(bool Worn)
    {
        zarno::appearances::TObjectAppearanceInstanceTypeID Ring;
        Ring.typeId = gamewindowtest::TActionBarTestAppearances::Ring;
        m_pSession->pContainers->inventory()->setObject(
            9, Worn ? m_pSession->pFactory->createObjectFromTypeID(Ring, {}) : nullptr);
        QCoreApplication::processEvents();
    }

    // The delegate that shows the button of that id.
    QQuickItem* buttonItem(uint ButtonId) const
    {
        auto* pList = m_pBar->viewItem()->findChild<QQuickItem*>(QStringLiteral("buttonList"));
        auto* pContent = pList != nullptr ? pList->property("contentItem").value<QQuickItem*>() : nullptr;
        if (pContent != nullptr) {
            for (QQuickItem* pItem : pContent->childItems()) {
                const auto* pButton = qvariant_cast<QObject*>(pItem->property("modelData"));
                if (pButton != nullptr && pButton->property("actionButtonID").toUInt() == ButtonId) {
                    return pItem;
                }
            }
        }
        ADD_FAILURE() << "no delegate shows button " << ButtonId;
        return nullptr;
    }
    QPointF centreOf(uint ButtonId) const
    {
        QQuickItem* pItem = buttonItem(ButtonId);
        return pItem != nullptr ? pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2)) : QPointF();
    }
    bool dragActive(uint ButtonId) const
    {
        auto* pArea = buttonItem(ButtonId)->findChild<QQuickItem*>(QStringLiteral("mouseArea"));
        return pArea->property("drag").value<QObject*>()->property("active").toBool();
    }
    bool looksChecked(uint ButtonId) const { return buttonItem(ButtonId)->property("checkedLook").toBool(); }

    void mouse(QEvent::Type Type, QPointF Point, Qt::MouseButton Button, Qt::MouseButtons Held)
    {
        QMouseEvent Event(Type, Point, Point, m_Window.mapToGlobal(Point.toPoint()), Button, Held, Qt::NoModifier);
        QCoreApplication::sendEvent(&m_Window, &Event);
        QCoreApplication::sendPostedEvents();
    }
    void press(uint ButtonId) { mouse(QEvent::MouseButtonPress, centreOf(ButtonId), Qt::LeftButton, Qt::LeftButton); }
    void release(QPointF Point) { mouse(QEvent::MouseButtonRelease, Point, Qt::LeftButton, Qt::NoButton); }
    void moveHeld(QPointF Point) { mouse(QEvent::MouseMove, Point, Qt::NoButton, Qt::LeftButton); }
    // The spell list widget below the bar, as the game window holds it; returns the dragged icon of its selected
    // (first) spell.
    QQuickItem* showSpellList()
    {
        m_Window.resize(700, 600);
        m_Root.setSize(QSizeF(700, 600));
        m_pSpellList = std::make_unique<zarno::gamewindow::TSpellListWidgetController>(
            &m_Spells, m_Window.contentItem(), &m_Engine);
        m_pSpellList->spellListProxy().setShowUnknownSpells(true);
        QQuickItem* pWidget = m_pSpellList->widgetQuickItem();
        pWidget->setParentItem(&m_Root);
        pWidget->setPosition(QPointF(0, 60));
        pWidget->setWidth(176);
        pWidget->setProperty("widgetHeight", 500);
        m_Window.grabWindow();
        QQuickItem* pList = zarno::qmlcomponents::findDescendantItem(pWidget, QStringLiteral("spellList"));
        auto* pRow = pList != nullptr ? pList->property("currentItem").value<QQuickItem*>() : nullptr;
        return pRow != nullptr ? pRow->findChild<QQuickItem*>(QStringLiteral("spellIcon")) : nullptr;
    }
    // The item dragged by the mouse from its centre and dropped onto the point.
    void dragOnto(const QQuickItem* pItem, QPointF Point)
    {
        const QPointF From = pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2));
        mouse(QEvent::MouseButtonPress, From, Qt::LeftButton, Qt::LeftButton);
        moveHeld(From + QPointF(8, 0));
        moveHeld(Point - QPointF(2, 0));
        moveHeld(Point);
        release(Point);
        QCoreApplication::processEvents();
    }
    // A game object dragged out of a container and dropped onto the point.
    void dropObject(QPointF Point)
    {
        m_pDragAndDrop->startDrag(nullptr,
            std::make_shared<zarno::input::TGameActionMoveObject>(
                std::make_shared<zarno::input::TLocationContainerWithSlotGameActionContext>(3, 0),
                std::make_shared<zarno::input::TObjectApperanceTypeGameActionContext>(
                    gamewindowtest::TActionBarTestAppearances::Ring),
                1));
        moveHeld(Point - QPointF(2, 0));
        moveHeld(Point);
        release(Point);
        // A drop nobody took leaves the payload behind; the next drag must not find it.
        m_pDragAndDrop->takeDraggedPayload();
        QCoreApplication::processEvents();
    }

    testsupport::TSteppedAnimationDriver m_Clock;
    QStringList m_Warnings;
    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    QQuickItem m_Root;
    QQuickItem m_BarPlace;
    zarno::gamewindow::TDragAndDropController* m_pDragAndDrop = nullptr;
    zarno::game::TSpellInfoStorage m_Spells;
    zarno::game::TPassiveAbilityInfoStorage m_Abilities;
    std::shared_ptr<zarno::gamewindow::TContextMenuController> m_pMenu
        = std::make_shared<zarno::gamewindow::TContextMenuController>();
    std::shared_ptr<zarno::config::TClientOptions> m_pOptions = std::make_shared<zarno::config::TClientOptions>();
    std::shared_ptr<zarno::chat::TChatModeManager> m_pChatMode = std::make_shared<zarno::chat::TChatModeManager>();
    std::shared_ptr<gamewindowtest::TActionBarTestSession> m_pSession
        = std::make_shared<gamewindowtest::TActionBarTestSession>(&m_Spells);
    std::unique_ptr<TActionBarController> m_pBar;
    std::unique_ptr<zarno::gamewindow::TSpellListWidgetController> m_pSpellList;
    int m_Triggers = 0;
};

TEST_F(ActionBarButtonViewTest, AHeldButtonTriggersAgainAfterHalfASecondAndThenByItsKind)
{
    assignSpell(2);
    assignText(3, "hail the ferryman");
    const struct
    {
        uint button;
        const char* kind;
        qint64 repeat;
    } Cases[] = { { 2, "spell", 500 }, { 3, "text", 2500 } };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.kind);
        m_Triggers = 0;
        press(Case.button);
        EXPECT_EQ(m_Triggers, 1) << "the press triggers at once";
        // A timer that starts anew begins with the animation system's next frame (10 ms here), so each moment is
        // checked just before it and a frame and a millisecond after it.
        m_Clock.run(499);
        EXPECT_EQ(m_Triggers, 1);
        m_Clock.run(12);
        EXPECT_EQ(m_Triggers, 2) << "the first repeat after 500 ms";
        m_Clock.run(Case.repeat - 12);
        EXPECT_EQ(m_Triggers, 2);
        m_Clock.run(24);
        EXPECT_EQ(m_Triggers, 3);
        release(centreOf(Case.button));
        m_Clock.run(3000);
        EXPECT_EQ(m_Triggers, 3) << "released, it stays quiet";
    }

    // An empty button and a right click trigger nothing.
    press(7);
    m_Clock.run(1000);
    release(centreOf(7));
    mouse(QEvent::MouseButtonPress, centreOf(2), Qt::RightButton, Qt::RightButton);
    mouse(QEvent::MouseButtonRelease, centreOf(2), Qt::RightButton, Qt::NoButton);
    EXPECT_EQ(m_Triggers, 3);
}

// A crosshair button starts the target selection on its press, with the button still held: its release goes to the
// button and ends nothing, and the next click names the target on a field. The mouse goes through the platform's
// path, which keeps the application's record of the held buttons.
TEST_F(ActionBarButtonViewTest, ACrosshairButtonsSelectionIsEndedByTheNextClickOnAField)
{
    assign(2, [](auto& Setting) {
        Setting.setUseObject(gamewindowtest::TActionBarTestAppearances::Ring);
        Setting.useType = zarno::config::EHotkeyUseObjectType::SelectUseTarget;
    });
    auto* pSelection = new zarno::gamewindow::TTargetSelectionController(&m_Root);
    // The session turns the button's crosshair use into the start of a selection within the same press.
    QObject::connect(m_pBar.get(), &TActionBarController::publishGameAction, pSelection,
        [pSelection](const std::shared_ptr<zarno::input::IGameAction>& pAction) {
            if (pAction->type() == zarno::input::GAMEACTION_ActionButtonTriggered) {
                pSelection->handleGameAction(std::make_shared<zarno::input::TGameActionStartTargetSelection>(nullptr));
            }
        });
    std::vector<int> Ended;
    QObject::connect(pSelection, &zarno::gamewindow::TTargetSelectionController::publishGameAction,
        [&Ended](const std::shared_ptr<zarno::input::IGameAction>& pAction) { Ended.push_back(pAction->type()); });
    zarno::qmlcomponents::TTargetSelectionQuickItem Field;
    Field.setParentItem(&m_Root);
    Field.setPosition(QPointF(100, 100));
    Field.setSize(QSizeF(200, 80));
    std::vector<QPoint> Picks;
    QObject::connect(&Field, &zarno::qmlcomponents::TTargetSelectionQuickItem::targetSelected,
        [&Picks](int X, int Y) { Picks.emplace_back(X, Y); });

    const QPoint OnButton = centreOf(2).toPoint();
    QTest::mousePress(&m_Window, Qt::LeftButton, Qt::NoModifier, OnButton);
    EXPECT_EQ(m_Triggers, 1);
    ASSERT_TRUE(pSelection->isSelecting());
    QTest::mouseRelease(&m_Window, Qt::LeftButton, Qt::NoModifier, OnButton);
    QCoreApplication::processEvents();
    EXPECT_TRUE(pSelection->isSelecting()) << "the button's own release ends nothing";
    EXPECT_TRUE(Ended.empty());
    m_Clock.run(1000);
    EXPECT_EQ(m_Triggers, 1) << "the release reached the button, which repeats no more";

    testsupport::heldClick(&m_Window, Qt::LeftButton, Qt::NoModifier, QPoint(130, 120));
    QCoreApplication::processEvents();
    EXPECT_EQ(Picks, (std::vector<QPoint> { QPoint(30, 20) }));
    EXPECT_FALSE(pSelection->isSelecting());
    EXPECT_EQ(Ended, std::vector<int> { zarno::input::GAMEACTION_TargetSelectionFinished });
    EXPECT_EQ(m_Triggers, 1) << "the click on the field was the selection's, not the bar's";
}

TEST_F(ActionBarButtonViewTest, ARunningCooldownHoldsTheRepeatAndItsEndTriggersOnce)
{
    assignSpell(2);
    TActionButtonController& Button = *m_pBar->button(2);
    const struct
    {
        const char* name;
        bool showCooldown;
        bool showNumber;
        int atHalfSecond;
        int atCooldownEnd;
    } Cases[] = {
        { "graphical cooldown shown", true, false, 1, 2 },
        { "cooldown number shown", false, true, 1, 2 },
        { "no cooldown shown: repeats without waiting", false, false, 2, 2 },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.name);
        m_pOptions->setBoolOption(EClientOption::actionButtonShowGraphicalCooldown, Case.showCooldown);
        m_pOptions->setBoolOption(EClientOption::actionButtonShowCooldownNumbers, Case.showNumber);
        QCoreApplication::processEvents();
        // A cooldown of 10 s at the bar's time 0.
        Button.setCooldown(10000, 10000);
        Button.updateCooldownProgress(0);
        ASSERT_GT(Button.cooldownRemainingPercent(), 0u);
        m_Triggers = 0;
        press(2);
        m_Clock.run(500);
        EXPECT_EQ(m_Triggers, Case.atHalfSecond);
        m_Clock.run(200);
        Button.updateCooldownProgress(10000);
        EXPECT_EQ(Button.cooldownRemainingPercent(), 0u);
        EXPECT_EQ(m_Triggers, Case.atCooldownEnd);
        release(centreOf(2));
    }
}

// Given a held button under a shown cooldown, when the cooldown ends, then it triggers at once, whether the end
// comes before the first repeat (500 ms) or after it, and its next repeat comes 500 ms after that trigger, not at the
// tick the press had set; a button let go before the end stays quiet.
TEST_F(ActionBarButtonViewTest, TheEndOfACooldownTriggersAHeldButtonAtOnceAtAnyTimeOfTheHold)
{
    assignSpell(2);
    TActionButtonController& Button = *m_pBar->button(2);
    m_pOptions->setBoolOption(EClientOption::actionButtonShowGraphicalCooldown, true);
    QCoreApplication::processEvents();
    const struct
    {
        const char* name;
        qint64 endsAfter; // milliseconds of holding
        bool releasedFirst;
        int triggersAtTheEnd;
    } Cases[] = {
        { "ends early in the hold", 100, false, 2 },
        { "ends just before the first repeat", 490, false, 2 },
        { "ends after the first repeat waited for it", 700, false, 2 },
        { "ends after several waiting repeats", 1230, false, 2 },
        { "let go before the end", 300, true, 1 },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.name);
        // A cooldown of 10 s at the bar's time 0.
        Button.setCooldown(10000, 10000);
        Button.updateCooldownProgress(0);
        ASSERT_GT(Button.cooldownRemainingPercent(), 0u);
        m_Triggers = 0;
        press(2);
        m_Clock.run(Case.endsAfter);
        if (Case.releasedFirst) {
            release(centreOf(2));
        }
        EXPECT_EQ(m_Triggers, 1) << "only the press, the repeats wait for the cooldown";
        Button.updateCooldownProgress(10000);
        ASSERT_EQ(Button.cooldownRemainingPercent(), 0u);
        EXPECT_EQ(m_Triggers, Case.triggersAtTheEnd);
        // Held on past the tick the press had set (500 ms after it, then every 500 ms).
        m_Clock.run(499);
        EXPECT_EQ(m_Triggers, Case.triggersAtTheEnd) << "no second request before the repeat delay has passed";
        m_Clock.run(12);
        EXPECT_EQ(m_Triggers, Case.triggersAtTheEnd + (Case.releasedFirst ? 0 : 1)) << "the repeat after the trigger";
        if (!Case.releasedFirst) {
            release(centreOf(2));
        }
    }
}

TEST_F(ActionBarButtonViewTest, AnEquipButtonLooksCheckedForHalfASecondOrUntilTheServerAnswers)
{
    assignEquip(4);
    ASSERT_TRUE(m_pBar->button(4)->isEquipeAction());
    EXPECT_FALSE(looksChecked(4));
    press(4);
    release(centreOf(4));
    EXPECT_EQ(m_Triggers, 1);
    EXPECT_TRUE(looksChecked(4));
    m_Clock.run(499);
    EXPECT_TRUE(looksChecked(4));
    m_Clock.step(1);
    EXPECT_FALSE(looksChecked(4)) << "no answer: the look falls back after 500 ms";

    // The ring is worn; a click to take it off, and the server's answer ends the wait early.
    wearRing(true);
    EXPECT_TRUE(looksChecked(4));
    press(4);
    release(centreOf(4));
    m_Clock.run(100);
    EXPECT_TRUE(looksChecked(4));
    wearRing(false);
    EXPECT_FALSE(looksChecked(4)) << "the answer ends the wait";
    m_Clock.run(1000);
    EXPECT_FALSE(looksChecked(4));
}

TEST_F(ActionBarButtonViewTest, OnlyUnlockedAssignedButtonsDragAndOnlyAfterFourPixels)
{
    assignText(2, "north");
    assignText(3, "south");
    const struct
    {
        const char* name;
        uint button;
        bool locked;
        qint64 holdFirst;
        bool drags;
    } Cases[] = {
        { "an assigned button", 2, false, 0, true },
        { "an empty button", 6, false, 0, false },
        { "a button of a locked bar", 2, true, 0, false },
        { "after a repeat", 3, false, 600, false },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.name);
        m_pOptions->setBoolOption(EClientOption::actionBarBottomLocked, Case.locked);
        QCoreApplication::processEvents();
        const QPointF Start = centreOf(Case.button);
        press(Case.button);
        m_Clock.run(Case.holdFirst);
        moveHeld(Start + QPointF(3, 0));
        EXPECT_FALSE(dragActive(Case.button)) << "three pixels are no drag";
        moveHeld(Start + QPointF(8, 0));
        moveHeld(Start + QPointF(12, 0));
        EXPECT_EQ(dragActive(Case.button), Case.drags);
        release(Start + QPointF(12, 0));
        EXPECT_FALSE(dragActive(Case.button));
    }
    // None of those drags moved an assignment.
    EXPECT_EQ(m_pBar->button(2)->type(), TActionButtonController::TEXT);
    EXPECT_EQ(m_pBar->button(3)->type(), TActionButtonController::TEXT);
    EXPECT_EQ(m_pBar->button(6)->type(), TActionButtonController::EMPTY);
}

TEST_F(ActionBarButtonViewTest, DropsSwapButtonsAssignSpellsAndAskForObjectsButNotOnALockedBar)
{
    assignText(2, "north");
    QQuickItem* pSpellIcon = showSpellList();
    ASSERT_NE(pSpellIcon, nullptr);
    const int SpellId = pSpellIcon->property("spellId").toInt();
    ASSERT_GT(SpellId, 0);

    // Locked: every route is refused.
    m_pOptions->setBoolOption(EClientOption::actionBarBottomLocked, true);
    QCoreApplication::processEvents();
    dragOnto(pSpellIcon, centreOf(5));
    dropObject(centreOf(6));
    EXPECT_EQ(m_pBar->button(5)->type(), TActionButtonController::EMPTY);
    EXPECT_EQ(m_pBar->assignObjectDialog().dialogItem(), nullptr);

    m_pOptions->setBoolOption(EClientOption::actionBarBottomLocked, false);
    QCoreApplication::processEvents();

    // Another button: the two swap, through the options; the target is framed while the drag hovers.
    const QPointF From = centreOf(2);
    const QPointF To = centreOf(4);
    press(2);
    moveHeld(From + QPointF(8, 0));
    moveHeld(To - QPointF(2, 0));
    moveHeld(To);
    auto* pFrame = buttonItem(4)->findChild<QQuickItem*>(QStringLiteral("dropFrame"));
    EXPECT_TRUE(pFrame->isVisible());
    release(To);
    QCoreApplication::processEvents();
    EXPECT_FALSE(pFrame->isVisible());
    EXPECT_EQ(m_pBar->button(2)->type(), TActionButtonController::EMPTY);
    EXPECT_EQ(m_pBar->button(4)->type(), TActionButtonController::TEXT);
    EXPECT_EQ(m_pOptions->getCurrentActionBarOptions().mappings().at(1).at(4).chatText, QStringLiteral("north"));

    // A spell from the spell list.
    dragOnto(pSpellIcon, centreOf(5));
    EXPECT_EQ(m_pBar->button(5)->type(), TActionButtonController::SPELL);
    EXPECT_EQ(int(m_pBar->button(5)->spell()), SpellId);

    // A game object: the bar asks how to use it.
    dropObject(centreOf(6));
    ASSERT_NE(m_pBar->assignObjectDialog().dialogItem(), nullptr);
    EXPECT_EQ(m_pBar->assignObjectDialog().objectID(), gamewindowtest::TActionBarTestAppearances::Ring);
    m_pBar->closeAllDialogs();
}

// The face of a dragged button, or null.
QQuickItem* faceOf(QQuickItem* pButton)
{
    return pButton != nullptr ? pButton->findChild<QQuickItem*>(QStringLiteral("buttonFace")) : nullptr;
}

QPointF sceneCentreOf(const QQuickItem* pItem)
{
    return pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2));
}

// Given a button dragged out of its bar, then its face with what it shows follows the pointer on the game window,
// beyond the bar's clipped list; released over another button, the two swap and the face is back in its place.
TEST_F(ActionBarButtonViewTest, ADraggedButtonIsDrawnWithItsContentOnTheGameWindowAndComesBackOnRelease)
{
    assignText(2, "north");
    QQuickItem* pButton = buttonItem(2);
    QQuickItem* pFace = faceOf(pButton);
    ASSERT_NE(pFace, nullptr);
    const QPointF From = centreOf(2);
    press(2);
    moveHeld(From + QPointF(8, 0));
    const QPointF Away(350, 150); // below the bar, outside its list
    moveHeld(Away);
    EXPECT_EQ(pFace->parentItem(), m_Window.contentItem()) << "lifted onto the game window item";
    EXPECT_EQ(sceneCentreOf(pFace), Away);
    auto* pLabel = pFace->findChild<QQuickItem*>(QStringLiteral("textLabel"));
    ASSERT_NE(pLabel, nullptr);
    EXPECT_TRUE(pLabel->isVisible()) << "drawn with its content";
    EXPECT_EQ(pLabel->property("text").toString(), QStringLiteral("north"));

    const QPointF To = centreOf(4);
    moveHeld(To - QPointF(2, 0));
    moveHeld(To);
    release(To);
    QCoreApplication::processEvents();
    EXPECT_EQ(m_pBar->button(4)->type(), TActionButtonController::TEXT);
    EXPECT_EQ(m_pBar->button(2)->type(), TActionButtonController::EMPTY);
    EXPECT_EQ(pFace->parentItem(), pButton);
    EXPECT_EQ(pFace->position(), QPointF(0, 0));
}

// Given the spell list beside the bar, when a spell's icon is dragged out of the list, then the icon follows the
// pointer on the game window; dropped onto a button it assigns the spell and goes back to its row.
TEST_F(ActionBarButtonViewTest, ASpellIconDraggedOutOfTheSpellListFollowsThePointerOntoAButton)
{
    QQuickItem* pIcon = showSpellList();
    ASSERT_NE(pIcon, nullptr) << "the first spell is selected";
    QQuickItem* pRow = pIcon->parentItem();
    const int SpellId = pIcon->property("spellId").toInt();
    ASSERT_GT(SpellId, 0);

    const QPointF From = sceneCentreOf(pIcon);
    mouse(QEvent::MouseButtonPress, From, Qt::LeftButton, Qt::LeftButton);
    moveHeld(From + QPointF(8, 0));
    moveHeld(From + QPointF(40, 0));
    const QPointF Away(400, 300); // right of the widget, outside its list
    moveHeld(Away);
    EXPECT_EQ(pIcon->parentItem(), m_Window.contentItem()) << "moved into the drag parent";
    EXPECT_EQ(sceneCentreOf(pIcon), Away);
    EXPECT_TRUE(pIcon->isVisible());
    EXPECT_FALSE(pIcon->property("source").toUrl().isEmpty()) << "drawn with the spell's picture";

    const QPointF To = centreOf(5);
    moveHeld(To - QPointF(2, 0));
    moveHeld(To);
    release(To);
    QCoreApplication::processEvents();
    EXPECT_EQ(m_pBar->button(5)->type(), TActionButtonController::SPELL);
    EXPECT_EQ(int(m_pBar->button(5)->spell()), SpellId);
    EXPECT_EQ(pIcon->parentItem(), pRow);
    EXPECT_EQ(pIcon->position(), QPointF(1, 1));
}

// At the start of the bar the two backward scroll buttons are greyed and say so under the pointer, as the enabled
// forward buttons tell what they do.
TEST_F(ActionBarButtonViewTest, TheScrollButtonsTellWhyTheyAreGreyedUnderThePointer)
{
    const struct
    {
        const char* button;
        bool enabled;
        const char* text;
    } Cases[] = { { "scrollBackButton", false, "actionbar_button_no_scroll" },
        { "scrollBeginButton", false, "actionbar_button_no_scroll" },
        { "scrollForwardButton", true, "actionbar_button_right_tooltip" },
        { "scrollBackButton", false, "actionbar_button_no_scroll" } };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.button);
        auto* pButton = m_pBar->viewItem()->findChild<QQuickItem*>(QString::fromLatin1(Case.button));
        ASSERT_NE(pButton, nullptr);
        ASSERT_EQ(pButton->isEnabled(), Case.enabled);
        auto* pTip = pButton->findChild<zarno::qmlcomponents::TTooltipQuickItem*>();
        ASSERT_NE(pTip, nullptr);

        mouse(QEvent::MouseMove, QPointF(690, 190), Qt::NoButton, Qt::NoButton);
        mouse(QEvent::MouseMove, pButton->mapToScene(QPointF(pButton->width() / 2, pButton->height() / 2)),
            Qt::NoButton, Qt::NoButton);
        EXPECT_FALSE(pTip->tooltipVisible()) << "not before the pointer rests";
        EXPECT_EQ(testsupport::elapseTooltipDelays(m_pBar->viewItem()), 1);
        ASSERT_TRUE(pTip->tooltipVisible());
        EXPECT_EQ(pTip->tooltipItem()->property("text").toString(), qtTrId(Case.text));
    }
    mouse(QEvent::MouseMove, QPointF(690, 190), Qt::NoButton, Qt::NoButton);
    const auto Tips = m_pBar->viewItem()->findChildren<zarno::qmlcomponents::TTooltipQuickItem*>();
    EXPECT_TRUE(std::none_of(Tips.begin(), Tips.end(), [](const auto* pTip) { return pTip->tooltipVisible(); }))
        << "leaving the bar ends the tooltip";
}

} // namespace
