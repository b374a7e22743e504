/*
 * Drives the skill wheel dialog through game actions and button handlers and checks when it opens,
 * which tab it shows and which wheel it works on. The fixture records the actions the dialog
 * publishes and hands them straight back to it, so a click can lead on to a further opening. The
 * wheel itself lives in the session's storage, which holds the server's wheel and the current,
 * edited one; tests give the session a wheel first and then send the action that shows it.
 * Changing the session closes the dialog and moves it over to the new session's storage.
 */
#include "SkillWheelViewFixture.h"
#include "gamewindow/shell/TMessageDialogButton.h"
#include "gamewindow/shell/TMessageDialogController.h"
#include "gamewindow/skillwheel/TGemAtelierPageController.h"
#include "gamewindow/skillwheel/TSkillWheelDialogController.h"
#include "gamewindow/skillwheel/TSkillWheelPageController.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "gameactions/actions/features/TGameActionOpenStore.h"
#include "gameactions/actions/features/TSelectAtelierGemGameAction.h"
#include "player/premium/TPremiumTimeStorage.h"
#include "support/TManualClock.h"

#include <QSignalSpy>

#include <functional>
#include <memory>

namespace {

using skillwheelviews::SkillWheelViewTest;
using skillwheelviews::SorcererWheel;
using skillwheelviews::TWheelViewSession;
using skillwheelviews::wheelWith;
using skillwheelviews::wheelWithOpenTopLeftVessel;
using zarno::gamewindow::TMessageDialogButton;
using zarno::gamewindow::TSkillWheelDialogController;
using zarno::input::gameactions::TGameActionSimple;

// Adds a dialog controller and premium time to the shared view fixture. The helpers keep the tests
// short: act() sends a plain action, storage() reaches the wheels of the fixture's own session,
// even after a test has given the dialog another one.
class SkillWheelDialogTest : public SkillWheelViewTest
{
protected:
    void SetUp() override
    {
        // A fatal failure in the base SetUp ends just that function. The macro stops here as well,
        // before the engine, window and session it prepares are used.
        ASSERT_NO_FATAL_FAILURE(SkillWheelViewTest::SetUp());
        m_pPremium->setPremiumTime(true, 0);
        m_pDialog = std::make_unique<TSkillWheelDialogController>(
            QStringLiteral("https://planner.zarno.example/wheel?code="), &m_Engine, m_Window.contentItem());
        // Like the client's router, the dialog also hears what it published itself.
        QObject::connect(m_pDialog.get(), &TSkillWheelDialogController::publishGameAction,
            [this](const std::shared_ptr<zarno::input::IGameAction>& pAction) {
                // Recorded before it is handed back, so actions published while this one is being
                // handled come after it in the list.
                m_Published.push_back(pAction);
                m_pDialog->handleGameAction(pAction);
            });
        // Done after the connection above, so anything the dialog publishes from here on is
        // recorded and answered.
        m_pDialog->setGameSession(m_pSession);
        m_pDialog->setPremiumTimeStorage(m_pPremium);
    }
    void TearDown() override
    {
        // The dialog works with the engine and window of the base fixture, so it has to be
        // destroyed before the base tears them down. Left to the member's destructor, it would
        // outlive TearDown.
        m_pDialog.reset();
        SkillWheelViewTest::TearDown();
    }

    void act(int Type) { m_pDialog->handleGameAction(std::make_shared<TGameActionSimple>(Type)); }
    bool isOpen() const { return m_pDialog->dialogItem() != nullptr; }
    zarno::skillwheel::TSkillWheelStorage& storage() const { return *m_pSession->pWheel; }
    zarno::gamewindow::TSkillWheelPageController& wheelPage() const { return m_pDialog->wheelPage(); }
    // Fires the timer's signal by name instead of waiting a second. QTimer::timeout is a private
    // signal that outside code cannot emit directly, and the accessor hands out a const reference,
    // hence the cast. The assertion just leaves this helper, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE.
    void expireSkipTimer() const
    {
        ASSERT_TRUE(m_pDialog->skipTimer().isActive());
        QMetaObject::invokeMethod(const_cast<QTimer*>(&m_pDialog->skipTimer()), "timeout");
    }
    // A button that cannot be found is reported as a failure and not merely as hidden; otherwise a
    // renamed button would satisfy the checks that expect it to be invisible.
    bool buttonVisible(const char* Name) const
    {
        QQuickItem* pButton
            = zarno::qmlcomponents::findDescendantItem(m_pDialog->dialogItem(), QString::fromLatin1(Name));
        EXPECT_NE(pButton, nullptr) << Name;
        return pButton != nullptr && pButton->isVisible();
    }

    // Premium time runs on a manual clock, so it does not depend on the real time during the test.
    std::shared_ptr<zarno::game::TPremiumTimeStorage> m_pPremium
        = std::make_shared<zarno::game::TPremiumTimeStorage>(std::make_shared<testsupport::TManualClock>());
    std::unique_ptr<TSkillWheelDialogController> m_pDialog;
};

// After OK the server's answer to the applied wheel comes within a second: it becomes the current wheel, but the
// dialog the player closed stays closed; a later wheel, or one after the second ran out or after the player asked
// for the wheel again, opens it.
TEST_F(SkillWheelDialogTest, TheServersAnswerToAnAppliedWheelDoesNotReopenTheDialog)
{
    m_pSession->giveWheel(wheelWith({}), 100);
    act(zarno::input::GAMEACTION_ShowSkillWheelDialog);
    ASSERT_TRUE(isOpen());
    EXPECT_EQ(m_pDialog->dialogTab(), TSkillWheelDialogController::Wheel);
    wheelPage().fillSkill(14);
    // OK applies the wheel, closes the dialog and arms the skip, which is what the next
    // expectations look at one by one.
    m_pDialog->onOkClicked();
    EXPECT_FALSE(isOpen());
    ASSERT_EQ(m_Published.back()->type(), zarno::input::GAMEACTION_SaveSkillWheel);
    EXPECT_TRUE(m_pDialog->skipNextOpen());
    EXPECT_EQ(m_pDialog->skipTimer().interval(), 1000);
    EXPECT_FALSE(storage().getServerSkillWheel()) << "a closed dialog keeps no wheel";

    // The current wheel is cleared on purpose. If it equals the server's wheel afterwards,
    // handling the action must have set it.
    m_pSession->giveWheel(wheelWith({ { 14, 50 } }), 100);
    storage().resetCurrentSkillWheel();
    // This action uses up the skip: it is handled without opening the dialog, and the same action
    // sent again opens it.
    act(zarno::input::GAMEACTION_ShowSkillWheelDialog);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(storage().getCurrentSkillWheel(), storage().getServerSkillWheel()) << "still taken as current";
    act(zarno::input::GAMEACTION_ShowSkillWheelDialog);
    EXPECT_TRUE(isOpen()) << "the next wheel opens the dialog";

    // The other two ways to end the skip, run through the same steps: the timer running out and
    // the player asking for the wheel.
    const struct
    {
        const char* name;
        std::function<void()> endSkipping;
    } Ends[] = { { "the second ran out", [this] { ASSERT_NO_FATAL_FAILURE(expireSkipTimer()); } },
        { "the player asked", [this] { act(zarno::input::GAMEACTION_OpenOwnSkillWheel); } } };
    for (const auto& End : Ends) {
        SCOPED_TRACE(End.name);
        m_pDialog->requestClose();
        ASSERT_FALSE(isOpen());
        m_pSession->giveWheel(wheelWith({ { 14, 50 } }), 100);
        // The current wheel differs from the server's by one point on tile 15, so there is an edit
        // to apply.
        storage().setCurrentSkillWheel(wheelWith({ { 14, 50 }, { 15, 1 } }));
        // Apply is called directly while the dialog is closed and arms the same skip as OK.
        m_pDialog->onApplyClicked();
        ASSERT_TRUE(m_pDialog->skipNextOpen());
        End.endSkipping();
        EXPECT_FALSE(m_pDialog->skipNextOpen());
        act(zarno::input::GAMEACTION_ShowSkillWheelDialog);
        EXPECT_TRUE(isOpen());
    }
}

TEST_F(SkillWheelDialogTest, OnTheGemAtelierAWheelKeepsTheTabAndTheEditedWheel)
{
    // The leading 9 is the id by which the gem is socketed and selected below.
    const ::skillwheel::gems::TInventoryGem Gem { 9, false, 0, 3, std::nullopt, std::nullopt };
    storage().setGemInventory({ Gem });
    m_pSession->giveWheel(wheelWith({ { 14, 50 } }), 100);
    act(zarno::input::GAMEACTION_ShowSkillWheelDialog);
    m_pDialog->requestTabSwitch(TSkillWheelDialogController::GemAtelier);
    ASSERT_EQ(m_pDialog->dialogTab(), TSkillWheelDialogController::GemAtelier);
    // The call toggles: with the gem not in use it sockets it, here into slot 0.
    m_pDialog->gemAtelierPage().socketOrUnsocketGem(9);
    const auto Edited = storage().getCurrentSkillWheel();
    // The same action that opened the dialog arrives while the atelier is showing. It must neither
    // switch the tab nor replace the edited wheel with the server's.
    act(zarno::input::GAMEACTION_ShowSkillWheelDialog);
    EXPECT_EQ(m_pDialog->dialogTab(), TSkillWheelDialogController::GemAtelier);
    EXPECT_EQ(storage().getCurrentSkillWheel(), Edited);

    // Reset on the atelier takes the gems and keeps the points; on the wheel tab it keeps the gems.
    m_pDialog->onResetClicked();
    EXPECT_FALSE(storage().getCurrentSkillWheel()->gems().getSlot(0));
    EXPECT_EQ(storage().getCurrentSkillWheel()->getTilePoints(14), 50);
    // The reset took the gem out, so this call sockets it again. Without it the reset on the wheel
    // tab would have no gem to keep.
    m_pDialog->gemAtelierPage().socketOrUnsocketGem(9);
    m_pDialog->requestTabSwitch(TSkillWheelDialogController::Wheel);
    m_pDialog->onResetClicked();
    EXPECT_TRUE(storage().getCurrentSkillWheel()->gems().getSlot(0));
    EXPECT_EQ(storage().getCurrentSkillWheel()->getSpentPoints(), 0);

    // The wheel tab is showing now, so the points and gem edits are dropped in favour of the
    // server's wheel.
    act(zarno::input::GAMEACTION_ShowSkillWheelDialog);
    EXPECT_EQ(storage().getCurrentSkillWheel(), storage().getServerSkillWheel()) << "on the wheel tab it is replaced";

    // Selecting a gem by action switches from the wheel tab to the atelier without a separate tab
    // request.
    m_pDialog->handleGameAction(std::make_shared<zarno::input::gameactions::TSelectAtelierGemGameAction>(9));
    EXPECT_EQ(m_pDialog->dialogTab(), TSkillWheelDialogController::GemAtelier);
}

// Back from the atelier the chosen preset stays, even with changes that another preset would match better.
TEST_F(SkillWheelDialogTest, ComingBackFromTheAtelierKeepsTheSelectedPreset)
{
    zarno::skillwheel::TSkillWheelStorage::TPresets Presets;
    // Alpha equals the server's wheel, so it is the preset chosen on opening. Beta differs from
    // it, which makes a wrong switch back to Alpha visible.
    Presets.insert_or_assign(QStringLiteral("Alpha"), wheelWith({ { 14, 50 } }));
    Presets.insert_or_assign(QStringLiteral("Beta"), wheelWith({ { 15, 50 } }));
    storage().setPresets(Presets);
    m_pSession->giveWheel(wheelWith({ { 14, 50 } }), 200);
    act(zarno::input::GAMEACTION_ShowSkillWheelDialog);
    ASSERT_EQ(wheelPage().currentPresetName(), QStringLiteral("Alpha"));
    wheelPage().selectPresetByName(QStringLiteral("Beta"), false);
    // Beta plus a filled tile 14 matches neither preset. It is this unsaved state that could tempt
    // the page to pick a preset anew on return.
    wheelPage().fillSkill(14);
    ASSERT_TRUE(wheelPage().isPresetDirty());

    m_pDialog->requestTabSwitch(TSkillWheelDialogController::GemAtelier);
    m_pDialog->requestTabSwitch(TSkillWheelDialogController::Wheel);
    EXPECT_EQ(wheelPage().currentPresetName(), QStringLiteral("Beta"));
    EXPECT_EQ(wheelPage().confirmationDialog().dialogItem(), nullptr) << "no question about switching presets";
    // Alpha must not have been overwritten with the edits made while Beta was selected.
    EXPECT_EQ(*storage().getPreset(QStringLiteral("Alpha")), wheelWith({ { 14, 50 } }));
}

TEST_F(SkillWheelDialogTest, ThePreviewShowsTheEmptyWheelWithoutItsButtons)
{
    // This action brings up a plain notice without the wheel dialog; the next one offers a preview
    // that OK can accept.
    act(zarno::input::GAMEACTION_NoSkillWheelYet);
    auto& Notice = m_pDialog->messageDialog();
    ASSERT_NE(Notice.dialogItem(), nullptr);
    Notice.onDialogButtonClicked(TMessageDialogButton::CANCEL, false);
    EXPECT_FALSE(isOpen());

    act(zarno::input::GAMEACTION_NoSkillWheelYetOfferPreview);
    ASSERT_NE(Notice.dialogItem(), nullptr);
    // OK publishes an action, and the connection made in SetUp hands it back to the dialog, which
    // then opens.
    Notice.onDialogButtonClicked(TMessageDialogButton::OK, false);
    ASSERT_TRUE(isOpen()) << "the preview came back as a wheel to show";
    EXPECT_TRUE(wheelPage().isPreview());
    EXPECT_TRUE(wheelPage().isLocalPlayer());
    EXPECT_EQ(wheelPage().vocation(), zarno::qmlcomponents::TZarnoEnumsQmlType::EVocation::Knight);
    EXPECT_TRUE(m_pDialog->dialogItem()->property("caption").toString().endsWith(
        qtTrId("skill_wheel_dialog_caption_preview_postfix")));
    // A preview cannot be applied or reset, so these buttons are hidden and closing remains. The
    // same three names are checked again on the real wheel below, which shows that the preview
    // state does not linger.
    for (const char* pHidden : { "okButton", "applyButton", "resetButton" }) {
        EXPECT_FALSE(buttonVisible(pHidden)) << pHidden;
    }
    EXPECT_TRUE(buttonVisible("closeButton"));

    m_pDialog->requestClose();
    m_pSession->giveWheel(wheelWith({}), 100);
    act(zarno::input::GAMEACTION_ShowSkillWheelDialog);
    // The first opening stores the wheel as the default preset and says so on top of the dialog.
    wheelPage().confirmationDialog().closeDialog();
    for (const char* pShown : { "okButton", "applyButton", "resetButton" }) {
        EXPECT_TRUE(buttonVisible(pShown)) << pShown << " on the player's real wheel";
    }
}

// The preview offer belongs to the character it was made for: a session change closes it, and an OK that still
// arrives neither empties the next character's wheel nor opens the dialog.
TEST_F(SkillWheelDialogTest, ThePreviewOfferClosesWithItsSessionAndALateOkShowsNothing)
{
    act(zarno::input::GAMEACTION_NoSkillWheelYetOfferPreview);
    auto& Offer = m_pDialog->messageDialog();
    ASSERT_NE(Offer.dialogItem(), nullptr);
    // The next character has 20 points on tile 14, so a wheel emptied by the late OK would be
    // noticed.
    const auto pNext = std::make_shared<TWheelViewSession>();
    pNext->giveWheel(wheelWith({ { 14, 20 } }), 40);
    m_pDialog->setGameSession(pNext);
    EXPECT_EQ(Offer.dialogItem(), nullptr);
    // Clears what earlier steps published, so the check below sees just the effect of the late
    // click.
    m_Published.clear();
    // The click arrives although the offer is already closed. It has to be ignored: nothing
    // published, nothing opened.
    Offer.onDialogButtonClicked(TMessageDialogButton::OK, false);
    EXPECT_TRUE(m_Published.empty());
    EXPECT_FALSE(isOpen());
    ASSERT_TRUE(pNext->pWheel->getServerSkillWheel());
    EXPECT_EQ(pNext->pWheel->getServerSkillWheel()->getTilePoints(14), 20) << "the next character's wheel stays";
}

TEST_F(SkillWheelDialogTest, TheStoreButtonOpensPremiumTimeAndASessionSwitchClosesTheDialog)
{
    m_pSession->giveWheel(wheelWith({}), 100);
    act(zarno::input::GAMEACTION_ShowSkillWheelDialog);
    m_pDialog->getPremiumClicked();
    EXPECT_FALSE(isOpen());
    std::shared_ptr<zarno::input::TGameActionOpenStore> pStore;
    // Other actions may be published along with the store request, so the list is searched by type
    // instead of looking at its last entry.
    for (const auto& pAction : m_Published) {
        if (auto pOpen = std::dynamic_pointer_cast<zarno::input::TGameActionOpenStore>(pAction)) {
            pStore = pOpen;
        }
    }
    ASSERT_NE(pStore, nullptr);
    zarno::store::TStoreOpenParameters PremiumTime;
    // The remaining fields keep their defaults. The comparison therefore also fails if the request
    // carries more than these two values.
    PremiumTime.kind = 1;
    PremiumTime.categoryKind = 0;
    EXPECT_EQ(pStore->parameters(), PremiumTime);
    EXPECT_TRUE(m_pDialog->isPremium());

    m_pSession->giveWheel(wheelWith({}), 100);
    act(zarno::input::GAMEACTION_ShowSkillWheelDialog);
    ASSERT_TRUE(isOpen());
    // The session changes while the dialog is open. That closes it and returns the tab to its
    // initial state, and the page then shows the new session's 40 points instead of 100.
    const auto pOther = std::make_shared<TWheelViewSession>();
    pOther->giveWheel(wheelWith({}), 40);
    m_pDialog->setGameSession(pOther);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(m_pDialog->dialogTab(), TSkillWheelDialogController::NoTabInitialState);
    EXPECT_EQ(wheelPage().totalSkillPoints(), 40) << "the page follows the new session";
    // A null session is allowed and leaves the dialog without a wheel storage, so the show action
    // that follows has no effect.
    m_pDialog->setGameSession(nullptr);
    act(zarno::input::GAMEACTION_ShowSkillWheelDialog);
    EXPECT_FALSE(isOpen()) << "no session, no dialog";
}

} // namespace
