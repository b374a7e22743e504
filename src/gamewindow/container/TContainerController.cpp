/*
 * Shows one container as a sidebar widget and turns mouse input on its slots into game actions or
 * container requests. State comes in through updateFromRenderInfo, which copies changed values
 * into members, announces them through a zero-delay timer and refills the slot model. Input comes
 * from string-connected signals of the QML item: a slot number is exchanged for the actions the
 * session offers there, and the fitting one is published. Page, level and filter requests change
 * nothing shown here by themselves; the display follows with the next render info. The session may
 * be null at any time, so handlers that need it check first.
 */
#include "gamewindow/container/TContainerController.h"

#include "appearances/TAppearanceType.h"
#include "appearances/instances/TAppearanceInstance.h"
#include "appearances/instances/TCumulativeObjectAppearanceInstance.h"
#include "appearances/instances/TDecoItemKitAppearanceInstance.h"
#include "appearances/instances/TObjectAppearanceInstance.h"
#include "characterconfiguration/TCharacterConfigurationManager.h"
#include "config/EClientOption.h"
#include "config/TClientOptions.h"
#include "config/widgets/TSidebarOptions.h"
#include "config/widgets/TSidebarWidgetOptions.h"
#include "container/TContainer.h"
#include "container/TContainerGameActionProvider.h"
#include "container/TContainerProtocolMessageHandler.h"
#include "container/TContainerRenderInfo.h"
#include "container/TContainerStorage.h"
#include "cyclopedia/analysers/TItemPriceStorage.h"
#include "gamewindow/GamewindowLogging.h"
#include "worldmap/ContextMenuGameActions.h"
#include "gamewindow/pointer/ResolveStackMoveAction.h"
#include "gamewindow/shell/TContextMenuController.h"
#include "gamewindow/shell/TContextMenuEntryItem.h"
#include "gamewindow/pointer/TDragAndDropController.h"
#include "gamewindow/pointer/TMouseCursorController.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/GameActionSelection.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "gameactions/actions/objects/TGameActionMoveObject.h"
#include "gameactions/actions/player/TGameActionTargetSelected.h"
#include "gameactions/contexts/TLocationContainerWithSlotGameActionContext.h"
#include "input/keyboard/TMouseInputToGameActionMapper.h"
#include "qmlcomponents/appearance/AppearanceInstanceQmlConversions.h"
#include "sessioninterface/IGameSession.h"

#include <QGuiApplication>
#include <QMetaObject>
#include <QQmlEngine>
#include <QQuickItem>

#include <algorithm>
#include <exception>
#include <utility>

namespace zarno::gamewindow {

namespace {

const QUrl ContainerDocument(QStringLiteral("qrc:/qml/container.qml"));
// Hover cursor and click pass this same context to the action mapper, so the cursor is worked out
// under the same bindings that a click is answered with.
constexpr int ContainerInteractionContext = 3;
constexpr int ContainerLeftMouseButton = 1;
// The view reports a drop beside the slots as -1, and the move action's destination then gets 255
// as its slot instead of a page slot number.
constexpr int FreeAreaSlot = -1;
constexpr int FreeAreaTargetSlot = 255;
// These two filter values have fixed places in the view filter menu: 0 heads it in every case, 255
// closes it and appears just when the container's options contain it.
constexpr quint32 AllViewFilter = 0;
constexpr quint32 OthersViewFilter = 255;

// Slots and timers call in from QML and the event loop: nothing thrown may leave them.
template <typename TCall> void guardedContainerCall(const char* What, TCall&& Call)
{
    // Every failure derived from std::exception ends here as a log entry; the work done before the
    // throw stays done, since nothing is rolled back.
    try {
        Call();
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "Container widget:" << What << "failed:" << Error.what();
    }
}

} // namespace

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference. The separator type occurs several times on purpose, once between each pair of
// neighbouring groups; removing duplicates would merge the groups.
const std::vector<int>& TContainerController::containerContextMenuOrder()
{
    static const std::vector<int> Order { input::GAMEACTION_Look, input::GAMEACTION_InspectObject,
        input::GAMEACTION_OpenCyclopedia, input::GAMEACTION_Use, input::GAMEACTION_UseWith, input::GAMEACTION_Open,
        input::GAMEACTION_OpenInNewWindow, input::GAMEACTION_OpenParentContainer, input::GAMEACTION_QuickLoot,
        input::GAMEACTION_Wrap, input::GAMEACTION_Unwrap, input::GAMEACTION_ContextMenuSeparator,
        input::GAMEACTION_MoveUp, input::GAMEACTION_Rotate, input::GAMEACTION_ConfigureShowOffSocket,
        input::GAMEACTION_PlayerTradeItem, input::GAMEACTION_MarketBrowse, input::GAMEACTION_ContextMenuSeparator,
        input::GAMEACTION_OpenManageLootContainer, input::GAMEACTION_AddToBlackWhitelist,
        input::GAMEACTION_RemoveFromBlackWhitelist, input::GAMEACTION_ContextMenuSeparator,
        input::GAMEACTION_StashOpenStowStackDialog, input::GAMEACTION_StashStowType,
        input::GAMEACTION_StashStowContainerContent, input::GAMEACTION_ContextMenuSeparator,
        input::GAMEACTION_GetTextForReport };
    return Order;
}

// The slot model receives a copy of pClientOptions before the pointer is moved into
// m_pClientOptions. This depends on the members' declaration order in the class, where m_SlotModel
// stands before m_pClientOptions; swapped, the model would get an empty pointer.
TContainerController::TContainerController(zarno::container::TContainerID ContainerId,
    std::shared_ptr<zarno::input::TMouseInputToGameActionMapper> pMouseInputToGameActionMapper,
    std::shared_ptr<zarno::config::TClientOptions> pClientOptions, QQuickItem* pGameWindowQuickItem,
    QQmlEngine* pQmlEngine)
    : TSidebarWidgetControllerBase(ContainerDocument, pGameWindowQuickItem, pQmlEngine)
    , m_SlotModel(pClientOptions, 0, false)
    , m_ContainerId(ContainerId)
    , m_pMouseInputToGameActionMapper(std::move(pMouseInputToGameActionMapper))
    , m_pClientOptions(std::move(pClientOptions))
{
    // The property type is a template over a project type, so it is registered under the exact
    // spelling that Q_PROPERTY uses, which lets the meta-object system find it by name.
    qRegisterMetaType<QList<zarno::tutorial::TTutorialMarkerID>>("QList<zarno::tutorial::TTutorialMarkerID>");
    // Interval 0 with single shot means one timeout once control is back in the event loop,
    // however many times the timer was started before that.
    m_RefreshTimer.setSingleShot(true);
    m_RefreshTimer.setInterval(0);
    connect(&m_RefreshTimer, &QTimer::timeout, this, &TContainerController::containerPropertyChanged);
    QQuickItem* pItem = widgetQuickItem();
    // Gives the QML item its way back to this object, through which the document can reach the
    // properties and public slots.
    pItem->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
    // The signals are declared in QML, so no C++ member pointer exists for them and they are
    // connected by text. A changed name or parameter list on either side still compiles; it shows
    // up as a runtime warning and a dead connection.
    m_ViewConnections.add(connect(pItem, SIGNAL(slotClicked(int, int, int)), this, SLOT(onSlotClicked(int, int, int))));
    m_ViewConnections.add(connect(pItem, SIGNAL(slotEntered(int)), this, SLOT(onSlotEntered(int))));
    m_ViewConnections.add(connect(pItem, SIGNAL(slotExited(int)), this, SLOT(onSlotExited(int))));
    m_ViewConnections.add(connect(pItem, SIGNAL(nextPageClicked()), this, SLOT(onNextPageClicked())));
    m_ViewConnections.add(connect(pItem, SIGNAL(previousPageClicked()), this, SLOT(onPreviousPageClicked())));
    m_ViewConnections.add(
        connect(pItem, SIGNAL(slotStartDrag(int, QObject*)), this, SLOT(onSlotStartDrag(int, QObject*))));
    m_ViewConnections.add(connect(pItem, SIGNAL(slotDragDropped(int)), this, SLOT(onSlotDragDropped(int))));
    m_ViewConnections.add(connect(pItem, SIGNAL(slotTargetSelected(int)), this, SLOT(onSlotTargetSelected(int))));
    m_ViewConnections.add(connect(pItem, SIGNAL(searchButtonClicked()), this, SLOT(onSearchButtonClicked())));
}

TContainerController::~TContainerController()
{
    // A hovered slot leaves its cursor region behind otherwise.
    if (m_HoveredSlot != -1) {
        // The guard matters doubly here, because an exception that leaves a destructor terminates
        // the program. endHover still needs m_IsUpdatable and the cursor controller's region, so
        // it runs while the members are intact.
        guardedContainerCall("ending the hover", [this] { endHover(m_HoveredSlot); });
    }
    m_ViewConnections.disconnectAll();
    m_GameSessionConnections.disconnectAll();
}

// Detaches from the old session completely before the new one is stored, so no signal of the old
// sidebar options can arrive in between. Passing null is the way to detach only: the method then
// stops with no session, no sidebar options and a slot model without storages.
void TContainerController::connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    m_GameSessionConnections.disconnectAll();
    m_SlotModel.disconnectFromStorages();
    m_pSidebarOptions.reset();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession) {
        return;
    }
    // A session without a character configuration is accepted; the widget then works but neither
    // loads nor saves its size.
    const auto pConfiguration = m_pGameSession->getCharacterConfigurationManager();
    m_pSidebarOptions = pConfiguration ? pConfiguration->getSidebarOptions() : nullptr;
    if (m_pSidebarOptions) {
        m_GameSessionConnections.add(
            connect(m_pSidebarOptions.get(), &zarno::config::TSidebarOptions::optionsForAllContainersChanged, this,
                &TContainerController::onWidgetOptionsChanged));
    }
    m_SlotModel.connectToStorages(m_pGameSession->getItemPriceStorage(), nullptr);
    // The connection above reports later changes only, so the size already stored for this
    // container is applied by hand once.
    onWidgetOptionsChanged();
}

// Assigns and schedules a notification just when the value differs. Starting a running timer
// restarts it, so if caption, page and slot count change in one update, the three starts end in a
// single containerPropertyChanged. An update with equal values wakes no QML binding.
template <typename TValue> void TContainerController::takeOver(TValue& Member, const TValue& Value)
{
    if (Member == Value) {
        return;
    }
    Member = Value;
    m_RefreshTimer.start();
}

// Copies the render info in a fixed order: hover cleanup, plain values, icon, slots, scroll
// position, cursor. The getters return the new values at once, while QML hears of the plain ones
// on the next event-loop turn and of the icon immediately.
void TContainerController::updateFromRenderInfo(const zarno::container::TContainerRenderInfo& RenderInfo)
{
    // cursorRegion depends on m_IsUpdatable. If it went from true to false first, endHover would
    // leave ContainerNoDrop although the mouse had entered Container, and the Container region
    // would stay active.
    if (RenderInfo.IsUpdatable != m_IsUpdatable && m_HoveredSlot != -1) {
        // The cursor region of the old state goes before the state changes.
        endHover(m_HoveredSlot);
    }
    // takeOver deduces one type from both arguments, so the index is converted to the member's
    // type explicitly.
    takeOver(m_IndexOfFirstVisibleObject, qint32(RenderInfo.FirstIndex));
    takeOver(m_TutorialMarkerIDs, RenderInfo.TutorialMarkers);
    takeOver(m_Caption, RenderInfo.Caption);
    takeOver(m_NumberOfPages, RenderInfo.NumberOfPages);
    takeOver(m_CurrentPage, RenderInfo.CurrentPage);
    takeOver(m_NumberOfContainerSlots, RenderInfo.NumberOfSlots);
    takeOver(m_NumberOfFilledContainerSlots, RenderInfo.NumberOfFilledSlots);
    takeOver(m_LevelUpButtonVisible, RenderInfo.HasParent);
    takeOver(m_SearchButtonVisible, RenderInfo.IsSearchable);
    takeOver(m_ConfigButtonVisible, RenderInfo.IsConfigurable);
    takeOver(m_IsUpdatable, RenderInfo.IsUpdatable);
    takeOver(m_HasPossiblyMorePages, RenderInfo.HasPossiblyMorePages);
    // Icons are compared by pointer, not by content. The icon has its own signal because objectID,
    // objectCount, liquidType and the other icon properties are all computed from it on demand.
    if (RenderInfo.pContainerObject != m_pContainerIcon) {
        m_pContainerIcon = RenderInfo.pContainerObject;
        Q_EMIT containerIconChanged();
    }
    std::vector<TAppearanceInstanceListModel::TObjectPointer> Objects;
    Objects.reserve(RenderInfo.Objects.size());
    for (const auto& pObject : RenderInfo.Objects) {
        // An entry that is empty or no object instance becomes a null pointer but keeps its place,
        // so an object's position in the list does not shift. Skipping such entries would move all
        // later objects to a lower slot.
        Objects.push_back(std::dynamic_pointer_cast<zarno::appearances::TObjectAppearanceInstance>(pObject));
    }
    // The minimum is the slot count, not the object count: a container with 20 slots and 3 objects
    // asks for at least 20 rows, so that empty slots can be shown and used as drop targets.
    m_SlotModel.setMinimumRowCount(int(RenderInfo.NumberOfSlots));
    m_SlotModel.setItems(Objects);
    if (RenderInfo.IsNewContainer && widgetQuickItem() != nullptr) {
        // resetScrollView is looked up by name in the QML item, so renaming it there breaks this
        // call at run time only. Updates of a container that is not new leave the player's scroll
        // position alone.
        QMetaObject::invokeMethod(widgetQuickItem(), "resetScrollView");
    }
    // The mouse may be resting on a slot whose object has just been exchanged, and no enter signal
    // comes for that, so the cursor is worked out again.
    refreshHoverCursor();
}

void TContainerController::updateWithTimestamp(::shared::TMilliseconds CurrentTimestamp)
{
    m_SlotModel.updateWithTimestamp(CurrentTimestamp);
}

// The property reader has to be const, while QML needs a mutable QObject pointer, hence the cast.
// The pointer stays the same for the controller's whole life, which is what allows the property to
// be CONSTANT; changes are reported by the model itself.
QVariant TContainerController::appearanceTypeListModel() const
{
    return QVariant::fromValue<QObject*>(const_cast<TAppearanceInstanceListModel*>(&m_SlotModel));
}

// Asks the storage afresh on each read instead of keeping a copy. A binding therefore reads it
// again only when some other value has triggered containerPropertyChanged. Without a session,
// storage or container the answer is false.
bool TContainerController::hasViewFilterOptions() const
{
    const auto pStorage = m_pGameSession ? m_pGameSession->getContainerStorage() : nullptr;
    const auto pContainer = pStorage ? pStorage->container(m_ContainerId) : nullptr;
    return pContainer && pContainer->hasFilterOptions();
}

uint TContainerController::objectID() const
{
    return m_pContainerIcon ? m_pContainerIcon->appearanceType().id : 0;
}

// Only a cumulative object carries a count. A plain object counts as 1, and so does a missing
// icon, because the cast of a null pointer gives null.
uint TContainerController::objectCount() const
{
    const auto* pCumulative
        = dynamic_cast<const zarno::appearances::TCumulativeObjectAppearanceInstance*>(m_pContainerIcon.get());
    return pCumulative != nullptr ? pCumulative->count() : 1;
}

// Read from QML bindings, so a failed conversion is logged and answered with the enum value 0
// instead of an exception.
zarno::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType TContainerController::liquidType() const
{
    try {
        return zarno::qmlcomponents::getQmlLiquidType(m_pContainerIcon);
    } catch (const std::exception& Error) {
        qCWarning(lcGamewindow) << "Container widget: the icon's liquid is unknown:" << Error.what();
        return zarno::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType(0);
    }
}

zarno::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection TContainerController::hookDirection() const
{
    try {
        return zarno::qmlcomponents::getQmlHookDirection(m_pContainerIcon);
    } catch (const std::exception& Error) {
        qCWarning(lcGamewindow) << "Container widget: the icon's hook is unknown:" << Error.what();
        return zarno::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection(0);
    }
}

uint TContainerController::decoItemObjectID() const
{
    const auto* pKit = dynamic_cast<const zarno::appearances::TDecoItemKitAppearanceInstance*>(m_pContainerIcon.get());
    return pKit != nullptr ? pKit->decorationObjectTypeId() : 0;
}

// The source of actions for clicks, hover, drags and target selection alike. A negative slot such
// as FreeAreaSlot has to stop here: converted to quint32, -1 would become 4294967295. The empty
// list it yields simply means that no action is found.
TContainerController::TGameActions TContainerController::slotActions(int SlotId) const
{
    const auto pProvider = m_pGameSession ? m_pGameSession->getContainerGameActionProvider() : nullptr;
    if (!pProvider || SlotId < 0) {
        return {};
    }
    return pProvider->containerSlotActions(m_ContainerId, quint32(SlotId));
}

// The result changes with m_IsUpdatable, so entering and leaving must happen under the same value;
// updateFromRenderInfo ends a running hover before it changes the flag.
int TContainerController::cursorRegion() const
{
    return m_IsUpdatable ? TMouseCursorController::Container : TMouseCursorController::ContainerNoDrop;
}

void TContainerController::refreshHoverCursor()
{
    if (m_HoveredSlot == -1) {
        return;
    }
    const auto pCursor = TMouseCursorController::instance();
    if (!pCursor) {
        return;
    }
    std::shared_ptr<zarno::input::IGameAction> pLeftClick;
    if (m_pMouseInputToGameActionMapper) {
        // The modifiers are queried from the system rather than taken from the last event, because
        // this also runs from updates during which the window may have received no key event.
        pLeftClick = m_pMouseInputToGameActionMapper->firstAvailableMouseBoundAction(ContainerInteractionContext,
            ContainerLeftMouseButton, int(QGuiApplication::queryKeyboardModifiers()), slotActions(m_HoveredSlot));
    }
    // Without a mapper or a fitting action the cursor is set back to Default, so the shape from
    // the previous object does not linger.
    const auto CursorType
        = pLeftClick ? TMouseCursorController::mouseCursorTypeForGameAction(pLeftClick) : TMouseCursorController::Default;
    pCursor->setRegionCursorType(TMouseCursorController::EMouseCursorRegion(cursorRegion()), CursorType);
}

// Takes the slot number so that a late exit cannot erase a newer hover: if slot 4 is entered
// before the exit of slot 3 arrives, m_HoveredSlot is 4, differs from 3 and is kept.
void TContainerController::endHover(int SlotIDRaw)
{
    if (m_HoveredSlot == SlotIDRaw) {
        m_HoveredSlot = -1;
    }
    if (const auto pCursor = TMouseCursorController::instance()) {
        pCursor->onExitRegion(TMouseCursorController::EMouseCursorRegion(cursorRegion()));
        pCursor->endHoverCursors();
    }
}

// Picks the first offered action that is bound to this button and modifier combination. Most
// results are only published; the context menu is the exception, as it is opened right here from
// the same list of offered actions.
void TContainerController::onSlotClicked(int SlotIDRaw, int MouseButtonRaw, int KeyboardModifiersRaw)
{
    guardedContainerCall("answering a click", [&] {
        if (!m_pGameSession || !m_pMouseInputToGameActionMapper) {
            return;
        }
        const TGameActions Offered = slotActions(SlotIDRaw);
        const auto pBound = m_pMouseInputToGameActionMapper->firstAvailableMouseBoundAction(
            ContainerInteractionContext, MouseButtonRaw, KeyboardModifiersRaw, Offered);
        if (!pBound) {
            return;
        }
        // ContextMenu stands for the menu, not for something to carry out, so it is not published.
        // Whatever the player chooses there is one of the actions in Offered.
        if (pBound->type() != input::GAMEACTION_ContextMenu) {
            Q_EMIT publishGameAction(pBound);
            return;
        }
        const auto Ordered = orderGameActionsForContextMenu(Offered, containerContextMenuOrder());
        const auto pMenu = TContextMenuController::instance();
        // A slot that offers nothing for the menu opens none, rather than an empty one.
        if (!Ordered.empty() && pMenu) {
            pMenu->showForGameActionProvider(Ordered, ContainerInteractionContext, m_pMouseInputToGameActionMapper);
        }
    });
}

void TContainerController::onSlotEntered(int SlotIDRaw)
{
    guardedContainerCall("following the mouse", [&] {
        // The slot is noted before the cursor controller is asked, since refreshHoverCursor
        // returns at once while m_HoveredSlot is still -1.
        m_HoveredSlot = SlotIDRaw;
        if (const auto pCursor = TMouseCursorController::instance()) {
            pCursor->onEnterRegion(TMouseCursorController::EMouseCursorRegion(cursorRegion()));
        }
        refreshHoverCursor();
    });
}

void TContainerController::onSlotExited(int SlotIDRaw)
{
    guardedContainerCall("following the mouse", [&] { endHover(SlotIDRaw); });
}

// A drag starts only if the slot offers a move action, which becomes the payload. An empty slot,
// or one whose object cannot be moved, offers none and the gesture has no effect.
void TContainerController::onSlotStartDrag(int SlotIDRaw, QObject* pSource)
{
    guardedContainerCall("starting a drag", [&] {
        if (!m_pGameSession || widgetQuickItem() == nullptr) {
            return;
        }
        TDragAndDropController* pDragAndDrop
            = TDragAndDropController::fromQmlContext(QQmlEngine::contextForObject(widgetQuickItem()));
        const auto pMove = zarno::input::firstActionOfType<zarno::input::TGameActionMoveObject>(
            slotActions(SlotIDRaw), zarno::input::TGameActionMoveObject::Type);
        if (pDragAndDrop != nullptr && pMove) {
            pDragAndDrop->startDrag(pSource, pMove);
        }
    });
}

// Completes the move that a drag carries. The payload may come from any drag source that uses the
// same controller; this widget adds the destination, settles how much of a stack moves and
// publishes the result.
void TContainerController::onSlotDragDropped(int SlotIDRaw)
{
    guardedContainerCall("taking a drop", [&] {
        if (widgetQuickItem() == nullptr) {
            return;
        }
        TDragAndDropController* pDragAndDrop
            = TDragAndDropController::fromQmlContext(QQmlEngine::contextForObject(widgetQuickItem()));
        if (pDragAndDrop == nullptr) {
            return;
        }
        const auto pMove = pDragAndDrop->takeDraggedPayload();
        if (!pMove) {
            return;
        }
        int TargetSlot = FreeAreaTargetSlot;
        // Three outcomes: -1 gives 255, the free area; slot 3 gives whatever page slot the storage
        // names for it; and without a storage the target is 0. The max keeps other negative
        // numbers from wrapping to a huge unsigned slot.
        if (SlotIDRaw != FreeAreaSlot) {
            const auto pStorage = m_pGameSession ? m_pGameSession->getContainerStorage() : nullptr;
            TargetSlot = pStorage ? int(pStorage->pageSlotOf(m_ContainerId, quint32(std::max(0, SlotIDRaw)))) : 0;
        }
        // The destination has to be set before the stack question is resolved, because the
        // resolved action is the one that gets published.
        pMove->setDestinationLocationContext(
            std::make_shared<zarno::input::TLocationContainerWithSlotGameActionContext>(m_ContainerId, TargetSlot));
        // Missing client options count as the option being off. The modifiers held during the drop
        // are passed along with this default to decide the final action.
        const bool DefaultIsMoveAll
            = m_pClientOptions && m_pClientOptions->getBoolOption(zarno::config::dragAndDropDefaultActionIsMoveAll);
        const auto pResolved = resolveStackMoveAction(pMove, pDragAndDrop->keyboardModifiers(), DefaultIsMoveAll);
        if (pResolved) {
            Q_EMIT publishGameAction(pResolved);
        }
    });
}

void TContainerController::onSlotTargetSelected(int SlotIDRaw)
{
    guardedContainerCall("taking a target", [&] {
        if (!m_pGameSession) {
            return;
        }
        const auto pSelected = zarno::input::firstActionOfType<zarno::input::TGameActionTargetSelected>(
            slotActions(SlotIDRaw), zarno::input::TGameActionTargetSelected::Type);
        if (pSelected) {
            Q_EMIT publishGameAction(pSelected);
        }
    });
}

// Sends the request and leaves m_CurrentPage untouched; the page number and slots change when
// updateFromRenderInfo delivers them. The previous-page and level-up handlers work the same way.
void TContainerController::onNextPageClicked()
{
    guardedContainerCall("turning the page", [this] {
        if (const auto pHandler = m_pGameSession ? m_pGameSession->getContainerProtocolMessageHandler() : nullptr) {
            pHandler->requestNextPageForContainer(m_ContainerId);
        }
    });
}

void TContainerController::onPreviousPageClicked()
{
    guardedContainerCall("turning the page", [this] {
        if (const auto pHandler = m_pGameSession ? m_pGameSession->getContainerProtocolMessageHandler() : nullptr) {
            pHandler->requestPreviousPageForContainer(m_ContainerId);
        }
    });
}

void TContainerController::onLevelUpClicked()
{
    guardedContainerCall("going up", [this] {
        if (const auto pHandler = m_pGameSession ? m_pGameSession->getContainerProtocolMessageHandler() : nullptr) {
            pHandler->requestUpContainer(m_ContainerId);
        }
    });
}

void TContainerController::onSearchButtonClicked()
{
    Q_EMIT publishGameAction(
        std::make_shared<zarno::input::gameactions::TGameActionSimple>(input::GAMEACTION_OpenDepotSearch));
}

// The saved size is erased first, then the close request goes out, and only then is the widget
// hidden and reported as closed. Without a session nothing happens at all, not even the hiding.
void TContainerController::onRequestClose()
{
    guardedContainerCall("closing", [this] {
        if (!m_pGameSession) {
            return;
        }
        removeThisContainersOptions();
        if (const auto pHandler = m_pGameSession->getContainerProtocolMessageHandler()) {
            pHandler->requestCloseContainer(m_ContainerId);
        }
        hideWidget();
        Q_EMIT widgetClosed();
    });
}

void TContainerController::saveWidgetOptions()
{
    if (!m_pSidebarOptions) {
        return;
    }
    zarno::config::TContainersOptions Containers = m_pSidebarOptions->getContainersOptions();
    // Works on a copy of the whole map and writes it back through the setter. The index operator
    // creates the entry when this container has none yet, so the first save needs no special case,
    // and the entries of other containers are carried along unchanged.
    zarno::config::TSidebarWidgetOptions& Entry = Containers[m_ContainerId];
    Entry.contentHeight = maximizedContentHeight();
    Entry.contentMaximized = isMaximized();
    m_pSidebarOptions->setContainersOptions(Containers);
}

void TContainerController::removeThisContainersOptions()
{
    if (!m_pSidebarOptions) {
        return;
    }
    zarno::config::TContainersOptions Containers = m_pSidebarOptions->getContainersOptions();
    // The options are written back only if an entry was really erased, so a second call for the
    // same container has no effect.
    if (Containers.erase(m_ContainerId) != 0) {
        m_pSidebarOptions->setContainersOptions(Containers);
    }
}

void TContainerController::onWidgetOptionsChanged()
{
    if (!m_pSidebarOptions) {
        return;
    }
    const zarno::config::TContainersOptions& Containers = m_pSidebarOptions->getContainersOptions();
    const auto Found = Containers.find(m_ContainerId);
    // A container without a saved entry keeps its current height and state; nothing is reset to a
    // default.
    if (Found != Containers.end()) {
        setInitialContentHeightAndMaximized(Found->second.contentHeight, Found->second.contentMaximized);
    }
}

void TContainerController::onShowConfigurationMenu()
{
    guardedContainerCall("showing the view filters", [this] {
        const auto pMenu = TContextMenuController::instance();
        const auto pStorage = m_pGameSession ? m_pGameSession->getContainerStorage() : nullptr;
        if (!pMenu || !pStorage) {
            return;
        }
        // The menu object is shared through instance(), so entries from its last use have to go
        // first, and the signal makes the view drop them before new ones are added.
        pMenu->clearEntries();
        Q_EMIT pMenu->entriesChanged();
        const quint32 Current = pStorage->currentFilter(m_ContainerId);
        // The inner lambda runs long after this method has returned, so it holds the filter by
        // value. With this object as the connection's context, a click after the widget's
        // destruction reaches nothing.
        const auto addFilterEntry = [this, &pMenu, Current](const QString& Text, quint32 Filter) {
            TContextMenuEntryItem* pEntry = pMenu->addEntry(Text);
            pEntry->setCheckable(true);
            pEntry->setChecked(Current == Filter);
            connect(pEntry, &TContextMenuEntryItem::triggered, this, [this, Filter] { chooseViewFilter(Filter); });
        };
        addFilterEntry(qtTrId("inventory_store_inbox_filtername_all"), AllViewFilter);
        const auto pContainer = pStorage->container(m_ContainerId);
        const auto pOptions = pContainer ? pContainer->filterOptions() : nullptr;
        if (pOptions) {
            // Copied into a vector because the options are sorted by name, not by key. Byte order
            // puts "Zoo" before "armor", as 0x5A is below 0x61, and a name starting with an
            // accented letter after all plain ones. Equal names keep the order they had in the
            // options.
            std::vector<std::pair<quint32, QString>> Named(pOptions->begin(), pOptions->end());
            // Ordered by the names' UTF-8 bytes, as the server wrote them.
            std::stable_sort(Named.begin(), Named.end(),
                [](const auto& Left, const auto& Right) { return Left.second.toUtf8() < Right.second.toUtf8(); });
            // With the options 3 "Potions", 255 and 1 "Armor" the menu reads: all, Armor, Potions,
            // others. Entry 255 is left out of the loop because it would otherwise be sorted among
            // the names, and it is shown with a translated text instead of its own.
            for (const auto& Option : Named) {
                if (Option.first != OthersViewFilter) {
                    addFilterEntry(Option.second, Option.first);
                }
            }
            if (pOptions->count(OthersViewFilter) != 0) {
                addFilterEntry(qtTrId("inventory_store_inbox_filtername_others"), OthersViewFilter);
            }
        }
        pMenu->show();
    });
}

void TContainerController::chooseViewFilter(quint32 Filter)
{
    guardedContainerCall("choosing a view filter", [this, Filter] {
        const auto pStorage = m_pGameSession ? m_pGameSession->getContainerStorage() : nullptr;
        if (!pStorage) {
            return;
        }
        // The filter is stored before the update is requested, so whatever reads currentFilter
        // while handling that request already finds the new choice.
        pStorage->setCurrentFilter(m_ContainerId, Filter);
        if (const auto pHandler = m_pGameSession->getContainerProtocolMessageHandler()) {
            pHandler->requestUpdateContainer(m_ContainerId);
        }
    });
}

} // namespace zarno::gamewindow
