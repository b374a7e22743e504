/*
 * Runs quick-loot actions through the real action handler and protocol handler and records what
 * comes out. An action becomes either a message for the server, caught from the protocol handler's
 * signals, or another action published by the action handler. Both handlers and the character
 * configuration share one black- and whitelist, and that list is sent only once the configuration
 * counts as loaded. The last test goes the other way and feeds a server message into the container
 * storage.
 */
#include "config/EClientOption.h"
#include "characterconfiguration/TCharacterConfigurationManager.h"
#include "config/TClientOptions.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/chat/TGameActionToggleBlackWhitelistStatus.h"
#include "gameactions/actions/client/TGameActionSetStatusLine.h"
#include "gameactions/actions/objects/TGameActionClearLootContainer.h"
#include "gameactions/actions/objects/TGameActionQuickLoot.h"
#include "gameactions/actions/objects/TGameActionSelectObtainContainer.h"
#include "gameactions/actions/objects/TGameActionSetLootContainerFallback.h"
#include "gameactions/contexts/TGameActionContextHelper.h"
#include "gameactions/contexts/TLocationContainerWithSlotGameActionContext.h"
#include "gameactions/contexts/TLocationWorldMapCoordinateWithStackPositionContext.h"
#include "gameactions/contexts/TObjectApperanceTypeGameActionContext.h"
#include "protobuf/gameclient_features.pb.h"
#include "protobuf/gameserver_features.pb.h"
#include "protobuf/payload_chat_market.pb.h"
#include "quickloot/TManagedContainerStorage.h"
#include "quickloot/TManagedContainersProtocolMessageHandler.h"
#include "quickloot/TQuickLootBlackWhitelistStorage.h"
#include "quickloot/TQuickLootGameActionHandler.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <vector>

namespace {

namespace protocol = zarno::protobuf::protocol;
using namespace zarno::input;
using zarno::appearances::EObjectCategory;

// A character configuration whose load state the test decides; it holds only the quick-loot list.
class TLoadableConfiguration : public zarno::config::TCharacterConfigurationManager
{
public:
    // The base class takes its sixteen parts by position, and the list is the tenth. If a
    // parameter is added or moved there, this call has to follow; the nulls stand for the parts
    // these tests do without.
    explicit TLoadableConfiguration(std::shared_ptr<zarno::quickloot::TQuickLootBlackWhitelistStorage> pList)
        : TCharacterConfigurationManager(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
            nullptr, std::move(pList), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr)
    {
    }
    // Replaces the base class's answer, so a test can also set the flag directly, without the
    // signal that finishLoad emits.
    bool isConfigurationLoaded() const override { return loaded; }
    void finishLoad()
    {
        // The flag is set before the signal, because directly connected slots run inside the emit
        // and have to see the configuration as loaded.
        loaded = true;
        Q_EMIT configurationLoadedForCharacter();
    }

    bool loaded = false;
};

class QuickLootTest : public ::testing::Test
{
protected:
    QuickLootTest()
    {
        // These connections have no context object, so the lambdas run directly inside the emit
        // and the records are complete when handleGameAction returns. Messages are copied, as the
        // reference does not outlive the signal.
        QObject::connect(m_pProtocol.get(), &zarno::quickloot::TManagedContainersProtocolMessageHandler::sendQuickLoot,
            [this](const protocol::GameclientMessageQuickLoot& Message) { m_QuickLoots.push_back(Message); });
        QObject::connect(m_pProtocol.get(),
            &zarno::quickloot::TManagedContainersProtocolMessageHandler::sendManagedContainer,
            [this](const protocol::GameclientMessageManagedContainer& Message) { m_Managed.push_back(Message); });
        QObject::connect(m_pProtocol.get(),
            &zarno::quickloot::TManagedContainersProtocolMessageHandler::sendQuickLootBlackWhitelist,
            [this](const protocol::GameclientMessageQuickLootBlackWhitelist& Message) { m_Lists.push_back(Message); });
        QObject::connect(&m_Handler, &zarno::quickloot::TQuickLootGameActionHandler::publishGameAction,
            [this](const std::shared_ptr<IGameAction>& pAction) { m_Published.push_back(pAction); });
    }

    // The order of the members matters from here on: the configuration needs the list, the
    // protocol handler needs the storage, the configuration and the list, and the action handler
    // needs the protocol handler, the list and the options.
    std::shared_ptr<zarno::quickloot::TQuickLootBlackWhitelistStorage> m_pList
        = std::make_shared<zarno::quickloot::TQuickLootBlackWhitelistStorage>();
    std::shared_ptr<TLoadableConfiguration> m_pConfiguration = std::make_shared<TLoadableConfiguration>(m_pList);
    std::shared_ptr<zarno::quickloot::TManagedContainerStorage> m_pStorage
        = std::make_shared<zarno::quickloot::TManagedContainerStorage>();
    std::shared_ptr<zarno::config::TClientOptions> m_pOptions = std::make_shared<zarno::config::TClientOptions>();
    std::shared_ptr<zarno::quickloot::TManagedContainersProtocolMessageHandler> m_pProtocol
        = std::make_shared<zarno::quickloot::TManagedContainersProtocolMessageHandler>(
            m_pStorage, m_pConfiguration, m_pList, std::make_shared<zarno::protocol::TGameActionContextHelper>());
    zarno::quickloot::TQuickLootGameActionHandler m_Handler { m_pProtocol, m_pList, m_pOptions };
    std::vector<protocol::GameclientMessageQuickLoot> m_QuickLoots;
    std::vector<protocol::GameclientMessageManagedContainer> m_Managed;
    std::vector<protocol::GameclientMessageQuickLootBlackWhitelist> m_Lists;
    std::vector<std::shared_ptr<IGameAction>> m_Published;
};

// Looting all corpses needs both the option and a location on the map. The option alone has no
// effect on a container slot.
TEST_F(QuickLootTest, AllCorpsesFollowsTheOptionOnlyOnAMapField)
{
    const auto pObject = std::make_shared<TObjectApperanceTypeGameActionContext>(4051);
    const auto pMapField = std::make_shared<TLocationWorldMapCoordinateWithStackPositionContext>(
        zarno::worldmap::TWorldMapCoordinate { 1000, 1001, 7 }, 2);
    const auto pSlot = std::make_shared<TLocationContainerWithSlotGameActionContext>(3, 4, true);
    struct TRow
    {
        const char* name;
        std::shared_ptr<IGameActionContext> location;
        bool option;
        bool expected;
    };
    const std::vector<TRow> Rows { { "slot, option on", pSlot, true, false },
        { "map field, option on", pMapField, true, true }, { "map field, option off", pMapField, false, false } };
    for (const auto& Row : Rows) {
        m_pOptions->setBoolOption(zarno::config::quickLootAllCorpsesOnCoordinateEnabled, Row.option);
        // Each row looks at its own message only, so the one from the row before is dropped.
        m_QuickLoots.clear();
        m_Handler.handleGameAction(std::make_shared<TGameActionQuickLoot>(Row.location, pObject));
        ASSERT_EQ(m_QuickLoots.size(), 1u) << Row.name;
        // The field is written even when it is false, so presence and value are checked
        // separately. The position is there for both kinds of location.
        EXPECT_TRUE(m_QuickLoots[0].has_all_on_field()) << Row.name;
        EXPECT_EQ(m_QuickLoots[0].all_on_field(), Row.expected) << Row.name;
        EXPECT_EQ(m_QuickLoots[0].object().type_id(), 4051u) << Row.name;
        EXPECT_TRUE(m_QuickLoots[0].has_position()) << Row.name;
    }
}

// Optional fields that do not belong to an action stay unset and are not sent with default values,
// which is why the has_ functions are checked.
TEST_F(QuickLootTest, ContainerActionsCarryOnlyTheirFields)
{
    m_Handler.handleGameAction(std::make_shared<TGameActionClearLootContainer>(5));
    m_Handler.handleGameAction(std::make_shared<TGameActionSetLootContainerFallback>(true));
    m_Handler.handleGameAction(std::make_shared<TGameActionSelectObtainContainer>(31,
        std::make_shared<TLocationContainerWithSlotGameActionContext>(2, 1),
        std::make_shared<TObjectApperanceTypeGameActionContext>(2854)));
    // One message for each action, in the order of the calls; the indexes below rely on it.
    ASSERT_EQ(m_Managed.size(), 3u);
    EXPECT_EQ(m_Managed[0].action(), protocol::LOOT_CONTAINER_CLEAR);
    // The category number 5 of the action arrives as CATEGORY_DECORATION; below, 31 arrives as
    // CATEGORY_DEFAULT.
    EXPECT_EQ(m_Managed[0].category(), protocol::CATEGORY_DECORATION);
    EXPECT_FALSE(m_Managed[0].has_object() || m_Managed[0].has_position() || m_Managed[0].has_fallback());
    EXPECT_EQ(m_Managed[1].action(), protocol::LOOT_CONTAINER_FALLBACK);
    EXPECT_TRUE(m_Managed[1].has_fallback() && m_Managed[1].fallback());
    EXPECT_FALSE(m_Managed[1].has_category());
    EXPECT_EQ(m_Managed[2].action(), protocol::OBTAIN_CONTAINER_SELECT);
    EXPECT_EQ(m_Managed[2].category(), protocol::CATEGORY_DEFAULT);
    EXPECT_EQ(m_Managed[2].object().type_id(), 2854u);
    EXPECT_TRUE(m_Managed[2].has_position());
}

TEST_F(QuickLootTest, AFullListPostsTheStatusLineAndSendsNothing)
{
    // Set without the load signal. With the configuration loaded, a successful add would be sent,
    // so the empty record below really shows the refusal.
    m_pConfiguration->loaded = true;
    // 500 entries are accepted and fill the list. 3031 is not among them, so adding it would need
    // a 501st place.
    for (quint16 Id = 1; Id <= 500; ++Id)
        ASSERT_TRUE(m_pList->add(Id));
    // Drops whatever was sent while the list was filled.
    m_Lists.clear();
    m_Handler.handleGameAction(
        std::make_shared<TGameActionToggleBlackWhitelistStatus>(GAMEACTION_AddToBlackWhitelist, 3031));
    EXPECT_TRUE(m_Lists.empty());
    ASSERT_EQ(m_Published.size(), 1u);
    // Published actions arrive as the interface type, so the cast checks the class before its text
    // is read.
    const auto* pStatus = dynamic_cast<const TGameActionSetStatusLine*>(m_Published[0].get());
    ASSERT_NE(pStatus, nullptr);
    // qtTrId gives the identifier itself when no translation is installed, so the comparison holds
    // with or without one.
    EXPECT_EQ(pStatus->text(), qtTrId("iteminfo_maximum_number_of_blacklisted_items"));
    EXPECT_FALSE(m_pList->contains(3031));
}

TEST_F(QuickLootTest, TheActiveListGoesOutAfterALoadAndAfterEachUserChange)
{
    m_pList->add(3031);
    EXPECT_TRUE(m_Lists.empty()) << "nothing is sent before a character's configuration is loaded";

    // Empties the list again, so that the load below has nothing in it to send.
    m_pList->remove(3031);
    m_pConfiguration->finishLoad();
    ASSERT_EQ(m_Lists.size(), 1u) << "an empty list is sent too";
    // The mode was not set before this point, so a new list starts as a blacklist.
    EXPECT_EQ(m_Lists[0].list_type(), protocol::LOOT_LIST_TYPE_BLACKLIST);
    EXPECT_EQ(m_Lists[0].type_ids_size(), 0);

    m_pList->setListMode(zarno::quickloot::TQuickLootBlackWhitelistStorage::Whitelist);
    m_Handler.handleGameAction(
        std::make_shared<TGameActionToggleBlackWhitelistStatus>(GAMEACTION_AddToBlackWhitelist, 3035));
    m_Handler.handleGameAction(
        std::make_shared<TGameActionToggleBlackWhitelistStatus>(GAMEACTION_RemoveFromBlackWhitelist, 3035));
    // One message from the load, one from the add and one from the remove. That leaves none for
    // setListMode: the new mode shows only with the next change, in the second message.
    ASSERT_EQ(m_Lists.size(), 3u);
    EXPECT_EQ(m_Lists[1].list_type(), protocol::LOOT_LIST_TYPE_WHITELIST);
    ASSERT_EQ(m_Lists[1].type_ids_size(), 1);
    EXPECT_EQ(m_Lists[1].type_ids(0), 3035u);
    EXPECT_EQ(m_Lists[2].type_ids_size(), 0);
}

TEST_F(QuickLootTest, AnUnknownListModeIsRefused)
{
    // The configuration is not loaded here, so the mode is checked whether or not a list could be
    // sent. The exception comes before any message is emitted.
    EXPECT_THROW(m_pProtocol->sendBlackWhitelist(2, {}), std::runtime_error);
    EXPECT_TRUE(m_Lists.empty());
}

TEST_F(QuickLootTest, TheServersContainersFillTheStorage)
{
    QSignalSpy Updated(m_pStorage.get(), &zarno::quickloot::TManagedContainerStorage::managedContainersUpdated);
    QSignalSpy Fallback(
        m_pStorage.get(), &zarno::quickloot::TManagedContainerStorage::useMainBackpackAsFallbackChanged);
    protocol::GameserverMessageUpdateManagedContainers Message;
    Message.set_use_main_backpack_as_fallback(false);
    auto* pFirst = Message.add_containers();
    pFirst->set_category(protocol::CATEGORY_RUNES);
    pFirst->set_loot_container_id(2854);
    pFirst->set_obtain_container_id(0);
    // A later entry of the same category wins; identifiers are cut to 16 bits.
    auto* pSecond = Message.add_containers();
    pSecond->set_category(protocol::CATEGORY_RUNES);
    // 0x10000 + 2853 = 68389 does not fit 16 bits and is stored as 2853.
    pSecond->set_loot_container_id(0x10000 + 2853);
    pSecond->set_obtain_container_id(23721);

    // The same message twice, to tell the two signals apart: unchanged containers are announced
    // once, while the fallback is announced for each message even though it stays false.
    m_pProtocol->handleUpdateManagedContainersMessage(Message);
    m_pProtocol->handleUpdateManagedContainersMessage(Message);

    const auto Containers = m_pStorage->managedContainers();
    ASSERT_EQ(Containers.size(), 1u);
    // Both identifiers come from the second entry; nothing of the first, 2854 and 0, is merged in.
    EXPECT_EQ(Containers.at(EObjectCategory::RUNES), std::make_pair(quint16(2853), quint16(23721)));
    EXPECT_FALSE(m_pStorage->useMainBackpackAsFallback());
    EXPECT_EQ(Updated.count(), 1);
    EXPECT_EQ(Fallback.count(), 2);
}

} // namespace
