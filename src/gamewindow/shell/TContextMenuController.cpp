/*
 * Fills the right-click menu with entries, shows it at the mouse cursor and reports the pick.
 * buildEntriesForGameActions and fillTextInputMenu both clear the list, add entries, connect a
 * handler to each and call show(), which only starts a zero-interval timer. onAsyncShow then
 * places the menu, takes the keyboard and makes the frame visible; the frame's visibility is the
 * open state that isOpen() reads. A pick, a click on the frame or Escape ends in onRequestClose,
 * which hides the frame and gives the keyboard back.
 */
#include "gamewindow/shell/TContextMenuController.h"

#include "gamewindow/GamewindowLogging.h"
#include "gamewindow/shell/TContextMenuEntryItem.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/GameActionCaptions.h"
#include "gameactions/IGameAction.h"
#include "gameactions/actions/client/TGameActionChangeContextMenuEnabled.h"
#include "gameactions/actions/client/TGameActionContextMenuSeparator.h"
#include "gameactions/actions/client/TGameActionCopyTextToClipboard.h"
#include "input/keyboard/TDiscardAllKeyboardInputAndSignalEscapePressedEventFilter.h"
#include "input/keyboard/TEventFilterManager.h"
#include "input/keyboard/TMouseInputToGameActionMapper.h"
#include "qmlcomponents/ComponentCreation.h"

#include <QCursor>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QUrl>

#include <algorithm>
#include <exception>

namespace zarno::gamewindow {

namespace {

const QUrl ContextMenuTemplateUrl(QStringLiteral("qrc:/qmlcomponents/ContextMenuTemplate.qml"));
const QString ContextMenuName = QStringLiteral("zarnoContextMenuController");
// The button and the three masks have the values of Qt::LeftButton, Qt::AltModifier,
// Qt::ControlModifier and Qt::ShiftModifier, kept as plain ints for findMouseBoundActions.
constexpr int ContextMenuLeftMouseButton = 1;
constexpr int AltModifierMask = 0x08000000;
constexpr int CtrlModifierMask = 0x04000000;
constexpr int ShiftModifierMask = 0x02000000;

std::shared_ptr<TContextMenuController>& contextMenuInstanceSlot()
{
    // Created on first use, so it does not depend on the order in which other translation units
    // set up their statics.
    static std::shared_ptr<TContextMenuController> pInstance;
    return pInstance;
}

// The first type of the list that one of the actions has; 0 when none does.
int modifierTypeOfContextMenu(const TContextMenuController::TGameActionList& GameActions, const std::vector<int>& Types)
{
    // The order of Types decides, not the order of the actions: with Types {5, 9} and actions of
    // types 9 and 5 the result is 5.
    for (const int Type : Types) {
        const bool Offered = std::any_of(GameActions.begin(), GameActions.end(),
            [Type](const auto& pAction) { return pAction && pAction->type() == Type; });
        if (Offered) {
            return Type;
        }
    }
    return 0;
}

// Qt calls the slots and QML the invokable: a failure is logged here and the menu stays as it was.
template <typename TWork> void guardedOfContextMenu(const char* pWhat, TWork&& Work)
{
    try {
        Work();
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "Context menu:" << pWhat << "failed:" << Error.what();
    } catch (...) {
        qCCritical(lcGamewindow) << "Context menu:" << pWhat << "failed";
    }
}

void callTextInputMethod(QObject* pTextInput, const char* pMethod)
{
    // The call goes by name, so one helper serves every QML text type; a method the item lacks
    // gives a Qt warning and no exception.
    QMetaObject::invokeMethod(pTextInput, pMethod);
}

void removeTextInputSelection(QObject* pTextInput)
{
    // Both ends are read before the removal runs: with "hello world" and a selection from 0 to 5,
    // remove(0, 5) leaves " world".
    QMetaObject::invokeMethod(pTextInput, "remove", Q_ARG(int, pTextInput->property("selectionStart").toInt()),
        Q_ARG(int, pTextInput->property("selectionEnd").toInt()));
    callTextInputMethod(pTextInput, "deselect");
}

} // namespace

TContextMenuController::TContextMenuController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
    std::shared_ptr<zarno::input::TEventFilterManager> pEventFilterManager)
    : m_pQmlEngine(pQmlEngine)
    , m_pParentItem(pParentItem)
    , m_pEventFilterManager(std::move(pEventFilterManager))
{
    if (m_pQmlEngine != nullptr) {
        // The view comes before the name: if a document fails to load, the exception leaves the
        // constructor before QML can find a half-built controller.
        createView();
        m_pQmlEngine->rootContext()->setContextProperty(ContextMenuName, this);
    }
    // Single shot with interval 0 fires once when control is back in the event loop; several
    // show() calls before that restart the timer and end in one onAsyncShow.
    m_ShowTimer.setSingleShot(true);
    m_ShowTimer.setInterval(0);
    connect(&m_ShowTimer, &QTimer::timeout, this, &TContextMenuController::onAsyncShow);
}

TContextMenuController::~TContextMenuController()
{
    m_ShowTimer.stop();
    // Size changes during the teardown must not call onCalculatePosition any more.
    for (const QMetaObject::Connection& Connection : qAsConst(m_SizeConnections)) {
        disconnect(Connection);
    }
    // The event filter manager is shared and can outlive the menu, so an open menu must not leave
    // it swallowing keys.
    if (isOpen()) {
        releaseKeyboard();
    }
    for (QQuickItem* pItem : { m_pMenuItem.data(), m_pFrameItem.data() }) {
        // Only items this controller owns are deleted; one passed to setMenuItem stays with its
        // owner. Unparenting first keeps the QObject destructor from deleting the item at once as
        // a child, so deleteLater decides the moment.
        if (pItem != nullptr && pItem->parent() == this) {
            pItem->setParent(nullptr);
            pItem->deleteLater();
        }
    }
    // Entries that clearEntries already took off the list are not reached here; as children of the
    // controller they go with it at the latest.
    qDeleteAll(m_Entries);
    // Text inputs test the name for null: they must not reach a menu that is gone.
    if (m_pQmlEngine) {
        QQmlContext* pRootContext = m_pQmlEngine->rootContext();
        // A second controller on the same engine may have taken over the name since; its
        // registration must survive this destructor.
        if (pRootContext->contextProperty(ContextMenuName).value<QObject*>() == this) {
            pRootContext->setContextProperty(ContextMenuName, QVariant::fromValue<QObject*>(nullptr));
        }
    }
}

void TContextMenuController::createView()
{
    m_pFrameItem = zarno::qmlcomponents::createMouseShield(m_pQmlEngine, m_pParentItem, this);
    m_pFrameItem->setVisible(false);
    // Above everything else the parent item holds.
    m_pFrameItem->setZ(m_pFrameItem->z() + 1);
    // The menu sits in the frame's placeholder, so hiding the frame hides the menu with it.
    m_pMenuItem = zarno::qmlcomponents::createQuickItemFromUrl(
        ContextMenuTemplateUrl, m_pQmlEngine, zarno::qmlcomponents::findPlaceholderItem(m_pFrameItem), this);
    m_pMenuItem->setProperty("controller", QVariant::fromValue<QObject*>(this));
    // New entries change the menu's size, and each change places it again, so that it still fits
    // the parent item. The connections are kept for the destructor to cut.
    m_SizeConnections << connect(
        m_pMenuItem, &QQuickItem::heightChanged, this, &TContextMenuController::onCalculatePosition);
    m_SizeConnections << connect(
        m_pMenuItem, &QQuickItem::widthChanged, this, &TContextMenuController::onCalculatePosition);
    // QQuickItem declares no such signal in C++, so it is connected by name; a mismatch shows only
    // at run time.
    connect(m_pFrameItem, SIGNAL(anyButtonClicked()), this, SLOT(onRequestClose()));
}

void TContextMenuController::setInstance(std::shared_ptr<TContextMenuController> pInstance)
{
    // The highlight hold gets its copy first, because the move on the next line empties pInstance.
    // Null clears the slot.
    zarno::worldmap::IObjectHighlightHold::setInstance(pInstance);
    contextMenuInstanceSlot() = std::move(pInstance);
}

std::shared_ptr<TContextMenuController> TContextMenuController::instance()
{
    return contextMenuInstanceSlot();
}

void TContextMenuController::setMenuItem(QQuickItem* pItem)
{
    // Only the pointer changes: the size connections stay on the item createView built, and show()
    // still needs a frame.
    m_pMenuItem = pItem;
}

bool TContextMenuController::isMenuItemVisible() const
{
    // QQuickItem::isVisible() also counts the ancestors, so a menu inside a hidden frame reads as
    // not visible.
    return m_pMenuItem && m_pMenuItem->isVisible();
}

bool TContextMenuController::isOpen() const
{
    return m_pFrameItem && m_pFrameItem->isVisible();
}

void TContextMenuController::clearEntries()
{
    for (TContextMenuEntryItem* pEntry : qAsConst(m_Entries)) {
        pEntry->deleteLater();
    }
    // The list is emptied before the signal, so the view drops its rows while the old entry
    // objects still exist.
    m_Entries.clear();
    Q_EMIT entriesChanged();
}

TContextMenuEntryItem* TContextMenuController::addEntry(const QString& Text, const QString& ShortcutString)
{
    auto* pEntry = new TContextMenuEntryItem(Text, ShortcutString, false, this);
    // Connected before the entry is returned, and Qt runs slots in connection order: a caller's
    // handler already finds the frame hidden and the keyboard released.
    connect(pEntry, &TContextMenuEntryItem::triggered, this, &TContextMenuController::onRequestClose);
    // No entriesChanged here: show() emits it once for the whole batch.
    m_Entries.append(pEntry);
    return pEntry;
}

void TContextMenuController::addSeparator()
{
    // Its triggered() is connected to nothing, so a pick of a separator neither closes the menu
    // nor publishes anything.
    m_Entries.append(new TContextMenuEntryItem(QString(), QString(), true, this));
}

void TContextMenuController::show()
{
    // While disabled the entries stay in the list, so hasEntries() can be true for a menu that
    // does not open.
    if (!m_Enabled || !m_pMenuItem || !m_pFrameItem) {
        return;
    }
    // The signal goes out before the timer starts, which gives the view a chance to build its rows
    // before onAsyncShow reads the menu's size.
    Q_EMIT entriesChanged();
    m_ShowTimer.start();
}

void TContextMenuController::buildEntriesForGameActions(const TGameActionList& GameActions,
    const std::vector<int>& ShiftTypes, const std::vector<int>& CtrlTypes, const std::vector<int>& AltTypes)
{
    clearEntries();
    // Each modifier yields at most one type. With actions of types 10 and 20, ShiftTypes {20} and
    // CtrlTypes {10, 20}, Shift gives 20 and Ctrl gives 10, so the entry of 10 shows the Ctrl hint
    // and that of 20 the Shift hint.
    const int ShiftType = modifierTypeOfContextMenu(GameActions, ShiftTypes);
    const int CtrlType = modifierTypeOfContextMenu(GameActions, CtrlTypes);
    const int AltType = modifierTypeOfContextMenu(GameActions, AltTypes);
    for (const std::shared_ptr<zarno::input::IGameAction>& pAction : GameActions) {
        if (!pAction) {
            continue;
        }
        const int Type = pAction->type();
        if (Type == zarno::input::TGameActionContextMenuSeparator::Type) {
            addSeparator();
            continue;
        }
        QString Hint;
        if (Type == zarno::input::GAMEACTION_BuyHirelingNameOrSexChange) {
            Hint = qtTrId("context_store_dialog");
        }
        // In this order: a type bound to several modifiers shows the last of them.
        if (Type == ShiftType) {
            Hint = qtTrId("context_keymodifier_shift");
        }
        if (Type == CtrlType) {
            Hint = qtTrId("context_keymodifier_ctrl");
        }
        if (Type == AltType) {
            Hint = qtTrId("context_keymodifier_alt");
        }
        // The handler holds its own shared pointer, so the action outlives the caller's list and
        // is let go when the entry is destroyed.
        connect(addEntry(zarno::input::contextMenuCaption(*pAction), Hint), &TContextMenuEntryItem::triggered, this,
            [this, pAction] { Q_EMIT publishGameAction(pAction); });
    }
    show();
}

void TContextMenuController::showForGameActionProvider(const TGameActionList& GameActions, int InteractionContext,
    const std::shared_ptr<zarno::input::TMouseInputToGameActionMapper>& pMouseInputToGameActionMapper)
{
    std::vector<int> AltTypes;
    std::vector<int> CtrlTypes;
    std::vector<int> ShiftTypes;
    // Without a mapper the three lists stay empty and no entry gets a modifier hint.
    if (pMouseInputToGameActionMapper) {
        AltTypes = pMouseInputToGameActionMapper->findMouseBoundActions(
            InteractionContext, ContextMenuLeftMouseButton, AltModifierMask);
        CtrlTypes = pMouseInputToGameActionMapper->findMouseBoundActions(
            InteractionContext, ContextMenuLeftMouseButton, CtrlModifierMask);
        ShiftTypes = pMouseInputToGameActionMapper->findMouseBoundActions(
            InteractionContext, ContextMenuLeftMouseButton, ShiftModifierMask);
    }
    // The three lists have the same type, so the compiler does not notice a swap: the order is
    // Shift, Ctrl, Alt.
    buildEntriesForGameActions(GameActions, ShiftTypes, CtrlTypes, AltTypes);
}

QList<QObject*> TContextMenuController::entryObjects() const
{
    // The property needs a list of QObject pointers, and a QList of a derived pointer type does
    // not convert to it. The entries still belong to the menu.
    QList<QObject*> Objects;
    for (TContextMenuEntryItem* pEntry : m_Entries) {
        Objects.append(pEntry);
    }
    return Objects;
}

void TContextMenuController::showContextMenuForTextInputQmlItem(QObject* pTextInput)
{
    guardedOfContextMenu("showContextMenuForTextInputQmlItem", [this, pTextInput] {
        if (pTextInput != nullptr) {
            fillTextInputMenu(pTextInput);
        }
    });
}

void TContextMenuController::fillTextInputMenu(QObject* pTextInput)
{
    // The state is read once, when the menu is filled, and decides which entries exist; the
    // handlers read the selected text only when picked.
    const bool HasSelection = pTextInput->property("hasSelection").toBool();
    // Text areas have no echo mode: their missing property reads as 0, the normal mode.
    const bool NormalEcho = pTextInput->property("echoMode").toInt() == 0;
    const bool ReadOnly = pTextInput->property("readOnly").toBool();
    const bool CanPaste = pTextInput->property("canPaste").toBool();
    // The field can be destroyed while the menu is open; each handler tests this pointer before it
    // touches the field.
    const QPointer<QObject> pInput = pTextInput;
    const auto publishCopy = [this](const QString& Text) {
        Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionCopyTextToClipboard>(
            zarno::input::GAMEACTION_CopyTextToClipboard, Text));
    };

    clearEntries();
    if (HasSelection && NormalEcho && !ReadOnly) {
        connect(addEntry(qtTrId("cut_text")), &TContextMenuEntryItem::triggered, this, [pInput, publishCopy] {
            if (pInput) {
                // The text must be read first: after the removal selectedText is empty.
                const QString Text = pInput->property("selectedText").toString();
                removeTextInputSelection(pInput);
                publishCopy(Text);
            }
        });
    }
    const bool Copy = HasSelection && NormalEcho;
    if (Copy) {
        connect(addEntry(qtTrId("copy")), &TContextMenuEntryItem::triggered, this, [pInput, publishCopy] {
            if (pInput) {
                publishCopy(pInput->property("selectedText").toString());
            }
        });
    }
    if (CanPaste) {
        connect(addEntry(qtTrId("paste_text")), &TContextMenuEntryItem::triggered, this, [pInput] {
            if (pInput) {
                callTextInputMethod(pInput, "paste");
                callTextInputMethod(pInput, "deselect");
            }
        });
    }
    // Cut needs no test of its own, since it requires everything Copy does. A read-only field with
    // a selection gets copy, a separator and select all.
    if (CanPaste || Copy) {
        addSeparator();
    }
    // Unlike cut, delete does not need the normal echo mode, because the text goes nowhere: a
    // password field can be cleared but not copied from.
    if (HasSelection && !ReadOnly) {
        connect(addEntry(qtTrId("delete_text")), &TContextMenuEntryItem::triggered, this, [pInput] {
            if (pInput) {
                removeTextInputSelection(pInput);
            }
        });
        addSeparator();
    }
    connect(addEntry(qtTrId("select_all_text")), &TContextMenuEntryItem::triggered, this, [pInput] {
        if (pInput) {
            callTextInputMethod(pInput, "selectAll");
        }
    });
    show();
}

void TContextMenuController::onAsyncShow()
{
    guardedOfContextMenu("showing", [this] {
        // The frame can go away between show() and this timer pass.
        if (!m_pFrameItem) {
            return;
        }
        onCalculatePosition();
        // Tested before the frame becomes visible, as isOpen() reads just that. A menu filled
        // again while open already has the keyboard.
        if (!isOpen()) {
            captureKeyboard();
        }
        m_pFrameItem->setVisible(true);
    });
}

void TContextMenuController::onRequestClose()
{
    guardedOfContextMenu("closing", [this] {
        if (m_pFrameItem) {
            m_pFrameItem->setVisible(false);
        }
        // There is no test for an open menu, so receivers of contextMenuClosed must accept it for
        // a menu already closed. It goes out last, after the keyboard is released.
        releaseKeyboard();
        Q_EMIT contextMenuClosed();
    });
}

void TContextMenuController::onCalculatePosition()
{
    if (!m_pMenuItem || !m_pParentItem || m_pMenuItem->window() == nullptr) {
        return;
    }
    // The cursor is read on every call, so a size change places the menu by where the cursor is
    // then. The result is in scene coordinates while setPosition takes those of the menu's parent,
    // so both must share an origin.
    QPoint Position = m_pMenuItem->window()->mapFromGlobal(QCursor::pos());
    const QRect Bounds = m_pParentItem->mapRectToScene(m_pParentItem->boundingRect()).toRect();
    const QSize Size(static_cast<int>(m_pMenuItem->width()), static_cast<int>(m_pMenuItem->height()));
    // Where the menu would leave the parent item, it opens to the other side of the cursor, but never past the
    // parent's top-left corner.
    if (Bounds.right() < Position.x() + Size.width()) {
        // For a parent 800 wide at 0, right() is 799: with the cursor at 700 and a menu 150 wide,
        // 850 is past it and x becomes 550.
        Position.rx() -= Size.width();
    }
    if (Bounds.bottom() < Position.y() + Size.height()) {
        Position.ry() -= Size.height();
    }
    // With a parent 200 wide, the cursor at 100 and a menu 150 wide, the flip gives -50, which is
    // raised to 0.
    Position.setX(std::max(Position.x(), Bounds.left()));
    Position.setY(std::max(Position.y(), Bounds.top()));
    if (m_pMenuItem->position() != QPointF(Position)) {
        m_pMenuItem->setPosition(Position);
    }
}

void TContextMenuController::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    if (!pGameAction || pGameAction->type() != zarno::input::TGameActionChangeContextMenuEnabled::Type) {
        return;
    }
    if (const auto* pChange
        = dynamic_cast<const zarno::input::TGameActionChangeContextMenuEnabled*>(pGameAction.get())) {
        // Only show() reads the flag: a menu that is already open stays open when menus are
        // disabled.
        m_Enabled = pChange->enabled();
    }
}

void TContextMenuController::captureKeyboard()
{
    if (!m_pEventFilterManager) {
        return;
    }
    // While the menu is open every key is swallowed; Escape closes it.
    m_pEventFilterManager->setContextMenuShown(true);
    QMetaObject::Connection& Escape = m_pEventFilterManager->escapePressedConnection();
    // The manager keeps a single Escape connection. The old one is cut before its handle is
    // overwritten, or it would stay active with nothing left to disconnect it by.
    disconnect(Escape);
    Escape = connect(m_pEventFilterManager->discardAllKeyboardInputFilter(),
        &zarno::input::TDiscardAllKeyboardInputAndSignalEscapePressedEventFilter::escapePressed, this,
        &TContextMenuController::onRequestClose);
}

void TContextMenuController::releaseKeyboard()
{
    if (!m_pEventFilterManager) {
        return;
    }
    // Also runs when nothing was captured, since onRequestClose does not check for an open menu.
    m_pEventFilterManager->setContextMenuShown(false);
    disconnect(m_pEventFilterManager->escapePressedConnection());
}

} // namespace zarno::gamewindow
