/*
 * Drives one key storage with presses, releases and application state changes, and checks after
 * the steps both the chord it holds and how often its changed signal fired. The fixture observes
 * four keys and attaches a signal spy; press and release unpack a key entry into the storage's
 * calls. The spy's count runs on through a test, so an expected number includes the signals of the
 * earlier steps.
 */
#include "input/keyboard/TKeyboardStatusStorage.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using zarno::input::TKeyboardStatusStorage;
using zarno::input::TKeyEntry;
using TChord = std::list<TKeyEntry>;

const TKeyEntry upKey { Qt::Key_Up, false };
const TKeyEntry leftKey { Qt::Key_Left, false };
// The second member is the keypad flag: this is Home on the keypad, and Home with false counts as
// a different key.
const TKeyEntry keypadHome { Qt::Key_Home, true };
const TKeyEntry shiftKey { Qt::Key_Shift, false };
const TKeyEntry controlKey { Qt::Key_Control, false };

class KeyboardStatusStorageTest : public ::testing::Test
{
protected:
    KeyboardStatusStorageTest() { Storage.setObservedKeys({ upKey, leftKey, keypadHome, controlKey }); }

    void press(const TKeyEntry& Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
    {
        Storage.onKeyPressed(Key.first, Key.second, Modifiers);
    }
    void release(const TKeyEntry& Key) { Storage.onKeyReleased(Key.first, Key.second, Qt::NoModifier); }

    TKeyboardStatusStorage Storage;
    // Declared after Storage because it needs the finished object. It listens before the
    // constructor body sets the observed keys, and that call on an empty chord adds nothing to the
    // count.
    QSignalSpy Changed { &Storage, &TKeyboardStatusStorage::changed };
};

TEST_F(KeyboardStatusStorageTest, LeavingTheApplicationDropsKeysAndIgnoresPresses)
{
    press(upKey);
    Storage.onApplicationStateChanged(Qt::ApplicationInactive);
    EXPECT_TRUE(Storage.heldKeys().empty()) << "a release that happens in another window never arrives";
    EXPECT_EQ(Changed.count(), 2);

    press(leftKey);
    release(upKey);
    Storage.onApplicationStateChanged(Qt::ApplicationHidden);
    EXPECT_TRUE(Storage.heldKeys().empty());
    EXPECT_EQ(Changed.count(), 2) << "nothing recorded while inactive, nothing to drop";

    Storage.onApplicationStateChanged(Qt::ApplicationActive);
    press(leftKey);
    EXPECT_EQ(Storage.heldKeys(), TChord({ leftKey }));
}

TEST_F(KeyboardStatusStorageTest, NewerKeyReplacesTheChord)
{
    press(upKey);
    press(leftKey);
    EXPECT_EQ(Storage.heldKeys(), TChord({ leftKey }));
    EXPECT_EQ(Changed.count(), 2);

    // Up left the chord when Left came in, so its release changes nothing and emits nothing.
    release(upKey);
    EXPECT_EQ(Storage.heldKeys(), TChord({ leftKey }));
    EXPECT_EQ(Changed.count(), 2);

    release(leftKey);
    EXPECT_TRUE(Storage.heldKeys().empty());
    EXPECT_EQ(Changed.count(), 3);
}

TEST_F(KeyboardStatusStorageTest, ModifiersFollowTheKeyInFixedOrder)
{
    press(upKey, Qt::ShiftModifier);
    EXPECT_EQ(Storage.heldKeys(), TChord({ upKey, shiftKey }));

    // A key already held gets its chord rebuilt from the new modifiers: Control, Alt, Shift, Meta
    // after the key. The keypad modifier adds no entry.
    press(upKey, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier | Qt::KeypadModifier);
    EXPECT_EQ(
        Storage.heldKeys(), TChord({ upKey, controlKey, { Qt::Key_Alt, false }, shiftKey, { Qt::Key_Meta, false } }));
    ASSERT_TRUE(Storage.lastPressedKeyOf({ controlKey, { Qt::Key_Alt, false }, shiftKey }).has_value());
    // Of the three candidates, Shift stands last in the chord.
    EXPECT_EQ(*Storage.lastPressedKeyOf({ controlKey, { Qt::Key_Alt, false }, shiftKey }), shiftKey);
    EXPECT_EQ(Storage.lastPressedKeyOf({ keypadHome }), std::nullopt);

    // Shift is not observed: its release keeps the chord; the key's release drops the modifiers too.
    release(shiftKey);
    EXPECT_EQ(Storage.heldKeys().size(), 5U);
    release(upKey);
    EXPECT_TRUE(Storage.heldKeys().empty());
}

TEST_F(KeyboardStatusStorageTest, ObservedModifierAloneIsAChord)
{
    // Control arrives both as the key and as its own modifier, yet is listed once.
    press(controlKey, Qt::ControlModifier);
    EXPECT_EQ(Storage.heldKeys(), TChord({ controlKey }));
    EXPECT_TRUE(Storage.isKeyPressed(Qt::Key_Control, false));
}

TEST_F(KeyboardStatusStorageTest, RepeatedPressEmitsOnce)
{
    for (int Repeat = 0; Repeat < 4; ++Repeat) {
        press(upKey, Qt::ShiftModifier);
    }
    EXPECT_EQ(Changed.count(), 1);
}

TEST_F(KeyboardStatusStorageTest, UnobservedKeysAreIgnored)
{
    press({ Qt::Key_Home, false });
    // Same key code as an observed entry but with the opposite keypad flag, so it doesn't match.
    press({ Qt::Key_Up, true });
    EXPECT_TRUE(Storage.heldKeys().empty());
    EXPECT_EQ(Changed.count(), 0);
}

TEST_F(KeyboardStatusStorageTest, ReleasingKeypadKeysDropsOnlyThem)
{
    press(keypadHome, Qt::ControlModifier);
    // The argument picks the keypad flag to remove: from Home and Control only Home goes.
    Storage.releaseKeys(true);
    EXPECT_EQ(Storage.heldKeys(), TChord({ controlKey }));
    EXPECT_EQ(Changed.count(), 2);

    Storage.releaseKeys(true);
    EXPECT_EQ(Changed.count(), 2) << "nothing removed, nothing emitted";

    Storage.releaseKeys(false);
    EXPECT_TRUE(Storage.heldKeys().empty());
    EXPECT_EQ(Changed.count(), 3);
    Storage.releaseKeys(false);
    EXPECT_EQ(Changed.count(), 3);
}

TEST_F(KeyboardStatusStorageTest, ChangingTheObservedKeysEmptiesTheChord)
{
    press(upKey);
    Storage.setObservedKeys({ upKey, leftKey, keypadHome, controlKey });
    EXPECT_EQ(Storage.heldKeys(), TChord({ upKey })) << "the same keys keep the chord";
    EXPECT_EQ(Changed.count(), 1);

    // A different set empties the chord even though Up is still observed.
    Storage.setObservedKeys({ upKey });
    EXPECT_TRUE(Storage.heldKeys().empty());
    EXPECT_EQ(Changed.count(), 2);

    Storage.setObservedKeys({ leftKey });
    EXPECT_EQ(Changed.count(), 2) << "an empty chord stays silent";
}

} // namespace
