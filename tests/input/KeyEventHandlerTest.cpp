/*
 * Sends key events through an application-wide event filter and checks which keys the keyboard
 * storage then reports as held. The handler turns each event into a key plus a keypad flag, and
 * the storage keeps the observed ones. A receiver object counts the events to show that they
 * travel on after the handler has seen them. The filter is installed and removed by the fixture,
 * since it would otherwise see the events of other tests.
 */
#include "input/keyboard/TKeyEventHandler.h"
#include "input/keyboard/TKeyboardStatusStorage.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using zarno::input::TKeyboardStatusStorage;
using zarno::input::TKeyEntry;
using TChord = std::list<TKeyEntry>;

// Counts the key events that reach it, to show that the handler passes every event on.
class TKeyEventHandlerTestReceiver : public QObject
{
public:
    bool event(QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::KeyPress || pEvent->type() == QEvent::KeyRelease) {
            ++keyEvents;
        }
        return QObject::event(pEvent);
    }
    int keyEvents = 0;
};

class KeyEventHandlerTest : public ::testing::Test
{
protected:
    KeyEventHandlerTest()
    {
        // Each entry is a key with its keypad flag. Up is observed without the flag, Home with it,
        // and 8 both ways, so the two 8 keys stay distinct while a keypad Up has to count as the
        // cursor key.
        pStorage->setObservedKeys(
            { { Qt::Key_Up, false }, { Qt::Key_Home, true }, { Qt::Key_8, true }, { Qt::Key_8, false } });
        QCoreApplication::instance()->installEventFilter(&Handler);
    }
    ~KeyEventHandlerTest() override { QCoreApplication::instance()->removeEventFilter(&Handler); }

    void send(QEvent::Type Type, int Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier, bool AutoRepeat = false)
    {
        QKeyEvent Event(Type, Key, Modifiers, QString(), AutoRepeat);
        // sendEvent() delivers synchronously, so the storage can be checked as soon as send()
        // returns.
        QCoreApplication::sendEvent(&Receiver, &Event);
    }

    std::shared_ptr<TKeyboardStatusStorage> pStorage = std::make_shared<TKeyboardStatusStorage>();
    // pStorage has to be declared first, because Handler takes it in its initialiser.
    zarno::input::TKeyEventHandler Handler { pStorage };
    TKeyEventHandlerTestReceiver Receiver;
};

TEST_F(KeyEventHandlerTest, ReportsPressesWithTheirKeypadFlag)
{
    struct TCase
    {
        const char* name;
        int key;
        Qt::KeyboardModifiers modifiers;
        TChord expected;
    };
    const TCase Cases[] = {
        { "cursor up", Qt::Key_Up, Qt::NoModifier, { { Qt::Key_Up, false } } },
        { "keypad up counts as cursor up", Qt::Key_Up, Qt::KeypadModifier, { { Qt::Key_Up, false } } },
        { "keypad 8 stays a keypad key", Qt::Key_8, Qt::KeypadModifier, { { Qt::Key_8, true } } },
        { "main-row 8", Qt::Key_8, Qt::NoModifier, { { Qt::Key_8, false } } },
    };
    for (const auto& Case : Cases) {
        // Empties the chord, or the key of the previous case would still be held.
        pStorage->releaseKeys(false);
        send(QEvent::KeyPress, Case.key, Case.modifiers);
        EXPECT_EQ(pStorage->heldKeys(), Case.expected) << Case.name;
    }
    EXPECT_EQ(Receiver.keyEvents, 4) << "every event is passed on";
}

TEST_F(KeyEventHandlerTest, AutoRepeatedReleaseIsNotReportedButAutoRepeatedPressIs)
{
    send(QEvent::KeyPress, Qt::Key_Up);
    QSignalSpy Changed(pStorage.get(), &TKeyboardStatusStorage::changed);
    send(QEvent::KeyRelease, Qt::Key_Up, Qt::NoModifier, true);
    EXPECT_EQ(pStorage->heldKeys(), TChord({ { Qt::Key_Up, false } }));

    send(QEvent::KeyRelease, Qt::Key_Up);
    send(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier, true);
    EXPECT_EQ(pStorage->heldKeys(), TChord({ { Qt::Key_Up, false } }));
    // The spy was attached after the first press. The repeated release changes nothing, so the
    // real release and the repeated press make two changes, while all four events reach the
    // receiver.
    EXPECT_EQ(Changed.count(), 2);
    EXPECT_EQ(Receiver.keyEvents, 4);
}

TEST_F(KeyEventHandlerTest, NumLockDropsKeypadKeysFirst)
{
    send(QEvent::KeyPress, Qt::Key_Home, Qt::KeypadModifier);
    ASSERT_TRUE(pStorage->isKeyPressed(Qt::Key_Home, true));
    send(QEvent::KeyPress, Qt::Key_NumLock, Qt::KeypadModifier);
    EXPECT_TRUE(pStorage->heldKeys().empty());

    send(QEvent::KeyPress, Qt::Key_Up);
    QSignalSpy Changed(pStorage.get(), &TKeyboardStatusStorage::changed);
    send(QEvent::KeyPress, Qt::Key_NumLock);
    EXPECT_EQ(Changed.count(), 0) << "an arrow is not a keypad entry; Num Lock itself is not observed";
}

} // namespace
