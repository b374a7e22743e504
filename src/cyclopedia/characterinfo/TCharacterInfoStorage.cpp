/*
 * Keeps the stored answers per character information category and hands out copies or shared
 * objects of them. A setter builds the new object completely, swaps it in and then goes through
 * announceStored, which records whose data it is before it emits infoUpdated. The owner is taken
 * from m_AnsweringCharacter, so setAnsweringCharacter has to run before the setter it belongs to.
 * A null pointer means that nothing is stored, except for achievements, whose storage object
 * exists from construction on and carries a loaded flag instead. Clearing emits nothing.
 */
#include "cyclopedia/characterinfo/TCharacterInfoStorage.h"

#include "protobuf/payload_character_info.pb.h"

#include <iterator>

namespace zarno::cyclopedia {

namespace {

// Turns a missing list into an empty one, so readers need no null check. The two cases look the
// same in the result: only hasData tells a character without entries from a list that never
// arrived.
template <typename TValue> std::vector<TValue> copyCharacterInfoList(const std::unique_ptr<std::vector<TValue>>& pList)
{
    return pList ? *pList : std::vector<TValue>();
}

} // namespace

// Creates the achievement storage up front because hasData, clearData, clearAll and
// setAchievementsComplete dereference it without a null check. Code that gets the pointer by
// reference from achievementStorage must not leave it null.
TCharacterInfoStorage::TCharacterInfoStorage()
    : m_pAchievements(std::make_shared<TAchievementStorage>())
{
    // Registers the enums under the fully qualified names that the signals spell out, as Qt looks
    // argument types up by name when it has to copy them for a queued connection.
    qRegisterMetaType<ECharacterInfoDataType>("zarno::cyclopedia::ECharacterInfoDataType");
    qRegisterMetaType<ECharacterInfoErrorType>("zarno::cyclopedia::ECharacterInfoErrorType");
}

TCharacterInfoStorage::~TCharacterInfoStorage() = default;

bool TCharacterInfoStorage::hasData(ECharacterInfoDataType DataType) const
{
    switch (DataType) {
    case ECharacterInfoDataType::BaseInformation:
        return m_pBaseInformation != nullptr;
    case ECharacterInfoDataType::GeneralStats:
        return m_pGeneralStatistics != nullptr;
    case ECharacterInfoDataType::CombatStats:
        return m_pCombatStatistics != nullptr;
    case ECharacterInfoDataType::RecentDeaths:
        return m_pDeaths != nullptr;
    case ECharacterInfoDataType::RecentPvpKills:
        return m_pKills != nullptr;
    case ECharacterInfoDataType::Achievements:
        return m_pAchievements->isLoaded;
    case ECharacterInfoDataType::ItemSummary:
        return m_pItems != nullptr;
    case ECharacterInfoDataType::OutfitsAndMounts:
        return m_pOutfitsMountsSummonSkins != nullptr;
    case ECharacterInfoDataType::StoreSummary:
        return m_pStorePurchases != nullptr;
    case ECharacterInfoDataType::Inspection:
        return m_pInspection != nullptr;
    case ECharacterInfoDataType::Titles:
        return m_pTitles != nullptr;
    case ECharacterInfoDataType::AccountInfos:
    case ECharacterInfoDataType::SkillWheel:
        break;
    }
    return false;
}

TCharacterBaseInfo TCharacterInfoStorage::baseInformation() const
{
    return m_pBaseInformation ? *m_pBaseInformation : TCharacterBaseInfo();
}

std::vector<TCharacterDeath> TCharacterInfoStorage::recentDeaths() const
{
    return copyCharacterInfoList(m_pDeaths);
}

std::vector<TCharacterKill> TCharacterInfoStorage::recentPvpKills() const
{
    return copyCharacterInfoList(m_pKills);
}

std::vector<TItemInformation> TCharacterInfoStorage::itemSummary() const
{
    return copyCharacterInfoList(m_pItems);
}

std::vector<TInspectedObject> TCharacterInfoStorage::inspection() const
{
    return copyCharacterInfoList(m_pInspection);
}

// After setRecentDeaths with page 2 of 5, RecentDeaths gives 2 here and 5 from numberOfPages,
// while ItemSummary gives 1 from both.
int TCharacterInfoStorage::currentPage(ECharacterInfoDataType DataType) const
{
    if (DataType == ECharacterInfoDataType::RecentDeaths) {
        return m_DeathsCurrentPage;
    }
    return DataType == ECharacterInfoDataType::RecentPvpKills ? m_KillsCurrentPage : 1;
}

int TCharacterInfoStorage::numberOfPages(ECharacterInfoDataType DataType) const
{
    if (DataType == ECharacterInfoDataType::RecentDeaths) {
        return m_DeathsNumberOfPages;
    }
    return DataType == ECharacterInfoDataType::RecentPvpKills ? m_KillsNumberOfPages : 1;
}

void TCharacterInfoStorage::setBaseInformation(TCharacterBaseInfo BaseInformation)
{
    m_pBaseInformation = std::make_unique<TCharacterBaseInfo>(std::move(BaseInformation));
    announceStored(ECharacterInfoDataType::BaseInformation, ECharacterInfoDataType::BaseInformation);
}

// A null record is no error: the provider replaces it by an empty one, so the category then counts
// as stored and reads default values.
void TCharacterInfoStorage::setGeneralStatistics(std::unique_ptr<TGeneralStatistics> pStatistics)
{
    m_pGeneralStatistics = std::make_shared<TGeneralPlayerStatisticsProvider>(std::move(pStatistics));
    announceStored(ECharacterInfoDataType::GeneralStats, ECharacterInfoDataType::GeneralStats);
}

void TCharacterInfoStorage::setCombatStatistics(std::unique_ptr<TCombatStatistics> pStatistics)
{
    m_pCombatStatistics = std::make_shared<TCombatPlayerStatisticsProvider>(std::move(pStatistics));
    announceStored(ECharacterInfoDataType::CombatStats, ECharacterInfoDataType::CombatStats);
}

void TCharacterInfoStorage::setRecentDeaths(std::vector<TCharacterDeath> Deaths, int CurrentPage, int NumberOfPages)
{
    m_pDeaths = std::make_unique<std::vector<TCharacterDeath>>(std::move(Deaths));
    // Both numbers are set before the announcement because a directly connected listener runs
    // inside it and may read them at once. They are stored as given, without a range check.
    m_DeathsCurrentPage = CurrentPage;
    m_DeathsNumberOfPages = NumberOfPages;
    announceStored(ECharacterInfoDataType::RecentDeaths, ECharacterInfoDataType::RecentDeaths);
}

void TCharacterInfoStorage::setRecentPvpKills(std::vector<TCharacterKill> Kills, int CurrentPage, int NumberOfPages)
{
    m_pKills = std::make_unique<std::vector<TCharacterKill>>(std::move(Kills));
    m_KillsCurrentPage = CurrentPage;
    m_KillsNumberOfPages = NumberOfPages;
    announceStored(ECharacterInfoDataType::RecentPvpKills, ECharacterInfoDataType::RecentPvpKills);
}

void TCharacterInfoStorage::setItemSummary(std::vector<TItemInformation> Items)
{
    m_pItems = std::make_unique<std::vector<TItemInformation>>(std::move(Items));
    announceStored(ECharacterInfoDataType::ItemSummary, ECharacterInfoDataType::ItemSummary);
}

void TCharacterInfoStorage::setStorePurchases(const TStorePurchases& Purchases)
{
    m_pStorePurchases = std::make_shared<TStorePurchasesStorage>(Purchases);
    announceStored(ECharacterInfoDataType::StoreSummary, ECharacterInfoDataType::StoreSummary);
}

void TCharacterInfoStorage::setOutfitsMountsSummonSkins(const TOutfitsMountsSummonSkins& Outfits)
{
    m_pOutfitsMountsSummonSkins = std::make_shared<TOutfitsMountsSummonSkinsStorage>(Outfits);
    announceStored(ECharacterInfoDataType::OutfitsAndMounts, ECharacterInfoDataType::OutfitsAndMounts);
}

void TCharacterInfoStorage::setAccountInfos(const TAccountInfos& AccountInfos)
{
    m_pAccountInfos = std::make_shared<TAccountInfosStorage>(AccountInfos);
    // The owner is noted under AccountInfos although listeners hear GeneralStats: with character 7
    // answering, AccountInfos gets 7 and the noted owner of GeneralStats stays as it was.
    announceStored(ECharacterInfoDataType::AccountInfos, ECharacterInfoDataType::GeneralStats);
}

void TCharacterInfoStorage::setInspection(const std::vector<TInspectedObject>& Inspection)
{
    m_pInspection = std::make_unique<std::vector<TInspectedObject>>(Inspection);
    announceStored(ECharacterInfoDataType::Inspection, ECharacterInfoDataType::Inspection);
}

void TCharacterInfoStorage::setCharacterTitles(const TTitles& Titles)
{
    m_pTitles = std::make_shared<TCharacterTitlesInfoStorage>(Titles);
    announceStored(ECharacterInfoDataType::Titles, ECharacterInfoDataType::Titles);
}

// Only raises the loaded flag and signals. The achievements themselves reach the storage through
// achievementStorage and belong there before this call, as listeners may read them during the
// signal.
void TCharacterInfoStorage::setAchievementsComplete()
{
    m_pAchievements->isLoaded = true;
    announceStored(ECharacterInfoDataType::Achievements, ECharacterInfoDataType::Achievements);
}

void TCharacterInfoStorage::announceStored(ECharacterInfoDataType Stored, ECharacterInfoDataType Reported)
{
    if (m_AnsweringCharacter) {
        m_DataCharacters[Stored] = *m_AnsweringCharacter;
    } else {
        // Without a known character the old entry must go, or the new data would be credited to
        // the character that answered before.
        m_DataCharacters.erase(Stored);
    }
    Q_EMIT infoUpdated(Reported);
}

bool TCharacterInfoStorage::mayHoldDataOf(ECharacterInfoDataType DataType, quint32 CharacterId) const
{
    const auto Found = m_DataCharacters.find(DataType);
    // No entry means an unknown owner or nothing stored, and both give true. With 7 noted, asking
    // for 7 gives true and for 8 false; hasData tells whether there is data at all.
    return Found == m_DataCharacters.end() || Found->second == CharacterId;
}

void TCharacterInfoStorage::clearData(ECharacterInfoDataType DataType)
{
    m_DataCharacters.erase(DataType);
    switch (DataType) {
    case ECharacterInfoDataType::BaseInformation:
        m_pBaseInformation.reset();
        break;
    case ECharacterInfoDataType::GeneralStats:
        m_pGeneralStatistics.reset();
        break;
    case ECharacterInfoDataType::CombatStats:
        m_pCombatStatistics.reset();
        break;
    case ECharacterInfoDataType::RecentDeaths:
        m_pDeaths.reset();
        break;
    case ECharacterInfoDataType::RecentPvpKills:
        m_pKills.reset();
        break;
    case ECharacterInfoDataType::Achievements:
        // Cleared in place and not reset, since the other methods need the object to exist and
        // holders of the shared pointer keep looking at the same one.
        m_pAchievements->clear();
        break;
    case ECharacterInfoDataType::ItemSummary:
        m_pItems.reset();
        break;
    case ECharacterInfoDataType::OutfitsAndMounts:
        m_pOutfitsMountsSummonSkins.reset();
        break;
    case ECharacterInfoDataType::StoreSummary:
        m_pStorePurchases.reset();
        break;
    case ECharacterInfoDataType::Inspection:
        m_pInspection.reset();
        break;
    case ECharacterInfoDataType::AccountInfos:
    case ECharacterInfoDataType::Titles:
    case ECharacterInfoDataType::SkillWheel:
        break;
    }
}

void TCharacterInfoStorage::clearAll()
{
    // The loop header has no increment: erase returns the following iterator, while the erased one
    // may no longer be used or advanced.
    for (auto Entry = m_DataCharacters.begin(); Entry != m_DataCharacters.end();) {
        // The account information outlives a clear, and so does whose it is.
        Entry = Entry->first == ECharacterInfoDataType::AccountInfos ? std::next(Entry) : m_DataCharacters.erase(Entry);
    }
    m_pAchievements->clear();
    m_pBaseInformation.reset();
    m_pGeneralStatistics.reset();
    m_pCombatStatistics.reset();
    m_pDeaths.reset();
    m_pKills.reset();
    m_pItems.reset();
    m_pStorePurchases.reset();
    m_pOutfitsMountsSummonSkins.reset();
    m_pInspection.reset();
    m_pTitles.reset();
    m_DeathsCurrentPage = 1;
    m_DeathsNumberOfPages = 1;
    m_KillsCurrentPage = 1;
    m_KillsNumberOfPages = 1;
}

} // namespace zarno::cyclopedia
