/*
 * Keeps a filtered, sorted list of the session's stashed objects for a QML dialog and turns slot
 * clicks into game actions. Signals of the stash storage and the container handler open, refresh
 * and close the dialog; a refresh rebuilds the category list first and the entries second. Filters
 * are kept as list positions and translated back to a category identifier or trader name when
 * entries are built. The entries are raw objects owned by m_Content, so a new list goes through
 * replaceContent, which frees the previous one. Session connections sit in one manager and are
 * dropped before another session is taken over.
 */
#include "gamewindow/container/TStashDialogController.h"

#include "appearances/TAppearancesManager.h"
#include "characterconfiguration/TCharacterConfigurationManager.h"
#include "config/TClientOptions.h"
#include "container/TContainerGameActionProvider.h"
#include "container/TContainerProtocolMessageHandler.h"
#include "container/TQMLItemSlotData.h"
#include "container/TStashStorage.h"
#include "cyclopedia/analysers/TItemPriceStorage.h"
#include "gamewindow/GamewindowLogging.h"
#include "container/ObjectCategories.h"
#include "container/TQmlObjectCategory.h"
#include "worldmap/ContextMenuGameActions.h"
#include "gamewindow/shell/TContextMenuController.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/IGameAction.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "input/keyboard/TMouseInputToGameActionMapper.h"
#include "player/dialogs/TTraderStorage.h"
#include "sessioninterface/IGameSession.h"
#include "shared/net/ImageUrls.h"

#include <QUrl>

#include <algorithm>
#include <set>
#include <utility>

namespace zarno::gamewindow {

namespace {

// The stash grid is an object-type view of the mouse-input mapper.
constexpr int StashDialogTypeContext = 8;
// Values of the client's colorize-loot option: 1 puts an image under the item, 2 puts one over it.
// With another value addLootValueMark leaves the slot unmarked.
constexpr int StashDialogGlowingBorderStyle = 1;
constexpr int StashDialogColorEdgeStyle = 2;

// Retrieve dialog, cyclopedia, market and the two quick-loot list entries, with separators between.
const std::vector<int>& stashDialogContextMenuOrder()
{
    // Built once on the first call and handed out by reference from then on.
    static const std::vector<int> Order { input::GAMEACTION_StashOpenRetrieveDialog,
        input::GAMEACTION_ContextMenuSeparator, input::GAMEACTION_OpenCyclopedia,
        input::GAMEACTION_ContextMenuSeparator, input::GAMEACTION_MarketBrowse, input::GAMEACTION_ContextMenuSeparator,
        input::GAMEACTION_AddToBlackWhitelist, input::GAMEACTION_RemoveFromBlackWhitelist };
    return Order;
}

// The entries have no QObject parent, so nothing else in this class frees them. Callers must make
// sure that m_Content no longer hands them out, or that the controller itself is going away.
void deleteStashDialogEntries(const QList<QObject*>& Entries)
{
    for (QObject* pEntry : Entries)
        delete pEntry;
}

} // namespace

// Builds both filter lists before there is a session. Without a stash the category list is made
// from an empty set; the trader list depends on the appearances alone and is built here once.
TStashDialogController::TStashDialogController(
    std::shared_ptr<zarno::input::TMouseInputToGameActionMapper> pMouseInputToGameActionMapper,
    std::shared_ptr<zarno::appearances::TAppearancesManager> pAppearancesManager,
    std::shared_ptr<zarno::game::TTraderStorage> pTraderStorage,
    std::shared_ptr<zarno::config::TClientOptions> pClientOptions, QQmlEngine* pQmlEngine, QQuickItem* pParentItem)
    : TDialogControllerBase(pQmlEngine, pParentItem, nullptr)
    , m_MessageDialog(pQmlEngine, pParentItem, this)
    , m_pMouseInputToGameActionMapper(std::move(pMouseInputToGameActionMapper))
    , m_pAppearancesManager(std::move(pAppearancesManager))
    , m_pTraderStorage(std::move(pTraderStorage))
    , m_pClientOptions(std::move(pClientOptions))
{
    // Set once here, because the same message dialog serves each stash message.
    m_MessageDialog.m_CloseOnButtonClick = true;
    rebuildCategoryModel();
    rebuildTraderModel();
}

TStashDialogController::~TStashDialogController()
{
    // Connections go first, so no session signal can reach the controller while it is taken apart.
    // The entries are then deleted directly instead of through replaceContent, which would emit a
    // change signal during destruction.
    m_SessionConnections.disconnectAll();
    deleteStashDialogEntries(m_Content);
}

// Switches from the old session to the new one in a fixed order: reset the filters, close,
// disconnect, drop the old pointers, then attach. A null session ends after the dropping, and the
// getters then answer as for an empty stash.
void TStashDialogController::setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    setNameFilter(QString());
    setCategoryFilterIndex(0);
    setTraderFilterIndex(0);
    // Must run while m_pStashStorage still points to the old session's storage, because closing
    // clears the counts there.
    closeDialog();
    m_SessionConnections.disconnectAll();
    m_pStashStorage.reset();
    m_pContainerHandler.reset();
    m_pActionProvider.reset();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession)
        return;
    m_pStashStorage = m_pGameSession->getStashStorage();
    m_pContainerHandler = m_pGameSession->getContainerProtocolMessageHandler();
    m_pActionProvider = m_pGameSession->getContainerGameActionProvider();
    using TSelf = TStashDialogController;
    if (const auto* pHandler = m_pContainerHandler.get()) {
        using THandler = zarno::container::TContainerProtocolMessageHandler;
        // Each connection is handed to the manager, so the next session change can cut them
        // together. A connection made outside it would keep the old session's signals arriving
        // here.
        m_SessionConnections.add(
            connect(pHandler, &THandler::requestShowOrRefreshStashDialog, this, &TSelf::showDialog));
        m_SessionConnections.add(connect(pHandler, &THandler::requestCloseStashDialog, this, &TSelf::closeDialog));
        m_SessionConnections.add(
            connect(pHandler, &THandler::requestShowStashMessageDialog, this, &TSelf::onRequestShowStashMessageDialog));
    }
    if (const auto* pStash = m_pStashStorage.get()) {
        using TStash = zarno::container::TStashStorage;
        m_SessionConnections.add(connect(pStash, &TStash::objectCountsChanged, this, &TSelf::onStashContentChanged));
        m_SessionConnections.add(
            connect(pStash, &TStash::remainingDepotStashSlotsChanged, this, &TSelf::freeSlotsChanged));
    }
    // Custom item prices change the loot-value marks.
    if (const auto pConfiguration = m_pGameSession->getCharacterConfigurationManager()) {
        // The marks are computed while entries are created, so a changed price needs new entries.
        // Passing this as context makes Qt drop the lambda's connection when the controller is
        // destroyed.
        m_SessionConnections.add(connect(pConfiguration.get(),
            &zarno::config::TCharacterConfigurationManager::configurationChangedFromUserInput, this,
            [this]() { rebuildContent(); }));
    }
    // Both the free slots and the unlimited size now come from another storage, and this one
    // signal announces the two of them.
    Q_EMIT freeSlotsChanged();
}

uint TStashDialogController::freeSlots() const
{
    return m_pStashStorage ? m_pStashStorage->remainingSlots() : 0;
}

bool TStashDialogController::hasUnlimitedSize() const
{
    return m_pStashStorage && m_pStashStorage->hasUnlimitedSize();
}

// An unchanged value returns early, which saves a rebuild and stops a QML binding that writes the
// value back from looping.
void TStashDialogController::setNameFilter(const QString& NameFilter)
{
    if (NameFilter == m_NameFilter)
        return;
    m_NameFilter = NameFilter;
    Q_EMIT nameFilterChanged();
    rebuildContent();
}

// The index is stored unchecked; selectedCategory deals with one outside the list. An index of -1,
// for example, is kept as -1 and filters like "all".
void TStashDialogController::setCategoryFilterIndex(int Index)
{
    if (Index == m_CategoryIndex)
        return;
    m_CategoryIndex = Index;
    Q_EMIT categoryFilterIndexChanged();
    rebuildContent();
}

void TStashDialogController::setTraderFilterIndex(int Index)
{
    if (Index == m_TraderIndex)
        return;
    m_TraderIndex = Index;
    Q_EMIT traderFilterIndexChanged();
    rebuildContent();
}

// Also serves as refresh: the content is rebuilt in each case, and a view that already exists is
// left as it is. A second request while the dialog is open therefore updates the entries without
// creating another view.
void TStashDialogController::showDialog()
{
    onStashContentChanged();
    if (m_pDialogItem != nullptr || m_pQmlEngine == nullptr)
        return;
    // This runs as a slot of a session signal, and exceptions must not escape into Qt's signal
    // delivery. A failure to create the view is logged instead.
    try {
        createDialogItem();
        TDialogControllerBase::showDialog();
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "Stash: no view:" << Error.what();
    }
}

// Also called when no dialog is open, for instance on a session change. The message dialog goes
// first, and the entries are freed last, after the base class has closed the view that shows them.
void TStashDialogController::closeDialog()
{
    m_MessageDialog.closeDialog();
    // The server sends the counts again when the stash is opened again.
    if (m_pStashStorage)
        m_pStashStorage->clearObjectCounts();
    TDialogControllerBase::closeDialog();
    replaceContent({});
}

void TStashDialogController::closeButtonClicked()
{
    closeDialog();
}

// Collects the actions offered for the type and asks the mapper which of them the mouse button and
// modifiers select. An ordinary action is published; the context menu action instead opens a menu
// with the offered actions.
void TStashDialogController::slotClicked(int TypeID, int MouseButtonRaw, int KeyboardModifiersRaw)
{
    if (!m_pActionProvider || !m_pMouseInputToGameActionMapper)
        return;
    try {
        const auto Offered = m_pActionProvider->stashTypeActions(
            static_cast<quint16>(TypeID), zarno::container::TContainerGameActionProvider::RetrieveFromStashDialog);
        const auto pBound = m_pMouseInputToGameActionMapper->firstAvailableMouseBoundAction(
            StashDialogTypeContext, MouseButtonRaw, KeyboardModifiersRaw, Offered);
        if (!pBound)
            return;
        // The context menu is handled here and not published, since it needs the offered list to
        // fill its entries.
        if (pBound->type() != input::GAMEACTION_ContextMenu) {
            Q_EMIT publishGameAction(pBound);
            return;
        }
        const auto Ordered = orderGameActionsForContextMenu(Offered, stashDialogContextMenuOrder());
        const auto pMenu = TContextMenuController::instance();
        // An empty selection opens no menu, and neither does a missing menu controller.
        if (!Ordered.empty() && pMenu)
            pMenu->showForGameActionProvider(Ordered, StashDialogTypeContext, m_pMouseInputToGameActionMapper);
    } catch (const std::exception& Error) {
        qCWarning(lcGamewindow) << "Stash: a click on type" << TypeID << "failed:" << Error.what();
    }
}

// Closes before publishing, so the stash is already gone when receivers of the action react.
void TStashDialogController::requestOpenManageQuickLootDialog()
{
    closeDialog();
    Q_EMIT publishGameAction(std::make_shared<zarno::input::gameactions::TGameActionSimple>(
        input::GAMEACTION_OpenManageLootContainerFromStash));
}

void TStashDialogController::onRequestShowStashMessageDialog(QString Message)
{
    m_MessageDialog.showMessage(qtTrId("info"), Message, okMessageDialogButtons());
}

// The order matters: rebuildContent reads the selected category through m_Categories and
// m_CategoryIndex, which must already match the new counts.
void TStashDialogController::onStashContentChanged()
{
    rebuildCategoryModel();
    rebuildContent();
}

void TStashDialogController::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    // The market opens in the stash's place.
    if (pGameAction && pGameAction->type() == input::GAMEACTION_MarketBrowse)
        closeDialog();
}

void TStashDialogController::createDialogItem()
{
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/StashDialog.qml")));
}

// Turns the list position into a category identifier. A position outside the list means all
// categories; this covers the first call from the constructor, when the list is empty and position
// 0 is not below size 0.
int TStashDialogController::selectedCategory() const
{
    if (m_CategoryIndex < 0 || m_CategoryIndex >= m_Categories.size())
        return AllCategories;
    return m_Categories.at(m_CategoryIndex)->categoryIdentifier();
}

// Falls back to the translated "all_trader" name for a position outside the list, as on the
// constructor's first call.
QString TStashDialogController::selectedTrader() const
{
    if (m_TraderIndex < 0 || m_TraderIndex >= m_TraderNames.size())
        return qtTrId("all_trader");
    return m_TraderNames.at(m_TraderIndex);
}

// Offers the categories that occur in the stash and keeps the player's choice across the rebuild.
// The choice is remembered by identifier, since its position can move when categories appear or
// vanish.
void TStashDialogController::rebuildCategoryModel()
{
    const int Selected = selectedCategory();
    // The set folds duplicates: ten stored types of one category give one list entry.
    std::set<int> Categories;
    if (m_pStashStorage && m_pAppearancesManager) {
        const auto Kind = zarno::appearances::EAppearanceKind::OBJECT;
        for (const auto& Entry : m_pStashStorage->objectCounts()) {
            // A type without market data is listed under "all" only.
            if (!m_pAppearancesManager->hasAppearanceType(Kind, Entry.first.typeId))
                continue;
            const auto& Type = m_pAppearancesManager->appearanceType(Kind, Entry.first.typeId);
            if (Type.marketProperties)
                Categories.insert(static_cast<int>(Type.marketProperties->category));
        }
    }
    // m_CategoryModel is filled in the order of m_Categories, so one index addresses the
    // identifier in one list and its text in the other.
    m_Categories = objectCategoryFilterList(Categories);
    m_CategoryModel.clear();
    for (const auto& pCategory : m_Categories)
        m_CategoryModel.append(
            QStringLiteral("%1 %2").arg(qtTrId("show"), marketCategoryName(pCategory->categoryIdentifier())));
    Q_EMIT categoryFilterModelChanged();
    const auto Found = std::find_if(m_Categories.begin(), m_Categories.end(),
        [Selected](const auto& pCategory) { return pCategory->categoryIdentifier() == Selected; });
    // If category 5 was at position 1 of {255, 5} and the new list is {255, 2, 5}, the index
    // becomes 2. If 5 is no longer listed, the index falls back to 0.
    m_CategoryIndex = Found != m_Categories.end() ? int(std::distance(m_Categories.begin(), Found)) : 0;
    // Sent even when the number is the same, because a view may reset its selection when its model
    // changes.
    Q_EMIT categoryFilterIndexChanged();
}

void TStashDialogController::rebuildTraderModel()
{
    const QString Selected = selectedTrader();
    m_TraderNames
        = traderFilterList(m_pAppearancesManager ? m_pAppearancesManager->stashNpcNames() : std::set<QString>());
    m_TraderModel.clear();
    for (int Index = 0; Index < m_TraderNames.size(); ++Index) {
        // The first position stands for no trader filter and gets its own text instead of "bought
        // by" with a name.
        m_TraderModel.append(Index == 0 ? qtTrId("stash_no_trader_filter")
                                        : QStringLiteral("%1 %2").arg(qtTrId("bought_by"), m_TraderNames.at(Index)));
    }
    Q_EMIT traderFilterModelChanged();
    // indexOf gives -1 for a missing name, which becomes position 0.
    m_TraderIndex = std::max(0, int(m_TraderNames.indexOf(Selected)));
    Q_EMIT traderFilterIndexChanged();
}

// Creates fresh entries for the types that pass the name, category and trader filters together. If
// the storage, the trader data or the appearances are missing, the result is an empty list, which
// still replaces the old one.
void TStashDialogController::rebuildContent()
{
    QList<QObject*> Content;
    if (m_pStashStorage && m_pTraderStorage && m_pAppearancesManager) {
        // The category and the trader's types are looked up once, before the loop, as they are the
        // same for each entry.
        const int Category = selectedCategory();
        const auto Bought = m_pTraderStorage->objectTypesBoughtBy(selectedTrader());
        const auto Kind = zarno::appearances::EAppearanceKind::OBJECT;
        for (const auto& Entry : m_pStashStorage->objectCounts()) {
            const quint16 TypeId = Entry.first.typeId;
            // Types unknown to the appearances are skipped, since name and market data are read
            // from there.
            if (!m_pAppearancesManager->hasAppearanceType(Kind, TypeId))
                continue;
            const auto& Type = m_pAppearancesManager->appearanceType(Kind, TypeId);
            // The filter may match anywhere in the name and in any case: "ring" finds "Spring".
            const bool NameMatches = m_NameFilter.isEmpty() || Type.name.contains(m_NameFilter, Qt::CaseInsensitive);
            const bool CategoryMatches = Category == AllCategories
                || (Type.marketProperties && static_cast<int>(Type.marketProperties->category) == Category);
            // Position 0 bypasses the trader's list, so types that no trader buys stay visible.
            const bool TraderMatches = m_TraderIndex == 0 || Bought.count(TypeId) != 0;
            if (!NameMatches || !CategoryMatches || !TraderMatches)
                continue;
            // A negative count becomes 0 before the unsigned conversion; -1 would otherwise turn
            // into 4294967295.
            auto* pEntry = new zarno::container::TQMLItemSlotData(TypeId, quint32(std::max(0, Entry.second)));
            pEntry->m_Name = Type.name;
            if (Type.marketProperties && Type.marketProperties->showAsObjectId != 0
                && Type.marketProperties->showAsObjectId != TypeId) {
                // Replaces just the displayed id; the loot value below is still looked up by the
                // stored type. The field is written directly, so the signal has to be sent by
                // hand.
                pEntry->m_DisplayTypeID = Type.marketProperties->showAsObjectId;
                Q_EMIT pEntry->typeIDchanged();
            }
            addLootValueMark(pEntry, TypeId);
            Content.append(pEntry);
        }
    }
    // The static casts hold because the loop above puts nothing but TQMLItemSlotData into the
    // list. Sorting comes before replaceContent, so QML sees the list in its final order.
    std::sort(Content.begin(), Content.end(), [](const QObject* pLeft, const QObject* pRight) {
        return zarno::container::TQMLItemSlotData::lessThan(
            static_cast<const zarno::container::TQMLItemSlotData*>(pLeft),
            static_cast<const zarno::container::TQMLItemSlotData*>(pRight));
    });
    replaceContent(std::move(Content));
}

// The object must be a TQMLItemSlotData, because the cast is not checked. Without a session, price
// storage or options, and for tier 0, the entry keeps no mark.
void TStashDialogController::addLootValueMark(QObject* pObject, quint16 TypeId) const
{
    auto* pEntry = static_cast<zarno::container::TQMLItemSlotData*>(pObject);
    const auto pPrices = m_pGameSession ? m_pGameSession->getItemPriceStorage() : nullptr;
    if (!pPrices || !m_pClientOptions)
        return;
    const int Tier = pPrices->getLootValueTier(TypeId);
    if (Tier == 0)
        return;
    const int Style = m_pClientOptions->getColorizeLootStyle();
    if (Style == StashDialogGlowingBorderStyle)
        pEntry->m_LootvalueImageSourceUnderItem = ::zarno::shared::containerSlotGlowingBorderUrl(Tier);
    else if (Style == StashDialogColorEdgeStyle)
        pEntry->m_LootvalueImageSourceOverItem = ::zarno::shared::containerSlotColorEdgeUrl(Tier);
    else
        return;
    Q_EMIT pEntry->lootvalueCategoryChanged();
}

// Swaps first, announces second, deletes last. Views read the new list during the signal and can
// let go of the old entries; deleting earlier would leave them with dangling pointers.
void TStashDialogController::replaceContent(QList<QObject*> Content)
{
    const QList<QObject*> Old = std::exchange(m_Content, std::move(Content));
    Q_EMIT displaydStashContentChanged();
    deleteStashDialogEntries(Old);
}

} // namespace zarno::gamewindow
