/*
 * Checks the dialog that gives each object category a container for loot and one for obtained
 * objects, and that edits the quick loot black- and whitelist. The rows follow the session's
 * container storage, a pick runs through a target selection, and list edits go to the session's
 * list storage. Tests act through the rows, the setters and handleGameAction and collect what the
 * controller publishes. No server takes part: where its answer matters, a test writes the storage
 * itself. Tests that need a visible dialog install a dialog stack as the shared instance for as
 * long as they run.
 */
#include "TWidgetTestSession.h"

#include "appearances/TAppearancesManager.h"
#include "characterconfiguration/TCharacterConfigurationManager.h"
#include "gamewindow/container/TLootContainerQMLInfo.h"
#include "gamewindow/container/TManageLootContainerDialogController.h"
#include "gamewindow/shell/TDialogStackController.h"
#include "gamewindow/shell/TMessageDialogController.h"
#include "client/RegisterQmlTypes.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "gameactions/actions/objects/TGameActionSelectLootContainer.h"
#include "gameactions/actions/objects/TGameActionSetLootContainerFallback.h"
#include "gameactions/actions/objects/TGameActionUseWith.h"
#include "gameactions/actions/player/TGameActionStartTargetSelection.h"
#include "gameactions/actions/player/TGameActionTargetSelected.h"
#include "gameactions/contexts/TLocationContainerWithSlotGameActionContext.h"
#include "gameactions/contexts/TLocationInventoryGameActionContext.h"
#include "gameactions/contexts/TLocationWorldMapCoordinateContext.h"
#include "gameactions/contexts/TLocationWorldMapCoordinateWithStackPositionContext.h"
#include "gameactions/contexts/TObjectApperanceTypeGameActionContext.h"
#include "qmlcomponents/QuickItemSearch.h"
#include "quickloot/TManagedContainerStorage.h"
#include "quickloot/TQuickLootBlackWhitelistStorage.h"
#include "support/EventLoop.h"
#include "support/PointerMoves.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <map>

namespace {

using zarno::appearances::EObjectCategory;
using zarno::gamewindow::TLootContainerQMLInfo;
using zarno::gamewindow::TManageLootContainerDialogController;
using namespace zarno::input;

// A pack (container), a monster corpse (container and corpse) and a plain shield.
class TLootContainerAppearances : public zarno::appearances::TAppearancesManager
{
public:
    TLootContainerAppearances()
    {
        add(2854, "moss pack", true, false);
        // The corpse is a container too, so a check of the container flag alone would accept it.
        // The pick test depends on this to show that corpses are refused for being corpses.
        add(4051, "dead rat", true, true);
        add(4440, "oak shield", false, false);
    }
    const zarno::appearances::TAppearanceType& appearanceType(
        zarno::appearances::EAppearanceKind, const quint16& Id) const override
    {
        // at() throws for an unknown id, so hasAppearanceType has to be asked first; the list test
        // puts the unknown id 9999 on the list to check this. The kind is ignored by both lookups.
        return m_Types.at(Id);
    }
    bool hasAppearanceType(zarno::appearances::EAppearanceKind, const quint16& Id) const override
    {
        return m_Types.count(Id) != 0;
    }

private:
    void add(quint16 Id, const char* Name, bool Container, bool Corpse)
    {
        zarno::appearances::TAppearanceType Type;
        Type.id = Id;
        Type.name = QString::fromLatin1(Name);
        Type.container = Container;
        Type.corpse = Corpse;
        m_Types[Id] = Type;
    }
    // appearanceType returns references into this map. It is filled by the constructor alone, so
    // they stay valid as long as the object lives.
    std::map<quint16, zarno::appearances::TAppearanceType> m_Types;
};

class TLootContainerSession : public gamewindowtest::TWidgetTestSession
{
public:
    TLootContainerSession()
    {
        pAppearancesManager = std::make_shared<TLootContainerAppearances>();
        // Of all its parts the configuration gets only the black- and whitelist. pList is declared
        // below with an initialiser, so it exists before this body runs.
        pCharacterConfigurationManager = std::make_shared<zarno::config::TCharacterConfigurationManager>(nullptr,
            nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, pList, nullptr, nullptr, nullptr,
            nullptr, nullptr, nullptr);
    }
    std::shared_ptr<zarno::quickloot::TManagedContainerStorage> getManagedContainerStorage() const override
    {
        return pManaged;
    }

    // The tests and the character configuration share this one object, so a test sees at once what
    // the dialog changed in it.
    std::shared_ptr<zarno::quickloot::TQuickLootBlackWhitelistStorage> pList
        = std::make_shared<zarno::quickloot::TQuickLootBlackWhitelistStorage>();
    // Starts without any managed container; a test fills it in the server's place.
    std::shared_ptr<zarno::quickloot::TManagedContainerStorage> pManaged
        = std::make_shared<zarno::quickloot::TManagedContainerStorage>();
};

// A shown window with the dialog stack the dialog opens on, given back when the test ends.
struct TShownDialogStack
{
    TShownDialogStack()
    {
        zarno::gamewindow::TDialogStackController::setInstance(pStack);
        Window.resize(1000, 700);
        Window.show();
    }
    ~TShownDialogStack()
    {
        // The destructor's body runs before the members are destroyed, so the shared instance is
        // reset while the window and the engine still exist.
        zarno::gamewindow::TDialogStackController::setInstance(nullptr);
    }

    std::shared_ptr<zarno::gamewindow::TDialogStackController> pStack
        = std::make_shared<zarno::gamewindow::TDialogStackController>(nullptr);
    QQmlEngine Engine;
    // Declared after the engine and so destroyed before it: the items shown in the window go while
    // the engine that created them is still alive.
    QQuickWindow Window;
};

class ManageLootContainerDialogTest : public ::testing::Test
{
protected:
    // Runs once, before the first test and so before the first controller: the types must be known
    // to QML when a dialog loads its view.
    static void SetUpTestSuite()
    {
        zarno::qmlcomponents::registerQmlTypes();
    }

    ManageLootContainerDialogTest()
    {
        // Connected before the session is set, so anything published while the controller takes
        // the session over would be recorded too. The fallback test, which expects an empty record
        // at its start, relies on that takeover being silent.
        QObject::connect(&m_Controller, &TManageLootContainerDialogController::publishGameAction,
            [this](const std::shared_ptr<IGameAction>& pAction) { m_Published.push_back(pAction); });
        m_Controller.setGameSession(m_pSession);
    }

    // The cast gives null for an entry of another class. The rows belong to the fixture's own
    // controller, not to one that a test builds for itself.
    TLootContainerQMLInfo* row(int Index) const
    {
        return qobject_cast<TLootContainerQMLInfo*>(m_Controller.lootContainers().at(Index));
    }

    std::shared_ptr<TLootContainerSession> m_pSession = std::make_shared<TLootContainerSession>();
    // Elsewhere in these tests the first two arguments are the QML engine and the parent item.
    // With null for both the controller works without a view, which is enough for rows, lists and
    // published actions.
    TManageLootContainerDialogController m_Controller { nullptr, nullptr, nullptr };
    // Keeps the order of publishing; the pick test reads the entries by index.
    std::vector<std::shared_ptr<IGameAction>> m_Published;
};

TEST_F(ManageLootContainerDialogTest, RowsFollowTheServersContainers)
{
    // There is a row for each of the 25 categories before the server has named a single container.
    // Their order is fixed: later tests take index 1 for gold without searching.
    ASSERT_EQ(m_Controller.lootContainers().size(), 25);
    EXPECT_EQ(row(0)->category(), EObjectCategory::DEFAULT);
    EXPECT_EQ(row(1)->category(), EObjectCategory::GOLD);
    EXPECT_EQ(row(24)->category(), EObjectCategory::QUIVER);
    // Only the default category is open to free accounts.
    EXPECT_FALSE(row(0)->isLockedByPremium());
    for (int Index = 1; Index < 25; ++Index)
        EXPECT_TRUE(row(Index)->isLockedByPremium()) << Index;

    // The first id of the pair is the loot container, the second the one for obtained objects. The
    // row still returns 23,721 as its id but does not count it as set, while 2854 in the second
    // place does count.
    m_pSession->pManaged->setManagedContainers({ { EObjectCategory::DEFAULT, { 23721, 2854 } } });
    EXPECT_FALSE(row(0)->isLootContainerSet()) << "23,721 means no container";
    EXPECT_EQ(row(0)->lootContainerAppearanceTypeID(), 23721);
    EXPECT_TRUE(row(0)->isObtainContainerSet());

    // The spy hangs on the row object itself, so the test also demands that the rows are updated
    // in place: a list of newly built rows would leave this count at 0.
    QSignalSpy Cleared(row(0), &TLootContainerQMLInfo::obtainContainerAppearanceTypeIDChanged);
    // A category the server no longer names must be emptied and not left as it was, and the change
    // is signalled exactly once.
    m_pSession->pManaged->setManagedContainers({});
    EXPECT_FALSE(row(0)->isObtainContainerSet());
    EXPECT_EQ(Cleared.count(), 1);
}

TEST_F(ManageLootContainerDialogTest, OnlyAContainerInAnInventoryOrContainerSlotIsTaken)
{
    using TContext = std::shared_ptr<IGameActionContext>;
    const TContext Slot = std::make_shared<TLocationContainerWithSlotGameActionContext>(1, 2);
    struct TRow
    {
        const char* name;
        TContext location;
        quint16 type;
        bool valid;
    };
    // Each refused row differs from an accepted one in a single point. The corpse and the shield
    // lie in a slot that is fine for the pack, and the pack is fine in itself but lies on the map,
    // so a failure points to the one rule that broke.
    const std::vector<TRow> Rows {
        { "pack in a container slot", Slot, 2854, true },
        { "pack in the inventory", std::make_shared<TLocationInventoryGameActionContext>(3), 2854, true },
        { "monster corpse", Slot, 4051, false },
        { "no container", Slot, 4440, false },
        { "pack on the map",
            std::make_shared<TLocationWorldMapCoordinateContext>(
                zarno::worldmap::TWorldMapCoordinate { 1000, 1000, 7 }),
            2854, false },
        { "pack on a map stack",
            std::make_shared<TLocationWorldMapCoordinateWithStackPositionContext>(
                zarno::worldmap::TWorldMapCoordinate { 1000, 1000, 7 }, 1),
            2854, false },
    };
    for (const auto& Row : Rows) {
        // All rows share the fixture's controller, so the actions of the row before are dropped to
        // make index 0 the start of this selection.
        m_Published.clear();
        row(3)->onSelectLootContainerClicked();
        ASSERT_TRUE(m_Controller.isSelectionPending()) << Row.name;
        m_Controller.handleGameAction(std::make_shared<TGameActionTargetSelected>(
            Row.location, std::make_shared<TObjectApperanceTypeGameActionContext>(Row.type)));
        // The finish follows the pick in every row. By then nothing may be pending, whether the
        // pick was accepted or refused.
        m_Controller.handleGameAction(
            std::make_shared<gameactions::TGameActionSimple>(GAMEACTION_TargetSelectionFinished));
        EXPECT_FALSE(m_Controller.isSelectionPending()) << Row.name;
        // Fatal on purpose: reading index 0 of an empty vector below would be undefined.
        ASSERT_GE(m_Published.size(), 1u) << Row.name;
        EXPECT_EQ(m_Published[0]->type(), GAMEACTION_StartTargetSelection)
            << Row.name << ": the pick starts the target selection";
        // An accepted pick leaves two actions, the start and then the selection; a refused one
        // leaves the start alone.
        if (Row.valid) {
            ASSERT_EQ(m_Published.size(), 2u) << Row.name;
            const auto* pSelect = dynamic_cast<const TGameActionSelectLootContainer*>(m_Published[1].get());
            ASSERT_NE(pSelect, nullptr) << Row.name;
            // The action carries the category of the row that was clicked, so the controller has
            // to remember that row between the click and the pick.
            EXPECT_EQ(pSelect->managedContainerId(), static_cast<int>(row(3)->category())) << Row.name;
        } else {
            EXPECT_EQ(m_Published.size(), 1u) << Row.name;
        }
    }
}

// A pick chooses a container only while the dialog's own selection runs: a use-with hotkey pressed meanwhile starts
// its own selection, whose pick is the rune's target.
TEST_F(ManageLootContainerDialogTest, OnlyThePickOfItsOwnSelectionChoosesAContainer)
{
    enum class EBetween { Nothing, OtherSelectionStarted, SelectionFinished };
    struct TCase
    {
        const char* name;
        EBetween between;
        bool chosen;
    };
    const TCase Cases[] = {
        { "its own pick", EBetween::Nothing, true },
        { "a pick after a use-with started its selection", EBetween::OtherSelectionStarted, false },
        { "a pick after the selection finished", EBetween::SelectionFinished, false },
    };
    for (const TCase& Case : Cases) {
        // A new controller for each case, because the refused cases could otherwise leave a
        // selection behind that affects the next one.
        TManageLootContainerDialogController Controller(nullptr, nullptr, nullptr);
        Controller.setGameSession(m_pSession);
        std::vector<int> Published;
        // Qt calls the receivers in the order they were connected. This recorder comes first, so
        // an action is noted before handling it can publish another, and the record stays in
        // order.
        QObject::connect(&Controller, &TManageLootContainerDialogController::publishGameAction,
            [&](const std::shared_ptr<IGameAction>& pAction) { Published.push_back(pAction->type()); });
        // As through the router: the dialog sees its own start too.
        QObject::connect(&Controller, &TManageLootContainerDialogController::publishGameAction, &Controller,
            &TManageLootContainerDialogController::handleGameAction);
        // The click publishes the start, and the connection above passes it straight back into
        // handleGameAction. The dialog has to recognise that start as its own; if it took it for a
        // foreign one, the first case would lose its pick.
        qobject_cast<TLootContainerQMLInfo*>(Controller.lootContainers().at(0))->onSelectLootContainerClicked();
        if (Case.between == EBetween::OtherSelectionStarted) {
            // Two null arguments are enough here: the case needs a selection started for some
            // other action, not a usable rune.
            const auto pRune = std::make_shared<TGameActionUseWith>(nullptr, nullptr);
            Controller.handleGameAction(std::make_shared<TGameActionStartTargetSelection>(pRune));
        } else if (Case.between == EBetween::SelectionFinished) {
            Controller.handleGameAction(
                std::make_shared<gameactions::TGameActionSimple>(GAMEACTION_TargetSelectionFinished));
        }
        // The same pack in a container slot that the test above accepts, so if it is refused here
        // the reason is whose selection is running, not the object or its place.
        Controller.handleGameAction(std::make_shared<TGameActionTargetSelected>(
            std::make_shared<TLocationContainerWithSlotGameActionContext>(1, 2),
            std::make_shared<TObjectApperanceTypeGameActionContext>(2854)));
        const std::vector<int> Expected = Case.chosen
            ? std::vector<int> { GAMEACTION_StartTargetSelection, TGameActionSelectLootContainer::Type }
            : std::vector<int> { GAMEACTION_StartTargetSelection };
        EXPECT_EQ(Published, Expected) << Case.name;
    }
}

TEST_F(ManageLootContainerDialogTest, FallbackWritesAskTheServerOnlyForAChange)
{
    ASSERT_TRUE(m_Controller.useMainBackpackAsFallback());
    // Writes the value the flag already has, so nothing may be sent.
    m_Controller.setUseMainBackpackAsFallback(true);
    EXPECT_TRUE(m_Published.empty());
    m_Controller.setUseMainBackpackAsFallback(false);
    // One action and not two, since the first write sent nothing. The false travels as the number
    // 0.
    ASSERT_EQ(m_Published.size(), 1u);
    const auto* pFallback = dynamic_cast<const TGameActionSetLootContainerFallback*>(m_Published[0].get());
    ASSERT_NE(pFallback, nullptr);
    EXPECT_EQ(pFallback->fallback(), 0);
    EXPECT_TRUE(m_Controller.useMainBackpackAsFallback()) << "the flag waits for the server's answer";
}

TEST_F(ManageLootContainerDialogTest, OpenedFromTheStashItScrollsToTheEnd)
{
    // The spy counts over both actions: still 0 after the plain opening, 1 after the one from the
    // stash. The controller has no view here, so the signal must come from the action itself.
    QSignalSpy ScrollDown(&m_Controller, &TManageLootContainerDialogController::scrollDown);
    m_Controller.handleGameAction(std::make_shared<gameactions::TGameActionSimple>(GAMEACTION_OpenManageLootContainer));
    EXPECT_EQ(ScrollDown.count(), 0);
    m_Controller.handleGameAction(
        std::make_shared<gameactions::TGameActionSimple>(GAMEACTION_OpenManageLootContainerFromStash));
    EXPECT_EQ(ScrollDown.count(), 1);
}

TEST_F(ManageLootContainerDialogTest, TheListShowsTheActiveModesKnownTypes)
{
    auto* pModel = &m_Controller.listItemsProxy();
    // The tester follows the model's signals and aborts at the first inconsistency, so the adds,
    // the mode switches and the removal below also prove that rows are announced correctly.
    QAbstractItemModelTester Tester(pModel, QAbstractItemModelTester::FailureReportingMode::Fatal);
    m_pSession->pList->add(2854);
    m_pSession->pList->add(9999);
    EXPECT_EQ(pModel->rowCount(), 1) << "types the appearances do not know are left out";
    QSignalSpy Switched(
        m_pSession->pList.get(), &zarno::config::ICharacterConfigurationBase::configurationChangedFromUserInput);
    // Mode 1 has a list of its own, which is still empty: the row count falls to 0 while the pack
    // stays on the list of mode 0.
    m_Controller.requestLootBlackWhitelistSwitch(1);
    EXPECT_EQ(Switched.count(), 1);
    EXPECT_EQ(m_Controller.blackWhiteListType(), 1);
    EXPECT_EQ(pModel->rowCount(), 0);
    m_Controller.requestLootBlackWhitelistSwitch(1);
    EXPECT_EQ(Switched.count(), 1) << "the same mode again tells nothing";
    // The argument is 68,390, whose low 16 bits are 2854, the id of the pack. Mode 1 is active at
    // this point, so the pack on the list of mode 0 has to survive the call.
    m_Controller.removeItemFromList(65536 + 2854);
    m_Controller.requestLootBlackWhitelistSwitch(0);
    EXPECT_TRUE(m_pSession->pList->contains(2854)) << "removal works on the active list only";
}

// The clear question names one list of one character: an OK empties it only while that holds, and the question
// goes with its session, so that a late OK reaches neither the next character's lists nor the other list.
TEST_F(ManageLootContainerDialogTest, TheClearQuestionEmptiesOnlyTheListItNamedWhileItsSessionLasts)
{
    using zarno::quickloot::TQuickLootBlackWhitelistStorage;
    TShownDialogStack Shown;
    const struct
    {
        const char* name;
        bool nextCharacter;
        bool otherList;
        bool cleared;
    } Cases[] = {
        { "answered in time", false, false, true },
        { "answered after the next character came", true, false, false },
        { "answered after a switch to the other list", false, true, false },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.name);
        // Built anew for each case on the one shared stack, and destroyed at the end of the round,
        // before the stack, window and engine it uses.
        TManageLootContainerDialogController Dialog(&Shown.Engine, Shown.Window.contentItem(), nullptr);
        const auto pFirst = std::make_shared<TLootContainerSession>();
        // add writes to the list of the active mode, so the mode switches around it matter. The
        // first character ends up with the pack on the blacklist, the corpse on the whitelist and
        // the blacklist active. The next one has the shield on its whitelist and that list active.
        pFirst->pList->add(2854);
        pFirst->pList->setListMode(TQuickLootBlackWhitelistStorage::Whitelist);
        pFirst->pList->add(4051);
        pFirst->pList->setListMode(TQuickLootBlackWhitelistStorage::Blacklist);
        const auto pNext = std::make_shared<TLootContainerSession>();
        pNext->pList->setListMode(TQuickLootBlackWhitelistStorage::Whitelist);
        pNext->pList->add(4440);
        Dialog.setGameSession(pFirst);
        Dialog.requestClearItemBlackWhitelist();
        // A reference into Dialog, so it stays usable after the question's item is gone, and the
        // late answers below can still be given.
        auto& Question = Dialog.clearListDialog();
        ASSERT_NE(Question.dialogItem(), nullptr);
        if (Case.nextCharacter) {
            Dialog.setGameSession(pNext);
            EXPECT_EQ(Question.dialogItem(), nullptr) << "the question outlived its session";
        }
        if (Case.otherList) {
            Dialog.requestLootBlackWhitelistSwitch(TQuickLootBlackWhitelistStorage::Whitelist);
        }
        // Both spies start only now, because a mode switch emits this same signal. Created
        // earlier, the spy on the first list would count the switch of the third case and not just
        // what the OK saves.
        QSignalSpy SavedFirst(
            pFirst->pList.get(), &zarno::config::ICharacterConfigurationBase::configurationChangedFromUserInput);
        QSignalSpy SavedNext(
            pNext->pList.get(), &zarno::config::ICharacterConfigurationBase::configurationChangedFromUserInput);
        // The answer goes straight to the question, even where its item has already gone; that is
        // how a late click is played.
        Question.onDialogButtonClicked(QVariant(int(zarno::gamewindow::TMessageDialogButton::OK)), false);
        EXPECT_EQ(pFirst->pList->blacklist().empty(), Case.cleared);
        // In all three cases the lists the question did not name keep their one entry.
        EXPECT_EQ(pFirst->pList->whitelist().size(), 1u);
        EXPECT_EQ(pNext->pList->whitelist().size(), 1u);
        EXPECT_EQ(SavedFirst.count(), Case.cleared ? 1 : 0);
        EXPECT_EQ(SavedNext.count(), 0);
        // A second, late OK of the same question does nothing more.
        Question.onDialogButtonClicked(QVariant(int(zarno::gamewindow::TMessageDialogButton::OK)), false);
        // The count does not move: in the first case it stays at the one save of the first OK, in
        // the others at 0.
        EXPECT_EQ(SavedFirst.count(), Case.cleared ? 1 : 0);
    }
}

} // namespace

// The dialog's frame holds nine of the 25 categories: a scroll bar, shown at rest, tells that more are below.
TEST_F(ManageLootContainerDialogTest, TheCategoryListTallerThanItsFrameShowsItsScrollBar)
{
    TShownDialogStack Shown;
    QQmlEngine& Engine = Shown.Engine;
    QQuickWindow& Window = Shown.Window;
    {
        // Created after Shown and inside its own block, so the dialog is destroyed while the
        // engine and the window are still there.
        TManageLootContainerDialogController Dialog(&Engine, Window.contentItem(), nullptr);
        Dialog.setGameSession(m_pSession);
        Dialog.handleGameAction(std::make_shared<gameactions::TGameActionSimple>(GAMEACTION_OpenManageLootContainer));
        ASSERT_NE(Dialog.dialogItem(), nullptr);
        auto* pList = Dialog.dialogItem()->findChild<QQuickItem*>(QStringLiteral("categoryList"));
        auto* pBar = Dialog.dialogItem()->findChild<QQuickItem*>(QStringLiteral("categoryScrollBar"));
        ASSERT_NE(pList, nullptr);
        ASSERT_NE(pBar, nullptr);
        // count is the number of entries in the model; reaching 25 does not mean that the layout
        // is done, hence the further turn of the event loop that follows.
        ASSERT_TRUE(testsupport::waitUntil([&] { return pList->property("count").toInt() == 25; }));
        testsupport::processEventsFor(0);
        // Makes sure that the list really is taller than its frame; if everything fitted, a
        // visible bar would say nothing about hidden rows.
        EXPECT_GT(pList->property("contentHeight").toReal(), pList->height());
        EXPECT_TRUE(pBar->isVisible());
    }
}

// A category locked for free accounts keeps what was set before: a click on the container's picture opens it, clear
// removes it and select picks another. The premium banner sits beside the picture, never over it.
TEST_F(ManageLootContainerDialogTest, ALockedCategorysContainersCanStillBeOpenedClearedAndChosen)
{
    TShownDialogStack Shown;
    QQmlEngine& Engine = Shown.Engine;
    QQuickWindow& Window = Shown.Window;
    {
        TManageLootContainerDialogController Dialog(&Engine, Window.contentItem(), nullptr);
        // Dialog is a second controller on the same session. Its actions go into the fixture's
        // record, next to those of m_Controller, which is not touched by the clicks.
        QObject::connect(&Dialog, &TManageLootContainerDialogController::publishGameAction,
            [this](const std::shared_ptr<IGameAction>& pAction) { m_Published.push_back(pAction); });
        Dialog.setGameSession(m_pSession);
        // The gold category (the second row) holds a pack for loot and a corpse for obtained objects.
        m_pSession->pManaged->setManagedContainers({ { EObjectCategory::GOLD, { 2854, 4051 } } });
        // loot tells which half of the row is examined for banner and picture; published is the
        // action the click must cause. Both halves are put through the same three uses: open by
        // the picture, clear and select.
        const struct
        {
            const char* pClicked;
            bool loot;
            int published;
        } Rows[] = {
            { "lootContainerPicture", true, GAMEACTION_OpenLootContainer },
            { "obtainContainerPicture", false, GAMEACTION_OpenObtainContainer },
            { "clearLootButton", true, GAMEACTION_ClearLootContainer },
            { "clearObtainButton", false, GAMEACTION_ClearObtainContainer },
            { "selectLootButton", true, GAMEACTION_StartTargetSelection },
            { "selectObtainButton", false, GAMEACTION_StartTargetSelection },
        };
        for (const auto& Row : Rows) {
            SCOPED_TRACE(Row.pClicked);
            // Every round ends by closing the dialog, so it is opened again here and must be
            // visible before anything in it is clicked.
            Dialog.handleGameAction(
                std::make_shared<gameactions::TGameActionSimple>(GAMEACTION_OpenManageLootContainer));
            ASSERT_NE(Dialog.dialogItem(), nullptr);
            ASSERT_TRUE(Dialog.dialogItem()->isVisible());
            auto* pList = zarno::qmlcomponents::findDescendantItem(Dialog.dialogItem(), QStringLiteral("categoryList"));
            ASSERT_NE(pList, nullptr);
            ASSERT_TRUE(testsupport::waitUntil([&] { return pList->property("count").toInt() == 25; }));
            QQuickItem* pGold = nullptr;
            // Index 1 is the gold row. The list returns null for a row it has not created, which
            // the wait above and the check below guard against.
            ASSERT_TRUE(
                QMetaObject::invokeMethod(pList, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, pGold), Q_ARG(int, 1)));
            ASSERT_NE(pGold, nullptr);
            // Read from the fixture's controller; it has the same session as Dialog, so the lock
            // holds for both. Without it the banner and the clicks would not test a locked
            // category.
            ASSERT_TRUE(row(1)->isLockedByPremium());

            QQuickItem* pBanner = zarno::qmlcomponents::findDescendantItem(
                pGold, QString::fromLatin1(Row.loot ? "lootPremiumBanner" : "obtainPremiumBanner"));
            QQuickItem* pPicture = zarno::qmlcomponents::findDescendantItem(
                pGold, QString::fromLatin1(Row.loot ? "lootContainerPicture" : "obtainContainerPicture"));
            ASSERT_TRUE(pBanner && pPicture);
            ASSERT_FALSE(pBanner->childItems().isEmpty());
            // Visibility and extent are taken from the banner's first child and not from the
            // banner item around it.
            const QQuickItem* pBannerIcon = pBanner->childItems().front();
            EXPECT_TRUE(pBannerIcon->isVisible()) << "a free account sees the banner";
            // The two items have different parents, so their own coordinates cannot be compared.
            // Both rectangles are mapped to the scene first; rectangles that merely share an edge
            // do not intersect.
            const QRectF BannerRect
                = pBannerIcon->mapRectToScene(QRectF(0, 0, pBannerIcon->width(), pBannerIcon->height()));
            const QRectF PictureRect = pPicture->mapRectToScene(QRectF(0, 0, pPicture->width(), pPicture->height()));
            EXPECT_FALSE(BannerRect.intersects(PictureRect));

            QQuickItem* pClicked = zarno::qmlcomponents::findDescendantItem(pGold, QString::fromLatin1(Row.pClicked));
            ASSERT_NE(pClicked, nullptr);
            // Cleared after the opening, so that the count below covers the click alone.
            m_Published.clear();
            // The click enters through the window and not through a method of the item, so
            // anything lying over the picture or button would catch it and the record would stay
            // empty.
            testsupport::heldClick(&Window, Qt::LeftButton, Qt::NoModifier,
                pClicked->mapToScene(QPointF(pClicked->width() / 2, pClicked->height() / 2)).toPoint());
            EXPECT_EQ(m_Published.size(), 1u);
            // The expectation above does not stop the test, and front() on an empty vector would
            // be undefined.
            if (!m_Published.empty()) {
                EXPECT_EQ(m_Published.front()->type(), Row.published);
            }
            Dialog.closeButtonClicked();
        }
    }
}
