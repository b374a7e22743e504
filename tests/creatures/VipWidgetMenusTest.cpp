#include "creatures/TVipStorage.h"
#include "creatures/TVipWidgetGameActionProvider.h"
#include "exivaoptions/TExivaOptionsStorage.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/IGameAction.h"
#include "gameactions/actions/social/TGameActionVip.h"
#include "player/premium/TPremiumTimeStorage.h"
#include "support/TManualClock.h"

#include <gtest/gtest.h>

using zarno::creatures::EVipState;
using zarno::creatures::TVipWidgetGameActionProvider;

namespace {

std::vector<int> vipMenuTypes(const TVipWidgetGameActionProvider::TGameActions& Actions)
{
    std::vector<int> Types;
    for (const auto& pAction : Actions)
        Types.push_back(pAction->type());
    return Types;
}

class VipWidgetMenus : public ::testing::Test
{
protected:
    VipWidgetMenus()
    {
        zarno::creatures::TVipData Online;
        Online.CharacterID = 4;
        Online.Name = QStringLiteral("Brenna Voss");
        Online.State = EVipState::InitialLogin;
        pVips->setVipData(Online);
        zarno::creatures::TVipData Offline = Online;
        Offline.CharacterID = 5;
        Offline.Name = QStringLiteral("Orrin Pell");
        Offline.State = EVipState::Offline;
        pVips->setVipData(Offline);
        pVips->setGroups({ { 1, QStringLiteral("Guild"), false }, { 2, QStringLiteral("Traders"), true } }, 3);
        pExiva->addToCharacterWhitelist({ QStringLiteral("Orrin Pell") });
    }

    void givePremium(bool Premium)
    {
        auto pPremium
            = std::make_shared<zarno::game::TPremiumTimeStorage>(std::make_shared<testsupport::TManualClock>());
        pPremium->setPremiumTime(Premium, 0);
        Provider.setPremiumStatusProvider(pPremium);
    }

    std::shared_ptr<zarno::creatures::TVipStorage> pVips = std::make_shared<zarno::creatures::TVipStorage>();
    std::shared_ptr<zarno::exivaoptions::TExivaOptionsStorage> pExiva
        = std::make_shared<zarno::exivaoptions::TExivaOptionsStorage>();
    TVipWidgetGameActionProvider Provider { pVips, pExiva };
};

const std::vector<int> WidgetMenu { zarno::input::GAMEACTION_ContextMenu, zarno::input::GAMEACTION_OpenAddVipDialog,
    zarno::input::GAMEACTION_SortVipByName, zarno::input::GAMEACTION_SortVipByIcon,
    zarno::input::GAMEACTION_SortVipByStatus, zarno::input::GAMEACTION_HideOfflineVips,
    zarno::input::GAMEACTION_HideVipGroups };

TEST_F(VipWidgetMenus, TheWidgetMenuOffersTheToggleThatChangesEachSetting)
{
    struct TCase
    {
        bool offlineHidden;
        bool groupsHidden;
        std::vector<int> expected;
    };
    const std::vector<TCase> Cases {
        { false, false, WidgetMenu },
        { true, false,
            { zarno::input::GAMEACTION_ContextMenu, zarno::input::GAMEACTION_OpenAddVipDialog,
                zarno::input::GAMEACTION_SortVipByName, zarno::input::GAMEACTION_SortVipByIcon,
                zarno::input::GAMEACTION_SortVipByStatus, zarno::input::GAMEACTION_ShowOfflineVips,
                zarno::input::GAMEACTION_HideVipGroups } },
        { false, true,
            { zarno::input::GAMEACTION_ContextMenu, zarno::input::GAMEACTION_OpenAddVipDialog,
                zarno::input::GAMEACTION_SortVipByName, zarno::input::GAMEACTION_SortVipByIcon,
                zarno::input::GAMEACTION_SortVipByStatus, zarno::input::GAMEACTION_HideOfflineVips,
                zarno::input::GAMEACTION_ShowVipGroups } },
        { true, true,
            { zarno::input::GAMEACTION_ContextMenu, zarno::input::GAMEACTION_OpenAddVipDialog,
                zarno::input::GAMEACTION_SortVipByName, zarno::input::GAMEACTION_SortVipByIcon,
                zarno::input::GAMEACTION_SortVipByStatus, zarno::input::GAMEACTION_ShowOfflineVips,
                zarno::input::GAMEACTION_ShowVipGroups } },
    };
    for (const TCase& Case : Cases) {
        EXPECT_EQ(vipMenuTypes(Provider.getWidgetGameActions(Case.offlineHidden, Case.groupsHidden)), Case.expected)
            << Case.offlineHidden << Case.groupsHidden;
    }
}

TEST_F(VipWidgetMenus, GroupEntriesNeedPremiumAndAnEditableGroup)
{
    EXPECT_TRUE(Provider.getVipGroupGameActions(QStringLiteral("Traders")).empty());
    givePremium(false);
    EXPECT_TRUE(Provider.getVipGroupGameActions(QStringLiteral("Traders")).empty());

    givePremium(true);
    EXPECT_EQ(vipMenuTypes(Provider.getVipGroupGameActions(QStringLiteral("Traders"))),
        (std::vector<int> { zarno::input::GAMEACTION_OpenAddVipGroupDialog, zarno::input::GAMEACTION_RemoveVipGroup,
            zarno::input::GAMEACTION_OpenEditVipGroupDialog }));
    EXPECT_EQ(vipMenuTypes(Provider.getVipGroupGameActions(QStringLiteral("Guild"))),
        std::vector<int> { zarno::input::GAMEACTION_OpenAddVipGroupDialog });
    EXPECT_EQ(vipMenuTypes(Provider.getVipGroupGameActions(QString())),
        std::vector<int> { zarno::input::GAMEACTION_OpenAddVipGroupDialog });
}

TEST_F(VipWidgetMenus, AnEntryMenuFollowsTheWidgetMenuAndTheEntrysState)
{
    struct TCase
    {
        const char* name;
        QString vipName;
        std::vector<int> entryPart;
    };
    const std::vector<TCase> Cases {
        { "offline entry", QStringLiteral("Orrin Pell"),
            { zarno::input::GAMEACTION_CopyCreatureNameToClipboard, zarno::input::GAMEACTION_RemoveVip,
                zarno::input::GAMEACTION_OpenEditVipDialog, zarno::input::GAMEACTION_ReportName } },
        { "entry reported as logged in", QStringLiteral("Brenna Voss"),
            { zarno::input::GAMEACTION_CopyCreatureNameToClipboard, zarno::input::GAMEACTION_RemoveVip,
                zarno::input::GAMEACTION_OpenEditVipDialog, zarno::input::GAMEACTION_OpenMessageToChatChannel,
                zarno::input::GAMEACTION_ReportName } },
        { "no entry", QString(), {} },
    };
    for (const TCase& Case : Cases) {
        std::vector<int> Expected = WidgetMenu;
        Expected.insert(Expected.end(), Case.entryPart.begin(), Case.entryPart.end());
        EXPECT_EQ(
            vipMenuTypes(Provider.getVipGameActions(Case.vipName, QStringLiteral("Traders"), false, false)), Expected)
            << Case.name;
    }
}

TEST_F(VipWidgetMenus, TheExivaWhitelistEntryIsOfferedOnlyOnOptionalPvpWorlds)
{
    struct TCase
    {
        qint32 worldType;
        QString vipName;
        int expectedLast;
    };
    const std::vector<TCase> Cases {
        { 1, QStringLiteral("Orrin Pell"), 261 },
        { 1, QStringLiteral("Brenna Voss"), 260 },
        { 0, QStringLiteral("Orrin Pell"), 149 },
        { 2, QStringLiteral("Brenna Voss"), 149 },
        { -1, QStringLiteral("Orrin Pell"), 149 },
    };
    for (const TCase& Case : Cases) {
        Provider.setWorldType(Case.worldType);
        const auto Actions = Provider.getVipGameActions(Case.vipName, QString(), false, false);
        ASSERT_FALSE(Actions.empty());
        EXPECT_EQ(Actions.back()->type(), Case.expectedLast) << Case.worldType << " " << Case.vipName.toStdString();
        if (Case.expectedLast >= 260) {
            const auto* pVip = dynamic_cast<const zarno::input::TGameActionVip*>(Actions.back().get());
            ASSERT_NE(pVip, nullptr);
            EXPECT_EQ(pVip->name(), Case.vipName);
        }
    }
}

} // namespace
