/*
 * Switches the states of the event filter manager and checks which application filters are
 * installed and what they do to real Qt events. The fixture binds F1 to an action and joins the
 * options, the store of held keys, the shortcut handler and the recorder to one manager. Tests
 * either compare six installed flags or send key, wheel and mouse events to a receiver, then look
 * at what arrived, which keys count as held and which signals were emitted. sendEvent works
 * synchronously, so results can be read at once; only mouse presses that are posted again need the
 * event queue to be run.
 */
#include "config/TClientOptions.h"
#include "input/keyboard/TDiscardAllKeyboardInputAndSignalEscapePressedEventFilter.h"
#include "input/keyboard/TEventFilterManager.h"
#include "input/keyboard/TKeyEventHandler.h"
#include "input/keyboard/TKeyboardShortcutHandler.h"
#include "input/keyboard/TKeyboardStatusStorage.h"
#include "input/keyboard/TRecordKeyboardShortcutHandler.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

using namespace zarno::input;

// Records the input events that reach it, after every application filter had its say.
class TEventFilterManagerTestReceiver : public QObject
{
public:
    bool event(QEvent* pEvent) override
    {
        switch (pEvent->type()) {
        case QEvent::KeyPress:
        case QEvent::Wheel:
            types.push_back(pEvent->type());
            break;
        // Keeps the pressed button and the set of held buttons as a pair, because a filter can
        // change either of them.
        case QEvent::MouseButtonPress: {
            const auto* pMouse = static_cast<QMouseEvent*>(pEvent);
            types.push_back(pEvent->type());
            buttons.emplace_back(pMouse->button(), pMouse->buttons());
            break;
        }
        default:
            break;
        }
        return QObject::event(pEvent);
    }
    std::vector<QEvent::Type> types;
    std::vector<std::pair<Qt::MouseButton, Qt::MouseButtons>> buttons;
};

// The tests fill this with bare lists of six bools, so the order of the fields is part of their
// meaning. Reordering them would still compile and silently change the expectations.
struct TInstalledFilters
{
    bool shortcuts;
    bool keyEvents;
    bool recorder;
    bool discardKeyboard;
    bool discardMouseButtons;
    bool discardWheel;

    // A new field has to be added here on both sides as well as in the stream operator and in
    // installed(), or a difference in it goes unnoticed.
    bool operator==(const TInstalledFilters& Other) const
    {
        return std::tie(shortcuts, keyEvents, recorder, discardKeyboard, discardMouseButtons, discardWheel)
            == std::tie(Other.shortcuts, Other.keyEvents, Other.recorder, Other.discardKeyboard,
                Other.discardMouseButtons, Other.discardWheel);
    }
};

// GoogleTest uses this to print a failed comparison; without it the message would show only raw
// bytes.
std::ostream& operator<<(std::ostream& Stream, const TInstalledFilters& Filters)
{
    return Stream << "shortcuts " << Filters.shortcuts << ", key events " << Filters.keyEvents << ", recorder "
                  << Filters.recorder << ", keyboard discard " << Filters.discardKeyboard << ", button discard "
                  << Filters.discardMouseButtons << ", wheel discard " << Filters.discardWheel;
}

class EventFilterManagerTest : public ::testing::Test
{
protected:
    EventFilterManagerTest()
    {
        // Up and F1 are the two keys whose held state the tests look at.
        pStorage->setObservedKeys({ { Qt::Key_Up, false }, { Qt::Key_F1, false } });
        zarno::config::THotkeyOptions Options;
        Options.currentHotkeySetName = QStringLiteral("Main");
        zarno::config::TZarnoHotkeyActionSetting Setting;
        Setting.action = QStringLiteral("Logout");
        // The binding goes into the set whose name was just made the current one, and it must be
        // in place before Options is handed over below.
        Options.hotkeySets[Options.currentHotkeySetName].bindings[false].bind(QKeySequence(Qt::Key_F1), Setting);
        pOptions->setHotkeyOptions(Options);
        // Counts published actions, so a test can tell a hotkey that ran from a key that was
        // merely swallowed.
        QObject::connect(pShortcutHandler.get(), &TKeyboardShortcutHandler::publishGameAction,
            [this](const std::shared_ptr<IGameAction>&) { ++published; });
    }

    // The order must match the fields of TInstalledFilters.
    TInstalledFilters installed() const
    {
        return { Manager.isKeyboardShortcutFilterInstalled(), Manager.isKeyEventHandlerInstalled(),
            Manager.isRecorderInstalled(), Manager.isKeyboardDiscardFilterInstalled(),
            Manager.isMouseButtonDiscardFilterInstalled(), Manager.isWheelDiscardFilterInstalled() };
    }

    // Brings the manager to the state most tests start from: shortcut filter, key event handler
    // and mouse button discard filter installed.
    void showGameScreen()
    {
        Manager.setGameWindowShown(true);
        Manager.setKeyboardShortcutsEnabled(true);
        Manager.setKeyEventHandlingEnabled(true);
    }

    // Sending straight to the receiver needs no window or focus, and the application filters still
    // see the event first. No release follows, so an observed key stays held until something else
    // lets go of it.
    void pressKey(int Key)
    {
        QKeyEvent Event(QEvent::KeyPress, Key, Qt::NoModifier);
        QCoreApplication::sendEvent(&Receiver, &Event);
    }

    // Members are built in this order and later ones use earlier ones: the shortcut handler needs
    // pOptions, and Manager needs the handler, the storage and the recorder. The constructor body
    // runs after them, so the handler already exists when the hotkeys are set.
    std::shared_ptr<zarno::config::TClientOptions> pOptions = std::make_shared<zarno::config::TClientOptions>();
    std::shared_ptr<TKeyboardStatusStorage> pStorage = std::make_shared<TKeyboardStatusStorage>();
    std::shared_ptr<TKeyboardShortcutHandler> pShortcutHandler
        = std::make_shared<TKeyboardShortcutHandler>(pOptions, nullptr, nullptr, nullptr);
    std::shared_ptr<TRecordKeyboardShortcutHandler> pRecorder = std::make_shared<TRecordKeyboardShortcutHandler>();
    TEventFilterManager Manager { pShortcutHandler, std::make_shared<TKeyEventHandler>(pStorage), pRecorder };
    TEventFilterManagerTestReceiver Receiver;
    int published = 0;
};

TEST_F(EventFilterManagerTest, FiltersFollowTheState)
{
    EXPECT_EQ(installed(), TInstalledFilters({ false, false, false, false, false, false })) << "nothing at start";
    // The game window alone brings in only the mouse button discard filter.
    Manager.setGameWindowShown(true);
    EXPECT_EQ(installed(), TInstalledFilters({ false, false, false, false, true, false }));
    Manager.setKeyboardShortcutsEnabled(true);
    Manager.setKeyEventHandlingEnabled(true);
    EXPECT_EQ(installed(), TInstalledFilters({ true, true, false, false, true, false })) << "the game screen";

    struct TCase
    {
        const char* name;
        void (TEventFilterManager::*setter)(bool);
        TInstalledFilters expected;
    };
    // Each row starts from the game screen. A dialog removes the key event handler but leaves the
    // shortcut filter installed. A context menu replaces both with the keyboard discard filter,
    // the tutorial overlay adds the wheel discard filter to that, and recording leaves the
    // recorder as the only keyboard filter.
    const TCase Cases[] = {
        { "dialog", &TEventFilterManager::setDialogFocus, { true, false, false, false, true, false } },
        { "context menu", &TEventFilterManager::setContextMenuShown, { false, false, false, true, true, false } },
        { "tutorial overlay", &TEventFilterManager::setTutorialOverlayShown,
            { false, false, false, true, true, true } },
        { "recording", &TEventFilterManager::setRecordingKeyboardShortcut, { false, false, true, false, true, false } },
        { "no game window", &TEventFilterManager::setGameWindowShown, { true, true, false, false, false, false } },
    };
    for (const auto& Case : Cases) {
        // The game window is already shown, so its row has to switch it off, while the other rows
        // switch their state on. The opposite value afterwards restores the starting point for the
        // next row.
        const bool Value = Case.setter != &TEventFilterManager::setGameWindowShown;
        (Manager.*Case.setter)(Value);
        EXPECT_EQ(installed(), Case.expected) << Case.name;
        (Manager.*Case.setter)(!Value);
        EXPECT_EQ(installed(), TInstalledFilters({ true, true, false, false, true, false })) << Case.name << " undone";
    }

    Manager.setContextMenuShown(true);
    Manager.setRecordingKeyboardShortcut(true);
    EXPECT_EQ(installed(), TInstalledFilters({ false, false, false, false, true, false }))
        << "recording under a context menu installs neither the recorder nor the keyboard discard filter";
    // The context menu is still shown, so the keyboard discard filter is expected once recording
    // has ended. Hiding the game window then takes away the mouse button filter.
    Manager.setRecordingKeyboardShortcut(false);
    Manager.setGameWindowShown(false);
    EXPECT_EQ(installed(), TInstalledFilters({ false, false, false, true, false, false }))
        << "the keyboard discard filter stays as it was";
}

TEST_F(EventFilterManagerTest, DialogSuspendsShortcutsAndStopsWalking)
{
    showGameScreen();
    QSignalSpy Request(&Manager, &TEventFilterManager::requestDialogFocus);
    QSignalSpy Release(&Manager, &TEventFilterManager::releaseDialogFocus);
    pressKey(Qt::Key_Up);
    // Up must really be held here, or the empty list after the dialog opens would prove nothing.
    ASSERT_TRUE(pStorage->isKeyPressed(Qt::Key_Up, false));

    Manager.setDialogFocus(true);
    EXPECT_TRUE(pStorage->heldKeys().empty()) << "the dialog lets go of the held keys";
    EXPECT_TRUE(pShortcutHandler->isSuspended());
    // The shortcut filter is still installed but suspended, so F1 passes through it to the
    // receiver. The two recorded presses are Up, sent before the dialog, and this F1.
    pressKey(Qt::Key_F1);
    EXPECT_EQ(published, 0);
    EXPECT_EQ(Receiver.types.size(), 2U) << "the dialog still gets both keys";

    // Setting the same value again still emits the request, so listeners must cope with repeated
    // announcements.
    Manager.setDialogFocus(true);
    EXPECT_EQ(Request.count(), 2) << "every call is announced";

    Manager.setDialogFocus(false);
    EXPECT_EQ(Release.count(), 1);
    EXPECT_FALSE(pShortcutHandler->isSuspended());
    EXPECT_TRUE(Manager.isKeyEventHandlerInstalled());
    pressKey(Qt::Key_F1);
    EXPECT_EQ(published, 1);
}

TEST_F(EventFilterManagerTest, KeyEventHandlerSeesEachKeyBeforeTheShortcutFilter)
{
    // Qt runs the application filter installed last first, and a filter that returns true ends the
    // delivery. F1 is both consumed as a hotkey and stored as held, which works only if the key
    // event handler runs before the shortcut filter.
    showGameScreen();
    pressKey(Qt::Key_F1);
    EXPECT_EQ(published, 1);
    EXPECT_TRUE(Receiver.types.empty()) << "the hotkey consumed the press";
    EXPECT_TRUE(pStorage->isKeyPressed(Qt::Key_F1, false)) << "after the key event handler saw it";
}

TEST_F(EventFilterManagerTest, ContextMenuSwallowsKeysAndReportsEscape)
{
    showGameScreen();
    // Gives the menu a held key to let go of. The press also reaches the receiver, which is why
    // its list is cleared below.
    pressKey(Qt::Key_Up);
    Manager.setContextMenuShown(true);
    QSignalSpy Escape(Manager.discardAllKeyboardInputFilter(),
        &TDiscardAllKeyboardInputAndSignalEscapePressedEventFilter::escapePressed);
    EXPECT_TRUE(pStorage->heldKeys().empty()) << "the menu stops the walking";
    Receiver.types.clear();

    // F1 is bound and A is not, yet both are swallowed without a signal. Escape is swallowed too,
    // but reported once.
    pressKey(Qt::Key_F1);
    pressKey(Qt::Key_A);
    EXPECT_EQ(Escape.count(), 0);
    pressKey(Qt::Key_Escape);
    EXPECT_EQ(Escape.count(), 1);
    EXPECT_TRUE(Receiver.types.empty());
    EXPECT_EQ(published, 0);
}

TEST_F(EventFilterManagerTest, RecordedShortcutsAreRepeated)
{
    Manager.setRecordingKeyboardShortcut(true);
    QSignalSpy Recorded(&Manager, &TEventFilterManager::keyboardShortcutRecorded);
    const auto record = [this](int Key, Qt::KeyboardModifiers Modifiers, bool AutoRepeat = false) {
        QKeyEvent Event(QEvent::KeyPress, Key, Modifiers, QString(), AutoRepeat);
        QCoreApplication::sendEvent(&Receiver, &Event);
    };
    // Five presses give three recordings: the auto-repeated Ctrl+F2 and the unknown key add none.
    record(Qt::Key_F2, Qt::ControlModifier);
    record(Qt::Key_F2, Qt::ControlModifier, true);
    // As the platform reports it: the state before the press, to which Qt adds the pressed modifier.
    record(Qt::Key_Control, Qt::ShiftModifier);
    // The keypad modifier stays in the recorded sequence, which keeps the keypad 5 distinct from
    // the 5 of the main row.
    record(Qt::Key_5, Qt::KeypadModifier);
    record(Qt::Key_unknown, Qt::NoModifier);
    ASSERT_EQ(Recorded.count(), 3);
    // The first index picks the emission, the second its argument. The count is asserted before,
    // since a missing emission would make these accesses invalid.
    EXPECT_EQ(Recorded[0][0].value<QKeySequence>(), QKeySequence(Qt::CTRL | Qt::Key_F2));
    EXPECT_EQ(Recorded[1][0].value<QKeySequence>(), QKeySequence(Qt::CTRL | Qt::SHIFT));
    EXPECT_EQ(Recorded[2][0].value<QKeySequence>(), QKeySequence(Qt::KeypadModifier | Qt::Key_5));
    EXPECT_EQ(Receiver.types, std::vector<QEvent::Type>({ QEvent::KeyPress })) << "only the unknown key passes";
}

TEST_F(EventFilterManagerTest, OverlaySwallowsTheWheel)
{
    const auto sendWheel = [this] {
        // An angle delta of 120 is one notch of an ordinary wheel.
        QWheelEvent Wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
            Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&Receiver, &Wheel);
    };
    // The first event shows that the wheel gets through without the overlay, so the single
    // recorded entry means that the second was swallowed.
    sendWheel();
    Manager.setTutorialOverlayShown(true);
    sendWheel();
    EXPECT_EQ(Receiver.types, std::vector<QEvent::Type>({ QEvent::Wheel }));
}

TEST_F(EventFilterManagerTest, ForeignMouseButtonsArePostedAgainWithoutThem)
{
    Manager.setGameWindowShown(true);
    const auto sendPress = [this](Qt::MouseButton Button, Qt::MouseButtons Buttons) {
        QMouseEvent Press(QEvent::MouseButtonPress, QPointF(3, 4), QPointF(3, 4), QPointF(103, 104), Button, Buttons,
            Qt::ShiftModifier);
        QCoreApplication::sendEvent(&Receiver, &Press);
    };
    // Left with right held passes unchanged. With XButton1 held, the press is delivered later as
    // left alone. The middle button is itself foreign, so that press comes back with no button and
    // none held.
    sendPress(Qt::LeftButton, Qt::LeftButton | Qt::RightButton);
    sendPress(Qt::LeftButton, Qt::LeftButton | Qt::XButton1);
    sendPress(Qt::MiddleButton, Qt::MiddleButton);
    ASSERT_EQ(Receiver.buttons.size(), 1U) << "the foreign buttons wait to be posted again";
    // Delivers the waiting presses. They pass the installed filter again and get through this
    // time, as they no longer carry a foreign button.
    QCoreApplication::sendPostedEvents(&Receiver);
    using TButtons = std::pair<Qt::MouseButton, Qt::MouseButtons>;
    EXPECT_EQ(Receiver.buttons,
        std::vector<TButtons>({ { Qt::LeftButton, Qt::LeftButton | Qt::RightButton },
            { Qt::LeftButton, Qt::LeftButton }, { Qt::NoButton, Qt::NoButton } }));
}

} // namespace
