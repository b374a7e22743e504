/*
 * Connects the chat console's QML item to the game session: it owns two channel views, the tab
 * model and the dialogs, and turns typed lines, tab clicks and console commands into game actions.
 * These leave through publishGameAction; handleGameAction takes in the ones meant for the console.
 * setGameSession must take down the old session before it attaches the new one, since the views,
 * the tabs and the saved channel list all read from it. Typed text runs through routeChatInput,
 * which has parseChatInput split it and returns what the input line shows next.
 */
#include "gamewindow/chat/TChatController.h"

#include "chat/EChatMode.h"
#include "chat/TChatGameActionProvider.h"
#include "chat/TChatModeManager.h"
#include "chat/TChatProtocolMessageHandler.h"
#include "gameactions/chat/TChannelIDChatChannelIdentifier.h"
#include "chat/channels/TChatChannel.h"
#include "chat/channels/TChatChannelStorage.h"
#include "chat/channels/TLootChannelIdentifier.h"
#include "config/TClientOptions.h"
#include "creatures/TCreature.h"
#include "game/session/TGameserverGameSession.h"
#include "gamewindow/GamewindowLogging.h"
#include "gamewindow/chat/TChatChannelController.h"
#include "gamewindow/chat/TChatChannelTabController.h"
#include "gamewindow/chat/TOpenChatChannelDialogController.h"
#include "worldmap/ContextMenuGameActions.h"
#include "gamewindow/shell/TContextMenuController.h"
#include "gamewindow/shell/TGenericEnterTextDialogController.h"
#include "gamewindow/shell/TMessageDialogController.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/chat/TGameActionChatChannel.h"
#include "gameactions/actions/chat/TGameActionExcludePlayerFromChatChannel.h"
#include "gameactions/actions/chat/TGameActionGetChatChannelList.h"
#include "gameactions/actions/chat/TGameActionInvitePlayerToChatChannel.h"
#include "chat/TGameActionSendChatMessage.h"
#include "chat/TGameActionSendChatMessageToNpc.h"
#include "chat/TGameActionSendChatMessageWithChannelID.h"
#include "chat/TGameActionSendChatMessageWithRecipient.h"
#include "chat/TGameActionSendChatMessageWithSpeechVolume.h"
#include "gameactions/actions/chat/TGameActionSetCurrentChatChannelInputText.h"
#include "gameactions/actions/chat/TGameActionVisibleChatChannel.h"
#include "gameactions/actions/client/TGameActionCopyTextToClipboard.h"
#include "gameactions/actions/client/TGameActionSetStatusLine.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "gameactions/actions/objects/TGameActionRecentlyTraded.h"
#include "input/keyboard/TMouseInputToGameActionMapper.h"
#include "player/TPlayerData.h"
#include "protocol/types/EChatmessageMode.h"
#include "sessioninterface/IGameSession.h"
#include "shared/io/TZarnoFileSystemHelper.h"
#include "shared/net/TZarnoUrlTools.h"
#include "shared/platform/IClockService.h"

#include <QColor>
#include <QDateTime>
#include <QLocale>
#include <QQmlEngine>

#include <algorithm>
#include <exception>
#include <utility>

namespace zarno::gamewindow {

using zarno::chat::TChatChannelIdentifierBase;

namespace {

// Used both to look up the mouse binding of a tab click and to show the context menu, so the two
// work in the same context.
constexpr int ConsoleTabInteractionContext = 4;
constexpr int ConsoleModerationNameLength = 29;
// Numbered channels up to this id are the public ones worth reopening after the next login.
constexpr int ConsoleStoredChannelMaxId = 9;
// Order of the entries in a tab's context menu. Opposite actions such as mute and unmute are
// neighbours, so whichever is offered takes the same place.
const std::vector<int> ConsoleTabMenuOrder { input::GAMEACTION_InviteToVisibleChatChannel,
    input::GAMEACTION_ExcludeFromVisibleChatChannel, input::GAMEACTION_ContextMenuSeparator,
    input::GAMEACTION_GetGuildMessage, input::GAMEACTION_ShowJoinLeaveMessages, input::GAMEACTION_HideJoinLeaveMessages,
    input::GAMEACTION_ContextMenuSeparator, input::GAMEACTION_CloseChatChannel, input::GAMEACTION_ShowServerMessages,
    input::GAMEACTION_HideServerMessages, input::GAMEACTION_ContextMenuSeparator, input::GAMEACTION_ShowAsSecondaryChat,
    input::GAMEACTION_HideAsSecondaryChat, input::GAMEACTION_SelectAsSecondaryChat,
    input::GAMEACTION_ContextMenuSeparator, input::GAMEACTION_MuteChatChannel, input::GAMEACTION_UnmuteChatChannel,
    input::GAMEACTION_ContextMenuSeparator, input::GAMEACTION_SaveChatChannel, input::GAMEACTION_ClearChatChannel };

// Local chat and the server log are exempt from closing and from toggling the server log
// subscription. Null gives false, so callers test for null themselves.
bool isFixedConsoleChannel(const std::shared_ptr<TChatChannelIdentifierBase>& pIdentifier)
{
    return pIdentifier
        && (pIdentifier->kind() == zarno::chat::EChatChannelKind::LocalChat
            || pIdentifier->kind() == zarno::chat::EChatChannelKind::ServerLog);
}

// 0 is also the answer for no channel and for a channel without a number, so callers check the
// kind before they use the id.
quint16 consoleChannelId(const std::shared_ptr<TChatChannelIdentifierBase>& pIdentifier)
{
    if (!pIdentifier || pIdentifier->kind() != zarno::chat::TChannelIDChatChannelIdentifier::Kind)
        return 0;
    return static_cast<const zarno::chat::TChannelIDChatChannelIdentifier&>(*pIdentifier).channelId();
}

} // namespace

// A history limit of 0 is raised to 1, because addEntryToChatInputHistory removes the oldest line
// before it adds one and would otherwise pop from an empty list.
TChatController::TChatController(quint32 MaxChatInputHistoryLength, QQuickItem* pDialogPlaceholder,
    QQuickItem* pChatItem, QQmlEngine* pQmlEngine, std::shared_ptr<zarno::config::TClientOptions> pClientOptions,
    std::shared_ptr<zarno::input::TMouseInputToGameActionMapper> pMouseInputToGameActionMapper,
    std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> pFileSystemHelper,
    std::shared_ptr<::shared::IClockService> pClockService, std::shared_ptr<zarno::shared::TZarnoUrlTools> pUrlTools,
    std::shared_ptr<zarno::chat::TChatModeManager> pChatModeManager)
    : m_MaxChatInputHistoryLength(std::max<quint32>(1, MaxChatInputHistoryLength))
    , m_pDialogPlaceholder(pDialogPlaceholder)
    , m_pChatItem(pChatItem)
    , m_pQmlEngine(pQmlEngine)
    , m_pClientOptions(std::move(pClientOptions))
    , m_pMouseInputToGameActionMapper(std::move(pMouseInputToGameActionMapper))
    , m_pFileSystemHelper(std::move(pFileSystemHelper))
    , m_pClockService(std::move(pClockService))
    , m_pUrlTools(std::move(pUrlTools))
    , m_pChatModeManager(std::move(pChatModeManager))
{
    // The members are passed on, since the parameters were moved from above. The numbers 0 and 1
    // match those viewOfIndex uses, and this object deletes the children as their parent.
    m_pPrimaryView = new TChatChannelController(m_pClientOptions, m_pMouseInputToGameActionMapper, 0, this);
    m_pSecondaryView = new TChatChannelController(m_pClientOptions, m_pMouseInputToGameActionMapper, 1, this);
    m_pTabModel = new TChatChannelTabController(this);
    m_pOpenChannelDialog = new TOpenChatChannelDialogController(m_pQmlEngine, m_pDialogPlaceholder, this);
    m_pInviteDialog = new TGenericEnterTextDialogController(qtTrId("chat_invite_player_caption"),
        qtTrId("chat_enter_character_name"), ConsoleModerationNameLength, m_pQmlEngine, m_pDialogPlaceholder, this);
    m_pExcludeDialog = new TGenericEnterTextDialogController(qtTrId("chat_exclude_player_caption"),
        qtTrId("chat_enter_character_name"), ConsoleModerationNameLength, m_pQmlEngine, m_pDialogPlaceholder, this);
    m_pMessageDialog = new TMessageDialogController(m_pQmlEngine, m_pDialogPlaceholder, this);
    // Started for each attached session; when it fires, newly opened tabs may take the focus.
    m_TabFocusTimer.setSingleShot(true);
    m_TabFocusTimer.setInterval(TabFocusDelayMilliseconds);
    for (QTimer* pTimer : {&m_IgnoreFlashTimer, &m_ExivaFlashTimer}) {
        pTimer->setSingleShot(true);
        pTimer->setInterval(FlashMilliseconds);
    }

    setItemProperty("chatController", QVariant::fromValue<QObject*>(this));
    setItemProperty("chatChannelModel", QVariant::fromValue<QObject*>(m_pPrimaryView));
    setItemProperty("chatChannelTabModel", QVariant::fromValue<QObject*>(m_pTabModel));
    // String-based connects are used because the receiving functions belong to the QML document
    // and have no C++ address.
    connectToChatItem(this, SIGNAL(selectAllChatInput()), "onSelectAllChatInput()");
    connectToChatItem(m_pPrimaryView, SIGNAL(scrollViewToEnd()), "onTriggerScrollChatListToEnd()");
    connectToChatItem(m_pSecondaryView, SIGNAL(scrollViewToEnd()), "onTriggerScrollSecondaryChatListToEnd()");
    for (TChatChannelController* pView : {m_pPrimaryView, m_pSecondaryView}) {
        connect(pView, &TChatChannelController::requestCloseChannel, this, &TChatController::onRequestCloseChannel);
        connect(pView, &TChatChannelController::requestSubscribeToServerLog, this,
            &TChatController::onRequestSubscribeToServerLog);
        connect(pView, &TChatChannelController::publishGameAction, this, &TChatController::publishGameAction);
    }
    connect(m_pOpenChannelDialog, &TOpenChatChannelDialogController::requestOpenChanel, this,
        &TChatController::onRequestOpenChanel);
    connect(m_pTabModel, &TChatChannelTabController::chatChannelTabClicked, this,
        &TChatController::onChatChannelTabClicked);
    connect(m_pInviteDialog, &TGenericEnterTextDialogController::textEntered, this,
        &TChatController::onPlayerNameToInviteToChatChannelReceived);
    connect(m_pExcludeDialog, &TGenericEnterTextDialogController::textEntered, this,
        &TChatController::onPlayerNameToExcludeFromChatChannelReceived);
    connect(m_pMessageDialog, &TMessageDialogController::acceptClicked, this, &TChatController::closeMessageDialog);
    if (m_pChatModeManager) {
        connect(m_pChatModeManager.get(), &zarno::chat::TChatModeManager::chatModeChanged, this,
            &TChatController::chatModeChanged);
    }
    connect(&m_TabFocusTimer, &QTimer::timeout, this, [this] { m_pTabModel->setFocusNewTabs(true); });
    connect(&m_IgnoreFlashTimer, &QTimer::timeout, this,
        [this] { lowerFlash(m_MessageIgnoredFlash, &TChatController::messageIgnoredFlashChanged); });
    connect(&m_ExivaFlashTimer, &QTimer::timeout, this,
        [this] { lowerFlash(m_ExivaSuppressedFlash, &TChatController::exivaSuppressedFlashChanged); });

    // Restores the stored on or off choice; saveOpenChannels writes it back.
    if (m_pChatModeManager && m_pClientOptions) {
        m_pChatModeManager->setChatMode(
            m_pClientOptions->getChatOptions().chatModeOn ? zarno::chat::CHAT_ON : zarno::chat::CHAT_OFF);
    }
}

TChatController::~TChatController()
{
    // An exception leaving a destructor ends the program, so a failed save is just logged.
    try {
        saveOpenChannels();
    } catch (const std::exception& Error) {
        qCWarning(lcGamewindow) << "The open chat channels could not be stored:" << Error.what();
    }
    // The models are children of this object and are deleted after this body, so the item must let
    // go of them first.
    for (const char* pName : {"chatChannelTabModel", "chatChannelModel", "secondaryChatChannelModel", "chatController"})
        setItemProperty(pName, QVariant::fromValue<QObject*>(nullptr));
}

void TChatController::connectToChatItem(QObject* pSender, const char* pSignal, const char* pFunction)
{
    // The console document names these functions; an item without them (a placeholder) gets no connection.
    if (!m_pChatItem || m_pChatItem->metaObject()->indexOfMethod(pFunction) < 0)
        return;
    // The leading 1 is what Qt's SLOT macro puts in front of a function signature; connect does
    // not accept a slot string without it.
    connect(pSender, pSignal, m_pChatItem, QByteArray("1").append(pFunction).constData());
}

void TChatController::setItemProperty(const char* pName, const QVariant& Value)
{
    if (m_pChatItem)
        m_pChatItem->setProperty(pName, Value);
}

QVariant TChatController::itemProperty(const char* pName) const
{
    return m_pChatItem ? m_pChatItem->property(pName) : QVariant();
}

bool TChatController::exivaOptionsAvailable() const
{
    // World type 1 is the optional-PvP world, the only one whose players choose who may exiva them.
    return m_pGameSession && m_pGameSession->getWorldType() == 1;
}

int TChatController::chatMode() const
{
    return m_pChatModeManager ? static_cast<int>(m_pChatModeManager->chatMode()) : 0;
}

void TChatController::setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    // Runs first because the old channel's shown-in-secondary flag has to be reset while the view
    // still holds it.
    hideSecondary();
    // Has to come before the tabs are emptied and m_pGameSession is replaced, as it reads both.
    saveOpenChannels();
    m_pMessageDialog->closeDialog();
    m_pOpenChannelDialog->closeDialog();
    m_pInviteDialog->closeDialog();
    // A name typed for the old session's channel must not act on the new session.
    m_pExcludeDialog->closeDialog();
    m_pModerationTarget.reset();
    m_InputHistory.clear();
    m_InputHistoryPosition = 0;
    setItemProperty("currentChatInput", QString());

    // Cut before setChannelStorage(nullptr), whose change of the current channel would otherwise
    // call attachPrimaryView.
    for (const auto& Connection : m_SessionConnections)
        disconnect(Connection);
    m_SessionConnections.clear();
    m_pPrimaryView->setChannel(nullptr);
    m_pSecondaryView->setChannel(nullptr);
    m_pTabModel->setChannelStorage(nullptr);
    // Off until the timer fires, so that channels opening right after the start do not take the
    // focus from each other.
    m_pTabModel->setFocusNewTabs(false);
    m_TabFocusTimer.stop();
    m_pProtocolHandler.reset();
    m_pChannelStorage.reset();

    m_pGameSession = std::move(pGameSession);
    const auto pStorage = m_pGameSession ? m_pGameSession->getChatChannelStorage() : nullptr;
    const auto pHandler = m_pGameSession ? m_pGameSession->getChatProtocolMessageHandler() : nullptr;
    // Both are needed: a session that lacks either one gets no tabs and no channel, though the
    // views still receive it below.
    if (pStorage && pHandler) {
        m_pChannelStorage = pStorage;
        m_pProtocolHandler = pHandler;
        m_pTabModel->setChannelStorage(m_pChannelStorage);
        // The first tab became current before the connection below existed, so the primary view is
        // attached by hand.
        attachPrimaryView(currentIdentifier());
        // These depend on the session's objects and are kept so that the next setGameSession can
        // cut them; the constructor's connections last as long as the controller.
        m_SessionConnections = {
            connect(m_pTabModel, &TChatChannelTabController::currentChatChannelChanged, this,
                [this](std::shared_ptr<TChatChannelIdentifierBase> pIdentifier) { attachPrimaryView(pIdentifier); }),
            connect(m_pChannelStorage.get(), &zarno::chat::TChatChannelStorage::chatChannelRemoved, this,
                &TChatController::onChatChannelRemoved),
            connect(m_pProtocolHandler.get(), &zarno::chat::TChatProtocolMessageHandler::currentlyAvailableChannels,
                m_pOpenChannelDialog,
                [this](zarno::chat::TChatChannelIdentifierList Channels) {
                    m_pOpenChannelDialog->showChannels(Channels);
                }),
            connect(m_pGameSession.get(), &zarno::game::IGameSession::gameLoginSuccessful, this,
                &TChatController::openChannelsFromConfig),
            connect(m_pGameSession.get(), &zarno::game::IGameSession::worldTypeSet, this,
                &TChatController::exivaOptionsAvailableChanged),
        };
        m_TabFocusTimer.start();
    } else {
        // Without a session nothing has been restored, so saveOpenChannels stays blocked until
        // openChannelsFromConfig has run again.
        m_ChannelsRestored = false;
    }
    m_pPrimaryView->setGameSession(m_pGameSession);
    m_pSecondaryView->setGameSession(m_pGameSession);
    Q_EMIT exivaOptionsAvailableChanged();
}

std::shared_ptr<TChatChannelIdentifierBase> TChatController::currentIdentifier() const
{
    // Null while no tab is current, since identifierOfRow answers -1 with null.
    return m_pTabModel->identifierOfRow(m_pTabModel->currentRowId());
}

void TChatController::attachPrimaryView(const std::shared_ptr<TChatChannelIdentifierBase>& pIdentifier)
{
    // Without an identifier or a storage the view is emptied, so it does not go on showing the
    // last channel.
    m_pPrimaryView->setChannel(
        m_pChannelStorage && pIdentifier ? m_pChannelStorage->channelByIdentifier(pIdentifier) : nullptr);
}

TChatChannelController* TChatController::viewOfIndex(int ViewIndex) const
{
    // Any index other than 1 means the primary view, so an unexpected number still yields a view.
    return ViewIndex == 1 ? m_pSecondaryView : m_pPrimaryView;
}

void TChatController::publish(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    Q_EMIT publishGameAction(std::move(pGameAction));
}

void TChatController::publishChannelAction(int Type, std::shared_ptr<TChatChannelIdentifierBase> pIdentifier)
{
    publish(std::make_shared<zarno::input::TGameActionChatChannel>(Type, std::move(pIdentifier)));
}

void TChatController::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    try {
        // A null action never gets past this test, which is why the handler below may call type()
        // on it.
        if (pGameAction)
            handleGameActionOrThrow(pGameAction);
    } catch (const std::exception& Error) {
        qCWarning(lcGamewindow) << "A chat console action of type" << pGameAction->type()
                                << "failed:" << Error.what();
    }
}

void TChatController::handleGameActionOrThrow(const std::shared_ptr<zarno::input::IGameAction>& pGameAction)
{
    // An action counts only if its class fits its type: a case that needs a channel or a view
    // number does nothing when the cast gave null.
    const auto pChannelAction = std::dynamic_pointer_cast<zarno::input::TGameActionChatChannel>(pGameAction);
    const auto pVisible = std::dynamic_pointer_cast<zarno::input::TGameActionVisibleChatChannel>(pGameAction);
    switch (pGameAction->type()) {
    case zarno::input::GAMEACTION_CloseCurrentChatChannel: {
        const auto pCurrent = currentIdentifier();
        // Asks for the close by an action that names the channel and does not touch the tab; the
        // tab goes when the storage reports the removal.
        if (pCurrent && !isFixedConsoleChannel(pCurrent))
            publishChannelAction(zarno::input::GAMEACTION_CloseChatChannel, pCurrent);
        break;
    }
    case zarno::input::GAMEACTION_ShowAsSecondaryChat:
    case zarno::input::GAMEACTION_SelectAsSecondaryChat:
        if (pChannelAction)
            showSecondary(pChannelAction->channel());
        break;
    case zarno::input::GAMEACTION_HideAsSecondaryChat:
        hideSecondary();
        break;
    case zarno::input::GAMEACTION_ToggleServerLogSubscriptionInCurrentChatChannel: {
        const auto pCurrent = currentIdentifier();
        const auto pChannel = pCurrent && !isFixedConsoleChannel(pCurrent) && m_pGameSession && m_pChannelStorage
            ? m_pChannelStorage->channelByIdentifier(pCurrent)
            : nullptr;
        // Publishes the opposite of the present state: a subscribed channel gets
        // GAMEACTION_HideServerMessages.
        if (pChannel) {
            publishChannelAction(pChannel->isSubscribedToServerLog() ? zarno::input::GAMEACTION_HideServerMessages
                                                                     : zarno::input::GAMEACTION_ShowServerMessages,
                pCurrent);
        }
        break;
    }
    case zarno::input::GAMEACTION_SaveChatChannel:
        // flag() carries the number of the view here, as viewOfIndex reads it.
        if (pVisible)
            saveChannelToFile(pVisible->flag());
        break;
    case zarno::input::GAMEACTION_SelectAllInChatChannel:
        if (pVisible)
            viewOfIndex(pVisible->flag())->selectAll();
        break;
    case zarno::input::GAMEACTION_PressEnterInChat:
        sendInputLineFromItem();
        break;
    case zarno::input::GAMEACTION_SetCurrentChatChannelInputText:
        if (const auto pSet = std::dynamic_pointer_cast<zarno::input::TGameActionSetCurrentChatChannelInputText>(pGameAction)) {
            // Sending at once uses volume 0, which means say, and a plain line marked as a spell
            // goes to local chat whatever tab is open. The returned address is dropped and the
            // line emptied. Otherwise the text just waits in the input line.
            if (pSet->sendAutomatically()) {
                routeChatInput(pSet->text(), 0, pSet->spell());
                setItemProperty("currentChatInput", QString());
            } else {
                setItemProperty("currentChatInput", pSet->text());
            }
        }
        break;
    case zarno::input::GAMEACTION_InviteToVisibleChatChannel:
    case zarno::input::GAMEACTION_ExcludeFromVisibleChatChannel:
        if (pVisible)
            openModerationDialog(
                pVisible->flag(), pGameAction->type() == zarno::input::GAMEACTION_InviteToVisibleChatChannel);
        break;
    case zarno::input::GAMEACTION_DisplayNextChatChannelTab:
        m_pTabModel->onMakeNextChannelCurrent();
        break;
    case zarno::input::GAMEACTION_DisplayPreviousChatChannelTab:
        m_pTabModel->onMakePreviousChannelCurrent();
        break;
    case zarno::input::GAMEACTION_SelectAllText:
        // Only an empty input line lets the command select the channel's text. Otherwise the
        // view's selection is restarted at 0, 0 and the item is asked to select its input.
        if (!itemProperty("currentChatInput").toString().isEmpty()) {
            m_pPrimaryView->startNewSelection(0, 0);
            Q_EMIT selectAllChatInput();
        } else {
            m_pPrimaryView->selectAll();
        }
        break;
    case zarno::input::GAMEACTION_RequestCopySelectedTextToClipboard:
        copySelection();
        break;
    case zarno::input::GAMEACTION_RecentlyTraded:
        if (const auto pTraded = std::dynamic_pointer_cast<zarno::input::TGameActionRecentlyTraded>(pGameAction))
            showNotice(qtTrId("recently_traded_titel"), qtTrId("recently_traded_text").arg(pTraded->name()));
        break;
    case zarno::input::GAMEACTION_ExivaSuppressed:
        onExivaSuppressed();
        break;
    default:
        break;
    }
}

void TChatController::showSecondary(const std::shared_ptr<TChatChannelIdentifierBase>& pIdentifier)
{
    // Whatever was shown is released first, so its flag does not stay set. A null or unknown
    // channel thus just closes the second view.
    hideSecondary();
    if (!m_pGameSession || !pIdentifier || !m_pChannelStorage)
        return;
    const auto pChannel = m_pChannelStorage->channelByIdentifier(pIdentifier);
    if (!pChannel)
        return;
    m_pSecondaryView->setChannel(pChannel);
    pChannel->setShownInSecondaryView(true);
    if (const auto pTab = m_pTabModel->tabOfRow(m_pTabModel->rowOfIdentifier(pIdentifier))) {
        // clearHighlight is needed here, as setHighlight(NONE) leaves a flash or unread mark
        // standing. The current tab keeps its mark.
        if (pTab->highlight() != CURRENT)
            pTab->clearHighlight();
    }
    // Set last, so the item finds the channel already in place when its second view appears.
    setItemProperty("secondaryChatChannelModel", QVariant::fromValue<QObject*>(m_pSecondaryView));
}

// May be called when nothing is shown. The item loses the model before the view loses its channel,
// and the flag is reset while the channel is still at hand; from then on new lines flash its tab
// again.
void TChatController::hideSecondary()
{
    setItemProperty("secondaryChatChannelModel", QVariant::fromValue<QObject*>(nullptr));
    if (const auto pChannel = m_pSecondaryView->channel()) {
        pChannel->setShownInSecondaryView(false);
        m_pSecondaryView->setChannel(nullptr);
    }
}

void TChatController::onSelectTabAsSecondaryChannel(int RowId)
{
    // A row without a tab gives null and so closes the second view.
    showSecondary(m_pTabModel->identifierOfRow(RowId));
}

void TChatController::onChatChannelRemoved(std::shared_ptr<TChatChannelIdentifierBase> pIdentifier)
{
    const auto pShown = m_pSecondaryView->channel();
    if (pShown && pShown->identifier() == pIdentifier)
        hideSecondary();
}

// Turns a channel name into a single file name by replacing separators: a/b becomes a_b, and ..,
// which would name the parent directory, becomes __. A name of nothing but blanks becomes chat;
// other names keep their outer blanks, as trimming is used just for the test.
QString TChatController::safeChatLogFileName(const QString& ChannelName)
{
    QString Name = ChannelName;
    for (QChar& Character : Name) {
        if (Character == QLatin1Char('/') || Character == QLatin1Char('\\') || Character == QChar(0))
            Character = QLatin1Char('_');
    }
    if (Name == QLatin1String(".") || Name == QLatin1String(".."))
        Name = QString(Name.length(), QLatin1Char('_'));
    return Name.trimmed().isEmpty() ? QStringLiteral("chat") : Name;
}

void TChatController::saveChannelToFile(int ViewIndex)
{
    const auto pChannel = viewOfIndex(ViewIndex)->channel();
    if (!pChannel || !m_pFileSystemHelper)
        return;
    const QString Name = pChannel->identifier() ? pChannel->identifier()->displayName() : QString();
    // The time is read once, so the file header and the server log entry agree.
    const QDateTime Now = m_pClockService ? m_pClockService->currentDateTime() : QDateTime::currentDateTime();
    // A fixed locale keeps the date text the same whatever language the client runs in.
    const QString Stamp = QLocale(QLocale::English, QLocale::UnitedStates).toString(Now, "ddd MMM dd hh:mm:ss yyyy");
    const QString Header = QStringLiteral("\n") + qtTrId("chat_save_contents").arg(Name, Stamp);
    const QString Body = viewOfIndex(ViewIndex)->wholeText();
    const QString FileName = safeChatLogFileName(Name);
    // arg with two values fills both places in one pass, so a %1 or %2 inside the chat text stays
    // as it is.
    const QString Written = m_pFileSystemHelper->appendToLogTextFile(FileName, QStringLiteral("%1\n%2").arg(Header, Body));
    if (Written.isEmpty()) {
        // No confirmation: a save that did not happen must not read as done.
        qCWarning(lcGamewindow) << "A chat channel could not be saved to"
                                << m_pFileSystemHelper->getLogTextFilePath(FileName);
        return;
    }
    if (m_pGameSession && m_pChannelStorage) {
        m_pChannelStorage->addServerLogEntry(Now,
            zarno::chat::chatMessageModeColor(static_cast<zarno::chat::EChatmessageMode>(30)),
            qtTrId("chat_append_contents").arg(Name, Written));
    }
}

// Takes the first selection that is not empty, in the order input line, primary view, secondary
// view, so one command never copies two texts.
void TChatController::copySelection()
{
    const QString InputSelection = itemProperty("currentChatInputselectedText").toString();
    if (!InputSelection.isEmpty()) {
        publish(std::make_shared<zarno::input::TGameActionCopyTextToClipboard>(
            input::GAMEACTION_CopyTextToClipboard, InputSelection));
    } else if (!m_pPrimaryView->isSelectionEmpty()) {
        m_pPrimaryView->copySelection();
    } else if (!m_pSecondaryView->isSelectionEmpty()) {
        m_pSecondaryView->copySelection();
    }
}

void TChatController::showNotice(const QString& Caption, const QString& Text)
{
    m_pMessageDialog->showMessage(Caption, Text, okMessageDialogButtons());
}

void TChatController::closeMessageDialog()
{
    m_pMessageDialog->closeDialog();
}

// Runs after a login. Channels are not opened here but requested by actions, one per stored id and
// then one for the loot channel.
void TChatController::openChannelsFromConfig()
{
    if (!m_pClientOptions)
        return;
    const auto Options = m_pClientOptions->getChatOptions();
    for (const auto ChannelId : Options.openChannels) {
        publishChannelAction(zarno::input::GAMEACTION_OpenChatChannel,
            std::make_shared<zarno::chat::TChannelIDChatChannelIdentifier>(ChannelId, QStringLiteral("Channel to open")));
    }
    if (Options.lootChannelOpen)
        publishChannelAction(zarno::input::GAMEACTION_OpenChatChannel, std::make_shared<zarno::chat::TLootChannelIdentifier>());
    // Set only after the stored list has been read; from here on saveOpenChannels may overwrite
    // it.
    m_ChannelsRestored = true;
}

// Stores ids in the present tab order, so a reordered tab bar is requested in that order after the
// next login. With tabs of ids 3 and 12 and the loot channel, openChannels becomes {3} and
// lootChannelOpen true.
void TChatController::saveOpenChannels()
{
    // Before the stored channels were restored the tab list is incomplete, and saving it would
    // lose them.
    if (!m_pGameSession || !m_ChannelsRestored || !m_pClientOptions)
        return;
    zarno::config::TChatOptions Options;
    for (int Row = 0; Row < m_pTabModel->rowCount(); ++Row) {
        const auto pIdentifier = m_pTabModel->identifierOfRow(Row);
        const quint16 Id = consoleChannelId(pIdentifier);
        if (pIdentifier->kind() == zarno::chat::TChannelIDChatChannelIdentifier::Kind && Id <= ConsoleStoredChannelMaxId)
            Options.openChannels.push_back(Id);
        Options.lootChannelOpen = Options.lootChannelOpen || pIdentifier->kind() == zarno::chat::TLootChannelIdentifier::Kind;
    }
    Options.chatModeOn = chatMode() == zarno::chat::CHAT_ON;
    m_pClientOptions->setChatOptions(Options);
}

// The provider names the actions a channel offers, and the mapper picks the first one bound to
// this button and these modifiers. An ordinary action is published; GAMEACTION_ContextMenu instead
// opens a menu of the offered ones.
void TChatController::onChatChannelTabClicked(std::shared_ptr<TChatChannelIdentifierBase> pIdentifier,
    Qt::MouseButton MouseButton, Qt::KeyboardModifiers KeyboardModifiers)
{
    // Qt does not support exceptions that leave a slot, so they end here.
    try {
        const auto pProvider = m_pGameSession ? m_pGameSession->getChatGameActionProvider() : nullptr;
        if (!pProvider || !m_pMouseInputToGameActionMapper)
            return;
        const auto Offered = pProvider->gameActionsForChatChannel(pIdentifier);
        const auto pAction = m_pMouseInputToGameActionMapper->firstAvailableMouseBoundAction(
            ConsoleTabInteractionContext, static_cast<int>(MouseButton), static_cast<int>(KeyboardModifiers), Offered);
        if (!pAction)
            return;
        if (pAction->type() != input::GAMEACTION_ContextMenu) {
            publish(pAction);
            return;
        }
        TGameActionList Menu;
        // Without a channel, as on a click into an empty secondary view, the menu offers nothing
        // but the choice of a channel for it.
        if (pIdentifier) {
            Menu = orderGameActionsForContextMenu(Offered, ConsoleTabMenuOrder);
        } else {
            for (const auto& pOffered : Offered) {
                if (pOffered->type() == zarno::input::GAMEACTION_SelectAsSecondaryChat)
                    Menu.push_back(pOffered);
            }
        }
        const auto pMenu = TContextMenuController::instance();
        if (!Menu.empty() && pMenu)
            pMenu->showForGameActionProvider(Menu, ConsoleTabInteractionContext, m_pMouseInputToGameActionMapper);
    } catch (const std::exception& Error) {
        qCWarning(lcGamewindow) << "A click on a chat tab failed:" << Error.what();
    }
}

void TChatController::onSecondaryChannelClicked(int MouseButtonRaw, int KeyboardModifiersRaw)
{
    const auto pChannel = m_pSecondaryView->channel();
    onChatChannelTabClicked(pChannel ? pChannel->identifier() : nullptr, static_cast<Qt::MouseButton>(MouseButtonRaw),
        Qt::KeyboardModifiers(KeyboardModifiersRaw));
}

void TChatController::openModerationDialog(int ViewIndex, bool Invite)
{
    const auto pChannel = viewOfIndex(ViewIndex)->channel();
    if (!pChannel)
        return;
    // The target is fixed when the dialog opens, because the view may show another channel by the
    // time a name is entered.
    m_pModerationTarget = pChannel->identifier();
    (Invite ? m_pInviteDialog : m_pExcludeDialog)->showWithText(QString());
}

void TChatController::answerModeration(const QString& PlayerName, bool Invite)
{
    // Taking the target out makes it good for one answer; a second one finds null and does
    // nothing.
    const auto pTarget = std::exchange(m_pModerationTarget, nullptr);
    // The actions below address a channel by number, so other kinds are left out.
    if (!pTarget || pTarget->kind() != zarno::chat::TChannelIDChatChannelIdentifier::Kind)
        return;
    const quint16 Id = consoleChannelId(pTarget);
    if (Invite)
        publish(std::make_shared<zarno::input::TGameActionInvitePlayerToChatChannel>(Id, PlayerName));
    else
        publish(std::make_shared<zarno::input::TGameActionExcludePlayerFromChatChannel>(Id, PlayerName));
}

void TChatController::onPlayerNameToInviteToChatChannelReceived(QString PlayerName)
{
    answerModeration(PlayerName, true);
}

void TChatController::onPlayerNameToExcludeFromChatChannelReceived(QString PlayerName)
{
    answerModeration(PlayerName, false);
}

void TChatController::onRequestOpenChanel(std::shared_ptr<TChatChannelIdentifierBase> pChannelToOpen)
{
    publishChannelAction(zarno::input::GAMEACTION_OpenChatChannel, std::move(pChannelToOpen));
}

void TChatController::onRequestCloseChannel(std::shared_ptr<TChatChannelIdentifierBase> pChannelToClose)
{
    publishChannelAction(zarno::input::GAMEACTION_CloseChatChannel, std::move(pChannelToClose));
}

void TChatController::onRequestSubscribeToServerLog(
    bool Subscribe, std::shared_ptr<TChatChannelIdentifierBase> pChannelToClose)
{
    // The identifier names the channel whose subscription changes; it is not closed.
    publishChannelAction(
        Subscribe ? zarno::input::GAMEACTION_ShowServerMessages : zarno::input::GAMEACTION_HideServerMessages, std::move(pChannelToClose));
}

void TChatController::requestChannelList()
{
    publish(std::make_shared<zarno::input::TGameActionGetChatChannelList>());
}

void TChatController::openWhiteBlacklistDialog()
{
    publish(std::make_shared<zarno::input::gameactions::TGameActionSimple>(zarno::input::GAMEACTION_ShowIgnoreList));
}

void TChatController::openExivaOptionsDialog()
{
    publish(std::make_shared<zarno::input::gameactions::TGameActionSimple>(zarno::input::GAMEACTION_ShowExivaOptions));
}

void TChatController::onChatModeButtonClicked()
{
    if (m_pChatModeManager)
        m_pChatModeManager->toggleChatMode();
}

// A click into the input line can only turn chat on, while the mode button toggles.
void TChatController::onChatInputClicked()
{
    if (m_pChatModeManager)
        m_pChatModeManager->switchChatModeOnIfOff();
}

void TChatController::onMessageFiltered()
{
    raiseFlash(m_MessageIgnoredFlash, m_IgnoreFlashTimer, &TChatController::messageIgnoredFlashChanged);
}

void TChatController::onExivaSuppressed()
{
    raiseFlash(m_ExivaSuppressedFlash, m_ExivaFlashTimer, &TChatController::exivaSuppressedFlashChanged);
}

// Shared by both indicators, whose flag, timer and change signal come as arguments. The signal
// goes out just when the flag goes from false to true.
void TChatController::raiseFlash(bool& Flag, QTimer& Timer, void (TChatController::*Changed)())
{
    if (!Flag) {
        Flag = true;
        Q_EMIT(this->*Changed)();
    }
    // A further cause keeps the indicator lit for the whole period again.
    Timer.start();
}

void TChatController::lowerFlash(bool& Flag, void (TChatController::*Changed)())
{
    if (Flag) {
        Flag = false;
        Q_EMIT(this->*Changed)();
    }
}

void TChatController::addEntryToChatInputHistory(QString ChatInputText)
{
    if (ChatInputText.isEmpty())
        return;
    if (m_InputHistory.size() >= m_MaxChatInputHistoryLength)
        m_InputHistory.pop_back();
    // The newest line sits at the front. Repeating it adds no second entry, but the position still
    // returns to 0, so browsing starts at the newest line.
    if (m_InputHistory.empty() || m_InputHistory.front() != ChatInputText)
        m_InputHistory.push_front(ChatInputText);
    m_InputHistoryPosition = 0;
}

// Position 0 means that no entry is being shown, and position n is the n-th newest line. With c,
// b, a stored newest first, calls give c, b, a and then a again, because the position stops at the
// size.
QString TChatController::getOlderChatInputHistoryEntry()
{
    if (m_InputHistoryPosition < static_cast<int>(m_InputHistory.size()))
        ++m_InputHistoryPosition;
    return m_InputHistoryPosition == 0 ? QString() : m_InputHistory[static_cast<size_t>(m_InputHistoryPosition - 1)];
}

// Walks back towards the present: from position 3 of a list c, b, a the calls give b, c and then
// an empty line.
QString TChatController::getNewerChatInputHistoryEntry()
{
    if (m_InputHistoryPosition == 0)
        return {};
    --m_InputHistoryPosition;
    return m_InputHistoryPosition == 0 ? QString() : m_InputHistory[static_cast<size_t>(m_InputHistoryPosition - 1)];
}

// Splits a typed line into kind, recipient and message, changing Text and Recipient in place. The
// line *Abc* hi gives PrivateMessage with Recipient Abc and Text hi.
TChatController::EChatInputKind TChatController::parseChatInput(QString& Text, QString& Recipient)
{
    Text = Text.trimmed();
    if (Text.isEmpty())
        return EChatInputKind::Plain;
    const QChar First = Text.at(0);
    if (First == QLatin1Char('#')) {
        int Space = -1;
        for (int Position = 0; Position < Text.length(); ++Position) {
            if (Text.at(Position).isSpace()) {
                Space = Position;
                break;
            }
        }
        // A line without an inner space, such as #hello or a bare #y, is no command and goes out
        // whole. Outer blanks do not count, as they were trimmed above.
        if (Space < 0)
            return EChatInputKind::Plain;
        const QString Command = Text.left(Space).toLower();
        // The command is cut off even if it turns out to be unknown: #q hi goes out as plain hi.
        Text = Text.mid(Space).trimmed();
        if (Command.length() < 2)
            return EChatInputKind::Plain;
        // Just the character after # decides, so #y hi and #yell hi both give Yell. Lower case was
        // forced above, so #Y works too.
        switch (Command.at(1).unicode()) {
        case 's':
            return EChatInputKind::Say;
        case 'y':
            return EChatInputKind::Yell;
        case 'w':
            return EChatInputKind::Whisper;
        case 'b':
            return EChatInputKind::GamemasterBroadcast;
        case 'c':
            return EChatInputKind::GamemasterChannel;
        case 'i':
            return EChatInputKind::InviteToOwnChannel;
        case 'x':
            return EChatInputKind::ExcludeFromOwnChannel;
        default:
            return EChatInputKind::Plain;
        }
    }
    if (First == QLatin1Char('*') || First == QLatin1Char('@')) {
        // The search starts at 1 to skip the opening sign. For *Abc* hi it finds 4, so the
        // recipient is the 3 characters from 1 and the message starts at 5.
        const int Closing = Text.indexOf(First, 1);
        // An unclosed name or an empty one, as in *Abc hi or ** hi, gives nobody to write to.
        if (Closing < 0 || Closing == 1)
            return EChatInputKind::MalformedRecipient;
        Recipient = Text.mid(1, Closing - 1);
        Text = Text.mid(Closing + 1).trimmed();
        return First == QLatin1Char('*') ? EChatInputKind::PrivateMessage : EChatInputKind::GamemasterPrivateMessage;
    }
    return EChatInputKind::Plain;
}

// Returns what the input line should show next. After a failure that is an empty string.
QString TChatController::sendChatMessage(QString ChatMessage, int ChatVolume)
{
    try {
        if (m_pChatModeManager)
            m_pChatModeManager->leaveTemporaryChatMode();
        return routeChatInput(ChatMessage, ChatVolume, false);
    } catch (const std::exception& Error) {
        qCWarning(lcGamewindow) << "A typed chat line could not be sent:" << Error.what();
        return {};
    }
}

void TChatController::sendKeyword(QString Keyword)
{
    publish(std::make_shared<zarno::input::TGameActionSetCurrentChatChannelInputText>(Keyword, true, false));
}

void TChatController::sendInputLineFromItem()
{
    // Both properties are read before the mode changes, so nothing the change does to the item can
    // alter the line.
    const QString Text = itemProperty("currentChatInput").toString();
    const int Volume = itemProperty("currentSpeechVolume").toInt();
    if (m_pChatModeManager)
        m_pChatModeManager->leaveTemporaryChatMode();
    // The result replaces the sent text: usually empty, or the address of a private message so
    // that the next line goes to the same recipient.
    setItemProperty("currentChatInput", routeChatInput(Text, Volume, false));
    setItemProperty("currentSpeechVolumeButtonState", QString());
}

// Checks a line, parses it and publishes at most one action that fits its kind and the current
// channel. ForceLocalChat applies to plain lines alone; a command or an address decides for
// itself.
QString TChatController::routeChatInput(const QString& Line, int ChatVolume, bool ForceLocalChat)
{
    // Recorded before the tests below, so a line that is held back can still be called up again.
    addEntryToChatInputHistory(Line);
    const auto pCurrent = currentIdentifier();
    if (Line.isEmpty() || !m_pGameSession || !pCurrent || !m_pProtocolHandler || !m_pChannelStorage)
        return {};
    const auto pLiveSession = std::dynamic_pointer_cast<zarno::game::TGameserverGameSession>(m_pGameSession);
    // The untouched line is tested, so account text is found behind a command or an address as
    // well. The line is then not sent and a warning is shown.
    if (pLiveSession && pLiveSession->containsAccountText(Line)) {
        showNotice(qtTrId("chat_account_warning_caption"), qtTrId("chat_account_warning_description"));
        return {};
    }
    // 0 is whisper, 1 say and 2 yell. A volume of -1 gives 0, a volume of 1 gives 2, and any other
    // value gives 1; a command in the line replaces this below.
    int TalkMode = ChatVolume == -1 ? 0 : ChatVolume == 1 ? 2 : 1;
    const auto pOwnChannel = m_pChannelStorage->ownPrivateChannelIdentifier();
    // A copy, as parsing strips the command or the address from it.
    QString Text = Line;
    QString Recipient;
    const EChatInputKind Code = parseChatInput(Text, Recipient);
    // Runs after parsing, so the recipient's name is left as typed.
    if (m_pUrlTools)
        Text = m_pUrlTools->sanitize(Text);
    QString Result;
    bool AtForm = false;
    switch (Code) {
    case EChatInputKind::Say:
        TalkMode = 1;
        break;
    case EChatInputKind::Yell:
        TalkMode = 2;
        break;
    case EChatInputKind::Whisper:
        TalkMode = 0;
        break;
    case EChatInputKind::PrivateMessage:
        // Kept as the start of the next line, so that a conversation with Abc goes on without
        // typing *Abc* again.
        Result = QStringLiteral("*%1* ").arg(Recipient);
        break;
    case EChatInputKind::GamemasterPrivateMessage:
        Result = QStringLiteral("@%1@ ").arg(Recipient);
        AtForm = true;
        break;
    case EChatInputKind::InviteToOwnChannel:
    case EChatInputKind::ExcludeFromOwnChannel:
        // Inviting and excluding by command apply to the player's own private channel, whatever
        // tab is open. Without such a channel nothing is published, and the line does not go out
        // as chat.
        if (pOwnChannel && !Text.isEmpty()) {
            if (Code == EChatInputKind::InviteToOwnChannel)
                publish(std::make_shared<zarno::input::TGameActionInvitePlayerToChatChannel>(pOwnChannel->channelId(), Text));
            else
                publish(std::make_shared<zarno::input::TGameActionExcludePlayerFromChatChannel>(pOwnChannel->channelId(), Text));
        }
        return Result;
    default: break;
    }
    const quint16 ChannelId = consoleChannelId(pCurrent);
    const bool Numbered = pCurrent->kind() == zarno::chat::TChannelIDChatChannelIdentifier::Kind;
    // The creature is held weakly and may be gone, and the player data may be missing; the name is
    // then empty or the level 0.
    const auto pPlayer = m_pGameSession->getPlayerCreature().lock();
    const auto pPlayerData = m_pGameSession->getPlayerData();
    const QString PlayerName = pPlayer ? pPlayer->getName() : QString();
    const quint16 PlayerLevel = pPlayerData ? pPlayerData->getLevel() : 0;
    // An address without a message, such as *Abc*, sends nothing but stays in the input line.
    if (Text.isEmpty() || Code == EChatInputKind::InviteToOwnChannel || Code == EChatInputKind::ExcludeFromOwnChannel)
        return Result;
    const bool LocalChat = m_pPrimaryView->writesToLocalChat();
    switch (Code) {
    // Dropped, so that a mistyped private message does not appear in the open channel.
    case EChatInputKind::MalformedRecipient:
        return {};
    case EChatInputKind::Plain:
        // The order counts: local chat comes first, so a forced spell goes there from any tab. A
        // channel of a kind not listed here publishes nothing.
        if (LocalChat || ForceLocalChat) {
            publish(std::make_shared<zarno::input::TGameActionSendChatMessageWithSpeechVolume>(Text, TalkMode));
        } else if (pCurrent->kind() == zarno::chat::EChatChannelKind::Npc) {
            publish(std::make_shared<zarno::input::TGameActionSendChatMessageToNpc>(Text, PlayerName, PlayerLevel));
        } else if (Numbered) {
            publish(std::make_shared<zarno::input::TGameActionSendChatMessageWithChannelID>(Text, ChannelId, 0));
        } else if (pCurrent->kind() == zarno::chat::EChatChannelKind::PrivateConversation) {
            publish(std::make_shared<zarno::input::TGameActionSendChatMessageWithRecipient>(
                Text, pCurrent->displayName(), PlayerName, PlayerLevel, 0));
        }
        break;
    case EChatInputKind::Say:
    case EChatInputKind::Yell:
    case EChatInputKind::Whisper:
        publish(std::make_shared<zarno::input::TGameActionSendChatMessageWithSpeechVolume>(Text, TalkMode));
        break;
    case EChatInputKind::GamemasterBroadcast:
        publish(std::make_shared<zarno::input::TGameActionSendChatMessage>(zarno::input::GAMEACTION_SendChatMessage, Text));
        break;
    case EChatInputKind::GamemasterChannel:
        // Needs a channel number to write to; elsewhere the player gets a status line and the text
        // is not sent.
        if (Numbered && !LocalChat) {
            publish(std::make_shared<zarno::input::TGameActionSendChatMessageWithChannelID>(Text, ChannelId, 1));
        } else {
            publish(std::make_shared<zarno::input::TGameActionSetStatusLine>(qtTrId("chat_invalid_channel"), QColor(0xF0, 0xF0, 0xF0)));
        }
        break;
    case EChatInputKind::PrivateMessage:
        // Within the conversation with this recipient plain lines are addressed to them already,
        // so the prefix is not kept. The comparison is case-sensitive.
        if (pCurrent->kind() == zarno::chat::EChatChannelKind::PrivateConversation
            && pCurrent->displayName() == Recipient)
            Result.clear();
        publish(std::make_shared<zarno::input::TGameActionSendChatMessageWithRecipient>(Text, Recipient, PlayerName, PlayerLevel, 0));
        break;
    case EChatInputKind::GamemasterPrivateMessage:
        publish(std::make_shared<zarno::input::TGameActionSendChatMessageWithRecipient>(Text, Recipient, PlayerName, PlayerLevel, 1));
        break;
    default:
        break;
    }
    return Result;
}

} // namespace zarno::gamewindow
