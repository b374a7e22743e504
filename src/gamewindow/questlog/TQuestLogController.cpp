/*
 * Runs the quest log dialog between the QML view and the session's quest log storage. Opening it
 * clears the stored lines and asks the server; the storage's change signals then rebuild the
 * sorted object lists the view binds to. Choosing a line asks for its missions, and missions of
 * another line are dropped. Tracking is not changed here directly: the wish goes out as a game
 * action, and the storage's signal brings the result back. The session may be null, so it is
 * checked before use.
 */
#include "gamewindow/questlog/TQuestLogController.h"

#include "characterconfiguration/TCharacterConfigurationManager.h"
#include "gamewindow/GamewindowLogging.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/IGameAction.h"
#include "gameactions/actions/client/TGameActionToggleWidget.h"
#include "gameactions/actions/features/TGameActionChangeTrackedQuestflags.h"
#include "protobuf/gameclient_market_store.pb.h"
#include "protobuf/gameclient_market_store_metatypes.h"
#include "questlog/TQmlQuestLine.h"
#include "questlog/TQmlQuestLinePart.h"
#include "questlog/TQuestLogProtocolMessageHandler.h"
#include "questlog/TQuestLogStorage.h"
#include "sessioninterface/IGameSession.h"

#include <QUrl>

#include <algorithm>
#include <utility>

namespace zarno::gamewindow {

namespace {

constexpr int QuestTrackerWidgetType = 10;
constexpr quint8 NoParticularSidebar = 255;

// Deletes the objects and then empties the list, so no dangling pointers stay behind. The items
// are created without a parent argument, which makes this the place where they are freed.
void deleteQuestLogItems(QList<QObject*>& Items)
{
    qDeleteAll(Items);
    Items.clear();
}

} // namespace

TQuestLogController::TQuestLogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent)
    : TDialogControllerBase(pQmlEngine, pParentItem, pParent)
{
}

TQuestLogController::~TQuestLogController()
{
    // Signals are cut first, so that no slot refills the lists while they are being freed.
    m_SessionConnections.disconnectAll();
    deleteQuestLogItems(m_QuestLines);
    deleteQuestLogItems(m_SelectedQuestLineParts);
}

void TQuestLogController::setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    closeDialog();
    // The old connections go before the session pointer is replaced, because releasing the last
    // reference may destroy the objects behind them.
    m_SessionConnections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession) {
        return;
    }
    if (const auto pStorage = m_pGameSession->getQuestLogStorage()) {
        using zarno::questlog::TQuestLogStorage;
        m_SessionConnections.add(connect(
            pStorage.get(), &TQuestLogStorage::questLinesChanged, this, &TQuestLogController::onQuestLinesChanged));
        m_SessionConnections.add(connect(pStorage.get(), &TQuestLogStorage::questLinePartsChanged, this,
            &TQuestLogController::onQuestLinePartsChanged));
        // Joined signal to signal: a change in the storage makes the view read isTracked and
        // canTrackAdditionalQuestflags again.
        m_SessionConnections.add(connect(
            pStorage.get(), &TQuestLogStorage::trackedQuestFlagsChanged, this, &TQuestLogController::trackingChanged));
    }
    if (const auto pConfiguration = m_pGameSession->getCharacterConfigurationManager()) {
        m_SessionConnections.add(connect(pConfiguration.get(),
            &zarno::config::TCharacterConfigurationManager::configurationLoadedForCharacter, this,
            &TQuestLogController::onCharacterConfigurationLoaded));
    }
}

void TQuestLogController::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    if (pGameAction && pGameAction->type() == zarno::input::GAMEACTION_OpenQuestLog) {
        showDialog();
    }
}

void TQuestLogController::showDialog()
{
    // Built here rather than through showDialogWithView, which would call this override again.
    if (m_pQmlEngine != nullptr) {
        // A standard exception from building the view is logged and goes no further; the code
        // below still asks the server for the quest lines.
        try {
            createDialogItem();
            TDialogControllerBase::showDialog();
        } catch (const std::exception& Error) {
            qCCritical(lcGamewindow) << "The quest log cannot show its view:" << Error.what();
        }
    }
    if (!m_pGameSession) {
        return;
    }
    // The list empties at once; the server's answer fills it.
    if (const auto pStorage = m_pGameSession->getQuestLogStorage()) {
        // Clearing has to come before the request; afterwards it could wipe an answer that has
        // already arrived.
        pStorage->clearQuestLines();
    }
    if (const auto pHandler = m_pGameSession->getQuestLogProtocolMessageHandler()) {
        pHandler->requestQuestLog();
    }
}

void TQuestLogController::createDialogItem()
{
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/QuestlogDialog.qml")));
}

void TQuestLogController::closeButtonPressed()
{
    closeDialog();
}

void TQuestLogController::clearSelectedQuestLineParts()
{
    // With no missions listed, the view is spared a needless signal.
    if (m_SelectedQuestLineParts.isEmpty()) {
        return;
    }
    deleteQuestLogItems(m_SelectedQuestLineParts);
    Q_EMIT selectedQuestLinePartsChanged();
}

void TQuestLogController::questLineDetailsRequest(int QuestLineID)
{
    // The old missions leave the view at once, so they do not stand under the newly chosen line
    // while the answer is on its way.
    clearSelectedQuestLineParts();
    if (!m_pGameSession) {
        return;
    }
    if (const auto pHandler = m_pGameSession->getQuestLogProtocolMessageHandler()) {
        zarno::protobuf::protocol::GameclientMessageGetQuestLine Message;
        Message.set_quest_line_id(static_cast<quint32>(QuestLineID));
        // Signals are public in Qt, so the handler's own signal can be emitted from here.
        Q_EMIT pHandler->sendGetQuestLine(Message);
    }
    // onQuestLinePartsChanged compares incoming missions with this identifier.
    m_SelectedQuestLineId = static_cast<quint32>(QuestLineID);
}

// Acts on the mission last passed to selectedQuestflag, so that call has to come first. isTracked
// does not flip here; it follows when the storage's list changes.
void TQuestLogController::setTrackingOfQuestflag(bool IsTracked)
{
    using TChange = zarno::input::TGameActionChangeTrackedQuestflags;
    Q_EMIT publishGameAction(std::make_shared<TChange>(
        std::vector<quint16> { m_SelectedQuestflag }, IsTracked ? TChange::StartTracking : TChange::StopTracking));
}

bool TQuestLogController::canTrackAdditionalQuestflags() const
{
    const auto pStorage = m_pGameSession ? m_pGameSession->getQuestLogStorage() : nullptr;
    return pStorage && pStorage->canTrackAdditionalQuestflags();
}

bool TQuestLogController::isTracked() const
{
    const auto pStorage = m_pGameSession ? m_pGameSession->getQuestLogStorage() : nullptr;
    if (!pStorage) {
        return false;
    }
    // Searches the storage's list on each read instead of keeping a flag, so the answer cannot
    // drift from the storage.
    const auto Tracked = pStorage->trackedQuestflags();
    return std::any_of(Tracked.begin(), Tracked.end(),
        [this](const zarno::questlog::TTrackedQuestflag& Flag) { return Flag.questflagId == m_SelectedQuestflag; });
}

void TQuestLogController::selectedQuestflag(int QuestflagID)
{
    // Quest flags are kept in 16 bits, so the int from QML is cut down: 70000 would become 4464.
    const auto Questflag = static_cast<quint16>(QuestflagID);
    if (Questflag == m_SelectedQuestflag) {
        return;
    }
    m_SelectedQuestflag = Questflag;
    Q_EMIT trackingChanged();
}

void TQuestLogController::questTrackerButtonPressed()
{
    Q_EMIT publishGameAction(
        std::make_shared<zarno::input::TGameActionToggleWidget>(QuestTrackerWidgetType, NoParticularSidebar));
}

void TQuestLogController::onQuestLinesChanged()
{
    const auto pStorage = m_pGameSession ? m_pGameSession->getQuestLogStorage() : nullptr;
    if (!pStorage) {
        return;
    }
    deleteQuestLogItems(m_QuestLines);
    // Sorted in a local copy, which leaves the storage's order alone; lines with equal names keep
    // the order the storage gave them.
    auto Lines = pStorage->questLines();
    std::stable_sort(Lines.begin(), Lines.end(),
        [](const zarno::questlog::TQuestLine& Left, const zarno::questlog::TQuestLine& Right) {
            return Left.name < Right.name;
        });
    for (const auto& Line : Lines) {
        m_QuestLines.append(new zarno::questlog::TQmlQuestLine(Line.identifier, Line.name, Line.completed));
    }
    Q_EMIT questLinesChanged();
}

void TQuestLogController::onQuestLinePartsChanged(zarno::questlog::TQuestLine QuestLine)
{
    if (QuestLine.identifier != m_SelectedQuestLineId) {
        return;
    }
    deleteQuestLogItems(m_SelectedQuestLineParts);
    auto Parts = QuestLine.parts;
    std::stable_sort(Parts.begin(), Parts.end(),
        [](const zarno::questlog::TQuestLinePart& Left, const zarno::questlog::TQuestLinePart& Right) {
            return Left.name < Right.name;
        });
    for (const auto& Part : Parts) {
        m_SelectedQuestLineParts.append(
            new zarno::questlog::TQmlQuestLinePart(Part.name, Part.description, Part.questflagId));
    }
    Q_EMIT selectedQuestLinePartsChanged();
}

void TQuestLogController::onTrackedQuestFlagsChanged()
{
    Q_EMIT trackingChanged();
}

void TQuestLogController::onCharacterConfigurationLoaded()
{
    const auto pStorage = m_pGameSession ? m_pGameSession->getQuestLogStorage() : nullptr;
    if (!pStorage) {
        return;
    }
    // At this moment the tracked list holds the identifiers read from the character's file; even none are sent, so
    // that the server's set matches the saved one.
    std::vector<quint16> Identifiers;
    for (const auto& Flag : pStorage->trackedQuestflags()) {
        Identifiers.push_back(Flag.questflagId);
    }
    // The whole list goes out in a single action rather than one action for each flag.
    Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionChangeTrackedQuestflags>(
        Identifiers, zarno::input::TGameActionChangeTrackedQuestflags::StartTracking));
}

} // namespace zarno::gamewindow
