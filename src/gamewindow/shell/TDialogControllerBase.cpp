/*
 * Builds a dialog's frame and content item, shows and hides them and tears them down. showDialog
 * only puts the controller on top of the stack; the stack's refresh comes back through
 * applyStackVisibility, which switches the items and hands over the keyboard. Without a stack,
 * showDialog does the same work directly. A null frame means there is no view, and most steps then
 * do nothing. Hiding keeps the items for the next show, while closing releases them and emits
 * dialogClosed.
 */
#include "gamewindow/shell/TDialogControllerBase.h"

#include "gamewindow/GamewindowLogging.h"
#include "gamewindow/pointer/EndPointerGestures.h"
#include "gamewindow/shell/TDialogStackController.h"
#include "actionhandlers/handlers/TOpenWebsiteGameActionHandler.h"
#include "qmlcomponents/ComponentCreation.h"
#include "qmlcomponents/services/TSoundHelperService.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QUrl>

#include <stdexcept>

namespace zarno::gamewindow {

namespace {

// Takes the pointer by reference to null the member, so later calls see that there is no view. The
// item leaves the scene at once, but its deletion waits for the event loop, as one of its own
// handlers may be running.
void releaseItemOfDialogBase(QQuickItem*& pItem)
{
    if (pItem == nullptr) {
        return;
    }
    pItem->setParentItem(nullptr);
    pItem->setParent(nullptr);
    pItem->deleteLater();
    pItem = nullptr;
}

// Gives the keyboard to the view's "initialFocusItem" (or the view itself) unless it is already inside the view: a
// refresh of the stack must not pull it away from the field the player is typing in. The view's root itself holds
// it only before anyone placed it.
void giveKeyboardToDialogItem(QQuickItem* pDialogItem)
{
    const QQuickWindow* pWindow = pDialogItem->window();
    const QQuickItem* pFocused = pWindow != nullptr ? pWindow->activeFocusItem() : nullptr;
    if (pFocused != nullptr && pDialogItem->isAncestorOf(pFocused)) {
        return;
    }
    auto* pInitial = qobject_cast<QQuickItem*>(pDialogItem->property("initialFocusItem").value<QObject*>());
    // The view's choice counts only if it lies inside the view; a missing property reads as null
    // and the root gets the keyboard.
    if (pInitial != nullptr && (pInitial == pDialogItem || pDialogItem->isAncestorOf(pInitial))) {
        pInitial->forceActiveFocus();
    } else {
        pDialogItem->forceActiveFocus();
    }
}

} // namespace

TDialogControllerBase::TDialogControllerBase(QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent)
    : QObject(pParent)
    , m_pQmlEngine(pQmlEngine)
    , m_pParentItem(pParentItem)
{
}

TDialogControllerBase::~TDialogControllerBase()
{
    destroyDialogItemOfBase();
    // A dialog shown before its item existed has no frame for the teardown to hide; the stack must not keep a
    // pointer to it.
    if (const auto pStack = TDialogStackController::instance()) {
        // When the teardown above had a frame, hideDialog already took the dialog off, so this
        // finds nothing and the stack is not refreshed twice.
        if (pStack->remove(this)) {
            pStack->updateVisibility();
        }
    }
}

void TDialogControllerBase::showDialog()
{
    // Comes first, so that what the pointer was doing has ended before the dialog receives the
    // keyboard.
    endPointerGesturesForDialog(m_pQmlEngine, m_pParentItem != nullptr ? m_pParentItem->window() : nullptr);
    if (const auto pStack = TDialogStackController::instance()) {
        pStack->moveToTop(this);
        pStack->updateVisibility();
    } else if (m_pDialogFrame != nullptr) {
        // Keep these steps in line with applyStackVisibility(true): frame, aboutToShowDialog,
        // content, keyboard.
        m_pDialogFrame->setVisible(true);
        if (m_pDialogItem != nullptr) {
            aboutToShowDialog();
            m_pDialogItem->setVisible(true);
            giveKeyboardToDialogItem(m_pDialogItem);
        }
    }
    zarno::qmlcomponents::TSoundHelperService::instance()->playSound(
        zarno::qmlcomponents::TSoundHelperService::OPEN_DIALOG_OR_WIDGET);
}

void TDialogControllerBase::showDialogWithView()
{
    if (m_pQmlEngine == nullptr) {
        return;
    }
    try {
        // If this throws, showDialog is not reached: the stack does not change and no sound plays.
        createDialogItem();
        showDialog();
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << metaObject()->className() << "cannot show its view:" << Error.what();
    }
}

void TDialogControllerBase::hideDialog()
{
    setItemsVisible(false);
    if (const auto pStack = TDialogStackController::instance()) {
        pStack->remove(this);
        // Refreshing after the removal lets the dialog below, if there is one, come back.
        pStack->updateVisibility();
    }
}

void TDialogControllerBase::closeDialog()
{
    destroyDialogItem();
    // Emitted after the teardown, and also when there was no view to tear down.
    Q_EMIT dialogClosed();
}

void TDialogControllerBase::setMouseShieldVisible(bool Visible)
{
    // Without a frame the call is dropped and the stored state stays, so a shield set before the
    // frame exists is not remembered.
    if (m_pDialogFrame != nullptr && Visible != m_MouseShieldVisible) {
        m_pDialogFrame->setProperty("mouseShieldVisible", Visible);
        m_MouseShieldVisible = Visible;
    }
}

bool TDialogControllerBase::isDialogOnStack() const
{
    const auto pStack = TDialogStackController::instance();
    return pStack && pStack->contains(this);
}

QQuickItem* TDialogControllerBase::dialogPlaceholder() const
{
    return m_pDialogFrame != nullptr ? zarno::qmlcomponents::findPlaceholderItem(m_pDialogFrame) : nullptr;
}

void TDialogControllerBase::openLink(const QString& Link)
{
    zarno::input::TOpenWebsiteGameActionHandler::openWebPageLater(Link, this);
}

void TDialogControllerBase::destroyDialogItem()
{
    // closeDialog comes through this virtual, so a derived class can extend the teardown; the
    // destructor calls the base function directly, because the derived part is gone by then.
    destroyDialogItemOfBase();
}

void TDialogControllerBase::aboutToShowDialog() { }

void TDialogControllerBase::destroyDialogItemOfBase()
{
    if (m_pDialogFrame == nullptr) {
        return;
    }
    // Not the virtual hideDialog: the destructor runs this too.
    TDialogControllerBase::hideDialog();
    // The content goes before the frame whose placeholder holds it.
    releaseItemOfDialogBase(m_pDialogItem);
    releaseItemOfDialogBase(m_pDialogFrame);
}

void TDialogControllerBase::applyStackVisibility(bool OnTop)
{
    if (m_pDialogFrame == nullptr) {
        return;
    }
    m_pDialogFrame->setVisible(OnTop);
    if (m_pDialogItem != nullptr) {
        if (OnTop) {
            // Runs on every refresh that finds this dialog on top, not just the first, so
            // overrides must stand repeated calls.
            aboutToShowDialog();
        }
        m_pDialogItem->setVisible(OnTop);
        if (OnTop) {
            giveKeyboardToDialogItem(m_pDialogItem);
        }
    }
}

void TDialogControllerBase::setItemsVisible(bool Visible)
{
    if (m_pDialogFrame != nullptr) {
        m_pDialogFrame->setVisible(Visible);
        if (m_pDialogItem != nullptr) {
            m_pDialogItem->setVisible(Visible);
        }
    }
}

void TDialogControllerBase::createDialogItemFromDocument(const QUrl& Url)
{
    // Content that exists is kept, whatever Url is passed.
    if (m_pDialogItem != nullptr) {
        return;
    }
    // A frame can already be there when an earlier content document failed to load: it stayed,
    // hidden, and the next attempt uses it again.
    if (m_pDialogFrame == nullptr) {
        m_pDialogFrame = zarno::qmlcomponents::createMouseShield(m_pQmlEngine, m_pParentItem, this);
        m_pDialogFrame->setVisible(false);
        // A new frame starts with the shield state the controller last wrote.
        m_pDialogFrame->setProperty("mouseShieldVisible", m_MouseShieldVisible);
    }
    m_pDialogItem = createQuickItem(Url, dialogPlaceholder(), this);
    m_pDialogItem->setProperty("controller", QVariant::fromValue<QObject*>(this));
}

QQuickItem* TDialogControllerBase::createQuickItem(const QUrl& Url, QQuickItem* pParentItem, QObject* pOwner)
{
    // The engine is not tested here; showDialogWithView does that before it builds anything.
    return zarno::qmlcomponents::createQuickItemFromUrl(Url, m_pQmlEngine, pParentItem, pOwner);
}

} // namespace zarno::gamewindow
