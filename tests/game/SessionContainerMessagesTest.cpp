/*
 * Plays the server towards a session without a connection: the tests emit the message queue's
 * received signals and read the outcome from the session's storages, from signals of the container
 * handler and from the client messages caught on their way out. The checks follow each emit
 * directly, with no event loop run in between, so the handlers have to act inside the emit. State
 * builds up within a test, because a message works on what the earlier ones left, and the order of
 * the emits is therefore part of the expected values. GoogleTest builds the fixture anew for each
 * test, so no container, count or sent message carries over to the next one.
 */
#include "assetgen/TAppearancesFileBuilder.h"
#include "appearances/TAppearanceType.h"
#include "appearances/TAppearancesManager.h"
#include "appearances/instances/TAppearanceInstance.h"
#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "container/TContainer.h"
#include "container/TContainerProtocolMessageHandler.h"
#include "container/TContainerStorage.h"
#include "container/TDepotSearchDetailListStorage.h"
#include "container/TInventoryContainer.h"
#include "container/TObjectAppearanceInstanceInfoStorage.h"
#include "container/TObjectCountStorage.h"
#include "container/TStashStorage.h"
#include "game/session/TGameserverGameSession.h"
#include "game/session/TGameserverGameSessionMetaInfo.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/IGameAction.h"
#include "protobuf/gameclient_envelope.pb.h"
#include "protobuf/gameclient_market_store.pb.h"
#include "protobuf/gameclient_objects_trade.pb.h"
#include "protobuf/gameserver_container_trade_social.pb.h"
#include "protobuf/gameserver_cyclopedia_rewards.pb.h"
#include "protobuf/gameserver_market_store.pb.h"
#include "protobuf/gameserver_progression.pb.h"
#include "protobuf/gameserver_session.pb.h"
#include "protobuf/map_base.pb.h"
#include "protocol/TProtocolMessageQueue.h"
#include "support/livesession/TLiveGameSession.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <functional>
#include <memory>
#include <tuple>
#include <vector>

using assetgen::TAppearancesFileBuilder;
using testsupport::TLiveGameSession;
using zarno::container::TContainerProtocolMessageHandler;
using zarno::container::TContainerStorage;
using zarno::container::TObjectCountKey;
using zarno::container::TObjectCountStorage;
using zarno::protobuf::protocol::GameclientMessage;
using zarno::protocol::TProtocolMessageQueue;
namespace containerwire = zarno::protobuf::protocol;

namespace {

// A live session that is never connected: the queue's received signals stand for the server, and what the handlers
// send is taken from the queue on its way to the connection.
class SessionContainerMessagesTest : public ::testing::Test
{
protected:
    // The factory is built from the loaded appearances and the session gets both, so an object id
    // in a message resolves against the same standard appearances that the tests name through
    // TAppearancesFileBuilder.
    SessionContainerMessagesTest()
        : m_pAppearancesManager(TAppearancesFileBuilder::standard().load())
        , m_pFactory(std::make_shared<zarno::appearances::TAppearanceInstanceFactory>(m_pAppearancesManager))
        , m_pSession(TLiveGameSession({ nullptr, nullptr, m_pAppearancesManager, m_pFactory, nullptr }).pSession)
    {
        m_pSession->initialize(
            TLiveGameSession::description({ QStringLiteral("Ysolde Marrow"), QStringLiteral("Fennreach") }));
        // A plain pointer into the session; it stays usable because m_pSession is held for the
        // whole test.
        m_pQueue = m_pSession->getProtocolMessageQueue().get();
        m_pHandler = m_pSession->getContainerProtocolMessageHandler();
        m_pContainers = m_pSession->getContainerStorage();
        // Connected after initialize, so m_Sent starts with what the test itself causes. The list
        // is not cleared during a test, and the sizes checked later count everything since this
        // point.
        QObject::connect(m_pQueue, &TProtocolMessageQueue::clientMessageReadyToProcess,
            [this](const std::shared_ptr<GameclientMessage>& pMessage) { m_Sent.push_back(pMessage); });
    }

    // The payloads of one kind among the client messages sent so far.
    template <typename TPayload> std::vector<TPayload> sent() const
    {
        // Each payload type carries its own extension identifier named payload, which serves both
        // as the filter and as the key to read it. The result holds copies in the order of
        // sending, so an index into it is the number of the request.
        std::vector<TPayload> Payloads;
        for (const auto& pMessage : m_Sent) {
            if (pMessage->HasExtension(TPayload::payload)) {
                Payloads.push_back(pMessage->GetExtension(TPayload::payload));
            }
        }
        return Payloads;
    }

    // A paged backpack of 20 slots on its last page (objects 40 to 44), showing two objects, with two filters.
    static containerwire::GameserverMessageContainer backpackMessage(quint32 ContainerId)
    {
        // The numbers are chosen to land on a partly filled last page: 45 objects at 20 a page
        // give pages starting at 0, 20 and 40, and the first index 40 selects the third. The total
        // is sent separately from the objects, so two shown objects against a total of 45 is
        // accepted as it stands.
        containerwire::GameserverMessageContainer Message;
        Message.set_container_id(ContainerId);
        Message.mutable_container_object()->set_id(TAppearancesFileBuilder::ContainerObject);
        Message.set_name("moss satchel");
        Message.set_number_of_slots(20);
        Message.set_has_parent(true);
        Message.set_is_updatable(true);
        Message.set_has_pages(true);
        Message.set_total_object_count(45);
        Message.set_first_index(40);
        Message.add_objects()->set_id(TAppearancesFileBuilder::PlainObject);
        Message.add_objects()->set_id(TAppearancesFileBuilder::UpgradeableObject);
        Message.set_active_filter(2);
        // Id 2 comes twice with different names, which shows what a repeated filter id does. Only
        // the first entry spells out the pair type; the others convert to it.
        for (const auto& [Id, Name] : { std::pair { 2u, "all" }, { 5u, "runes" }, { 2u, "everything" } }) {
            auto* pOption = Message.add_filter_options();
            pOption->set_id(Id);
            pOption->set_name(Name);
        }
        return Message;
    }

    // Members are initialised in the order of declaration, not in that of the constructor's list:
    // the manager must come before the factory, and both before the session that is built from
    // them.
    std::shared_ptr<zarno::appearances::TAppearancesManager> m_pAppearancesManager;
    std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> m_pFactory;
    std::shared_ptr<zarno::game::TGameserverGameSession> m_pSession;
    TProtocolMessageQueue* m_pQueue = nullptr;
    std::shared_ptr<TContainerProtocolMessageHandler> m_pHandler;
    std::shared_ptr<TContainerStorage> m_pContainers;
    std::vector<std::shared_ptr<GameclientMessage>> m_Sent;
};

} // namespace

// Follows one container from opening to closing. One event log spans the whole test, so a missing
// or surplus storage signal at any step shows up in the final comparison.
TEST_F(SessionContainerMessagesTest, AContainerMessageOpensTheContainerAndObjectMessagesChangeIt)
{
    // Both signals write into one list, which also fixes their order relative to each other. The
    // second number of an update is the flag for a newly opened container, 1 or 0.
    std::vector<QString> Events;
    QObject::connect(m_pContainers.get(), &TContainerStorage::containerUpdated,
        [&Events](quint8 Id, bool IsNew) { Events.push_back(QStringLiteral("updated %1 %2").arg(Id).arg(IsNew)); });
    QObject::connect(m_pContainers.get(), &TContainerStorage::containerRemoved,
        [&Events](quint8 Id) { Events.push_back(QStringLiteral("removed %1").arg(Id)); });

    // Has to come after the two connections above, or the first "updated 3 1" would be missed.
    Q_EMIT m_pQueue->receivedContainerMessage(backpackMessage(3));
    const auto pContainer = m_pContainers->container(3);
    ASSERT_NE(pContainer, nullptr);
    // The caption is the sent name "moss satchel" with each word capitalised.
    EXPECT_EQ(pContainer->caption(), QStringLiteral("Moss Satchel"));
    ASSERT_NE(pContainer->containerObject(), nullptr);
    EXPECT_EQ(pContainer->containerObject()->appearanceType().id, TAppearancesFileBuilder::ContainerObject);
    EXPECT_EQ(pContainer->capacity(), 20u);
    EXPECT_TRUE(pContainer->hasParent());
    EXPECT_FALSE(pContainer->isSearchable());
    EXPECT_TRUE(pContainer->isUpdatable());
    // 45 objects over 20 slots round up to 3 pages, and the first index 40 divided by 20 is 2 full
    // pages before this one, so the current page is 3, counted from 1.
    EXPECT_EQ(pContainer->numberOfPages(), 3u);
    EXPECT_EQ(pContainer->currentPage(), 3u);
    ASSERT_EQ(pContainer->numberOfShownObjects(), 2u);
    // Objects are addressed by their index in the whole container, not on the page: 41 minus the
    // first index 40 is position 1, the second object shown.
    EXPECT_EQ(pContainer->object(41)->appearanceType().id, TAppearancesFileBuilder::UpgradeableObject);
    // Of the two names sent for filter 2 the first, "all", is kept and "everything" is dropped.
    EXPECT_EQ(*pContainer->filterOptions(),
        (zarno::container::TContainer::TFilterOptions {
            { 2, QStringLiteral("all") }, { 5, QStringLiteral("runes") } }));
    EXPECT_EQ(pContainer->currentFilter(), 2u);

    // Slots in these messages count through the whole container too. Slot 40 is the first position
    // of the shown page, so the new object goes in front of the two already there.
    containerwire::GameserverMessageCreateInContainer Create;
    Create.set_container_id(3);
    Create.set_slot(40);
    Create.mutable_object()->set_id(TAppearancesFileBuilder::CumulativeObject);
    // Slot 0 lies on the first page while the third is shown. The message carries no object, since
    // nothing of it would be displayed here.
    containerwire::GameserverMessageCreateInContainer CreateElsewhere;
    CreateElsewhere.set_container_id(3);
    CreateElsewhere.set_slot(0);
    containerwire::GameserverMessageChangeInContainer Change;
    Change.set_container_id(3);
    // 42 minus 40 is position 2, which is the upgradeable object only because the create at slot
    // 40 has pushed it back by one.
    Change.set_slot(42);
    Change.mutable_object()->set_id(TAppearancesFileBuilder::PlainObject);
    containerwire::GameserverMessageDeleteInContainer Delete;
    Delete.set_container_id(3);
    Delete.set_slot(40);
    // The object sent along with a delete is not the one removed: it is the one that fills the
    // place freed at the end of the page when the rest move up.
    Delete.mutable_object()->set_id(TAppearancesFileBuilder::LiquidPool);
    // One step of the sequence, with the total and the shown type ids expected after it. The steps
    // share one container, so a row is right only in its place: moving or removing one changes the
    // expectations of those below it.
    struct TCase
    {
        const char* pWhat;
        std::function<void()> Receive;
        quint32 Total;
        std::vector<quint16> Shown;
    };
    const quint16 Plain = TAppearancesFileBuilder::PlainObject;
    const quint16 Stack = TAppearancesFileBuilder::CumulativeObject;
    const quint16 Upgradeable = TAppearancesFileBuilder::UpgradeableObject;
    const std::vector<TCase> Cases = {
        { "a new object on the page", [&] { Q_EMIT m_pQueue->receivedCreateInContainerMessage(Create); }, 46,
            { Stack, Plain, Upgradeable } },
        { "a new object on another page only counts",
            [&] { Q_EMIT m_pQueue->receivedCreateInContainerMessage(CreateElsewhere); }, 47,
            { Stack, Plain, Upgradeable } },
        { "a changed object", [&] { Q_EMIT m_pQueue->receivedChangeInContainerMessage(Change); }, 47,
            { Stack, Plain, Plain } },
        { "a deleted object, the next one moving up",
            [&] { Q_EMIT m_pQueue->receivedDeleteInContainerMessage(Delete); }, 46,
            { Plain, Plain, TAppearancesFileBuilder::LiquidPool } },
    };
    // The lambdas refer to the messages above instead of copying them, so their container ids may
    // be changed to 9 only after this loop.
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.pWhat);
        Case.Receive();
        // Fetched from the storage again at each step, so the check sees what the storage holds
        // now and does not depend on the pointer taken at opening.
        const auto pNow = m_pContainers->container(3);
        EXPECT_EQ(pNow->totalObjectCount(), Case.Total);
        std::vector<quint16> Shown;
        for (const auto& pObject : pNow->objects()) {
            Shown.push_back(pObject->appearanceType().id);
        }
        EXPECT_EQ(Shown, Case.Shown);
    }

    // Messages for a container that is not open change nothing.
    Create.set_container_id(9);
    // Slots and objects stay as they were, so the container id is the one reason for these
    // messages to have no effect.
    Change.set_container_id(9);
    Delete.set_container_id(9);
    Q_EMIT m_pQueue->receivedCreateInContainerMessage(Create);
    Q_EMIT m_pQueue->receivedChangeInContainerMessage(Change);
    Q_EMIT m_pQueue->receivedDeleteInContainerMessage(Delete);
    containerwire::GameserverMessageCloseContainer Close;
    Close.set_container_id(3);
    Q_EMIT m_pQueue->receivedCloseContainerMessage(Close);
    EXPECT_EQ(m_pContainers->container(3), nullptr);
    // One opening and four updates, then the removal. The create on another page is among the
    // four, as it changes the total although the page looks the same. The three messages for
    // container 9 add no entry.
    EXPECT_EQ(Events,
        (std::vector<QString> {
            "updated 3 1", "updated 3 0", "updated 3 0", "updated 3 0", "updated 3 0", "removed 3" }));
}

// Covers the way out: what the handler and the storage send for a view's request, and which
// requests depend on the container being open.
TEST_F(SessionContainerMessagesTest, TheViewsRequestsLeaveAsClientMessages)
{
    // Opens container 3 on its last page with filter 2; the page requests take their index and
    // filter from this state.
    Q_EMIT m_pQueue->receivedContainerMessage(backpackMessage(3));
    m_pHandler->requestNextPageForContainer(3);
    m_pHandler->requestPreviousPageForContainer(3);
    m_pContainers->setCurrentFilter(3, 5);
    m_pHandler->requestUpdateContainer(3);
    // Container 7 is not open: its page requests send nothing.
    m_pHandler->requestNextPageForContainer(7);
    // An update request for a container that is not open is dropped just like a page request, as
    // the count of three seeks below confirms.
    m_pHandler->requestUpdateContainer(7);
    const auto Seeks = sent<containerwire::GameclientMessageSeekInContainer>();
    ASSERT_EQ(Seeks.size(), 3u);
    // Rows are container id, index and filter. Next on the last page asks for 40 again and not for
    // 60; previous asks for 40 - 20 = 20. The last row is back at 40 because asking for a page
    // does not move the container: it stays on its page until the server sends another. The filter
    // 5 set before is already in that row.
    const std::vector<std::vector<quint32>> Expected = { { 3, 40, 2 }, { 3, 20, 2 }, { 3, 40, 5 } };
    for (size_t Index = 0; Index < Seeks.size(); ++Index) {
        EXPECT_EQ((std::vector<quint32> { Seeks[Index].container_id(), Seeks[Index].index(), Seeks[Index].flag() }),
            Expected[Index])
            << "request " << Index;
    }

    // Closing and going up are sent as asked, without the check for an open container that page
    // requests have: the request for container 7 leaves although 7 was not opened.
    m_pHandler->requestCloseContainer(3);
    m_pHandler->requestUpContainer(7);
    ASSERT_EQ(sent<containerwire::GameclientMessageCloseContainer>().size(), 1u);
    EXPECT_EQ(sent<containerwire::GameclientMessageCloseContainer>()[0].container_id(), 3u);
    ASSERT_EQ(sent<containerwire::GameclientMessageUpContainer>().size(), 1u);
    EXPECT_EQ(sent<containerwire::GameclientMessageUpContainer>()[0].container_id(), 7u);
    EXPECT_NE(m_pContainers->container(3), nullptr) << "only the server's close message closes it";

    // The data byte is the liquid of a liquid, the tier of an upgradeable type and 0 otherwise; identities that
    // differ only in count are asked once.
    TContainerProtocolMessageHandler::TObjectIdentity Liquid;
    Liquid.typeId = TAppearancesFileBuilder::LiquidContainer;
    Liquid.kind = 1;
    Liquid.liquidType = 5;
    TContainerProtocolMessageHandler::TObjectIdentity Tiered;
    Tiered.typeId = TAppearancesFileBuilder::UpgradeableObject;
    Tiered.kind = 4;
    Tiered.upgradeTier = 3;
    TContainerProtocolMessageHandler::TObjectIdentity Stack;
    Stack.typeId = TAppearancesFileBuilder::CumulativeObject;
    Stack.kind = 2;
    Stack.count = 40;
    // Same type as Stack and a different count, 7 instead of 40, so the two must merge into one
    // question.
    auto OtherStack = Stack;
    OtherStack.count = 7;
    // Four identities go in and three objects come out. They are passed in another order than the
    // one expected below, so the comparison also fixes the order in which the handler sends them.
    m_pHandler->requestGetObjectsInfo({ Tiered, Stack, OtherStack, Liquid });
    m_pHandler->requestGetObjectsInfo({});
    m_pHandler->requestGetObjectInfo(Tiered);
    const auto Infos = sent<containerwire::GameclientMessageGetObjectInfo>();
    // One message for each of the three calls; the empty list still sends a message, with no
    // objects in it.
    ASSERT_EQ(Infos.size(), 3u);
    std::vector<std::pair<quint32, quint32>> Asked;
    for (const auto& Object : Infos[0].objects()) {
        Asked.emplace_back(Object.type_id(), Object.subtype());
    }
    // The stack goes out with data byte 0, so its count of 40 does not leak into the question. The
    // liquid sends its liquid type 5 and the upgradeable object its tier 3.
    EXPECT_EQ(Asked,
        (std::vector<std::pair<quint32, quint32>> { { TAppearancesFileBuilder::CumulativeObject, 0 },
            { TAppearancesFileBuilder::LiquidContainer, 5 }, { TAppearancesFileBuilder::UpgradeableObject, 3 } }));
    EXPECT_EQ(Infos[1].objects_size(), 0);
    ASSERT_EQ(Infos[2].objects_size(), 1);
    EXPECT_EQ(Infos[2].objects(0).subtype(), 3u);
}

// Covers the worn objects by slot, then the carried counts and the names, which are keyed by type
// and data byte and have different lifetimes.
TEST_F(SessionContainerMessagesTest, InventoryCountsAndNamesFollowTheServer)
{
    const auto pInventory = m_pContainers->inventory();
    containerwire::GameserverMessageSetInventory Set;
    Set.set_slot(containerwire::INVENTORY_POSITION_BACK);
    Set.mutable_object()->set_id(TAppearancesFileBuilder::ContainerObject);
    Q_EMIT m_pQueue->receivedSetInventoryMessage(Set);
    // The back position of the message is number 3 in the inventory container.
    ASSERT_NE(pInventory->object(3), nullptr);
    EXPECT_EQ(pInventory->object(3)->appearanceType().id, TAppearancesFileBuilder::ContainerObject);
    containerwire::GameserverMessageDeleteInventory Delete;
    Delete.set_slot(containerwire::INVENTORY_POSITION_BACK);
    Q_EMIT m_pQueue->receivedDeleteInventoryMessage(Delete);
    EXPECT_EQ(pInventory->object(3), nullptr);
    // Slot 0 has no inventory number: refused before anything changes (the queue logs and drops such a message).
    Set.set_slot(containerwire::INVENTORY_POSITION_ANY);
    // The handler is called directly so that the exception reaches the check. The message still
    // holds a valid object from before, which leaves the slot as the only reason for the refusal.
    EXPECT_THROW(m_pHandler->handleSetInventoryMessage(Set), std::runtime_error);

    const auto pInfos = m_pSession->getObjectAppearanceInstanceInfoStorage();
    ASSERT_NE(pInfos, nullptr);
    containerwire::GameserverMessagePlayerInventory Carried;
    // The second number is the data byte, read according to the type: liquid type 5, tier 3, and a
    // 9 that means nothing for the plain object. The third is the count.
    for (const auto& [TypeId, DataByte, Count] : { std::tuple { TAppearancesFileBuilder::LiquidContainer, 5u, 2u },
             { TAppearancesFileBuilder::UpgradeableObject, 3u, 1u },
             { TAppearancesFileBuilder::PlainObject, 9u, 4u } }) {
        auto* pItem = Carried.add_items();
        pItem->mutable_object()->set_type_id(TypeId);
        pItem->mutable_object()->set_subtype(DataByte);
        pItem->set_count(Count);
    }
    Q_EMIT m_pQueue->receivedPlayerInventoryMessage(Carried);
    containerwire::GameserverMessageObjectInfo Named;
    auto* pInfo = Named.add_objects();
    pInfo->mutable_object()->set_type_id(TAppearancesFileBuilder::UpgradeableObject);
    // The name is given for tier 3, so it belongs to the same identity as the count of 1 above.
    pInfo->mutable_object()->set_subtype(3);
    pInfo->set_name("thornwood bow");
    Q_EMIT m_pQueue->receivedObjectInfoMessage(Named);

    // These identities leave kind unset, unlike those in the request test; type id with liquid
    // type or tier is enough to find the entries.
    TContainerProtocolMessageHandler::TObjectIdentity Liquid;
    Liquid.typeId = TAppearancesFileBuilder::LiquidContainer;
    Liquid.liquidType = 5;
    TContainerProtocolMessageHandler::TObjectIdentity Tiered;
    Tiered.typeId = TAppearancesFileBuilder::UpgradeableObject;
    Tiered.upgradeTier = 3;
    TContainerProtocolMessageHandler::TObjectIdentity Plain;
    Plain.typeId = TAppearancesFileBuilder::PlainObject;
    EXPECT_EQ(pInfos->count(Liquid), 2);
    EXPECT_EQ(pInfos->count(Tiered), 1);
    EXPECT_EQ(pInfos->count(Plain), 4) << "a plain type's data byte is no part of its identity";
    EXPECT_EQ(pInfos->name(Tiered), QStringLiteral("thornwood bow"));

    // The next inventory message counts anew; the name stays.
    Carried.mutable_items()->DeleteSubrange(1, 2);
    // DeleteSubrange took two items starting at index 1, so the liquid container alone is left.
    // Its count stays 2 instead of growing to 4, because a new message replaces the counts and
    // does not add to them; types it does not list fall to 0.
    Q_EMIT m_pQueue->receivedPlayerInventoryMessage(Carried);
    EXPECT_EQ(pInfos->count(Tiered), 0);
    EXPECT_EQ(pInfos->count(Plain), 0);
    EXPECT_EQ(pInfos->count(Liquid), 2);
    EXPECT_EQ(pInfos->name(Tiered), QStringLiteral("thornwood bow"));
}

// Covers the stash contents, the message dialogs and the availability of the stash, each of which
// reaches the user interface through a signal of the handler.
TEST_F(SessionContainerMessagesTest, StashAndSpecialContainersDriveTheStashDialog)
{
    const auto pStash = m_pSession->getStashStorage();
    ASSERT_NE(pStash, nullptr);
    // A spy records from its construction on, so the spies must exist before the first message is
    // emitted.
    QSignalSpy ShowStash(m_pHandler.get(), &TContainerProtocolMessageHandler::requestShowOrRefreshStashDialog);
    QSignalSpy CloseStash(m_pHandler.get(), &TContainerProtocolMessageHandler::requestCloseStashDialog);
    QSignalSpy StashText(m_pHandler.get(), &TContainerProtocolMessageHandler::requestShowStashMessageDialog);
    std::vector<int> Published;
    QObject::connect(m_pHandler.get(), &TContainerProtocolMessageHandler::publishGameAction,
        [&Published](
            const std::shared_ptr<zarno::input::IGameAction>& pAction) { Published.push_back(pAction->type()); });

    containerwire::GameserverMessageStash Stash;
    // Type 3031 comes twice. The later count replaces the earlier one, giving 9 and not 5 or the
    // sum 14, the reverse of the filter options, where the first entry wins.
    for (const auto& [TypeId, Count] : { std::pair { 3031u, 5u }, { 3040u, 1u }, { 3031u, 9u } }) {
        auto* pItem = Stash.add_stash_items();
        pItem->set_type_id(TypeId);
        pItem->set_count(Count);
    }
    Stash.set_remaining_depot_stash_slots(12);
    Q_EMIT m_pQueue->receivedStashMessage(Stash);
    EXPECT_EQ(pStash->objectCounts(),
        (TObjectCountStorage::TObjectCounts { { TObjectCountKey(3031, 0), 9 }, { TObjectCountKey(3040, 0), 1 } }));
    EXPECT_EQ(pStash->remainingSlots(), 12);
    EXPECT_EQ(ShowStash.count(), 1);

    // Only the stash text and the capacity warning concern containers.
    for (const auto& [Type, Text] :
        { std::pair { 30, "the stash is full" }, { 70, "" }, { 20, "a prey text" }, { 60, "a podium" } }) {
        // Type 30 comes out as a request to show its text, type 70 as a published game action.
        // Types 20 and 60 must leave both lists untouched, hence the exact counts after the loop.
        containerwire::GameserverMessageShowMessageDialog Dialog;
        Dialog.set_dialog_type(static_cast<containerwire::EMessageDialogType>(Type));
        Dialog.set_message(Text);
        Q_EMIT m_pQueue->receivedShowMessageDialogMessage(Dialog);
    }
    ASSERT_EQ(StashText.count(), 1);
    EXPECT_EQ(StashText.at(0).at(0).toString(), QStringLiteral("the stash is full"));
    EXPECT_EQ(Published, (std::vector<int> { zarno::input::GAMEACTION_ShowCapacityWarning }));

    containerwire::GameserverMessageSpecialContainersAvailable Special;
    // The two flags are opposite in both messages, so mixing up the stash and the market would
    // fail either way.
    Special.set_stash_available(true);
    Special.set_second_container_available(false);
    Q_EMIT m_pQueue->receivedSpecialContainersAvailableMessage(Special);
    EXPECT_TRUE(m_pContainers->isSupplyStashAvailable());
    EXPECT_FALSE(m_pContainers->isMarketAvailable());
    EXPECT_EQ(CloseStash.count(), 0);
    // An available stash keeps its two counted types; the message about availability clears them
    // only when the stash is gone.
    EXPECT_EQ(pStash->objectCounts().size(), 2u);
    // Without the stash its counts go and its dialog closes.
    Special.set_stash_available(false);
    Special.set_second_container_available(true);
    Q_EMIT m_pQueue->receivedSpecialContainersAvailableMessage(Special);
    EXPECT_FALSE(m_pContainers->isSupplyStashAvailable());
    EXPECT_TRUE(m_pContainers->isMarketAvailable());
    EXPECT_EQ(CloseStash.count(), 1);
    EXPECT_TRUE(pStash->objectCounts().empty());
}

// The detail list is sent first on purpose: the search result that follows has to clear it, which
// could not be seen if the list were still empty.
TEST_F(SessionContainerMessagesTest, DepotSearchResultsAndDetailListsFillTheirStorages)
{
    const auto pCounts = m_pSession->getObjectCountStorage();
    const auto pDetails = m_pSession->getDepotSearchDetailListStorage();
    ASSERT_NE(pCounts, nullptr);
    ASSERT_NE(pDetails, nullptr);
    QSignalSpy Open(m_pHandler.get(), &TContainerProtocolMessageHandler::requestOpenDepotSearchWidget);
    QSignalSpy DetailsChanged(pDetails.get(), &zarno::container::TDepotSearchDetailListStorage::detailListChanged);

    containerwire::GameserverMessageDepotSearchDetailList Details;
    Details.mutable_object_type()->set_type_id(3040);
    Details.mutable_object_type()->set_upgrade_tier(2);
    // The count and the list of objects are separate values: 7 objects are reported while one is
    // sent, and both are stored as they come.
    Details.set_depot_count(7);
    Details.add_depot_objects()->set_id(TAppearancesFileBuilder::UpgradeableObject);
    Details.set_inbox_count(1);
    Details.add_inbox_objects()->set_id(TAppearancesFileBuilder::PlainObject);
    auto* pStashed = Details.add_stash_counts();
    pStashed->set_type_id(3040);
    pStashed->set_count(11);
    Q_EMIT m_pQueue->receivedDepotSearchDetailListMessage(Details);
    EXPECT_EQ(pDetails->objectTypeId(), 3040);
    EXPECT_EQ(pDetails->objectTier(), std::optional<quint8>(2));
    EXPECT_EQ(pDetails->depotObjectCount(), 7u);
    ASSERT_EQ(pDetails->depotObjects().size(), 1u);
    EXPECT_EQ(pDetails->depotObjects()[0]->appearanceType().id, TAppearancesFileBuilder::UpgradeableObject);
    EXPECT_EQ(pDetails->inboxObjectCount(), 1u);
    EXPECT_EQ(pDetails->inboxObjects().size(), 1u);
    // The searched object has tier 2, but stash entries carry no tier, so their count is found
    // without one.
    EXPECT_EQ(pDetails->objectCountStorage()->objectCount(3040), 11) << "the stash counts under tier 0";

    // A new result replaces the counts and leaves the detail list.
    containerwire::GameserverMessageDepotSearchResult Result;
    auto* pUntiered = Result.add_objects();
    pUntiered->mutable_object()->set_type_id(3031);
    pUntiered->set_count(4);
    auto* pTiered = Result.add_objects();
    pTiered->mutable_object()->set_type_id(3040);
    pTiered->mutable_object()->set_upgrade_tier(2);
    pTiered->set_count(3);
    Q_EMIT m_pQueue->receivedDepotSearchResultMessage(Result);
    // The result without a tier is filed under tier 0, the other under its tier 2.
    EXPECT_EQ(pCounts->objectCounts(),
        (TObjectCountStorage::TObjectCounts { { TObjectCountKey(3031, 0), 4 }, { TObjectCountKey(3040, 2), 3 } }));
    // Type id 0 is the state of the emptied detail list.
    EXPECT_EQ(pDetails->objectTypeId(), 0);
    // One change for filling the list and one for clearing it. The widget is likewise asked to
    // open by each of the two messages.
    EXPECT_EQ(DetailsChanged.count(), 2);
    EXPECT_EQ(Open.count(), 2);
}
