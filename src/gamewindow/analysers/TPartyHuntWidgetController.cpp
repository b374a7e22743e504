/*
 * Feeds the party hunt widget from the session's party hunt storage. Storage signals are passed on
 * as the controller's own, so the view reads the totals again, while members and leader are copied
 * into m_MembersModel, which the view sees sorted through m_MembersProxy. The session length is
 * worked out on request from the storage's start time and either the running clock or
 * m_FrozenClockTime, depending on the player's party flag. connectToGameSession replaces the
 * storage, options and connections together, and the menu is built anew from the party state on
 * each opening.
 */
#include "gamewindow/analysers/TPartyHuntWidgetController.h"

#include "characterconfiguration/TCharacterConfigurationManager.h"
#include "config/widgets/TSidebarOptions.h"
#include "creatures/TCreature.h"
#include "cyclopedia/TCyclopediaProtocolMessageHandler.h"
#include "cyclopedia/analysers/TPartyHuntStorage.h"
#include "gamewindow/GamewindowLogging.h"
#include "shared/text/NumberSearchTexts.h"
#include "gamewindow/shell/TContextMenuController.h"
#include "gamewindow/shell/TContextMenuEntryItem.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/client/TGameActionCopyTextToClipboard.h"
#include "player/premium/TPremiumTimeStorage.h"
#include "sessioninterface/IGameSession.h"
#include "shared/platform/IClockService.h"
#include "shared/text/DateTimeFormatting.h"
#include "shared/text/DurationFormatting.h"

#include <QDateTime>
#include <QQuickItem>
#include <QStringList>

#include <algorithm>
#include <limits>

namespace zarno::gamewindow {

namespace {

const QUrl PartyHuntDocument(QStringLiteral("qrc:/qml/PartyHuntWidget.qml"));

// Both ends count: 3 and 10 are in a party, 2 and 11 are not. The session clock and the menu both
// go by this test, so they agree on who is in a party.
bool isPartyMembershipFlag(quint8 Flag)
{
    return Flag >= 3 && Flag <= 10;
}

// Runs Function at once and logs a std::exception instead of letting it travel into Qt's event
// handling; pWhat completes the log line. Menu actions need a guard of their own, since they run
// after the call that built the menu has returned.
template <typename TFunction> void guardedPartyHuntCall(const char* pWhat, TFunction&& Function)
{
    try {
        Function();
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "Party hunt widget:" << pWhat << "failed:" << Error.what();
    }
}

QString partyHuntValueLine(const char* pTextId, const QString& Value)
{
    // Both arguments go into one arg() call, so a percent sign with a digit in the label isn't
    // taken for the second placeholder.
    return QStringLiteral("%1: %2").arg(qtTrId(pTextId), Value);
}

} // namespace

TPartyHuntWidgetController::TPartyHuntWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine)
    : TSidebarWidgetControllerBase(PartyHuntDocument, pGameWindowQuickItem, pQmlEngine)
{
    // Only the interval is set here; the player's party flag starts the timer. A tick stores
    // nothing, it just makes the view read sessionLengthString again.
    m_SessionClockTimer.setInterval(SessionClockIntervalMilliseconds);
    connect(&m_SessionClockTimer, &QTimer::timeout, this, &TPartyHuntWidgetController::sessionLengthChanged);
    if (auto* pItem = widgetQuickItem()) {
        pItem->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
    }
}

TPartyHuntWidgetController::~TPartyHuntWidgetController()
{
    // Cut before the members go, so a storage or player signal can't reach a controller that is
    // being torn down.
    m_GameSessionConnections.disconnectAll();
}

// May be called again with another session or with null. Without a session the totals read 0, the
// member list empties and the clock stands still.
void TPartyHuntWidgetController::connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    // The old session's connections go first, so none of its signals arrive while the pointers
    // below are being exchanged.
    m_GameSessionConnections.disconnectAll();
    m_pSidebarOptions.reset();
    m_pPartyHuntStorage.reset();
    m_SessionClockTimer.stop();
    m_pGameSession = std::move(pGameSession);
    if (m_pGameSession) {
        m_pPartyHuntStorage = m_pGameSession->getPartyHuntStorage();
        if (m_pPartyHuntStorage) {
            using zarno::cyclopedia::TPartyHuntStorage;
            const auto* pStorage = m_pPartyHuntStorage.get();
            // The storage's data signal is connected twice: here it is passed on for the totals,
            // and further down it goes to onPartyHuntDataChanged, which copies the members into
            // the model.
            m_GameSessionConnections.add(connect(pStorage, &TPartyHuntStorage::partyHuntDataChanged, this,
                &TPartyHuntWidgetController::partyHuntDataChanged));
            m_GameSessionConnections.add(connect(pStorage, &TPartyHuntStorage::sessionStartChanged, this,
                &TPartyHuntWidgetController::sessionLengthChanged));
            m_GameSessionConnections.add(connect(
                pStorage, &TPartyHuntStorage::lootTypeChanged, this, &TPartyHuntWidgetController::lootTypeChanged));
            m_GameSessionConnections.add(connect(pStorage, &TPartyHuntStorage::partyHuntDataChanged, this,
                &TPartyHuntWidgetController::onPartyHuntDataChanged));
            m_GameSessionConnections.add(connect(pStorage, &TPartyHuntStorage::partyLeaderIDChanged, this,
                &TPartyHuntWidgetController::onPartyLeaderIDChanged));
        }
        // The player's creature may arrive after the session. The signal covers that case, the
        // direct call below one that is already there.
        m_GameSessionConnections.add(
            connect(m_pGameSession.get(), &zarno::game::IGameSession::playerCreatureAddedToCreatureStorage, this,
                &TPartyHuntWidgetController::tryConnectToPlayerPartyStateSignal));
        tryConnectToPlayerPartyStateSignal();
        const auto pConfiguration = m_pGameSession->getCharacterConfigurationManager();
        m_pSidebarOptions = pConfiguration ? pConfiguration->getSidebarOptions() : nullptr;
        if (m_pSidebarOptions) {
            m_GameSessionConnections.add(connect(m_pSidebarOptions.get(),
                &zarno::config::TSidebarOptions::partyHuntAnalyserhWidgetOptionsChanged, this,
                &TPartyHuntWidgetController::onWidgetOptionsChanged));
            // Applied by hand, as options that were set before the connection send no signal for
            // it.
            onWidgetOptionsChanged();
        }
    }
    // Sent with or without a session, so the view drops the values of the previous one.
    Q_EMIT partyHuntDataChanged();
    Q_EMIT sessionLengthChanged();
    Q_EMIT lootTypeChanged();
    onPartyHuntDataChanged();
    m_MembersModel.setLeaderId(m_pPartyHuntStorage ? m_pPartyHuntStorage->partyLeaderId() : 0);
}

// Only kept: fillContextMenu asks it when the menu opens, so no change signal has to be followed.
void TPartyHuntWidgetController::setPremiumTimeStorage(
    std::shared_ptr<zarno::game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
}

QString TPartyHuntWidgetController::sessionLengthString() const
{
    return zarno::shared::formatHoursMinutes(sessionLengthSeconds()) + QLatin1Char('h');
}

QString TPartyHuntWidgetController::lootTypeString() const
{
    // Type 1 is the leader's loot type; any other value, and a missing storage, reads as market.
    const bool Leader = m_pPartyHuntStorage && m_pPartyHuntStorage->lootType() == 1;
    return qtTrId(Leader ? "partyhunt_loot_type_leader" : "partyhunt_loot_type_market");
}

qulonglong TPartyHuntWidgetController::totalGain() const
{
    return m_pPartyHuntStorage ? m_pPartyHuntStorage->totalGain() : 0;
}

qulonglong TPartyHuntWidgetController::totalWaste() const
{
    return m_pPartyHuntStorage ? m_pPartyHuntStorage->totalWaste() : 0;
}

qlonglong TPartyHuntWidgetController::totalBalance() const
{
    return m_pPartyHuntStorage ? m_pPartyHuntStorage->totalBalance() : 0;
}

QVariant TPartyHuntWidgetController::partyMemberModel() const
{
    // QVariant carries a plain QObject pointer, hence the const_cast. The proxy is a member and
    // the same object for the controller's whole life, which is why the property can be constant
    // while its rows change.
    return QVariant::fromValue<QObject*>(const_cast<TPartyHuntMembersListModelSortFilterProxy*>(&m_MembersProxy));
}

// Builds the text from the storage and not from the model. With a known session start and two
// members it has 18 lines: six for the session and, per member, a name and five indented values.
QString TPartyHuntWidgetController::summaryText() const
{
    if (!m_pPartyHuntStorage) {
        return QString();
    }
    QStringList Lines;
    // A start of 0 means no session has begun, so the line with its start and end is left out.
    if (m_pPartyHuntStorage->sessionStart() != 0) {
        Lines.append(qtTrId("huntinganalyser_session_time")
                         .arg(zarno::shared::formatTimestamp(m_pPartyHuntStorage->sessionStart(), true),
                             zarno::shared::formatTimestamp(currentClockTime(), true)));
    }
    Lines.append(partyHuntValueLine("huntinganalyser_sessionlength", sessionLengthString()));
    Lines.append(partyHuntValueLine("partyhunt_loot_type_label", lootTypeString()));
    Lines.append(partyHuntValueLine("huntinganalyser_gain", formatGroupedI64(static_cast<qint64>(totalGain()))));
    Lines.append(partyHuntValueLine("huntinganalyser_waste", formatGroupedI64(static_cast<qint64>(totalWaste()))));
    Lines.append(partyHuntValueLine("huntinganalyser_gain_waste_sum", formatGroupedI64(totalBalance())));

    // A copy, so sorting leaves the storage's order alone. The comparison matches the proxy's,
    // which gives the text the order of the widget; equal names keep the storage's order.
    auto Members = m_pPartyHuntStorage->members();
    std::stable_sort(Members.begin(), Members.end(), [](const auto& Left, const auto& Right) {
        return QString::compare(Left.name, Right.name, Qt::CaseInsensitive) < 0;
    });
    const quint32 LeaderId = m_pPartyHuntStorage->partyLeaderId();
    for (const auto& Member : Members) {
        Lines.append(Member.characterId == LeaderId ? QStringLiteral("%1 (Leader)").arg(Member.name) : Member.name);
        const std::pair<const char*, qint64> Values[] = {
            { "huntinganalyser_gain", static_cast<qint64>(Member.gain) },
            { "huntinganalyser_waste", static_cast<qint64>(Member.waste) },
            { "huntinganalyser_gain_waste_sum", Member.balance },
            { "damage", static_cast<qint64>(Member.damage) },
            { "healing", static_cast<qint64>(Member.healing) },
        };
        for (const auto& [TextId, Value] : Values) {
            Lines.append(QStringLiteral("\t%1: %2").arg(qtTrId(TextId), formatGroupedI64(Value)));
        }
    }
    return Lines.join(QLatin1Char('\n'));
}

void TPartyHuntWidgetController::requestConfigurationContextMenu()
{
    guardedPartyHuntCall("showing the menu", [this] { fillContextMenu(); });
}

void TPartyHuntWidgetController::saveWidgetOptions()
{
    guardedPartyHuntCall("saving its options", [this] {
        if (!m_pSidebarOptions) {
            return;
        }
        // Read, changed and written back as a whole, so the other fields of the options keep their
        // values.
        zarno::config::TSidebarWidgetOptions Options = m_pSidebarOptions->getPartyHuntAnalyserWidgetOptions();
        Options.contentHeight = maximizedContentHeight();
        Options.contentMaximized = isMaximized();
        m_pSidebarOptions->setPartyHuntAnalyserWidgetOptions(Options);
    });
}

void TPartyHuntWidgetController::onPartyHuntDataChanged()
{
    guardedPartyHuntCall("showing the members", [this] {
        // Without a storage an empty list goes in, which removes the rows of the former session.
        m_MembersModel.setMembers(
            m_pPartyHuntStorage ? m_pPartyHuntStorage->members() : std::vector<zarno::cyclopedia::TPartyHuntMember>());
    });
}

void TPartyHuntWidgetController::onPartyLeaderIDChanged()
{
    m_MembersModel.setLeaderId(m_pPartyHuntStorage ? m_pPartyHuntStorage->partyLeaderId() : 0);
}

void TPartyHuntWidgetController::onWidgetOptionsChanged()
{
    guardedPartyHuntCall("applying its options", [this] {
        if (m_pSidebarOptions) {
            const auto Options = m_pSidebarOptions->getPartyHuntAnalyserWidgetOptions();
            setInitialContentHeightAndMaximized(Options.contentHeight, Options.contentMaximized);
        }
    });
}

// Does nothing until the player's creature exists. The connection joins the session's own, so the
// next connectToGameSession cuts it as well.
void TPartyHuntWidgetController::tryConnectToPlayerPartyStateSignal()
{
    const auto pPlayer = m_pGameSession ? m_pGameSession->getPlayerCreature().lock() : nullptr;
    if (!pPlayer) {
        return;
    }
    m_GameSessionConnections.add(connect(pPlayer.get(), &zarno::creatures::TCreature::playerPartyFlagChanged, this,
        &TPartyHuntWidgetController::onPlayerPartyFlagChagned));
    // The flag may have been set before the connection was made, so the clock is brought in line
    // at once.
    onPlayerPartyFlagChagned();
}

// Runs the clock in a party and stops it outside, then tells the view to read the length again.
void TPartyHuntWidgetController::onPlayerPartyFlagChagned()
{
    const auto pPlayer = m_pGameSession ? m_pGameSession->getPlayerCreature().lock() : nullptr;
    if (!pPlayer) {
        return;
    }
    if (isPartyMembershipFlag(pPlayer->getPartyFlag())) {
        m_SessionClockTimer.start();
    } else {
        m_SessionClockTimer.stop();
    }
    // Outside a party this moment becomes the end of the session. With a start of 1000 and a flag
    // change out of the party at 4600, the length reads 3600 seconds until the flag changes again.
    // Inside a party the value is stored but not read.
    m_FrozenClockTime = currentTime();
    Q_EMIT sessionLengthChanged();
}

quint32 TPartyHuntWidgetController::currentTime() const
{
    const auto pClock = m_pGameSession ? m_pGameSession->getClockService() : nullptr;
    // Prefers the session's clock and falls back to the system's.
    const qint64 Seconds
        = pClock ? pClock->currentDateTime().toSecsSinceEpoch() : QDateTime::currentDateTimeUtc().toSecsSinceEpoch();
    // Clamped before the cast: a time before 1970 gives 0 and one past 4294967295 stays at that
    // limit instead of wrapping round.
    return static_cast<quint32>(std::clamp<qint64>(Seconds, 0, std::numeric_limits<quint32>::max()));
}

// Every reader of the session's end comes through here, so the length and the summary's end time
// stop together.
quint32 TPartyHuntWidgetController::currentClockTime() const
{
    return isPlayerInParty() ? currentTime() : m_FrozenClockTime;
}

quint32 TPartyHuntWidgetController::sessionLengthSeconds() const
{
    // No storage or no reported start gives a length of 0, not the time since 1970.
    if (!m_pPartyHuntStorage || m_pPartyHuntStorage->sessionStart() == 0) {
        return 0;
    }
    const quint32 Now = currentClockTime();
    const quint32 Start = m_pPartyHuntStorage->sessionStart();
    // A start reported while the clock stood still may lie after the frozen time; the unsigned difference would
    // then read as some 136 years.
    return Now > Start ? Now - Start : 0;
}

bool TPartyHuntWidgetController::isPlayerInParty() const
{
    // The creature is held weakly by the session; once it is gone the player counts as outside a
    // party and the frozen time applies.
    const auto pPlayer = m_pGameSession ? m_pGameSession->getPlayerCreature().lock() : nullptr;
    return pPlayer && isPartyMembershipFlag(pPlayer->getPartyFlag());
}

void TPartyHuntWidgetController::resetLocally()
{
    if (m_pPartyHuntStorage) {
        m_pPartyHuntStorage->resetPartyHuntData();
    }
    // With 0 as the frozen time, a start left in the storage can't yield a length. This works only
    // outside a party, where the frozen time is read, and the menu offers the local reset just
    // then.
    m_FrozenClockTime = 0;
}

void TPartyHuntWidgetController::fillContextMenu()
{
    const auto pMenu = TContextMenuController::instance();
    if (!pMenu) {
        return;
    }
    // The menu is one shared instance, so entries from its last use have to go first.
    pMenu->clearEntries();
    const auto pPlayer = m_pGameSession ? m_pGameSession->getPlayerCreature().lock() : nullptr;
    // Without player or storage neither Leader nor InParty holds, so the menu falls to the local
    // reset.
    const bool Known = pPlayer && m_pPartyHuntStorage;
    const bool Leader = Known && pPlayer->getID() == m_pPartyHuntStorage->partyLeaderId();
    const bool InParty = Known && isPartyMembershipFlag(pPlayer->getPartyFlag());
    const auto pHandler = m_pGameSession ? m_pGameSession->getCyclopediaProtocolMessageHandler() : nullptr;
    bool HasEntries = false;
    // Three cases: the leader in a party can reset for the group, a player outside a party resets
    // locally, and a member who isn't the leader gets neither, just the copy entry.
    if (Leader && InParty) {
        connect(
            pMenu->addEntry(qtTrId("partyhunt_rest_for_group")), &TContextMenuEntryItem::triggered, this, [pHandler] {
                if (pHandler) {
                    pHandler->requestPartyHuntReset();
                }
            });
        HasEntries = true;
        if (m_pPremiumTimeStorage && m_pPremiumTimeStorage->isPremium()) {
            // Fixed when the menu opens, so a click requests what the entry said even if the type
            // has changed since. Type 0 offers 1, the leader's; type 1 or any other offers 0, the
            // market's.
            const int NewLootType = m_pPartyHuntStorage->lootType() != 0 ? 0 : 1;
            const char* pText = NewLootType == 0 ? "partyhunt_set_loot_type_market" : "partyhunt_set_loot_type_leader";
            connect(pMenu->addEntry(qtTrId(pText)), &TContextMenuEntryItem::triggered, this, [pHandler, NewLootType] {
                if (pHandler) {
                    pHandler->requestPartyHuntLootType(NewLootType);
                }
            });
        }
    } else if (!InParty) {
        connect(pMenu->addEntry(qtTrId("partyhunt_rest_local")), &TContextMenuEntryItem::triggered, this,
            [this] { guardedPartyHuntCall("resetting", [this] { resetLocally(); }); });
        HasEntries = true;
    }
    // Keeps a separator from heading the menu when nothing stands above it.
    if (HasEntries) {
        pMenu->addSeparator();
    }
    // The summary is put together on the click, not when the menu opens, so it holds the values of
    // that moment.
    connect(pMenu->addEntry(qtTrId("copy_to_clipboard")), &TContextMenuEntryItem::triggered, this, [this] {
        guardedPartyHuntCall("copying", [this] {
            Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionCopyTextToClipboard>(
                input::GAMEACTION_CopyTextToClipboard, summaryText()));
        });
    });
    pMenu->show();
}

} // namespace zarno::gamewindow
