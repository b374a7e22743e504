/*
 * Drives a TSkillWheelPageController through the calls its QML page makes: tile clicks, preset
 * choices, dialog answers and closing. A test gives the session a server wheel with giveWheel,
 * acts on page() and reads the result from the session's wheel storage and from the published
 * actions. Questions are answered by pressing a dialog's button in code. The tests at the end load
 * the QML documents themselves and check their text, blending and geometry. The controller is
 * created at the first page() call, so whatever it takes at construction must be set before that.
 */
#include "SkillWheelViewFixture.h"
#include "config/QtRenderer.h"
#include "config/TZarnoConfig.h"
#include "gamewindow/shell/TMessageDialogButton.h"
#include "gamewindow/skillwheel/TSkillWheelPageController.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/client/TGameActionCopyTextToClipboard.h"
#include "skillwheel/TGameActionSaveSkillWheel.h"
#include "shared/io/TFileSystemHelper.h"
#include "shared/io/TZarnoFileSystemHelper.h"
#include "skillwheel/rules/ExportCode.h"
#include "support/SeenRect.h"
#include "support/TScopedActiveRenderer.h"
#include "support/TTemporaryBaseDirectory.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QSignalSpy>

#include <functional>
#include <limits>
#include <memory>

namespace {

using skillwheelviews::SkillWheelViewTest;
using skillwheelviews::SorcererWheel;
using skillwheelviews::TWheelViewSession;
using skillwheelviews::wheelWith;
using skillwheelviews::wheelWithOpenTopLeftVessel;
using zarno::gamewindow::TMessageDialogButton;
using zarno::gamewindow::TSkillWheelPageController;
using zarno::gamewindow::TSkillWheelPresetManagmentDialogController;
using EManageMode = TSkillWheelPresetManagmentDialogController::EManageMode;

// Ends in "code=" because the export puts the code right behind it.
const QString PlannerAddress = QStringLiteral("https://planner.zarno.example/wheel?lang=en&code=");

class SkillWheelPageTest : public SkillWheelViewTest
{
protected:
    // The page goes first: it was built with the engine and the window's item, and the base
    // TearDown must not run while it still uses them.
    void TearDown() override
    {
        m_pPage.reset();
        SkillWheelViewTest::TearDown();
    }

    // Creates the controller on first use and returns the same one until m_pPage is reset, after
    // which it is built anew for the session then in m_pSession. Changing m_PlannerAddress has an
    // effect just before that creation. The publish signal is connected ahead of the session, so
    // actions published while connecting are recorded too.
    TSkillWheelPageController& page()
    {
        if (!m_pPage) {
            m_pPage = std::make_unique<TSkillWheelPageController>(m_PlannerAddress, &m_Engine, m_Window.contentItem());
            QObject::connect(m_pPage.get(), &TSkillWheelPageController::publishGameAction,
                [this](const std::shared_ptr<zarno::input::IGameAction>& pAction) { m_Published.push_back(pAction); });
            m_pPage->connectToGameSession(m_pSession);
        }
        return *m_pPage;
    }
    // Reads the wheel being edited, not the one the server sent.
    int tilePoints(unsigned Tile) const { return m_pSession->pWheel->getCurrentSkillWheel()->getTilePoints(Tile); }
    // The copied texts in the order they were published, with other actions skipped. Each call
    // also checks that the copies use the trusted kind.
    std::vector<QString> copiedTexts() const
    {
        std::vector<QString> Texts;
        for (const auto& pAction : m_Published) {
            if (const auto pCopy = std::dynamic_pointer_cast<zarno::input::TGameActionCopyTextToClipboard>(pAction)) {
                EXPECT_EQ(pCopy->type(), zarno::input::GAMEACTION_CopyTrustedTextToClipboard)
                    << "copied without the link warning";
                Texts.push_back(pCopy->text());
            }
        }
        return Texts;
    }
    // Counts over everything in m_Published, so the number keeps growing during a test unless that
    // vector is cleared.
    int appliedWheels() const
    {
        int Count = 0;
        for (const auto& pAction : m_Published) {
            Count += pAction->type() == zarno::input::GAMEACTION_SaveSkillWheel ? 1 : 0;
        }
        return Count;
    }
    // Presses a button of an open question. ASSERT leaves just this function, so callers wrap the
    // call in ASSERT_NO_FATAL_FAILURE to stop as well.
    void answer(zarno::gamewindow::TMessageDialogController& Dialog,
        TMessageDialogButton::EMessageDialogButtonIdentifier Button)
    {
        ASSERT_NE(Dialog.dialogItem(), nullptr) << "no question is open";
        Dialog.onDialogButtonClicked(Button, false);
    }
    // Presets named as given, each a wheel with points on the centre tile 14.
    void storePresets(std::initializer_list<std::pair<const char*, ::skillwheel::TSkillWheel>> Presets)
    {
        zarno::skillwheel::TSkillWheelStorage::TPresets Stored;
        for (const auto& [Name, Wheel] : Presets) {
            Stored.insert_or_assign(QString::fromLatin1(Name), Wheel);
        }
        // Replaces the whole preset list instead of adding to it.
        m_pSession->pWheel->setPresets(Stored);
    }

    QString m_PlannerAddress = PlannerAddress;
    std::unique_ptr<TSkillWheelPageController> m_pPage;
};

// Without a modifier a right click fills the tile with what is left, up to the 50 it holds: 30
// points give 30, and 100 give 50. When nothing more can be added, because the tile is full or the
// points are used up, the next click empties it.
TEST_F(SkillWheelPageTest, ARightClickFillsATileAsFarAsThePointsGoAndASecondOneEmptiesIt)
{
    const struct
    {
        const char* name;
        int points;
        int filled;
    } Rows[] = { { "fewer points than the tile holds", 30, 30 }, { "enough points", 100, 50 } };
    for (const auto& Row : Rows) {
        SCOPED_TRACE(Row.name);
        m_pSession->giveWheel(wheelWith({}), Row.points);
        page().onGridTileRightClicked(14, 0);
        EXPECT_EQ(tilePoints(14), Row.filled);
        EXPECT_EQ(page().spentSkillPoints(), Row.filled);
        page().onGridTileRightClicked(14, 0);
        EXPECT_EQ(tilePoints(14), 0);
    }

    // Emptying the centre tile would cut off the tile beside it: neither a right click nor clearSkill does it.
    m_pSession->giveWheel(wheelWith({ { 14, 50 }, { 13, 20 } }), 70);
    // All 70 points are placed, so this click cannot add anything and could do nothing but empty
    // the tile.
    page().onGridTileRightClicked(14, 0);
    page().clearSkill(14);
    EXPECT_EQ(tilePoints(14), 50);
}

// The step comes from the modifier keys and is then cut to the unspent points and to the room on
// the tile. Ctrl asks for 100 and gets the 50 the tile holds; both keys ask for 1000 and get the 7
// points there are.
TEST_F(SkillWheelPageTest, ModifiersChooseTheStepCappedByTheUnspentPointsAndTheTile)
{
    const struct
    {
        int modifiers;
        // Alt counts as no modifier, so it gives the step of 1.
        int step;
    } Steps[] = { { 0, 1 }, { Qt::ShiftModifier, 10 }, { Qt::ControlModifier, 100 },
        { Qt::ShiftModifier | Qt::ControlModifier, 1000 }, { Qt::AltModifier, 1 } };
    for (const auto& Step : Steps) {
        EXPECT_EQ(zarno::gamewindow::skillWheelStepSize(Step.modifiers), Step.step) << Step.modifiers;
    }

    const struct
    {
        const char* name;
        int modifiers;
        int points;
        int added;
    } Rows[] = {
        { "shift", Qt::ShiftModifier, 200, 10 },
        { "ctrl, capped by the tile", Qt::ControlModifier, 200, 50 },
        { "both, capped by the points", Qt::ShiftModifier | Qt::ControlModifier, 7, 7 },
    };
    for (const auto& Row : Rows) {
        SCOPED_TRACE(Row.name);
        m_pSession->giveWheel(wheelWith({}), Row.points);
        page().onGridTileRightClicked(15, Row.modifiers);
        EXPECT_EQ(tilePoints(15), Row.added);
    }
    // The last row left 7 points on the tile. Taking away a step of 10 stops at 0 instead of
    // giving -3.
    page().removeFromSkill(15, Qt::ShiftModifier);
    EXPECT_EQ(tilePoints(15), 0) << "never below 0";
}

// The third argument of giveWheel is the permission. With 2 points may be added but not removed,
// and with 0 nothing may change.
TEST_F(SkillWheelPageTest, ThePermissionDecidesWhichEditsWorkAndARefusedEditEmitsNothing)
{
    m_pSession->giveWheel(wheelWith({ { 14, 20 } }), 100, 2);
    EXPECT_TRUE(page().canBeIncreased());
    EXPECT_FALSE(page().canBeDecreased());
    QSignalSpy Changes(&page(), &TSkillWheelPageController::dataChanged);
    page().clearSkill(14);
    page().removeFromSkill(14, 0);
    // The two attempts to remove left the 20 points in place. The step of 1000 then adds the 30
    // that still fit.
    page().onGridTileRightClicked(14, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(tilePoints(14), 50) << "the right click still adds";
    // The right click above was accepted and has emitted, so the count starts anew for the refused
    // edits.
    Changes.clear();
    page().clearSkill(14);
    page().addToSkill(0, 0);
    // Tile 14 is already at its 50, so filling it changes nothing and must not emit either.
    page().fillSkill(14);
    EXPECT_EQ(Changes.count(), 0) << "refused edits";
    EXPECT_EQ(tilePoints(14), 50);

    m_pSession->giveWheel(wheelWith({ { 14, 20 } }), 100, 0);
    page().fillSkill(14);
    page().addToSkill(14, 0);
    page().clearSkill(14);
    EXPECT_EQ(tilePoints(14), 20) << "permission 0 changes nothing";
    EXPECT_FALSE(page().canManagePresets());
}

// Values the rules or the tile table refuse are caught where QML calls and leave the wheel as it was.
TEST_F(SkillWheelPageTest, OutOfRangeTilesAndQuartersAreCaughtAtTheSlot)
{
    m_pSession->giveWheel(wheelWith({ { 14, 20 } }), 100);
    // Tiles run from 0 to 35, so 36 is the first index outside.
    EXPECT_NO_THROW(page().fillSkill(36));
    EXPECT_NO_THROW(page().onGridTileRightClicked(-2, 0));
    EXPECT_NO_THROW(page().onGridTileSelected(99));
    // There are four quarters, 0 to 3, so 4 names none.
    EXPECT_NO_THROW(page().onVesselSelected(4));
    EXPECT_NO_THROW(page().changedGem(9));
    EXPECT_EQ(tilePoints(14), 20);
    // The lookup itself does throw, which shows that the calls above stay quiet because the slots
    // catch the error.
    EXPECT_THROW(zarno::gamewindow::skillGridTileIndex(36), std::runtime_error);
}

// The total adds two amounts that may each be as large as an int. The sum is formed in a wider
// type and then limited: twice 2147483647 is reported as 2147483647, and -2147483648 with -1 added
// as -2147483648.
TEST_F(SkillWheelPageTest, TheTotalIsSummedWideAndThePreviewHasNoPoints)
{
    constexpr int Most = std::numeric_limits<int>::max();
    constexpr int Least = std::numeric_limits<int>::min();
    m_pSession->giveWheel(wheelWith({}), Most, 1, Most);
    EXPECT_EQ(page().totalSkillPoints(), Most);
    EXPECT_FALSE(page().isPreview());
    m_pSession->giveWheel(wheelWith({}), Least, 1, -1);
    EXPECT_EQ(page().totalSkillPoints(), Least);
    // A negative total leaves 0 points to spend, not a negative number.
    EXPECT_EQ(page().remainingSkillPoints(), 0);
    m_pSession->giveWheel(wheelWith({}), 0, 0, 0);
    EXPECT_TRUE(page().isPreview());
    EXPECT_EQ(page().vocation(), zarno::qmlcomponents::TZarnoEnumsQmlType::EVocation::Knight);
    // Once the data is cleared, the page has neither a vocation nor skill parameters, although the
    // session is still connected.
    page().clearData();
    EXPECT_EQ(page().vocation(), zarno::qmlcomponents::TZarnoEnumsQmlType::EVocation::None);
    EXPECT_TRUE(page().skillParameters().isEmpty());
}

// The planner link is the configured address with the code right behind it; the code alone is copied as well.
TEST_F(SkillWheelPageTest, TheExportDialogCopiesTheCodeOrThePlannerLink)
{
    const auto Wheel = wheelWith({ { 14, 50 }, { 15, 10 } });
    m_pSession->giveWheel(Wheel, 100);
    const QString Code = QString::fromStdString(::skillwheel::createExportCode(Wheel));
    // Each button closes the dialog, so it is requested again for each round. Three rounds leave
    // two texts: the first button copies the link, OK the bare code, and CANCEL nothing.
    for (const auto Button :
        { TMessageDialogButton::USER_DEFINED, TMessageDialogButton::OK, TMessageDialogButton::CANCEL }) {
        page().requestExportPresetClicked();
        ASSERT_NO_FATAL_FAILURE(answer(page().exportDialog(), Button));
    }
    EXPECT_EQ(copiedTexts(), (std::vector<QString> { PlannerAddress + Code, Code }));
}

// The planner address of the built-in configuration, as a fresh installation has it: the planner link copied from
// the export dialog pastes back into the import as the same wheel.
TEST_F(SkillWheelPageTest, TheBuiltInPlannerLinkPastesBackAsTheSameWheel)
{
    // An empty directory of its own, so that no stored configuration can replace the built-in
    // address. It is declared before Config and therefore outlives it.
    testsupport::TTemporaryBaseDirectory Base;
    const zarno::config::TZarnoConfig Config(std::make_shared<zarno::shared::TZarnoFileSystemHelper>(
        Base.baseDirectory(), std::make_shared<::shared::TFileSystemHelper>()));
    // Has to happen before the first page() call, which hands the address to the controller.
    m_PlannerAddress = Config.getWheelOfDestinyPlannerUrl().toString();
    // The link is the address with the code appended, so an address with another ending could not
    // give an importable link.
    ASSERT_TRUE(m_PlannerAddress.endsWith(QStringLiteral("&code="))) << qPrintable(m_PlannerAddress);

    storePresets({ { "Alpha", wheelWith({ { 14, 50 } }) } });
    const auto Wheel = wheelWith({ { 14, 50 }, { 15, 10 } });
    m_pSession->giveWheel(Wheel, 100);
    page().useServerSkillWheelAsCurrent();
    page().requestExportPresetClicked();
    ASSERT_NO_FATAL_FAILURE(answer(page().exportDialog(), TMessageDialogButton::USER_DEFINED));
    ASSERT_EQ(copiedTexts().size(), 1u);
    const QString Link = copiedTexts().front();
    EXPECT_TRUE(Link.startsWith(m_PlannerAddress)) << qPrintable(Link);

    auto& Dialog = page().presetManagementDialog();
    page().requestImportPresetClicked();
    // The whole link goes in, address included, and the import has to find the code in it.
    Dialog.setImportString(Link);
    EXPECT_EQ(Dialog.importStringError(), QString());
    Dialog.setNewName(QStringLiteral("From the planner"));
    Dialog.onOkClicked(EManageMode::ImportPreset);
    ASSERT_TRUE(m_pSession->pWheel->hasPreset(QStringLiteral("From the planner")));
    // Two wheels with the same export code count as the same here, so the comparison covers what
    // the code carries.
    EXPECT_EQ(::skillwheel::createExportCode(*m_pSession->pWheel->getPreset(QStringLiteral("From the planner"))),
        ::skillwheel::createExportCode(Wheel));
}

// CANCEL closes without applying, and OK applies first and then closes. A wheel without changes
// closes at once, without a question.
TEST_F(SkillWheelPageTest, ClosingWithUnappliedChangesAsksAndAYesAppliesTheWheel)
{
    m_pSession->giveWheel(wheelWith({}), 100);
    QSignalSpy Closed(&page(), &TSkillWheelPageController::closeConfirmed);
    page().requestClose();
    EXPECT_EQ(Closed.count(), 1) << "nothing changed: no question";

    page().fillSkill(14);
    EXPECT_TRUE(page().isWheelDirty());
    page().requestClose();
    EXPECT_EQ(Closed.count(), 1);
    ASSERT_NO_FATAL_FAILURE(answer(page().confirmationDialog(), TMessageDialogButton::CANCEL));
    EXPECT_EQ(Closed.count(), 2);
    EXPECT_EQ(appliedWheels(), 0);
    // The cancelled changes are still on the page, so closing once more asks again.
    page().requestClose();
    ASSERT_NO_FATAL_FAILURE(answer(page().confirmationDialog(), TMessageDialogButton::OK));
    EXPECT_EQ(Closed.count(), 3);
    ASSERT_EQ(appliedWheels(), 1);
    // The applied wheel must be the last action published, and it must hold the edited points, not
    // those of the server.
    const auto pApplied = std::dynamic_pointer_cast<zarno::input::TGameActionSaveSkillWheel>(m_Published.back());
    ASSERT_NE(pApplied, nullptr);
    EXPECT_EQ(pApplied->skillWheel().getTilePoints(14), 50);
}

// A question of the wheel belongs to the character it was asked for: a session change closes it, and an answer that
// still arrives applies no wheel, deletes no preset of the next character and copies nothing.
TEST_F(SkillWheelPageTest, AQuestionClosesWithItsSessionAndALateAnswerActsOnNothing)
{
    using TDialogOf = zarno::gamewindow::TMessageDialogController& (TSkillWheelPageController::*)() const;
    // Both sessions get presets of the same names, so a late answer that deletes by name would be
    // noticed in the new session. "boss" equals the server's wheel, which makes it the current
    // preset.
    const auto Prepare = [](TWheelViewSession& Session) {
        Session.pWheel->setPresets({ { QStringLiteral("boss"), wheelWith({ { 14, 50 } }) },
            { QStringLiteral("Hunt 9"), wheelWith({ { 15, 6 } }) } });
        Session.giveWheel(wheelWith({ { 14, 50 } }), 200);
    };
    const struct
    {
        const char* name;
        std::function<void(TSkillWheelPageController&)> ask;
        // A pointer to the accessor, since each case asks through one of the page's two message
        // dialogs and the page is rebuilt for each case.
        TDialogOf dialog;
        TMessageDialogButton::EMessageDialogButtonIdentifier answer;
    } Cases[] = {
        { "closing with unapplied changes",
            [](TSkillWheelPageController& Page) {
                Page.fillSkill(15);
                Page.requestClose();
            },
            &TSkillWheelPageController::confirmationDialog, TMessageDialogButton::OK },
        { "deleting the preset", [](TSkillWheelPageController& Page) { Page.requestDeletePresetClicked(); },
            &TSkillWheelPageController::confirmationDialog, TMessageDialogButton::YES },
        { "copying the code", [](TSkillWheelPageController& Page) { Page.requestExportPresetClicked(); },
            &TSkillWheelPageController::exportDialog, TMessageDialogButton::OK },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.name);
        // The old page goes before its session is replaced. The next page() call then builds one
        // for the new session.
        m_pPage.reset();
        m_Published.clear();
        m_pSession = std::make_shared<TWheelViewSession>();
        Prepare(*m_pSession);
        page().useServerSkillWheelAsCurrent();
        // Closes whatever taking over the server's wheel may have opened, so the question checked
        // below is the one the case asks.
        page().confirmationDialog().closeDialog();
        ASSERT_EQ(page().currentPresetName(), QStringLiteral("boss"));
        QSignalSpy Closed(&page(), &TSkillWheelPageController::closeConfirmed);
        Case.ask(page());
        auto& Dialog = (page().*Case.dialog)();
        ASSERT_NE(Dialog.dialogItem(), nullptr);

        const auto pNext = std::make_shared<TWheelViewSession>();
        Prepare(*pNext);
        page().connectToGameSession(pNext);
        EXPECT_EQ(Dialog.dialogItem(), nullptr);
        // Calls the slot although the dialog's item is gone, as a click already on its way would.
        Dialog.onDialogButtonClicked(Case.answer, false);
        EXPECT_EQ(appliedWheels(), 0);
        EXPECT_TRUE(copiedTexts().empty());
        EXPECT_EQ(Closed.count(), 0);
        // Neither the session the question came from nor the next one may lose the preset.
        EXPECT_TRUE(m_pSession->pWheel->hasPreset(QStringLiteral("boss")));
        EXPECT_TRUE(pNext->pWheel->hasPreset(QStringLiteral("boss")));
    }
}

// Ten presets, none of them the default and none contained in the server's wheel: the one with the fewest points
// makes room for "Default-Preset", which holds the server's wheel.
TEST_F(SkillWheelPageTest, AFullPresetListMakesRoomForTheDefaultPreset)
{
    zarno::skillwheel::TSkillWheelStorage::TPresets Ten;
    // Hunt 0 to Hunt 9 hold 10 to 19 points on tile 14, so Hunt 0 has the fewest. Ten is also the
    // limit, as morePresetsPossible shows below.
    for (int Index = 0; Index < 10; ++Index) {
        Ten.insert_or_assign(QStringLiteral("Hunt %1").arg(Index), wheelWith({ { 14, 10 + Index } }));
    }
    m_pSession->pWheel->setPresets(Ten);
    EXPECT_FALSE(page().morePresetsPossible());
    EXPECT_TRUE(page().deletePresetsPossible());

    // The server's wheel has no points on tile 14, so none of the ten presets is contained in it
    // and the default preset has to be added.
    m_pSession->giveWheel(wheelWith({ { 15, 30 } }), 100);
    page().useServerSkillWheelAsCurrent();
    const auto Presets = m_pSession->pWheel->getPresets();
    EXPECT_EQ(Presets.size(), 10u);
    EXPECT_EQ(Presets.count(QStringLiteral("Hunt 0")), 0u) << "the one with the fewest points";
    ASSERT_EQ(Presets.count(TSkillWheelPageController::DefaultPresetName), 1u);
    EXPECT_EQ(Presets.at(TSkillWheelPageController::DefaultPresetName), *m_pSession->pWheel->getServerSkillWheel());
    EXPECT_EQ(page().currentPresetName(), TSkillWheelPageController::DefaultPresetName);
    // The page tells the player that a preset was removed on its own account.
    EXPECT_EQ(page().pendingAction(), TSkillWheelPageController::PresetsAdjustedNotice);
    EXPECT_FALSE(page().isPresetDirty());
    EXPECT_EQ(page().presetInfo().rowCount(), 10);

    // The last remaining preset cannot be deleted, so the page does not offer it.
    storePresets({ { "Only", wheelWith({}) } });
    EXPECT_FALSE(page().deletePresetsPossible());
    EXPECT_TRUE(page().morePresetsPossible());
}

// Both candidates hold 40 points within the server's wheel, so the number of points cannot decide.
// In the first row "Second" has the server's gem and wins with no gem difference against one. In
// the second row neither has it, and the name decides.
TEST_F(SkillWheelPageTest, TheClosestContainedPresetMatchesFewerGemDifferencesFirstThenTheName)
{
    const ::skillwheel::gems::TInventoryGem Gem { 9, false, 0, 3, std::nullopt, std::nullopt };
    // The gem is also put into the inventory, since the server's wheel and one of the presets have
    // it socketed.
    m_pSession->pWheel->setGemInventory({ Gem });
    auto Server = wheelWith({ { 14, 50 }, { 15, 50 } });
    Server.gems().socketGem(Gem);
    auto WithGem = wheelWith({ { 14, 40 } });
    WithGem.gems().socketGem(Gem);
    const struct
    {
        const char* name;
        ::skillwheel::TSkillWheel first;
        ::skillwheel::TSkillWheel second;
        const char* match;
    } Rows[] = {
        { "fewer gem differences", wheelWith({ { 15, 40 } }), WithGem, "Second" },
        { "the first name", wheelWith({ { 15, 40 } }), wheelWith({ { 14, 40 } }), "First" },
    };
    for (const auto& Row : Rows) {
        SCOPED_TRACE(Row.name);
        // A new page has no current preset yet, so the previous row cannot influence the match.
        m_pPage.reset();
        storePresets({ { "First", Row.first }, { "Second", Row.second } });
        m_pSession->giveWheel(Server, 200);
        page().useServerSkillWheelAsCurrent();
        EXPECT_EQ(page().currentPresetName(), QString::fromLatin1(Row.match));
        // The matched preset does not stay as stored: it takes over the server's wheel, including
        // the points and the gem it lacked.
        EXPECT_EQ(*m_pSession->pWheel->getPreset(QString::fromLatin1(Row.match)), Server)
            << "brought up to the server's";
    }
}

// Reloading the current preset drops the changes without asking. Going to another one asks first,
// and both answers switch: CANCEL throws the changes away, while OK saves and applies them.
TEST_F(SkillWheelPageTest, SwitchingPresetsAsksOnceAboutUnsavedChanges)
{
    storePresets({ { "Alpha", wheelWith({ { 14, 50 } }) }, { "Beta", wheelWith({ { 15, 50 } }) } });
    m_pSession->giveWheel(wheelWith({ { 14, 50 } }), 200);
    page().useServerSkillWheelAsCurrent();
    ASSERT_EQ(page().currentPresetName(), QStringLiteral("Alpha"));

    page().fillSkill(15);
    EXPECT_TRUE(page().isPresetDirty());
    page().selectPresetByName(QStringLiteral("Alpha"), false);
    EXPECT_EQ(tilePoints(15), 0) << "the current preset reloads without a question";
    EXPECT_EQ(page().confirmationDialog().dialogItem(), nullptr);

    page().fillSkill(15);
    page().selectPresetByName(QStringLiteral("Beta"), false);
    // The switch waits for the answer, so the old preset is still the current one here.
    EXPECT_EQ(page().currentPresetName(), QStringLiteral("Alpha")) << "asked first";
    ASSERT_NO_FATAL_FAILURE(answer(page().confirmationDialog(), TMessageDialogButton::CANCEL));
    EXPECT_EQ(page().currentPresetName(), QStringLiteral("Beta"));
    EXPECT_EQ(tilePoints(14), 0) << "the changes were dropped";
    EXPECT_EQ(appliedWheels(), 0);

    page().fillSkill(14);
    page().selectPresetByName(QStringLiteral("Alpha"), false);
    ASSERT_NO_FATAL_FAILURE(answer(page().confirmationDialog(), TMessageDialogButton::OK));
    EXPECT_EQ(appliedWheels(), 1) << "yes saves and applies the changed preset first";
    // "Beta" was stored with tile 15 alone, so the 50 points on tile 14 show that the edit reached
    // the preset.
    EXPECT_EQ(m_pSession->pWheel->getPreset(QStringLiteral("Beta"))->getTilePoints(14), 50);
    EXPECT_EQ(page().currentPresetName(), QStringLiteral("Alpha"));

    page().selectPresetByName(QStringLiteral("Gamma"), false);
    EXPECT_EQ(page().currentPresetName(), QString()) << "an unknown name selects nothing";
}

// The remaining presets are sorted with case ignored and numbers compared by value, so 9 comes
// before 10. Comparing character by character would put "hunt 10" first, because '1' is less than
// '9'.
TEST_F(SkillWheelPageTest, DeletingThePresetSelectsTheFirstRemainingInTheTable)
{
    storePresets({ { "hunt 10", wheelWith({ { 15, 5 } }) }, { "Hunt 9", wheelWith({ { 15, 6 } }) },
        { "boss", wheelWith({ { 14, 50 } }) } });
    m_pSession->giveWheel(wheelWith({ { 14, 50 } }), 200);
    page().useServerSkillWheelAsCurrent();
    ASSERT_EQ(page().currentPresetName(), QStringLiteral("boss"));
    page().requestDeletePresetClicked();
    // NO leaves the preset alone, and the question can be asked again.
    ASSERT_NO_FATAL_FAILURE(answer(page().confirmationDialog(), TMessageDialogButton::NO));
    EXPECT_TRUE(m_pSession->pWheel->hasPreset(QStringLiteral("boss")));
    page().requestDeletePresetClicked();
    ASSERT_NO_FATAL_FAILURE(answer(page().confirmationDialog(), TMessageDialogButton::YES));
    EXPECT_FALSE(m_pSession->pWheel->hasPreset(QStringLiteral("boss")));
    EXPECT_EQ(page().currentPresetName(), QStringLiteral("Hunt 9")) << "natural order, case aside";
}

// Works through the import dialog from opening to the stored preset: the proposed name, the pasted
// text with its error, and the new preset, which becomes the current one.
TEST_F(SkillWheelPageTest, ImportTakesTheCodeBehindThePlannerLinkAndNamesWhatIsWrong)
{
    storePresets({ { "Alpha", wheelWith({ { 14, 50 } }) } });
    m_pSession->giveWheel(wheelWith({ { 14, 50 } }), 200);
    page().useServerSkillWheelAsCurrent();
    auto& Dialog = page().presetManagementDialog();
    page().requestImportPresetClicked();
    EXPECT_EQ(Dialog.manageMode(), EManageMode::ImportPreset);
    EXPECT_FALSE(Dialog.nameIsValid()) << "the current preset's name is taken";

    const QString Knight = QString::fromStdString(::skillwheel::createExportCode(wheelWith({ { 15, 50 } })));
    // The same points on a wheel of another vocation: the code can be read but does not fit the
    // player's wheel.
    const QString Sorcerer
        = QString::fromStdString(::skillwheel::createExportCode(wheelWith({ { 15, 50 } }, SorcererWheel)));
    const struct
    {
        QString text;
        // The id of the error text; empty means that the import string is accepted.
        QString error;
    } Rows[] = {
        { QStringLiteral("https://elsewhere.example/?code=x&code=") + Knight, QString() },
        { Sorcerer, QStringLiteral("skill_wheel_manage_presets_vocation_mismatch") },
        { QStringLiteral("not a code at all"), QStringLiteral("skill_wheel_manage_presets_invalid_import_string") },
        { QStringLiteral("  ") + Knight + QStringLiteral("  "), QString() },
    };
    for (const auto& Row : Rows) {
        Dialog.setImportString(Row.text);
        EXPECT_EQ(Dialog.importStringError(), Row.error) << qPrintable(Row.text);
    }
    // The last row was padded with blanks, and the dialog has kept the bare code.
    EXPECT_EQ(Dialog.importString(), Knight);

    // Names are trimmed before they are compared, so the blanks do not make this a new name.
    Dialog.setNewName(QStringLiteral(" Alpha "));
    EXPECT_FALSE(Dialog.nameIsValid()) << "taken";
    Dialog.setNewName(QStringLiteral(" Imported "));
    EXPECT_TRUE(Dialog.nameIsValid());
    Dialog.onOkClicked(EManageMode::ImportPreset);
    ASSERT_TRUE(m_pSession->pWheel->hasPreset(QStringLiteral("Imported")));
    EXPECT_EQ(m_pSession->pWheel->getPreset(QStringLiteral("Imported"))->getTilePoints(15), 50);
    EXPECT_EQ(page().currentPresetName(), QStringLiteral("Imported")) << "the new preset is selected";
    EXPECT_EQ(tilePoints(15), 50);
}

// Loads the real page document on a filled controller and then changes the data under the live
// view, so that its bindings run with a wheel and with none.
TEST_F(SkillWheelPageTest, ThePageDocumentLoadsWithTheWheelAndItsPanels)
{
    auto Wheel = wheelWithOpenTopLeftVessel();
    m_pSession->giveWheel(Wheel, 700);
    page().useServerSkillWheelAsCurrent();
    // Selected and hovered before the view exists, so its panels are built with content from the
    // start.
    page().onGridTileSelected(14);
    page().onVesselSelected(0);
    page().onLargePerkHovered(1);
    QQmlComponent Document(&m_Engine, QUrl(QStringLiteral("qrc:/qml/SkillWheelPage.qml")));
    // beginCreate leaves the object unfinished, so the controller can be set before completeCreate
    // finishes the bindings and runs the completion handlers.
    std::unique_ptr<QObject> pView(Document.beginCreate(m_Engine.rootContext()));
    ASSERT_NE(pView, nullptr) << qPrintable(Document.errorString());
    pView->setProperty("isPremium", true);
    pView->setProperty("controller", QVariant::fromValue<QObject*>(&page()));
    Document.completeCreate();
    auto* pItem = qobject_cast<QQuickItem*>(pView.get());
    ASSERT_NE(pItem, nullptr);
    pItem->setParentItem(m_Window.contentItem());
    auto* pPoints = zarno::qmlcomponents::findDescendantItem(pItem, QStringLiteral("promotionPoints"));
    ASSERT_NE(pPoints, nullptr);
    // The spent points stand before the total: this wheel has 150 of its 700 points placed.
    EXPECT_TRUE(pPoints->property("text").toString().endsWith(QStringLiteral("150 / 700")));
    page().setShowFullSummary(true);
    page().fillSkill(15);
    page().clearData();
    // No event loop runs here, so objects marked for later deletion are removed by hand while view
    // and page still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The view holds the page as its controller, so it goes before TearDown destroys the page.
    pView.reset();
}

// The wheel adds its tiles onto the backdrop with a blend effect only where shaders run; the software scene graph,
// which has none, draws the backdrop and the tiles as they are even when blending is asked for. The renderer is read
// once per engine, as the client reads it once at start-up.
TEST_F(SkillWheelPageTest, TheWheelBlendsOnlyWhereShadersRun)
{
    using zarno::config::EQtRenderer;
    for (const EQtRenderer Renderer : { EQtRenderer::SoftwareSceneGraph, EQtRenderer::DesktopOpenGL }) {
        const bool Software = Renderer == EQtRenderer::SoftwareSceneGraph;
        // Set before the engine is created, since the choice is read once per engine. For the same
        // reason each round has an engine of its own.
        const testsupport::TScopedActiveRenderer Chosen(Renderer);
        QQmlEngine Engine;
        QQmlComponent Document(&Engine, QUrl(QStringLiteral("qrc:/qml/SkillWheel.qml")));
        std::unique_ptr<QObject> pView(Document.beginCreate(Engine.rootContext()));
        ASSERT_NE(pView, nullptr) << qPrintable(Document.errorString());
        // Blending is asked for in both rounds, so a difference can come from the renderer alone.
        pView->setProperty("useBlending", true);
        Document.completeCreate();
        auto* pCanvas = zarno::qmlcomponents::findDescendantItem(
            qobject_cast<QQuickItem*>(pView.get()), QStringLiteral("tilesCanvas"));
        ASSERT_NE(pCanvas, nullptr);
        // With shaders the effect draws in place of the canvas, which is therefore hidden; without
        // them the canvas itself has to be seen.
        EXPECT_EQ(pCanvas->isVisible(), Software);
    }
}

// What of the item the player sees, in the wheel's coordinates: cut by every clipping item from it up to the wheel.
QRectF seenInWheel(const QQuickItem* pItem, const QQuickItem* pWheel)
{
    return pWheel->mapRectFromScene(testsupport::seenSceneRect(pItem, pWheel));
}

// Gathers the items below pItem that paint something and are at least partly seen, but not pItem
// itself. An item cut away completely is left out, yet its children are still visited, because a
// child may lie outside its parent.
void collectSeenPictures(const QQuickItem* pItem, const QQuickItem* pWheel, std::vector<const QQuickItem*>& Pictures)
{
    for (const QQuickItem* pChild : pItem->childItems()) {
        // An invisible item hides its children too, so the whole branch can be skipped.
        if (!pChild->isVisible()) {
            continue;
        }
        // Plain containers do not have this flag, as they draw nothing themselves.
        if (pChild->flags().testFlag(QQuickItem::ItemHasContents) && !seenInWheel(pChild, pWheel).isEmpty()) {
            Pictures.push_back(pChild);
        }
        collectSeenPictures(pChild, pWheel, Pictures);
    }
}

// The wheel fills its whole box, and the page has no room around it: a picture beyond the box would lie over the
// tab bar above or the buttons below, and one cut by a clip at the box's edge would show a straight side. Each
// picture's own rectangle must lie inside the box.
TEST_F(SkillWheelPageTest, EveryPictureOfTheWheelStaysInsideItsBox)
{
    m_pSession->giveWheel(wheelWithOpenTopLeftVessel(), 700);
    page().useServerSkillWheelAsCurrent();
    QQmlComponent Document(&m_Engine, QUrl(QStringLiteral("qrc:/qml/SkillWheelPage.qml")));
    std::unique_ptr<QObject> pView(Document.beginCreate(m_Engine.rootContext()));
    ASSERT_NE(pView, nullptr) << qPrintable(Document.errorString());
    pView->setProperty("controller", QVariant::fromValue<QObject*>(&page()));
    Document.completeCreate();
    auto* pItem = qobject_cast<QQuickItem*>(pView.get());
    ASSERT_NE(pItem, nullptr);
    // Puts the page into the window's scene before any rectangle is mapped.
    pItem->setParentItem(m_Window.contentItem());
    const QQuickItem* pWheel = zarno::qmlcomponents::findDescendantItem(pItem, QStringLiteral("skillWheel"));
    ASSERT_NE(pWheel, nullptr);

    std::vector<const QQuickItem*> Pictures;
    // The wheel is both the start of the search and the frame of reference, so clips above it play
    // no part.
    collectSeenPictures(pWheel, pWheel, Pictures);
    int Sockets = 0;
    // Half a pixel of slack on each side, so that rounding while mapping does not count as
    // sticking out.
    const QRectF Box = QRectF(0, 0, pWheel->width(), pWheel->height()).adjusted(-0.5, -0.5, 0.5, 0.5);
    for (const QQuickItem* pPicture : Pictures) {
        // The full rectangle, not the part that is seen: a picture cut off at the edge of the box
        // would otherwise pass.
        const QRectF Own = pWheel->mapRectFromItem(pPicture, QRectF(0, 0, pPicture->width(), pPicture->height()));
        EXPECT_TRUE(Box.contains(Own)) << qPrintable(pPicture->objectName()) << " "
                                       << pPicture->metaObject()->className() << " lies at " << Own.x() << ", "
                                       << Own.y() << " (" << Own.width() << " x " << Own.height() << ")";
        // Counting the sockets also shows that the search found the wheel's pictures, since the
        // checks in this loop would hold for an empty list.
        Sockets += pPicture->objectName() == QLatin1String("socketBackdrop") ? 1 : 0;
    }
    EXPECT_EQ(Sockets, 4) << "each corner shows its socket's backdrop";
    page().clearData();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    pView.reset();
}

} // namespace
