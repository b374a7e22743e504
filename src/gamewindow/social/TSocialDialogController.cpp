/*
 * Drives a tabbed dialog whose page controllers live as long as the dialog controller, while its
 * view is made anew at each opening. Openings, closings and tab changes meet in switchToTab, which
 * hides the old page, records the new tab and shows its page. Game actions come in through
 * handleGameAction, and the pages' own actions go out through publishGameAction. A new session
 * closes the dialog first, then reaches the pages, and last the friend system's error signals are
 * connected. Page exceptions are caught and logged at the entry points.
 */
#include "gamewindow/social/TSocialDialogController.h"

#include "friends/TFriendsProtocolMessageHandler.h"
#include "gamewindow/GamewindowLogging.h"
#include "gamewindow/characterinfo/TCharacterInfoDialogController.h"
#include "gamewindow/shell/TMessageDialogController.h"
#include "gamewindow/social/TFriendsAccountSearchPageController.h"
#include "gamewindow/social/TFriendsBadgesPageController.h"
#include "gamewindow/social/TFriendsConfigurationPageController.h"
#include "gamewindow/social/TFriendsFriendListPageController.h"
#include "gamewindow/social/TFriendsInvitesPageController.h"
#include "gamewindow/teamfinder/TTeamAssemblePageController.h"
#include "gamewindow/teamfinder/TTeamJoinPageController.h"
#include "gameactions/IGameAction.h"
#include "gameactions/actions/social/TGameActionFriendsDialogSearchAccount.h"
#include "gameactions/actions/social/TGameActionOpenSocialDialog.h"
#include "player/premium/FollowPremiumTimeStorage.h"
#include "sessioninterface/IGameSession.h"
#include "teamfinder/TTeamFinderProtocolMessageHandler.h"

#include <QUrl>

#include <exception>
#include <utility>

namespace zarno::gamewindow {

// The account search page gets m_pClientOptions because the parameter has been moved from by then.
// This works only while m_pClientOptions is declared before the pages in the class, since members
// are initialized in declaration order.
TSocialDialogController::TSocialDialogController(
    QQmlEngine* pQmlEngine, QQuickItem* pParentItem, std::shared_ptr<zarno::config::TClientOptions> pClientOptions)
    : TDialogControllerBase(pQmlEngine, pParentItem, nullptr)
    , m_pClientOptions(std::move(pClientOptions))
    , m_pFriendListPage(new TFriendsFriendListPageController(pQmlEngine, pParentItem))
    , m_pInvitesPage(new TFriendsInvitesPageController())
    , m_pAccountSearchPage(new TFriendsAccountSearchPageController(m_pClientOptions, pQmlEngine, pParentItem))
    , m_pBadgesPage(new TFriendsBadgesPageController())
    , m_pConfigurationPage(new TFriendsConfigurationPageController())
    , m_pTeamJoinPage(new TTeamJoinPageController())
    , m_pTeamAssemblePage(new TTeamAssemblePageController(pQmlEngine, pParentItem))
    , m_pMessageDialog(std::make_shared<TMessageDialogController>(pQmlEngine, pParentItem, nullptr))
{
    m_pMessageDialog->m_CloseOnButtonClick = true;
    // Parenting hands the pages to QObject ownership: they are deleted with this controller, and
    // the raw member pointers need no delete.
    m_pFriendListPage->setParent(this);
    m_pInvitesPage->setParent(this);
    m_pAccountSearchPage->setParent(this);
    m_pBadgesPage->setParent(this);
    m_pConfigurationPage->setParent(this);
    m_pTeamJoinPage->setParent(this);
    m_pTeamAssemblePage->setParent(this);
    using TThis = TSocialDialogController;
    // Signal-to-signal connections: whoever listens to the dialog's publishGameAction hears all
    // seven pages.
    connect(m_pFriendListPage, &TFriendsFriendListPageController::publishGameAction, this, &TThis::publishGameAction);
    connect(m_pInvitesPage, &TFriendsInvitesPageController::publishGameAction, this, &TThis::publishGameAction);
    connect(m_pAccountSearchPage, &TFriendsAccountSearchPageController::publishGameAction, this,
        &TThis::publishGameAction);
    connect(m_pBadgesPage, &TFriendsBadgesPageController::publishGameAction, this, &TThis::publishGameAction);
    connect(
        m_pConfigurationPage, &TFriendsConfigurationPageController::publishGameAction, this, &TThis::publishGameAction);
    connect(m_pTeamJoinPage, &TTeamJoinPageController::publishGameAction, this, &TThis::publishGameAction);
    connect(m_pTeamAssemblePage, &TTeamAssemblePageController::publishGameAction, this, &TThis::publishGameAction);
    // The back button works in both directions: the account search page says whether it shows, and
    // a click on it goes back to that page alone.
    connect(m_pAccountSearchPage, &TFriendsAccountSearchPageController::showBackButton, this, &TThis::onShowBackButton);
    connect(this, &TThis::backButtonClicked, m_pAccountSearchPage,
        &TFriendsAccountSearchPageController::onBackButtonPressed);
}

// Cuts the handler's signals before the members that the error methods use are destroyed. The
// pages go later, in QObject's destructor.
TSocialDialogController::~TSocialDialogController()
{
    m_Connections.disconnectAll();
}

void TSocialDialogController::setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    // Closing comes first so that the open page's hideDialogTab still runs with the old session.
    closeDialog();
    m_pMessageDialog->closeDialog();
    m_Connections.disconnectAll();
    for (IDialogTabPage* pPage : { static_cast<IDialogTabPage*>(m_pFriendListPage),
             static_cast<IDialogTabPage*>(m_pInvitesPage), static_cast<IDialogTabPage*>(m_pAccountSearchPage),
             static_cast<IDialogTabPage*>(m_pBadgesPage), static_cast<IDialogTabPage*>(m_pConfigurationPage),
             static_cast<IDialogTabPage*>(m_pTeamJoinPage), static_cast<IDialogTabPage*>(m_pTeamAssemblePage) }) {
        // Passes a copy to each page; the move into the member has to wait until after this loop,
        // or later pages would receive null.
        pPage->connectToGameSession(pGameSession);
    }
    m_pGameSession = std::move(pGameSession);
    const auto pHandler = m_pGameSession ? m_pGameSession->getFriendsProtocolMessageHandler() : nullptr;
    if (pHandler) {
        using THandler = zarno::friends::TFriendsProtocolMessageHandler;
        m_Connections.add(connect(pHandler.get(), &THandler::cannotUseFriendSystemError, this,
            &TSocialDialogController::showNotAvailableError));
        m_Connections.add(connect(
            pHandler.get(), &THandler::genericFriendSystemError, this, &TSocialDialogController::showServerError));
    }
}

void TSocialDialogController::setPremiumTimeStorage(
    std::shared_ptr<zarno::game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    zarno::game::followPremiumTimeStorage(m_PremiumConnections, m_pPremiumTimeStorage, std::move(pPremiumTimeStorage),
        this, &TSocialDialogController::onPremiumStatusChanged);
    // The parameter was given away in the call above, so the pages are served from the member.
    m_pTeamJoinPage->setPremiumTimeStorage(m_pPremiumTimeStorage);
    m_pTeamAssemblePage->setPremiumTimeStorage(m_pPremiumTimeStorage);
    // Emitted even if the status is the same, because changing the storage can change hasPremium()
    // without any signal from the storage itself.
    Q_EMIT premiumTimeChanged();
}

void TSocialDialogController::onPremiumStatusChanged()
{
    Q_EMIT premiumTimeChanged();
}

bool TSocialDialogController::hasPremium() const
{
    // Without a storage the player counts as having no premium.
    return m_pPremiumTimeStorage && m_pPremiumTimeStorage->isPremium();
}

void TSocialDialogController::showDialog(EDialogTab Tab)
{
    try {
        openAt(Tab);
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "The social dialog did not open:" << Error.what();
        // Leaves no half-open dialog behind: if the page threw while showing, m_DialogTab already
        // names it, so closing also hides it.
        closeDialog();
    }
}

// Closes first even when the dialog is open, so opening the current tab again still rebuilds it.
// Without a QML engine no view is made, yet the page is switched and shown.
void TSocialDialogController::openAt(EDialogTab Tab)
{
    closeDialog();
    if (dialogItem() == nullptr && m_pQmlEngine != nullptr) {
        createDialogItem();
        TDialogControllerBase::showDialog();
    }
    // Comes after the view is created and shown, so until this point the dialog is up with no page
    // active.
    switchToTab(Tab);
}

void TSocialDialogController::closeDialog()
{
    // The page is told to hide before the view goes. Its exception is only logged, so that a
    // failing page cannot keep the dialog open.
    try {
        switchToTab(NoTabInitialState);
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "The social dialog's page did not let go:" << Error.what();
    }
    TDialogControllerBase::closeDialog();
}

void TSocialDialogController::requestClose()
{
    closeDialog();
}

void TSocialDialogController::requestTabSwitch(EDialogTab NewTab)
{
    // Stops a click on the current tab from hiding and showing its page again, which switchToTab
    // would do.
    if (NewTab == m_DialogTab) {
        return;
    }
    try {
        switchToTab(NewTab);
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "The social dialog did not turn to its tab:" << Error.what();
    }
    // Sent even if the switch failed, so that QML reads the back button's state again for whatever
    // tab is now set.
    Q_EMIT buttonVisibleChanged();
}

void TSocialDialogController::signalBackButtonClicked()
{
    Q_EMIT backButtonClicked();
}

void TSocialDialogController::onRefreshButtonClicked()
{
    // The button's visibility depends on the tab alone, so the premium check has to be made here;
    // without premium a click does nothing.
    if (!m_pGameSession || !hasPremium()) {
        return;
    }
    if (const auto pTeamFinder = m_pGameSession->getTeamFinderProtocolMessageHandler()) {
        pTeamFinder->requestTeamList();
    }
}

void TSocialDialogController::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    if (!pGameAction) {
        return;
    }
    try {
        if (pGameAction->type() == zarno::input::TGameActionOpenSocialDialog::Type) {
            // If the type number matches but the cast fails, the page becomes -1 and the friend
            // list opens.
            const auto* pOpen = dynamic_cast<const zarno::input::TGameActionOpenSocialDialog*>(pGameAction.get());
            const int Page = pOpen ? pOpen->page() : -1;
            // The action numbers the pages from 0; anything else opens the friend list.
            showDialog(Page >= 0 && Page <= 6 ? static_cast<EDialogTab>(Page + 1) : FriendList);
        } else if (pGameAction->type() == zarno::input::TGameActionFriendsDialogSearchAccount::Type) {
            // Changes the tab without opening the view. If the search tab is already active, its
            // page is hidden and shown again.
            switchToTab(AccountSearch);
        }
        // Runs after the tab change, so the page is already showing when it receives the search
        // action. showDialog catches its own exceptions, so an opening that failed does not keep
        // the action from getting here.
        m_pAccountSearchPage->handleGameAction(pGameAction);
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "The social dialog could not follow a game action:" << Error.what();
    }
}

// The early return keeps repeated reports from the page from making QML evaluate its bindings
// again.
void TSocialDialogController::onShowBackButton(bool Value)
{
    if (Value == m_BackButtonVisible) {
        return;
    }
    m_BackButtonVisible = Value;
    Q_EMIT buttonVisibleChanged();
}

void TSocialDialogController::createDialogItem()
{
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/SocialDialog.qml")));
}

// While openAt builds a fresh view, the closing before it has normally reset m_DialogTab, so
// nothing is reloaded here. The current data type is passed back in so that the player stays on
// the same section.
void TSocialDialogController::aboutToShowDialog()
{
    // Back on top while a character's details show: they may have changed meanwhile.
    if (m_DialogTab == AccountSearch && m_pAccountSearchPage->showCharacterInfo()) {
        auto& CharacterInfo = m_pAccountSearchPage->characterInfoDialogController();
        CharacterInfo.showDialogTab(CharacterInfo.currentDataType());
    }
}

// Null means that there is no page to hide or show. That covers NoTabInitialState and any number
// outside the enumeration.
IDialogTabPage* TSocialDialogController::pageOf(EDialogTab Tab) const
{
    switch (Tab) {
    case FriendList:
        return m_pFriendListPage;
    case Invites:
        return m_pInvitesPage;
    case AccountSearch:
        return m_pAccountSearchPage;
    case Badges:
        return m_pBadgesPage;
    case FriendsConfiguration:
        return m_pConfigurationPage;
    case JoinTeam:
        return m_pTeamJoinPage;
    case AssembleTeam:
        return m_pTeamAssemblePage;
    case NoTabInitialState:
        break;
    }
    return nullptr;
}

// Hides the old page before showing the new one, even when both are the same. If hiding throws,
// m_DialogTab still names the old page.
void TSocialDialogController::switchToTab(EDialogTab Tab)
{
    if (IDialogTabPage* pOld = pageOf(m_DialogTab)) {
        pOld->hideDialogTab();
    }
    IDialogTabPage* pNew = pageOf(Tab);
    // An unknown value is stored as NoTabInitialState, so m_DialogTab names a real page or none.
    m_DialogTab = pNew ? Tab : NoTabInitialState;
    if (pNew) {
        // The tab is recorded before this call, so if the page throws here, a later close still
        // finds and hides it.
        pNew->showDialogTab();
    }
    Q_EMIT dialogTabChanged();
}

void TSocialDialogController::showNotAvailableError()
{
    // The friend system cannot be used at all: the dialog goes, the message stays.
    closeDialog();
    // Reached by a signal from the friends handler, and Qt does not support exceptions leaving a
    // slot, so a failure to show the message is only logged.
    try {
        m_pMessageDialog->setMessageDialogTextFormat(TMessageDialogController::PLAIN_TEXT);
        m_pMessageDialog->showMessage(qtTrId("error"), qtTrId("friends_function_not_available"), okMessageDialogButtons());
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "The friend system's error did not show:" << Error.what();
    }
}

void TSocialDialogController::showServerError(const QString& ErrorMessage)
{
    // The dialog stays open here, unlike in showNotAvailableError: one refused request does not
    // end the use of the friend system.
    try {
        // The server's words, shown as they are: plain text.
        m_pMessageDialog->setMessageDialogTextFormat(TMessageDialogController::PLAIN_TEXT);
        m_pMessageDialog->showMessage(qtTrId("error"), ErrorMessage, okMessageDialogButtons());
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "The friend system's error did not show:" << Error.what();
    }
}

// These getters hand the pages to QML as plain QObject pointers. They are defined here because the
// conversion needs the complete page types, which the header only forward declares.
QObject* TSocialDialogController::friendListControllerObject() const
{
    return m_pFriendListPage;
}

QObject* TSocialDialogController::invitesControllerObject() const
{
    return m_pInvitesPage;
}

QObject* TSocialDialogController::accountSearchControllerObject() const
{
    return m_pAccountSearchPage;
}

QObject* TSocialDialogController::badgesControllerObject() const
{
    return m_pBadgesPage;
}

QObject* TSocialDialogController::configurationControllerObject() const
{
    return m_pConfigurationPage;
}

QObject* TSocialDialogController::joinTeamControllerObject() const
{
    return m_pTeamJoinPage;
}

QObject* TSocialDialogController::assembleTeamControllerObject() const
{
    return m_pTeamAssemblePage;
}

} // namespace zarno::gamewindow
