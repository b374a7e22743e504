/*
 * Drives the depot search controller against a session stub of three object types and checks what
 * it publishes, what its properties report and how its QML view answers pointer and key events.
 * The fixture connects the controller to the session in its setup; the tests then change the
 * session's storages, often through showDetails, and read the controller or the view. Requests
 * that leave the controller are caught by published, which listens to one signal while a call
 * runs. Tests that need focus, the wheel or a drag call showWidget first, which puts the widget
 * into an active window.
 */
#include "PlainObjectInstance.h"
#include "TContainerWidgetTest.h"
#include "TMarketTestAppearances.h"
#include "TWidgetTestSession.h"
#include "WheelScrolling.h"

#include "appearances/TAppearanceType.h"
#include "appearances/TAppearancesManager.h"
#include "container/TContainerGameActionProvider.h"
#include "container/TDepotSearchDetailListStorage.h"
#include "config/TClientOptions.h"
#include "container/TObjectCountStorage.h"
#include "exaltation/TExaltationStorage.h"
#include "gamewindow/container/TDepotSearchWidgetController.h"
#include "gamewindow/shell/TContextMenuController.h"
#include "gamewindow/pointer/TDragAndDropController.h"
#include "gamewindow/pointer/TMouseCursorController.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "gameactions/actions/objects/TGameActionDepotSearchRetrieve.h"
#include "gameactions/actions/objects/TGameActionMoveObject.h"
#include "gameactions/actions/objects/TGameActionRequestSearchTypeInDepot.h"
#include "gameactions/actions/objects/TGameActionStashOpenRetrieveDialog.h"
#include "gameactions/actions/objects/TGameActionStashRetrieve.h"
#include "gameactions/contexts/TLocationContainerWithSlotGameActionContext.h"
#include "gameactions/contexts/TObjectApperanceTypeGameActionContext.h"
#include "input/keyboard/TEventFilterManager.h"
#include "input/keyboard/TMouseInputToGameActionMapper.h"
#include "qmlcomponents/QuickItemSearch.h"
#include "support/EventLoop.h"
#include "support/PointerMoves.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <map>
#include <memory>

using zarno::gamewindow::TDepotSearchWidgetController;
using zarno::gamewindow::TMouseCursorController;

namespace {

using TActions = zarno::container::TContainerGameActionProvider::TActions;

// Three market types: a sword of classification 2 (category 20), a plain shield (13) and a plain backpack (4), the
// only container.
std::shared_ptr<TMarketTestAppearances> depotSearchAppearances()
{
    auto pTypes = std::make_shared<TMarketTestAppearances>();
    // The tests name these types by bare id: 500 where a tier matters, 501 for the detail face,
    // the counts and the drag. A new type or another category here changes the row counts expected
    // below, such as the three rows of the all-traders search.
    pTypes->add(500, "runed sword", false, static_cast<zarno::appearances::EObjectCategory>(20), 2);
    pTypes->add(501, "oak shield", false, static_cast<zarno::appearances::EObjectCategory>(13));
    pTypes->add(502, "moss backpack", false, static_cast<zarno::appearances::EObjectCategory>(4));
    pTypes->setContainer(502);
    return pTypes;
}

// Offers, on every depot or inbox object, the context menu, a stow-all, a look and a move (so it can be dragged);
// on a listed type the actions a test gives it.
class TDepotSearchActions : public zarno::container::TContainerGameActionProvider
{
public:
    // The base is built from null pointers only; the two overrides below answer from their own
    // data and need none of them.
    TDepotSearchActions()
        : TContainerGameActionProvider(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr)
    {
    }
    // The bool is ignored, so every slot gets the same four actions and only the index goes into
    // the move's location. The move always names type 501, the type that showDetails and the wheel
    // test put into the detail list.
    TActions depotSearchItemActions(bool, quint32 Index) const override
    {
        using zarno::input::gameactions::TGameActionSimple;
        return { std::make_shared<TGameActionSimple>(zarno::input::GAMEACTION_ContextMenu),
            std::make_shared<TGameActionSimple>(zarno::input::GAMEACTION_Open),
            std::make_shared<TGameActionSimple>(zarno::input::GAMEACTION_Look),
            std::make_shared<zarno::input::TGameActionMoveObject>(
                std::make_shared<zarno::input::TLocationContainerWithSlotGameActionContext>(0, int(Index)),
                std::make_shared<zarno::input::TObjectApperanceTypeGameActionContext>(quint16(501)), 1) };
    }
    // The type id is ignored: every listed type offers what TypeActions holds at that moment. The
    // list is returned by value, so refilling TypeActions later does not alter an answer already
    // given.
    TActions objectTypeActions(quint16) const override { return TypeActions; }

    TActions TypeActions;
};

// The getters return the same shared pointers that the public fields hold. A test that writes to
// pDetailList or pCounts therefore changes exactly the object the controller was given, and can
// read back what the controller did to it.
class TDepotSearchSession : public gamewindowtest::TWidgetTestSession
{
public:
    TDepotSearchSession()
    {
        zarno::exaltation::TExaltationStorage::TBaseData Data;
        // The default member initialisers further down have already run when this body starts, so
        // pExaltation exists. The costs are in place before a controller sees the session. Both
        // rows end in 2, the classification of the sword.
        Data.fusionGoldCosts = { { 10, 0, 2 }, { 20, 1, 2 } };
        pExaltation->setBaseData(Data);
    }
    std::shared_ptr<zarno::appearances::TAppearancesManager> getAppearancesManager() const override
    {
        return pAppearances;
    }
    std::shared_ptr<zarno::container::TDepotSearchDetailListStorage> getDepotSearchDetailListStorage() const override
    {
        return pDetailList;
    }
    std::shared_ptr<zarno::container::TObjectCountStorage> getObjectCountStorage() const override { return pCounts; }
    std::shared_ptr<zarno::exaltation::TExaltationStorage> getExaltationStorage() const override { return pExaltation; }
    std::shared_ptr<zarno::container::TContainerGameActionProvider> getContainerGameActionProvider() const override
    {
        return pActions;
    }

    std::shared_ptr<TMarketTestAppearances> pAppearances = depotSearchAppearances();
    std::shared_ptr<zarno::container::TDepotSearchDetailListStorage> pDetailList
        = std::make_shared<zarno::container::TDepotSearchDetailListStorage>();
    std::shared_ptr<zarno::container::TObjectCountStorage> pCounts
        = std::make_shared<zarno::container::TObjectCountStorage>();
    std::shared_ptr<zarno::exaltation::TExaltationStorage> pExaltation
        = std::make_shared<zarno::exaltation::TExaltationStorage>();
    // Kept by its concrete type so that a test can fill TypeActions; the getter hands the same
    // object out as the provider base.
    std::shared_ptr<TDepotSearchActions> pActions = std::make_shared<TDepotSearchActions>();
};

// The root item, window, engine, warning list and mouse() come from the base class; this class
// adds the controller, what it is built from and the session. GoogleTest builds a new fixture for
// each test, so a detail list or an offered action set in one test does not reach the next.
class DepotSearchWidgetControllerTest : public gamewindowtest::TContainerWidgetTest
{
protected:
    void SetUp() override
    {
        prepareWindow(*m_pSession);
        // A right click opens the context menu on depot, inbox and stash slots and on listed types.
        m_pMouse->registerControlScheme(1,
            { { 3, Qt::RightButton, 0, { zarno::input::GAMEACTION_ContextMenu } },
                { 8, Qt::RightButton, 0, { zarno::input::GAMEACTION_ContextMenu } },
                { 10, Qt::RightButton, 0, { zarno::input::GAMEACTION_ContextMenu } } });
        // The pointer is empty up to this line, so nothing above may call viewItem, published or
        // showWidget, which all go through it. The control scheme is already registered when the
        // controller receives the mouse mapper.
        m_pController
            = std::make_unique<TDepotSearchWidgetController>(m_pMouse, m_pKeyboard, m_pOptions, &m_Root, &m_Engine);
        m_pController->connectToGameSession(m_pSession);
    }
    // The widget on a shown and active window, as a sidebar holds it, its field given the keyboard as on opening.
    void showWidget()
    {
        QQuickItem* pWidget = m_pController->widgetQuickItem();
        // A Qt Quick item is drawn and receives pointer events only as part of a window's item
        // tree, so it is placed below the root item before anything is clicked.
        pWidget->setParentItem(&m_Root);
        pWidget->setProperty("widgetHeight", 420);
        // The window is 30 pixels higher than widgetHeight, which leaves room off the widget: the
        // drag test's point (385, 440) is still inside the window but no longer on the detail
        // face.
        m_Root.setSize(QSizeF(400, 450));
        m_Window.resize(400, 450);
        m_Window.show();
        m_Window.requestActivate();
        // Activation is asynchronous, and an item has active focus only while its window is
        // active, so the focus tests depend on this wait. A fatal assertion leaves just the helper
        // it stands in, which is why callers wrap showWidget in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(testsupport::waitUntil([this] { return m_Window.isActive(); }));
        // Delivers what the activation has queued, so that the focus has settled before a test
        // looks at it.
        QCoreApplication::processEvents();
    }
    // Searches below the controller's widget anew on each call and keeps nothing, so it must run
    // after the view has built the wanted item.
    QQuickItem* viewItem(const char* pName) const
    {
        return zarno::qmlcomponents::findDescendantItem(m_pController->widgetQuickItem(), QString::fromLatin1(pName));
    }
    // Gives scene coordinates, which mouse() expects: an unscaled item 20 wide and 10 high with
    // its corner at (100, 50) in the scene yields (110, 55).
    static QPointF centreOf(const QQuickItem* pItem)
    {
        return pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2));
    }
    void click(QPointF Point, Qt::MouseButton Button = Qt::LeftButton)
    {
        // The move without a button brings the pointer to the point before the press, as with a
        // real mouse. The press names the button both as cause and as held; the release names it
        // as cause while nothing is held any more.
        mouse(QEvent::MouseMove, Point, Qt::NoButton, Qt::NoButton);
        mouse(QEvent::MouseButtonPress, Point, Button, Button);
        testsupport::passesWhileHeld();
        mouse(QEvent::MouseButtonRelease, Point, Button, Qt::NoButton);
    }

    // The game actions the controller published while the call ran.
    std::vector<std::shared_ptr<zarno::input::IGameAction>> published(const std::function<void()>& Call)
    {
        // The spy lives only inside this function, so it sees what is emitted while Call runs and
        // not what the event loop would deliver later. An empty result is how the tests prove that
        // a request was refused.
        QSignalSpy Spy(m_pController.get(), &TDepotSearchWidgetController::publishGameAction);
        Call();
        std::vector<std::shared_ptr<zarno::input::IGameAction>> Actions;
        for (const auto& Arguments : Spy) {
            // QVariant::value yields a null pointer when the stored type is another one, so the
            // type named here has to match the signal's parameter exactly.
            Actions.push_back(Arguments.at(0).value<std::shared_ptr<zarno::input::IGameAction>>());
        }
        return Actions;
    }

    // Always describes type 501 without a tier and with both object lists empty; only the counts
    // vary. showDetails(3, 5, 2) gives a depot count of 3, an inbox count of 2 and a stash map
    // with the single value 5.
    void showDetails(quint32 Depot, quint32 Stash, quint32 Inbox)
    {
        zarno::container::TObjectCountStorage::TObjectCounts StashCounts;
        // A stash count of zero leaves the map empty instead of adding an entry of 0, so the stash
        // then does not know the type at all.
        if (Stash > 0) {
            StashCounts[zarno::container::TObjectCountKey(501, 0)] = qint32(Stash);
        }
        // Mind the order: this helper takes depot, stash, inbox, while setDetailList takes the
        // depot's list and count, then the inbox's list and count, and the stash map last.
        m_pSession->pDetailList->setDetailList(501, std::nullopt, {}, Depot, {}, Inbox, StashCounts);
    }

    std::shared_ptr<zarno::input::TMouseInputToGameActionMapper> m_pMouse
        = std::make_shared<zarno::input::TMouseInputToGameActionMapper>();
    std::shared_ptr<zarno::input::TEventFilterManager> m_pKeyboard
        = std::make_shared<zarno::input::TEventFilterManager>(nullptr, nullptr, nullptr);
    std::shared_ptr<zarno::config::TClientOptions> m_pOptions = std::make_shared<zarno::config::TClientOptions>();
    std::shared_ptr<TDepotSearchSession> m_pSession = std::make_shared<TDepotSearchSession>();
    // Declared last and therefore destroyed first, while the session, the options and the two
    // input objects it was given are still held by the fixture.
    std::unique_ptr<TDepotSearchWidgetController> m_pController;
};

} // namespace

TEST_F(DepotSearchWidgetControllerTest, TheViewLoadsWithoutWarnings)
{
    // Part of the view's work runs only in the event loop, so the loop turns before each check.
    // The second round repeats the check with a detail list present, because bindings that read
    // its data cannot fail before there is any.
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_Warnings.isEmpty()) << qPrintable(m_Warnings.join('\n'));
    showDetails(3, 0, 0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_Warnings.isEmpty()) << qPrintable(m_Warnings.join('\n'));
}

TEST_F(DepotSearchWidgetControllerTest, ACategoryWithClassifiedObjectsEnablesTheTierAndClassificationBoxes)
{
    // Category 13 holds only the shield, which has no classification: both boxes are off and their
    // indexes are -1.
    m_pController->requestCategorySelect(13, false, false, false, false, false);
    EXPECT_FALSE(m_pController->enableTierAndClassificationSelection());
    EXPECT_EQ(m_pController->indexOfSelectedClassification(), -1);
    EXPECT_EQ(m_pController->indexOfSelectedTier(), -1);
    // With the boxes off the list is not empty but holds one empty text.
    EXPECT_EQ(m_pController->availableClassifications(), QStringList { QString() });

    // None of the three types is stored under 29, yet the sword, stored under 20, is the one
    // listed. Its classification switches both boxes on and moves their indexes from -1 to the
    // first entry, 0.
    m_pController->requestCategorySelect(29, false, false, false, false, false);
    EXPECT_TRUE(m_pController->enableTierAndClassificationSelection());
    EXPECT_EQ(m_pController->indexOfSelectedClassification(), 0);
    EXPECT_EQ(m_pController->indexOfSelectedTier(), 0);
    EXPECT_EQ(m_pController->availableClassifications().size(), 3);
    // Classification 2 has tiers 0 to 2; the first tier is selected: the sword of tier 0 alone.
    EXPECT_EQ(m_pController->searchList().rowCount(), 1);
    EXPECT_EQ(m_pController->availableTiers().size(), 3);

    // A name search after a category without classified objects switches the boxes on.
    m_pController->requestCategorySelect(13, false, false, false, false, false);
    m_pController->requestNameSelect(QStringLiteral("oak"), false, false, false, false, false);
    // For a category the boxes depend on the objects in it; for a name they do not: "oak" matches
    // just the unclassified shield and the boxes are on all the same. The name also replaces the
    // category, which then reads -1.
    EXPECT_TRUE(m_pController->enableTierAndClassificationSelection());
    EXPECT_EQ(m_pController->selectedCategory(), -1);
}

TEST_F(DepotSearchWidgetControllerTest, ATraderWithoutCategoryOrNameSelectsEveryCategory)
{
    m_pController->onNpcFilterWasSelected(0, QString(), false, false, false, false, false);
    // Nothing was chosen before the trader filter, so the controller has to supply a category
    // itself. 255 is the value that stands for every category; the right-click test below selects
    // it directly to get a filled list.
    EXPECT_EQ(m_pController->selectedCategory(), 255);
    EXPECT_EQ(m_pController->availableNPCs().first(), QStringLiteral("All Traders"));
    // Every category, every trader: all three types.
    EXPECT_EQ(m_pController->searchList().rowCount(), 3);
}

TEST_F(DepotSearchWidgetControllerTest, SearchesLeaveOnlyWithAChosenType)
{
    // No type has been chosen yet, so there is nothing to ask for and the request ends without an
    // action.
    EXPECT_TRUE(published([this] { m_pController->requestSearch(); }).empty());
    // The second argument is the wanted tier. It comes back as tier 1 for the sword, while the
    // same 1 is dropped for the shield further down.
    const auto Chosen = published([this] { m_pController->requestItemChosen(500, 1); });
    ASSERT_EQ(Chosen.size(), 1u);
    const auto pSearch = std::dynamic_pointer_cast<zarno::input::TGameActionRequestSearchTypeInDepot>(Chosen.front());
    ASSERT_NE(pSearch, nullptr);
    EXPECT_EQ(pSearch->objectTypeId(), 500);
    EXPECT_TRUE(pSearch->hasTier());
    EXPECT_EQ(pSearch->tier(), 1);
    // A type without classification carries no tier.
    const auto Plain = published([this] { m_pController->requestItemChosen(501, 1); });
    ASSERT_EQ(Plain.size(), 1u);
    EXPECT_FALSE(std::static_pointer_cast<zarno::input::TGameActionRequestSearchTypeInDepot>(Plain.front())->hasTier());
}

TEST_F(DepotSearchWidgetControllerTest, ClosingTellsTheServerAndForgetsTheCounts)
{
    // The counts are filled first; otherwise the empty map at the end would prove nothing about
    // closing.
    m_pSession->pCounts->setObjectCounts({ { zarno::container::TObjectCountKey(501, 0), 4 } });
    const auto Actions = published([this] { m_pController->onCloseClicked(); });
    ASSERT_EQ(Actions.size(), 1u);
    EXPECT_EQ(Actions.front()->type(), zarno::input::GAMEACTION_CloseDepotSearch);
    EXPECT_TRUE(m_pSession->pCounts->objectCounts().empty());
}

TEST_F(DepotSearchWidgetControllerTest, RetrievingAsksForTheRightPlace)
{
    // All three places hold something, so a request refused below is refused for its location or
    // its type and not for an empty count.
    showDetails(3, 5, 2);
    struct TCase
    {
        int location;
        int kind;
    };
    // Locations are numbered 0 for the depot, 1 for the stash and 2 for the inbox. The stash is
    // left out of this loop because it has a request of its own, checked below.
    for (const TCase Case : { TCase { 0, zarno::input::TGameActionDepotSearchRetrieve::Depot },
             TCase { 2, zarno::input::TGameActionDepotSearchRetrieve::Inbox } }) {
        const auto Actions = published([&] { m_pController->requestRetrieveFromDepotInbox(Case.location); });
        ASSERT_EQ(Actions.size(), 1u) << Case.location;
        const auto pRetrieve = std::dynamic_pointer_cast<zarno::input::TGameActionDepotSearchRetrieve>(Actions.front());
        ASSERT_NE(pRetrieve, nullptr);
        EXPECT_EQ(pRetrieve->objectTypeId(), 501);
        EXPECT_EQ(pRetrieve->location(), Case.kind);
    }
    // 3 lies past the last location and must not fall back to one of the others.
    EXPECT_TRUE(published([this] { m_pController->requestRetrieveFromDepotInbox(3); }).empty());

    // The stash opens the amount dialog with its whole count; a type it does not hold sends nothing.
    EXPECT_TRUE(published([this] { m_pController->requestRetrieveFromStash(500); }).empty());
    const auto Stash = published([this] { m_pController->requestRetrieveFromStash(501); });
    ASSERT_EQ(Stash.size(), 1u);
    const auto pDialog = std::dynamic_pointer_cast<zarno::input::TGameActionStashOpenRetrieveDialog>(Stash.front());
    ASSERT_NE(pDialog, nullptr);
    // The caller names only the type; the 5 comes from the stash map that showDetails filled.
    EXPECT_EQ(pDialog->retrieveAction()->amount(), 5u);
    EXPECT_EQ(pDialog->retrieveAction()->retrieveSource(), zarno::input::TGameActionStashRetrieve::FromDepotSearch);
}

TEST_F(DepotSearchWidgetControllerTest, TheDetailFaceOpensOnTheFirstLocationThatHoldsAnything)
{
    struct TCase
    {
        quint32 depot;
        quint32 stash;
        quint32 inbox;
        int location;
        bool retrieveShown;
        bool retrieveEnabled;
    };
    // The order of preference is depot, stash, inbox: (0, 5, 2) opens on 1, (0, 0, 2) on 2 and (4,
    // 5, 2) on 0. With nothing anywhere the face stays on the depot, 0, where the button is shown
    // but disabled. On the stash this button is hidden, yet still enabled.
    const TCase Cases[] = { { 0, 5, 2, 1, false, true }, { 0, 0, 2, 2, true, true }, { 4, 5, 2, 0, true, true },
        { 0, 0, 0, 0, true, false } };
    QQuickItem* pItem = m_pController->widgetQuickItem();
    for (const TCase& Case : Cases) {
        showDetails(Case.depot, Case.stash, Case.inbox);
        EXPECT_TRUE(pItem->property("detailShown").toBool());
        EXPECT_EQ(pItem->property("selectedLocation").toInt(), Case.location);
        auto* pRetrieve = pItem->findChild<QQuickItem*>(QStringLiteral("retrieveDisplayedButton"));
        ASSERT_NE(pRetrieve, nullptr);
        // In Qt Quick isVisible includes the parents, so a shown button also needs the detail face
        // around it to be shown.
        EXPECT_EQ(pRetrieve->isVisible(), Case.retrieveShown) << Case.depot << Case.stash << Case.inbox;
        EXPECT_EQ(pRetrieve->isEnabled(), Case.retrieveEnabled) << Case.depot << Case.stash << Case.inbox;
        // Clears the list so that each case opens the face anew and does not inherit the location
        // chosen in the case before.
        m_pSession->pDetailList->clearDetailList();
    }
    // After the last clear no detail list is left, and the text must still be a zero and not
    // empty.
    EXPECT_EQ(m_pController->totalCountStashString(), QStringLiteral("0"));
}

// Forty depot objects run past the detail face in rows of four; the objects are dragged, not the grid, and the wheel
// scrolls the rows.
TEST_F(DepotSearchWidgetControllerTest, TheWheelScrollsTheDetailSlots)
{
    ASSERT_NO_FATAL_FAILURE(showWidget());
    zarno::container::TDepotSearchDetailListStorage::TObjects Objects;
    // Forty objects in rows of four make ten rows. The count passed with the list below is 40 as
    // well, so the list and its total agree.
    for (int Index = 0; Index < 40; ++Index) {
        Objects.push_back(gamewindowtest::plainObjectInstance(501));
    }
    m_pSession->pDetailList->setDetailList(501, std::nullopt, Objects, 40, {}, 0, {});
    // Grabbing renders a frame, which makes Qt Quick lay out the grid; the wheel needs its slots
    // and content height to be there.
    m_Window.grabWindow();
    ASSERT_NO_FATAL_FAILURE(gamewindowtest::expectWheelScrollsUndraggableList(m_Window, viewItem("detailSlots")));
}

TEST_F(DepotSearchWidgetControllerTest, DepotSlotMenusNeverOfferStowAll)
{
    auto pMenu = std::make_shared<zarno::gamewindow::TContextMenuController>();
    // The controller is not handed the menu; it reaches it through this shared instance, which
    // must therefore be set before the click.
    zarno::gamewindow::TContextMenuController::setInstance(pMenu);
    showDetails(3, 0, 0);
    // Slot 0 of the depot and slot 0 of the inbox. The stub provider answers both with the same
    // four actions, of which one entry may remain.
    for (const int Location : { 0, 2 }) {
        m_pController->slotClicked(Location, 0, Qt::RightButton, 0);
        ASSERT_EQ(pMenu->entries().size(), 1) << "only the look stays";
    }
    // The instance outlives the test, so it is taken back here and later tests do not find this
    // menu.
    zarno::gamewindow::TContextMenuController::setInstance(nullptr);
}

TEST_F(DepotSearchWidgetControllerTest, CountsHaveTheirMultiLengthForms)
{
    showDetails(1234567, 0, 999);
    // U+009C separates the forms of a multi-length text, and Qt shows the first one that fits, so
    // they must run from long to short. The short forms are cut and not rounded: 1,234,567 becomes
    // 1,234 k, not 1,235 k.
    EXPECT_EQ(m_pController->totalCountDepotString(),
        QStringLiteral("1,234,567\u009C1,234 k\u009C1,234k\u009C1 kk\u009C1kk"));
    // Below a thousand there is nothing to shorten, so the text has one form and no separator.
    EXPECT_EQ(m_pController->totalCountInboxString(), QStringLiteral("999"));
    EXPECT_EQ(m_pController->detailListObjectName(), QStringLiteral("oak shield"));
    EXPECT_TRUE(m_pController->isAppearanceAllowedToRetrieve());
}

// Given the search field holding the keyboard, when a listed type is right-clicked, then the keyboard goes back to the
// game only for a menu that comes up; with nothing to offer the field keeps it, so typed keys still reach the field.
TEST_F(DepotSearchWidgetControllerTest, ARightClickOnAListedTypeHandsTheKeyboardBackOnlyForAMenu)
{
    using zarno::input::gameactions::TGameActionSimple;
    ASSERT_NO_FATAL_FAILURE(showWidget());
    m_pController->requestCategorySelect(255, false, false, false, false, false);
    QCoreApplication::processEvents();
    QQuickItem* pList = viewItem("itemList");
    ASSERT_NE(pList, nullptr);
    QQuickItem* pRow = nullptr;
    // The list view has no public C++ class, so its method is called by name. It returns null for
    // a row that has not been created, which is why the event loop ran after the category was
    // selected.
    ASSERT_TRUE(QMetaObject::invokeMethod(pList, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, pRow), Q_ARG(int, 0)));
    ASSERT_NE(pRow, nullptr) << "the types are listed";
    QQuickItem* pSlot = nullptr;
    // The slot is recognised by its dragThreshold property, since property() gives an invalid
    // variant where none exists. With several such children the last one would be taken.
    for (QQuickItem* pChild : pRow->childItems()) {
        if (pChild->property("dragThreshold").isValid()) {
            pSlot = pChild;
        }
    }
    ASSERT_NE(pSlot, nullptr);
    struct TCase
    {
        std::vector<int> offered;
        int entries;
        const char* name;
    };
    // The ContextMenu action only makes the right click open a menu and is no entry itself. The
    // look is not listed for a type either, unlike on a depot slot, so the first two cases end
    // with 0 entries and only the third has 1.
    const TCase Cases[] = {
        { { zarno::input::GAMEACTION_ContextMenu }, 0, "nothing but the menu itself" },
        { { zarno::input::GAMEACTION_ContextMenu, zarno::input::GAMEACTION_Look }, 0, "nothing the menu lists" },
        { { zarno::input::GAMEACTION_ContextMenu, 269 }, 1, "the stash retrieve" },
    };
    for (const TCase& Case : Cases) {
        // A new menu for each case, so that entries of an earlier case cannot be counted again.
        auto pMenu = std::make_shared<zarno::gamewindow::TContextMenuController>();
        zarno::gamewindow::TContextMenuController::setInstance(pMenu);
        m_pSession->pActions->TypeActions.clear();
        for (const int Type : Case.offered) {
            m_pSession->pActions->TypeActions.push_back(std::make_shared<TGameActionSimple>(Type));
        }
        // A case with a menu gives the keyboard away, so each case takes it back before its click.
        m_pController->takeFocus();
        ASSERT_TRUE(m_pController->hasFocus()) << Case.name;
        click(centreOf(pSlot), Qt::RightButton);
        EXPECT_EQ(pMenu->entries().size(), Case.entries) << Case.name;
        EXPECT_EQ(m_pController->hasFocus(), Case.entries == 0) << Case.name;
    }
}

// Given the search field, then the widget holds the game's keyboard exactly while the field has the focus, however
// the focus comes and goes; a click on one of the widget's filter boxes leaves the keyboard in the field.
TEST_F(DepotSearchWidgetControllerTest, TheSearchFieldHoldsTheGameKeyboardWhileItHasTheFocus)
{
    ASSERT_NO_FATAL_FAILURE(showWidget());
    QQuickItem* pField = viewItem("searchTextField");
    QQuickItem* pBox = viewItem("filterByLevel");
    ASSERT_NE(pField, nullptr);
    ASSERT_NE(pBox, nullptr);
    ASSERT_TRUE(pField->hasActiveFocus()) << "the opened widget puts the cursor into its field";
    ASSERT_TRUE(m_pController->hasFocus());
    struct TStep
    {
        std::function<void()> act;
        bool fieldFocused;
        const char* name;
    };
    // The steps build on each other: Tab has to leave the field before a click can bring the focus
    // back, and the last step needs the field focused to take something from it. In another order
    // a step could pass without any change of focus.
    const TStep Steps[] = {
        { [&] { click(centreOf(pBox)); }, true, "a click on a filter box" },
        { [&] { QTest::keyClick(&m_Window, Qt::Key_Tab); }, false, "Tab on to the next control" },
        { [&] { click(centreOf(pField)); }, true, "a click into the field" },
        { [&] { pBox->forceActiveFocus(Qt::TabFocusReason); }, false, "the filter box reached by Tab" },
    };
    for (const TStep& Step : Steps) {
        Step.act();
        EXPECT_EQ(pField->hasActiveFocus(), Step.fieldFocused) << Step.name;
        EXPECT_EQ(m_pController->hasFocus(), Step.fieldFocused) << Step.name;
    }
}

// Given an object dragged out of a depot row, when the pointer leaves the row, then the drag keeps its cursor: the
// crosshair-reject over the detail face, which takes no drop, the crosshair beside the widget, until the release.
TEST_F(DepotSearchWidgetControllerTest, AnObjectDraggedOutOfADepotRowKeepsTheDragCursorUntilTheRelease)
{
    auto pCursor = std::make_shared<TMouseCursorController>(&m_Engine, m_pOptions);
    TMouseCursorController::setInstance(pCursor);
    auto* pDragAndDrop = new zarno::gamewindow::TDragAndDropController(&m_Root, nullptr);
    // QML finds the drag controller under this name in the root context, so it is set before the
    // widget is shown and a drag starts.
    m_Engine.rootContext()->setContextProperty(QStringLiteral("zarnoDragAndDropController"), pDragAndDrop);
    ASSERT_NO_FATAL_FAILURE(showWidget());
    showDetails(3, 0, 0);
    QCoreApplication::processEvents();
    QQuickItem* pGrid = viewItem("detailSlots");
    ASSERT_NE(pGrid, nullptr);
    const auto slotCentre = [pGrid](int Row) {
        const int Column = Row % 4;
        return pGrid->mapToScene(QPointF(Column * 37 + 17, (Row / 4) * 37 + 17));
    };
    const QPointF From = slotCentre(0);
    // A drag starts only after the pointer has travelled with the button held, so the press is
    // followed by moves to 5 and then 9 pixels. By the second one the cursor must have changed.
    mouse(QEvent::MouseMove, From, Qt::NoButton, Qt::NoButton);
    mouse(QEvent::MouseButtonPress, From, Qt::LeftButton, Qt::LeftButton);
    mouse(QEvent::MouseMove, From + QPointF(5, 0), Qt::NoButton, Qt::LeftButton);
    mouse(QEvent::MouseMove, From + QPointF(9, 0), Qt::NoButton, Qt::LeftButton);
    ASSERT_EQ(pCursor->currentCursorType(), TMouseCursorController::CrosshairReject) << "the drag has begun";
    struct TStep
    {
        QPointF point;
        TMouseCursorController::EMouseCursorType cursor;
        const char* where;
    };
    const QPointF Outside(385, 440);
    // The path leads out of the row, off the face and back again, so it also shows that the plain
    // crosshair gives way to the reject once the pointer returns. The first point lies at 17 + 19
    // = 36 in the grid, just before the next slot begins at 37.
    const TStep Steps[] = {
        { From + QPointF(19, 0), TMouseCursorController::CrosshairReject, "between the rows" },
        { slotCentre(1), TMouseCursorController::CrosshairReject, "on the next row" },
        { Outside, TMouseCursorController::Crosshair, "beside the detail face" },
        { slotCentre(5), TMouseCursorController::CrosshairReject, "back on the face" },
    };
    for (const TStep& Step : Steps) {
        // A move has no causing button but reports the left one as held; without that it would be
        // mere hovering and not part of the drag.
        mouse(QEvent::MouseMove, Step.point, Qt::NoButton, Qt::LeftButton);
        EXPECT_EQ(pCursor->currentCursorType(), Step.cursor) << Step.where;
    }
    mouse(QEvent::MouseButtonRelease, slotCentre(5), Qt::LeftButton, Qt::NoButton);
    // Which cursor follows is left open; the test demands only that neither of the two drag
    // cursors stays.
    EXPECT_NE(pCursor->currentCursorType(), TMouseCursorController::CrosshairReject) << "the release ends the drag";
    EXPECT_NE(pCursor->currentCursorType(), TMouseCursorController::Crosshair) << "the release ends the drag";
    // Errors in QML code do not fail a test by themselves; they only appear as warnings, so those
    // raised during the drag are checked here.
    EXPECT_TRUE(m_Warnings.isEmpty()) << qPrintable(m_Warnings.join('\n'));
}
