#pragma once

#include <QKeySequence>
#include <QObject>

#include <memory>

namespace zarno::input {

class TDiscardAllKeyboardInputAndSignalEscapePressedEventFilter;
class TDiscardMouseWheelEventFilter;
class TDiscardUnhandledMouseButtonsEventFilter;
class TKeyEventHandler;
class TKeyboardShortcutHandler;
class TRecordKeyboardShortcutHandler;

// Decides from what the user interface is doing (game screen, dialogs, context menu, tutorial overlay, shortcut
// recording) which input filters sit on the application, and installs exactly those after every change.
class TEventFilterManager : public QObject
{
    Q_OBJECT

public:
    TEventFilterManager(std::shared_ptr<TKeyboardShortcutHandler> pKeyboardShortcutHandler,
        std::shared_ptr<TKeyEventHandler> pKeyEventHandler,
        std::shared_ptr<TRecordKeyboardShortcutHandler> pRecordKeyboardShortcutHandler);
    ~TEventFilterManager() override;

    // The game screen is shown: the game window sets shortcuts first, then key events.
    void setKeyboardShortcutsEnabled(bool Enabled);
    void setKeyEventHandlingEnabled(bool Enabled);
    void setRecordingKeyboardShortcut(bool Recording);
    void setContextMenuShown(bool Shown);
    // An overlay that blocks the input.
    void setTutorialOverlayShown(bool Shown);
    void setGameWindowShown(bool Shown);
    // A dialog takes (true) or gives back (false) the keyboard; announced on every call. Giving it back ends a
    // sidebar widget's hold too, as the widget lets go on the announcement.
    void setDialogFocus(bool HasFocus);
    // A sidebar widget's text field takes (true) or gives back (false) the keyboard; kept apart from the dialogs'
    // state so that a widget letting go never clears a dialog's hold. Announced like setDialogFocus.
    void setWidgetFocus(bool HasFocus);
    // A dialog holds the keyboard: it keeps it until the last one closes, whoever else asks.
    bool hasDialogFocus() const { return m_DialogFocus; }

    void updateEventFilters();

    // The context menu listens to its escapePressed() while it is shown.
    TDiscardAllKeyboardInputAndSignalEscapePressedEventFilter* discardAllKeyboardInputFilter() const
    {
        return m_pDiscardKeyboardFilter;
    }
    // Kept here for the context menu, which makes the Escape connection when it shows and cuts it when it closes.
    QMetaObject::Connection& escapePressedConnection() { return m_EscapePressedConnection; }

    bool isKeyboardShortcutFilterInstalled() const { return m_ShortcutFilterInstalled; }
    bool isKeyEventHandlerInstalled() const { return m_KeyEventHandlerInstalled; }
    bool isRecorderInstalled() const { return m_RecorderInstalled; }
    bool isKeyboardDiscardFilterInstalled() const { return m_KeyboardDiscardFilterInstalled; }
    bool isMouseButtonDiscardFilterInstalled() const { return m_MouseButtonDiscardFilterInstalled; }
    bool isWheelDiscardFilterInstalled() const { return m_WheelDiscardFilterInstalled; }

Q_SIGNALS:
    void requestDialogFocus();
    void releaseDialogFocus();
    void keyboardShortcutRecorded(QKeySequence KeySequence);

private:
    void applyFilter(QObject* pFilter, bool Wanted, bool& Installed);

    std::shared_ptr<TKeyboardShortcutHandler> m_pKeyboardShortcutHandler;
    std::shared_ptr<TKeyEventHandler> m_pKeyEventHandler;
    std::shared_ptr<TRecordKeyboardShortcutHandler> m_pRecordKeyboardShortcutHandler;
    TDiscardAllKeyboardInputAndSignalEscapePressedEventFilter* m_pDiscardKeyboardFilter;
    TDiscardUnhandledMouseButtonsEventFilter* m_pDiscardMouseButtonsFilter;
    TDiscardMouseWheelEventFilter* m_pDiscardMouseWheelFilter;
    QMetaObject::Connection m_EscapePressedConnection;

    bool m_KeyboardShortcutsEnabled = false;
    bool m_KeyEventHandlingEnabled = false;
    bool m_RecordingKeyboardShortcut = false;
    bool m_DialogFocus = false;
    bool m_WidgetFocus = false;
    bool m_ContextMenuShown = false;
    bool m_TutorialOverlayShown = false;
    bool m_GameWindowShown = false;

    bool m_ShortcutFilterInstalled = false;
    bool m_KeyEventHandlerInstalled = false;
    bool m_RecorderInstalled = false;
    bool m_KeyboardDiscardFilterInstalled = false;
    bool m_MouseButtonDiscardFilterInstalled = false;
    bool m_WheelDiscardFilterInstalled = false;
};

} // namespace zarno::input
