#pragma once

#include "cyclopedia/characterinfo/ECharacterInfoErrorType.h"
#include "cyclopedia/characterinfo/TAccountInfosStorage.h"
#include "cyclopedia/characterinfo/TAchievementStorage.h"
#include "cyclopedia/characterinfo/TCharacterInfoRecords.h"
#include "cyclopedia/characterinfo/TCharacterTitlesInfoStorage.h"
#include "cyclopedia/characterinfo/TCombatPlayerStatisticsProvider.h"
#include "cyclopedia/characterinfo/TGeneralPlayerStatisticsProvider.h"
#include "cyclopedia/characterinfo/TOutfitsMountsSummonSkinsStorage.h"
#include "cyclopedia/characterinfo/TStorePurchasesStorage.h"
#include "protobuf/ProtocolForward.h"
#include "protocol/types/ECharacterInfoDataType.h"

#include <QObject>

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace zarno::cyclopedia {

// The latest answer of each character information category, kept until it is replaced or cleared, so that the
// character page can show it again without asking the server. One per game session; GUI thread only.
class TCharacterInfoStorage : public QObject
{
    Q_OBJECT

public:
    using TGeneralStatistics = zarno::protobuf::protocol::CharacterInfoGeneralStatistics;
    using TCombatStatistics = zarno::protobuf::protocol::CharacterInfoCombatStatistics;
    using TOutfitsMountsSummonSkins = zarno::protobuf::protocol::CharacterInfoOutfitsMountsSummonSkins;
    using TStorePurchases = zarno::protobuf::protocol::CharacterInfoStorePurchases;
    using TAccountInfos = zarno::protobuf::protocol::CharacterInfoAccountInfos;
    using TTitles = zarno::protobuf::protocol::CharacterInfoTitles;

    TCharacterInfoStorage();
    ~TCharacterInfoStorage() override;

    virtual std::shared_ptr<TAchievementStorage>& achievementStorage() { return m_pAchievements; }
    virtual bool hasData(ECharacterInfoDataType DataType) const;
    // Empty texts and zero numbers while none is stored.
    virtual TCharacterBaseInfo baseInformation() const;
    // The providers and storages below are null while none is stored.
    virtual std::shared_ptr<TGeneralPlayerStatisticsProvider> generalStatistics() const
    {
        return m_pGeneralStatistics;
    }
    virtual std::shared_ptr<TCombatPlayerStatisticsProvider> combatStatistics() const { return m_pCombatStatistics; }
    virtual std::shared_ptr<TStorePurchasesStorage> storePurchases() const { return m_pStorePurchases; }
    virtual std::shared_ptr<TOutfitsMountsSummonSkinsStorage> outfitsMountsSummonSkins() const
    {
        return m_pOutfitsMountsSummonSkins;
    }
    virtual std::vector<TCharacterDeath> recentDeaths() const;
    virtual std::vector<TCharacterKill> recentPvpKills() const;
    virtual std::vector<TItemInformation> itemSummary() const;
    virtual std::vector<TInspectedObject> inspection() const;
    virtual std::shared_ptr<TAccountInfosStorage> accountInfos() const { return m_pAccountInfos; }
    virtual std::shared_ptr<TCharacterTitlesInfoStorage> characterTitles() const { return m_pTitles; }
    // The paged lists' numbers; 1 for every other category.
    virtual int currentPage(ECharacterInfoDataType DataType) const;
    virtual int numberOfPages(ECharacterInfoDataType DataType) const;

    // Each replaces its category and emits infoUpdated with it. A record the client cannot read (an unknown
    // damage type or outfit source) throws std::runtime_error "unhandled enum value" and keeps what was stored.
    virtual void setBaseInformation(TCharacterBaseInfo BaseInformation);
    virtual void setGeneralStatistics(std::unique_ptr<TGeneralStatistics> pStatistics);
    virtual void setCombatStatistics(std::unique_ptr<TCombatStatistics> pStatistics);
    virtual void setRecentDeaths(std::vector<TCharacterDeath> Deaths, int CurrentPage, int NumberOfPages);
    virtual void setRecentPvpKills(std::vector<TCharacterKill> Kills, int CurrentPage, int NumberOfPages);
    virtual void setItemSummary(std::vector<TItemInformation> Items);
    virtual void setStorePurchases(const TStorePurchases& Purchases);
    virtual void setOutfitsMountsSummonSkins(const TOutfitsMountsSummonSkins& Outfits);
    // Shown on the general statistics page, so it announces that category.
    virtual void setAccountInfos(const TAccountInfos& AccountInfos);
    virtual void setInspection(const std::vector<TInspectedObject>& Inspection);
    virtual void setCharacterTitles(const TTitles& Titles);
    virtual void setAchievementsComplete();
    // Neither signals.
    virtual void clearData(ECharacterInfoDataType DataType);
    virtual void clearAll();

    // Answers name no character: the protocol handler tells whose answer it stores or reports now (empty when it
    // cannot tell), and each category remembers whose data it holds.
    void setAnsweringCharacter(std::optional<quint32> CharacterId) { m_AnsweringCharacter = CharacterId; }
    std::optional<quint32> answeringCharacter() const { return m_AnsweringCharacter; }
    // False only when the category holds the data of another character than the one given.
    bool mayHoldDataOf(ECharacterInfoDataType DataType, quint32 CharacterId) const;

Q_SIGNALS:
    void infoUpdated(zarno::cyclopedia::ECharacterInfoDataType DataType);
    void errorReceived(
        zarno::cyclopedia::ECharacterInfoDataType DataType, zarno::cyclopedia::ECharacterInfoErrorType Error);

private:
    // Notes whose data the category now holds, then reports the category the pages show it on.
    void announceStored(ECharacterInfoDataType Stored, ECharacterInfoDataType Reported);

    std::unique_ptr<TCharacterBaseInfo> m_pBaseInformation;
    std::shared_ptr<TAchievementStorage> m_pAchievements;
    std::shared_ptr<TGeneralPlayerStatisticsProvider> m_pGeneralStatistics;
    std::shared_ptr<TCombatPlayerStatisticsProvider> m_pCombatStatistics;
    std::shared_ptr<TStorePurchasesStorage> m_pStorePurchases;
    std::shared_ptr<TOutfitsMountsSummonSkinsStorage> m_pOutfitsMountsSummonSkins;
    std::unique_ptr<std::vector<TCharacterDeath>> m_pDeaths;
    std::unique_ptr<std::vector<TCharacterKill>> m_pKills;
    std::unique_ptr<std::vector<TItemInformation>> m_pItems;
    std::unique_ptr<std::vector<TInspectedObject>> m_pInspection;
    std::shared_ptr<TAccountInfosStorage> m_pAccountInfos;
    std::shared_ptr<TCharacterTitlesInfoStorage> m_pTitles;
    int m_DeathsCurrentPage = 1;
    int m_DeathsNumberOfPages = 1;
    int m_KillsCurrentPage = 1;
    int m_KillsNumberOfPages = 1;
    std::optional<quint32> m_AnsweringCharacter;
    std::map<ECharacterInfoDataType, quint32> m_DataCharacters;
};

} // namespace zarno::cyclopedia
