#pragma once

#include "worldmap/IObjectHighlightHold.h"

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTimer>

#include <memory>
#include <vector>

namespace zarno::input {
class IGameAction;
class TEventFilterManager;
class TMouseInputToGameActionMapper;
} // namespace zarno::input

namespace zarno::gamewindow {

class TContextMenuEntryItem;

// The one right-click menu of the game window. A caller clears it, adds entries (connecting each entry's
// triggered or toggled to its own handler) and shows it; or it hands over the game actions offered for a target,
// and the chosen entry publishes its action. The menu shows on the next pass of the event loop, after the view
// laid out the new entries, at the mouse cursor inside the parent item.
class TContextMenuController : public QObject, public zarno::worldmap::IObjectHighlightHold
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> entries READ entryObjects NOTIFY entriesChanged)

public:
    using TGameActionList = std::vector<std::shared_ptr<zarno::input::IGameAction>>;

    // Builds the view over pParentItem and publishes the controller as "zarnoContextMenuController"; without an
    // engine there is no view and show() does nothing. A document that does not load raises std::runtime_error.
    explicit TContextMenuController(QQmlEngine* pQmlEngine = nullptr, QQuickItem* pParentItem = nullptr,
        std::shared_ptr<zarno::input::TEventFilterManager> pEventFilterManager = nullptr);
    ~TContextMenuController() override;

    // The process-wide menu, also the hold of the map's highlight; readers keep the returned copy while they use it.
    static void setInstance(std::shared_ptr<TContextMenuController> pInstance);
    static std::shared_ptr<TContextMenuController> instance();

    // Entries go later: the one whose pick led here may still be delivering its triggered().
    void clearEntries();
    // The new entry's triggered() closes the menu before any handler the caller connects runs.
    TContextMenuEntryItem* addEntry(const QString& Text, const QString& ShortcutString = QString());
    void addSeparator();
    // Shows the entries on the next pass of the event loop; nothing while disabled or without a view.
    void show();

    // One entry per action (type 1 a separator), hinting the modifier with which a plain left click on the same
    // target performs it; the chosen entry publishes that very action.
    void buildEntriesForGameActions(const TGameActionList& GameActions, const std::vector<int>& ShiftTypes,
        const std::vector<int>& CtrlTypes, const std::vector<int>& AltTypes);
    // As buildEntriesForGameActions, with the modifier bindings of a left click in the interaction context.
    void showForGameActionProvider(const TGameActionList& GameActions, int InteractionContext,
        const std::shared_ptr<zarno::input::TMouseInputToGameActionMapper>& pMouseInputToGameActionMapper);

    bool isEnabled() const { return m_Enabled; }
    bool hasEntries() const { return !m_Entries.isEmpty(); }
    // The menu is shown (its frame is visible).
    bool isOpen() const;
    const QList<TContextMenuEntryItem*>& entries() const { return m_Entries; }
    QList<QObject*> entryObjects() const;

    QQuickItem* frameItem() const { return m_pFrameItem.data(); }
    QQuickItem* menuItem() const { return m_pMenuItem.data(); }
    // Replaces the item that stands for the menu (a view built elsewhere); the menu does not own it.
    void setMenuItem(QQuickItem* pItem);
    // The menu's item exists and is visible on screen: the map keeps the highlight of the object it belongs to.
    bool isMenuItemVisible() const;
    bool holdsObjectHighlight() const override { return isMenuItemVisible(); }

    // Fills and shows cut, copy, paste, delete and select all for a QML text field, text input or text area.
    Q_INVOKABLE void showContextMenuForTextInputQmlItem(QObject* pTextInput);

public Q_SLOTS:
    void onRequestClose();
    void onAsyncShow();
    void onCalculatePosition();
    // Only type 217 matters: it enables or disables every menu.
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

Q_SIGNALS:
    void entriesChanged();
    void contextMenuClosed();
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

private:
    void createView();
    void fillTextInputMenu(QObject* pTextInput);
    void captureKeyboard();
    void releaseKeyboard();

    QPointer<QQmlEngine> m_pQmlEngine;
    QPointer<QQuickItem> m_pParentItem;
    std::shared_ptr<zarno::input::TEventFilterManager> m_pEventFilterManager;
    QPointer<QQuickItem> m_pFrameItem;
    QPointer<QQuickItem> m_pMenuItem;
    QList<TContextMenuEntryItem*> m_Entries;
    bool m_Enabled = true;
    QTimer m_ShowTimer;
    QList<QMetaObject::Connection> m_SizeConnections;
};

} // namespace zarno::gamewindow
