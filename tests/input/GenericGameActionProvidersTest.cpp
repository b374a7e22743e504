/*
 * Checks which menu entries are offered for an item, a creature or a player name, and in which
 * order. The fixture fills creature, channel and VIP storages in memory and hands them to the
 * providers, so a test changes a storage first and then asks for actions. The returned action
 * objects are reduced to their type numbers and compared with literal lists. Where the number is
 * not enough, a test casts an action to its concrete class and reads its amount, id or default
 * action. Special appearance ids are global state, set and cleared by the fixture.
 */
#include "appearances/sprites/TAnimationInfo.h"
#include "appearances/TAppearanceType.h"
#include "appearances/instances/TCumulativeObjectAppearanceInstance.h"
#include "appearances/instances/TObjectAppearanceInstance.h"
#include "appearances/TSpecialMeaningAppearanceIds.h"
#include "chat/channels/TChatChannelStorage.h"
#include "chat/TWhiteBlacklist.h"
#include "creatures/TCreature.h"
#include "creatures/TCreatureStorage.h"
#include "creatures/TInspectPlayerGameActionProvider.h"
#include "creatures/TPartyGameActionProvider.h"
#include "creatures/TVipStorage.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/IGameAction.h"
#include "gameactions/actions/chat/TGameActionInvitePlayerToPrivateChatChannel.h"
#include "gameactions/actions/objects/TGameActionMoveObject.h"
#include "gameactions/actions/client/TGameActionShowLenshelp.h"
#include "gameactions/actions/objects/TGameActionSmartClick.h"
#include "chat/TGenericChatGameActionProvider.h"
#include "actionhandlers/handlers/TGenericObjectGameActionProvider.h"
#include "gameactions/contexts/TLocationContainerWithSlotGameActionContext.h"
#include "gameactions/contexts/TLocationWorldMapCoordinateWithStackPositionContext.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>

namespace {

using namespace zarno::input;
using zarno::appearances::TAppearanceType;
using zarno::worldmap::TWorldMapCoordinate;

// Order and duplicates are kept, so comparing the result checks the sequence of the entries as
// well as their presence. Each pointer is dereferenced, so the list must not hold a null action.
std::vector<int> typesOf(const std::vector<std::shared_ptr<IGameAction>>& Actions)
{
    std::vector<int> Types;
    for (const auto& pAction : Actions) {
        Types.push_back(pAction->type());
    }
    return Types;
}

class GenericGameActionProvidersTest : public ::testing::Test
{
protected:
    GenericGameActionProvidersTest()
    {
        // These ids are global, so they have to be set before actions are requested. The
        // destructor puts the default values back, or later tests in the same process would
        // inherit 3500 and 4000.
        zarno::appearances::specialMeaningAppearanceIds.supplyStashId = SupplyStashId;
        zarno::appearances::specialMeaningAppearanceIds.standardRewardChestId = 4000;
    }
    ~GenericGameActionProvidersTest() override { zarno::appearances::specialMeaningAppearanceIds = {}; }

    // Id and initial frame group come first, then the caller's flags, then completeFrameGroups(),
    // whose result is stored. Flags therefore have to be set inside the callback. The returned
    // reference points into m_Types and stays valid as long as the fixture lives.
    const TAppearanceType& type(quint16 Id, const std::function<void(TAppearanceType&)>& Flags)
    {
        TAppearanceType Type;
        Type.id = Id;
        Type.addFrameGroup(zarno::appearances::EFrameGroup::OBJECT_INITIAL, zarno::appearances::TAppearanceTypeSpritesInfo());
        Flags(Type);
        m_Types.push_back(Type.completeFrameGroups());
        return m_Types.back();
    }
    std::shared_ptr<zarno::appearances::TAppearanceInstance> object(
        quint16 Id, const std::function<void(TAppearanceType&)>& Flags)
    {
        return std::make_shared<zarno::appearances::TObjectAppearanceInstance>(
            type(Id, Flags), zarno::appearances::TAnimationInfo {});
    }
    // Pass pOut to get the action objects besides their types; its former contents are replaced,
    // not extended. The two trailing flags of the provider call are fixed to false, so the
    // expected lists hold for that combination.
    std::vector<int> objectActions(const std::shared_ptr<zarno::appearances::TAppearanceInstance>& pInstance,
        const std::shared_ptr<IGameActionContext>& pLocation, std::vector<std::shared_ptr<IGameAction>>* pOut = nullptr)
    {
        std::vector<std::shared_ptr<IGameAction>> Actions;
        ObjectProvider.addObjectActions(Actions, pInstance, pLocation, false, false);
        if (pOut) {
            *pOut = Actions;
        }
        return typesOf(Actions);
    }
    std::vector<int> creatureActions(qint32 Id)
    {
        std::vector<std::shared_ptr<IGameAction>> Actions;
        ObjectProvider.addCreatureActions(Actions, Id);
        return typesOf(Actions);
    }
    // Registers the creature in pCreatures, the storage ObjectProvider was built with, so a later
    // creatureActions(Id) can find it. The returned pointer lets a test go on changing it.
    std::shared_ptr<zarno::creatures::TCreature> creature(qint32 Id, quint8 Type, const QString& Name)
    {
        auto pCreature = pCreatures->createCreature(static_cast<zarno::creatures::TCreatureID>(Id));
        pCreature->setType(Type);
        pCreature->setName(Name);
        return pCreature;
    }

    static constexpr quint16 SupplyStashId = 3500;
    // A deque, because push_back leaves references to its existing elements valid. A vector could
    // move its elements when it grows, and references handed out by type() would dangle.
    std::deque<TAppearanceType> m_Types;
    std::shared_ptr<IGameActionContext> pMapField
        = std::make_shared<TLocationWorldMapCoordinateWithStackPositionContext>(TWorldMapCoordinate(32010, 32020, 7), 1);
    std::shared_ptr<IGameActionContext> pSlot = std::make_shared<TLocationContainerWithSlotGameActionContext>(2, 4);
    // Members are initialised in declaration order: pChatProvider takes pChannels, and
    // ObjectProvider takes pCreatures and pChatProvider. A provider moved above its storages would
    // be given pointers that are not constructed yet.
    std::shared_ptr<zarno::creatures::TCreatureStorage> pCreatures = std::make_shared<zarno::creatures::TCreatureStorage>();
    std::shared_ptr<zarno::chat::TChatChannelStorage> pChannels
        = std::make_shared<zarno::chat::TChatChannelStorage>(5, nullptr);
    // The VIP storage is empty and not kept in a member, so a test that needs VIP entries builds a
    // provider of its own.
    std::shared_ptr<TGenericChatGameActionProvider> pChatProvider = std::make_shared<TGenericChatGameActionProvider>(
        pChannels, std::make_shared<zarno::creatures::TVipStorage>());
    // The party and inspection entries have tests of their own; without a creature storage they offer nothing.
    TGenericObjectGameActionProvider ObjectProvider { pCreatures, pChatProvider,
        std::make_shared<zarno::creatures::TPartyGameActionProvider>(nullptr, nullptr),
        std::make_shared<zarno::creatures::TInspectPlayerGameActionProvider>(nullptr, nullptr), nullptr };
};

// One corpse is asked for in two places, which shows that the location alone changes the menu:
// nine entries on the map, seven in the slot, where lens help and quick loot drop out.
TEST_F(GenericGameActionProvidersTest, UsableCorpseContainerOnTheMap)
{
    const auto pCorpse = object(2000, [](TAppearanceType& Type) {
        Type.container = true;
        Type.corpse = true;
        Type.usable = true;
    });
    std::vector<std::shared_ptr<IGameAction>> Actions;
    EXPECT_EQ(objectActions(pCorpse, pMapField, &Actions),
        (std::vector<int> { GAMEACTION_Look, GAMEACTION_Open, GAMEACTION_OpenInNewWindow,
            GAMEACTION_OpenManageLootContainer, GAMEACTION_MoveObject, GAMEACTION_TargetSelected,
            GAMEACTION_ShowLenshelp, GAMEACTION_QuickLoot, GAMEACTION_SmartClick }));
    // The casts are unchecked and rest on the order compared above: index 4 is the move, 6 the
    // lens help, 8 the smart click.
    EXPECT_EQ(std::static_pointer_cast<TGameActionMoveObject>(Actions[4])->amount(), 1);
    EXPECT_EQ(std::static_pointer_cast<TGameActionShowLenshelp>(Actions[6])->lenshelpId(), 1002);
    // Comparing shared pointers compares addresses, so the smart click must refer to the very
    // action listed at index 2, open in new window, and not to an equal copy.
    EXPECT_EQ(std::static_pointer_cast<TGameActionSmartClick>(Actions[8])->defaultAction(), Actions[2]);

    // In a container slot the default is open, and without flags there is no quick loot.
    Actions.clear();
    EXPECT_EQ(objectActions(pCorpse, pSlot, &Actions),
        (std::vector<int> { GAMEACTION_Look, GAMEACTION_Open, GAMEACTION_OpenInNewWindow,
            GAMEACTION_OpenManageLootContainer, GAMEACTION_MoveObject, GAMEACTION_TargetSelected,
            GAMEACTION_SmartClick }));
    EXPECT_EQ(std::static_pointer_cast<TGameActionSmartClick>(Actions.back())->defaultAction(), Actions[1]);
}

TEST_F(GenericGameActionProvidersTest, ObjectTable)
{
    // Each row sets a few flags on an otherwise default type and lists its complete menu on the
    // map, so an extra entry fails the row just as a missing one does.
    const struct
    {
        const char* name;
        std::function<void(TAppearanceType&)> flags;
        quint16 id;
        std::vector<int> expected;
    } Rows[] = {
        { "the supply stash opens even on the map",
            [](auto& T) {
                // Container and usable are set as for the corpse in the test above, but with the
                // id of the supply stash the menu has no entry for opening in a new window.
                T.container = true;
                T.usable = true;
            },
            SupplyStashId,
            { GAMEACTION_Look, GAMEACTION_Open, GAMEACTION_OpenManageLootContainer, GAMEACTION_MoveObject,
                GAMEACTION_TargetSelected, GAMEACTION_ShowLenshelp, GAMEACTION_SmartClick } },
        { "rotate without a socket", [](auto& T) { T.rotate = true; }, 100,
            { GAMEACTION_Look, GAMEACTION_Use, GAMEACTION_Rotate, GAMEACTION_MoveObject, GAMEACTION_TargetSelected,
                GAMEACTION_SmartClick } },
        { "a socket offers configure before rotate", [](auto& T) { T.showOffSocket = true; }, 101,
            { GAMEACTION_Look, GAMEACTION_Use, GAMEACTION_ConfigureShowOffSocket, GAMEACTION_Rotate,
                GAMEACTION_MoveObject, GAMEACTION_TargetSelected, GAMEACTION_SmartClick } },
        { "multi-use, wrap, report, trade",
            [](auto& T) {
                // With multiUse the menu has UseWith where the other rows without a container have
                // Use. The lensHelpId goes with a ShowLenshelp entry, which those rows lack.
                T.multiUse = true;
                T.wrap = true;
                T.reportable = true;
                T.take = true;
                T.lensHelpId = 1100;
            },
            102,
            { GAMEACTION_Look, GAMEACTION_InspectObject, GAMEACTION_UseWith, GAMEACTION_Wrap,
                GAMEACTION_GetTextForReport, GAMEACTION_PlayerTradeItem, GAMEACTION_MoveObject,
                GAMEACTION_TargetSelected, GAMEACTION_ShowLenshelp, GAMEACTION_SmartClick } },
        { "reward chest gathers all", [](auto& T) { T.unwrap = true; }, 4000,
            { GAMEACTION_Look, GAMEACTION_Use, GAMEACTION_GatherAll, GAMEACTION_Unwrap, GAMEACTION_MoveObject,
                GAMEACTION_TargetSelected, GAMEACTION_SmartClick } },
    };
    // The reward chest row gets GatherAll through its id 4000, set in the fixture; the one flag it
    // sets is unwrap.
    for (const auto& Row : Rows) {
        EXPECT_EQ(objectActions(object(Row.id, Row.flags), pMapField), Row.expected) << Row.name;
    }
}

TEST_F(GenericGameActionProvidersTest, StacksMoveWhole)
{
    const auto& Coins = type(3031, [](auto& T) { T.cumulative = true; T.take = true; });
    std::vector<std::shared_ptr<IGameAction>> Actions;
    objectActions(std::make_shared<zarno::appearances::TCumulativeObjectAppearanceInstance>(
                      Coins, 25, zarno::appearances::TAnimationInfo {}),
        pSlot, &Actions);
    // Searched by type, as the position of the move does not matter here. The assert below has to
    // stop the test when nothing is found, because end() must not be dereferenced. The full count
    // of 25 is expected, where the single corpse above moves with 1.
    const auto Move = std::find_if(
        Actions.begin(), Actions.end(), [](const auto& pAction) { return pAction->type() == GAMEACTION_MoveObject; });
    ASSERT_NE(Move, Actions.end());
    EXPECT_EQ(std::static_pointer_cast<TGameActionMoveObject>(*Move)->amount(), 25);
}

TEST_F(GenericGameActionProvidersTest, DefaultActionOutsideTheTableThrows)
{
    const auto pOdd = object(105, [](auto& T) { T.hasDefaultAction = true; T.defaultAction = 5; });
    // A plain try block instead of EXPECT_THROW, because the message text is compared too. FAIL()
    // returns from the test, so it is reached when the value 5 was accepted without an exception.
    try {
        objectActions(pOdd, pMapField);
        FAIL() << "no exception";
    } catch (const std::logic_error& Error) {
        EXPECT_STREQ(Error.what(), "missing case statement (AppearanceType.defaultAction())");
    }
}

TEST_F(GenericGameActionProvidersTest, CreatureTable)
{
    // All five creatures exist before the first row is asked, so the rows share one state. Type 0
    // stands for the two players, 2 for the two NPCs and 1 for the monster.
    auto pOwn = creature(1, 0, QStringLiteral("Tamsin Vale"));
    pOwn->markAsPlayer();
    pCreatures->setPlayerID(1);
    creature(2, 0, QStringLiteral("Orrin Pell"));
    auto pHireling = creature(3, 2, QStringLiteral("Mirel"));
    // Creatures 3 and 4 share type 2; this flag sets the hireling apart. It gains the outfit,
    // report and name change entries and has no follow.
    pHireling->setNpcSpeechFlag(7);
    creature(4, 2, QStringLiteral("Baker Tobb"));
    creature(5, 1, QStringLiteral("Cave Rat"));
    // As the current target, creature 5 gets StopAttack where the other player gets Attack.
    pCreatures->setAttackTargetID(5);

    const struct
    {
        const char* name;
        qint32 id;
        std::vector<int> expected;
    } Rows[] = {
        { "the own creature: never attacked or followed", 1,
            { GAMEACTION_RequestOutfitsFromServer, GAMEACTION_MountPlayer, GAMEACTION_OpenPreyDialog,
                GAMEACTION_CopyCreatureName, GAMEACTION_TargetSelected, GAMEACTION_LookAtCreature,
                GAMEACTION_SmartClick, GAMEACTION_CreatureEntry } },
        { "another player: attack, follow, chat entries, reports", 2,
            { GAMEACTION_Attack, GAMEACTION_Follow, GAMEACTION_OpenMessageToChatChannel, GAMEACTION_ReportName,
                GAMEACTION_AddNewVip, GAMEACTION_ReportBot, GAMEACTION_CopyCreatureName, GAMEACTION_TargetSelected,
                GAMEACTION_LookAtCreature, GAMEACTION_SmartClick, GAMEACTION_CreatureEntry } },
        { "a hireling: talk, outfit, report, name change", 3,
            { GAMEACTION_StartTalkingToNpc, GAMEACTION_RequestOutfitsFromServer, GAMEACTION_ReportHireling,
                GAMEACTION_BuyHirelingNameOrSexChange, GAMEACTION_CopyCreatureName, GAMEACTION_TargetSelected,
                GAMEACTION_LookAtCreature, GAMEACTION_SmartClick, GAMEACTION_CreatureEntry } },
        { "an NPC: talk and follow", 4,
            { GAMEACTION_StartTalkingToNpc, GAMEACTION_Follow, GAMEACTION_CopyCreatureName, GAMEACTION_TargetSelected,
                GAMEACTION_LookAtCreature, GAMEACTION_SmartClick, GAMEACTION_CreatureEntry } },
        { "the attacked monster: stop attack", 5,
            { GAMEACTION_StopAttack, GAMEACTION_Follow, GAMEACTION_CopyCreatureName, GAMEACTION_TargetSelected,
                GAMEACTION_LookAtCreature, GAMEACTION_SmartClick, GAMEACTION_CreatureEntry } },
        { "unknown: only copy name", 99, { 37 } },
    };
    // Id 99 was not created, so its row covers a failed lookup, which still yields one entry.
    for (const auto& Row : Rows) {
        EXPECT_EQ(creatureActions(Row.id), Row.expected) << Row.name;
    }
}

TEST_F(GenericGameActionProvidersTest, NameActionsFollowChannelIgnoreAndVipState)
{
    std::vector<std::shared_ptr<IGameAction>> Actions;
    pChatProvider->addNameActions(Actions, QStringLiteral("Orrin Pell"));
    // No ignore list: neither ignore nor unignore.
    EXPECT_EQ(typesOf(Actions),
        (std::vector<int> { GAMEACTION_OpenMessageToChatChannel, GAMEACTION_ReportName, GAMEACTION_AddNewVip }));

    // The player's own channel offers the invitation.
    pChannels->openChannelById(17, QStringLiteral("Orrin's"), true, {}, {}, QDateTime());
    auto pVips = std::make_shared<zarno::creatures::TVipStorage>();
    zarno::creatures::TVipData Entry;
    Entry.CharacterID = 12;
    Entry.Name = QStringLiteral("Orrin Pell");
    pVips->setVipData(Entry);
    // Shares pChannels with the fixture's provider and therefore sees channel 17, opened above.
    // Compared with the first result, the channel adds the invitation and the VIP entry takes
    // AddNewVip away.
    TGenericChatGameActionProvider Provider(pChannels, pVips);
    Actions.clear();
    Provider.addNameActions(Actions, QStringLiteral("Orrin Pell"));
    EXPECT_EQ(typesOf(Actions),
        (std::vector<int> {
            GAMEACTION_OpenMessageToChatChannel, GAMEACTION_InvitePlayerToPrivateChatChannel, GAMEACTION_ReportName }));
    EXPECT_EQ(std::static_pointer_cast<TGameActionInvitePlayerToPrivateChatChannel>(Actions[1])->channelId(), 17);

    // An ignored name offers unignore, whatever its letter case; others ignore.
    auto pIgnoreList = std::make_shared<zarno::chat::TWhiteBlacklist>(nullptr);
    pIgnoreList->addBlacklistEntry(QStringLiteral("orrin pell"), false);
    Provider.setIgnoreList(pIgnoreList);
    Actions.clear();
    // Actions are appended, so both calls fill one list: the first four types belong to Orrin
    // Pell, the last five to Orrin. A common beginning is no match: Orrin is neither ignored nor a
    // VIP and gets IgnoreName and AddNewVip.
    Provider.addNameActions(Actions, QStringLiteral("Orrin Pell"));
    Provider.addNameActions(Actions, QStringLiteral("Orrin"));
    EXPECT_EQ(typesOf(Actions),
        (std::vector<int> { GAMEACTION_OpenMessageToChatChannel, GAMEACTION_InvitePlayerToPrivateChatChannel,
            GAMEACTION_ReportName, GAMEACTION_UnignoreName, GAMEACTION_OpenMessageToChatChannel,
            GAMEACTION_InvitePlayerToPrivateChatChannel, GAMEACTION_ReportName, GAMEACTION_IgnoreName,
            GAMEACTION_AddNewVip }));
}

} // namespace
