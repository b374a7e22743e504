/*
 * Drives the dialog that assigns containers to object categories and edits the quick-loot black-
 * or whitelist. Clicks on the rows become published game actions, and the rows change when the
 * managed container storage reports an update. Picking a container spans several calls:
 * startContainerSelection() hides the dialog and publishes a target selection, handleGameAction()
 * receives the picked target and the end of the selection, and the dialog then returns.
 * setGameSession() ties all of this to one session and has to drop the old connections before it
 * makes new ones.
 */
#include "gamewindow/container/TManageLootContainerDialogController.h"

#include "appearances/TAppearancesManager.h"
#include "characterconfiguration/TCharacterConfigurationManager.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/IGameAction.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "gameactions/actions/features/TGameActionOpenCyclopedia.h"
#include "gameactions/actions/features/TGameActionOpenStore.h"
#include "gameactions/actions/objects/TGameActionClearLootContainer.h"
#include "gameactions/actions/objects/TGameActionClearObtainContainer.h"
#include "gameactions/actions/objects/TGameActionOpenLootContainer.h"
#include "gameactions/actions/objects/TGameActionOpenObtainContainer.h"
#include "gameactions/actions/objects/TGameActionSelectLootContainer.h"
#include "gameactions/actions/objects/TGameActionSelectObtainContainer.h"
#include "gameactions/actions/objects/TGameActionSetLootContainerFallback.h"
#include "gameactions/actions/player/TGameActionStartTargetSelection.h"
#include "gameactions/actions/player/TGameActionTargetSelected.h"
#include "gameactions/contexts/IGameActionContext.h"
#include "gameactions/contexts/TObjectApperanceTypeGameActionContext.h"
#include "gamewindow/GamewindowLogging.h"
#include "gamewindow/container/TLootContainerQMLInfo.h"
#include "player/premium/FollowPremiumTimeStorage.h"
#include "protocol/types/TStoreOpenParameters.h"
#include "quickloot/TManagedContainerStorage.h"
#include "quickloot/TQuickLootBlackWhitelistStorage.h"
#include "sessioninterface/IGameSession.h"

#include <QQuickItem>
#include <QUrl>

#include <utility>

namespace zarno::gamewindow {

namespace {

using EObjectCategory = zarno::appearances::EObjectCategory;

// The dialog's rows: the default and gold categories first, then the market's categories.
constexpr int LootContainerCategoryOrder[]
    = { 31, 30, 1, 2, 3, 4, 24, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 25 };
// Where a picked container may lie: an inventory slot, a container slot or the depot search's depot list.
constexpr int LootTargetInventoryContext = 0;
// Compared with the location context's contextType() in isValidContainerTarget(), which rejects a
// pick from a place outside these three.
constexpr int LootTargetContainerContext = 1;
constexpr int LootTargetDepotSearchItemContext = 12;
// Not a place like the three before it, but the type that the picked object's own context has to
// report.
constexpr int LootTargetObjectTypeContext = 8;

} // namespace

// Builds the rows once; later updates change the types inside them and leave the list as it is.
// The model of the removable items and the two message dialogs are members and live as long as the
// controller.
TManageLootContainerDialogController::TManageLootContainerDialogController(
    QQmlEngine* pQmlEngine, QQuickItem* pParentItem, std::shared_ptr<zarno::config::TClientOptions> pClientOptions)
    : TDialogControllerBase(pQmlEngine, pParentItem, nullptr)
    , m_pClientOptions(pClientOptions)
    , m_InvalidContainerDialog(pQmlEngine, pParentItem, this)
    , m_ClearListDialog(pQmlEngine, pParentItem, this)
    , m_ListItems(false, false, false, pClientOptions)
{
    m_InvalidContainerDialog.m_CloseOnButtonClick = true;
    m_ClearListDialog.m_CloseOnButtonClick = true;
    m_ListItems.setAcceptAllWithoutFilter(true);
    for (const int Category : LootContainerCategoryOrder) {
        // The numbers in the order table are cast straight to the category, so each entry has to
        // be a value of EObjectCategory.
        auto pRow = std::make_shared<TLootContainerQMLInfo>(static_cast<EObjectCategory>(Category));
        using TRow = TLootContainerQMLInfo;
        using TSelf = TManageLootContainerDialogController;
        // Each connection is collected so that the destructor can cut them all in one call.
        m_RowConnections.add(
            connect(pRow.get(), &TRow::requestSelectLootContainer, this, &TSelf::onRequestSelectLootContainer));
        m_RowConnections.add(
            connect(pRow.get(), &TRow::requestClearLootContainer, this, &TSelf::onRequestClearLootContainer));
        m_RowConnections.add(
            connect(pRow.get(), &TRow::requestOpenLootContainer, this, &TSelf::onRequestOpenLootContainer));
        m_RowConnections.add(
            connect(pRow.get(), &TRow::requestSelectObtainContainer, this, &TSelf::onRequestSelectObtainContainer));
        m_RowConnections.add(
            connect(pRow.get(), &TRow::requestClearObtainContainer, this, &TSelf::onRequestClearObtainContainer));
        m_RowConnections.add(
            connect(pRow.get(), &TRow::requestOpenObtainContainer, this, &TSelf::onRequestOpenObtainContainer));
        // The raw pointer for QML has to be taken before the move below, which leaves pRow empty.
        // m_LootContainers owns the row and keeps that pointer valid.
        m_LootContainerObjects.append(pRow.get());
        m_LootContainers.push_back(std::move(pRow));
    }
    connect(&m_InvalidContainerDialog, &TDialogControllerBase::dialogClosed, this,
        &TManageLootContainerDialogController::onInvalidContainerMessageClosed);
    // Has an effect only while the question is open: the handler connected next forgets the list,
    // so the acceptance has to arrive before dialogClosed.
    connect(&m_ClearListDialog, &TMessageDialogController::acceptClicked, this,
        &TManageLootContainerDialogController::onClearItemBlackWhitelistConfirmed);
    // However the question goes, an answer that comes after it clears nothing.
    connect(&m_ClearListDialog, &TDialogControllerBase::dialogClosed, this, [this] { m_pListToClear.reset(); });
}

TManageLootContainerDialogController::~TManageLootContainerDialogController()
{
    // Cut by hand because QObject's own cleanup runs after the members of this class are gone; a
    // signal sent in between would reach a half-destroyed controller.
    m_SessionConnections.disconnectAll();
    m_RowConnections.disconnectAll();
    m_ListItems.disconnectFromStorages();
}

// Accepts null to leave a session: the storage pointer becomes null, the item list ends up empty
// and both types of each row go back to 0.
void TManageLootContainerDialogController::setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    // The clear question was about the old session's character.
    m_ClearListDialog.closeDialog();
    m_pListToClear.reset();
    // The old session's connections go before the pointer is replaced, so a late signal from its
    // storages can't refresh the dialog with the wrong character's data.
    m_SessionConnections.disconnectAll();
    m_ListItems.disconnectFromStorages();
    m_ListItems.setAppearanceTypes({});
    m_pGameSession = std::move(pGameSession);
    // Kept in a member of its own, which the getters check for null; without a session it is null
    // as well.
    m_pManagedContainerStorage = m_pGameSession ? m_pGameSession->getManagedContainerStorage() : nullptr;
    if (m_pGameSession) {
        using TStorage = zarno::quickloot::TManagedContainerStorage;
        if (const auto* pStorage = m_pManagedContainerStorage.get()) {
            m_SessionConnections.add(connect(pStorage, &TStorage::managedContainersUpdated, this,
                &TManageLootContainerDialogController::onLootContainersUpdated));
            m_SessionConnections.add(connect(pStorage, &TStorage::useMainBackpackAsFallbackChanged, this,
                &TManageLootContainerDialogController::useMainBackpackAsFallbackChanged));
        }
        // The list may be missing even with a session, in which case its changes aren't followed
        // and the item list stays empty.
        if (const auto pList = quickLootList()) {
            m_SessionConnections.add(
                connect(pList.get(), &zarno::config::ICharacterConfigurationBase::configurationChangedFromUserInput,
                    this, &TManageLootContainerDialogController::onLootBlackWhitelisteChanged));
        }
        m_ListItems.connectToStorages(
            m_pGameSession->getPlayerData(), m_pGameSession->getItemPriceStorage(), nullptr, nullptr);
    }
    // A connection reports later changes but doesn't replay the current state, so everything is
    // read once here. This runs without a session too and clears what the old one left behind.
    rebuildListItems();
    onLootContainersUpdated();
    Q_EMIT useMainBackpackAsFallbackChanged();
    Q_EMIT lootBlackWhitelistChanged();
}

void TManageLootContainerDialogController::setPremiumTimeStorage(
    std::shared_ptr<zarno::game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    zarno::game::followPremiumTimeStorage(m_PremiumConnections, m_pPremiumTimeStorage, std::move(pPremiumTimeStorage),
        this, &TManageLootContainerDialogController::onPremiumTimeChanged);
    // Announced even if no time has changed, since another storage, or none, can turn isPremium()
    // around.
    Q_EMIT premiumStatusChanged();
}

bool TManageLootContainerDialogController::isPremium() const
{
    // Without a storage the player counts as not premium.
    return m_pPremiumTimeStorage && m_pPremiumTimeStorage->isPremium();
}

int TManageLootContainerDialogController::blackWhiteListType() const
{
    const auto pList = quickLootList();
    // Falls back to 0 when there is no list, so the view has a value to bind to outside a session.
    return pList ? pList->listMode() : 0;
}

bool TManageLootContainerDialogController::useMainBackpackAsFallback() const
{
    return m_pManagedContainerStorage && m_pManagedContainerStorage->useMainBackpackAsFallback();
}

// Publishes a request and stores nothing. Comparing with the current flag first keeps a view that
// writes back the value it has just read from sending a request.
void TManageLootContainerDialogController::setUseMainBackpackAsFallback(bool UseMainBackpackAsFallback)
{
    // The flag itself follows the server's answer.
    if (UseMainBackpackAsFallback == useMainBackpackAsFallback())
        return;
    Q_EMIT publishGameAction(
        std::make_shared<zarno::input::TGameActionSetLootContainerFallback>(UseMainBackpackAsFallback ? 1 : 0));
}

void TManageLootContainerDialogController::setFilterString(const QString& FilterString)
{
    // Setting the same text again ends here, which spares a new filter run and stops a two-way
    // binding from looping.
    if (FilterString == m_FilterString)
        return;
    m_FilterString = FilterString;
    m_ListItems.setFilter(FilterString, TAppearanceTypeFilterOptions(), false);
    Q_EMIT filterStringChanged();
}

std::shared_ptr<zarno::quickloot::TQuickLootBlackWhitelistStorage>
TManageLootContainerDialogController::quickLootList() const
{
    // Looked up anew on each call, so the result belongs to the current session. It is null
    // without a session or a configuration manager, and callers have to check for that.
    const auto pConfiguration = m_pGameSession ? m_pGameSession->getCharacterConfigurationManager() : nullptr;
    return pConfiguration ? pConfiguration->getQuickLootBlackWhitelistStorage() : nullptr;
}

// Receives game actions from outside and reacts to five types; the rest pass without effect. An
// exception is logged here and goes no further, so one failing action doesn't disturb the sender.
void TManageLootContainerDialogController::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    try {
        switch (pGameAction->type()) {
        // Compares the pointers, not the contents: only the very object that
        // startContainerSelection() published counts as ours. The pending flags stay set, so the
        // dialog still comes back when the other selection ends.
        case zarno::input::TGameActionStartTargetSelection::Type:
            // A selection started after ours (a use-with hotkey, say) picks for its own action.
            if (pGameAction != m_pOwnTargetSelection)
                m_pOwnTargetSelection.reset();
            break;
        case zarno::input::TGameActionTargetSelected::Type:
            onTargetSelected(*pGameAction);
            break;
        case input::GAMEACTION_TargetSelectionFinished:
            onTargetSelectionEnded();
            break;
        case input::GAMEACTION_OpenManageLootContainer:
            showDialog();
            break;
        // Shown first and scrolled second, so that the view exists when the signal goes out.
        case input::GAMEACTION_OpenManageLootContainerFromStash:
            showDialog();
            Q_EMIT scrollDown();
            break;
        default:
            break;
        }
    } catch (const std::exception& Error) {
        qCWarning(lcGamewindow) << "Manage loot containers: action" << pGameAction->type() << "failed:" << Error.what();
    }
}

// Without an engine there can be no view, and the call does nothing. Otherwise the item is created
// before the base class shows it; if the creation throws, the error is logged and the base class
// isn't asked to show anything.
void TManageLootContainerDialogController::showDialog()
{
    if (m_pQmlEngine == nullptr)
        return;
    try {
        createDialogItem();
        TDialogControllerBase::showDialog();
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "Manage loot containers: no view:" << Error.what();
    }
}

void TManageLootContainerDialogController::closeDialog()
{
    // The messages go first: closing the invalid-container message can lead to
    // onInvalidContainerMessageClosed(), which shows this dialog again. The base call at the end
    // then closes it for good.
    m_InvalidContainerDialog.closeDialog();
    m_ClearListDialog.closeDialog();
    TDialogControllerBase::closeDialog();
}

void TManageLootContainerDialogController::closeButtonClicked()
{
    closeDialog();
}

void TManageLootContainerDialogController::getPremiumClicked()
{
    Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionOpenStore>(
        zarno::store::TStoreOpenParameters { 1, 0, QString(), QString(), -1, 0, 0, 0 }));
}

// Notes which list and which mode the question is about, because session and mode can change
// before the player answers. Without a list the question still appears, but accepting it clears
// nothing.
void TManageLootContainerDialogController::requestClearItemBlackWhitelist()
{
    const bool Whitelist = blackWhiteListType() == zarno::quickloot::TQuickLootBlackWhitelistStorage::Whitelist;
    m_pListToClear = quickLootList();
    m_ListModeToClear = blackWhiteListType();
    // The texts follow the mode read above, so the player is asked about the list that is active
    // now.
    m_ClearListDialog.showMessage(qtTrId(Whitelist ? "managecontainer_confirm_clear_whitelist_caption"
                                                   : "managecontainer_confirm_clear_blacklist_caption"),
        qtTrId(Whitelist ? "managecontainer_confirm_clear_whitelist_text"
                         : "managecontainer_confirm_clear_blacklist_text"),
        okCancelMessageDialogButtons());
}

void TManageLootContainerDialogController::requestLootBlackWhitelistSwitch(int NewListMode)
{
    // Changes the mode only if there is a list and the mode differs, so choosing the active mode
    // again announces no configuration change.
    if (const auto pList = quickLootList(); pList && pList->listMode() != NewListMode) {
        pList->setListMode(NewListMode);
        // Emitted on the list's behalf, so everyone who follows the list hears of the switch,
        // including onLootBlackWhitelisteChanged() of this dialog.
        Q_EMIT pList->configurationChangedFromUserInput();
    }
    rebuildListItems();
}

void TManageLootContainerDialogController::requestAddItemBlackWhitelist()
{
    Q_EMIT publishGameAction(
        std::make_shared<zarno::input::TGameActionOpenCyclopedia>(zarno::input::ECyclopediaTab::Items));
}

// QML passes the id as an int and the cast keeps its low 16 bits, so ids have to lie within 0 to
// 65,535; 65,537 would arrive as 1.
void TManageLootContainerDialogController::removeItemFromList(int AppearanceTypeIDRaw)
{
    if (const auto pList = quickLootList())
        pList->remove(static_cast<quint16>(AppearanceTypeIDRaw));
}

void TManageLootContainerDialogController::showItemDetails(int AppearanceTypeIDRaw)
{
    Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionOpenCyclopedia>(
        zarno::input::ECyclopediaTab::Items, static_cast<quint16>(AppearanceTypeIDRaw)));
}

void TManageLootContainerDialogController::onPremiumTimeChanged()
{
    Q_EMIT premiumStatusChanged();
}

// Brings each row in line with the storage. Rows whose type stays the same emit nothing, so it can
// run after any update.
void TManageLootContainerDialogController::onLootContainersUpdated()
{
    const auto Containers = m_pManagedContainerStorage
        ? m_pManagedContainerStorage->managedContainers()
        : zarno::quickloot::TManagedContainerStorage::TManagedContainers();
    for (const auto& pRow : m_LootContainers) {
        const auto Found = Containers.find(pRow->category());
        // The pair holds the loot container first and the obtain container second. A category
        // missing from the map gets 0 and 0; an entry of 100 and 23,721 gives a row with a loot
        // container set and no obtain container.
        const auto Types = Found != Containers.end() ? Found->second : std::make_pair(quint16(0), quint16(0));
        pRow->setLootContainerType(Types.first);
        pRow->setObtainContainerType(Types.second);
    }
}

void TManageLootContainerDialogController::onRequestSelectLootContainer(EObjectCategory Category)
{
    startContainerSelection(true, Category);
}

// Publishes the wish and leaves the row alone; the row changes once the storage reports the new
// state through onLootContainersUpdated().
void TManageLootContainerDialogController::onRequestClearLootContainer(EObjectCategory Category)
{
    Q_EMIT publishGameAction(
        std::make_shared<zarno::input::TGameActionClearLootContainer>(static_cast<qint32>(Category)));
}

void TManageLootContainerDialogController::onRequestOpenLootContainer(EObjectCategory Category)
{
    Q_EMIT publishGameAction(
        std::make_shared<zarno::input::TGameActionOpenLootContainer>(static_cast<qint32>(Category)));
}

void TManageLootContainerDialogController::onRequestSelectObtainContainer(EObjectCategory Category)
{
    // false stands for the obtain container; the loot request above passes true into the same
    // selection.
    startContainerSelection(false, Category);
}

void TManageLootContainerDialogController::onRequestClearObtainContainer(EObjectCategory Category)
{
    Q_EMIT publishGameAction(
        std::make_shared<zarno::input::TGameActionClearObtainContainer>(static_cast<qint32>(Category)));
}

void TManageLootContainerDialogController::onRequestOpenObtainContainer(EObjectCategory Category)
{
    Q_EMIT publishGameAction(
        std::make_shared<zarno::input::TGameActionOpenObtainContainer>(static_cast<qint32>(Category)));
}

void TManageLootContainerDialogController::createDialogItem()
{
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/ManageLootContainerDialog.qml")));
}

void TManageLootContainerDialogController::onClearItemBlackWhitelistConfirmed()
{
    // Only the list the question named is emptied: not another character's, nor the other list of this one.
    const auto pList = m_pListToClear.lock();
    // Forgotten before the check, so a second acceptance finds no list.
    m_pListToClear.reset();
    // Both parts are needed: the pointer catches a change of character, the mode a switch between
    // the two lists while the question was open.
    if (pList && pList == quickLootList() && pList->listMode() == m_ListModeToClear) {
        pList->clearActiveList();
        Q_EMIT pList->configurationChangedFromUserInput();
    }
}

// Runs for each announced change of the list, its own switch and clear included, and rebuilds the
// items before the view is told to read again.
void TManageLootContainerDialogController::onLootBlackWhitelisteChanged()
{
    rebuildListItems();
    Q_EMIT lootBlackWhitelistChanged();
}

// Marks which kind of container is being picked and for which category. Both have to be kept in
// members, as the picked target arrives later in handleGameAction() and carries neither.
void TManageLootContainerDialogController::startContainerSelection(bool Loot, EObjectCategory Category)
{
    (Loot ? m_LootSelectionPending : m_ObtainSelectionPending) = true;
    m_PendingCategory = Category;
    // Stored before it is published, because handleGameAction() may see the action while the
    // emission is still running and has to recognise it by its pointer.
    m_pOwnTargetSelection = std::make_shared<zarno::input::TGameActionStartTargetSelection>(nullptr);
    // Hidden, as the player has to pick something in the game; onTargetSelectionEnded() shows it
    // again if the item still exists.
    hideDialog();
    Q_EMIT publishGameAction(m_pOwnTargetSelection);
}

void TManageLootContainerDialogController::onTargetSelected(const zarno::input::IGameAction& Action)
{
    // Both conditions count: after a foreign selection has taken over, the flags are still set but
    // the own action is gone, and its target must not become a loot container.
    if (!isSelectionPending() || !m_pOwnTargetSelection)
        return;
    const auto* pSelected = dynamic_cast<const zarno::input::TGameActionTargetSelected*>(&Action);
    if (pSelected == nullptr)
        return;
    // A bad pick publishes nothing. The flags remain set here and are cleared by the end of the
    // selection or by the closing of the message.
    if (!isValidContainerTarget(Action)) {
        m_InvalidContainerDialog.showMessage(qtTrId("managecontainer_invalid_container_caption"),
            qtTrId("managecontainer_invalid_container_text"), okMessageDialogButtons());
        return;
    }
    // The category comes from the row that started the selection, not from the picked object.
    const auto Category = static_cast<qint32>(m_PendingCategory);
    if (m_LootSelectionPending) {
        Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionSelectLootContainer>(
            Category, pSelected->locationContext(), pSelected->objectContext()));
    }
    if (m_ObtainSelectionPending) {
        Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionSelectObtainContainer>(
            Category, pSelected->locationContext(), pSelected->objectContext()));
    }
}

// Expects an action that is a TGameActionTargetSelected: the cast is used without a check here,
// and onTargetSelected() has made that check before the call.
bool TManageLootContainerDialogController::isValidContainerTarget(const zarno::input::IGameAction& Action) const
{
    const auto* pSelected = dynamic_cast<const zarno::input::TGameActionTargetSelected*>(&Action);
    const auto& pLocation = pSelected->locationContext();
    const auto* pObject
        = dynamic_cast<const zarno::input::TObjectApperanceTypeGameActionContext*>(pSelected->objectContext().get());
    // A pick without a location or without an object of a known type can't be assigned.
    if (!pLocation || pObject == nullptr || pObject->contextType() != LootTargetObjectTypeContext)
        return false;
    const int Location = pLocation->contextType();
    if (Location != LootTargetInventoryContext && Location != LootTargetContainerContext
        && Location != LootTargetDepotSearchItemContext) {
        return false;
    }
    const auto pAppearances = m_pGameSession ? m_pGameSession->getAppearancesManager() : nullptr;
    const auto Kind = zarno::appearances::EAppearanceKind::OBJECT;
    // Asked first, so that the lookup below is made only for a type the appearances know.
    if (!pAppearances || !pAppearances->hasAppearanceType(Kind, pObject->objectTypeId()))
        return false;
    const auto& Type = pAppearances->appearanceType(Kind, pObject->objectTypeId());
    // A corpse can be a container too, but is refused. A bag in an inventory slot passes, while a
    // sword there fails for lack of the container flag.
    return Type.container && !Type.corpse;
}

void TManageLootContainerDialogController::onTargetSelectionEnded()
{
    // Runs at the end of any selection, so no later target is taken for ours. If no pick was
    // pending, the dialog stays as it is.
    m_pOwnTargetSelection.reset();
    if (!isSelectionPending())
        return;
    m_LootSelectionPending = false;
    m_ObtainSelectionPending = false;
    // With the error message still on the screen the dialog waits;
    // onInvalidContainerMessageClosed() brings it back afterwards. The item is checked first
    // because the message may not have been shown yet.
    const bool MessageVisible
        = m_InvalidContainerDialog.dialogItem() != nullptr && m_InvalidContainerDialog.dialogItem()->isVisible();
    if (m_pDialogItem != nullptr && !m_pDialogItem->isVisible() && !MessageVisible)
        showDialog();
}

void TManageLootContainerDialogController::onInvalidContainerMessageClosed()
{
    // Without a view there was no dialog to return to, so closing the message doesn't open one.
    if (m_pDialogItem == nullptr)
        return;
    m_LootSelectionPending = false;
    m_ObtainSelectionPending = false;
    showDialog();
}

// Fills the item list from the active list of the current mode. If the list or the appearances are
// missing, Types stays empty and the old rows disappear.
void TManageLootContainerDialogController::rebuildListItems()
{
    std::vector<zarno::appearances::TAppearanceType> Types;
    const auto pList = quickLootList();
    const auto pAppearances = m_pGameSession ? m_pGameSession->getAppearancesManager() : nullptr;
    if (pList && pAppearances) {
        const auto Kind = zarno::appearances::EAppearanceKind::OBJECT;
        for (const quint16 TypeId : pList->activeList()) {
            // Ids unknown to the appearances are left out: from 100, 101 and 60,000 with the last
            // one unknown, two rows remain. The stored list itself keeps all three.
            if (pAppearances->hasAppearanceType(Kind, TypeId))
                Types.push_back(pAppearances->appearanceType(Kind, TypeId));
        }
    }
    m_ListItems.setAppearanceTypes(Types);
    m_ListItems.invalidate();
}

} // namespace zarno::gamewindow
