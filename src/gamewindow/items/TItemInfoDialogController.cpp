/*
 * Runs the item information tab: it filters the object list, shows the selected object's
 * inspection text, NPC offers and values, and writes the player's choices back to the character's
 * storages. The selected object type ties this together, with 0 for no selection; the value
 * getters look it up in the current session's storages on each call. Selecting an object starts a
 * timer, its timeout sends the inspection request, and the reply replaces the loading placeholder.
 * The session has to be set before showDialogTab, which connects to the one held at that moment;
 * hideDialogTab undoes those connections.
 */
#include "gamewindow/items/TItemInfoDialogController.h"

#include "appearances/TAppearancesManager.h"
#include "characterconfiguration/TCharacterConfigurationManager.h"
#include "config/EClientOption.h"
#include "config/TClientOptions.h"
#include "creatures/TCreature.h"
#include "cyclopedia/TCyclopediaProtocolMessageHandler.h"
#include "cyclopedia/analysers/TItemPriceStorage.h"
#include "cyclopedia/analysers/TItemTrackingStorage.h"
#include "cyclopedia/analysers/TPartyHuntStorage.h"
#include "game/session/TGameProtocolMessageHandler.h"
#include "gamewindow/GamewindowLogging.h"
#include "container/ObjectCategories.h"
#include "container/TQmlObjectCategory.h"
#include "gamewindow/market/UpgradeClassificationFilters.h"
#include "gamewindow/outfits/TInspectObjectQMLData.h"
#include "gameactions/actions/features/TGameActionOpenStore.h"
#include "player/TPlayerData.h"
#include "player/premium/TPremiumTimeStorage.h"
#include "protocol/types/TStoreOpenParameters.h"
#include "quickloot/TQuickLootBlackWhitelistStorage.h"
#include "sessioninterface/IGameSession.h"
#include "shared/net/ImageUrls.h"
#include "shared/platform/TClockService.h"
#include "shared/text/NumberFormatting.h"
#include "shared/text/WordCapitalization.h"

#include <algorithm>
#include <stdexcept>

namespace zarno::gamewindow {

namespace {

// The inspection window of the cyclopedia's item information; window 0 belongs to the inspection dialog.
constexpr qint32 ItemInfoInspectionWindow = 1;
// canTrackAdditionalItems tests the size of the tracked list against the limit with "less than".
// Without premium, 4 tracked items still allow a fifth, and at 5 the answer is false.
constexpr int ItemInfoFreeTrackingLimit = 5;
constexpr int ItemInfoPremiumTrackingLimit = 50;
constexpr int ItemInfoLootListLimit = 500;
constexpr int ItemInfoWhiteListMode = 1;
// The party leader's loot values count only while the party values loot by this client's prices.
constexpr int ItemInfoPartyHuntClientPrices = 1;

// Qt does not support exceptions that leave a slot, so standard ones end here with a warning.
// Whatever the function changed before the throw stays changed.
template <typename TFunction> void runItemInfoSlot(const char* pSlotName, TFunction Function)
{
    try {
        Function();
    } catch (const std::exception& Error) {
        qCWarning(lcGamewindow) << "The items tab dropped an update in" << pSlotName << ":" << Error.what();
    }
}

// Element by element, a shorter list first on a common prefix.
bool itemInfoLocationsBefore(const std::vector<QString>& A, const std::vector<QString>& B)
{
    return std::lexicographical_compare(A.begin(), A.end(), B.begin(), B.end());
}

// A missing currency means the common one. A number is an object type and becomes that type's
// capitalized name, or an empty name if the appearances do not know it; a text is used as it is.
QString itemInfoCurrencyText(const zarno::appearances::TNpcTradeData& Entry,
    const zarno::appearances::TAppearancesManager& Appearances)
{
    if (!Entry.currency) {
        return qtTrId("iteminfo_npcdata_common_currency");
    }
    QString Name;
    if (const auto* pTypeId = std::get_if<quint16>(&*Entry.currency)) {
        if (Appearances.hasAppearanceType(zarno::appearances::EAppearanceKind::OBJECT, *pTypeId)) {
            Name = zarno::shared::capitalizeWords(
                Appearances.appearanceType(zarno::appearances::EAppearanceKind::OBJECT, *pTypeId).name);
        }
    } else {
        // Relies on the variant holding either a quint16 or a QString. With any other alternative
        // std::get would throw.
        Name = std::get<QString>(*Entry.currency);
    }
    return qtTrId("iteminfo_npcdata_other_currency").arg(Name);
}

QString itemInfoNpcText(const zarno::appearances::TNpcTradeData& Entry, quint32 Price,
    const zarno::appearances::TAppearancesManager& Appearances)
{
    // Only a single location is named. An empty list takes the other branch too, so front() is
    // never called on it.
    const QString Location
        = Entry.locations.size() == 1 ? Entry.locations.front() : qtTrId("iteminfo_npc_multiple_locations");
    // One call with all arguments replaces the placeholders in a single pass, so a "%1" inside an
    // NPC name stays as it is.
    return qtTrId("iteminfo_npcdata")
        .arg(zarno::shared::formatNumberWithGroupSeparators(Price), itemInfoCurrencyText(Entry, Appearances),
            Entry.npcName, Location);
}

} // namespace

// The clock has to be declared before m_LastInspectionRequest in the class, because members are
// initialized in that order and the time is read from the clock. A null clock service is replaced
// by the real one. pClientOptions is copied and not moved, since the object list needs it as well.
TItemInfoDialogController::TItemInfoDialogController(
    std::shared_ptr<zarno::appearances::TAppearancesManager> pAppearancesManager,
    std::shared_ptr<zarno::config::TClientOptions> pClientOptions, std::shared_ptr<::shared::IClockService> pClockService)
    : m_pAppearancesManager(std::move(pAppearancesManager))
    , m_pClientOptions(pClientOptions)
    , m_ObjectList(false, true, false, pClientOptions)
    , m_pClockService(pClockService ? std::move(pClockService) : std::make_shared<::shared::TClockService>())
    , m_LastInspectionRequest(m_pClockService->currentMilliseconds())
{
    if (m_pAppearancesManager) {
        m_ObjectList.setAppearanceTypes(m_pAppearancesManager->cyclopediaAppearanceTypes());
    }
    // Each start leads to at most one request, and starting the timer again replaces the pending
    // one.
    m_InspectionRequestTimer.setSingleShot(true);
    connect(&m_InspectionRequestTimer, &QTimer::timeout, this,
        &TItemInfoDialogController::onInspectRequestTimeoutReached);
    // Creates the placeholder, so inspectData has an object to return from the start.
    resetInspectionData();
}

TItemInfoDialogController::~TItemInfoDialogController()
{
    m_InspectionRequestTimer.stop();
    // The data object is created without a parent, so nothing else deletes it.
    delete m_pInspectData;
}

// The storage getters below all go through here and give null without a session. Nothing is
// cached, so a new session takes effect with the next call.
std::shared_ptr<zarno::config::TCharacterConfigurationManager> TItemInfoDialogController::characterConfiguration() const
{
    return m_pGameSession ? m_pGameSession->getCharacterConfigurationManager() : nullptr;
}

std::shared_ptr<zarno::cyclopedia::TItemPriceStorage> TItemInfoDialogController::itemPriceStorage() const
{
    const auto pManager = characterConfiguration();
    return pManager ? pManager->getItemPriceStorage() : nullptr;
}

std::shared_ptr<zarno::cyclopedia::TItemTrackingStorage> TItemInfoDialogController::itemTrackingStorage() const
{
    const auto pManager = characterConfiguration();
    return pManager ? pManager->getItemTrackingStorage() : nullptr;
}

std::shared_ptr<zarno::quickloot::TQuickLootBlackWhitelistStorage> TItemInfoDialogController::lootListStorage() const
{
    const auto pManager = characterConfiguration();
    return pManager ? pManager->getQuickLootBlackWhitelistStorage() : nullptr;
}

// Stricter than testing a storage for null: the manager can exist while its configuration is not
// loaded yet.
bool TItemInfoDialogController::isCharacterConfigurationLoaded() const
{
    const auto pManager = characterConfiguration();
    return pManager && pManager->isConfigurationLoaded();
}

QVariant TItemInfoDialogController::appearanceTypeListModel() const
{
    // The getter is const but QML needs a mutable QObject, hence the const_cast. The list is a
    // member, so the pointer is valid only as long as this controller lives.
    return QVariant::fromValue(static_cast<QObject*>(const_cast<TAppearanceTypeListModelSortFilterProxy*>(&m_ObjectList)));
}

void TItemInfoDialogController::setPremiumTimeStorage(std::shared_ptr<zarno::game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    // Only stores the pointer. showDialogTab makes the connection to premiumTimeChanged, so the
    // storage has to be set before the tab is shown.
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
}

bool TItemInfoDialogController::isPremium() const
{
    return m_pPremiumTimeStorage && m_pPremiumTimeStorage->isPremium();
}

QObject* TItemInfoDialogController::inspectData() const
{
    return m_pInspectData;
}

// Needs a session, since m_pGameSession is dereferenced without a test; both callers check it
// first.
void TItemInfoDialogController::connectObjectListToSession()
{
    m_ObjectList.connectToStorages(
        m_pGameSession->getPlayerData(), itemPriceStorage(), itemTrackingStorage(), nullptr);
}

void TItemInfoDialogController::connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    // Runs while the old session is still held, so the tab has let go of it before the pointer is
    // replaced. The tab's own connections are not made again here; that takes another
    // showDialogTab.
    hideDialogTab();
    m_ObjectList.disconnectFromStorages();
    m_pGameSession = std::move(pGameSession);
    if (m_pGameSession) {
        if (m_pAppearancesManager) {
            m_ObjectList.setAppearanceTypes(m_pAppearancesManager->cyclopediaAppearanceTypes());
        }
        connectObjectListToSession();
    }
    m_EnableTierAndClassificationSelection = false;
    Q_EMIT enableTierAndClassificationSelectionChanged();
}

void TItemInfoDialogController::showDialogTab()
{
    // Drops the connections of an earlier call, so showing the tab twice does not make each slot
    // run twice.
    hideDialogTab();
    // Filled on the first showing and kept afterwards. restoreContext searches this list, so it
    // finds no category before the tab has been shown.
    if (m_Categories.isEmpty()) {
        m_Categories = objectCategoryListSortedByName();
    }
    if (m_pGameSession) {
        if (const auto pHandler = m_pGameSession->getGameProtocolMessageHandler()) {
            m_ConnectionManager.add(connect(pHandler.get(),
                &zarno::game::TGameProtocolMessageHandler::inspectObjectDataReceived, this,
                &TItemInfoDialogController::onInspectObjectDataReceived));
        }
        if (const auto pManager = characterConfiguration()) {
            m_ConnectionManager.add(connect(pManager.get(),
                &zarno::config::TCharacterConfigurationManager::configurationChangedFromUserInput, this,
                &TItemInfoDialogController::onCharacterConfigurationChanged));
        }
        // New market prices can change the loot value, so they are passed on as lootValueChanged.
        if (const auto pPrices = itemPriceStorage()) {
            m_ConnectionManager.add(connect(pPrices.get(), &zarno::cyclopedia::TItemPriceStorage::marketPricesAvailable,
                this, &TItemInfoDialogController::lootValueChanged));
        }
        // Changes made before the connection was in place sent nothing to this tab, so the values
        // are brought up to date once by hand.
        onCharacterConfigurationChanged();
        // hideDialogTab at the top has cut the list off from the storages, so it has to be
        // connected again.
        connectObjectListToSession();
    }
    if (m_pPremiumTimeStorage) {
        m_ConnectionManager.add(connect(m_pPremiumTimeStorage.get(), &zarno::game::TPremiumTimeStorage::premiumTimeChanged,
            this, &TItemInfoDialogController::premiumTimeChanged));
        Q_EMIT premiumTimeChanged();
    }
    m_EnableTierAndClassificationSelection = false;
    // -1 stands for no classification chosen; selectByName turns it into 0 when the player
    // searches by name.
    m_IndexOfSelectedClassification = -1;
    Q_EMIT enableTierAndClassificationSelectionChanged();
    Q_EMIT availableClassificationsChanged();
    Q_EMIT indexOfSelectedClassificationChanged();
}

void TItemInfoDialogController::hideDialogTab()
{
    // Comes first, so a view that disconnects on this signal does not follow the resets below.
    Q_EMIT disconnectFromControllerRequest();
    m_ConnectionManager.disconnectAll();
    m_ObjectList.resetFilter();
    m_ObjectList.disconnectFromStorages();
    setSelectedObjectType(0);
    resetInspectionData();
}

// Takes ownership of pNewData. The old object is deleted only after the member points to the new
// one and the change is announced; deleted earlier, it would leave QML bindings with a dangling
// pointer.
void TItemInfoDialogController::replaceInspectionData(TInspectObjectQMLData* pNewData)
{
    TInspectObjectQMLData* pPrevious = m_pInspectData;
    m_pInspectData = pNewData;
    Q_EMIT inspectDataChanged();
    delete pPrevious;
}

// Puts the tab into the loading state with a single "status" row, empties both NPC lists, clears
// the selection and stops a pending request. Since it sets the selected type to 0, a new selection
// has to be made after it and not before.
void TItemInfoDialogController::resetInspectionData()
{
    zarno::game::TInspectObjectData Placeholder;
    Placeholder.Details.emplace_back(qtTrId("status"), qtTrId("iteminfo_loading_second_column"));
    replaceInspectionData(new TInspectObjectQMLData(Placeholder));
    m_NpcSellData.clear();
    m_NpcBuyData.clear();
    Q_EMIT npcDataChanged();
    setSelectedObjectType(0);
    m_InspectionRequestTimer.stop();
}

void TItemInfoDialogController::setSelectedObjectType(quint16 ObjectType)
{
    // An unchanged type sends no signals. For a new one the signals below make the view read again
    // the values, tracking and loot list state that the getters derive from the type.
    if (ObjectType == m_SelectedObjectType) {
        return;
    }
    m_SelectedObjectType = ObjectType;
    Q_EMIT lootValueChanged();
    Q_EMIT trackingChanged();
    Q_EMIT itemSelectedChanged();
    Q_EMIT lootBlackWhitelistChanged();
}

void TItemInfoDialogController::requestItemSelect(int AppearanceId)
{
    runItemInfoSlot("requestItemSelect", [&] {
        const auto ObjectType = static_cast<quint16>(AppearanceId);
        // Sets the type to 0 first, so even selecting the same object again goes through a real
        // change and sends all its signals.
        resetInspectionData();
        setSelectedObjectType(ObjectType);
        if (m_pGameSession) {
            const qint64 SinceLast = m_pClockService->currentMilliseconds() - m_LastInspectionRequest;
            // Waits at least the debounce time, and longer if the last request was sent less than
            // the spacing ago. Were the debounce 200 and the spacing 1000, a request sent 300 ms
            // ago would give max(200, 700) = 700 ms, and one sent 5000 ms ago max(200, -4000) =
            // 200 ms. Clicking quickly through the list restarts the timer each time, so only the
            // last object is requested.
            m_InspectionRequestTimer.start(static_cast<int>(std::max(InspectionDebounceMs, InspectionSpacingMs - SinceLast)));
            if (const auto pPrices = itemPriceStorage()) {
                const int Source = pPrices->getPrimaryLootValueSource(ObjectType);
                // The source is kept per object type, so a selection can change it; the signal is
                // sent only if it really differs.
                if (Source != m_PrimaryLootValueSource) {
                    m_PrimaryLootValueSource = Source;
                    Q_EMIT primaryLootValueSourceChanged();
                }
            }
        }
        if (!m_pAppearancesManager) {
            return;
        }
        // The inner try keeps an unknown type from reaching the outer handler, which would log a
        // warning for a normal case. The selection and the timer are already set by then and stay.
        try {
            const auto& Type = m_pAppearancesManager->appearanceType(zarno::appearances::EAppearanceKind::OBJECT, ObjectType);
            // Without entries the NPC lists stay empty, as the reset above left them.
            if (const auto pEntries = Type.getNpcTradeData(); pEntries && !pEntries->empty()) {
                buildNpcTexts(*pEntries);
            }
        } catch (const std::invalid_argument&) {
            // A type the appearances do not know has no NPC data to show.
        }
    });
}

// Builds both lists from copies of the same entries, because each needs its own order. It needs
// the appearances manager, which its caller has tested.
void TItemInfoDialogController::buildNpcTexts(const std::vector<zarno::appearances::TNpcTradeData>& Entries)
{
    std::vector<zarno::appearances::TNpcTradeData> Buyers = Entries;
    std::stable_sort(Buyers.begin(), Buyers.end(), [](const auto& A, const auto& B) {
        // Highest buy price first, then by locations, then by NPC name. Prices 0, 50 and 80 are
        // sorted to 80, 50, 0, and the loop below leaves out the 0.
        if (A.buyPrice != B.buyPrice) {
            return A.buyPrice > B.buyPrice;
        }
        if (A.locations != B.locations) {
            return itemInfoLocationsBefore(A.locations, B.locations);
        }
        return A.npcName < B.npcName;
    });
    m_NpcBuyData.clear();
    for (const auto& Entry : Buyers) {
        // A price of 0 means no offer in this direction. An entry with both prices above 0 appears
        // in both lists.
        if (Entry.buyPrice > 0) {
            m_NpcBuyData.append(itemInfoNpcText(Entry, Entry.buyPrice, *m_pAppearancesManager));
        }
    }
    std::vector<zarno::appearances::TNpcTradeData> Sellers = Entries;
    std::stable_sort(Sellers.begin(), Sellers.end(), [](const auto& A, const auto& B) {
        // The other way round from the buyers: the lowest sale price comes first, with the same
        // tie breaks.
        if (A.salePrice != B.salePrice) {
            return A.salePrice < B.salePrice;
        }
        if (A.locations != B.locations) {
            return itemInfoLocationsBefore(A.locations, B.locations);
        }
        return A.npcName < B.npcName;
    });
    m_NpcSellData.clear();
    for (const auto& Entry : Sellers) {
        if (Entry.salePrice > 0) {
            m_NpcSellData.append(itemInfoNpcText(Entry, Entry.salePrice, *m_pAppearancesManager));
        }
    }
    Q_EMIT npcDataChanged();
}

void TItemInfoDialogController::onInspectRequestTimeoutReached()
{
    runItemInfoSlot("onInspectRequestTimeoutReached", [this] {
        const auto pHandler = m_pGameSession ? m_pGameSession->getCyclopediaProtocolMessageHandler() : nullptr;
        // The session or the selection may be gone by the time the timer fires. Returning before
        // the time is stamped means that only a request really sent delays the next one.
        if (!pHandler || m_SelectedObjectType == 0) {
            return;
        }
        m_LastInspectionRequest = m_pClockService->currentMilliseconds();
        // Asks for the type selected now, not the one selected when the timer was started.
        pHandler->requestInspectObjectType(m_SelectedObjectType);
    });
}

void TItemInfoDialogController::onInspectObjectDataReceived(
    std::vector<zarno::game::TInspectObjectData> InspectObjectList, qint32 ClientWindow)
{
    runItemInfoSlot("onInspectObjectDataReceived", [&] {
        if (ClientWindow != ItemInfoInspectionWindow) {
            return;
        }
        TInspectObjectQMLData* pPrevious = m_pInspectData;
        // The view is first told that there is no data, then given the new object, and only then
        // is the old one deleted, so no binding is left reading a deleted object. After an empty
        // reply the data stays null.
        m_pInspectData = nullptr;
        Q_EMIT inspectDataChanged();
        if (!InspectObjectList.empty()) {
            m_pInspectData = new TInspectObjectQMLData(InspectObjectList.front());
            Q_EMIT inspectDataChanged();
        }
        delete pPrevious;
    });
}

// The filter is set first: it narrows the list to this one type, which is why row 0 is the row to
// select.
void TItemInfoDialogController::showSingleItem(quint16 ObjectType)
{
    m_ObjectList.setDisplayTypeFilter(ObjectType);
    requestItemSelect(ObjectType);
    Q_EMIT itemListSelectionRequest(0);
}

// Announces the switch and the texts before the index, because the index points into those texts.
void TItemInfoDialogController::setClassificationSelection(bool Enabled, int Index)
{
    m_EnableTierAndClassificationSelection = Enabled;
    Q_EMIT enableTierAndClassificationSelectionChanged();
    Q_EMIT availableClassificationsChanged();
    m_IndexOfSelectedClassification = Index;
    Q_EMIT indexOfSelectedClassificationChanged();
}

// Reads the classification index and the enable flag from the members, so a caller has to update
// both before it asks for a filter.
TAppearanceTypeFilterOptions TItemInfoDialogController::objectFilter(const TSwitches& Switches) const
{
    return TAppearanceTypeFilterOptions(Switches.filterByLevel, Switches.filterByVocation, Switches.onlyOneHandWeapons,
        Switches.onlyTwoHandWeapons,
        zarno::market::classificationFilterSelector(
            m_EnableTierAndClassificationSelection, m_pGameSession, m_IndexOfSelectedClassification),
        TAppearanceTypeFilterSelection());
}

void TItemInfoDialogController::requestCategorySelect(
    int CategoryIdentifier, bool FilterByLevel, bool FilterByVocation, bool OnlyOneHanWeapons, bool OnlyTwoHandWeapons)
{
    runItemInfoSlot("requestCategorySelect", [&] {
        // Classifications are offered only for a category with entries in the list; any other
        // turns the choice off and sets the index to -1.
        if (m_ObjectList.hasEntryInCategory(CategoryIdentifier)) {
            m_EnableTierAndClassificationSelection = true;
            Q_EMIT enableTierAndClassificationSelectionChanged();
            // Another category starts again at classification 0. Choosing the same one again, for
            // example with another level or vocation switch, keeps the player's classification.
            // The comparison has to come before m_LastChosenCategory is overwritten below.
            if (CategoryIdentifier != m_LastChosenCategory) {
                m_IndexOfSelectedClassification = 0;
                Q_EMIT indexOfSelectedClassificationChanged();
            }
            Q_EMIT availableClassificationsChanged();
        } else {
            setClassificationSelection(false, -1);
        }
        m_LastChosenCategory = CategoryIdentifier;
        m_LastNameText.clear();
        // The list leaves an equal category and filter alone.
        m_ObjectList.setCategoryFilter(CategoryIdentifier,
            objectFilter({ FilterByLevel, FilterByVocation, OnlyOneHanWeapons, OnlyTwoHandWeapons }), false);
    });
}

void TItemInfoDialogController::selectByName(const QString& NameFilter, const TSwitches& Switches, bool ShowLockerOnly)
{
    m_LastNameText = NameFilter;
    // Forgetting the category makes the next category choice count as a new one, which sets the
    // classification back to 0.
    m_LastChosenCategory = TAppearanceTypeListModelSortFilterProxy::NoCategory;
    // Only a missing choice is replaced by 0; a classification the player has already picked stays
    // in force while he types.
    if (m_IndexOfSelectedClassification < 0) {
        m_EnableTierAndClassificationSelection = true;
        Q_EMIT enableTierAndClassificationSelectionChanged();
        Q_EMIT availableClassificationsChanged();
        m_IndexOfSelectedClassification = 0;
        Q_EMIT indexOfSelectedClassificationChanged();
    }
    m_ObjectList.setFilter(NameFilter, objectFilter(Switches), ShowLockerOnly);
}

void TItemInfoDialogController::requestNameSelect(
    QString NameFilter, bool FilterByLevel, bool FilterByVocation, bool OnlyOneHanWeapons, bool OnlyTwoHandWeapons)
{
    runItemInfoSlot("requestNameSelect", [&] {
        selectByName(NameFilter, { FilterByLevel, FilterByVocation, OnlyOneHanWeapons, OnlyTwoHandWeapons }, false);
    });
}

void TItemInfoDialogController::onClassificationFilterWasSelected(int SelectedIndex, QString NameFilter,
    bool FilterByLevel, bool FilterByVocation, bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons, bool ShowLockerOnly)
{
    runItemInfoSlot("onClassificationFilterWasSelected", [&] {
        // Set before objectFilter runs, since that reads the index from the member.
        m_IndexOfSelectedClassification = SelectedIndex;
        Q_EMIT indexOfSelectedClassificationChanged();
        const TSwitches Switches { FilterByLevel, FilterByVocation, OnlyOneHandWeapons, OnlyTwoHandWeapons };
        // A name text takes precedence over the category chosen last.
        if (!NameFilter.isEmpty()) {
            selectByName(NameFilter, Switches, ShowLockerOnly);
            return;
        }
        const TAppearanceTypeFilterOptions Filter = objectFilter(Switches);
        // The list is filtered again only if the category, the options or the locker switch differ
        // from what it already shows. The classification is part of the options, so a new one
        // counts as a difference.
        if (m_ObjectList.category() != m_LastChosenCategory || m_ObjectList.filterOptions() != Filter
            || m_ObjectList.showLockerOnly() != ShowLockerOnly) {
            m_ObjectList.resetFilter();
            m_ObjectList.setCategoryFilter(m_LastChosenCategory, Filter, ShowLockerOnly);
        }
    });
}

QStringList TItemInfoDialogController::availableClassifications() const
{
    // Depends on the enable flag, so availableClassificationsChanged has to be emitted after the
    // flag has changed.
    if (!m_EnableTierAndClassificationSelection) {
        return QStringList();
    }
    return zarno::market::classificationFilterTexts(true, m_pGameSession);
}

void TItemInfoDialogController::setIndexOfSelectedClassification(int Index)
{
    // Only stores and announces the index. The list is filtered by
    // onClassificationFilterWasSelected.
    m_IndexOfSelectedClassification = Index;
    Q_EMIT indexOfSelectedClassificationChanged();
}

QString TItemInfoDialogController::userDefinedValueString() const
{
    const auto pPrices = m_SelectedObjectType != 0 ? itemPriceStorage() : nullptr;
    // Plain digits without group separators, because requestCustomSaleValue parses such text with
    // toInt, which would reject "1,000" and so store 0.
    return pPrices ? QString::number(pPrices->getCustomSalePrice(m_SelectedObjectType)) : QStringLiteral("0");
}

QString TItemInfoDialogController::marketValueString() const
{
    const auto pPrices = m_SelectedObjectType != 0 ? itemPriceStorage() : nullptr;
    return zarno::shared::formatNumberWithGroupSeparators(pPrices ? pPrices->getMarketPrice(m_SelectedObjectType) : 0);
}

QString TItemInfoDialogController::lootValueString() const
{
    const auto pPrices = m_SelectedObjectType != 0 ? itemPriceStorage() : nullptr;
    return zarno::shared::formatNumberWithGroupSeparators(pPrices ? pPrices->getLootValue(m_SelectedObjectType) : 0);
}

// An empty address means no border: nothing is selected, there is no price storage, the option is
// 0, or the value has no tier above 0.
QString TItemInfoDialogController::lootValueBackgroundUrlSource() const
{
    const auto pPrices = m_SelectedObjectType != 0 ? itemPriceStorage() : nullptr;
    if (!pPrices || !m_pClientOptions || m_pClientOptions->getIntOption(zarno::config::colorizeLootStyle) == 0) {
        return QString();
    }
    const int Level = pPrices->getLootValueTier(m_SelectedObjectType);
    return Level > 0 ? zarno::shared::containerSlotGlowingBorderUrl(Level) : QString();
}

bool TItemInfoDialogController::isTracked() const
{
    const auto pTracking = m_SelectedObjectType != 0 ? itemTrackingStorage() : nullptr;
    return pTracking && pTracking->isTracked(m_SelectedObjectType);
}

bool TItemInfoDialogController::canTrackAdditionalItems() const
{
    const auto pTracking = m_SelectedObjectType != 0 ? itemTrackingStorage() : nullptr;
    if (!pTracking) {
        return false;
    }
    const int Limit = isPremium() ? ItemInfoPremiumTrackingLimit : ItemInfoFreeTrackingLimit;
    return static_cast<int>(pTracking->trackedItems().size()) < Limit;
}

bool TItemInfoDialogController::isLootBlackWhitelisted() const
{
    const auto pList = m_SelectedObjectType != 0 ? lootListStorage() : nullptr;
    return pList && pList->contains(m_SelectedObjectType);
}

bool TItemInfoDialogController::canBlackWhitelistAdditionalItems() const
{
    const auto pList = m_SelectedObjectType != 0 ? lootListStorage() : nullptr;
    // At 499 entries there is room for one more; at 500 there is not.
    return pList && static_cast<int>(pList->activeList().size()) < ItemInfoLootListLimit;
}

int TItemInfoDialogController::blackWhiteListType() const
{
    // Unlike the getters above, this needs no selected object, since the mode belongs to the list
    // as a whole.
    const auto pList = lootListStorage();
    return pList ? pList->listMode() : 0;
}

void TItemInfoDialogController::requestPrimaryLootValueSelect(int PrimaryLootValueSource)
{
    runItemInfoSlot("requestPrimaryLootValueSelect", [&] {
        // Waits for the loaded configuration, as a choice made earlier has no loaded settings to
        // apply to.
        const auto pPrices = isCharacterConfigurationLoaded() ? itemPriceStorage() : nullptr;
        if (!pPrices || m_SelectedObjectType == 0) {
            return;
        }
        if (pPrices->setPrimaryLootValueSource(m_SelectedObjectType, PrimaryLootValueSource)) {
            passLootValueToPartyHunt();
        }
        // Sent whether or not the storage took the choice, so the view shows what is really
        // stored.
        Q_EMIT lootValueChanged();
    });
}

void TItemInfoDialogController::requestCustomSaleValue(QString CustomSaleValueText)
{
    runItemInfoSlot("requestCustomSaleValue", [&] {
        const auto pPrices = itemPriceStorage();
        if (!pPrices || m_SelectedObjectType == 0) {
            return;
        }
        bool IsNumber = false;
        // "250" gives 250. Text that is no number, and numbers too large for an int such as
        // "3000000000", make toInt fail and are stored as 0 by the test below.
        int Value = CustomSaleValueText.toInt(&IsNumber, 10);
        // A negative value would be stored as an enormous unsigned price.
        if (!IsNumber || Value < 0) {
            Value = 0;
        }
        // Value is not negative here, so the cast keeps it exact. An unchanged price ends the call
        // without a signal and without a message to the party.
        if (static_cast<quint32>(Value) == pPrices->getCustomSalePrice(m_SelectedObjectType)) {
            return;
        }
        if (pPrices->setCustomSalePrice(m_SelectedObjectType, Value)) {
            passLootValueToPartyHunt();
        }
        Q_EMIT lootValueChanged();
    });
}

// Sends the selected type to the server after its loot value has changed. The creature is held
// weakly, so lock() gives null once it is gone, and nothing is sent then.
void TItemInfoDialogController::passLootValueToPartyHunt()
{
    const auto pPartyHunt = m_pGameSession ? m_pGameSession->getPartyHuntStorage() : nullptr;
    const auto pPlayer = m_pGameSession ? m_pGameSession->getPlayerCreature().lock() : nullptr;
    const auto pHandler = m_pGameSession ? m_pGameSession->getCyclopediaProtocolMessageHandler() : nullptr;
    if (!pPartyHunt || !pPlayer || !pHandler) {
        return;
    }
    // Only the party leader's prices matter, and only in this loot mode; for other members the
    // change stays local.
    if (pPlayer->getID() == pPartyHunt->partyLeaderId() && pPartyHunt->lootType() == ItemInfoPartyHuntClientPrices) {
        pHandler->sendPartyHuntLootPrices({ m_SelectedObjectType });
    }
}

void TItemInfoDialogController::requestItemTracking(bool TrackItem)
{
    runItemInfoSlot("requestItemTracking", [&] {
        const auto pTracking = m_SelectedObjectType != 0 ? itemTrackingStorage() : nullptr;
        if (!pTracking) {
            return;
        }
        if (TrackItem) {
            pTracking->addTrackedItem(m_SelectedObjectType, false, true);
        } else {
            pTracking->removeTrackedItem(m_SelectedObjectType);
        }
        // Makes the view read isTracked and canTrackAdditionalItems again, since adding or
        // removing an item changes the length of the list as well.
        Q_EMIT trackingChanged();
    });
}

void TItemInfoDialogController::requestItemBlackWhitelisting(bool BlackWhitelistItem)
{
    runItemInfoSlot("requestItemBlackWhitelisting", [&] {
        const auto pList = m_SelectedObjectType != 0 ? lootListStorage() : nullptr;
        if (!pList) {
            return;
        }
        if (BlackWhitelistItem) {
            pList->add(m_SelectedObjectType);
        } else {
            pList->remove(m_SelectedObjectType);
        }
    });
}

void TItemInfoDialogController::requestOpenStoreWithPremiumTime()
{
    zarno::store::TStoreOpenParameters Parameters;
    Parameters.kind = 1;
    Parameters.categoryKind = 0;
    Parameters.serviceKind = -1;
    // The controller does not open the store itself; it hands the action to whoever is connected
    // to publishGameAction.
    Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionOpenStore>(Parameters));
}

// Runs on the manager's signal and once by hand from showDialogTab. It does not know which setting
// has changed, so it refreshes the loot value, tracking and loot list state together.
void TItemInfoDialogController::onCharacterConfigurationChanged()
{
    runItemInfoSlot("onCharacterConfigurationChanged", [this] {
        // Until the configuration is loaded the view keeps what it shows.
        if (!isCharacterConfigurationLoaded()) {
            return;
        }
        if (const auto pPrices = itemPriceStorage(); pPrices && m_SelectedObjectType != 0) {
            const int Source = pPrices->getPrimaryLootValueSource(m_SelectedObjectType);
            if (Source != m_PrimaryLootValueSource) {
                m_PrimaryLootValueSource = Source;
                Q_EMIT primaryLootValueSourceChanged();
            }
        }
        Q_EMIT lootValueChanged();
        Q_EMIT trackingChanged();
        Q_EMIT lootBlackWhitelistChanged();
    });
}

TCyclopediaDialogContext TItemInfoDialogController::captureContext() const
{
    TItemInfoCyclopediaContext Context;
    // A name text or a single type filter takes the place of the category. Storing NoCategory then
    // tells restoreContext to go by the name or the type instead.
    const bool ByNameOrSingleType = !m_ObjectList.nameFilter().isEmpty() || m_ObjectList.displayTypeFilter() != 0;
    Context.categoryId = ByNameOrSingleType ? TAppearanceTypeListModelSortFilterProxy::NoCategory : m_ObjectList.category();
    Context.nameFilter = m_ObjectList.nameFilter();
    const auto& Options = m_ObjectList.filterOptions();
    Context.filterByLevel = Options.filterByLevel;
    Context.filterByVocation = Options.filterByVocation;
    Context.onlyOneHandedWeapons = Options.onlyOneHandWeapons;
    Context.onlyTwoHandedWeapons = Options.onlyTwoHandWeapons;
    Context.selectedObjectType = m_SelectedObjectType;
    return Context;
}

void TItemInfoDialogController::restoreContext(TCyclopediaDialogContext CyclopediaContext)
{
    const auto Context = requireCyclopediaContext<TItemInfoCyclopediaContext>(CyclopediaContext);
    // The switches go to the view first, because requestCategorySelect and requestNameSelect
    // receive them as arguments from it and would otherwise filter with the old ones.
    Q_EMIT filterOptionsUpdateRequest(
        Context.filterByLevel, Context.filterByVocation, Context.onlyOneHandedWeapons, Context.onlyTwoHandedWeapons);
    if (Context.categoryId == TAppearanceTypeListModelSortFilterProxy::NoCategory) {
        if (!Context.nameFilter.isEmpty()) {
            // The text goes through the view and not straight to the list, so the input field and
            // the filter agree.
            Q_EMIT setNameFilterRequest(Context.nameFilter);
        } else if (Context.selectedObjectType != 0) {
            showSingleItem(Context.selectedObjectType);
        }
    } else {
        // The position in m_Categories serves as the row in the view's category list. If the
        // category is not found, no request is sent.
        for (int Row = 0; Row < m_Categories.size(); ++Row) {
            const auto* pCategory = qobject_cast<const TQmlObjectCategory*>(m_Categories.at(Row));
            if (pCategory != nullptr && pCategory->categoryIdentifier() == Context.categoryId) {
                Q_EMIT categoryListSelectionRequest(Row);
                break;
            }
        }
    }
    // Comes last, because the rows are those of the list as it is filtered now. If the selected
    // type is third in the filtered list, row 2 is requested; if the filter hides it, nothing is.
    if (Context.selectedObjectType != 0) {
        for (int Row = 0; Row < m_ObjectList.rowCount(); ++Row) {
            if (m_ObjectList.displayTypeIDAt(Row) == Context.selectedObjectType) {
                Q_EMIT itemListSelectionRequest(Row);
                break;
            }
        }
    }
}

} // namespace zarno::gamewindow
