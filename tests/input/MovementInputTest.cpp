/*
 * Checks how held keys turn into movement wishes and how those wishes turn into intents. A key
 * press goes into the status storage, the interpreter reads that storage together with the client
 * options and the chat mode, and the converter questions the interpreter and hands out an intent
 * object. The fixture builds this chain anew for each test and binds a few hotkeys. The last test
 * replaces the interpreter with one that gives fixed answers, so that the converter's own order of
 * questions can be seen.
 */
#include "chat/TChatModeManager.h"
#include "config/EClientOption.h"
#include "config/TClientOptions.h"
#include "input/keyboard/TKeyboardInputToGameActionConverter.h"
#include "input/keyboard/TKeyboardStatusStorage.h"
#include "actionhandlers/movement/TMovementIntentDirection.h"
#include "gameactions/movement/TMovementIntentRotate.h"
#include "input/movement/TPlayerMovementInputInterpreter.h"

#include <gtest/gtest.h>

namespace {

using namespace zarno::input;
using zarno::config::EClientOption;

// What the interpreter answers for the held keys, as one word.
const char* wishOf(const TPlayerMovementInputInterpreter& Interpreter)
{
    // The order matters when several queries are true at once: the first hit is returned, so a
    // walk would hide a turn.
    const std::pair<bool (TPlayerMovementInputInterpreter::*)() const, const char*> Queries[] = {
        { &TPlayerMovementInputInterpreter::wantsWalkNorth, "walk N" },
        { &TPlayerMovementInputInterpreter::wantsWalkEast, "walk E" },
        { &TPlayerMovementInputInterpreter::wantsWalkSouth, "walk S" },
        { &TPlayerMovementInputInterpreter::wantsWalkWest, "walk W" },
        { &TPlayerMovementInputInterpreter::wantsWalkNorthEast, "walk NE" },
        { &TPlayerMovementInputInterpreter::wantsWalkSouthEast, "walk SE" },
        { &TPlayerMovementInputInterpreter::wantsWalkSouthWest, "walk SW" },
        { &TPlayerMovementInputInterpreter::wantsWalkNorthWest, "walk NW" },
        { &TPlayerMovementInputInterpreter::wantsTurnNorth, "turn N" },
        { &TPlayerMovementInputInterpreter::wantsTurnEast, "turn E" },
        { &TPlayerMovementInputInterpreter::wantsTurnSouth, "turn S" },
        { &TPlayerMovementInputInterpreter::wantsTurnWest, "turn W" },
    };
    for (const auto& Query : Queries) {
        if ((Interpreter.*Query.first)()) {
            return Query.second;
        }
    }
    return "nothing";
}

zarno::config::TZarnoHotkeyActionSetting goSetting(const char* Action)
{
    zarno::config::TZarnoHotkeyActionSetting Setting;
    Setting.action = QString::fromLatin1(Action);
    return Setting;
}

class MovementInputTest : public ::testing::Test
{
protected:
    // This body runs after the members below are built, so the interpreter already exists when the
    // hotkeys arrive and has to pick them up from the changed options.
    MovementInputTest()
    {
        zarno::config::THotkeyOptions Options;
        Options.currentHotkeySetName = QStringLiteral("Walker");
        auto& Set = Options.hotkeySets[Options.currentHotkeySetName];
        // The index is the chat state: false holds the bindings used while the chat is off, true
        // those used while it is on.
        Set.bindings[false].bind(QKeySequence(Qt::Key_W), goSetting("GoNorth"));
        // One sequence made of two combinations, D and then D again, which a single held key
        // cannot stand for.
        Set.bindings[false].bind(QKeySequence(Qt::Key_D, Qt::Key_D), goSetting("GoEast"));
        Set.bindings[true].bind(QKeySequence(Qt::Key_F9), goSetting("GoSouth"));
        pOptions->setHotkeyOptions(Options);
    }

    void press(int Key, bool IsKeypad = false, Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
    {
        pStorage->onKeyPressed(Key, IsKeypad, Modifiers);
    }
    // Writes all three options on each call, so that no setting of an earlier case stays behind.
    void setRotation(bool Ctrl, bool Shift, bool Alt)
    {
        pOptions->setBoolOption(EClientOption::rotateWithCtrl, Ctrl);
        pOptions->setBoolOption(EClientOption::rotateWithShift, Shift);
        pOptions->setBoolOption(EClientOption::rotateWithAlt, Alt);
    }

    // Members are built in the order of declaration. The interpreter takes the three objects
    // declared before it and the converter takes the interpreter, so moving a user above what it
    // uses would hand over a pointer that is not built yet.
    std::shared_ptr<zarno::config::TClientOptions> pOptions = std::make_shared<zarno::config::TClientOptions>();
    std::shared_ptr<zarno::chat::TChatModeManager> pChatMode = std::make_shared<zarno::chat::TChatModeManager>();
    std::shared_ptr<TKeyboardStatusStorage> pStorage = std::make_shared<TKeyboardStatusStorage>();
    std::shared_ptr<TPlayerMovementInputInterpreter> pInterpreter
        = std::make_shared<TPlayerMovementInputInterpreter>(pStorage, pOptions, pChatMode);
    TKeyboardInputToGameActionConverter Converter { pInterpreter };
};

TEST_F(MovementInputTest, BuiltInAndBoundKeysWalk)
{
    struct TCase
    {
        const char* name;
        int key;
        bool keypad;
        const char* expected;
    };
    // The keypad flag tells apart keys that share one key code: Key_Home from the keypad walks
    // north-west, while Key_Home from the main block does nothing.
    const TCase Cases[] = {
        { "cursor up", Qt::Key_Up, false, "walk N" },
        { "keypad left", Qt::Key_Left, true, "walk W" },
        { "keypad 7", Qt::Key_Home, true, "walk NW" },
        { "keypad 9", Qt::Key_PageUp, true, "walk NE" },
        { "keypad 1", Qt::Key_End, true, "walk SW" },
        { "keypad 3", Qt::Key_PageDown, true, "walk SE" },
        { "Home of the main block", Qt::Key_Home, false, "nothing" },
        { "bound to GoNorth", Qt::Key_W, false, "walk N" },
        { "a two-combination sequence adds nothing", Qt::Key_D, false, "nothing" },
        { "bound only with the chat on", Qt::Key_F9, false, "nothing" },
    };
    for (const auto& Case : Cases) {
        // Drops the key of the previous case. Otherwise a case that expects "nothing" could still
        // be answered by the key before it.
        pStorage->releaseKeys(false);
        press(Case.key, Case.keypad);
        EXPECT_STREQ(wishOf(*pInterpreter), Case.expected) << Case.name;
    }

    pChatMode->setChatMode(zarno::chat::CHAT_ON);
    press(Qt::Key_F9);
    EXPECT_STREQ(wishOf(*pInterpreter), "walk S") << "the chat-on bindings replace the chat-off ones";
    // F9 has to be let go first, because the check below wants no held key at all and is meant to
    // speak about W alone.
    pStorage->onKeyReleased(Qt::Key_F9, false, Qt::NoModifier);
    press(Qt::Key_W);
    EXPECT_TRUE(pStorage->heldKeys().empty()) << "the chat-off walking key is no longer observed";
}

TEST_F(MovementInputTest, ModifiersTurnOrBlock)
{
    struct TCase
    {
        const char* name;
        bool ctrl, shift, alt;
        Qt::KeyboardModifiers held;
        const char* expected;
    };
    const TCase Cases[] = {
        { "Shift without rotation", false, false, false, Qt::ShiftModifier, "nothing" },
        { "Shift with rotateWithShift", false, true, false, Qt::ShiftModifier, "turn N" },
        { "Ctrl and Alt with only rotateWithCtrl", true, false, false, Qt::ControlModifier | Qt::AltModifier,
            "nothing" },
        { "Ctrl with rotateWithCtrl", true, false, false, Qt::ControlModifier, "turn N" },
        { "Meta blocks walking", false, false, false, Qt::MetaModifier, "nothing" },
    };
    // Key_Up is not released between the cases, so the answer has to follow the modifiers that
    // come with the latest press.
    for (const auto& Case : Cases) {
        setRotation(Case.ctrl, Case.shift, Case.alt);
        press(Qt::Key_Up, false, Case.held);
        EXPECT_STREQ(wishOf(*pInterpreter), Case.expected) << Case.name;
        // This holds for the turning cases too: Shift with rotateWithShift answers "turn N", yet a
        // key that turns does not count as a held movement key.
        EXPECT_FALSE(pInterpreter->isMovementKeyHeld()) << Case.name;
    }
}

TEST_F(MovementInputTest, OnlyTheLatestKeyCounts)
{
    press(Qt::Key_Up);
    // Up is still down at this point. The two keys are not combined into north-east; the later one
    // replaces the earlier.
    press(Qt::Key_Right);
    EXPECT_STREQ(wishOf(*pInterpreter), "walk E");
    EXPECT_TRUE(pInterpreter->isMovementKeyHeld());
}

TEST_F(MovementInputTest, WithoutOptionsNothingIsObserved)
{
    // A storage of its own keeps the keys watched for the fixture's interpreter out of the check.
    // The chat mode manager is the argument left null here, and the interpreter then watches no
    // key, so even Key_Up has no effect.
    auto pOtherStorage = std::make_shared<TKeyboardStatusStorage>();
    TPlayerMovementInputInterpreter Interpreter(pOtherStorage, pOptions, nullptr);
    EXPECT_TRUE(pOtherStorage->watchedKeys().empty());
    pOtherStorage->onKeyPressed(Qt::Key_Up, false, Qt::NoModifier);
    EXPECT_STREQ(wishOf(Interpreter), "nothing");
}

TEST_F(MovementInputTest, ConverterReportsOnlyChangedIntents)
{
    // Gives -1 for an empty pointer as well as for another kind of intent, since the cast yields
    // null in both cases. A wrong intent therefore fails the comparison instead of crashing the
    // test.
    const auto directionOf = [](const std::shared_ptr<TPlayerMovementIntent>& pIntent) {
        const auto pDirection = std::dynamic_pointer_cast<TMovementIntentDirection>(pIntent);
        return pDirection ? static_cast<int>(pDirection->direction()) : -1;
    };
    press(Qt::Key_Up);
    const auto pFirst = Converter.takeChangedIntent();
    ASSERT_TRUE(pFirst);
    EXPECT_EQ(directionOf(pFirst), 0);
    // The same wish a second time gives an empty pointer, which callers have to read as "no
    // change" and not as "stop".
    press(Qt::Key_Up);
    EXPECT_FALSE(Converter.takeChangedIntent()) << "holding the key asks for nothing new";

    press(Qt::Key_Right);
    EXPECT_EQ(directionOf(Converter.takeChangedIntent()), 2) << "same kind, new direction";

    // Up was pressed earlier and never released, but letting go of Right does not bring it back:
    // the result is a stop.
    pStorage->onKeyReleased(Qt::Key_Right, false, Qt::NoModifier);
    const auto pStop = Converter.takeChangedIntent();
    ASSERT_TRUE(pStop);
    EXPECT_EQ(pStop->kind(), TPlayerMovementIntent::Stop);
    // The stop is reported once as well and is not repeated while no key is held.
    EXPECT_FALSE(Converter.takeChangedIntent());

    setRotation(false, true, false);
    press(Qt::Key_Left, false, Qt::ShiftModifier);
    const auto pTurn = std::dynamic_pointer_cast<TMovementIntentRotate>(Converter.takeChangedIntent());
    ASSERT_TRUE(pTurn);
    // A turn knows four directions, in which east is 1 and west is 3. A walk knows eight, in which
    // east is 2, so the two numberings must not be mixed.
    EXPECT_EQ(pTurn->direction(), 3);
    // Taking the changed intent does not remove it: the converter still holds the very same object
    // as its current one.
    EXPECT_EQ(Converter.currentIntent(), pTurn);
}

// Answers the queries from fixed flags, so that several can be true at once.
class TMovementInputTestInterpreter : public TPlayerMovementInputInterpreter
{
public:
    // The base gets three null pointers, so the queries that are not overridden here run the base
    // code without storage, options or chat mode.
    TMovementInputTestInterpreter()
        : TPlayerMovementInputInterpreter(nullptr, nullptr, nullptr)
    {
    }
    bool wantsWalkNorth() const override { return walkNorth; }
    bool wantsWalkEast() const override { return walkEast; }
    bool wantsTurnWest() const override { return turnWest; }
    bool wantsTurnSouth() const override { return turnSouth; }
    bool walkNorth = false;
    bool walkEast = false;
    bool turnWest = false;
    bool turnSouth = false;
};

TEST(KeyboardInputToGameActionConverterTest, TableOrderDecides)
{
    auto pInterpreter = std::make_shared<TMovementInputTestInterpreter>();
    TKeyboardInputToGameActionConverter Converter(pInterpreter);
    // Three wishes are true at once, and east is set before north to show that the order of
    // setting plays no part. North wins.
    pInterpreter->walkEast = true;
    pInterpreter->walkNorth = true;
    pInterpreter->turnSouth = true;
    const auto pWalk = std::dynamic_pointer_cast<TMovementIntentDirection>(Converter.updateIntent());
    ASSERT_TRUE(pWalk) << "walking beats turning";
    EXPECT_EQ(pWalk->direction(), zarno::creatures::MOVE_DIRECTION_NORTH);

    // turnSouth is still true from above, so west and south now compete once the walks are
    // switched off.
    pInterpreter->walkEast = pInterpreter->walkNorth = false;
    pInterpreter->turnWest = true;
    const auto pTurn = std::dynamic_pointer_cast<TMovementIntentRotate>(Converter.updateIntent());
    ASSERT_TRUE(pTurn);
    EXPECT_EQ(pTurn->direction(), 3) << "west is asked before south";
}

} // namespace
