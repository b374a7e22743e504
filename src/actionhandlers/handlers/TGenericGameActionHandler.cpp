/*
 * Sorts incoming game actions by their type and answers them with a protocol record emitted as a
 * signal, a change of client options or stores, a written file, or a further signal such as
 * another game action. handleGameAction is the entry: it casts the action to the class its handler
 * expects and logs exceptions. A cast may give null, so the handlers that read their action check
 * it first. The context helper and the client options are used without a check and must be set,
 * while the container storage, the configuration manager and the file helper may be null.
 */
#include "actionhandlers/handlers/TGenericGameActionHandler.h"

#include "characterconfiguration/TCharacterConfigurationManager.h"
#include "config/EClientOption.h"
#include "config/TClientOptions.h"
#include "container/TContainerStorage.h"
#include "cyclopedia/analysers/TDamageInputStorage.h"
#include "cyclopedia/analysers/TGainWasteStorage.h"
#include "cyclopedia/analysers/THuntingSessionStorage.h"
#include "cyclopedia/analysers/TImpactStorage.h"
#include "cyclopedia/analysers/TItemTrackingStorage.h"
#include "cyclopedia/analysers/TProgressStorage.h"
#include "gameactions/EGameActionType.h"
#include "actionhandlers/InputLogging.h"
#include "gameactions/actions/objects/TGameActionBrowseField.h"
#include "gameactions/actions/client/TGameActionChangeCharacter.h"
#include "gameactions/actions/objects/TGameActionConfigureShowOffSocket.h"
#include "gameactions/actions/objects/TGameActionLook.h"
#include "gameactions/actions/objects/TGameActionMoveObject.h"
#include "gameactions/actions/objects/TGameActionMoveUp.h"
#include "gameactions/actions/objects/TGameActionOpen.h"
#include "gameactions/actions/client/TGameActionQuitGame.h"
#include "gameactions/actions/features/TGameActionRequestResourceBalance.h"
#include "gameactions/actions/objects/TGameActionRotate.h"
#include "gameactions/actions/chat/TGameActionAddTextMessage.h"
#include "gameactions/actions/client/TGameActionSaveJsonDocumentToFile.h"
#include "gameactions/actions/client/TGameActionSaveTextToFile.h"
#include "gameactions/actions/objects/TGameActionSmartClick.h"
#include "gameactions/actions/player/TGameActionTeleportToCoordinate.h"
#include "gameactions/actions/objects/TGameActionUse.h"
#include "gameactions/contexts/TGameActionContextHelper.h"
#include "gameactions/contexts/TLocationContainerWithSlotGameActionContext.h"
#include "gameactions/contexts/TLocationWorldMapCoordinateContext.h"
#include "protobuf/gameclient_features_metatypes.h"
#include "protobuf/gameclient_objects_trade_metatypes.h"
#include "protobuf/gameclient_progression_metatypes.h"
#include "protobuf/gameclient_session_metatypes.h"
#include "protobuf/map_base.pb.h"
#include "protobuf/payload_objects.pb.h"
#include "protocol/ProtocolEnumConverters.h"
#include "shared/io/TZarnoFileSystemHelper.h"
#include "shared/geometry/TWorldMapCoordinate.h"

#include "enumconversion/TEnumConversionTable.h"

#include <initializer_list>

namespace zarno::input {

namespace {

// Container id sent with a use that opens nothing; handleUseAction starts from it and replaces it
// for the two kinds of opening.
constexpr quint8 PLAIN_USE_CONTAINER_ID = 255;
// Amount handleMoveUpAction puts into its move, the largest number a quint8 can hold.
constexpr quint8 MOVE_UP_AMOUNT = 255;
// Slot number that handleMoveUpAction gives as the destination, together with the id of the
// container the object lies in.
constexpr int PARENT_CONTAINER_SLOT = 254;

using zarno::config::EClientOption;

// Fits each record type that has a position and an object field. The caller must name the type,
// since it cannot be deduced from the arguments. Look, use, wrap, rotate and the show-off socket
// share it, so a change here alters all of their records.
template <typename TMessage> TMessage genericObjectMessage(const zarno::protocol::TGameActionContextHelper& Helper,
    const std::shared_ptr<IGameActionContext>& pLocation, const std::shared_ptr<IGameActionContext>& pObject)
{
    TMessage Message;
    Helper.fillObjectPosition(pLocation, *Message.mutable_position());
    Helper.fillObjectIdentifier(pObject, *Message.mutable_object());
    return Message;
}

// Gives null for a null action and for one of another class, so an action whose type number does
// not match its class ends quietly in the null check of its handler.
template <typename TAction> std::shared_ptr<TAction> genericActionAs(const std::shared_ptr<IGameAction>& pAction)
{
    return std::dynamic_pointer_cast<TAction>(pAction);
}

// Stops at the first option that is on.
bool anyGenericOptionOn(const zarno::config::TClientOptions& Options, std::initializer_list<EClientOption> Ids)
{
    // An empty list gives false.
    for (const EClientOption Id : Ids) {
        if (Options.getBoolOption(Id)) {
            return true;
        }
    }
    return false;
}

void fillGenericCoordinate(const zarno::worldmap::TWorldMapCoordinate& Coordinate,
    zarno::protobuf::protocol::Coordinate& Record)
{
    // The casts make the parts unsigned: an int of -1 would become 4294967295.
    Record.set_x(static_cast<quint32>(Coordinate.x));
    Record.set_y(static_cast<quint32>(Coordinate.y));
    Record.set_z(static_cast<quint32>(Coordinate.z));
}

} // namespace

// Stores the shared objects without checking them or calling into them.
TGenericGameActionHandler::TGenericGameActionHandler(
    std::shared_ptr<zarno::container::TContainerStorage> pContainerStorage,
    std::shared_ptr<zarno::protocol::TGameActionContextHelper> pContextHelper,
    std::shared_ptr<zarno::config::TClientOptions> pClientOptions,
    std::shared_ptr<zarno::config::TCharacterConfigurationManager> pCharacterConfigurationManager,
    std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> pFileSystemHelper)
    : m_pContainerStorage(std::move(pContainerStorage))
    , m_pContextHelper(std::move(pContextHelper))
    , m_pClientOptions(std::move(pClientOptions))
    , m_pCharacterConfigurationManager(std::move(pCharacterConfigurationManager))
    , m_pFileSystemHelper(std::move(pFileSystemHelper))
{
}

TGenericGameActionHandler::~TGenericGameActionHandler() = default;

void TGenericGameActionHandler::handleGameAction(std::shared_ptr<IGameAction> pGameAction)
{
    if (!pGameAction) {
        return;
    }
    // Called by the router's signal: a failure is logged here and never reaches the event loop.
    try {
        // The type number picks the handler, and the cast in each case then confirms the class. A
        // new action type needs a case here as well as its handler.
        switch (pGameAction->type()) {
        // One handler serves all three, as their records differ just in the container id, which it
        // picks by looking at the type again.
        case GAMEACTION_Use:
        case GAMEACTION_Open:
        case GAMEACTION_OpenInNewWindow:
            handleUseAction(genericActionAs<TGameActionUse>(pGameAction));
            break;
        case GAMEACTION_Look:
            handleLookAction(genericActionAs<TGameActionLook>(pGameAction));
            break;
        case GAMEACTION_Wrap:
        case GAMEACTION_Unwrap:
            handleWrapAndUnwrapAction(genericActionAs<TGameActionUse>(pGameAction));
            break;
        case GAMEACTION_Rotate:
            handleRotateAction(genericActionAs<TGameActionRotate>(pGameAction));
            break;
        case GAMEACTION_ConfigureShowOffSocket:
            handleConfigureShowOffSocketAction(genericActionAs<TGameActionConfigureShowOffSocket>(pGameAction));
            break;
        case GAMEACTION_TeleportToCoordinate:
            handleTeleportToCoordinateAction(genericActionAs<TGameActionTeleportToCoordinate>(pGameAction));
            break;
        case GAMEACTION_BrowseField:
            handleBrowseFieldAction(genericActionAs<TGameActionBrowseField>(pGameAction));
            break;
        case GAMEACTION_MoveUp:
            handleMoveUpAction(genericActionAs<TGameActionMoveUp>(pGameAction));
            break;
        case GAMEACTION_QuitGame:
            handleQuitGameAction(genericActionAs<TGameActionQuitGame>(pGameAction));
            break;
        // The toggles take no argument: their type alone says what to do.
        case GAMEACTION_ToggleCreatureHudsVisible:
            handleToggleCreatureHudsVisibleGameAction();
            break;
        case GAMEACTION_ChangeCharacter:
            handleChangeCharacterAction(genericActionAs<TGameActionChangeCharacter>(pGameAction));
            break;
        case GAMEACTION_ToggleFpsLagIndicator:
            handleToggleFpsLagIndecatorGameAction();
            break;
        case GAMEACTION_ToggleFullscreen:
            handleToggleFullscreenAction();
            break;
        case GAMEACTION_SmartClick:
            // The click itself sends nothing. Its default action goes out by the signal instead of
            // straight to a handler here, so it may be of a type this switch does not list.
            if (const auto pSmartClick = genericActionAs<TGameActionSmartClick>(pGameAction)) {
                Q_EMIT publishGameAction(pSmartClick->defaultAction());
            }
            break;
        case GAMEACTION_RequestResourceBalance:
            handleRequestResourceBalanceAction(genericActionAs<TGameActionRequestResourceBalance>(pGameAction));
            break;
        case GAMEACTION_ResetHuntingSession:
            handleResetHuntingSessionAction();
            break;
        case GAMEACTION_SaveTextToFile:
            handleSaveTextToFile(genericActionAs<TGameActionSaveTextToFile>(pGameAction));
            break;
        case GAMEACTION_SaveJsonDocumentToFile:
            handleSaveJsonDocumentToFile(genericActionAs<TGameActionSaveJsonDocumentToFile>(pGameAction));
            break;
        case GAMEACTION_ToggleSound:
            handleToggleSoundGameAction();
            break;
        // Types not listed are passed over without a log entry.
        default:
            break;
        }
    } catch (const std::exception& Error) {
        qCWarning(lcInput).noquote() << "Game action" << pGameAction->type() << "failed:" << Error.what();
    }
}

void TGenericGameActionHandler::handleLookAction(std::shared_ptr<TGameActionLook> pAction)
{
    if (!pAction) {
        return;
    }
    Q_EMIT sendLook(genericObjectMessage<zarno::protobuf::protocol::GameclientMessageLook>(
        *m_pContextHelper, pAction->locationContext(), pAction->objectContext()));
}

void TGenericGameActionHandler::handleUseAction(std::shared_ptr<TGameActionUse> pAction)
{
    if (!pAction) {
        return;
    }
    // The record must be filled before the container id is chosen, because an open reads its id
    // from the position the helper has written here.
    auto Message = genericObjectMessage<zarno::protobuf::protocol::GameclientMessageUseObject>(
        *m_pContextHelper, pAction->locationContext(), pAction->objectContext());
    quint8 ContainerId = PLAIN_USE_CONTAINER_ID;
    // For an object lying in container 3 an open sends 3; for one whose position names no
    // container, such as one on the map, it sends 0. A plain use skips both branches and keeps
    // 255.
    if (pAction->type() == TGameActionOpen::Type) {
        // The opened container takes over the window of the one that holds it.
        ContainerId = Message.position().has_container()
                          ? static_cast<quint8>(Message.position().container().container_id())
                          : 0;
    } else if (pAction->type() == GAMEACTION_OpenInNewWindow) {
        // A separate window needs an id of its own, which the container storage hands out; without
        // a storage 0 is sent.
        ContainerId = m_pContainerStorage ? m_pContainerStorage->freeContainerId() : 0;
    }
    Message.set_container_id(ContainerId);
    Q_EMIT sendUseObject(Message);
}

void TGenericGameActionHandler::handleBrowseFieldAction(std::shared_ptr<TGameActionBrowseField> pAction)
{
    if (!pAction) {
        return;
    }
    const auto& pLocation = pAction->locationContext();
    // The pointer stays null unless the location exists, reports the map coordinate type and
    // really is of that class. A location inside a container therefore ends in the warning below.
    const auto* pCoordinateContext = pLocation && pLocation->contextType() == TLocationWorldMapCoordinateContext::ContextType
                                         ? dynamic_cast<const TLocationWorldMapCoordinateContext*>(pLocation.get())
                                         : nullptr;
    if (pCoordinateContext == nullptr) {
        // The logged type is -1 when there is no location at all, which tells that case from a
        // location of the wrong kind.
        qCWarning(lcInput) << "Browse field without a map coordinate; context type"
                           << (pLocation ? pLocation->contextType() : -1);
        return;
    }
    zarno::protobuf::protocol::GameclientMessageBrowseField Message;
    fillGenericCoordinate(pCoordinateContext->coordinate(), *Message.mutable_coordinate());
    Q_EMIT sendBrowseField(Message);
}

void TGenericGameActionHandler::handleMoveUpAction(std::shared_ptr<TGameActionMoveUp> pAction)
{
    if (!pAction) {
        return;
    }
    const auto& pLocation = pAction->locationContext();
    // The cast finds out whether the object lies in a container slot. The container id needed for
    // the destination comes from there, so any other location is refused.
    const auto* pSlot = pLocation ? dynamic_cast<const TLocationContainerWithSlotGameActionContext*>(pLocation.get())
                                  : nullptr;
    if (pSlot == nullptr) {
        qCWarning(lcInput) << "Move up from outside a container";
        return;
    }
    // Moving up is turned into an ordinary move: an object in container 2 gets container 2, slot
    // 254 as its destination, with amount 255. The move is published as a game action and not sent
    // as a record here, so it takes the same way as other moves from there on.
    auto pMove = std::make_shared<TGameActionMoveObject>(pLocation, pAction->objectContext(), MOVE_UP_AMOUNT);
    // The destination must be set before the move is published, as receivers get the same shared
    // object.
    pMove->setDestinationLocationContext(std::make_shared<TLocationContainerWithSlotGameActionContext>(
        pSlot->containerId(), PARENT_CONTAINER_SLOT, false, false));
    pMove->setConfirmed(false);
    Q_EMIT publishGameAction(pMove);
}

// Serves both directions with one toggle record. The record holds the position and the object and
// does not say whether wrapping or unwrapping was asked for, so the result depends on the state
// the object is in.
void TGenericGameActionHandler::handleWrapAndUnwrapAction(std::shared_ptr<TGameActionUse> pAction)
{
    if (!pAction) {
        return;
    }
    Q_EMIT sendToggleWrapState(genericObjectMessage<zarno::protobuf::protocol::GameclientMessageToggleWrapState>(
        *m_pContextHelper, pAction->locationContext(), pAction->objectContext()));
}

// Sends which object is meant and where it is; the settings of the socket are not part of this
// record.
void TGenericGameActionHandler::handleConfigureShowOffSocketAction(
    std::shared_ptr<TGameActionConfigureShowOffSocket> pAction)
{
    if (!pAction) {
        return;
    }
    Q_EMIT sendConfigureShowOffSocket(
        genericObjectMessage<zarno::protobuf::protocol::GameclientMessageConfigureShowOffSocket>(
            *m_pContextHelper, pAction->locationContext(), pAction->objectContext()));
}

// Names the object to turn and its place; no direction or angle goes with it.
void TGenericGameActionHandler::handleRotateAction(std::shared_ptr<TGameActionRotate> pAction)
{
    if (!pAction) {
        return;
    }
    Q_EMIT sendTurnObject(genericObjectMessage<zarno::protobuf::protocol::GameclientMessageTurnObject>(
        *m_pContextHelper, pAction->locationContext(), pAction->objectContext()));
}

// The argument has no name because nothing in it is read; even a null action from a failed cast
// still sends the quit record.
void TGenericGameActionHandler::handleQuitGameAction(std::shared_ptr<TGameActionQuitGame>)
{
    Q_EMIT sendQuitGame(zarno::protobuf::protocol::GameclientMessageQuitGame());
}

// Ignores its argument as well. It asks for the dialog by signal and sends no record itself, so
// nothing is told to the server at this point.
void TGenericGameActionHandler::handleChangeCharacterAction(std::shared_ptr<TGameActionChangeCharacter>)
{
    Q_EMIT showCharacterSelectionDialog();
}

void TGenericGameActionHandler::handleToggleFullscreenAction()
{
    // Works on a copy and hands the whole structure back, so the other window options keep their
    // values. Fullscreen is the borderless flag here: each call flips it.
    zarno::config::TClientWindowOptions Options = m_pClientOptions->getClientWindowOptions();
    Options.isBorderless = !Options.isBorderless;
    m_pClientOptions->setClientWindowOptions(Options);
}

void TGenericGameActionHandler::handleRequestResourceBalanceAction(
    std::shared_ptr<TGameActionRequestResourceBalance> pAction)
{
    if (!pAction) {
        return;
    }
    // Goes through the conversion table instead of casting the client's value directly, since the
    // two sides need not number the resources alike. The cast below merely gives the converted
    // number its enum type.
    const qint32 ProtocolValue = zarno::protocol::resourceKindTable().toProtocol(pAction->resourceType());
    zarno::protobuf::protocol::GameclientMessageRequestResourceBalance Message;
    Message.set_resource_type(static_cast<zarno::protobuf::protocol::EResource>(ProtocolValue));
    Q_EMIT sendRequestResourceBalance(Message);
}

void TGenericGameActionHandler::handleTeleportToCoordinateAction(std::shared_ptr<TGameActionTeleportToCoordinate> pAction)
{
    if (!pAction) {
        return;
    }
    zarno::protobuf::protocol::GameclientMessageTeleport Message;
    // The coordinate is part of the action itself, so no location context has to be examined as
    // for browsing a field.
    fillGenericCoordinate(pAction->coordinate(), *Message.mutable_coordinate());
    Q_EMIT sendTeleport(Message);
}

// Starts the analysers afresh, one store after the other. Each is fetched and tested on its own,
// so a store that is null is skipped and the ones after it are still reset.
void TGenericGameActionHandler::handleResetHuntingSessionAction()
{
    const auto& pManager = m_pCharacterConfigurationManager;
    if (!pManager) {
        return;
    }
    if (const auto pGainWaste = pManager->getGainWasteStorage()) {
        // Looted and wasted items are cleared by separate calls; leaving one out would carry its
        // old items into the new session.
        pGainWaste->resetLootedItems();
        pGainWaste->resetWastedItems();
    }
    if (const auto pImpact = pManager->getImpactStorage()) {
        pImpact->reset();
    }
    if (const auto pDamageInput = pManager->getDamageInputStorage()) {
        pDamageInput->reset();
    }
    if (const auto pHuntingSession = pManager->getHuntingSessionStorage()) {
        pHuntingSession->resetSession();
    }
    if (const auto pProgress = pManager->getProgressStorage()) {
        pProgress->reset();
    }
    if (const auto pItemTracking = pManager->getItemTrackingStorage()) {
        // Item tracking is not reset as a whole: just its recent loot drops are cleared.
        pItemTracking->clearRecentLootDrops();
    }
}

// Switches the displays above the player and the creatures with one action. Which switch moves
// depends on which side has something to show.
void TGenericGameActionHandler::handleToggleCreatureHudsVisibleGameAction()
{
    auto& Options = *m_pClientOptions;
    // A side has content when at least one of its four options is on. If neither side has any, no
    // branch below applies and both switches stay as they are.
    const bool PlayerHasContent = anyGenericOptionOn(Options, { zarno::config::playerShowName,
        zarno::config::playerShowHealth, zarno::config::playerShowMana, zarno::config::playerShowMarks });
    const bool CreatureHasContent = anyGenericOptionOn(Options, { zarno::config::creatureShowName,
        zarno::config::creatureShowHealth, zarno::config::creatureShowMarks, zarno::config::creatueShowNpcIcon });
    const bool PlayerHud = Options.getBoolOption(zarno::config::playerHudEnabled);
    const bool CreatureHud = Options.getBoolOption(zarno::config::creatureHudEnabled);
    // With just the player's name turned on and no creature option, this flips the player's switch
    // and leaves the creatures' alone, as changing that one would show no difference.
    if (PlayerHasContent && !CreatureHasContent) {
        Options.setBoolOption(zarno::config::playerHudEnabled, !PlayerHud);
    } else if (CreatureHasContent && !PlayerHasContent) {
        Options.setBoolOption(zarno::config::creatureHudEnabled, !CreatureHud);
    } else if (PlayerHasContent && CreatureHasContent) {
        // The cycle (on, on) -> (off, on) -> (on, off) -> (off, off) -> (on, on), the player's switch first.
        const bool NextPlayer = !PlayerHud;
        // The creatures' switch turns over just when the player's goes from off to on. From (off,
        // on) the player becomes on and the creatures off; from (on, off) the creatures keep off
        // and the player goes off, giving (off, off).
        const bool NextCreature = PlayerHud ? CreatureHud : !CreatureHud;
        if (NextPlayer != PlayerHud) {
            Options.setBoolOption(zarno::config::playerHudEnabled, NextPlayer);
        }
        // On the steps where the creatures' value stays the same the option is not written.
        if (NextCreature != CreatureHud) {
            Options.setBoolOption(zarno::config::creatureHudEnabled, NextCreature);
        }
    }
}

void TGenericGameActionHandler::publishSavedNotice(const QString& Notice)
{
    // An empty notice means that the file is saved without a message in the chat.
    if (!Notice.isEmpty()) {
        // A system message of the chat, in the colour of its message mode 30.
        Q_EMIT publishGameAction(std::make_shared<TGameActionAddTextMessage>(
            GAMEACTION_AddSystemTextMessage, Notice, QColor(240, 240, 240)));
    }
}

void TGenericGameActionHandler::handleSaveTextToFile(std::shared_ptr<TGameActionSaveTextToFile> pAction)
{
    if (!pAction || !m_pFileSystemHelper) {
        return;
    }
    // Caught here and not in handleGameAction, so that the log says it was the saving that failed.
    try {
        // The write comes before the notice: if it throws, the notice is skipped and the chat does
        // not report a file that was not saved.
        m_pFileSystemHelper->writeTextToFile(pAction->fileName(), pAction->text());
        publishSavedNotice(pAction->savedNotice());
    } catch (const std::exception& Error) {
        qCWarning(lcInput).noquote() << "Saving a text failed:" << Error.what();
    }
}

void TGenericGameActionHandler::handleSaveJsonDocumentToFile(std::shared_ptr<TGameActionSaveJsonDocumentToFile> pAction)
{
    // Without the file helper the request is dropped, with neither a log entry nor a notice.
    if (!pAction || !m_pFileSystemHelper) {
        return;
    }
    try {
        // Keeps the same order as for texts: write first, then the notice.
        m_pFileSystemHelper->writeJsonDocumentToFile(pAction->fileName(), pAction->document());
        publishSavedNotice(pAction->savedNotice());
    } catch (const std::exception& Error) {
        qCWarning(lcInput).noquote() << "Saving a JSON document failed:" << Error.what();
    }
}

void TGenericGameActionHandler::handleToggleSoundGameAction()
{
    auto& Options = *m_pClientOptions;
    // The second option remembers the volume while the sound is off, so that the next toggle can
    // bring it back.
    const int OldVolume = Options.getIntOption(zarno::config::soundMasterVolumeOld);
    const int Volume = Options.getIntOption(zarno::config::soundMasterVolume);
    // At volume 70 the first toggle stores 70 as the old volume and sets the master volume to 0;
    // the next one finds 0 and sets 70 again. The old volume is not cleared then.
    if (Volume != 0) {
        Options.setIntOption(zarno::config::soundMasterVolumeOld, Volume);
        Options.setIntOption(zarno::config::soundMasterVolume, 0);
    } else {
        Options.setIntOption(zarno::config::soundMasterVolume, OldVolume);
    }
}

void TGenericGameActionHandler::handleToggleFpsLagIndecatorGameAction()
{
    // Writes back the opposite of the stored value, so the option itself is the state and no copy
    // of it is kept here.
    m_pClientOptions->setBoolOption(
        zarno::config::showFpsLagIndicator, !m_pClientOptions->getBoolOption(zarno::config::showFpsLagIndicator));
}

} // namespace zarno::input

// The generated meta-object code passes the records by value, so it is compiled here, where they are complete.
#include "moc_TGenericGameActionHandler.cpp"
