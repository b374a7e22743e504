#pragma once

#include "cyclopedia/characterinfo/ECharacterInfoErrorType.h"
#include "gamewindow/cyclopedia/ICyclopediaDialogTab.h"
#include "gamewindow/shell/TMessageDialogController.h"
#include "gamewindow/status/TSkillsWidgetEntryUpdater.h"
#include "protocol/types/ECharacterInfoDataType.h"
#include "shared/TQtConnectionManager.h"

#include <QList>

#include <memory>
#include <set>

class QQmlEngine;
class QQuickItem;

namespace zarno::config {
class TClientOptions;
}

namespace zarno::cyclopedia {
class TCharacterInfoStorage;
}

namespace zarno::game {
class IGameSession;
class TPremiumTimeStorage;
} // namespace zarno::game

namespace zarno::input {
class IGameAction;
}

namespace zarno::gamewindow {

class TAccountInfoQmlData;
class TAchievementInfoController;
class TCharacterBaseQmlInfo;
class TCharacterTitlesInfoQmlData;
class TCombatStatsQmlData;
class TItemSummaryModelSortFilterProxy;
class TOutfitMountSummonSkinsListDataModelSortFilterProxy;
class TStorePurchasesQmlData;

// The character information tab of the cyclopedia: asks the server for one category of a character's data at a
// time and shows what the session's character information holds for it. The friends' account search page owns a
// second one for the characters it finds. QML names the type and reads its enumerations.
class TCharacterInfoDialogController : public ICyclopediaDialogTab
{
    Q_OBJECT
    Q_PROPERTY(EDialogCategory dialogCategory READ dialogCategory NOTIFY dialogCategoryChanged)
    Q_PROPERTY(bool dataIsLoading READ dataIsLoading NOTIFY dataIsLoadingChanged)
    Q_PROPERTY(QObject* characterBaseInfo READ characterBaseInfo NOTIFY dataModelChanged)
    Q_PROPERTY(QList<QObject*> characterStatsFirstBlock READ characterStatsFirstBlock NOTIFY dataModelChanged)
    Q_PROPERTY(QList<QObject*> characterStatsSecondBlock READ characterStatsSecondBlock NOTIFY dataModelChanged)
    Q_PROPERTY(QList<QObject*> characterConcoctionsBlock READ characterConcoctionsBlock NOTIFY dataModelChanged)
    Q_PROPERTY(QObject* accountInfos READ accountInfos NOTIFY dataModelChanged)
    Q_PROPERTY(QObject* combatStats READ combatStats NOTIFY dataModelChanged)
    Q_PROPERTY(QList<QObject*> characterDeaths READ characterDeaths NOTIFY dataModelChanged)
    Q_PROPERTY(QList<QObject*> characterKills READ characterKills NOTIFY dataModelChanged)
    Q_PROPERTY(QObject* achievementsController READ achievementsController CONSTANT)
    Q_PROPERTY(QObject* itemSummary READ itemSummary NOTIFY dataModelChanged)
    Q_PROPERTY(QObject* outfitMountModel READ outfitMountModel NOTIFY dataModelChanged)
    Q_PROPERTY(QObject* storePurchases READ storePurchases NOTIFY dataModelChanged)
    Q_PROPERTY(int currentPage READ currentPage NOTIFY dataModelChanged)
    Q_PROPERTY(int numberOfPages READ numberOfPages NOTIFY dataModelChanged)
    Q_PROPERTY(QList<QObject*> inspectPlayerList READ inspectPlayerList NOTIFY dataModelChanged)
    Q_PROPERTY(QObject* titlesInfo READ titlesInfo NOTIFY dataModelChanged)
    Q_PROPERTY(bool clientSettingSmoothFiltering READ clientSettingSmoothFiltering CONSTANT)

public:
    enum EDialogCategory {
        StatsMainMenu = 0,
        BattleMainMenu = 1,
        GeneralStats = 2,
        CombatStats = 3,
        Deaths = 4,
        Kills = 5,
        Achievements = 6,
        Items = 7,
        OutfitsMountsSummonSkins = 8,
        StorePurchases = 9,
        InspectCharacter = 10,
        Titles = 11,
    };
    Q_ENUM(EDialogCategory)

    // Entries asked for per page of the paged categories.
    static constexpr quint32 EntriesPerPage = 23;

    TCharacterInfoDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
        std::shared_ptr<zarno::config::TClientOptions> pClientOptions);
    ~TCharacterInfoDialogController() override;

    // Keeps the session and starts again at the inspection.
    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession) override;
    // The shown category and its page.
    TCyclopediaDialogContext captureContext() const override;
    void setPremiumTimeStorage(std::shared_ptr<zarno::game::TPremiumTimeStorage> pPremiumTimeStorage);
    zarno::cyclopedia::ECharacterInfoDataType currentDataType() const { return m_CurrentDataType; }
    TMessageDialogController& errorDialog() { return m_ErrorDialog; }

    EDialogCategory dialogCategory() const;
    bool dataIsLoading() const;
    QObject* characterBaseInfo() const;
    QList<QObject*> characterStatsFirstBlock() const { return m_StatsFirstBlock; }
    QList<QObject*> characterStatsSecondBlock() const { return m_StatsSecondBlock; }
    QList<QObject*> characterConcoctionsBlock() const { return m_ConcoctionsBlock; }
    QObject* accountInfos() const;
    QObject* combatStats() const;
    QList<QObject*> characterDeaths() const { return m_Deaths; }
    QList<QObject*> characterKills() const { return m_Kills; }
    QObject* achievementsController() const;
    QObject* itemSummary() const;
    QObject* outfitMountModel() const;
    QObject* storePurchases() const;
    int currentPage() const;
    int numberOfPages() const;
    QList<QObject*> inspectPlayerList() const { return m_InspectPlayerList; }
    QObject* titlesInfo() const;
    bool clientSettingSmoothFiltering() const;

    Q_INVOKABLE void setDialogCategory(EDialogCategory Category);
    Q_INVOKABLE void openStoreWithXpBoostCategory();
    Q_INVOKABLE void openBlessingsDialog();
    Q_INVOKABLE void openItemInformation(int TypeID);
    Q_INVOKABLE void previousPaginatedPage();
    Q_INVOKABLE void nextPaginatedPage();
    Q_INVOKABLE void openOutfitDialog(int OutfitID, bool IsOutfit, bool IsMount, bool IsSummonSkin);
    Q_INVOKABLE void resetCharacterTitle();
    Q_INVOKABLE void showContextMenuForCharacterTitleID(uint CharacerTitleId);
    Q_INVOKABLE void openSkillWheelDialog();

    // The character whose data is asked for; 0 is the player's own. Written directly by the account search page.
    quint32 m_CharacterID = 0;

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void dialogCategoryChanged();
    void dataIsLoadingChanged();
    void dataModelChanged();
    void errorLoadingCharacter();
    void noPermissionsToViewCharacter();
    void noPermissionsToInspectCharacter();

public Q_SLOTS:
    // Follows the session's character information from now on and asks for the base information and this
    // category of the character afresh.
    void showDialogTab(zarno::cyclopedia::ECharacterInfoDataType Category);
    void showDialogTab() override;
    void hideDialogTab() override;
    // Shows the context's category and asks for its page; a context of another tab is refused with
    // std::invalid_argument "Invalid cyclopedia context type.".
    void restoreContext(zarno::gamewindow::TCyclopediaDialogContext CyclopediaContext) override;

private Q_SLOTS:
    void onCharacterInfoUpdated(zarno::cyclopedia::ECharacterInfoDataType DataType);
    void onErrorReceived(
        zarno::cyclopedia::ECharacterInfoDataType DataType, zarno::cyclopedia::ECharacterInfoErrorType Error);
    void onErrorMessageOkClicked();

private:
    std::shared_ptr<zarno::cyclopedia::TCharacterInfoStorage> characterInfoStorage() const;
    void changeDataType(zarno::cyclopedia::ECharacterInfoDataType Type, bool Force);
    bool isAnswerForThisCharacter() const;
    // Requests never let a refusal of the request's data type escape: it is logged and nothing is sent.
    void requestPage(zarno::cyclopedia::ECharacterInfoDataType Type, int Page);
    void buildPage(zarno::cyclopedia::ECharacterInfoDataType DataType);
    void buildGeneralStatsPage();
    void buildCombatStatsPage();
    void buildInspectionPage();
    void clearQmlData(const std::set<zarno::cyclopedia::ECharacterInfoDataType>& DataTypes);
    void sendCharacterTitle(quint8 TitleId);

    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_Connections;
    zarno::cyclopedia::ECharacterInfoDataType m_CurrentDataType = zarno::cyclopedia::ECharacterInfoDataType::Inspection;
    TSkillsWidgetEntryUpdater m_SkillsEntryBuilder;
    std::shared_ptr<TAchievementInfoController> m_pAchievementsController;
    // Remembers the error of the message it shows in its request tag.
    TMessageDialogController m_ErrorDialog;
    TCharacterBaseQmlInfo* m_pBaseInfo = nullptr;
    QList<QObject*> m_StatsFirstBlock;
    QList<QObject*> m_StatsSecondBlock;
    QList<QObject*> m_ConcoctionsBlock;
    TAccountInfoQmlData* m_pAccountInfos = nullptr;
    TCombatStatsQmlData* m_pCombatStats = nullptr;
    QList<QObject*> m_Deaths;
    QList<QObject*> m_Kills;
    TItemSummaryModelSortFilterProxy* m_pItemSummary = nullptr;
    TOutfitMountSummonSkinsListDataModelSortFilterProxy* m_pOutfitMountModel = nullptr;
    TStorePurchasesQmlData* m_pStorePurchases = nullptr;
    TCharacterTitlesInfoQmlData* m_pTitlesInfo = nullptr;
    QList<QObject*> m_InspectPlayerList;
};

} // namespace zarno::gamewindow
