/*
 * Runs action bar controllers against a test session and checks that their buttons follow the
 * options, the player's data, carried and worn objects and cooldowns. Assignments travel through
 * the shared client options: a test or a dialog writes the button mappings there and the bars take
 * their buttons from them, so two bars on the same options stay in step. Player and object changes
 * are read back after the event loop has run. Cooldowns advance with updateWithTimestamp, which
 * gets its time from the test and not from a clock.
 */
#include "TActionBarTestSession.h"
#include "TActionBarTestTexts.h"

#include "appearances/TAppearanceType.h"
#include "appearances/TAppearancesManager.h"
#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "appearances/instances/TObjectAppearanceInstance.h"
#include "characterconfiguration/TCharacterConfigurationManager.h"
#include "chat/TChatModeManager.h"
#include "config/TClientOptions.h"
#include "config/hotkeys/TActionBarOptions.h"
#include "config/hotkeys/TZarnoHotkeyActionSetting.h"
#include "container/TContainerProtocolMessageHandler.h"
#include "container/TContainerStorage.h"
#include "container/TInventoryContainer.h"
#include "container/TObjectAppearanceInstanceInfoStorage.h"
#include "gamewindow/options/TActionBarController.h"
#include "gamewindow/options/TActionButtonController.h"
#include "gamewindow/options/TAssignSpellActionDialogController.h"
#include "gamewindow/options/TRecordKeyboardShortcutDialogController.h"
#include "gamewindow/shell/TContextMenuController.h"
#include "gamewindow/shell/TContextMenuEntryItem.h"
#include "player/TCooldownStorage.h"
#include "player/TPassiveAbilityInfoStorage.h"
#include "player/TPlayerData.h"
#include "player/TSpellInfoStorage.h"
#include "player/tables/StaticSpellTables.h"
#include "support/TIdleGameSession.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>

#include <functional>
#include <map>
#include <stdexcept>
#include <utility>

namespace {

using zarno::gamewindow::TActionBarController;
using zarno::gamewindow::TActionButtonController;

using gamewindowtest::plainSpell;
using gamewindowtest::TActionBarTestAppearances;
using gamewindowtest::TActionBarTestSession;

class ActionBarControllerTest : public ::testing::Test
{
protected:
    // The menu instance is shared by the whole process, so it points at this test's menu from here
    // until TearDown; otherwise later tests in the same program could still reach this one.
    void SetUp() override { zarno::gamewindow::TContextMenuController::setInstance(m_pMenu); }
    void TearDown() override { zarno::gamewindow::TContextMenuController::setInstance(nullptr); }

    // The bar receives plain pointers to m_Spells and m_Abilities, so it must be gone before the
    // fixture is; the tests keep it in a local variable. Assignments made before this call are
    // picked up too, because the bar reads them from the options.
    std::unique_ptr<TActionBarController> makeBar(quint8 Id)
    {
        auto pBar = std::make_unique<TActionBarController>(Id, false, zarno::config::actionBarBottomLocked, m_pOptions,
            m_pChatMode, nullptr, &m_Spells, &m_Abilities, 50, nullptr, nullptr, nullptr);
        pBar->setGameSession(m_pSession);
        return pBar;
    }
    zarno::config::TActionBarHotkeyMappings mappings() const { return m_pOptions->getCurrentActionBarOptions(); }
    // mappings() returns a copy, so an edit changes nothing until the whole set is written back,
    // and that write is what the bars react to. The settings of the other buttons go back as they
    // were read.
    void assign(quint8 Bar, int Button, const std::function<void(zarno::config::TZarnoHotkeyActionSetting&)>& Edit)
    {
        auto Mappings = mappings();
        Edit(Mappings.setting(Bar, Button));
        m_pOptions->setCurrentActionBarOptions(Mappings);
    }
    void givePlayer(qint32 Mana, quint16 Level, quint8 Vocation, const zarno::game::TSpellInfo& Known)
    {
        m_pSession->pPlayer->setMana(Mana);
        m_pSession->pPlayer->setLevel(Level);
        m_pSession->pPlayer->setVocation(Vocation);
        m_pSession->pPlayer->addKnownSpell(Known.enumId);
        QCoreApplication::processEvents();
    }

    gamewindowtest::TActionBarTestTexts m_Texts;
    zarno::game::TSpellInfoStorage m_Spells;
    zarno::game::TPassiveAbilityInfoStorage m_Abilities;
    std::shared_ptr<zarno::gamewindow::TContextMenuController> m_pMenu
        = std::make_shared<zarno::gamewindow::TContextMenuController>();
    std::shared_ptr<zarno::config::TClientOptions> m_pOptions = std::make_shared<zarno::config::TClientOptions>();
    std::shared_ptr<zarno::chat::TChatModeManager> m_pChatMode = std::make_shared<zarno::chat::TChatModeManager>();
    // Takes the address of m_Spells while it is built, so it has to stay below that member:
    // members are initialised in declaration order and destroyed in reverse.
    std::shared_ptr<TActionBarTestSession> m_pSession = std::make_shared<TActionBarTestSession>(&m_Spells);
};

TEST_F(ActionBarControllerTest, AssignmentsGoThroughTheOptionsAndReachEveryBar)
{
    const auto pBar = makeBar(1);
    const auto pOther = makeBar(2);
    const zarno::game::TSpellInfo& Spell = plainSpell(true);

    // Opening names the button and the spell, confirming writes the assignment. The stored entry
    // holds the spell's words and not its id, and the button finds the spell again from them, so
    // both are checked.
    pBar->assignSpellDialog().openWithAction(3, Spell.enumId, QString());
    pBar->assignSpellDialog().onOkClicked(QString());
    EXPECT_EQ(mappings().mappings().at(1).at(3).chatText, Spell.formulaRaw);
    EXPECT_EQ(pBar->button(3)->type(), TActionButtonController::SPELL);
    EXPECT_EQ(pBar->button(3)->spell(), Spell.enumId);

    // The same words without sending are a text; swapping onto an empty button of another bar moves the entry.
    assign(1, 4, [&](auto& Setting) { Setting.setChatText(Spell.formulaRaw, false); });
    EXPECT_EQ(pBar->button(4)->type(), TActionButtonController::TEXT);
    // Source bar and button come first, then the target. Button 3 still has its entry, so bar 1
    // stays in the map and at(1) on the next line does not throw.
    pBar->onSwapActions(1, 4, 2, 7);
    EXPECT_EQ(mappings().mappings().at(1).count(4), 0u) << "the empty source entry is gone";
    EXPECT_EQ(pOther->button(7)->type(), TActionButtonController::TEXT) << "the other bar followed the options";
    EXPECT_EQ(pBar->button(4)->type(), TActionButtonController::EMPTY);

    QSignalSpy OptionsChanged(m_pOptions.get(), &zarno::config::TClientOptions::hotkeyOptionsChanged);
    pBar->onSwapActions(1, 3, 1, 3);
    pBar->onSpellIconDropped(5, 272);
    pBar->onSpellIconDropped(5, 60000);
    EXPECT_EQ(OptionsChanged.count(), 0);

    // Button 4 has moved away, so button 3 holds the last entry of bar 1. Clearing it has to
    // remove the bar from the map as well, which also shows that the drops on button 5 left
    // nothing behind.
    pBar->onClearAction(3);
    EXPECT_EQ(mappings().mappings().count(1), 0u);
    EXPECT_EQ(pBar->button(3)->type(), TActionButtonController::EMPTY);
}

TEST_F(ActionBarControllerTest, SpellsFollowManaAndVocationAndObjectsTheirCount)
{
    const zarno::game::TSpellInfo& Spell = plainSpell(true);
    const zarno::game::TSpellInfo& Foreign = plainSpell(false);
    quint8 Vocation = 1;
    // Finds the lowest vocation number, counted from 1, that the foreign spell does not list: with
    // 1 and 2 allowed it stops at 3. The first spell has to accept that vocation, or button 1
    // could not become enabled below.
    while (Foreign.allowedVocations.count(Vocation) != 0) {
        ++Vocation;
    }
    givePlayer(Spell.manaCost - 1, 1000, Vocation, Spell);
    // The foreign spell is made known too, so that not knowing it cannot be why button 2 is
    // disabled.
    m_pSession->pPlayer->addKnownSpell(Foreign.enumId);
    QCoreApplication::processEvents();
    const auto pBar = makeBar(1);
    assign(1, 1, [&](auto& Setting) { Setting.setChatText(Spell.formulaRaw, true); });
    assign(1, 2, [&](auto& Setting) { Setting.setChatText(Foreign.formulaRaw, true); });
    assign(1, 3, [&](auto& Setting) { Setting.setUseObject(TActionBarTestAppearances::Stack); });
    EXPECT_FALSE(pBar->button(1)->isEnabled()) << "mana short";

    m_pSession->pPlayer->setMana(Spell.manaCost);
    QCoreApplication::processEvents();
    EXPECT_TRUE(pBar->button(1)->isEnabled()) << "enabled by the player's data alone";
    m_pSession->pPlayer->setMana(1000000);
    QCoreApplication::processEvents();
    EXPECT_FALSE(pBar->button(2)->isEnabled()) << "another vocation's spell";

    zarno::appearances::TObjectAppearanceInstanceTypeID Arrows;
    Arrows.typeId = TActionBarTestAppearances::Stack;
    Arrows.kind = 2;
    // 300 does not fit into one byte, so a count taken from the identity would stop at 255. The
    // expected value has to come from the number stored here.
    m_pSession->pObjectInfos->setCount(Arrows, 300);
    QCoreApplication::processEvents();
    EXPECT_TRUE(pBar->button(3)->isEnabled());
    EXPECT_EQ(pBar->button(3)->objectCount(), 300u) << "the true count, the identity carries 255";
    m_pSession->pObjectInfos->setCount(Arrows, 0);
    QCoreApplication::processEvents();
    EXPECT_FALSE(pBar->button(3)->isEnabled());
}

TEST_F(ActionBarControllerTest, ObjectNamesAreAskedForOnlyAfterTheLogin)
{
    const auto pBar = makeBar(1);
    assign(1, 1, [&](auto& Setting) { Setting.setUseObject(TActionBarTestAppearances::Ring); });
    EXPECT_EQ(pBar->pendingObjectInfos().size(), 1u);
    // The event loop runs once before the login, so a request that was merely posted would already
    // show up in the next check.
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_pSession->pContainerHandler->Requests.empty());

    Q_EMIT m_pSession->gameLoginSuccessful();
    QCoreApplication::processEvents();
    EXPECT_EQ(m_pSession->pContainerHandler->Requests, std::vector<size_t> { 1 });
}

TEST_F(ActionBarControllerTest, ContextMenuOffersFiveOrSevenEntries)
{
    const auto pBar = makeBar(1);
    pBar->onRequestContextMenu(1);
    ASSERT_EQ(m_pMenu->entries().size(), 5);
    for (const auto* pEntry : m_pMenu->entries()) {
        EXPECT_TRUE(pEntry->text().startsWith("actionbar_contextmenu_assign")) << pEntry->text().toStdString();
    }

    assign(1, 1, [&](auto& Setting) { Setting.setChatText(QStringLiteral("hello"), false); });
    pBar->onRequestContextMenu(1);
    // Seven and not twelve: the second request replaces the five entries of the first. The size is
    // asserted because the lines below index up to 6.
    ASSERT_EQ(m_pMenu->entries().size(), 7);
    EXPECT_EQ(m_pMenu->entries().at(2)->text(), "actionbar_contextmenu_edit(actionbar_contextmenu_text)");
    EXPECT_TRUE(m_pMenu->entries().at(5)->isSeparator());
    EXPECT_EQ(m_pMenu->entries().at(6)->text(), "actionbar_contextmenu_clear_action");
}

TEST_F(ActionBarControllerTest, ARecordedKeyMovesToTheButtonInTheCurrentChatMode)
{
    const auto pBar = makeBar(1);
    const QKeySequence Key(QStringLiteral("F7"));
    zarno::config::THotkeyOptions Hotkeys = m_pOptions->getHotkeyOptions();
    zarno::config::TZarnoHotkeyActionSetting Other;
    Other.action = QStringLiteral("TriggerActionButton_1.9");
    // The flag true files the binding under chat on, so the chat mode is switched to that before
    // the label is read.
    Hotkeys.setKeyBinding(Hotkeys.currentHotkeySetName, true, Key, Other);
    m_pOptions->setHotkeyOptions(Hotkeys);
    m_pChatMode->setChatMode(zarno::chat::CHAT_ON);
    EXPECT_EQ(pBar->button(9)->hotkeyShort(), "F7");

    // This call tells the bar which button the recorded key is for, so it has to come before the
    // key arrives. Emitting the dialog's signal takes the place of a key press.
    pBar->onAssignHotkey(2);
    Q_EMIT pBar->recordKeyboardShortcutDialog().keySequenceSelected(Key);
    EXPECT_EQ(pBar->button(2)->hotkeyShort(), "F7");
    EXPECT_EQ(pBar->button(9)->hotkeyShort(), "") << "the other action lost the key";

    // Only the chat-on bindings took it: with the chat off the button has no key.
    m_pChatMode->setChatMode(zarno::chat::CHAT_OFF);
    EXPECT_EQ(pBar->button(2)->hotkeyShort(), "");
    pBar->onAssignHotkey(2);
    Q_EMIT pBar->recordKeyboardShortcutDialog().keySequenceSelected(QKeySequence());
    EXPECT_EQ(pBar->button(2)->hotkeyShort(), "");
}

TEST_F(ActionBarControllerTest, ServerCooldownsShowAtTheNextFrameAndTheScrollPositionIsRestored)
{
    const zarno::game::TSpellInfo& Spell = plainSpell(true);
    m_pSession->pActionBarOptions->setFirstVisibleButtonId(1, 12);
    const auto pBar = makeBar(1);
    assign(1, 1, [&](auto& Setting) { Setting.setChatText(Spell.formulaRaw, true); });
    EXPECT_EQ(pBar->firstVisibleButtonId(), 0);

    const qint64 Now = 50000;
    m_pSession->pCooldowns->setSpellCooldownEnd(Spell.enumId, Now + Spell.cooldown / 2);
    pBar->updateWithTimestamp(Now);
    EXPECT_GT(pBar->button(1)->cooldownRemainingPercent(), 0u);
    EXPECT_EQ(pBar->firstVisibleButtonId(), 12) << "restored at the first frame";

    // Without saving, scrolling stays in the view only.
    pBar->setFirstVisibleButtonIdCanBeSaved(false);
    pBar->setFirstVisibleButtonId(20);
    EXPECT_EQ(m_pSession->pActionBarOptions->getFirstVisibleButtonId(1), 12u);

    // Without a session a frame does nothing: the spell stays assigned, its cooldown display stands still.
    pBar->setGameSession(nullptr);
    const uint Shown = pBar->button(1)->cooldownRemainingPercent();
    // This time lies past the cooldown's end, which is half a cooldown after Now, so a frame that
    // still did its work would bring the percentage down to zero.
    pBar->updateWithTimestamp(Now + Spell.cooldown);
    EXPECT_EQ(pBar->button(1)->type(), TActionButtonController::SPELL);
    EXPECT_EQ(pBar->button(1)->cooldownRemainingPercent(), Shown);
}

// A bar asks the storage again only after a change signal or when a cooldown ends; between those frames it must
// show what a bar that has just asked shows. The group's block here ends while the spell's own second still runs,
// which shortens the shown duration mid-way.
TEST_F(ActionBarControllerTest, KeptCooldownAnswersShowWhatAFreshBarShows)
{
    const zarno::game::TSpellInfo& Spell = plainSpell(true);
    ASSERT_GT(Spell.cooldown, 0);
    assign(1, 1, [&](auto& Setting) { Setting.setChatText(Spell.formulaRaw, true); });
    const auto pBar = makeBar(1);
    const qint64 Start = 50000;
    const qint64 Length = Spell.cooldown;
    // This frame comes before there is a cooldown, so the bar already holds an answer of none. The
    // two setters below have to make it ask the storage again.
    pBar->updateWithTimestamp(Start - 1000);
    EXPECT_EQ(pBar->button(1)->cooldownRemainingPercent(), 0u);

    m_pSession->pCooldowns->setSpellCooldownEnd(Spell.enumId, Start + Length);
    // With a length of 2000 the spell runs from 50000 to 52000 and its group from 42000 to 51000:
    // the group starts earlier, the spell ends later.
    m_pSession->pCooldowns->setGroupCooldown(Spell.primaryGroup, Start - 4 * Length, Start + Length / 2);
    for (const qint64 Now : { Start, Start + Length / 4, Start + Length / 2, Start + Length * 3 / 4, Start + Length,
             Start + 2 * Length }) {
        pBar->updateWithTimestamp(Now);
        const auto pFresh = makeBar(1);
        pFresh->updateWithTimestamp(Now);
        EXPECT_EQ(pBar->button(1)->cooldownRemainingPercent(), pFresh->button(1)->cooldownRemainingPercent()) << Now;
        if (Now < Start + Length) {
            // A fresh bar has never counted down, so after the end it shows no "0.0".
            EXPECT_EQ(pBar->button(1)->cooldownText(), pFresh->button(1)->cooldownText()) << Now;
        }
    }
    // The time steps back here, from after the end to a quarter of the length. While both
    // cooldowns run, the span reaches from the group's start to the spell's end: with a length of
    // 2000 that is 42000 to 52000, and at 50500 there are 1500 of 10000 left, which is 15 percent.
    pBar->updateWithTimestamp(Start + Length / 4);
    EXPECT_EQ(pBar->button(1)->cooldownRemainingPercent(), 15u) << "the group's earlier start counts";
    // With the group over, the spell's own span counts alone: for a length of 2000 there are 500
    // of 2000 left at 51500.
    pBar->updateWithTimestamp(Start + Length * 3 / 4);
    EXPECT_EQ(pBar->button(1)->cooldownRemainingPercent(), 25u) << "the group's end dropped its part";
}

// A rune the player carries is usable only with the rune's mana, level and magic level and in one of its vocations;
// each shortfall alone disables the button.
TEST_F(ActionBarControllerTest, ACarriedRuneNeedsManaLevelMagicLevelAndVocation)
{
    const zarno::game::TRuneInfo& Rune = TActionBarTestAppearances::rune();
    const quint8 Allowed = *Rune.allowedVocations.begin();
    quint8 Other = 1;
    while (Rune.allowedVocations.count(Other) != 0)
        ++Other;
    struct TRow
    {
        const char* pName;
        qint32 mana;
        quint16 level;
        double magicLevel;
        quint8 vocation;
        bool enabled;
    };
    // The first row sits exactly on each minimum, so the limits are inclusive, and the next four
    // change one value each. The last row shows that a disabled button comes back. The cast is
    // needed because the subtraction yields an int, which braces refuse to narrow; a minimum level
    // of 0 would wrap to 65535.
    const TRow Rows[] = {
        { "everything suffices", Rune.manaCost, Rune.minimumLevel, Rune.magicLevel, Allowed, true },
        { "mana short", Rune.manaCost - 1, Rune.minimumLevel, Rune.magicLevel, Allowed, false },
        { "level short", Rune.manaCost, quint16(Rune.minimumLevel - 1), Rune.magicLevel, Allowed, false },
        { "magic level short", Rune.manaCost, Rune.minimumLevel, Rune.magicLevel - 1, Allowed, false },
        { "another vocation", Rune.manaCost, Rune.minimumLevel, Rune.magicLevel, Other, false },
        { "everything again", Rune.manaCost, Rune.minimumLevel, Rune.magicLevel, Allowed, true },
    };
    const auto pBar = makeBar(1);
    assign(1, 1, [&](auto& Setting) { Setting.setUseObject(Rune.objectTypeId); });
    zarno::appearances::TObjectAppearanceInstanceTypeID Carried;
    Carried.typeId = Rune.objectTypeId;
    m_pSession->pObjectInfos->setCount(Carried, 3);
    for (const TRow& Row : Rows) {
        SCOPED_TRACE(Row.pName);
        // The vocation is stored silently; the mana, which the same server data touches, announces the change.
        m_pSession->pPlayer->setVocation(Row.vocation);
        // Neighbouring rows can share the same mana, as "level short" and "magic level short" do.
        // Going through 0 first makes the value really change, so that the new vocation is noticed
        // there too.
        m_pSession->pPlayer->setMana(0);
        m_pSession->pPlayer->setMana(Row.mana);
        m_pSession->pPlayer->setLevel(Row.level);
        m_pSession->pPlayer->setSkill(4, Row.magicLevel, Row.magicLevel, 0, 0);
        // Runs after the last setter, so the button is judged on the complete row and not on a mix
        // with the previous one.
        QCoreApplication::processEvents();
        EXPECT_EQ(pBar->button(1)->isEnabled(), Row.enabled);
    }
    m_pSession->pObjectInfos->setCount(Carried, 0);
    QCoreApplication::processEvents();
    EXPECT_FALSE(pBar->button(1)->isEnabled()) << "none left";
}

// An equip button in smart mode counts the worn counterpart of its ring as the ring and shows what is worn; not worn,
// it shows the counterpart only for an animated ring. Without smart mode only the ring itself counts.
TEST_F(ActionBarControllerTest, SmartModeEquippingFollowsTheWornCounterpart)
{
    using TTypes = TActionBarTestAppearances;
    struct TRow
    {
        const char* pName;
        quint16 ring;
        bool smart;
        quint16 worn;
        bool equipped;
        quint16 shown;
    };
    // A worn value of 0 means an empty slot. The second and fifth rows differ in smart mode alone:
    // with the counterpart worn, smart mode reports the ring as equipped and shows the
    // counterpart, while without it the button shows the plain ring as not equipped.
    const TRow Rows[] = {
        { "the ring itself worn", TTypes::StillRing, true, TTypes::StillRing, true, TTypes::StillRing },
        { "its counterpart worn", TTypes::StillRing, true, TTypes::StillRingWorn, true, TTypes::StillRingWorn },
        { "nothing worn, still ring", TTypes::StillRing, true, 0, false, TTypes::StillRing },
        { "nothing worn, animated ring", TTypes::GlowingRing, true, 0, false, TTypes::GlowingRingWorn },
        { "counterpart worn, no smart mode", TTypes::StillRing, false, TTypes::StillRingWorn, false, TTypes::StillRing },
        { "the ring itself worn, no smart mode", TTypes::StillRing, false, TTypes::StillRing, true, TTypes::StillRing },
    };
    const auto pBar = makeBar(1);
    const auto pInventory = m_pSession->pContainers->inventory();
    ASSERT_NE(pInventory, nullptr);
    for (const TRow& Row : Rows) {
        SCOPED_TRACE(Row.pName);
        pInventory->setObject(9, nullptr);
        // A fresh assignment each time: a button that shows a counterpart holds that counterpart.
        assign(1, 1, [](auto& Setting) { Setting = zarno::config::TZarnoHotkeyActionSetting(); });
        assign(1, 1, [&](auto& Setting) {
            Setting.setUseObject(Row.ring);
            Setting.useType = zarno::config::EHotkeyUseObjectType::Equip;
            Setting.useEquipSmartMode = Row.smart;
        });
        zarno::appearances::TObjectAppearanceInstanceTypeID Worn;
        Worn.typeId = Row.worn;
        pInventory->setObject(
            9, Row.worn != 0 ? m_pSession->pFactory->createObjectFromTypeID(Worn, {}) : nullptr);
        QCoreApplication::processEvents();
        EXPECT_EQ(pBar->button(1)->objectIsEquiped(), Row.equipped);
        ASSERT_NE(pBar->button(1)->object(), nullptr);
        EXPECT_EQ(pBar->button(1)->object()->appearanceType().id, Row.shown);
    }
}

} // namespace
