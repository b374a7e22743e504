/*
 * Drives a sidebar widget that filters a list of object types and shows where one searched type is
 * stored: depot, stash and inbox. QML calls the slots here; they store the choice in members,
 * rebuild the filter options from those members and hand them to the search list, or publish a
 * game action. Results come back through the detail list storage, whose change signal refills the
 * three result lists and moves the keyboard focus. connectToGameSession swaps everything that
 * hangs on a session and must drop the old connections before it replaces the storages. The
 * selection members are shared state, so they have to be set before a filter is applied.
 */
#include "gamewindow/container/TDepotSearchWidgetController.h"

#include "appearances/TAppearanceType.h"
#include "appearances/TAppearancesManager.h"
#include "appearances/instances/TObjectAppearanceInstance.h"
#include "characterconfiguration/TCharacterConfigurationManager.h"
#include "config/widgets/TSidebarOptions.h"
#include "container/TContainerGameActionProvider.h"
#include "container/TDepotSearchDetailListStorage.h"
#include "container/TObjectCountStorage.h"
#include "gamewindow/GamewindowLogging.h"
#include "gamewindow/container/TContainerController.h"
#include "container/ObjectCategories.h"
#include "container/TQmlObjectCategory.h"
#include "gamewindow/market/UpgradeClassificationFilters.h"
#include "shared/text/NumberSearchTexts.h"
#include "worldmap/ContextMenuGameActions.h"
#include "gamewindow/shell/TContextMenuController.h"
#include "gamewindow/pointer/TDragAndDropController.h"
#include "gamewindow/pointer/TMouseCursorController.h"
#include "gamewindow/sidebars/SidebarWidgetOptionsAccess.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/GameActionSelection.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "gameactions/actions/objects/TGameActionDepotSearchRetrieve.h"
#include "gameactions/actions/objects/TGameActionMoveObject.h"
#include "gameactions/actions/objects/TGameActionRequestSearchTypeInDepot.h"
#include "gameactions/actions/objects/TGameActionStashOpenRetrieveDialog.h"
#include "gameactions/actions/objects/TGameActionStashRetrieve.h"
#include "gameactions/actions/player/TGameActionTargetSelected.h"
#include "input/keyboard/TEventFilterManager.h"
#include "input/keyboard/TMouseInputToGameActionMapper.h"
#include "sessioninterface/IGameSession.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTimer>

#include <algorithm>
#include <exception>
#include <utility>

namespace zarno::gamewindow {

namespace {

const QUrl DepotSearchWidgetDocument(QStringLiteral("qrc:/qml/DepotSearchWidget.qml"));
constexpr const char* DepotSearchWidgetName = "Depot search";
// These context numbers go both to the mouse mapper, to find the action bound to a click, and to
// the context menu built from the same actions. One click has to use the same number in both
// places.
constexpr int DepotSlotInteractionContext = 3;
constexpr int StashTypeInteractionContext = 8;
constexpr int ObjectTypeInteractionContext = 10;
constexpr int DepotSearchLeftMouseButton = 1;
// Position 0 of m_TraderNames holds the entry for all traders, so real names start at 1 and
// traderFilter treats 0 and below as no restriction.
constexpr int AllTradersIndex = 0;
const QString AllTradersText = QStringLiteral("All Traders");

// Slots that QML, timers and the storages call: nothing thrown may leave them.
template <typename TCall> void guardedDepotSearchCall(const char* What, TCall&& Call)
{
    // A throw ends the call early but undoes nothing: members already set and signals already
    // emitted by Call stay as they are.
    try {
        Call();
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "Depot search:" << What << "failed:" << Error.what();
    }
}

bool isDetailLocation(int StorageLocation)
{
    // The range test relies on DepotLocation being the lowest and InboxLocation the highest of the
    // location values. The stash passes it too, which is why requestRetrieveFromDepotInbox rules
    // it out separately.
    return StorageLocation >= TDepotSearchWidgetController::DepotLocation
        && StorageLocation <= TDepotSearchWidgetController::InboxLocation;
}

std::vector<TAppearanceInstanceListModel::TObjectPointer> objectPointersOf(
    const zarno::container::TDepotSearchDetailListStorage::TObjects& Objects)
{
    std::vector<TAppearanceInstanceListModel::TObjectPointer> Pointers;
    Pointers.reserve(Objects.size());
    for (const auto& pObject : Objects) {
        // An object of another class becomes a null pointer and is still added, so entry n of the
        // result belongs to entry n of the storage's list.
        Pointers.push_back(std::dynamic_pointer_cast<zarno::appearances::TObjectAppearanceInstance>(pObject));
    }
    return Pointers;
}

} // namespace

const std::vector<int>& TDepotSearchWidgetController::objectTypeContextMenuOrder()
{
    // Built once on the first call, so the returned reference stays valid afterwards. The search
    // list and the stash share this order; depot and inbox slots use the container order instead.
    static const std::vector<int> Order { input::GAMEACTION_StashOpenRetrieveDialog,
        input::GAMEACTION_ContextMenuSeparator, input::GAMEACTION_OpenCyclopedia,
        input::GAMEACTION_ContextMenuSeparator, input::GAMEACTION_MarketBrowse, input::GAMEACTION_ContextMenuSeparator,
        input::GAMEACTION_AddToBlackWhitelist, input::GAMEACTION_RemoveFromBlackWhitelist };
    return Order;
}

// The base class is initialised before the members, so it receives its copy of pEventFilterManager
// before the pointer is moved into m_pEventFilterManager. pClientOptions is copied, not moved,
// because the four lists after it still need it.
TDepotSearchWidgetController::TDepotSearchWidgetController(
    std::shared_ptr<zarno::input::TMouseInputToGameActionMapper> pMouseInputToGameActionMapper,
    std::shared_ptr<zarno::input::TEventFilterManager> pEventFilterManager,
    std::shared_ptr<zarno::config::TClientOptions> pClientOptions, QQuickItem* pGameWindowQuickItem,
    QQmlEngine* pQmlEngine)
    : TSidebarWidgetControllerWithFocusHandling(
        DepotSearchWidgetDocument, pGameWindowQuickItem, pQmlEngine, pEventFilterManager)
    , m_pMouseInputToGameActionMapper(std::move(pMouseInputToGameActionMapper))
    , m_pEventFilterManager(std::move(pEventFilterManager))
    , m_pClientOptions(pClientOptions)
    , m_Categories(objectCategoryListSortedByName())
    , m_SearchList(true, true, false, pClientOptions)
    , m_StashList(false, true, false, pClientOptions)
    , m_DepotList(pClientOptions, 32, false)
    , m_InboxList(pClientOptions, 32, false)
{
    // No name or category filter is set on the stash list in this class, so it has to accept its
    // rows without one. The flag comes before invalidate so that the renewed filtering already
    // uses it.
    m_StashList.setAcceptAllWithoutFilter(true);
    m_StashList.invalidate();
    m_TraderNames = QStringList { AllTradersText };
    if (auto* pItem = widgetQuickItem()) {
        // The widget's root item gets this controller before showWidget runs, so the QML side can
        // reach it by the time the widget is shown.
        pItem->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
    }
    connect(&m_SearchList, &TAppearanceTypeListModelSortFilterProxy::showLockerOnlyChanged, this,
        &TDepotSearchWidgetController::showLockerOnlyChanged);
    // Switching the locker-only flag is stored at once, without a separate save step. The same
    // signal also reports changes that onWidgetOptionsChanged makes, which matters for the order
    // of its steps.
    connect(&m_SearchList, &TAppearanceTypeListModelSortFilterProxy::showLockerOnlyChanged, this,
        &TDepotSearchWidgetController::saveWidgetOptions);
    showWidget();
}

TDepotSearchWidgetController::~TDepotSearchWidgetController()
{
    // The base QObject would cut the connections as well, but only after this class's members are
    // gone. Cutting them here keeps a late storage signal from reaching lists that are already
    // destroyed.
    m_GameSessionConnections.disconnectAll();
}

// Also takes a null session, which leaves the widget with empty lists and just the entry for all
// traders. Old connections and storages go first, so no signal of the previous session can arrive
// while the new one is being set up.
void TDepotSearchWidgetController::connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    m_GameSessionConnections.disconnectAll();
    m_SearchList.disconnectFromStorages();
    m_StashList.disconnectFromStorages();
    m_DepotList.disconnectFromStorages();
    m_InboxList.disconnectFromStorages();
    m_pDetailListStorage.reset();
    m_pGameSession = std::move(pGameSession);

    const auto pAppearances = m_pGameSession ? m_pGameSession->getAppearancesManager() : nullptr;
    m_TraderNames = QStringList { AllTradersText };
    if (pAppearances) {
        for (const QString& Name : pAppearances->depotSearchNpcNames()) {
            // The position in this list doubles as the trader's filter value: the first name gets
            // 1, the second 2. Reordering or skipping names would make traderFilter ask for a
            // different trader.
            m_TraderNames.append(Name);
        }
    }
    Q_EMIT availableNPCsChanged();

    if (m_pGameSession) {
        m_pSidebarOptions = sidebarOptionsOfSession(m_pGameSession);
        if (m_pSidebarOptions) {
            m_GameSessionConnections.add(
                connect(m_pSidebarOptions.get(), &zarno::config::TSidebarOptions::depotSearchWidgetOptionsChanged, this,
                    &TDepotSearchWidgetController::onWidgetOptionsChanged));
            // The signal reports later changes only, so the options already stored for this
            // session are applied by hand once.
            onWidgetOptionsChanged();
        }
        // Without an appearances manager the model gets an empty list, so no types of the previous
        // session remain in it.
        m_SearchList.model().setItems(zarno::market::expandUpgradeTiers(
            pAppearances ? pAppearances->marketAppearanceTypes() : std::vector<zarno::appearances::TAppearanceType>(),
            m_pGameSession));
        m_SearchList.invalidate();
        const auto pConfiguration = m_pGameSession->getCharacterConfigurationManager();
        const auto pTracking = pConfiguration ? pConfiguration->getItemTrackingStorage() : nullptr;
        m_SearchList.connectToStorages(m_pGameSession->getPlayerData(), m_pGameSession->getItemPriceStorage(),
            pTracking, m_pGameSession->getObjectCountStorage());
        // Fetched before the stash list is connected, because that list takes its counts from this
        // storage.
        m_pDetailListStorage = m_pGameSession->getDepotSearchDetailListStorage();
        if (m_pDetailListStorage) {
            m_GameSessionConnections.add(connect(m_pDetailListStorage.get(),
                &zarno::container::TDepotSearchDetailListStorage::detailListChanged, this,
                &TDepotSearchWidgetController::onDetailListChanged));
        }
        // The two type lists count different things: the search list reads the session's own
        // object counts, while the stash list reads the counts that belong to the current detail
        // result.
        m_StashList.connectToStorages(m_pGameSession->getPlayerData(), m_pGameSession->getItemPriceStorage(),
            pTracking, m_pDetailListStorage ? m_pDetailListStorage->objectCountStorage() : nullptr);
        m_DepotList.connectToStorages(m_pGameSession->getItemPriceStorage(), nullptr);
        m_InboxList.connectToStorages(m_pGameSession->getItemPriceStorage(), nullptr);
    } else {
        // The stash list is not emptied in this branch; the onDetailListChanged call at the end of
        // the method does that, since it finds no storage.
        m_pSidebarOptions.reset();
        m_SearchList.model().setItems({});
        m_SearchList.invalidate();
        m_DepotList.setItems({});
        m_InboxList.setItems({});
    }
    m_EnableTierAndClassificationSelection = false;
    Q_EMIT enableTierAndClassificationSelectionChanged();
    emitSelectionListsChanged();
    // Runs last because it needs the new storage and the connected lists. It shows a result the
    // storage may already hold, empties the result lists if there is no storage, and settles who
    // has the keyboard.
    onDetailListChanged();
}

QVariant TDepotSearchWidgetController::appearanceTypeListModel() const
{
    // The variant holds a bare pointer to a member, so it is valid only while this controller
    // lives. The cast is needed because the method is const but QML takes a non-const QObject. The
    // next three getters work the same way.
    return QVariant::fromValue<QObject*>(const_cast<TAppearanceTypeListModelSortFilterProxy*>(&m_SearchList));
}

QVariant TDepotSearchWidgetController::stashAppearanceTypeListModel() const
{
    return QVariant::fromValue<QObject*>(const_cast<TAppearanceTypeListModelSortFilterProxy*>(&m_StashList));
}

QVariant TDepotSearchWidgetController::depotAppearanceTypeListModel() const
{
    return QVariant::fromValue<QObject*>(const_cast<TAppearanceInstanceListModel*>(&m_DepotList));
}

QVariant TDepotSearchWidgetController::inboxAppearanceTypeListModel() const
{
    return QVariant::fromValue<QObject*>(const_cast<TAppearanceInstanceListModel*>(&m_InboxList));
}

bool TDepotSearchWidgetController::showDetailList() const
{
    // Type id 0 stands for no detail result. A true answer also implies that m_pDetailListStorage
    // is set; detailListObjectName and isAppearanceAllowedToRetrieve rely on that when they use
    // the pointer without a further test.
    return m_pDetailListStorage && m_pDetailListStorage->objectTypeId() != 0;
}

QString TDepotSearchWidgetController::detailListObjectName() const
{
    const auto pAppearances = m_pGameSession ? m_pGameSession->getAppearancesManager() : nullptr;
    if (!pAppearances || !showDetailList()) {
        return QString();
    }
    const quint16 TypeId = m_pDetailListStorage->objectTypeId();
    // The type is checked before it is looked up; an id the appearances do not know gives an empty
    // name.
    if (!pAppearances->hasAppearanceType(zarno::appearances::EAppearanceKind::OBJECT, TypeId)) {
        return QString();
    }
    return pAppearances->appearanceType(zarno::appearances::EAppearanceKind::OBJECT, TypeId).name;
}

uint TDepotSearchWidgetController::totalCountDepot() const
{
    return m_pDetailListStorage ? m_pDetailListStorage->depotObjectCount() : 0;
}

uint TDepotSearchWidgetController::totalCountStash() const
{
    if (!m_pDetailListStorage) {
        return 0;
    }
    // The stash's pieces are the sum of its counts.
    quint64 Total = 0;
    // The sum is kept in 64 bits so that many large counts cannot wrap around, and a negative
    // count adds nothing: 5, -2 and 10 give 15.
    for (const auto& Entry : m_pDetailListStorage->objectCounts()) {
        Total += quint64(std::max(0, Entry.second));
    }
    // A sum beyond 32 bits is shown as 4294967295 instead of wrapping to a small number.
    return uint(std::min<quint64>(Total, 0xFFFFFFFFu));
}

uint TDepotSearchWidgetController::totalCountInbox() const
{
    return m_pDetailListStorage ? m_pDetailListStorage->inboxObjectCount() : 0;
}

QString TDepotSearchWidgetController::totalCountDepotString() const
{
    return makeNumberSearchTextU32(totalCountDepot());
}

QString TDepotSearchWidgetController::totalCountStashString() const
{
    return makeNumberSearchTextU32(totalCountStash());
}

QString TDepotSearchWidgetController::totalCountInboxString() const
{
    return makeNumberSearchTextU32(totalCountInbox());
}

bool TDepotSearchWidgetController::isAppearanceAllowedToRetrieve() const
{
    const auto pAppearances = m_pGameSession ? m_pGameSession->getAppearancesManager() : nullptr;
    if (!pAppearances || !showDetailList()) {
        return false;
    }
    const quint16 TypeId = m_pDetailListStorage->objectTypeId();
    // Only a known container type is refused. A type the appearances do not know counts as
    // retrievable, while a missing session or an empty detail result has already returned false
    // above.
    return !pAppearances->hasAppearanceType(zarno::appearances::EAppearanceKind::OBJECT, TypeId)
        || !pAppearances->appearanceType(zarno::appearances::EAppearanceKind::OBJECT, TypeId).container;
}

void TDepotSearchWidgetController::setEnableTierSelection(bool Enable)
{
    m_EnableTierSelection = Enable;
    Q_EMIT enableTierSelectionChanged();
}

void TDepotSearchWidgetController::setIndexOfSelectedTier(int Index)
{
    m_IndexOfSelectedTier = Index;
    Q_EMIT indexOfSelectedTierChanged();
}

void TDepotSearchWidgetController::setIndexOfSelectedClassification(int Index)
{
    m_IndexOfSelectedClassification = Index;
    Q_EMIT indexOfSelectedClassificationChanged();
}

void TDepotSearchWidgetController::setIndexOfSelectedNPC(int Index)
{
    m_IndexOfSelectedTrader = Index;
    Q_EMIT indexOfSelectedNPCChanged();
}

QStringList TDepotSearchWidgetController::availableTiers() const
{
    // The tier texts depend on the chosen classification, so a change of classification has to
    // announce availableTiersChanged as well.
    return zarno::market::tierFilterTexts(m_EnableTierSelection, m_pGameSession, classificationFilter());
}

QStringList TDepotSearchWidgetController::availableClassifications() const
{
    return zarno::market::classificationFilterTexts(m_EnableTierAndClassificationSelection, m_pGameSession);
}

TAppearanceTypeFilterSelection TDepotSearchWidgetController::classificationFilter() const
{
    return zarno::market::classificationFilterSelector(
        m_EnableTierAndClassificationSelection, m_pGameSession, m_IndexOfSelectedClassification);
}

TAppearanceTypeFilterSelection TDepotSearchWidgetController::tierFilter() const
{
    // Built on top of classificationFilter, so the stored classification index must be up to date
    // before this is asked.
    return zarno::market::tierFilterSelector(
        m_EnableTierSelection, classificationFilter(), m_pGameSession, m_IndexOfSelectedTier);
}

TAppearanceTypeFilterSelection TDepotSearchWidgetController::traderFilter() const
{
    TAppearanceTypeFilterSelection Trader;
    if (m_IndexOfSelectedTrader <= AllTradersIndex) {
        return Trader;
    }
    // With the entry for all traders followed by two names, index 2 gives the kind One, the value
    // 2 and the second trader's name as text. Index 0 has returned the default selection above.
    Trader.kind = TAppearanceTypeFilterSelection::One;
    Trader.value = m_IndexOfSelectedTrader;
    Trader.text = m_IndexOfSelectedTrader < m_TraderNames.size() ? m_TraderNames.at(m_IndexOfSelectedTrader)
                                                                 : qtTrId("All Traders");
    return Trader;
}

TAppearanceTypeFilterOptions TDepotSearchWidgetController::filterOptions(const TFilterFlags& Flags) const
{
    // The options combine the flags passed in by QML with the classification, tier and trader
    // indices held in members. showLockerOnly is left out because the search list takes it as a
    // separate argument.
    return TAppearanceTypeFilterOptions(Flags.filterByLevel, Flags.filterByVocation, Flags.onlyOneHandWeapons,
        Flags.onlyTwoHandWeapons, classificationFilter(), tierFilter(), traderFilter());
}

void TDepotSearchWidgetController::emitSelectionListsChanged()
{
    Q_EMIT availableClassificationsChanged();
    Q_EMIT availableTiersChanged();
}

void TDepotSearchWidgetController::setTierAndClassificationSelection(bool Enabled)
{
    // All four members are set before the first signal, so a QML binding that reads several of
    // them on one signal sees a matching set. Index 0 is the first entry of a list, -1 means
    // nothing is selected.
    m_EnableTierAndClassificationSelection = Enabled;
    m_EnableTierSelection = Enabled;
    m_IndexOfSelectedClassification = Enabled ? 0 : -1;
    m_IndexOfSelectedTier = Enabled ? 0 : -1;
    Q_EMIT enableTierAndClassificationSelectionChanged();
    Q_EMIT enableTierSelectionChanged();
    Q_EMIT indexOfSelectedClassificationChanged();
    Q_EMIT indexOfSelectedTierChanged();
    emitSelectionListsChanged();
}

void TDepotSearchWidgetController::selectCategory(int Category)
{
    // The choice of tier and classification is offered only if the category has entries for it,
    // and both indices restart, so an earlier choice is lost. The list is not filtered here: the
    // caller applies the filter afterwards, when filterOptions can read the new indices.
    setTierAndClassificationSelection(m_SearchList.hasEntryInCategory(Category));
    m_SelectedCategory = Category;
}

void TDepotSearchWidgetController::applyCategoryFilter(const TFilterFlags& Flags)
{
    m_SearchList.setCategoryFilter(m_SelectedCategory, filterOptions(Flags), Flags.showLockerOnly);
}

void TDepotSearchWidgetController::applyNameFilter(const QString& NameFilter, const TFilterFlags& Flags)
{
    m_SearchList.setFilter(NameFilter, filterOptions(Flags), Flags.showLockerOnly);
}

void TDepotSearchWidgetController::applyNameOrCategoryFilter(const QString& NameFilter, const TFilterFlags& Flags)
{
    // A typed name takes precedence over the category. With an empty name the list goes back to
    // m_SelectedCategory.
    if (!NameFilter.isEmpty()) {
        applyNameFilter(NameFilter, Flags);
    } else {
        applyCategoryFilter(Flags);
    }
}

void TDepotSearchWidgetController::requestCategorySelect(int ClassificationIdentifier, bool FilterByLevel,
    bool FilterByVocation, bool OnlyOneHanWeapons, bool OnlyTwoHandWeapons, bool ShowLockerOnly)
{
    guardedDepotSearchCall("selecting a category", [&] {
        selectCategory(ClassificationIdentifier);
        // Category and name exclude each other: choosing a category drops the stored name, and
        // requestNameSelect drops the category in turn.
        m_NameFilter.clear();
        // The flags are filled by position, here and in the slots below: level, vocation,
        // one-handed, two-handed, locker only. Five booleans convert silently in any order, so a
        // new field in TFilterFlags has to be matched in each of these lists.
        applyCategoryFilter(
            { FilterByLevel, FilterByVocation, OnlyOneHanWeapons, OnlyTwoHandWeapons, ShowLockerOnly });
    });
}

void TDepotSearchWidgetController::requestNameSelect(QString NameFilter, bool FilterByLevel, bool FilterByVocation,
    bool OnlyOneHanWeapons, bool OnlyTwoHandWeapons, bool ShowLockerOnly)
{
    guardedDepotSearchCall("searching by name", [&] {
        m_NameFilter = NameFilter;
        m_SelectedCategory = TAppearanceTypeListModelSortFilterProxy::NoCategory;
        // Only a switched-off selection is turned on. If classification 2 is chosen, typing
        // another letter keeps it; at -1 both indices become 0.
        if (m_IndexOfSelectedClassification < 0) {
            setTierAndClassificationSelection(true);
        }
        applyNameFilter(
            NameFilter, { FilterByLevel, FilterByVocation, OnlyOneHanWeapons, OnlyTwoHandWeapons, ShowLockerOnly });
    });
}

void TDepotSearchWidgetController::onClassificationFilterWasSelected(int SelectedIndex, QString NameFilter,
    bool FilterByLevel, bool FilterByVocation, bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons, bool ShowLockerOnly)
{
    guardedDepotSearchCall("choosing a classification", [&] {
        setIndexOfSelectedClassification(SelectedIndex);
        // Read after the new index is stored, because classificationFilter works from that member.
        // Tiers can be chosen for the kinds All and One; for other kinds the tier choice is
        // switched off.
        const int Kind = classificationFilter().kind;
        const bool TiersApply = Kind == TAppearanceTypeFilterSelection::All || Kind == TAppearanceTypeFilterSelection::One;
        m_EnableTierSelection = TiersApply;
        Q_EMIT enableTierSelectionChanged();
        Q_EMIT availableTiersChanged();
        // The former tier index referred to the previous list of tiers, so it restarts at 0, or at
        // -1 if tiers do not apply. The new list is announced first, so the index arrives when the
        // list it refers to is known.
        setIndexOfSelectedTier(TiersApply ? 0 : -1);
        applyNameOrCategoryFilter(
            NameFilter, { FilterByLevel, FilterByVocation, OnlyOneHandWeapons, OnlyTwoHandWeapons, ShowLockerOnly });
    });
}

void TDepotSearchWidgetController::onTierFilterWasSelected(int SelectedIndex, QString NameFilter, bool FilterByLevel,
    bool FilterByVocation, bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons, bool ShowLockerOnly)
{
    guardedDepotSearchCall("choosing a tier", [&] {
        setIndexOfSelectedTier(SelectedIndex);
        applyNameOrCategoryFilter(
            NameFilter, { FilterByLevel, FilterByVocation, OnlyOneHandWeapons, OnlyTwoHandWeapons, ShowLockerOnly });
    });
}

void TDepotSearchWidgetController::onNpcFilterWasSelected(int SelectedIndex, QString NameFilter, bool FilterByLevel,
    bool FilterByVocation, bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons, bool ShowLockerOnly)
{
    guardedDepotSearchCall("choosing a trader", [&] {
        setIndexOfSelectedNPC(SelectedIndex);
        // With neither a category nor a name there would be nothing for the trader to narrow down,
        // so all categories are selected first. A category or name already in use is kept.
        if (m_SelectedCategory == TAppearanceTypeListModelSortFilterProxy::NoCategory && NameFilter.isEmpty()) {
            selectCategory(TAppearanceTypeListModelSortFilterProxy::AllCategories);
            for (int Position = 0; Position < m_Categories.size(); ++Position) {
                const auto* pCategory = qobject_cast<const TQmlObjectCategory*>(m_Categories.at(Position));
                if (pCategory != nullptr
                    && pCategory->categoryIdentifier() == TAppearanceTypeListModelSortFilterProxy::AllCategories) {
                    // QML selects by position in the name-sorted list, not by category identifier.
                    // If the entry for all categories is third in m_Categories, 2 is emitted.
                    Q_EMIT categoryListSelectionRequest(Position);
                    break;
                }
            }
        }
        applyNameOrCategoryFilter(
            NameFilter, { FilterByLevel, FilterByVocation, OnlyOneHandWeapons, OnlyTwoHandWeapons, ShowLockerOnly });
    });
}

bool TDepotSearchWidgetController::typeHasUpgradeClassification(quint16 TypeId) const
{
    const auto pAppearances = m_pGameSession ? m_pGameSession->getAppearancesManager() : nullptr;
    // The answer is also false without a session and for an unknown type; the type is looked up
    // only after hasAppearanceType has confirmed it.
    return pAppearances && pAppearances->hasAppearanceType(zarno::appearances::EAppearanceKind::OBJECT, TypeId)
        && pAppearances->appearanceType(zarno::appearances::EAppearanceKind::OBJECT, TypeId).hasUpgradeClassification;
}

void TDepotSearchWidgetController::requestItemSelect(int AppearanceId, int UpgradeTier)
{
    guardedDepotSearchCall("selecting an object", [&] {
        m_SelectedTypeId = quint16(AppearanceId);
        m_SelectedHasTier = typeHasUpgradeClassification(m_SelectedTypeId);
        // A type without an upgrade classification is stored with tier 0 whatever QML passes: tier
        // 3 for such a type becomes no tier and 0. The flag and the number sent by requestSearch
        // therefore agree.
        m_SelectedTier = m_SelectedHasTier ? quint8(UpgradeTier) : 0;
    });
}

void TDepotSearchWidgetController::requestItemChosen(int AppearanceId, int UpgradeTier)
{
    // The selection has to come first, because requestSearch takes no arguments and reads the type
    // and tier from the members.
    requestItemSelect(AppearanceId, UpgradeTier);
    requestSearch();
}

void TDepotSearchWidgetController::requestSearch()
{
    // Type id 0 means that nothing is selected, so no request is published.
    if (m_SelectedTypeId == 0) {
        return;
    }
    Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionRequestSearchTypeInDepot>(
        m_SelectedTypeId, m_SelectedHasTier, m_SelectedTier));
}

void TDepotSearchWidgetController::requestRefresh()
{
    Q_EMIT publishGameAction(
        std::make_shared<zarno::input::gameactions::TGameActionSimple>(input::GAMEACTION_OpenDepotSearch));
}

void TDepotSearchWidgetController::handKeyboardBack()
{
    // The focus is given up only if this widget holds it; otherwise the call could take the
    // keyboard from another widget.
    if (m_pEventFilterManager && hasFocus()) {
        m_pEventFilterManager->setWidgetFocus(false);
    }
}

TDepotSearchWidgetController::TGameActions TDepotSearchWidgetController::contextMenuEntries(
    const TGameActions& Actions, const std::vector<int>& Order, bool WithoutStowAll)
{
    TGameActions Ordered = orderGameActionsForContextMenu(Actions, Order);
    if (WithoutStowAll) {
        // WithoutStowAll drops the entries of type GAMEACTION_Open. Null entries are kept, and the
        // remaining entries stay in their sorted order.
        Ordered.erase(std::remove_if(Ordered.begin(), Ordered.end(),
                          [](const auto& pAction) { return pAction && pAction->type() == input::GAMEACTION_Open; }),
            Ordered.end());
    }
    return Ordered;
}

bool TDepotSearchWidgetController::canShowContextMenu(const TGameActions& Entries)
{
    // Asked separately from showContextMenu so that onSearchedItemClicked can find out whether a
    // menu will appear before it gives the keyboard away.
    return !Entries.empty() && TContextMenuController::instance();
}

void TDepotSearchWidgetController::showContextMenu(const TGameActions& Entries, int InteractionContext)
{
    if (const auto pMenu = TContextMenuController::instance(); pMenu && !Entries.empty()) {
        pMenu->showForGameActionProvider(Entries, InteractionContext, m_pMouseInputToGameActionMapper);
    }
}

void TDepotSearchWidgetController::onSearchedItemClicked(
    int AppearanceId, int /*UpgradeTier*/, int MouseButtonRaw, int KeyboardModifiersRaw)
{
    guardedDepotSearchCall("answering a click", [&] {
        const auto pProvider = m_pGameSession ? m_pGameSession->getContainerGameActionProvider() : nullptr;
        if (!pProvider || !m_pMouseInputToGameActionMapper) {
            return;
        }
        const TGameActions Offered = pProvider->objectTypeActions(quint16(AppearanceId));
        // The provider lists what can be done with the type, and the mapper picks the first of
        // these actions that the button and modifier keys are bound to. A combination without a
        // matching action does nothing.
        const auto pBound = m_pMouseInputToGameActionMapper->firstAvailableMouseBoundAction(
            ObjectTypeInteractionContext, MouseButtonRaw, KeyboardModifiersRaw, Offered);
        if (!pBound) {
            return;
        }
        if (pBound->type() == input::GAMEACTION_ContextMenu) {
            // The menu takes the keyboard from the search field; without a menu the field keeps it.
            const TGameActions Entries = contextMenuEntries(Offered, objectTypeContextMenuOrder(), false);
            if (canShowContextMenu(Entries)) {
                handKeyboardBack();
                showContextMenu(Entries, ObjectTypeInteractionContext);
            }
            return;
        }
        Q_EMIT publishGameAction(pBound);
    });
}

void TDepotSearchWidgetController::requestRetrieveFromStash(int TypeID)
{
    if (!m_pDetailListStorage) {
        return;
    }
    const auto& Counts = m_pDetailListStorage->objectCounts();
    // The stash entry is looked up with tier 0. A type without such an entry has nothing to
    // retrieve, and the request ends quietly.
    const auto Found = Counts.find(zarno::container::TObjectCountKey(quint16(TypeID), 0));
    if (Found == Counts.end()) {
        return;
    }
    // The retrieve action carries the full stored count, with a negative count taken as 0. It is
    // not published itself but handed to the action that opens the dialog.
    auto pRetrieve = std::make_shared<zarno::input::TGameActionStashRetrieve>(quint16(TypeID),
        quint32(std::max(0, Found->second)), zarno::input::TGameActionStashRetrieve::FromDepotSearch);
    Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionStashOpenRetrieveDialog>(pRetrieve));
}

void TDepotSearchWidgetController::requestRetrieveFromDepotInbox(int StorageLocation)
{
    if (!m_pGameSession || !m_pDetailListStorage || !isDetailLocation(StorageLocation)
        || StorageLocation == StashLocation) {
        return;
    }
    // A missing tier is passed on as no value, not as 0, so the receiver can tell a type without a
    // tier from an object of tier 0.
    const auto Tier = m_pDetailListStorage->objectTier();
    Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionDepotSearchRetrieve>(
        m_pDetailListStorage->objectTypeId(), Tier ? std::optional<quint16>(*Tier) : std::nullopt,
        StorageLocation == DepotLocation ? zarno::input::TGameActionDepotSearchRetrieve::Depot
                                         : zarno::input::TGameActionDepotSearchRetrieve::Inbox));
}

TDepotSearchWidgetController::TGameActions TDepotSearchWidgetController::detailSlotActions(
    int StorageLocation, int SlotIDRaw) const
{
    const auto pProvider = m_pGameSession ? m_pGameSession->getContainerGameActionProvider() : nullptr;
    // A negative slot must stop here: converted to quint32, -1 would become 4294967295. Callers
    // also get an empty list for the stash and for an unknown location, so they need no test of
    // their own.
    if (!pProvider || SlotIDRaw < 0) {
        return {};
    }
    if (StorageLocation == DepotLocation || StorageLocation == InboxLocation) {
        return pProvider->depotSearchItemActions(StorageLocation == InboxLocation, quint32(SlotIDRaw));
    }
    return {};
}

void TDepotSearchWidgetController::slotClicked(
    int StorageLocation, int SlotIDRaw, int MouseButtonRaw, int KeyboardModifiersRaw)
{
    guardedDepotSearchCall("answering a click", [&] {
        const auto pProvider = m_pGameSession ? m_pGameSession->getContainerGameActionProvider() : nullptr;
        if (!pProvider || !m_pMouseInputToGameActionMapper || !isDetailLocation(StorageLocation)) {
            return;
        }
        // The stash result is about the one searched type, so its actions come from the type id
        // and the slot number is ignored. Depot and inbox hold single objects, so there the slot
        // decides.
        const bool InStash = StorageLocation == StashLocation;
        const int Context = InStash ? StashTypeInteractionContext : DepotSlotInteractionContext;
        const quint16 StashType = m_pDetailListStorage ? m_pDetailListStorage->objectTypeId() : 0;
        const TGameActions Offered = InStash
            ? pProvider->stashTypeActions(StashType, zarno::container::TContainerGameActionProvider::RetrieveFromDepotSearch)
            : detailSlotActions(StorageLocation, SlotIDRaw);
        const auto pBound = m_pMouseInputToGameActionMapper->firstAvailableMouseBoundAction(
            Context, MouseButtonRaw, KeyboardModifiersRaw, Offered);
        if (!pBound) {
            return;
        }
        if (pBound->type() != input::GAMEACTION_ContextMenu) {
            Q_EMIT publishGameAction(pBound);
            return;
        }
        if (InStash) {
            showContextMenu(contextMenuEntries(Offered, objectTypeContextMenuOrder(), false), Context);
        } else {
            // Depot and inbox slots use the menu order of ordinary containers, but with the
            // GAMEACTION_Open entries taken out.
            showContextMenu(
                contextMenuEntries(Offered, TContainerController::containerContextMenuOrder(), true), Context);
        }
    });
}

// Shows what a left click on the hovered slot would do. It runs on entering a slot and again with
// every frame update, so the cursor also changes when a modifier key is pressed while the mouse
// rests.
void TDepotSearchWidgetController::refreshDetailCursor()
{
    const auto pCursor = TMouseCursorController::instance();
    if (!pCursor || m_HoveredSlot == -1 || m_HoveredLocation == -1 || !m_pGameSession) {
        return;
    }
    std::shared_ptr<zarno::input::IGameAction> pLeftClick;
    if (m_pMouseInputToGameActionMapper) {
        // queryKeyboardModifiers asks for the current state of the keys instead of the state at
        // the last event Qt handled, which matters because this runs without a key or mouse event.
        pLeftClick = m_pMouseInputToGameActionMapper->firstAvailableMouseBoundAction(DepotSlotInteractionContext,
            DepotSearchLeftMouseButton, int(QGuiApplication::queryKeyboardModifiers()),
            detailSlotActions(m_HoveredLocation, m_HoveredSlot));
    }
    pCursor->setRegionCursorType(TMouseCursorController::ContainerNoDrop,
        pLeftClick ? TMouseCursorController::mouseCursorTypeForGameAction(pLeftClick) : TMouseCursorController::Default);
}

void TDepotSearchWidgetController::updateWithTimestamp(::shared::TMilliseconds Now)
{
    guardedDepotSearchCall("the frame update", [&] {
        m_DepotList.updateWithTimestamp(Now);
        m_InboxList.updateWithTimestamp(Now);
        refreshDetailCursor();
    });
}

void TDepotSearchWidgetController::slotEntered(int StorageLocation, int SlotIDRaw)
{
    guardedDepotSearchCall("following the mouse", [&] {
        // Stored before the cursor is refreshed, because refreshDetailCursor reads the hovered
        // slot from these members.
        m_HoveredLocation = StorageLocation;
        m_HoveredSlot = SlotIDRaw;
        if (const auto pCursor = TMouseCursorController::instance()) {
            pCursor->onEnterRegion(TMouseCursorController::ContainerNoDrop);
        }
        refreshDetailCursor();
    });
}

void TDepotSearchWidgetController::slotExited(int /*StorageLocation*/, int SlotIDRaw)
{
    guardedDepotSearchCall("following the mouse", [&] {
        // Enter and exit of neighbouring slots may arrive in either order. Moving from slot 4 to
        // 5, an enter for 5 followed by a late exit for 4 leaves 5 hovered; clearing without this
        // test would lose it.
        if (SlotIDRaw == m_HoveredSlot) {
            m_HoveredSlot = -1;
            m_HoveredLocation = -1;
        }
        if (const auto pCursor = TMouseCursorController::instance()) {
            pCursor->onExitRegion(TMouseCursorController::ContainerNoDrop);
            pCursor->endHoverCursors();
        }
    });
}

void TDepotSearchWidgetController::emptySlotAreaEntered()
{
    if (const auto pCursor = TMouseCursorController::instance()) {
        // Uses the same cursor region as the slots but records no hovered slot, so no action's
        // cursor is shown for the empty area. emptySlotAreaExited has to leave the same region
        // again.
        pCursor->onEnterRegion(TMouseCursorController::ContainerNoDrop);
    }
}

void TDepotSearchWidgetController::emptySlotAreaExited()
{
    if (const auto pCursor = TMouseCursorController::instance()) {
        pCursor->onExitRegion(TMouseCursorController::ContainerNoDrop);
        pCursor->endHoverCursors();
    }
}

void TDepotSearchWidgetController::slotStartDrag(int StorageLocation, int SlotIDRaw, QObject* pSource)
{
    guardedDepotSearchCall("starting a drag", [&] {
        if (!m_pGameSession || widgetQuickItem() == nullptr) {
            return;
        }
        const auto pMove = zarno::input::firstActionOfType<zarno::input::TGameActionMoveObject>(
            detailSlotActions(StorageLocation, SlotIDRaw), zarno::input::TGameActionMoveObject::Type);
        // The drag controller is found through the QML context of the widget's item, which is why
        // a missing item ends the method above. A drag starts only if the slot offers a move
        // action.
        TDragAndDropController* pDragAndDrop
            = TDragAndDropController::fromQmlContext(QQmlEngine::contextForObject(widgetQuickItem()));
        if (pMove && pDragAndDrop != nullptr) {
            pDragAndDrop->startDrag(pSource, pMove);
        }
    });
}

void TDepotSearchWidgetController::slotTargetSelected(int StorageLocation, int SlotIDRaw)
{
    guardedDepotSearchCall("taking a target", [&] {
        if (!m_pGameSession) {
            return;
        }
        // Answers a target selection with the slot's own target action; a slot that offers none
        // publishes nothing.
        const auto pSelected = zarno::input::firstActionOfType<zarno::input::TGameActionTargetSelected>(
            detailSlotActions(StorageLocation, SlotIDRaw), zarno::input::TGameActionTargetSelected::Type);
        if (pSelected) {
            Q_EMIT publishGameAction(pSelected);
        }
    });
}

void TDepotSearchWidgetController::onDetailListChanged()
{
    guardedDepotSearchCall("showing the search result", [this] {
        std::vector<zarno::appearances::TAppearanceType> StashTypes;
        const auto pAppearances = m_pGameSession ? m_pGameSession->getAppearancesManager() : nullptr;
        if (m_pGameSession && m_pDetailListStorage) {
            for (const auto& Entry : m_pDetailListStorage->objectCounts()) {
                const quint16 TypeId = Entry.first.typeId;
                if (pAppearances && pAppearances->hasAppearanceType(zarno::appearances::EAppearanceKind::OBJECT, TypeId)) {
                    // Types unknown to the appearances are left out, so the stash list can show
                    // fewer types than the storage counts, while totalCountStash still includes
                    // their pieces.
                    StashTypes.push_back(pAppearances->appearanceType(zarno::appearances::EAppearanceKind::OBJECT, TypeId));
                }
            }
            m_DepotList.setItems(objectPointersOf(m_pDetailListStorage->depotObjects()));
            m_InboxList.setItems(objectPointersOf(m_pDetailListStorage->inboxObjects()));
        } else {
            m_DepotList.setItems({});
            m_InboxList.setItems({});
        }
        m_StashList.setAppearanceTypes(StashTypes);
        // Emitted after all three lists are filled, so QML that reads totals and models on this
        // signal finds them in step.
        Q_EMIT detailListDataChanged();
        if (!showDetailList()) {
            // Every answer of the server passes here; behind a dialog the field waits for it to close.
            takeFocusIntoField();
        } else {
            handKeyboardBack();
        }
    });
}

void TDepotSearchWidgetController::onLevelUpClicked()
{
    // The widget asks for the depot search to be opened again and then drops the local detail
    // result, so the result does not have to wait for an answer before it goes.
    requestRefresh();
    if (m_pDetailListStorage) {
        m_pDetailListStorage->clearDetailList();
    }
}

void TDepotSearchWidgetController::onRequestClose()
{
    Q_EMIT publishGameAction(
        std::make_shared<zarno::input::gameactions::TGameActionSimple>(input::GAMEACTION_CloseDepotSearch));
    // The counts go first: whoever hears widgetClosed may destroy this widget at once.
    if (const auto pCounts = m_pGameSession ? m_pGameSession->getObjectCountStorage() : nullptr) {
        pCounts->clearObjectCounts();
    }
    Q_EMIT widgetClosed();
}

void TDepotSearchWidgetController::saveWidgetOptions()
{
    guardedWidgetOptionsCall(DepotSearchWidgetName, "saving its options", [this] {
        if (m_pSidebarOptions) {
            // Starts from the stored options and changes just the size and the locker-only flag,
            // so other values in the record survive. Without sidebar options nothing is saved.
            auto Options = withWidgetSize(m_pSidebarOptions->getDepotSearchWidgetOptions(), *this);
            Options.showLockerOnly = m_SearchList.showLockerOnly();
            m_pSidebarOptions->setDepotSearchWidgetOptions(Options);
        }
    });
}

void TDepotSearchWidgetController::onWidgetOptionsChanged()
{
    guardedWidgetOptionsCall(DepotSearchWidgetName, "applying its options", [this] {
        if (m_pSidebarOptions) {
            const auto Options = m_pSidebarOptions->getDepotSearchWidgetOptions();
            // The size is applied before the flag. Changing the flag can lead straight to
            // saveWidgetOptions, which stores the widget's current size; in the reverse order it
            // would write the old size over the one just loaded.
            setInitialContentHeightAndMaximized(Options.contentHeight, Options.contentMaximized);
            m_SearchList.setShowLockerOnly(Options.showLockerOnly);
        }
    });
}

} // namespace zarno::gamewindow
