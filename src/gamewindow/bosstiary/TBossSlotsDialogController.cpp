/*
 * Links the bosstiary storage to the boss slots view. When the storage reports slots data, the
 * bosses are copied into both choice lists and the three slot objects are overwritten, and only
 * then is the view told; the point totals are not copied but read from the storage on demand.
 * Clicks travel the other way, as edit messages through the session's protocol handler. The
 * session may be null, so its users check it first.
 */
#include "gamewindow/bosstiary/TBossSlotsDialogController.h"

#include "bossbestiary/TBossBestiaryProtocolMessageHandler.h"
#include "bossbestiary/TBosstiaryStorage.h"
#include "gamewindow/GamewindowLogging.h"
#include "player/TPlayerData.h"
#include "protobuf/gameclient_features_metatypes.h"
#include "sessioninterface/IGameSession.h"

#include <exception>

namespace zarno::gamewindow {

namespace {

// Storage signals and QML calls reach the tab through Qt: nothing they throw may travel on.
template <typename TFunction> void runBossSlotsTabSlot(const char* pSlotName, TFunction Function)
{
    // What Function changed before it threw stays changed; the log line names the step that was
    // cut short.
    try {
        Function();
    } catch (const std::exception& Error) {
        qCWarning(lcGamewindow) << "The boss slots tab dropped" << pSlotName << ":" << Error.what();
    }
}

} // namespace

// Both slots choose from the same bosses but get a list object each, so that a name typed for one
// doesn't narrow the other.
TBossSlotsDialogController::TBossSlotsDialogController(QObject* pParent)
    : ICyclopediaDialogTab(pParent)
    , m_pFirstSlotBossList(new TAssignableBossSortProxyModel(this))
    , m_pSecondSlotBossList(new TAssignableBossSortProxyModel(this))
    , m_pFirstSlot(new TBossSlotQMLInformation(this))
    , m_pSecondSlot(new TBossSlotQMLInformation(this))
    , m_pBoostedSlot(new TBossSlotQMLInformation(this))
{
}

TBossSlotsDialogController::~TBossSlotsDialogController()
{
    // Cut here, while the members still exist; the base class would release its connections only
    // after they are gone.
    m_Connections.disconnectAll();
}

void TBossSlotsDialogController::connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    // The old session's connections go before its pointer is replaced, so that a late signal from
    // it can't be answered with the new session's data. A null session ends here and leaves the
    // tab detached.
    m_Connections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession) {
        return;
    }
    using TTab = TBossSlotsDialogController;
    if (const auto pStorage = m_pGameSession->getBosstiaryStorage()) {
        using zarno::bossbestiary::TBosstiaryStorage;
        m_Connections.add(
            connect(pStorage.get(), &TBosstiaryStorage::bossSlotsMessageData, this, &TTab::onBossSlotsDataChanged));
        m_Connections.add(connect(
            pStorage.get(), &TBosstiaryStorage::bossPointsGrantedChanged, this, &TTab::onBossPointsGrantedChanged));
    }
    if (const auto pPlayer = m_pGameSession->getPlayerData()) {
        m_Connections.add(
            connect(pPlayer.get(), &zarno::game::TPlayerData::playerDataChanged, this, &TTab::goldBalanceChanged));
    }
    // Points that reached the storage before the connect raised no signal here, so they are
    // fetched once by hand. The slots are not: they wait for bossSlotsMessageData.
    onBossPointsGrantedChanged();
    // The balance is read through the session, so a new session changes it without any
    // playerDataChanged.
    Q_EMIT goldBalanceChanged();
}

TCyclopediaDialogContext TBossSlotsDialogController::captureContext() const
{
    // Carries nothing of the tab's state; its type alone says which tab to return to.
    return TBossSlotsCyclopediaContext {};
}

void TBossSlotsDialogController::restoreContext(TCyclopediaDialogContext /*CyclopediaContext*/)
{
    // The slots always show the server's latest answer: there is nothing to bring back.
}

void TBossSlotsDialogController::showDialogTab()
{
    runBossSlotsTabSlot("showing", [this] {
        if (!m_pGameSession) {
            return;
        }
        // A name typed at an earlier showing would otherwise still hide bosses.
        m_pFirstSlotBossList->resetFilter();
        m_pSecondSlotBossList->resetFilter();
        if (const auto pHandler = m_pGameSession->getBossBestiaryProtocolMessageHandler()) {
            // Nothing is filled by this call itself; onBossSlotsDataChanged does that once the
            // storage reports the data.
            pHandler->openBossSlots();
        }
    });
}

void TBossSlotsDialogController::hideDialogTab()
{
    // The lists and slots keep the last answer until the next one.
}

void TBossSlotsDialogController::sendEditBossSlot(int SlotNumber, int RaceID)
{
    const auto pHandler = m_pGameSession ? m_pGameSession->getBossBestiaryProtocolMessageHandler() : nullptr;
    if (!pHandler) {
        return;
    }
    zarno::protobuf::protocol::GameclientMessageEditBossSlot Message;
    // Follows the rule that 1 is the first slot and the rest the second: 1 gives 1, 2 gives 2, and
    // 3 would give 2 as well.
    Message.set_slot(SlotNumber == 1 ? 1U : 2U);
    Message.set_boss_race_id(static_cast<quint32>(RaceID));
    // This is the handler's own signal, raised from here; the tab's slot objects stay as they are.
    Q_EMIT pHandler->sendEditBossSlot(Message);
}

void TBossSlotsDialogController::onClearClicked(int SlotNumber)
{
    // Race 0 stands for no boss, so clearing and choosing share one message.
    runBossSlotsTabSlot("clearing a slot", [this, SlotNumber] { sendEditBossSlot(SlotNumber, 0); });
}

void TBossSlotsDialogController::onSelectClicked(int SlotNumber, int SelectedRaceID)
{
    runBossSlotsTabSlot("choosing a boss", [this, SlotNumber, SelectedRaceID] {
        // sendEditBossSlot checks the session as well; leaving here also keeps the typed filter
        // when nothing can be sent.
        if (!m_pGameSession) {
            return;
        }
        sendEditBossSlot(SlotNumber, SelectedRaceID);
        (SlotNumber == 1 ? m_pFirstSlotBossList : m_pSecondSlotBossList)->resetFilter();
    });
}

void TBossSlotsDialogController::onBossSlotsDataChanged()
{
    runBossSlotsTabSlot("new slots data", [this] {
        const auto pStorage = m_pGameSession ? m_pGameSession->getBosstiaryStorage() : nullptr;
        if (pStorage) {
            const auto& Slots = pStorage->bossSlots();
            // The lists own separate source models, so both have to be filled.
            for (auto* pList : { m_pFirstSlotBossList, m_pSecondSlotBossList }) {
                pList->assignableBossModel().setItems(Slots.assignableBosses);
                // Makes the proxy sort and filter anew with the names just set.
                pList->invalidate();
            }
            const auto& Requirements = pStorage->unlockKillRequirements();
            const auto& Points = pStorage->bossPointsGranted();
            // The slot objects announce nothing themselves, so all three must be written before
            // dataChanged makes the view read them.
            m_pFirstSlot->assign(Slots.firstSlot, Requirements, Points);
            m_pSecondSlot->assign(Slots.secondSlot, Requirements, Points);
            m_pBoostedSlot->assign(Slots.boostedSlot, Requirements, Points);
        }
        // Sent without a storage too, so that the view reads the totals again and gets their
        // fallback of 0.
        Q_EMIT dataChanged();
        Q_EMIT goldBalanceChanged();
    });
}

void TBossSlotsDialogController::onBossPointsGrantedChanged()
{
    runBossSlotsTabSlot("new boss points", [this] {
        const auto pStorage = m_pGameSession ? m_pGameSession->getBosstiaryStorage() : nullptr;
        if (pStorage) {
            // Each list's model holds its own copy of the table and reports its own tooltips, so
            // one call wouldn't do for both.
            m_pFirstSlotBossList->assignableBossModel().setBossPointsGranted(pStorage->bossPointsGranted());
            m_pSecondSlotBossList->assignableBossModel().setBossPointsGranted(pStorage->bossPointsGranted());
        }
    });
}

int TBossSlotsDialogController::maximumBosspoints() const
{
    // Asked afresh at each read, with 0 for a missing session or storage; the three getters below
    // work the same way.
    const auto pStorage = m_pGameSession ? m_pGameSession->getBosstiaryStorage() : nullptr;
    return pStorage ? pStorage->bossSlots().maximumBosspoints : 0;
}

int TBossSlotsDialogController::currentBosspoints() const
{
    const auto pStorage = m_pGameSession ? m_pGameSession->getBosstiaryStorage() : nullptr;
    return pStorage ? pStorage->bossSlots().currentBosspoints : 0;
}

int TBossSlotsDialogController::currentLootBonus() const
{
    const auto pStorage = m_pGameSession ? m_pGameSession->getBosstiaryStorage() : nullptr;
    return pStorage ? pStorage->bossSlots().currentLootBonus : 0;
}

int TBossSlotsDialogController::nextLootBonus() const
{
    const auto pStorage = m_pGameSession ? m_pGameSession->getBosstiaryStorage() : nullptr;
    return pStorage ? pStorage->bossSlots().nextLootBonus : 0;
}

qlonglong TBossSlotsDialogController::playerGold() const
{
    const auto pPlayer = m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
    return pPlayer ? pPlayer->getTotalGoldBalance() : 0;
}

} // namespace zarno::gamewindow
