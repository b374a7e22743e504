/*
 * Lets a team leader create, change and unlist a team and decide on its members. Showing the tab
 * takes the storage and the message handler from the current game session, connects to them and
 * fills the models; hiding the tab cuts those connections. Data flows from the storage into the
 * settings and the member list, while the user's actions go out through the handler as protocol
 * messages. Settings are validated before a team is created or updated, and errors appear in the
 * page's own message dialog.
 */
#include "gamewindow/teamfinder/TTeamAssemblePageController.h"

#include "creatures/TCreature.h"
#include "gamewindow/GamewindowLogging.h"
#include "gamewindow/shell/TContextMenuController.h"
#include "gamewindow/shell/TContextMenuEntryItem.h"
#include "gameactions/actions/features/TGameActionOpenStore.h"
#include "player/TPlayerData.h"
#include "player/premium/FollowPremiumTimeStorage.h"
#include "player/premium/TPremiumTimeStorage.h"
#include "protobuf/gameclient_features.pb.h"
#include "protobuf/payload_social.pb.h"
#include "sessioninterface/IGameSession.h"
#include "teamfinder/ActivityTypeText.h"
#include "teamfinder/TTeamFinderProtocolMessageHandler.h"
#include "teamfinder/TTeamFinderStorage.h"
#include "teamfinder/TTeamfinderActivityNameResolver.h"
#include "teamfinder/TeamFinderSettingsConversion.h"

#include <exception>
#include <utility>

namespace zarno::gamewindow {

namespace {

namespace protocol = zarno::protobuf::protocol;
using zarno::teamfinder::TTeamParameters;

// The store at the premium offers, as both team-finder pages open it.
std::shared_ptr<zarno::input::IGameAction> openStoreForPremium()
{
    return std::make_shared<zarno::input::TGameActionOpenStore>(
        zarno::store::TStoreOpenParameters { 1, 0, QString(), QString(), -1, 0, 0, 0 });
}

// Free slots follow from a set team size and the other way round; the leader takes one place.
void completeTeamSize(TTeamParameters& Parameters)
{
    // Only a missing value is filled in; if both or neither are set, nothing changes. A team size
    // of 5 gives 4 free slots, and 3 free slots give a team size of 4. A team size below 2 leaves
    // the free slots unset, which also keeps the subtraction from going below zero.
    if (Parameters.freeSlots == TTeamParameters::NotSet && Parameters.teamSize != TTeamParameters::NotSet
        && Parameters.teamSize >= 2) {
        Parameters.freeSlots = static_cast<quint16>(Parameters.teamSize - 1);
    } else if (Parameters.teamSize == TTeamParameters::NotSet && Parameters.freeSlots != TTeamParameters::NotSet) {
        Parameters.teamSize = static_cast<quint16>(Parameters.freeSlots + 1);
    }
}

protocol::GameclientMessageTeamFinderAssembleTeam createOrEditTeamMessage(const TTeamParameters& Parameters)
{
    protocol::GameclientMessageTeamFinderAssembleTeam Message;
    // Creating and editing share one action, so startAssembleTeam and onUpdateTeamSettingsClicked
    // differ only in the parameters they pass in.
    Message.set_action(protocol::ASSEMBLE_TEAM_ACTION_CREATEOREDITTEAM);
    zarno::teamfinder::fillTeamFinderSettings(Parameters, *Message.mutable_settings());
    return Message;
}

} // namespace

TTeamAssemblePageController::TTeamAssemblePageController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem)
    : m_MessageDialog(pQmlEngine, pParentItem, nullptr)
    , m_pActivityList(new TActivitiesSortProxyModel(this))
    , m_pTeamMembers(new TTeamMembersSortProxyModel(this))
{
    // settingsAreValid joins its errors with line break tags, which need styled text to show as
    // separate lines.
    m_MessageDialog.setMessageDialogTextFormat(TMessageDialogController::STYLED_TEXT);
    m_MessageDialog.m_CloseOnButtonClick = true;
}

TTeamAssemblePageController::~TTeamAssemblePageController()
{
    // Cut first, while the members that the connected slots use still exist.
    m_Connections.disconnectAll();
    m_PremiumConnections.disconnectAll();
}

void TTeamAssemblePageController::connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    // The settings it complained about were the old character's.
    m_MessageDialog.closeDialog();
    // The storage and its connections are replaced in showDialogTab, so a new session takes full
    // effect once the tab is shown again.
    m_pGameSession = std::move(pGameSession);
}

void TTeamAssemblePageController::setPremiumTimeStorage(
    std::shared_ptr<zarno::game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    zarno::game::followPremiumTimeStorage(m_PremiumConnections, m_pPremiumTimeStorage, std::move(pPremiumTimeStorage),
        this, &TTeamAssemblePageController::premiumTimeChanged);
    // hasPremium can differ under the new storage before that storage reports any change, so
    // bindings are told at once.
    Q_EMIT premiumTimeChanged();
}

void TTeamAssemblePageController::setMapStaticDataStorage(
    std::shared_ptr<zarno::cyclopedia::TCyclopediaMapStaticDataStorage> pMapStaticDataStorage)
{
    m_pMapStaticDataStorage = std::move(pMapStaticDataStorage);
}

bool TTeamAssemblePageController::hasPremium() const
{
    // Without a storage the player counts as having no premium time.
    return m_pPremiumTimeStorage && m_pPremiumTimeStorage->isPremium();
}

bool TTeamAssemblePageController::assemblyStarted() const
{
    // A team counts as started once the stored parameters name an activity; no separate flag is
    // kept. Setting or clearing the parameters is therefore what moves the page between its two
    // states.
    return m_pTeamFinderStorage
        && zarno::teamfinder::activityType(m_pTeamFinderStorage->getTeamParameters().activity)
        != zarno::teamfinder::TeamActivityNone;
}

QString TTeamAssemblePageController::activityName() const
{
    if (!m_pTeamFinderStorage || !m_pMapStaticDataStorage) {
        return QString();
    }
    const auto Activity = m_pTeamFinderStorage->getTeamParameters().activity;
    const zarno::teamfinder::TTeamfinderActivityNameResolver Resolver(m_pMapStaticDataStorage);
    // Type and name are joined as "type: name". If the name is empty, trimming removes the space
    // left after the colon.
    return QStringLiteral("%1: %2")
        .arg(zarno::teamfinder::activityTypeText(zarno::teamfinder::activityType(Activity)),
            Resolver.activityName(Activity))
        .trimmed();
}

bool TTeamAssemblePageController::isInParty() const
{
    // The player is held weakly by the session, so it may be gone; that reads as not being in a
    // party.
    const auto pPlayer = m_pGameSession ? m_pGameSession->getPlayerCreature().lock() : nullptr;
    return pPlayer && pPlayer->isPartyMember();
}

void TTeamAssemblePageController::showDialogTab()
{
    // The list is normally built once and kept for later showings. Without map data it stays
    // empty, so the next showing tries again. The count is that of the filtered view, so a filter
    // that hides every row also leads to a rebuild.
    if (m_pActivityList->rowCount() == 0) {
        m_pActivityList->setActivities(buildTeamActivityList(m_pMapStaticDataStorage));
    }
    // Showing the tab twice without hiding it would otherwise connect the slots twice. The storage
    // is dropped too, so that without a session the page does not go on using the previous one.
    m_Connections.disconnectAll();
    m_pTeamFinderStorage.reset();
    QString OwnName;
    if (m_pGameSession) {
        m_pTeamFinderStorage = m_pGameSession->getTeamFinderStorage();
        const auto pHandler = m_pGameSession->getTeamFinderProtocolMessageHandler();
        using zarno::teamfinder::TTeamFinderStorage;
        if (m_pTeamFinderStorage) {
            m_Connections.add(connect(m_pTeamFinderStorage.get(), &TTeamFinderStorage::teamParametersChanged, this,
                &TTeamAssemblePageController::onTeamParametersChanged));
            m_Connections.add(connect(m_pTeamFinderStorage.get(), &TTeamFinderStorage::membersChanged, this,
                &TTeamAssemblePageController::onTeamMembersChanged));
        }
        if (pHandler) {
            m_Connections.add(connect(pHandler.get(),
                &zarno::teamfinder::TTeamFinderProtocolMessageHandler::ownTeamUpdateAvailable, this,
                &TTeamAssemblePageController::onOwnTeamUpdateAvailable));
        }
        if (const auto pPlayer = m_pGameSession->getPlayerCreature().lock()) {
            OwnName = pPlayer->getName();
        }
    }
    // The signals report only later changes, so the slots are called once by hand. The first two
    // show what the storage already holds; the third asks for current team data, whose arrival
    // then comes back through the connections made above.
    onTeamParametersChanged();
    onTeamMembersChanged();
    onOwnTeamUpdateAvailable();
    m_pTeamMembers->members().setLeaderName(OwnName);
}

void TTeamAssemblePageController::hideDialogTab()
{
    // Its complaint about the settings goes with the page, which also goes when the social dialog closes.
    m_MessageDialog.closeDialog();
    // The premium connections are left alone, so hasPremium keeps notifying while the tab is
    // hidden.
    m_Connections.disconnectAll();
}

void TTeamAssemblePageController::onStartAssembleTeamClicked(int ActivityRowIndex)
{
    // A row that is not in the list raises an exception further down; it is logged here instead of
    // leaving a slot called from the view.
    try {
        startAssembleTeam(ActivityRowIndex);
    } catch (const std::exception& Error) {
        qCWarning(lcGamewindow) << "Team finder: the team was not started:" << Error.what();
    }
}

void TTeamAssemblePageController::startAssembleTeam(int ActivityRowIndex)
{
    const auto pHandler = m_pGameSession ? m_pGameSession->getTeamFinderProtocolMessageHandler() : nullptr;
    // settingsAreValid comes last because it may open the error dialog; without a session, storage
    // or handler the click is dropped without a message.
    if (!m_pGameSession || !m_pTeamFinderStorage || !pHandler || !settingsAreValid()) {
        return;
    }
    TTeamParameters Parameters;
    m_TeamSettings.toParameters(Parameters);
    // The view's row counts sorted and filtered entries, so it is translated first: if sorting
    // puts source row 7 at the top, index 0 becomes 7. An index outside the view maps to row -1,
    // for which activityAt throws before anything is stored or sent.
    const QModelIndex Row = m_pActivityList->mapToSource(m_pActivityList->index(ActivityRowIndex, 0));
    Parameters.activity = m_pActivityList->activities().activityAt(Row.row()).activity;
    // Done before the parameters are stored and sent, so that the display and the message carry
    // the same sizes.
    completeTeamSize(Parameters);
    // Shown at once; the server's answer replaces it.
    pHandler->storage()->setTeamParameters(Parameters);
    Q_EMIT pHandler->sendTeamFinderAssembleTeam(createOrEditTeamMessage(Parameters));
}

void TTeamAssemblePageController::onUpdateTeamSettingsClicked()
{
    const auto pHandler = m_pGameSession ? m_pGameSession->getTeamFinderProtocolMessageHandler() : nullptr;
    if (!m_pGameSession || !m_pTeamFinderStorage || !pHandler || !settingsAreValid()) {
        return;
    }
    // Starts from the stored parameters, not from empty ones as for a new team, so that whatever
    // the settings do not write, they leave as it was.
    TTeamParameters Parameters = m_pTeamFinderStorage->getTeamParameters();
    m_TeamSettings.toParameters(Parameters);
    Q_EMIT pHandler->sendTeamFinderAssembleTeam(createOrEditTeamMessage(Parameters));
}

void TTeamAssemblePageController::onUnlistTeamClicked()
{
    const auto pHandler = m_pGameSession ? m_pGameSession->getTeamFinderProtocolMessageHandler() : nullptr;
    if (!m_pGameSession || !m_pTeamFinderStorage || !pHandler) {
        return;
    }
    // The local team is cleared without waiting for an answer. The settings are neither checked
    // nor sent, so faulty input cannot keep a leader from unlisting.
    pHandler->storage()->resetOwnTeam();
    protocol::GameclientMessageTeamFinderAssembleTeam Message;
    Message.set_action(protocol::ASSEMBLE_TEAM_ACTION_UNLISTTEAM);
    Q_EMIT pHandler->sendTeamFinderAssembleTeam(Message);
}

void TTeamAssemblePageController::onEditMemberStatusClicked(uint CharacterIDRaw, uint CurrentStatusRaw)
{
    try {
        // The view passes the status as unsigned, while the menu compares and sends it as a signed
        // number.
        fillMemberMenu(CharacterIDRaw, static_cast<qint32>(CurrentStatusRaw));
    } catch (const std::exception& Error) {
        qCWarning(lcGamewindow) << "Team finder: the member menu did not open:" << Error.what();
    }
}

void TTeamAssemblePageController::fillMemberMenu(quint32 CharacterId, qint32 CurrentStatus)
{
    const auto pMenu = TContextMenuController::instance();
    if (!m_pGameSession || !pMenu) {
        return;
    }
    const auto pHandler = m_pGameSession->getTeamFinderProtocolMessageHandler();
    // The menu is a shared instance, so entries from its last use are removed before new ones are
    // added.
    pMenu->clearEntries();
    const auto addEntry = [&](const char* pTextId, qint32 NewStatus) {
        TContextMenuEntryItem* pEntry = pMenu->addEntry(qtTrId(pTextId), QString());
        // The handler, character and status are captured by value, because the click comes after
        // this method has returned. The entry acts on the character it was opened for, even if the
        // member list has changed meanwhile.
        connect(pEntry, &TContextMenuEntryItem::triggered, this, [pHandler, CharacterId, NewStatus] {
            if (pHandler) {
                pHandler->changeMemberStatus(CharacterId, NewStatus);
            }
        });
    };
    // The status a member already has is not offered: for an invited character the menu shows
    // accept and reject. Any status other than these three gets all three entries.
    const bool OfferAccept = CurrentStatus != protocol::TEAM_FINDER_STATUS_ACCEPTED;
    const bool OfferInvite = CurrentStatus != protocol::TEAM_FINDER_STATUS_INVITED;
    const bool OfferReject = CurrentStatus != protocol::TEAM_FINDER_STATUS_REJECTED;
    if (OfferAccept) {
        addEntry("accept", protocol::TEAM_FINDER_STATUS_ACCEPTED);
    }
    if (OfferInvite) {
        addEntry("temfinder_invite", protocol::TEAM_FINDER_STATUS_INVITED);
    }
    if (OfferReject) {
        addEntry("temfinder_reject", protocol::TEAM_FINDER_STATUS_REJECTED);
    }
    pMenu->show();
}

void TTeamAssemblePageController::getPremiumClicked()
{
    // The page does not open the store itself; it hands the action to whoever is connected to the
    // signal.
    Q_EMIT publishGameAction(openStoreForPremium());
}

uint TTeamAssemblePageController::getLeaderlevel()
{
    const auto pPlayerData = m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
    // The fallback also applies when a session exists but has no player data.
    return pPlayerData ? pPlayerData->getLevel() : 2;
}

void TTeamAssemblePageController::onTeamParametersChanged()
{
    // Without a storage, default parameters take the place of the previous team's settings.
    m_TeamSettings.setFromParameters(
        m_pTeamFinderStorage ? m_pTeamFinderStorage->getTeamParameters() : TTeamParameters());
    // This signal also notifies activityName, so it is emitted on every parameter change, even if
    // the team was already started.
    Q_EMIT assemblyStartedChanged();
}

void TTeamAssemblePageController::onTeamMembersChanged()
{
    if (!m_pTeamFinderStorage) {
        return;
    }
    m_pTeamMembers->setMembers(m_pTeamFinderStorage->getMembers());
}

void TTeamAssemblePageController::onOwnTeamUpdateAvailable()
{
    const auto pHandler = m_pGameSession ? m_pGameSession->getTeamFinderProtocolMessageHandler() : nullptr;
    if (pHandler) {
        // The signal only announces that newer data exists; fetching it is up to the page, so a
        // hidden tab requests nothing.
        pHandler->requestTeamData();
    }
}

bool TTeamAssemblePageController::settingsAreValid()
{
    // The number of accepted members goes into the check, so the same settings can be judged
    // differently as members join. An empty error list means valid.
    const QStringList Errors = m_TeamSettings.validate(m_pTeamMembers->countAccepted());
    if (Errors.isEmpty()) {
        return true;
    }
    m_MessageDialog.showMessage(qtTrId("error"), Errors.join(QStringLiteral("<br>\n")), okMessageDialogButtons());
    return false;
}

} // namespace zarno::gamewindow

#include "moc_TTeamAssemblePageController.cpp"
