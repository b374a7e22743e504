/*
 * Feeds the character page of the cyclopedia: it asks the server for one category of data at a
 * time and turns the stored answer into objects that QML binds to. A choice of category ends in
 * changeDataType, which either reuses what the session's storage holds or sends a request. The
 * storage's update signal leads to onCharacterInfoUpdated, which drops the old objects of that
 * category and has buildPage make new ones. Those objects belong to the controller and are
 * replaced rather than edited. A session has to be connected and the tab shown before answers are
 * listened to.
 */
#include "gamewindow/characterinfo/TCharacterInfoDialogController.h"

#include "appearances/EAppearanceKind.h"
#include "appearances/TAppearanceType.h"
#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "appearances/instances/TOutfitAppearanceInstance.h"
#include "config/TClientOptions.h"
#include "creatures/TCreature.h"
#include "cyclopedia/TCyclopediaProtocolMessageHandler.h"
#include "cyclopedia/analysers/TNullExperiencePerHourProvider.h"
#include "cyclopedia/characterinfo/TCharacterInfoStorage.h"
#include "friends/TFriendsProtocolMessageHandler.h"
#include "game/player/TPlayerProtocolMessageHandler.h"
#include "gamewindow/GamewindowLogging.h"
#include "gamewindow/characterinfo/TAccountInfoQmlData.h"
#include "gamewindow/characterinfo/TAchievementInfoController.h"
#include "gamewindow/characterinfo/TCharacterBaseQmlInfo.h"
#include "gamewindow/characterinfo/TCharacterTitlesInfoQmlData.h"
#include "gamewindow/characterinfo/TCombatStatsQmlData.h"
#include "gamewindow/characterinfo/TConcoctionQmlData.h"
#include "gamewindow/characterinfo/TDeathQmlData.h"
#include "gamewindow/characterinfo/TKillQmlData.h"
#include "gamewindow/characterinfo/TStorePurchasesQmlData.h"
#include "gamewindow/items/TItemSummaryModelSortFilterProxy.h"
#include "gamewindow/outfits/TInspectObjectQMLData.h"
#include "gamewindow/outfits/TOutfitMountSummonSkinsListDataModelSortFilterProxy.h"
#include "gamewindow/outfits/TSelectOutfitDialogController.h"
#include "gamewindow/shell/TContextMenuController.h"
#include "gamewindow/shell/TContextMenuEntryItem.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "gameactions/actions/features/TGameActionOpenCyclopedia.h"
#include "gameactions/actions/features/TGameActionOpenStore.h"
#include "player/TSkillsWidgetEntryData.h"
#include "player/dialogs/TOutfitDialogStorage.h"
#include "player/dialogs/TSelectOutfitDialogData.h"
#include "player/premium/TBlessingsProtocolMessageHandler.h"
#include "player/premium/TPremiumTimeStorage.h"
#include "protocol/types/TStoreOpenParameters.h"
#include "sessioninterface/IGameSession.h"
#include "shared/TNullExperienceGainChangeTracker.h"
#include "skillwheel/TSkillWheelProtocolMessageHandler.h"

#include <exception>
#include <functional>
#include <tuple>
#include <utility>

namespace zarno::gamewindow {

namespace {

using zarno::cyclopedia::ECharacterInfoDataType;
using zarno::cyclopedia::ECharacterInfoErrorType;
using TCharacterInfoSkillsRow = zarno::game::TSkillsWidgetEntryData;

// Inventory slots of the inspection page: 1 to 10, then the character itself.
constexpr int CharacterInfoFirstSlot = 1;
// Both ends are inclusive, so the inspection page has ten slot entries besides the character.
constexpr int CharacterInfoLastSlot = 10;
// Lies outside 1 to 10 on purpose of the range test in buildInspectionPage: the character never
// lands in an equipment slot and is filled in by a separate step.
constexpr int CharacterInfoCharacterSlot = 99;

// Row kinds of the statistics pages, in the order the pages show them.
const std::vector<int>& characterInfoGeneralFirstRows()
{
    // level, experience, experience gain, hit points, mana, soul points, capacity, speed, food, stamina,
    // offline training
    static const std::vector<int> Rows { 2, 1, 3, 6, 7, 18, 9, 8, 17, 19, 20 };
    return Rows;
}

const std::vector<int>& characterInfoGeneralSecondRows()
{
    // magic level, fist, club, sword, axe, distance fighting, shielding, fishing
    static const std::vector<int> Rows { 4, 15, 12, 13, 14, 11, 10, 16 };
    return Rows;
}

// The general page puts a second row of this same kind, typed as a button, straight after the
// normal one.
constexpr int CharacterInfoExperienceGainRow = 3;
// Serves as the caption above the critical rows. The same kind opens the list below, so it appears
// twice on the page: once as heading, once with its value.
constexpr int CharacterInfoCriticalHitChanceRow = 21;
// critical extra damage, life leech, mana leech
const int CharacterInfoCriticalRows[] = { 21, 22, 23, 24 };
// onslaught, ruse, momentum, transcendence
const int CharacterInfoCombatBonusRows[] = { 25, 26, 27, 28 };

// Several categories may share a data type: BattleMainMenu and Deaths both give RecentDeaths, so
// dialogCategory reads back Deaths after either. A category without a case of its own falls to
// GeneralStats, and a new one needs an entry here as well as in dialogCategory.
ECharacterInfoDataType characterInfoDataTypeOf(TCharacterInfoDialogController::EDialogCategory Category)
{
    using C = TCharacterInfoDialogController;
    switch (Category) {
    case C::BattleMainMenu:
    case C::Deaths:
        return ECharacterInfoDataType::RecentDeaths;
    case C::CombatStats:
        return ECharacterInfoDataType::CombatStats;
    case C::Kills:
        return ECharacterInfoDataType::RecentPvpKills;
    case C::Achievements:
        return ECharacterInfoDataType::Achievements;
    case C::Items:
        return ECharacterInfoDataType::ItemSummary;
    case C::OutfitsMountsSummonSkins:
        return ECharacterInfoDataType::OutfitsAndMounts;
    case C::StorePurchases:
        return ECharacterInfoDataType::StoreSummary;
    case C::InspectCharacter:
        return ECharacterInfoDataType::Inspection;
    case C::Titles:
        return ECharacterInfoDataType::Titles;
    default:
        return ECharacterInfoDataType::GeneralStats;
    }
}

// A list's objects go later: a view may still be inside one of their delegates.
void characterInfoDeleteLater(QList<QObject*>& Objects)
{
    // qAsConst keeps the loop from detaching the implicitly shared list.
    for (QObject* pObject : qAsConst(Objects)) {
        pObject->deleteLater();
    }
    // The pointers dangle once the event loop has run the deletions, so none may stay in the list.
    Objects.clear();
}

// Puts pNew into the slot before the old object is scheduled for deletion, so a getter never hands
// out an object that is about to go. The old one lives on until the event loop runs, which gives
// the caller time to emit dataModelChanged. A null pNew just empties the slot.
template <typename TObject> void characterInfoReplace(TObject*& pSlot, TObject* pNew)
{
    TObject* pOld = std::exchange(pSlot, pNew);
    if (pOld != nullptr) {
        pOld->deleteLater();
    }
}

// Slots and invokables end here: nothing thrown reaches QML or the event loop.
void characterInfoGuarded(const char* pWhat, const std::function<void()>& Call)
{
    // An exception cuts the rest of Call short. Work that must happen in any case belongs after
    // the guarded call, as the disconnect in hideDialogTab does.
    try {
        Call();
    } catch (const std::exception& Error) {
        qCWarning(lcGamewindow) << "Character information:" << pWhat << "failed:" << Error.what();
    }
}

// Maps an object from the protocol side to the form the inspection entries take. The appearance
// goes along too, and buildInspectionPage looks at its type to recognise the character.
zarno::game::TInspectObjectData characterInfoInspectData(const zarno::cyclopedia::TInspectedObject& Object)
{
    zarno::game::TInspectObjectData Data;
    Data.Name = Object.name;
    Data.Slot = Object.slot;
    Data.Details = Object.details;
    Data.Appearance = Object.appearance;
    Data.TextOnSprite = Object.amountText;
    for (const quint32 Value : Object.imbuementValues) {
        Data.ImbuementIconIds.push_back(static_cast<int>(Value));
    }
    return Data;
}

} // namespace

// The skills builder gets null implementations for experience gain and experience per hour, set
// once here. Its player data provider is different: it starts out unset and is chosen by the
// general and combat pages each time they are built.
TCharacterInfoDialogController::TCharacterInfoDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
    std::shared_ptr<zarno::config::TClientOptions> pClientOptions)
    : ICyclopediaDialogTab(nullptr)
    , m_pClientOptions(std::move(pClientOptions))
    , m_SkillsEntryBuilder(std::make_shared<zarno::shared::TNullExperienceGainChangeTracker>())
    , m_pAchievementsController(std::make_shared<TAchievementInfoController>())
    , m_ErrorDialog(pQmlEngine, pParentItem, nullptr)
{
    m_SkillsEntryBuilder.setExperiencePerHourProvider(std::make_shared<zarno::shared::TNullExperiencePerHourProvider>());
    m_SkillsEntryBuilder.setPrecisePercent(true);
    m_ErrorDialog.m_CloseOnButtonClick = true;
    // Connected for the controller's whole life and kept out of m_Connections, so disconnectAll
    // does not cut it.
    connect(&m_ErrorDialog, &TMessageDialogController::acceptClicked, this,
        &TCharacterInfoDialogController::onErrorMessageOkClicked);
}

// Signals are cut first so that no update can arrive while the objects go. Here they are deleted
// directly instead of later. Objects already handed to deleteLater have left these members
// beforehand, so nothing is deleted twice.
TCharacterInfoDialogController::~TCharacterInfoDialogController()
{
    m_Connections.disconnectAll();
    delete m_pBaseInfo;
    delete m_pAccountInfos;
    delete m_pCombatStats;
    delete m_pItemSummary;
    delete m_pOutfitMountModel;
    delete m_pStorePurchases;
    delete m_pTitlesInfo;
    for (auto* pList : { &m_StatsFirstBlock, &m_StatsSecondBlock, &m_ConcoctionsBlock, &m_Deaths, &m_Kills,
             &m_InspectPlayerList }) {
        qDeleteAll(*pList);
    }
}

// Null while no session is connected. A non-null result therefore also proves that m_pGameSession
// is set, and several methods rely on that.
std::shared_ptr<zarno::cyclopedia::TCharacterInfoStorage> TCharacterInfoDialogController::characterInfoStorage() const
{
    return m_pGameSession ? m_pGameSession->getCharacterInfoStorage() : nullptr;
}

// With no answering character named, the check passes; that lets changeDataType call
// onCharacterInfoUpdated directly for data that is already stored. If the tab shows character 7
// and the answer is for 9, the result is false and both slots leave the page as it is.
bool TCharacterInfoDialogController::isAnswerForThisCharacter() const
{
    // An answer asked for another character (one shown before, or by the other page) is not this one's.
    const auto pStorage = characterInfoStorage();
    const auto Answering = pStorage ? pStorage->answeringCharacter() : std::nullopt;
    return !Answering || *Answering == m_CharacterID;
}

// Everything tied to the old session is let go before the pointer changes: signal connections, an
// open error message and the builder's data provider. The category falls back to Inspection. No
// request is sent here; that waits for showDialogTab.
void TCharacterInfoDialogController::connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    m_Connections.disconnectAll();
    m_ErrorDialog.closeDialog();
    m_SkillsEntryBuilder.setPlayerDataProvider(nullptr);
    m_CurrentDataType = ECharacterInfoDataType::Inspection;
    m_pGameSession = std::move(pGameSession);
    // Passes the member, since the parameter has been moved from.
    m_pAchievementsController->setGameSession(m_pGameSession);
}

void TCharacterInfoDialogController::setPremiumTimeStorage(
    std::shared_ptr<zarno::game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    m_SkillsEntryBuilder.setPremiumStatusProvider(std::move(pPremiumTimeStorage));
}

// Starts afresh: the storage is cleared and the category is applied with Force, so the page is
// worked out again even if it is the one already chosen. The base information is asked for in
// addition, because it is shown independently of the category.
void TCharacterInfoDialogController::showDialogTab(ECharacterInfoDataType Category)
{
    characterInfoGuarded("showing the tab", [this, Category] {
        if (const auto pStorage = characterInfoStorage()) {
            // Dropping the old connections first keeps a second call without a hide in between
            // from connecting twice, which would build every page twice per answer. The new ones
            // are in place before any request goes out.
            m_Connections.disconnectAll();
            m_Connections.add(connect(pStorage.get(), &zarno::cyclopedia::TCharacterInfoStorage::infoUpdated, this,
                &TCharacterInfoDialogController::onCharacterInfoUpdated));
            m_Connections.add(connect(pStorage.get(), &zarno::cyclopedia::TCharacterInfoStorage::errorReceived, this,
                &TCharacterInfoDialogController::onErrorReceived));
            pStorage->clearAll();
            if (const auto pHandler = m_pGameSession->getCyclopediaProtocolMessageHandler()) {
                pHandler->requestCyclopediaCharacterInfo(m_CharacterID, ECharacterInfoDataType::BaseInformation);
            }
        }
        changeDataType(Category, true);
    });
}

// Reopens the category that was last in use, or Inspection after a change of session.
void TCharacterInfoDialogController::showDialogTab()
{
    showDialogTab(m_CurrentDataType);
}

void TCharacterInfoDialogController::hideDialogTab()
{
    characterInfoGuarded("hiding the tab", [this] {
        if (const auto pStorage = characterInfoStorage()) {
            pStorage->clearAll();
        }
        // The base information has no case in clearQmlData and has to be dropped here. The
        // template argument is spelled out because a bare nullptr gives the compiler no object
        // type to deduce.
        characterInfoReplace<TCharacterBaseQmlInfo>(m_pBaseInfo, nullptr);
        std::set<ECharacterInfoDataType> AllTypes;
        // Runs through the enum by value, so it relies on BaseInformation being the lowest and
        // Titles the highest type with a page. A type added after Titles would be left out. Values
        // without a case in clearQmlData do nothing.
        for (int Type = int(ECharacterInfoDataType::BaseInformation); Type <= int(ECharacterInfoDataType::Titles);
             ++Type) {
            AllTypes.insert(static_cast<ECharacterInfoDataType>(Type));
        }
        clearQmlData(AllTypes);
    });
    // Stands outside the guard so that a hidden tab stops listening even when the clearing failed.
    m_Connections.disconnectAll();
}

// Records category and page for going back later; restoreContext is the counterpart. Without a
// storage the page counts as 1.
TCyclopediaDialogContext TCharacterInfoDialogController::captureContext() const
{
    TCharacterInfoCyclopediaContext Context;
    Context.category = static_cast<qint32>(m_CurrentDataType);
    const auto pStorage = characterInfoStorage();
    Context.page = pStorage ? pStorage->currentPage(m_CurrentDataType) : 1;
    return Context;
}

void TCharacterInfoDialogController::restoreContext(TCyclopediaDialogContext CyclopediaContext)
{
    const auto& Context = requireCyclopediaContext<TCharacterInfoCyclopediaContext>(CyclopediaContext);
    const auto Type = static_cast<ECharacterInfoDataType>(Context.category);
    characterInfoGuarded("restoring a page", [this, Type, Page = Context.page] {
        // The category has to be set first, since an answer is only built into a page when its
        // type is the current one. A change of category leads to page 1, so the remembered page is
        // asked for afterwards.
        changeDataType(Type, false);
        if (m_pGameSession) {
            requestPage(Type, Page);
        }
    });
}

// Stored data is reused only if it is there, stands at page 1 and may belong to this character. If
// the storage was left at page 3 of the deaths, for instance, that data is cleared and page 1
// requested. Without Force, choosing the current category again does nothing, not even a signal.
void TCharacterInfoDialogController::changeDataType(ECharacterInfoDataType Type, bool Force)
{
    if (!Force && Type == m_CurrentDataType) {
        return;
    }
    m_CurrentDataType = Type;
    if (const auto pStorage = characterInfoStorage()) {
        if (pStorage->hasData(Type) && pStorage->currentPage(Type) == 1
            && pStorage->mayHoldDataOf(Type, m_CharacterID)) {
            // Takes the same path as a fresh answer, so stored and new data are built in one way.
            onCharacterInfoUpdated(Type);
        } else {
            pStorage->clearData(Type);
            requestPage(Type, 1);
        }
    }
    // Emitted last, after the page is built or the request sent, so that QML reads the final
    // state. This also happens without a session.
    Q_EMIT dialogCategoryChanged();
    Q_EMIT dataIsLoadingChanged();
}

// Sends the request and returns; the result comes back through the storage's signals. Without a
// session or handler nothing is sent.
void TCharacterInfoDialogController::requestPage(ECharacterInfoDataType Type, int Page)
{
    const auto pHandler = m_pGameSession ? m_pGameSession->getCyclopediaProtocolMessageHandler() : nullptr;
    if (!pHandler) {
        return;
    }
    // Caught here and not left to the caller's guard, because changeDataType must still emit its
    // signals after a failed request.
    try {
        pHandler->requestCyclopediaCharacterInfo(m_CharacterID, Type, EntriesPerPage, static_cast<quint32>(Page));
    } catch (const std::exception& Error) {
        qCWarning(lcGamewindow) << "Character information: no request for category" << static_cast<int>(Type)
                                << Error.what();
    }
}

void TCharacterInfoDialogController::setDialogCategory(EDialogCategory Category)
{
    characterInfoGuarded("choosing a category", [this, Category] { changeDataType(characterInfoDataTypeOf(Category), false); });
}

// The reverse of characterInfoDataTypeOf. Types without a category of their own, such as the base
// information, read as GeneralStats.
TCharacterInfoDialogController::EDialogCategory TCharacterInfoDialogController::dialogCategory() const
{
    switch (m_CurrentDataType) {
    case ECharacterInfoDataType::RecentDeaths:
        return Deaths;
    case ECharacterInfoDataType::CombatStats:
        return CombatStats;
    case ECharacterInfoDataType::RecentPvpKills:
        return Kills;
    case ECharacterInfoDataType::Achievements:
        return Achievements;
    case ECharacterInfoDataType::ItemSummary:
        return Items;
    case ECharacterInfoDataType::OutfitsAndMounts:
        return OutfitsMountsSummonSkins;
    case ECharacterInfoDataType::StoreSummary:
        return StorePurchases;
    case ECharacterInfoDataType::Inspection:
        return InspectCharacter;
    case ECharacterInfoDataType::Titles:
        return Titles;
    default:
        return GeneralStats;
    }
}

// Worked out on each call and not stored, so QML learns of a change only through
// dataIsLoadingChanged. Data that cannot belong to this character counts as still loading, as does
// a missing storage.
bool TCharacterInfoDialogController::dataIsLoading() const
{
    const auto pStorage = characterInfoStorage();
    return !pStorage || !pStorage->hasData(m_CurrentDataType)
        || !pStorage->mayHoldDataOf(m_CurrentDataType, m_CharacterID);
}

QObject* TCharacterInfoDialogController::characterBaseInfo() const
{
    // Null until the answer has come and again once the tab is hidden, so bindings must cope with
    // null. The same goes for the other getters that return a plain member pointer.
    return m_pBaseInfo;
}

QObject* TCharacterInfoDialogController::accountInfos() const
{
    return m_pAccountInfos;
}

QObject* TCharacterInfoDialogController::combatStats() const
{
    return m_pCombatStats;
}

QObject* TCharacterInfoDialogController::achievementsController() const
{
    // Unlike the page objects, this controller exists from construction on and is refreshed in
    // place.
    return m_pAchievementsController.get();
}

QObject* TCharacterInfoDialogController::itemSummary() const
{
    return m_pItemSummary;
}

QObject* TCharacterInfoDialogController::outfitMountModel() const
{
    return m_pOutfitMountModel;
}

QObject* TCharacterInfoDialogController::storePurchases() const
{
    return m_pStorePurchases;
}

QObject* TCharacterInfoDialogController::titlesInfo() const
{
    return m_pTitlesInfo;
}

int TCharacterInfoDialogController::currentPage() const
{
    const auto pStorage = characterInfoStorage();
    return pStorage ? pStorage->currentPage(m_CurrentDataType) : 1;
}

int TCharacterInfoDialogController::numberOfPages() const
{
    const auto pStorage = characterInfoStorage();
    return pStorage ? pStorage->numberOfPages(m_CurrentDataType) : 1;
}

bool TCharacterInfoDialogController::clientSettingSmoothFiltering() const
{
    constexpr int AntialiasingModeAntialiasing = 1;
    // Only this one mode asks for smooth filtering; missing options or another mode give false.
    return m_pClientOptions && m_pClientOptions->getAntialiasingMode() == AntialiasingModeAntialiasing;
}

// Receives every type, not just the one on show. An answer for another category only drops that
// category's old objects; its page is built when changeDataType finds the data in the storage.
void TCharacterInfoDialogController::onCharacterInfoUpdated(ECharacterInfoDataType DataType)
{
    characterInfoGuarded("showing new data", [this, DataType] {
        if (!isAnswerForThisCharacter()) {
            return;
        }
        Q_EMIT dataIsLoadingChanged();
        const auto pStorage = characterInfoStorage();
        if (DataType == ECharacterInfoDataType::BaseInformation) {
            if (pStorage) {
                // The base information is swapped in directly whichever category is open.
                characterInfoReplace(m_pBaseInfo, new TCharacterBaseQmlInfo(pStorage->baseInformation()));
            }
            Q_EMIT dataModelChanged();
        } else {
            // Has to come before buildPage, because the build methods append to their lists.
            // Without it, a second answer with five deaths would leave ten entries.
            clearQmlData({ DataType });
        }
        if (DataType != m_CurrentDataType || !pStorage) {
            return;
        }
        buildPage(DataType);
    });
}

// Relies on onCharacterInfoUpdated having checked the storage and cleared the old objects of this
// type. Each branch must finish with a change signal, since the QML side is not told otherwise.
void TCharacterInfoDialogController::buildPage(ECharacterInfoDataType DataType)
{
    const auto pStorage = characterInfoStorage();
    switch (DataType) {
    case ECharacterInfoDataType::GeneralStats:
        buildGeneralStatsPage();
        break;
    case ECharacterInfoDataType::CombatStats:
        buildCombatStatsPage();
        break;
    case ECharacterInfoDataType::RecentDeaths:
        for (const auto& Death : pStorage->recentDeaths()) {
            m_Deaths.append(new TDeathQmlData(Death.time, Death.cause));
        }
        Q_EMIT dataModelChanged();
        break;
    case ECharacterInfoDataType::RecentPvpKills:
        for (const auto& Kill : pStorage->recentPvpKills()) {
            m_Kills.append(new TKillQmlData(Kill.time, Kill.description, Kill.status));
        }
        Q_EMIT dataModelChanged();
        break;
    case ECharacterInfoDataType::Achievements:
        // This page has no object to swap: the controller received the session in
        // connectToGameSession and is only told to refresh. Its change signal is emitted from
        // here.
        m_pAchievementsController->updateAchievementList();
        m_pAchievementsController->updateAchievementCounts();
        Q_EMIT m_pAchievementsController->achievementsChanged();
        break;
    case ECharacterInfoDataType::ItemSummary: {
        auto* pProxy = new TItemSummaryModelSortFilterProxy(m_pClientOptions);
        characterInfoReplace(m_pItemSummary, pProxy);
        // The model is filled before it is sorted and filtered, and the view hears of the new
        // proxy only after that.
        pProxy->itemSummaryModel().setItems(pStorage->itemSummary());
        pProxy->sort(0, Qt::AscendingOrder);
        pProxy->applyFilters();
        Q_EMIT dataModelChanged();
        break;
    }
    case ECharacterInfoDataType::OutfitsAndMounts: {
        auto* pProxy = new TOutfitMountSummonSkinsListDataModelSortFilterProxy();
        characterInfoReplace(m_pOutfitMountModel, pProxy);
        // Without stored outfits an empty proxy stays in place, so QML still has a model to bind
        // to.
        if (const auto pOutfits = pStorage->outfitsMountsSummonSkins()) {
            pProxy->outfitsModel().setItems(pOutfits->allEntries());
            pProxy->setOutfitColorIndices(pOutfits->outfitColors);
            pProxy->setMountColorIndices(pOutfits->mountColors);
        }
        Q_EMIT dataModelChanged();
        break;
    }
    case ECharacterInfoDataType::StoreSummary:
        characterInfoReplace(m_pStorePurchases, new TStorePurchasesQmlData(pStorage->storePurchases()));
        Q_EMIT dataModelChanged();
        break;
    case ECharacterInfoDataType::Inspection:
        buildInspectionPage();
        break;
    case ECharacterInfoDataType::Titles:
        characterInfoReplace(m_pTitlesInfo, new TCharacterTitlesInfoQmlData(pStorage->characterTitles()));
        Q_EMIT dataModelChanged();
        break;
    default:
        break;
    }
}

// Fills two columns. The first ends up with 12 entries: 11 row kinds plus the button row behind
// the experience gain.
void TCharacterInfoDialogController::buildGeneralStatsPage()
{
    const auto pStorage = characterInfoStorage();
    // The storage may hold figures of another character; in that case the builder gets null
    // instead.
    const auto pProvider = pStorage->mayHoldDataOf(ECharacterInfoDataType::GeneralStats, m_CharacterID)
        ? pStorage->generalStatistics()
        : nullptr;
    // Must come before the loops, as updateEntry fills each row from this provider.
    m_SkillsEntryBuilder.setPlayerDataProvider(pProvider);
    for (const int Row : characterInfoGeneralFirstRows()) {
        auto* pRow = new TCharacterInfoSkillsRow(Row, TCharacterInfoSkillsRow::NONE);
        m_SkillsEntryBuilder.updateEntry(pRow);
        m_StatsFirstBlock.append(pRow);
        if (Row == CharacterInfoExperienceGainRow) {
            auto* pButtonRow = new TCharacterInfoSkillsRow(Row, TCharacterInfoSkillsRow::XP_BOOST_BUTTON);
            // The button needs both figures for this character and the flag set in them.
            pButtonRow->setShowButton(pProvider && pProvider->getXpBoostButtonFlag());
            m_StatsFirstBlock.append(pButtonRow);
        }
    }
    for (const int Row : characterInfoGeneralSecondRows()) {
        auto* pRow = new TCharacterInfoSkillsRow(Row, TCharacterInfoSkillsRow::NONE);
        m_SkillsEntryBuilder.updateEntry(pRow);
        m_StatsSecondBlock.append(pRow);
    }
    Q_EMIT dataModelChanged();
    // Account information is a data type of its own and may be missing while the statistics are
    // there. m_pAccountInfos then stays null, as clearQmlData has emptied it before.
    if (const auto pAccount = pStorage->mayHoldDataOf(ECharacterInfoDataType::AccountInfos, m_CharacterID)
            ? pStorage->accountInfos()
            : nullptr) {
        characterInfoReplace(m_pAccountInfos, new TAccountInfoQmlData(*pAccount));
    }
    Q_EMIT dataModelChanged();
}

// Shares the second block and the skills builder with the general page, so the provider is set
// anew here. The second block gets ten entries: caption, four critical rows, a space and four
// bonus rows.
void TCharacterInfoDialogController::buildCombatStatsPage()
{
    const auto pProvider = characterInfoStorage()->combatStatistics();
    try {
        characterInfoReplace(m_pCombatStats, new TCombatStatsQmlData(pProvider));
    } catch (const std::exception& Error) {
        // The page goes without the attack and reduction figures; the rows below still show.
        qCWarning(lcGamewindow) << "Character information: combat figures not shown:" << Error.what();
        // Makes sure no figures from an earlier answer stay beside the new rows.
        characterInfoReplace<TCombatStatsQmlData>(m_pCombatStats, nullptr);
    }
    m_SkillsEntryBuilder.setPlayerDataProvider(pProvider);
    const auto pFactory = m_pGameSession->getAppearanceInstanceFactory();
    // Without combat data there are no concoctions, but the rows below are still created.
    if (pProvider) {
        for (const auto& Concoction : pProvider->activeConcoctions()) {
            // Without a factory the concoction is still listed, with an empty name.
            const QString Name = pFactory
                ? pFactory->appearanceType(zarno::appearances::EAppearanceKind::OBJECT, Concoction.appearanceTypeId).name
                : QString();
            m_ConcoctionsBlock.append(
                new TConcoctionQmlData(Concoction.appearanceTypeId, Concoction.secondsRemaining, Name));
        }
    }
    m_StatsSecondBlock.append(new TCharacterInfoSkillsRow(CharacterInfoCriticalHitChanceRow, TCharacterInfoSkillsRow::CAPTION));
    for (const int Row : CharacterInfoCriticalRows) {
        auto* pRow = new TCharacterInfoSkillsRow(Row, TCharacterInfoSkillsRow::NONE);
        m_SkillsEntryBuilder.updateEntry(pRow);
        m_StatsSecondBlock.append(pRow);
    }
    m_StatsSecondBlock.append(new TCharacterInfoSkillsRow(0, TCharacterInfoSkillsRow::BIGGER_SPACE));
    for (const int Row : CharacterInfoCombatBonusRows) {
        auto* pRow = new TCharacterInfoSkillsRow(Row, TCharacterInfoSkillsRow::NONE);
        m_SkillsEntryBuilder.updateEntry(pRow);
        m_StatsSecondBlock.append(pRow);
    }
    Q_EMIT dataModelChanged();
}

// Creates an entry for every slot first, so slots without an object stay on the page as empty
// ones. The list then has 11 entries, slots 1 to 10 followed by the character.
void TCharacterInfoDialogController::buildInspectionPage()
{
    const auto Objects = characterInfoStorage()->inspection();
    if (Objects.empty()) {
        // The list was already emptied and announced by clearQmlData, so leaving here shows an
        // empty page.
        return;
    }
    std::vector<TInspectObjectQMLData*> Slots;
    for (int Slot = CharacterInfoFirstSlot; Slot <= CharacterInfoLastSlot; ++Slot) {
        Slots.push_back(new TInspectObjectQMLData(Slot));
    }
    Slots.push_back(new TInspectObjectQMLData(CharacterInfoCharacterSlot));
    for (const auto& Object : Objects) {
        if (Object.slot >= CharacterInfoFirstSlot && Object.slot <= CharacterInfoLastSlot) {
            // Slot numbers start at 1 and the vector at 0, so slot 10 goes to index 9 and index 10
            // stays with the character. Objects with other slot numbers are skipped, and if a slot
            // comes twice the later object wins.
            Slots[static_cast<std::size_t>(Object.slot - CharacterInfoFirstSlot)]->setInspectObjectData(
                characterInfoInspectData(Object));
        }
    }
    // The character itself comes last, drawn as an outfit.
    if (std::dynamic_pointer_cast<zarno::appearances::TOutfitAppearanceInstance>(Objects.back().appearance)) {
        Slots.back()->setInspectObjectData(characterInfoInspectData(Objects.back()));
    }
    for (auto* pSlot : Slots) {
        m_InspectPlayerList.append(pSlot);
    }
    Q_EMIT dataModelChanged();
}

// Works in three steps whose order matters: take the objects out of the members, tell QML, then
// delete later. By the time a binding reads again, it finds empty lists and null pointers and not
// objects on their way out.
void TCharacterInfoDialogController::clearQmlData(const std::set<ECharacterInfoDataType>& DataTypes)
{
    QList<QObject*> TakenOut;
    const auto TakeList = [&TakenOut](QList<QObject*>& List) { TakenOut.append(std::exchange(List, {})); };
    const auto TakeObject = [&TakenOut](auto*& pObject) {
        if (pObject != nullptr) {
            TakenOut.append(std::exchange(pObject, nullptr));
        }
    };
    for (const ECharacterInfoDataType Type : DataTypes) {
        switch (Type) {
        case ECharacterInfoDataType::GeneralStats:
            TakeList(m_StatsFirstBlock);
            TakeList(m_StatsSecondBlock);
            TakeObject(m_pAccountInfos);
            break;
        case ECharacterInfoDataType::CombatStats:
            // The second block is used by the general page too, so both cases take it. With both
            // types in the set, the second take finds an empty list and does no harm.
            TakeList(m_StatsSecondBlock);
            TakeList(m_ConcoctionsBlock);
            TakeObject(m_pCombatStats);
            break;
        case ECharacterInfoDataType::RecentDeaths:
            TakeList(m_Deaths);
            break;
        case ECharacterInfoDataType::RecentPvpKills:
            TakeList(m_Kills);
            break;
        case ECharacterInfoDataType::Inspection:
            TakeList(m_InspectPlayerList);
            break;
        case ECharacterInfoDataType::Achievements:
            m_pAchievementsController->clearAchievements();
            break;
        case ECharacterInfoDataType::ItemSummary:
            TakeObject(m_pItemSummary);
            break;
        case ECharacterInfoDataType::OutfitsAndMounts:
            TakeObject(m_pOutfitMountModel);
            break;
        case ECharacterInfoDataType::StoreSummary:
            TakeObject(m_pStorePurchases);
            break;
        case ECharacterInfoDataType::Titles:
            TakeObject(m_pTitlesInfo);
            break;
        default:
            break;
        }
    }
    Q_EMIT dataModelChanged();
    characterInfoDeleteLater(TakenOut);
}

// Shows a message for the known errors and ignores others, as well as answers for another
// character. Missing data and a barred character are signalled at once, while a barred inspection
// waits until the message is confirmed.
void TCharacterInfoDialogController::onErrorReceived(ECharacterInfoDataType /*DataType*/, ECharacterInfoErrorType Error)
{
    characterInfoGuarded("showing an error", [this, Error] {
        if (!isAnswerForThisCharacter()) {
            return;
        }
        // The tag carries the error over to onErrorMessageOkClicked, which has no other way to
        // know which message was confirmed.
        m_ErrorDialog.m_RequestTag = static_cast<int>(Error);
        const char* pMessageId = nullptr;
        switch (Error) {
        case ECharacterInfoErrorType::NoData:
            pMessageId = "charinfo_error_no_data";
            break;
        case ECharacterInfoErrorType::NoPermissionForCharacter:
            pMessageId = "charinfo_error_no_permission_for_character";
            break;
        case ECharacterInfoErrorType::NoPermissionForInspect:
            pMessageId = "charinfo_error_no_permission_for_inspect";
            break;
        default:
            return;
        }
        m_ErrorDialog.showMessage(qtTrId("error"), qtTrId(pMessageId), okMessageDialogButtons());
        if (Error == ECharacterInfoErrorType::NoData) {
            Q_EMIT errorLoadingCharacter();
        } else if (Error == ECharacterInfoErrorType::NoPermissionForCharacter) {
            Q_EMIT noPermissionsToViewCharacter();
        }
    });
}

void TCharacterInfoDialogController::onErrorMessageOkClicked()
{
    // The other errors sent their signals when the message appeared, so confirming them needs
    // nothing more.
    if (m_ErrorDialog.m_RequestTag == static_cast<int>(ECharacterInfoErrorType::NoPermissionForInspect)) {
        Q_EMIT noPermissionsToInspectCharacter();
    }
}

// The id is narrowed to 16 bits, so callers have to stay within 0 to 65535.
void TCharacterInfoDialogController::openItemInformation(int TypeID)
{
    Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionOpenCyclopedia>(
        zarno::input::ECyclopediaTab::Items, static_cast<quint16>(TypeID)));
}

void TCharacterInfoDialogController::openStoreWithXpBoostCategory()
{
    // The same target as the status bar's experience boost button.
    zarno::store::TStoreOpenParameters Target;
    Target.kind = 1;
    Target.categoryKind = 1;
    Target.serviceKind = -1;
    Target.offerId = 0;
    Target.sortOrder = 0;
    Target.source = 0;
    // Both steps are published as game actions and not carried out here: first the store, then
    // closing the cyclopedia.
    Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionOpenStore>(Target));
    Q_EMIT publishGameAction(
        std::make_shared<zarno::input::gameactions::TGameActionSimple>(input::GAMEACTION_CloseCyclopedia));
}

void TCharacterInfoDialogController::openBlessingsDialog()
{
    characterInfoGuarded("opening the blessings", [this] {
        if (const auto pHandler = m_pGameSession ? m_pGameSession->getBlessingsProtocolMessageHandler() : nullptr) {
            pHandler->requestBlessingsDialogFromServer();
        }
    });
}

// Only sends a request. The page number comes from the storage, so the current page stays on show
// until the answer arrives. On page 1 nothing happens.
void TCharacterInfoDialogController::previousPaginatedPage()
{
    characterInfoGuarded("paging back", [this] {
        const auto pStorage = characterInfoStorage();
        const int Page = pStorage ? pStorage->currentPage(m_CurrentDataType) : 1;
        if (pStorage && Page > 1) {
            requestPage(m_CurrentDataType, Page - 1);
        }
    });
}

void TCharacterInfoDialogController::nextPaginatedPage()
{
    characterInfoGuarded("paging on", [this] {
        const auto pStorage = characterInfoStorage();
        if (!pStorage) {
            return;
        }
        const int Page = pStorage->currentPage(m_CurrentDataType);
        // On page 2 of 3 this asks for page 3; on page 3 of 3 it does nothing.
        if (Page < pStorage->numberOfPages(m_CurrentDataType)) {
            requestPage(m_CurrentDataType, Page + 1);
        }
    });
}

// Builds the data for the outfit dialog from the stored outfits page: the chosen entry as current
// selection and the full lists to pick from. Should more than one flag be set, the outfit goes
// before the mount and the mount before the summon skin.
void TCharacterInfoDialogController::openOutfitDialog(int OutfitID, bool IsOutfit, bool IsMount, bool IsSummonSkin)
{
    // The colours come from the outfits page; without it there is nothing to show.
    if (!m_pGameSession || (!IsOutfit && !IsMount && !IsSummonSkin) || m_pOutfitMountModel == nullptr) {
        return;
    }
    characterInfoGuarded("opening the outfit dialog", [=] {
        const auto pStorage = characterInfoStorage();
        const auto pOutfits = pStorage ? pStorage->outfitsMountsSummonSkins() : nullptr;
        const auto pOutfitStorage = m_pGameSession->getOutfitDialogStorage();
        const auto pPlayerHandler = m_pGameSession->getPlayerProtocolMessageHandler();
        if (!pOutfits || !pOutfitStorage || !pPlayerHandler) {
            return;
        }
        auto pData = std::make_shared<zarno::game::TSelectOutfitDialogData>();
        pData->Mode = TSelectOutfitDialogController::CharacterInfoShowSelection;
        const auto& OutfitColors = m_pOutfitMountModel->outfitColorIndices();
        const auto& MountColors = m_pOutfitMountModel->mountColorIndices();
        auto& Outfit = pData->CurrentOutfit;
        // The four colour indices are taken in the fixed order head, torso, legs, detail, for the
        // outfit and the mount alike.
        std::tie(Outfit.Head, Outfit.Torso, Outfit.Legs, Outfit.Detail)
            = std::tie(OutfitColors[0], OutfitColors[1], OutfitColors[2], OutfitColors[3]);
        auto& Mount = pData->CurrentMount;
        std::tie(Mount.Head, Mount.Torso, Mount.Legs, Mount.Detail)
            = std::tie(MountColors[0], MountColors[1], MountColors[2], MountColors[3]);
        const auto Id = static_cast<quint16>(OutfitID);
        if (IsOutfit) {
            Outfit.LookType = Id;
        } else if (IsMount) {
            Mount.LookType = Id;
        } else {
            pData->CurrentSummon = Id;
        }
        for (const auto& Entry : pOutfits->outfits) {
            pData->Outfits.push_back({ Entry.id, Entry.name, static_cast<qint32>(Entry.storeOfferId), Entry.addons,
                Entry.source });
            // The addons are known only from the list entry, so they are filled in when the loop
            // meets the chosen outfit.
            if (IsOutfit && Entry.id == Id) {
                Outfit.Addons = Entry.addons;
            }
        }
        // The kinds that were not chosen get the first entry of their list. If mount 5 is picked,
        // the mount's look is 5 while outfit and summon skin come from the front of their lists.
        // An empty list leaves the default value.
        if (!IsOutfit && !pOutfits->outfits.empty()) {
            Outfit.LookType = pOutfits->outfits.front().id;
            Outfit.Addons = pOutfits->outfits.front().addons;
        }
        for (const auto& Entry : pOutfits->mounts) {
            pData->Mounts.push_back({ Entry.id, Entry.name, static_cast<qint32>(Entry.storeOfferId), 0, Entry.source });
        }
        if (!IsMount && !pOutfits->mounts.empty()) {
            Mount.LookType = pOutfits->mounts.front().id;
        }
        for (const auto& Entry : pOutfits->summonSkins) {
            pData->Summons.push_back(
                { Entry.id, Entry.name, static_cast<qint32>(Entry.storeOfferId), 0, Entry.source });
        }
        if (!IsSummonSkin && !pOutfits->summonSkins.empty()) {
            pData->CurrentSummon = pOutfits->summonSkins.front().id;
        }
        // The data must be stored before the signal goes out, so that whoever opens the dialog on
        // it can find the selection.
        pOutfitStorage->setSelectOutfitDialogData(pData);
        Q_EMIT pPlayerHandler->showSelectOutfitDialog();
    });
}

// An id of 0 clears the title. It has no guard of its own; its callers here wrap it.
void TCharacterInfoDialogController::sendCharacterTitle(quint8 TitleId)
{
    if (const auto pHandler = m_pGameSession ? m_pGameSession->getFriendsProtocolMessageHandler() : nullptr) {
        pHandler->setCharacterTitle(TitleId);
    }
}

void TCharacterInfoDialogController::resetCharacterTitle()
{
    characterInfoGuarded("clearing the title", [this] { sendCharacterTitle(0); });
}

// Offers a single entry: removing the title if it is the current one, otherwise setting it. It
// needs the titles page to be built, since the current title is read from there.
void TCharacterInfoDialogController::showContextMenuForCharacterTitleID(uint CharacerTitleId)
{
    if (m_pTitlesInfo == nullptr || !m_pGameSession) {
        return;
    }
    characterInfoGuarded("offering a title", [this, CharacerTitleId] {
        const auto pMenu = TContextMenuController::instance();
        if (!pMenu) {
            return;
        }
        // The menu instance is shared, so entries left by an earlier use have to go first.
        pMenu->clearEntries();
        if (CharacerTitleId == m_pTitlesInfo->currentTitleId()) {
            auto* pEntry = pMenu->addEntry(qtTrId("charinfo_character_title_context_rest_title"));
            connect(pEntry, &TContextMenuEntryItem::triggered, this, &TCharacterInfoDialogController::resetCharacterTitle);
        } else {
            auto* pEntry = pMenu->addEntry(qtTrId("charinfo_character_title_context_set_title"));
            // Narrowed to the one byte that sendCharacterTitle takes.
            const auto TitleId = static_cast<quint8>(CharacerTitleId & 0xFFU);
            // Needs a guard of its own: it runs when the entry is triggered, after the surrounding
            // guard has ended. Naming this as context ends the connection with the controller.
            connect(pEntry, &TContextMenuEntryItem::triggered, this,
                [this, TitleId] { characterInfoGuarded("choosing a title", [this, TitleId] { sendCharacterTitle(TitleId); }); });
        }
        if (pMenu->hasEntries() && pMenu->isEnabled()) {
            pMenu->show();
        }
    });
}

void TCharacterInfoDialogController::openSkillWheelDialog()
{
    characterInfoGuarded("opening the skill wheel", [this] {
        const auto pHandler = m_pGameSession ? m_pGameSession->getSkillWheelProtocolMessageHandler() : nullptr;
        if (!pHandler) {
            return;
        }
        // An id of 0 is replaced by the id of the session's own player here, whereas requestPage
        // sends m_CharacterID unchanged. If the player creature is already gone, 0 is sent.
        quint32 CharacterId = m_CharacterID;
        if (CharacterId == 0) {
            if (const auto pPlayer = m_pGameSession->getPlayerCreature().lock()) {
                CharacterId = pPlayer->getID();
            }
        }
        pHandler->requestSkillWheelViaCyclopedia(CharacterId);
    });
}

} // namespace zarno::gamewindow
