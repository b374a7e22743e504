/*
 * Runs the drag of a game object from the item where it began until it is dropped or cancelled.
 * startDrag stores the move action as payload, fills the preview and installs an event filter on
 * the application; from then on the filter's signals move the preview, record the keyboard
 * modifiers and end the drag. Ending it keeps the payload, which the receiver of the drop fetches
 * with takeDraggedPayload, whereas cancelDrag discards it. m_Dragging tells whether the filter is
 * installed.
 */
#include "gamewindow/pointer/TDragAndDropController.h"

#include "appearances/EAppearanceKind.h"
#include "appearances/instances/TAppearanceInstance.h"
#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "appearances/TAppearanceType.h"
#include "appearances/instances/TObjectAppearanceInstance.h"
#include "appearances/instances/TObjectAppearanceInstanceTypeID.h"
#include "gamewindow/GamewindowLogging.h"
#include "gamewindow/pointer/TDragAndDropControllerEventFilter.h"
#include "gamewindow/pointer/TMouseCursorController.h"
#include "gameactions/contexts/TDecoItemKitObjectApperanceTypeGameActionContext.h"
#include "gameactions/actions/objects/TGameActionMoveObject.h"
#include "gameactions/contexts/TLiquidObjectApperanceTypeGameActionContext.h"
#include "gameactions/contexts/TObjectApperanceTypeGameActionContext.h"
#include "gameactions/contexts/TUpgradeableObjectApperanceTypeGameActionContext.h"
#include "qmlcomponents/appearance/AppearanceInstanceQmlConversions.h"
#include "qmlcomponents/QuickItemSearch.h"

#include <QCoreApplication>
#include <QCursor>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>

#include <exception>

namespace zarno::gamewindow {

namespace {

// Puts the picture to the lower right of the pointer, so that it does not cover the spot being
// aimed at.
const QPointF DRAG_PREVIEW_OFFSET(10, 10);

// Builds the identity that the preview is made from. Each kind set here goes with one detail
// field: 1 with liquidType, 4 with upgradeTier, 2 with count, 5 with decorationObjectTypeId. An
// object that fits none of them keeps the default kind and only its type id.
zarno::appearances::TObjectAppearanceInstanceTypeID previewIdentityOfDrag(
    const zarno::input::TObjectApperanceTypeGameActionContext& Object,
    const zarno::appearances::TAppearanceInstanceFactory& AppearanceSource)
{
    zarno::appearances::TObjectAppearanceInstanceTypeID Identity;
    Identity.typeId = Object.objectTypeId();
    // The context's class decides before the type's flags do: a liquid or upgradeable object
    // returns early and is not treated as a stack, even if its type is cumulative.
    if (const auto* pLiquid = dynamic_cast<const zarno::input::TLiquidObjectApperanceTypeGameActionContext*>(&Object)) {
        Identity.kind = 1;
        Identity.liquidType = pLiquid->objectTypeDetail();
        return Identity;
    }
    if (const auto* pUpgradeable
        = dynamic_cast<const zarno::input::TUpgradeableObjectApperanceTypeGameActionContext*>(&Object)) {
        Identity.kind = 4;
        Identity.upgradeTier = pUpgradeable->objectTypeDetail();
        return Identity;
    }
    const zarno::appearances::TAppearanceType& Type
        = AppearanceSource.appearanceType(zarno::appearances::EAppearanceKind::OBJECT, Identity.typeId);
    if (Type.cumulative) {
        // One piece shows for the whole stack, whatever it holds.
        Identity.kind = 2;
        Identity.count = 1;
    } else if (Type.decoItemKit) {
        Identity.kind = 5;
        // Without a kit context the kind stays 5 and the decoration keeps its default value.
        if (const auto* pKit
            = dynamic_cast<const zarno::input::TDecoItemKitObjectApperanceTypeGameActionContext*>(&Object)) {
            Identity.decorationObjectTypeId = pKit->objectTypeDetail();
        }
    }
    return Identity;
}

} // namespace

TDragAndDropController::TDragAndDropController(
    QQuickItem* pRootItem, std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> pAppearanceSource)
    : QObject(pRootItem)
    , m_pRootItem(pRootItem)
    , m_pAppearanceSource(std::move(pAppearanceSource))
{
    m_pEventFilter = new TDragAndDropControllerEventFilter(pRootItem, this);
    if (pRootItem != nullptr) {
        // The preview item may be missing; the uses below check for null, and the drag then works
        // without a picture.
        m_pPreviewItem
            = zarno::qmlcomponents::findDescendantItem(pRootItem, QStringLiteral("dragApperanceInstanceIcon"));
    }
    connect(m_pEventFilter, &TDragAndDropControllerEventFilter::dragAndDropEventFilterFinished, this,
        &TDragAndDropController::onDragAndDropEventFilterFinished);
    connect(m_pEventFilter, &TDragAndDropControllerEventFilter::dragAndDropConfirmed, this,
        &TDragAndDropController::onDragAndDropConfirmed);
    connect(m_pEventFilter, &TDragAndDropControllerEventFilter::dragAndDropMouseCursorPositionChanged, this,
        &TDragAndDropController::onDragAndDropMousePositionChanged);
}

TDragAndDropController::~TDragAndDropController()
{
    // Only state outside the item tree is undone here. The controller is a child of the root item
    // and can be destroyed along with it, but the cursor would otherwise stay in drag mode.
    if (m_Dragging) {
        QCoreApplication::instance()->removeEventFilter(m_pEventFilter);
        setDragCursor(false);
    }
}

TDragAndDropController* TDragAndDropController::fromQmlContext(QQmlContext* pContext)
{
    if (pContext == nullptr) {
        return nullptr;
    }
    // An unpublished name gives an invalid QVariant, whose QObject pointer is null, so the caller
    // gets null for that as well as for an object of another class.
    const QVariant Published = pContext->contextProperty(QStringLiteral("zarnoDragAndDropController"));
    return qobject_cast<TDragAndDropController*>(Published.value<QObject*>());
}

void TDragAndDropController::startDrag(QObject* pSource, std::shared_ptr<zarno::input::TGameActionMoveObject> pPayload)
{
    try {
        startDragOrThrow(pSource, std::move(pPayload));
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "The drag could not start:" << Error.what();
        // Undoes a start that got only part of the way. Removing a filter that was not yet
        // installed does nothing.
        finishDrag();
    }
}

void TDragAndDropController::cancelDrag()
{
    if (m_Dragging) {
        // The filter tells the hovered drop area that the drag left and finishes the drag here.
        m_pEventFilter->cancel();
    }
    // finishDrag leaves the payload in place, so it is dropped here; otherwise a later
    // takeDraggedPayload would return the cancelled move.
    m_pPayload.reset();
}

std::shared_ptr<zarno::input::TGameActionMoveObject> TDragAndDropController::takeDraggedPayload()
{
    // Frees the mouse before the receiver acts on the move, whether or not finishDrag has already
    // run.
    releaseSourceItem();
    // Moving empties the member, so a second call returns null and one drag cannot be carried out
    // twice.
    return std::move(m_pPayload);
}

void TDragAndDropController::onDragAndDropEventFilterFinished()
{
    // Qt does not support exceptions that leave a slot, so they end here.
    try {
        finishDrag();
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "The drag could not finish:" << Error.what();
    }
}

void TDragAndDropController::onDragAndDropConfirmed(Qt::KeyboardModifiers KeyboardModifiers)
{
    // Keeps the keys as they were at the confirmation, since they may be released before anyone
    // asks.
    m_KeyboardModifiers = KeyboardModifiers;
}

void TDragAndDropController::onDragAndDropMousePositionChanged()
{
    if (m_pPreviewItem.isNull() || m_pRootItem.isNull() || m_pRootItem->window() == nullptr) {
        return;
    }
    // The signal carries no position, so the cursor is read here. With the pointer at (200, 150)
    // in the window, the scene position is (210, 160); under an unscaled parent that starts at
    // (100, 50), the item is set to (110, 110).
    const QPointF ScenePosition = QPointF(m_pRootItem->window()->mapFromGlobal(QCursor::pos())) + DRAG_PREVIEW_OFFSET;
    QQuickItem* pParent = m_pPreviewItem->parentItem();
    m_pPreviewItem->setPosition(pParent != nullptr ? pParent->mapFromScene(ScenePosition) : ScenePosition);
}

void TDragAndDropController::startDragOrThrow(
    QObject* pSource, std::shared_ptr<zarno::input::TGameActionMoveObject> pPayload)
{
    // Has to be set before createPreviewInstance, which reads the object from it.
    m_pPayload = std::move(pPayload);
    // Null if the source is not a quick item; there is then no mouse grab to release later.
    m_pSourceItem = qobject_cast<QQuickItem*>(pSource);
    try {
        m_pPreviewInstance = createPreviewInstance();
        showPreviewInstance();
    } catch (const std::exception& Error) {
        // The drag goes on without a picture; the empty instance always shows.
        qCCritical(lcGamewindow) << "The dragged object's preview could not be made:" << Error.what();
        // Showing can fail after the instance was made, so the member may already hold the new
        // one.
        m_pPreviewInstance.reset();
        showPreviewInstance();
    }
    if (!m_pPreviewItem.isNull()) {
        m_pPreviewItem->setVisible(true);
    }
    // On the application object the filter sees events before their targets do. Installing it
    // again during a drag does not double it, as Qt keeps one entry per filter.
    QCoreApplication::instance()->installEventFilter(m_pEventFilter);
    m_Dragging = true;
    setDragCursor(true);
}

void TDragAndDropController::finishDrag()
{
    QCoreApplication::instance()->removeEventFilter(m_pEventFilter);
    m_Dragging = false;
    setDragCursor(false);
    releaseSourceItem();
    // Has to precede showPreviewInstance, which copies the member's state to the item; the hidden
    // item then keeps nothing of the old object.
    m_pPreviewInstance.reset();
    showPreviewInstance();
    if (!m_pPreviewItem.isNull()) {
        m_pPreviewItem->setVisible(false);
    }
}

void TDragAndDropController::releaseSourceItem()
{
    // An item that keeps its grab refuses to give the mouse to others, so the flag is cleared
    // along with the grab.
    if (!m_pSourceItem.isNull() && m_pSourceItem->keepMouseGrab()) {
        m_pSourceItem->setKeepMouseGrab(false);
    }
    // Another item may hold the mouse by now, and its grab must not be broken.
    if (!m_pSourceItem.isNull() && m_pSourceItem->window() != nullptr
        && m_pSourceItem->window()->mouseGrabberItem() == m_pSourceItem) {
        m_pSourceItem->ungrabMouse();
    }
    // Makes a second call do nothing, as when finishDrag follows takeDraggedPayload.
    m_pSourceItem.clear();
}

void TDragAndDropController::setDragCursor(bool Enabled)
{
    // A counted copy: the process-wide controller may be replaced while we use it.
    if (const std::shared_ptr<TMouseCursorController> pCursor = TMouseCursorController::instance()) {
        pCursor->setDragMode(Enabled);
    }
}

std::shared_ptr<zarno::appearances::TAppearanceInstance> TDragAndDropController::createPreviewInstance() const
{
    if (!m_pAppearanceSource || !m_pPayload) {
        return nullptr;
    }
    // A move without an object context gives null here too, because dynamic_cast passes null
    // through.
    const auto* pObject
        = dynamic_cast<const zarno::input::TObjectApperanceTypeGameActionContext*>(m_pPayload->objectContext().get());
    if (pObject == nullptr) {
        return nullptr;
    }
    return m_pAppearanceSource->createObjectFromTypeID(
        previewIdentityOfDrag(*pObject, *m_pAppearanceSource), zarno::appearances::TAnimationInfo());
}

void TDragAndDropController::showPreviewInstance()
{
    if (m_pPreviewItem.isNull()) {
        return;
    }
    // Also runs with a null instance, to clear the item, so the conversion functions must accept
    // null.
    m_pPreviewItem->setProperty("typeid", static_cast<int>(zarno::qmlcomponents::getQmlTypeID(m_pPreviewInstance)));
    m_pPreviewItem->setProperty(
        "cumulativeCount", static_cast<int>(zarno::qmlcomponents::getQmlCumulativeCount(m_pPreviewInstance)));
    m_pPreviewItem->setProperty(
        "liquidType", static_cast<int>(zarno::qmlcomponents::getQmlLiquidType(m_pPreviewInstance)));
    m_pPreviewItem->setProperty(
        "hookDirection", static_cast<int>(zarno::qmlcomponents::getQmlHookDirection(m_pPreviewInstance)));
}

} // namespace zarno::gamewindow
