/*
 * Feeds the cyclopedia's QML tab from the session's player data, bonus effect storage and race
 * storage. Signals from these can trigger rebuildBonusEffects() or rebuildMonsterInfos(), which
 * replace a whole list of cell objects, announce the new list and then delete the old cells.
 * Player actions take two steps: unlocking, assigning and clearing only note a pending action and
 * open a question, and onConfirmDialogAccepted() sends the matching request. No effect is altered
 * here; a new state shows up through the storage signals. connectToGameSession() has to come
 * first, since without a session lists are built empty and requests are dropped.
 */
#include "gamewindow/bestiary/TMonsterBonusEffectsDialogController.h"

#include "cyclopedia/RaceTables.h"
#include "cyclopedia/TCyclopediaProtocolMessageHandler.h"
#include "cyclopedia/TMonsterBonusEffectStorage.h"
#include "cyclopedia/TMonsterRaceStorage.h"
#include "gamewindow/GamewindowLogging.h"
#include "gamewindow/bestiary/TQmlMonsterBonusEffect.h"
#include "gamewindow/bestiary/TQmlMonsterInfo.h"
#include "shared/text/NumberSearchTexts.h"
#include "gamewindow/shell/TMessageDialogController.h"
#include "gameactions/actions/features/TGameActionOpenStore.h"
#include "player/TPlayerData.h"
#include "player/premium/FollowPremiumTimeStorage.h"
#include "player/premium/TPremiumTimeStorage.h"
#include "protocol/types/TStoreOpenParameters.h"
#include "qmlcomponents/appearance/AppearanceInstanceQmlConversions.h"
#include "sessioninterface/IGameSession.h"

#include <algorithm>
#include <exception>

namespace zarno::gamewindow {

namespace {

// A storage signal reaches the tab through Qt: nothing it throws may travel on.
template <typename TFunction> void runBonusEffectsTabSlot(const char* pSlotName, TFunction Function)
{
    // The slot name goes into the log, as the exception text alone would not tell which update was
    // lost.
    try {
        Function();
    } catch (const std::exception& Error) {
        qCWarning(lcGamewindow) << "The monster bonus effects tab dropped an update in" << pSlotName << ":"
                                << Error.what();
    }
}

// Unlocked before locked, then the cheaper unlock, then the name.
bool bonusEffectCellBefore(const QObject* pA, const QObject* pB)
{
    // The casts hold because rebuildBonusEffects() is what fills the sorted list, and it appends
    // this one type.
    const auto& A = static_cast<const TQmlMonsterBonusEffect*>(pA)->effect();
    const auto& B = static_cast<const TQmlMonsterBonusEffect*>(pB)->effect();
    // An unlocked effect with price 900 thus stands before a locked one with price 100; price
    // counts only between effects of the same state.
    if (A.unlocked != B.unlocked) {
        return A.unlocked;
    }
    if (A.unlockPrice != B.unlockPrice) {
        return A.unlockPrice < B.unlockPrice;
    }
    // Two effects equal in all three keys give false in both directions, the strict order
    // std::sort requires.
    return A.name < B.name;
}

} // namespace

TMonsterBonusEffectsDialogController::TMonsterBonusEffectsDialogController(
    QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent)
    : ICyclopediaDialogTab(pParent)
    , m_pConfirmationDialog(std::make_shared<TMessageDialogController>(pQmlEngine, pParentItem, nullptr))
{
    // Effect names come from the server: the question shows them as plain text.
    m_pConfirmationDialog->setMessageDialogTextFormat(TMessageDialogController::PLAIN_TEXT);
    // Either button ends the question, and the closing then resets the pending action through the
    // dialogClosed handler below.
    m_pConfirmationDialog->m_CloseOnButtonClick = true;
    connect(m_pConfirmationDialog.get(), &TMessageDialogController::acceptClicked, this,
        &TMonsterBonusEffectsDialogController::onConfirmDialogAccepted);
    // Also after YES, whose answer is sent before the dialog closes.
    connect(m_pConfirmationDialog.get(), &TMessageDialogController::dialogClosed, this,
        [this] { m_PendingBonusEffectAction = EPendingBonusEffectAction::None; });
}

TMonsterBonusEffectsDialogController::~TMonsterBonusEffectsDialogController()
{
    // Disconnecting comes first, so no storage signal can start a rebuild while the cells are
    // being deleted.
    m_Connections.disconnectAll();
    qDeleteAll(m_MonsterBonusEffects);
    m_MonsterBonusEffects.clear();
    qDeleteAll(m_MonsterInfos);
    m_MonsterInfos.clear();
}

void TMonsterBonusEffectsDialogController::connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    // A question of the old session must not act on the new one.
    m_pConfirmationDialog->closeDialog();
    // Drops the subscriptions to the old session's objects before the pointer changes; otherwise
    // their signals would go on triggering rebuilds that read the new session.
    m_Connections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    // A null session is allowed and leaves the tab disconnected.
    if (!m_pGameSession) {
        return;
    }
    using TTab = TMonsterBonusEffectsDialogController;
    // Each source may be missing on its own; the others are still connected. Nothing is rebuilt at
    // this point, the lists follow the next signals.
    if (const auto pPlayer = m_pGameSession->getPlayerData()) {
        m_Connections.add(
            connect(pPlayer.get(), &zarno::game::TPlayerData::playerDataChanged, this, &TTab::onPlayerDataChanged));
    }
    if (const auto pEffects = m_pGameSession->getMonsterBonusEffectStorage()) {
        using zarno::cyclopedia::TMonsterBonusEffectStorage;
        m_Connections.add(connect(pEffects.get(), &TMonsterBonusEffectStorage::bonusEffectsChanged, this,
            &TTab::onMonsterBonusEffectsChanged));
        m_Connections.add(connect(
            pEffects.get(), &TMonsterBonusEffectStorage::bonusPointsChanged, this, &TTab::onPlayerBonusPointsChanged));
        m_Connections.add(
            connect(pEffects.get(), &TMonsterBonusEffectStorage::remainingNumberOfAssignableBonusEffectsChanged, this,
                &TTab::onRemainingNumberOfAssignableBonusEffectsChanged));
    }
    if (const auto pRaces = m_pGameSession->getMonsterRaceStorage()) {
        m_Connections.add(
            connect(pRaces.get(), &zarno::cyclopedia::TMonsterRaceStorage::fullyUnlockedMonsterRaceInformationChanged,
                this, &TTab::onFullyUnlockedMonsterRaceInformationChanged));
    }
}

TCyclopediaDialogContext TMonsterBonusEffectsDialogController::captureContext() const
{
    // Keeps the effect by ID and not by list position, because a rebuild can sort the effects
    // differently. The name filter and the selected race are not part of the context.
    return TMonsterBonusEffectCyclopediaContext { m_SelectedBonusEffectID, m_TemporarySelectedMonsterIndex };
}

void TMonsterBonusEffectsDialogController::restoreContext(TCyclopediaDialogContext CyclopediaContext)
{
    const auto& Context = requireCyclopediaContext<TMonsterBonusEffectCyclopediaContext>(CyclopediaContext);
    // The ID is taken over even if no current cell has it; selectedBonusEffectId() looks for its
    // position on each read, so it is found as soon as a rebuild brings the effect in.
    if (m_SelectedBonusEffectID != Context.selectedBonusEffectId) {
        m_SelectedBonusEffectID = Context.selectedBonusEffectId;
        Q_EMIT qmlSelectedBonusEffectIdChanged();
    }
    setTemporarySelectedMonsterIndex(Context.temporarySelectedMonsterIndex);
}

// These connections are held apart from those of the session, so connectToGameSession() does not
// cut the link to the premium state.
void TMonsterBonusEffectsDialogController::setPremiumTimeStorage(
    std::shared_ptr<zarno::game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    // The store button's tooltip depends on the premium state.
    zarno::game::followPremiumTimeStorage(m_PremiumConnections, m_pPremiumTimeStorage, std::move(pPremiumTimeStorage),
        this, &TMonsterBonusEffectsDialogController::qmlStoreButtonTooltipChanged);
}

void TMonsterBonusEffectsDialogController::showDialogTab()
{
    if (!m_pGameSession) {
        return;
    }
    // This only sends a request. The lists shown stay as they are until a storage signals a
    // change.
    if (const auto pHandler = m_pGameSession->getCyclopediaProtocolMessageHandler()) {
        pHandler->requestMonsterCyclopedia();
    }
}

void TMonsterBonusEffectsDialogController::hideDialogTab()
{
    // The cyclopedia closes (also on death): its question goes with it.
    m_pConfirmationDialog->closeDialog();
    // From here on selectedBonusEffectId() finds no match and reads 0. Whoever wants to keep the
    // choice has to call captureContext() before the tab is hidden.
    m_SelectedBonusEffectID = NoBonusEffect;
}

qint64 TMonsterBonusEffectsDialogController::totalGoldBalance() const
{
    // Without a session or player the balance counts as 0, which is also the initial value of
    // m_GoldBalance.
    const auto pPlayer = m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
    return pPlayer ? pPlayer->getTotalGoldBalance() : 0;
}

std::shared_ptr<zarno::appearances::TAppearanceInstance> TMonsterBonusEffectsDialogController::fullyUnlockedAppearance(
    zarno::cyclopedia::TMonsterRaceID RaceID) const
{
    // Gives null without a session or race storage, so callers have to accept a missing
    // appearance.
    const auto pRaces = m_pGameSession ? m_pGameSession->getMonsterRaceStorage() : nullptr;
    return pRaces ? pRaces->fullyUnlockedRaceAppearance(RaceID) : nullptr;
}

void TMonsterBonusEffectsDialogController::onMonsterBonusEffectsChanged()
{
    runBonusEffectsTabSlot("onMonsterBonusEffectsChanged", [this] { rebuildBonusEffects(); });
}

// Creates all cells anew, because each one is given the bonus points and gold of this moment.
// Without a storage the list becomes empty, and that is announced as well.
void TMonsterBonusEffectsDialogController::rebuildBonusEffects()
{
    // Holds the old pointers until the end: QML may still be bound to those objects while the new
    // list is being built.
    const QList<QObject*> Previous = m_MonsterBonusEffects;
    m_MonsterBonusEffects.clear();
    const auto pEffects = m_pGameSession ? m_pGameSession->getMonsterBonusEffectStorage() : nullptr;
    if (pEffects) {
        // Both values are also the baseline for later signals: onPlayerBonusPointsChanged() and
        // onPlayerDataChanged() rebuild only if the current value differs from the one noted here.
        m_BonusPoints = pEffects->bonusPoints();
        m_GoldBalance = totalGoldBalance();
        for (const auto& Entry : pEffects->bonusEffects()) {
            const auto& Effect = Entry.second;
            m_MonsterBonusEffects.append(new TQmlMonsterBonusEffect(
                Effect, fullyUnlockedAppearance(Effect.assignedRaceId), m_BonusPoints, m_GoldBalance));
        }
        std::sort(m_MonsterBonusEffects.begin(), m_MonsterBonusEffects.end(), bonusEffectCellBefore);
    }
    Q_EMIT qmlMonsterBonusEffectsChanged();
    Q_EMIT qmlStoreButtonTooltipChanged();
    // Only after the signals, when QML had the chance to read the new list; deleting earlier would
    // leave it with pointers to dead objects.
    qDeleteAll(Previous);
}

void TMonsterBonusEffectsDialogController::onPlayerDataChanged()
{
    runBonusEffectsTabSlot("onPlayerDataChanged", [this] {
        // Player data can change without the gold changing. With 5000 noted at the last rebuild,
        // an update that still gives 5000 is ignored, while 4800 rebuilds the cells with the new
        // balance.
        if (m_pGameSession && totalGoldBalance() != m_GoldBalance) {
            rebuildBonusEffects();
        }
    });
}

void TMonsterBonusEffectsDialogController::onPlayerBonusPointsChanged()
{
    runBonusEffectsTabSlot("onPlayerBonusPointsChanged", [this] {
        const auto pEffects = m_pGameSession ? m_pGameSession->getMonsterBonusEffectStorage() : nullptr;
        // If another signal already caused a rebuild with the new points, the values match and the
        // second rebuild is saved.
        if (pEffects && pEffects->bonusPoints() != m_BonusPoints) {
            rebuildBonusEffects();
        }
    });
}

// The cells do not depend on this number, so nothing is rebuilt. The list signal is still needed
// because canAssignMoreBonusEffects uses it as its notifier.
void TMonsterBonusEffectsDialogController::onRemainingNumberOfAssignableBonusEffectsChanged()
{
    Q_EMIT qmlStoreButtonTooltipChanged();
    Q_EMIT qmlMonsterBonusEffectsChanged();
}

void TMonsterBonusEffectsDialogController::onFullyUnlockedMonsterRaceInformationChanged()
{
    runBonusEffectsTabSlot("onFullyUnlockedMonsterRaceInformationChanged", [this] { rebuildMonsterInfos(); });
}

// Lists the fully unlocked races that have no effect assigned and whose name passes the filter.
// Old cells are replaced in the same order as in rebuildBonusEffects(): build, announce, delete.
void TMonsterBonusEffectsDialogController::rebuildMonsterInfos()
{
    const QList<QObject*> Previous = m_MonsterInfos;
    m_MonsterInfos.clear();
    const auto pRaces = m_pGameSession ? m_pGameSession->getMonsterRaceStorage() : nullptr;
    if (pRaces) {
        for (const auto& Entry : pRaces->fullyUnlockedMonsterRaces()) {
            const auto& Race = Entry.second;
            // A race without effect information counts as unassigned and stays in the list.
            if (Race.bonusEffectInfo && Race.bonusEffectInfo->isAssigned) {
                continue;
            }
            const auto Info = zarno::cyclopedia::getMonsterRaceInfo(Race.raceId);
            // Upper and lower case do not matter and the text may stand anywhere in the name:
            // "rat" keeps "Cave Rat". An empty filter keeps every race.
            if (Info.name.contains(m_UnassignedMonstersNameFilter, Qt::CaseInsensitive)) {
                m_MonsterInfos.append(new TQmlMonsterInfo(Info.raceId, zarno::cyclopedia::getRaceName(Info.raceId)));
            }
        }
        // Sorted by the name the cell shows, so the order does not depend on how the storage keeps
        // its races.
        std::sort(m_MonsterInfos.begin(), m_MonsterInfos.end(), [](const QObject* pA, const QObject* pB) {
            return static_cast<const TQmlMonsterInfo*>(pA)->name() < static_cast<const TQmlMonsterInfo*>(pB)->name();
        });
    }
    Q_EMIT qmlMonsterInfosChanged();
    // The storage may by now have an appearance for the selected race that was missing when it was
    // chosen, so it is fetched again. A race ID of 0, the initial value, has no appearance to
    // refresh.
    if (m_TemporarySelectedMonsterRaceID != 0) {
        m_pTemporarySelectedMonsterAppearance = fullyUnlockedAppearance(m_TemporarySelectedMonsterRaceID);
        Q_EMIT qmlTemporarySelectedMonsterOutfitChanged();
    }
    qDeleteAll(Previous);
}

void TMonsterBonusEffectsDialogController::setUnassignedMonstersNameFilter(const QString& Filter)
{
    if (Filter == m_UnassignedMonstersNameFilter) {
        return;
    }
    // Has to be stored before the rebuild, which reads the filter from this field.
    m_UnassignedMonstersNameFilter = Filter;
    Q_EMIT qmlUnassignedMonstersNameFilterChanged();
    rebuildMonsterInfos();
}

void TMonsterBonusEffectsDialogController::setTemporarySelectedMonsterRaceID(int RaceID)
{
    const auto NewRaceID = static_cast<zarno::cyclopedia::TMonsterRaceID>(RaceID);
    // Choosing the same race again does no lookup; a later change of its appearance is picked up
    // by rebuildMonsterInfos().
    if (NewRaceID == m_TemporarySelectedMonsterRaceID) {
        return;
    }
    m_TemporarySelectedMonsterRaceID = NewRaceID;
    // May be null if the race is not fully unlocked. The ID is kept all the same, and
    // hasTemporarySelectedMonsterAppearanceInstance() tells QML whether there is an outfit to
    // draw.
    m_pTemporarySelectedMonsterAppearance = fullyUnlockedAppearance(NewRaceID);
    Q_EMIT qmlTemporarySelectedMonsterOutfitChanged();
}

bool TMonsterBonusEffectsDialogController::hasTemporarySelectedMonsterAppearanceInstance() const
{
    return m_pTemporarySelectedMonsterAppearance != nullptr;
}

void TMonsterBonusEffectsDialogController::setTemporarySelectedMonsterIndex(int Index)
{
    if (Index != m_TemporarySelectedMonsterIndex) {
        m_TemporarySelectedMonsterIndex = Index;
        Q_EMIT qmlTemporarySelectedMonsterIndexChanged();
    }
}

// Translates the stored effect ID into its position in the sorted list. With cells of the IDs 7, 3
// and 12 and a stored ID of 3 the result is 1. If no cell matches, as with NoBonusEffect, it is 0,
// the first position.
int TMonsterBonusEffectsDialogController::selectedBonusEffectId() const
{
    for (int Position = 0; Position < m_MonsterBonusEffects.size(); ++Position) {
        if (static_cast<const TQmlMonsterBonusEffect*>(m_MonsterBonusEffects[Position])->id()
            == m_SelectedBonusEffectID) {
            return Position;
        }
    }
    return 0;
}

// The reverse of the getter: takes a list position and stores the ID of the cell found there. With
// the IDs 7, 3 and 12, position 2 stores 12.
void TMonsterBonusEffectsDialogController::setSelectedBonusEffectId(int Position)
{
    // Positions outside the list, such as -1 or any position while the list is empty, leave the
    // choice unchanged.
    if (Position < 0 || Position >= m_MonsterBonusEffects.size()) {
        return;
    }
    const auto NewID
        = static_cast<quint8>(static_cast<const TQmlMonsterBonusEffect*>(m_MonsterBonusEffects[Position])->id());
    if (NewID != m_SelectedBonusEffectID) {
        m_SelectedBonusEffectID = NewID;
        Q_EMIT qmlSelectedBonusEffectIdChanged();
    }
}

uint TMonsterBonusEffectsDialogController::temporarySelectedMonsterOutfitId() const
{
    return zarno::qmlcomponents::getQmlTypeID(m_pTemporarySelectedMonsterAppearance);
}

QColor TMonsterBonusEffectsDialogController::temporarySelectedMonsterHeadColor() const
{
    return zarno::qmlcomponents::getQmlHeadColor(m_pTemporarySelectedMonsterAppearance);
}

QColor TMonsterBonusEffectsDialogController::temporarySelectedMonsterTorsoColor() const
{
    return zarno::qmlcomponents::getQmlTorsoColor(m_pTemporarySelectedMonsterAppearance);
}

QColor TMonsterBonusEffectsDialogController::temporarySelectedMonsterLegsColor() const
{
    return zarno::qmlcomponents::getQmlLegsColor(m_pTemporarySelectedMonsterAppearance);
}

QColor TMonsterBonusEffectsDialogController::temporarySelectedMonsterDetailColor() const
{
    return zarno::qmlcomponents::getQmlDetailColor(m_pTemporarySelectedMonsterAppearance);
}

bool TMonsterBonusEffectsDialogController::temporarySelectedMonsterFirstAddOn() const
{
    return zarno::qmlcomponents::getQmlFirstAddOn(m_pTemporarySelectedMonsterAppearance);
}

bool TMonsterBonusEffectsDialogController::temporarySelectedMonsterSecondAddOn() const
{
    return zarno::qmlcomponents::getQmlSecondAddOn(m_pTemporarySelectedMonsterAppearance);
}

bool TMonsterBonusEffectsDialogController::canAssignMoreBonusEffects() const
{
    const auto pEffects = m_pGameSession ? m_pGameSession->getMonsterBonusEffectStorage() : nullptr;
    // Without a storage nothing can be assigned; otherwise a remaining count of 1 is enough and 0
    // blocks it.
    return pEffects && pEffects->remainingNumberOfAssignableBonusEffects() != 0;
}

// Sorts the player into one of three cases, on which the tooltip and the target of the store
// button depend.
TMonsterBonusEffectsDialogController::EStoreSituation TMonsterBonusEffectsDialogController::storeSituation() const
{
    const auto pEffects = m_pGameSession ? m_pGameSession->getMonsterBonusEffectStorage() : nullptr;
    if (!pEffects) {
        return EStoreSituation::NoPremium;
    }
    // The missing limit is tested before premium, so a player without a limit gets NoLimit
    // whatever the premium state.
    if (pEffects->remainingNumberOfAssignableBonusEffects()
        == zarno::cyclopedia::TMonsterBonusEffectStorage::NoAssignmentLimit) {
        return EStoreSituation::NoLimit;
    }
    // As long as no premium storage was handed over, the player counts as having no premium.
    return m_pPremiumTimeStorage && m_pPremiumTimeStorage->isPremium() ? EStoreSituation::Premium
                                                                       : EStoreSituation::NoPremium;
}

QString TMonsterBonusEffectsDialogController::storeButtonTooltip() const
{
    const auto pEffects = m_pGameSession ? m_pGameSession->getMonsterBonusEffectStorage() : nullptr;
    const EStoreSituation Situation = storeSituation();
    // The storage needs its own test: storeSituation() answers NoPremium without one, and the
    // count below is read from it.
    if (!pEffects || Situation == EStoreSituation::NoLimit) {
        return QString();
    }
    // The first line depends on the count, the second on premium. With 2 remaining and premium,
    // the text names the 2 and then gives the improved charms hint; with 0 the first line says
    // that none remain.
    const quint8 Remaining = pEffects->remainingNumberOfAssignableBonusEffects();
    const QString FirstLine = Remaining != 0
        ? qtTrId("monster_bonus_effects_remaining_unassigned_bonus_effects").arg(static_cast<int>(Remaining))
        : qtTrId("monster_bonus_effects_no_more_remaining_unassigned_bonus_effects");
    const QString SecondLine = Situation == EStoreSituation::NoPremium
        ? qtTrId("monster_bonus_effects_no_premium_tooltip")
        : qtTrId("monster_bonus_effects_no_cyclopedia_improved_charms");
    // Both parts go into one string, parted by a line break, since QML reads a single tooltip
    // property.
    return FirstLine + QLatin1Char('\n') + SecondLine;
}

bool TMonsterBonusEffectsDialogController::showStoreButtonTooltip() const
{
    return storeSituation() != EStoreSituation::NoLimit;
}

void TMonsterBonusEffectsDialogController::onStoreButtonClicked()
{
    // Without premium the premium offer, else the store offer of more assignable effects.
    const zarno::store::TStoreOpenParameters Target = storeSituation() == EStoreSituation::NoPremium
        ? zarno::store::TStoreOpenParameters { 1, 0, QString(), QString(), -1, 0, 0, 0 }
        : zarno::store::TStoreOpenParameters { 3, -1, QString(), QString(), 3, 0, 0, 0 };
    // The tab does not open the store itself; it hands the action to whoever is connected to this
    // signal.
    Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionOpenStore>(Target));
}

QString TMonsterBonusEffectsDialogController::findMonsterNameByRaceID(int RaceID)
{
    // The lookup itself needs only the race ID, but without a session the answer is an empty name.
    return m_pGameSession ? zarno::cyclopedia::getRaceName(static_cast<zarno::cyclopedia::TMonsterRaceID>(RaceID))
                          : QString();
}

// Opens the question and sends nothing yet. The effect and the action are kept in fields, because
// the answer arrives later in onConfirmDialogAccepted() without any arguments.
void TMonsterBonusEffectsDialogController::unlockBonusEffect(int BonusEffectID)
{
    const auto pEffects = m_pGameSession ? m_pGameSession->getMonsterBonusEffectStorage() : nullptr;
    if (!pEffects) {
        return;
    }
    m_SelectedBonusEffectID = static_cast<quint8>(BonusEffectID);
    m_PendingBonusEffectAction = EPendingBonusEffectAction::Unlock;
    const auto Effect = pEffects->getBonusEffect(m_SelectedBonusEffectID);
    m_pConfirmationDialog->showMessage(qtTrId("monsters_confirm_unlock_charm_caption"),
        qtTrId("monsters_confirm_unlock_charm").arg(Effect.name, formatGroupedU32(Effect.unlockPrice)),
        yesNoMessageDialogButtons());
}

void TMonsterBonusEffectsDialogController::assignBonusEffectToMonster(int BonusEffectID, int monsterRaceID)
{
    const auto pEffects = m_pGameSession ? m_pGameSession->getMonsterBonusEffectStorage() : nullptr;
    if (!pEffects) {
        return;
    }
    m_SelectedBonusEffectID = static_cast<quint8>(BonusEffectID);
    // The race has its own field, so selecting another monster while the question is open does not
    // change the target.
    m_PendingAssignMonsterRaceID = static_cast<zarno::cyclopedia::TMonsterRaceID>(monsterRaceID);
    m_PendingBonusEffectAction = EPendingBonusEffectAction::Assign;
    m_pConfirmationDialog->showMessage(qtTrId("monsters_confirm_assign_charm_caption"),
        qtTrId("monsters_confirm_assign_charm").arg(pEffects->getBonusEffect(m_SelectedBonusEffectID).name),
        yesNoMessageDialogButtons());
}

void TMonsterBonusEffectsDialogController::clearBonusEffect(int BonusEffectID)
{
    const auto pEffects = m_pGameSession ? m_pGameSession->getMonsterBonusEffectStorage() : nullptr;
    if (!pEffects) {
        return;
    }
    m_SelectedBonusEffectID = static_cast<quint8>(BonusEffectID);
    m_PendingBonusEffectAction = EPendingBonusEffectAction::Clear;
    const auto Effect = pEffects->getBonusEffect(m_SelectedBonusEffectID);
    // Works like unlocking but quotes the effect's clear price.
    m_pConfirmationDialog->showMessage(qtTrId("monsters_confirm_unassign_charm_caption"),
        qtTrId("monsters_confirm_unassign_charm").arg(Effect.name, formatGroupedU32(Effect.clearPrice)),
        yesNoMessageDialogButtons());
}

void TMonsterBonusEffectsDialogController::onConfirmDialogAccepted()
{
    runBonusEffectsTabSlot("onConfirmDialogAccepted", [this] {
        // The handler is fetched at the time of the answer, so the request goes to the session
        // connected now. Without one the answer is dropped.
        const auto pHandler = m_pGameSession ? m_pGameSession->getCyclopediaProtocolMessageHandler() : nullptr;
        if (!pHandler) {
            return;
        }
        // Takes the action and resets it in one step, so a repeated accept signal finds None and
        // sends no second request.
        switch (std::exchange(m_PendingBonusEffectAction, EPendingBonusEffectAction::None)) {
        case EPendingBonusEffectAction::None:
            break;
        case EPendingBonusEffectAction::Unlock:
            pHandler->requestUnlockMonsterBonusEffect(m_SelectedBonusEffectID);
            break;
        case EPendingBonusEffectAction::Assign:
            pHandler->requestAssignMonsterBonusEffect(m_SelectedBonusEffectID, m_PendingAssignMonsterRaceID);
            break;
        case EPendingBonusEffectAction::Clear:
            pHandler->requestUnassignMonsterBonusEffect(m_SelectedBonusEffectID);
            break;
        }
    });
}

} // namespace zarno::gamewindow
