/*
 * Presses keys through the shortcut handler's event filter and checks which game actions it
 * publishes and whether it consumes the key. The handler picks the bindings of the current hotkey
 * set and chat mode, turns the matching setting into an action and emits it through a signal that
 * the fixture collects in Published. Time comes from a clock the tests move by hand, which makes
 * the repeat limits exact. The later tests send preset actions straight to the handler and watch
 * the options change.
 */
#include "chat/TChatModeManager.h"
#include "config/TClientOptions.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/chat/TGameActionAddTextMessage.h"
#include "gameactions/actions/chat/TGameActionSetCurrentChatChannelInputText.h"
#include "gameactions/actions/client/TGameActionSetStatusLine.h"
#include "gameactions/actions/client/TGameActionTryToSwitchHotkeySet.h"
#include "gameactions/actions/objects/TGameActionTryToEquip.h"
#include "gameactions/actions/objects/TGameActionUse.h"
#include "gameactions/actions/objects/TGameActionUseWith.h"
#include "gameactions/contexts/TLiquidObjectApperanceTypeGameActionContext.h"
#include "gameactions/contexts/TLocationUnknownContext.h"
#include "input/keyboard/TKeyboardShortcutHandler.h"
#include "input/keyboard/TKeyboardShortcutHandlerEventFilter.h"
#include "player/TSpellInfoStorage.h"
#include "shared/platform/TClockService.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

using namespace zarno::input;
using zarno::config::EHotkeyUseObjectType;
using zarno::config::TZarnoHotkeyActionSetting;

class TShortcutTestTranslator : public QTranslator
{
public:
    QString translate(const char*, const char* SourceText, const char*, int) const override
    {
        // The null string for other keys tells Qt that this translator has no text for them. %1 is
        // filled with the name of the preset.
        return QByteArray(SourceText) == "hotkey_preset_switched" ? QStringLiteral("Preset %1 active") : QString();
    }
    // A QTranslator without a loaded file counts as empty; this one translates in code and has to
    // say otherwise.
    bool isEmpty() const override { return false; }
};

TZarnoHotkeyActionSetting actionSetting(const QString& Action)
{
    TZarnoHotkeyActionSetting Setting;
    Setting.action = Action;
    return Setting;
}

TZarnoHotkeyActionSetting chatTextSetting(const QString& Text)
{
    TZarnoHotkeyActionSetting Setting;
    Setting.chatText = Text;
    Setting.sendAutomatically = true;
    return Setting;
}

TZarnoHotkeyActionSetting useSetting(EHotkeyUseObjectType UseType, quint16 ObjectTypeId = 3031)
{
    TZarnoHotkeyActionSetting Setting;
    Setting.useObject = ObjectTypeId;
    Setting.useType = UseType;
    return Setting;
}

class KeyboardShortcutHandlerTest : public ::testing::Test
{
protected:
    KeyboardShortcutHandlerTest()
    {
        qRegisterMetaType<std::shared_ptr<IGameAction>>();
        QCoreApplication::installTranslator(&Translator);
        zarno::config::THotkeyOptions Options;
        Options.currentHotkeySetName = QStringLiteral("A");
        // The key of bindings is the chat state: false holds the keys for chat off, true those for
        // chat on. Nine keys are bound for chat off, a count that the preset test relies on.
        auto& ChatOff = Options.hotkeySets[QStringLiteral("A")].bindings[false];
        ChatOff.bind(QKeySequence(Qt::Key_F1), actionSetting(QStringLiteral("Logout")));
        ChatOff.bind(QKeySequence(Qt::Key_F2), actionSetting(QStringLiteral("TakeScreenshot")));
        ChatOff.bind(QKeySequence(Qt::Key_F3), useSetting(EHotkeyUseObjectType::Use));
        ChatOff.bind(QKeySequence(Qt::Key_F4), chatTextSetting(QStringLiteral("hello there")));
        // F5 and F6 are bound, but to an unknown action name and to a use type outside the known
        // ones, so no action can be made from them.
        ChatOff.bind(QKeySequence(Qt::Key_F5), actionSetting(QStringLiteral("NoSuchAction")));
        ChatOff.bind(QKeySequence(Qt::Key_F6), useSetting(static_cast<EHotkeyUseObjectType>(9)));
        // The spaces around the words are there on purpose: the text still has to be recognised as
        // a spell.
        ChatOff.bind(QKeySequence(Qt::Key_F7), chatTextSetting(QStringLiteral("  exura gran  ")));
        ChatOff.bind(QKeySequence(Qt::Key_Shift), actionSetting(QStringLiteral("Logout")));
        ChatOff.bind(QKeySequence(Qt::Key_8 | Qt::KeypadModifier), useSetting(EHotkeyUseObjectType::Use));
        Options.hotkeySets[QStringLiteral("A")].bindings[true].bind(
            QKeySequence(Qt::CTRL | Qt::Key_F1), actionSetting(QStringLiteral("Logout")));
        // operator[] creates the entry, so B and C exist as sets without bindings. The names give
        // the order A, B, C for stepping through the presets.
        Options.hotkeySets[QStringLiteral("B")];
        Options.hotkeySets[QStringLiteral("C")];
        pOptions->setHotkeyOptions(Options);
        pHandler = std::make_unique<TKeyboardShortcutHandler>(pOptions, pChatModeManager, pClock, &SpellInfoStorage);
        // Actions are stored in the order they are emitted, which lets tests compare sequences.
        QObject::connect(pHandler.get(), &TKeyboardShortcutHandler::publishGameAction,
            [this](std::shared_ptr<IGameAction> pGameAction) { Published.push_back(std::move(pGameAction)); });
        QCoreApplication::instance()->installEventFilter(pHandler->keyboardEventFilter());
    }
    ~KeyboardShortcutHandlerTest() override
    {
        QCoreApplication::instance()->removeEventFilter(pHandler->keyboardEventFilter());
        QCoreApplication::removeTranslator(&Translator);
    }

    // True when the press reached the receiver (was not consumed).
    bool press(int KeyAndModifiers, bool AutoRepeat = false)
    {
        // The argument combines key and modifiers in one number, such as Qt::CTRL | Qt::Key_F1.
        // The mask splits it into the two parts QKeyEvent expects.
        const auto Modifiers = static_cast<Qt::KeyboardModifiers>(KeyAndModifiers & Qt::KeyboardModifierMask);
        QKeyEvent Event(
            QEvent::KeyPress, KeyAndModifiers & ~Qt::KeyboardModifierMask, Modifiers, QString(), AutoRepeat);
        Event.ignore();
        // Filters on the application run before those on the receiver, so Recorder sees the press
        // just when the handler let it through. Installing the same filter again does not add it
        // twice.
        Receiver.installEventFilter(&Recorder);
        Recorder.reached = false;
        QCoreApplication::sendEvent(&Receiver, &Event);
        return Recorder.reached;
    }

    std::vector<int> publishedTypes() const
    {
        std::vector<int> Types;
        for (const auto& pGameAction : Published) {
            Types.push_back(pGameAction->type());
        }
        return Types;
    }

    struct TReachRecorder : QObject
    {
        bool eventFilter(QObject*, QEvent* pEvent) override
        {
            // Returning false lets the event go on, so recording does not change what happens to
            // it.
            reached = reached || pEvent->type() == QEvent::KeyPress;
            return false;
        }
        bool reached = false;
    };

    TShortcutTestTranslator Translator;
    // The clock's second function reads this member at each call and returns nanoseconds: 10000 ms
    // become 10,000,000,000 ns. Adding to it moves the handler's time forward.
    qint64 NowMilliseconds = 10000;
    std::shared_ptr<::shared::TClockService> pClock = std::make_shared<::shared::TClockService>(
        [] { return qint64(0); }, [this] { return NowMilliseconds * 1000000; });
    std::shared_ptr<zarno::config::TClientOptions> pOptions = std::make_shared<zarno::config::TClientOptions>();
    std::shared_ptr<zarno::chat::TChatModeManager> pChatModeManager = std::make_shared<zarno::chat::TChatModeManager>();
    zarno::game::TSpellInfoStorage SpellInfoStorage;
    std::unique_ptr<TKeyboardShortcutHandler> pHandler;
    std::vector<std::shared_ptr<IGameAction>> Published;
    QObject Receiver;
    TReachRecorder Recorder;
};

TEST_F(KeyboardShortcutHandlerTest, BoundKeyIsPublishedAndConsumed)
{
    EXPECT_FALSE(press(Qt::Key_F1));
    EXPECT_EQ(publishedTypes(), std::vector<int>({ GAMEACTION_QuitGame }));
    EXPECT_TRUE(press(Qt::Key_F12)) << "an unbound key passes";
    // The key code is the same for both 8 keys, so the keypad modifier has to be part of the
    // match.
    EXPECT_TRUE(press(Qt::Key_8)) << "the keypad 8 is bound, not the main-row 8";
    EXPECT_FALSE(press(Qt::Key_8 | Qt::KeypadModifier));
}

TEST_F(KeyboardShortcutHandlerTest, SuspensionLetsKeysReachTheDialogExceptTheScreenshot)
{
    pHandler->setSuspended(true);
    EXPECT_TRUE(press(Qt::Key_F1));
    EXPECT_TRUE(Published.empty());
    // The handler stays suspended. The screenshot gets through because its action says so itself,
    // which the last check confirms.
    EXPECT_FALSE(press(Qt::Key_F2));
    ASSERT_EQ(Published.size(), 1U);
    EXPECT_TRUE(Published.front()->bypassesShortcutSuspension());
}

TEST_F(KeyboardShortcutHandlerTest, ModifierAloneNeverTriggers)
{
    // The fixture binds Shift to Logout, so the key passes although a binding exists. Both forms
    // are tried, with and without the modifier flag that a real Shift press may carry.
    EXPECT_TRUE(press(Qt::Key_Shift | Qt::ShiftModifier));
    EXPECT_TRUE(press(Qt::Key_Shift));
    EXPECT_TRUE(Published.empty());
}

TEST_F(KeyboardShortcutHandlerTest, HeldKeysRepeatOnlyWithinTheirInterval)
{
    // Logout has no repeat interval: the first press fires, its repeats neither fire nor are consumed.
    EXPECT_FALSE(press(Qt::Key_F1));
    // Five seconds is longer than the intervals tested below, so the repeat is refused for lack of
    // an interval and not because it comes too early.
    NowMilliseconds += 5000;
    EXPECT_TRUE(press(Qt::Key_F1, true));
    EXPECT_EQ(Published.size(), 1U);

    struct TCase
    {
        const char* name;
        int key;
        qint64 interval;
    };
    for (const TCase& Case : { TCase { "use", Qt::Key_F3, 100 }, TCase { "chat text", Qt::Key_F4, 1000 } }) {
        Published.clear();
        EXPECT_FALSE(press(Case.key)) << Case.name;
        // The fresh press does not start the interval; a repeat that fires does. For use, the
        // repeat 99 ms after that one is refused and passes on to the receiver, and at 100 ms it
        // fires again. With the two fresh presses that makes four published actions.
        EXPECT_FALSE(press(Case.key, true)) << Case.name << ": the first repeat fires";
        NowMilliseconds += Case.interval - 1;
        EXPECT_TRUE(press(Case.key, true)) << Case.name << ": too early";
        NowMilliseconds += 1;
        EXPECT_FALSE(press(Case.key, true)) << Case.name;
        EXPECT_FALSE(press(Case.key)) << Case.name << ": a fresh press is never limited";
        EXPECT_EQ(Published.size(), 4U) << Case.name;
    }
}

TEST_F(KeyboardShortcutHandlerTest, SettingsBecomeGameActions)
{
    EXPECT_FALSE(press(Qt::Key_F7));
    EXPECT_FALSE(press(Qt::Key_F4));
    ASSERT_EQ(Published.size(), 2U);
    // F7 was pressed first, so index 0 is the spell. Both settings become the same kind of action
    // and differ in the spell flag.
    const auto pSpell = std::dynamic_pointer_cast<TGameActionSetCurrentChatChannelInputText>(Published[0]);
    const auto pText = std::dynamic_pointer_cast<TGameActionSetCurrentChatChannelInputText>(Published[1]);
    ASSERT_TRUE(pSpell && pText);
    EXPECT_TRUE(pSpell->spell());
    EXPECT_FALSE(pText->spell());
    EXPECT_TRUE(pText->sendAutomatically());

    // A setting that yields nothing publishes nothing and lets the key pass.
    EXPECT_TRUE(press(Qt::Key_F5)) << "unknown action name";
    EXPECT_TRUE(press(Qt::Key_F6)) << "unknown use type";
    EXPECT_EQ(pHandler->gameActionFromHotkeyActionSetting(TZarnoHotkeyActionSetting()), nullptr);

    // A hotkey names an object type and not a place, so the location is the unknown context. The
    // target is still to be chosen and stays null. The liquid type 7 travels as the detail of the
    // object.
    auto Setting = useSetting(EHotkeyUseObjectType::SelectUseTarget);
    Setting.liquidType = 7;
    const auto pUseWith
        = std::dynamic_pointer_cast<TGameActionUseWith>(pHandler->gameActionFromHotkeyActionSetting(Setting));
    ASSERT_TRUE(pUseWith);
    EXPECT_TRUE(std::dynamic_pointer_cast<TLocationUnknownContext>(pUseWith->locationContext()));
    const auto pLiquid
        = std::dynamic_pointer_cast<TLiquidObjectApperanceTypeGameActionContext>(pUseWith->objectContext());
    ASSERT_TRUE(pLiquid);
    EXPECT_EQ(pLiquid->objectTypeId(), 3031);
    EXPECT_EQ(pLiquid->objectTypeDetail(), 7);
    EXPECT_FALSE(pUseWith->targetLocationContext());

    // The whole setting is replaced, so the liquid type from above does not carry over. For
    // equipping, the detail is the upgrade tier.
    Setting = useSetting(EHotkeyUseObjectType::Equip);
    Setting.upgradeTier = 2;
    Setting.useEquipSmartMode = true;
    const auto pEquip
        = std::dynamic_pointer_cast<TGameActionTryToEquip>(pHandler->gameActionFromHotkeyActionSetting(Setting));
    ASSERT_TRUE(pEquip);
    EXPECT_EQ(pEquip->objectTypeId(), 3031);
    EXPECT_EQ(pEquip->objectTypeDetail(), std::optional<quint8>(2));
    EXPECT_TRUE(pEquip->smartMode());
}

TEST_F(KeyboardShortcutHandlerTest, ChatModeSwapsTheBindings)
{
    // A temporary chat mode counts as chat on: F1 loses its binding and Ctrl+F1 gains one. Both
    // change at once, without touching the options.
    pChatModeManager->setChatMode(zarno::chat::CHAT_TEMPORARY_ON);
    EXPECT_TRUE(press(Qt::Key_F1));
    EXPECT_FALSE(press(Qt::CTRL | Qt::Key_F1));
    pChatModeManager->setChatMode(zarno::chat::CHAT_OFF);
    EXPECT_FALSE(press(Qt::Key_F1));
}

TEST_F(KeyboardShortcutHandlerTest, SwitchToNamedPreset)
{
    // The second argument asks for the status line; the call for preset C further down omits it
    // and gets the chat message alone.
    pHandler->handleGameAction(std::make_shared<TGameActionTryToSwitchHotkeySet>(QStringLiteral("B"), true));
    EXPECT_EQ(pOptions->getHotkeyOptions().currentHotkeySetName, "B");
    // B has no bindings, so an empty list shows that those of A were dropped.
    EXPECT_TRUE(pHandler->bindings().empty()) << "the new set's bindings are loaded at once";
    ASSERT_EQ(publishedTypes(), std::vector<int>({ GAMEACTION_SetStatusLine, GAMEACTION_AddSystemTextMessage }));
    const auto pStatusLine = std::dynamic_pointer_cast<TGameActionSetStatusLine>(Published[0]);
    const auto pMessage = std::dynamic_pointer_cast<TGameActionAddTextMessage>(Published[1]);
    ASSERT_TRUE(pStatusLine && pMessage);
    EXPECT_EQ(pStatusLine->text(), "Preset B active");
    EXPECT_EQ(pStatusLine->color(), QColor(240, 240, 240));
    EXPECT_EQ(pMessage->text(), "Preset B active");
    EXPECT_EQ(pMessage->color(), QColor(240, 240, 240));

    Published.clear();
    pHandler->handleGameAction(std::make_shared<TGameActionTryToSwitchHotkeySet>(QStringLiteral("C")));
    EXPECT_EQ(publishedTypes(), std::vector<int>({ GAMEACTION_AddSystemTextMessage }))
        << "no status line without the flag";
}

TEST_F(KeyboardShortcutHandlerTest, SwitchToNamedPresetThatChangesNothing)
{
    struct TCase
    {
        const char* name;
        QString setName;
        bool autoSwitch;
    };
    const TCase Cases[] = {
        { "the current set", QStringLiteral("A"), true },
        { "an unknown set", QStringLiteral("Z"), true },
        { "auto-switch off", QStringLiteral("B"), false },
    };
    for (const auto& Case : Cases) {
        // Works on a copy of the options that has to be written back to take effect. B exists and
        // is not current, so in the last case the flag alone prevents the switch. Published needs
        // no clearing between cases, as it has to stay empty.
        auto Options = pOptions->getHotkeyOptions();
        Options.autoSwitchHotkeyPreset = Case.autoSwitch;
        pOptions->setHotkeyOptions(Options);
        pHandler->handleGameAction(std::make_shared<TGameActionTryToSwitchHotkeySet>(Case.setName, true));
        EXPECT_EQ(pOptions->getHotkeyOptions().currentHotkeySetName, "A") << Case.name;
        EXPECT_TRUE(Published.empty()) << Case.name;
    }
}

TEST_F(KeyboardShortcutHandlerTest, NextAndPreviousPresetWrapAround)
{
    auto Options = pOptions->getHotkeyOptions();
    Options.currentHotkeySetName = QStringLiteral("C");
    // Auto-switch blocks the switch to a named preset in the test above, but must not block
    // stepping to the next or previous one.
    Options.autoSwitchHotkeyPreset = false;
    pOptions->setHotkeyOptions(Options);

    pHandler->handleGameAction(std::make_shared<gameactions::TGameActionSimple>(GAMEACTION_NextHotkeyPreset));
    EXPECT_EQ(pOptions->getHotkeyOptions().currentHotkeySetName, "A");
    // Stepping on from C, the last set, leads to A, and its nine bindings for chat off are loaded
    // again.
    EXPECT_EQ(pHandler->bindings().size(), 9U);
    ASSERT_EQ(publishedTypes(), std::vector<int>({ GAMEACTION_SetStatusLine, GAMEACTION_AddSystemTextMessage }));
    EXPECT_EQ(std::dynamic_pointer_cast<TGameActionSetStatusLine>(Published[0])->text(), "Preset A active");

    // The local copy still has auto-switch off; writing it back with C undoes the step to A. One
    // step back from C then gives B.
    Options.currentHotkeySetName = QStringLiteral("C");
    pOptions->setHotkeyOptions(Options);
    pHandler->handleGameAction(std::make_shared<gameactions::TGameActionSimple>(GAMEACTION_PreviousHotkeyPreset));
    EXPECT_EQ(pOptions->getHotkeyOptions().currentHotkeySetName, "B");
}

TEST_F(KeyboardShortcutHandlerTest, CyclingWithoutAnySetDoesNothing)
{
    // Default options hold no sets, so there is nothing to step to.
    pOptions->setHotkeyOptions(zarno::config::THotkeyOptions());
    pHandler->handleGameAction(std::make_shared<gameactions::TGameActionSimple>(GAMEACTION_NextHotkeyPreset));
    pHandler->handleGameAction(std::make_shared<gameactions::TGameActionSimple>(GAMEACTION_PreviousHotkeyPreset));
    EXPECT_TRUE(Published.empty());
    // Stepping must not create a set as a side effect, which a lookup with operator[] would do.
    EXPECT_TRUE(pOptions->getHotkeyOptions().hotkeySets.empty());
}

} // namespace
