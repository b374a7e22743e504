/*
 * Runs the account search page: it sends a search to the session's friends handler, shows a
 * loading state and reacts to the signals that bring the answer. The result itself stays in the
 * session's search storage, and the property getters read it from there on each call. Characters
 * and badges are the exception: each result is put into two new list holders. A nested controller
 * shows one character's details on top of the result, and its failures lead back to this page. A
 * session must be connected before a search has any effect.
 */
#include "gamewindow/social/TFriendsAccountSearchPageController.h"

#include "friends/TFriendsAccountSearchStorage.h"
#include "friends/TFriendsProtocolMessageHandler.h"
#include "friends/TFriendsStorage.h"
#include "gamewindow/GamewindowLogging.h"
#include "gamewindow/characterinfo/TCharacterInfoDialogController.h"
#include "gamewindow/social/TAccountBadgeListData.h"
#include "gamewindow/social/TAccountCharacterListData.h"
#include "gameactions/IGameAction.h"
#include "gameactions/actions/social/TGameActionFriendsDialogSearchAccount.h"
#include "protobuf/gameclient_features.pb.h"
#include "protobuf/gameclient_features_metatypes.h"
#include "protocol/types/ECharacterInfoDataType.h"
#include "sessioninterface/IGameSession.h"
#include "shared/text/DateTimeFormatting.h"

#include <exception>
#include <utility>

namespace zarno::gamewindow {

namespace {

using zarno::cyclopedia::ECharacterInfoDataType;

// Used by the flag getters when there is no storage. The static object lives until the program
// ends, so the returned reference stays valid.
const zarno::friends::TAccountSearchResult& emptySearchResult()
{
    static const zarno::friends::TAccountSearchResult Empty;
    return Empty;
}

// Gives null when the session or its friends storage is missing, so callers need just one check.
std::shared_ptr<zarno::friends::TFriendsAccountSearchStorage> searchStorageOf(
    const std::shared_ptr<zarno::game::IGameSession>& pSession)
{
    const auto pFriends = pSession ? pSession->getFriendsStorage() : nullptr;
    return pFriends ? pFriends->accountSearchStorage() : nullptr;
}

} // namespace

TFriendsAccountSearchPageController::TFriendsAccountSearchPageController(
    std::shared_ptr<zarno::config::TClientOptions> pCharacterInfoDependency, QQmlEngine* pQmlEngine,
    QQuickItem* pParentItem)
    : IDialogTabPage(nullptr)
    , m_pCharacterList(new TAccountCharacterListData({}, this))
    , m_pBadgeList(new TAccountBadgeListData({}, this))
    , m_pCharacterInfo(
          new TCharacterInfoDialogController(pQmlEngine, pParentItem, std::move(pCharacterInfoDependency)))
{
    // Created without a parent, so it's attached here; the page then deletes it as a child.
    m_pCharacterInfo->setParent(this);
    connect(m_pCharacterInfo, &TCharacterInfoDialogController::errorLoadingCharacter, this,
        &TFriendsAccountSearchPageController::onErrorLoadingCharacter);
    connect(m_pCharacterInfo, &TCharacterInfoDialogController::noPermissionsToViewCharacter, this,
        &TFriendsAccountSearchPageController::onNoPermissionToDisplayCharacterSummary);
    connect(m_pCharacterInfo, &TCharacterInfoDialogController::noPermissionsToInspectCharacter, this,
        &TFriendsAccountSearchPageController::onNoPermissionToInspectCharacter);
    // Signal to signal: actions of the nested controller leave through this page's own signal.
    connect(m_pCharacterInfo, &TCharacterInfoDialogController::publishGameAction, this,
        &TFriendsAccountSearchPageController::publishGameAction);
}

// Cuts the session's connections first, while the page's members still exist for the slots.
TFriendsAccountSearchPageController::~TFriendsAccountSearchPageController()
{
    m_Connections.disconnectAll();
}

void TFriendsAccountSearchPageController::connectToGameSession(
    std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    // Must come before connecting again: otherwise the old session would still reach this page,
    // and reconnecting the same one would handle each result twice.
    m_Connections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    if (const auto pSearch = searchStorageOf(m_pGameSession)) {
        using TSearchStorage = zarno::friends::TFriendsAccountSearchStorage;
        m_Connections.add(connect(pSearch.get(), &TSearchStorage::receivedAccountSearchResults, this,
            &TFriendsAccountSearchPageController::onSearchResults));
        m_Connections.add(connect(pSearch.get(), &TSearchStorage::receivedNoResultsFound, this,
            &TFriendsAccountSearchPageController::onNoResultsFound));
        m_Connections.add(connect(m_pGameSession->getFriendsProtocolMessageHandler().get(),
            &zarno::friends::TFriendsProtocolMessageHandler::errorReceived, this,
            &TFriendsAccountSearchPageController::onSearchError));
    }
    // Outside the condition, so the nested controller also follows a null session or one without a
    // search storage.
    m_pCharacterInfo->connectToGameSession(m_pGameSession);
}

// Like the flag getters below, it reads the storage at every call and falls back to a default-made
// result. dataChanged tells the view to read again.
bool TFriendsAccountSearchPageController::showAccountInfo() const
{
    const auto pSearch = searchStorageOf(m_pGameSession);
    return (pSearch ? pSearch->searchResult() : emptySearchResult()).showAccountInfo;
}

bool TFriendsAccountSearchPageController::isOnline() const
{
    const auto pSearch = searchStorageOf(m_pGameSession);
    return (pSearch ? pSearch->searchResult() : emptySearchResult()).isOnline;
}

bool TFriendsAccountSearchPageController::isPremium() const
{
    const auto pSearch = searchStorageOf(m_pGameSession);
    return (pSearch ? pSearch->searchResult() : emptySearchResult()).isPremium;
}

bool TFriendsAccountSearchPageController::isFriendOrInvited() const
{
    const auto pSearch = searchStorageOf(m_pGameSession);
    return (pSearch ? pSearch->searchResult() : emptySearchResult()).isFriendOrInvited;
}

bool TFriendsAccountSearchPageController::isOnBlacklist() const
{
    const auto pSearch = searchStorageOf(m_pGameSession);
    return (pSearch ? pSearch->searchResult() : emptySearchResult()).isOnBlacklist;
}

bool TFriendsAccountSearchPageController::hasMainCharacter() const
{
    const auto pSearch = searchStorageOf(m_pGameSession);
    return (pSearch ? pSearch->searchResult() : emptySearchResult()).hasMainCharacter;
}

QString TFriendsAccountSearchPageController::loyaltyTitle() const
{
    const auto pSearch = searchStorageOf(m_pGameSession);
    return pSearch ? pSearch->searchResult().loyaltyTitle : QString();
}

QString TFriendsAccountSearchPageController::lastGameLogin() const
{
    const auto pSearch = searchStorageOf(m_pGameSession);
    // Without a storage the view gets a translated placeholder in place of a date.
    return pSearch ? zarno::shared::formatDate(pSearch->searchResult().lastGameLogin) : qtTrId("dummy_unknown");
}

// Opens or closes the character details, always opening on the inspection data. An unchanged value
// does nothing, so the tab isn't loaded again and no signal is sent.
void TFriendsAccountSearchPageController::setShowCharacterInfo(bool Value)
{
    if (Value == m_ShowCharacterInfo) {
        return;
    }
    m_ShowCharacterInfo = Value;
    if (Value) {
        m_pCharacterInfo->showDialogTab(ECharacterInfoDataType::Inspection);
    } else {
        m_pCharacterInfo->hideDialogTab();
    }
    Q_EMIT showBackButton(Value);
    Q_EMIT showCharacterInfoChanged();
}

void TFriendsAccountSearchPageController::showDialogTab()
{
    resetSearchView();
}

// Besides the search state this closes the character details, so the page doesn't reopen with them
// on top.
void TFriendsAccountSearchPageController::hideDialogTab()
{
    resetSearchView();
    closeCharacterInfo();
}

void TFriendsAccountSearchPageController::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    if (!pGameAction || pGameAction->type() != zarno::input::TGameActionFriendsDialogSearchAccount::Type) {
        return;
    }
    // The type number matched, but the cast is still checked before the account name is read.
    const auto* pSearch = dynamic_cast<const zarno::input::TGameActionFriendsDialogSearchAccount*>(pGameAction.get());
    if (pSearch == nullptr) {
        return;
    }
    // The reset has to precede the search: it turns the loading state off, which search turns on.
    showDialogTab();
    search(pSearch->accountName());
}

void TFriendsAccountSearchPageController::onClickedSearchForCharacter(QString SearchString)
{
    search(SearchString);
}

void TFriendsAccountSearchPageController::search(const QString& Text)
{
    const auto pHandler = m_pGameSession ? m_pGameSession->getFriendsProtocolMessageHandler() : nullptr;
    // Returning before the loading state is set matters, as without a handler no answer would come
    // to end it.
    if (!pHandler) {
        return;
    }
    // Set before the request goes out, so an answer that arrives during the call can still turn it
    // off afterwards.
    setShowLoadingComponent(true);
    pHandler->searchAccount(Text);
}

void TFriendsAccountSearchPageController::openCyclopediaCharacterInfo(int CharacterID)
{
    // Stored before opening, because the open call passes a data type but no character. The cast
    // restores large IDs that came in as negative numbers: -1294967296 becomes 3000000000.
    m_pCharacterInfo->m_CharacterID = static_cast<quint32>(CharacterID);
    if (m_ShowCharacterInfo) {
        return;
    }
    setShowCharacterInfo(true);
}

// Asks for the data type already on display again, so the user stays on the same tab.
void TFriendsAccountSearchPageController::refreshCurrentCharacterInfo()
{
    m_pCharacterInfo->showDialogTab(m_pCharacterInfo->currentDataType());
}

// Invites the account of the stored search result; the view passes no ID. The buttons then stay
// disabled until onSearchResults or onSearchError enables them, which prevents a second click from
// sending the invitation twice.
void TFriendsAccountSearchPageController::onClickedInviteAsFriend()
{
    const auto pSearch = searchStorageOf(m_pGameSession);
    if (!pSearch) {
        return;
    }
    zarno::protobuf::protocol::GameclientMessageFriendSystemAction Invite;
    Invite.set_action(zarno::protobuf::protocol::FRIENDSYSTEM_ACTION_SENDINVITE);
    Invite.set_account_id(pSearch->searchResult().accountID);
    Q_EMIT m_pGameSession->getFriendsProtocolMessageHandler()->sendFriendSystemAction(Invite);
    setDisableButtonsAfterClick(true);
}

// Takes the account from the stored result too, and blocks further clicks in the same way as the
// invitation.
void TFriendsAccountSearchPageController::onClickedSetOnBlacklist()
{
    const auto pSearch = searchStorageOf(m_pGameSession);
    if (!pSearch) {
        return;
    }
    m_pGameSession->getFriendsProtocolMessageHandler()->addToBlacklist(pSearch->searchResult().accountID);
    setDisableButtonsAfterClick(true);
}

void TFriendsAccountSearchPageController::onBackButtonPressed()
{
    closeCharacterInfo();
}

// The details can't be shown, so the page falls back to the search result beneath them.
void TFriendsAccountSearchPageController::onErrorLoadingCharacter()
{
    closeCharacterInfo();
}

void TFriendsAccountSearchPageController::onNoPermissionToDisplayCharacterSummary()
{
    closeCharacterInfo();
}

void TFriendsAccountSearchPageController::onNoPermissionToInspectCharacter()
{
    // The character may be looked at, not inspected: its general statistics instead.
    m_pCharacterInfo->showDialogTab(ECharacterInfoDataType::GeneralStats);
}

void TFriendsAccountSearchPageController::onSearchResults()
{
    setShowEmptyTab(false);
    setShowNoResultsFound(false);
    setShowLoadingComponent(false);
    setDisableButtonsAfterClick(false);
    const auto pSearch = searchStorageOf(m_pGameSession);
    // The empty result covers a missing storage: both lists then become empty instead of keeping
    // the previous account's rows.
    const auto& Result = pSearch ? pSearch->searchResult() : emptySearchResult();
    // New holders, so that the view binds to fresh models.
    auto* pOldCharacters = m_pCharacterList;
    auto* pOldBadges = m_pBadgeList;
    m_pCharacterList = new TAccountCharacterListData(Result.characters, this);
    m_pBadgeList = new TAccountBadgeListData(Result.badges, this);
    // Sent once both pointers are replaced, so a binding that reads again never sees a new
    // character list beside old badges.
    Q_EMIT dataChanged();
    // Deleted later: a QML binding may still read the old ones in this pass of the event loop.
    pOldCharacters->deleteLater();
    pOldBadges->deleteLater();
}

void TFriendsAccountSearchPageController::onNoResultsFound()
{
    setShowEmptyTab(true);
    setShowNoResultsFound(true);
}

// Ends the waiting state and frees the buttons; a result already on display stays as it is.
void TFriendsAccountSearchPageController::onSearchError()
{
    setShowLoadingComponent(false);
    setDisableButtonsAfterClick(false);
}

// Resets only the view flags. The list holders and the stored result stay untouched.
void TFriendsAccountSearchPageController::resetSearchView()
{
    setShowEmptyTab(true);
    setShowLoadingComponent(false);
    setShowNoResultsFound(false);
}

void TFriendsAccountSearchPageController::closeCharacterInfo()
{
    // Several paths close the details without knowing whether they are open, hideDialogTab among
    // them; when closed already, no signal goes out.
    if (!m_ShowCharacterInfo) {
        return;
    }
    // Cleared before the nested controller is told to hide, so a failure signal it sends meanwhile
    // ends at the check above.
    m_ShowCharacterInfo = false;
    m_pCharacterInfo->hideDialogTab();
    Q_EMIT showBackButton(false);
    Q_EMIT showCharacterInfoChanged();
}

// Like the three setters below, it signals real changes only, so handlers can set all flags
// without checking their current values.
void TFriendsAccountSearchPageController::setShowEmptyTab(bool Value)
{
    if (Value != m_ShowEmptyTab) {
        m_ShowEmptyTab = Value;
        Q_EMIT showEmptyTabChanged();
    }
}

void TFriendsAccountSearchPageController::setShowNoResultsFound(bool Value)
{
    if (Value != m_ShowNoResultsFound) {
        m_ShowNoResultsFound = Value;
        Q_EMIT showNoResultsFoundChanged();
    }
}

void TFriendsAccountSearchPageController::setShowLoadingComponent(bool Value)
{
    if (Value != m_ShowLoadingComponent) {
        m_ShowLoadingComponent = Value;
        Q_EMIT showLoadingComponentChanged();
    }
}

void TFriendsAccountSearchPageController::setDisableButtonsAfterClick(bool Value)
{
    if (Value != m_DisableButtonsAfterClick) {
        m_DisableButtonsAfterClick = Value;
        Q_EMIT disableButtonsAfterClickChanged();
    }
}

// The holder is replaced with each result and the old one deleted soon after, so callers should
// fetch it again after dataChanged and not keep the pointer.
QObject* TFriendsAccountSearchPageController::accountBadgeListObject() const
{
    return m_pBadgeList;
}

QObject* TFriendsAccountSearchPageController::accountCharacterListObject() const
{
    return m_pCharacterList;
}

// Unlike the two lists, this object stays the same for the page's whole life.
QObject* TFriendsAccountSearchPageController::characterInfoDialogControllerObject() const
{
    return m_pCharacterInfo;
}

} // namespace zarno::gamewindow
