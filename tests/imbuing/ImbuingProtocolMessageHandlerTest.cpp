/*
 * Drives the imbuing protocol handler with server messages and user requests, and checks two
 * storages and the handler's signals. Dialog data goes into the imbuing storage first, and only
 * then is the dialog asked for; the report on worn objects replaces the list in the durations
 * storage, whose objects are created through the appearance factory at the time of a manual clock.
 * Result texts and close messages touch no storage here and only lead to signals. Requests run the
 * other way, each producing one outgoing message.
 */
#include "assetgen/TAppearancesFileBuilder.h"

#include "appearances/TAppearancesManager.h"
#include "appearances/instances/TAppearanceInstance.h"
#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "imbuing/TImbuementDurationsStorage.h"
#include "imbuing/TImbuingProtocolMessageHandler.h"
#include "imbuing/TImbuingStorage.h"
#include "protobuf/gameclient_features.pb.h"
#include "protobuf/gameclient_progression.pb.h"
#include "protobuf/gameserver_cyclopedia_rewards.pb.h"
#include "protobuf/gameserver_progression.pb.h"
#include "protobuf/gameserver_session.pb.h"
#include "protobuf/map.pb.h"
#include "protobuf/payload_objects.pb.h"
#include "protobuf/payload_store.pb.h"
#include "protobuf/payload_trade_progression.pb.h"
#include "support/TManualClock.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <vector>

using assetgen::TAppearancesFileBuilder;
using zarno::imbuing::TImbuementDurationsStorage;
using zarno::imbuing::TImbuingProtocolMessageHandler;
using zarno::imbuing::TImbuingStorage;
namespace protocol = zarno::protobuf::protocol;

namespace {

// An imbuement of our own with one astral source; the success chance is the server's whole percentage.
void emberWard(protocol::ImbuementData& Record, quint32 SuccessPercent = 37)
{
    Record.set_id(21);
    Record.set_name("Ember Ward");
    Record.set_description("Turns a part of fire damage.");
    Record.set_category("Warding");
    Record.set_icon_id(9);
    Record.set_duration(72000);
    Record.set_premium_only(true);
    // The type and the count sit in a nested object, while the name sits on the source itself. A
    // source can therefore arrive with a name and no object, a case the dialog test covers.
    auto& Source = *Record.add_astral_sources();
    Source.mutable_object()->set_type_id(4101);
    Source.mutable_object()->set_count(25);
    Source.set_name("glow dust");
    Record.set_gold_cost(4000000000u);
    Record.set_success_rate(SuccessPercent);
    Record.set_protection_gold_cost(3000000000u);
}

// The handler is declared last because its initializer uses the four pointers above it, and
// members are built in declaration order. The tests keep hold of the same storages and clock that
// the handler works with.
class ImbuingProtocolMessageHandlerTest : public ::testing::Test
{
protected:
    ImbuingProtocolMessageHandlerTest()
        : m_pFactory(std::make_shared<zarno::appearances::TAppearanceInstanceFactory>(
            TAppearancesFileBuilder::standard().load()))
    {
        // By now the handler already exists, but it shares the clock, so it sees 9000 whenever it
        // reads the time while handling a message.
        m_pClock->setMilliseconds(9000);
    }

    std::shared_ptr<TImbuingStorage> m_pStorage = std::make_shared<TImbuingStorage>();
    std::shared_ptr<TImbuementDurationsStorage> m_pDurations = std::make_shared<TImbuementDurationsStorage>();
    std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> m_pFactory;
    std::shared_ptr<testsupport::TManualClock> m_pClock = std::make_shared<testsupport::TManualClock>();
    TImbuingProtocolMessageHandler m_Handler { m_pStorage, m_pDurations, m_pFactory, m_pClock };
};

} // namespace

TEST_F(ImbuingProtocolMessageHandlerTest, TheDialogDataFillsTheStorageBeforeTheDialogIsAskedFor)
{
    protocol::GameserverMessageImbuingDialogRefresh Message;
    Message.set_object_type(TAppearancesFileBuilder::PlainObject);
    // An empty slot that still carries a time and a cost, an occupied one, and an empty one without fields.
    auto& Stray = *Message.add_slots();
    Stray.set_remaining_duration(600);
    Stray.set_clearing_gold_cost(50);
    auto& Occupied = *Message.add_slots();
    Occupied.set_occupied(true);
    emberWard(*Occupied.mutable_imbuement());
    Occupied.set_remaining_duration(3600);
    Occupied.set_clearing_gold_cost(15000);
    Message.add_slots();
    emberWard(*Message.add_available_imbuements());
    // This imbuement has no fields besides a source, and that source has a name but no object, so
    // the handler has to cope with the missing nested message.
    Message.add_available_imbuements()->add_astral_sources()->set_name("no object");
    auto& Owned = *Message.add_astral_sources();
    Owned.set_type_id(4101);
    // 70000 does not fit into 16 bits; a count cut to that width would read 4464.
    Owned.set_count(70000);

    // Both lambdas write into one vector, which records the order between signals of two different
    // objects; two separate spies would give only counts. The connections are direct within one
    // thread, so the vector is complete when the handler returns.
    std::vector<const char*> Order;
    QObject::connect(m_pStorage.get(), &TImbuingStorage::imbuingDataChanged, [&Order] { Order.push_back("data"); });
    QObject::connect(&m_Handler, &TImbuingProtocolMessageHandler::requestShowOrRefreshImbuingDialog,
        [&Order] { Order.push_back("show"); });
    m_Handler.handleImbuingDialogRefreshMessage(Message);

    EXPECT_EQ(Order, (std::vector<const char*> { "data", "show" }));
    EXPECT_EQ(m_pStorage->imbuedItemTypeId(), TAppearancesFileBuilder::PlainObject);
    // The message carries no tier, and that must stay apart from tier 0.
    EXPECT_FALSE(m_pStorage->imbuedItemUpgradeTier().has_value());
    const auto& Slots = m_pStorage->slotData();
    ASSERT_EQ(Slots.size(), 3);
    // The flag is turned round on the way in: the message says occupied, the storage says isEmpty.
    // A slot that never sets occupied is therefore empty.
    EXPECT_TRUE(Slots[0].isEmpty);
    EXPECT_EQ(Slots[0].imbuement.id, 0u);
    EXPECT_EQ(Slots[0].remainingDuration, 0u) << "an empty slot has no time left";
    EXPECT_EQ(Slots[0].clearingGoldCost, 0u);
    EXPECT_FALSE(Slots[1].isEmpty);
    EXPECT_EQ(Slots[1].remainingDuration, 3600u);
    EXPECT_EQ(Slots[1].clearingGoldCost, 15000u);
    EXPECT_TRUE(Slots[2].isEmpty);

    const auto& Imbuement = Slots[1].imbuement;
    EXPECT_EQ(Imbuement.id, 21u);
    EXPECT_EQ(Imbuement.name, "Ember Ward");
    EXPECT_EQ(Imbuement.description, "Turns a part of fire damage.");
    EXPECT_EQ(Imbuement.category, "Warding");
    EXPECT_EQ(Imbuement.iconId, 9u);
    EXPECT_EQ(Imbuement.totalDuration, 72000u);
    EXPECT_TRUE(Imbuement.premiumOnly);
    // The whole percentage becomes a fraction, 37 / 100 = 0.37. The comparison allows for the
    // rounding of a double.
    EXPECT_DOUBLE_EQ(Imbuement.successRate, 0.37);
    EXPECT_EQ(Imbuement.goldCost, 4000000000u);
    EXPECT_EQ(Imbuement.protectionGoldCost, 3000000000u);
    ASSERT_EQ(Imbuement.astralSources.size(), 1);
    EXPECT_EQ(Imbuement.astralSources[0].typeId, 4101);
    EXPECT_EQ(Imbuement.astralSources[0].count, 25u);
    EXPECT_EQ(Imbuement.astralSources[0].name, "glow dust");

    const auto& Available = m_pStorage->availableImbuements();
    ASSERT_EQ(Available.size(), 2);
    ASSERT_EQ(Available[1].astralSources.size(), 1);
    EXPECT_EQ(Available[1].astralSources[0].typeId, 0) << "a source without its object reads as type 0, count 0";
    EXPECT_EQ(Available[1].astralSources[0].count, 0u);
    // The amounts the player owns are a separate list from the sources an imbuement needs. They
    // arrive as bare type and count, which is why the name stays empty.
    ASSERT_EQ(m_pStorage->astralSourceAmounts().size(), 1);
    EXPECT_EQ(m_pStorage->astralSourceAmounts()[0].typeId, 4101);
    EXPECT_EQ(m_pStorage->astralSourceAmounts()[0].count, 70000u);
    EXPECT_TRUE(m_pStorage->astralSourceAmounts()[0].name.isEmpty());
}

TEST_F(ImbuingProtocolMessageHandlerTest, AnUpgradeTierIsKeptOnlyWhenTheServerSendsOne)
{
    const struct
    {
        const char* pWhat;
        // Optional on both sides, so that a missing tier and tier 0 remain two different cases.
        // The type also narrows on the way, from 32 bits in the message to 8 bits in the storage.
        std::optional<quint32> SentTier;
        std::optional<quint8> KeptTier;
    } Cases[] = {
        { "no tier", std::nullopt, std::nullopt },
        { "tier 0 is a tier", 0u, quint8(0) },
        { "tier 3", 3u, quint8(3) },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.pWhat);
        protocol::GameserverMessageImbuingDialogRefresh Message;
        Message.set_object_type(TAppearancesFileBuilder::UpgradeableObject);
        // The setter is called only for a real value, since setting 0 would already mark the field
        // as present.
        if (Case.SentTier) {
            Message.set_upgrade_tier(*Case.SentTier);
        }
        Message.add_slots();
        m_Handler.handleImbuingDialogRefreshMessage(Message);
        EXPECT_EQ(m_pStorage->imbuedItemUpgradeTier(), Case.KeptTier);
    }
}

TEST_F(ImbuingProtocolMessageHandlerTest, DialogDataWithoutASlotReplacesThePreviousObjectsData)
{
    // The first message leaves one slot in the storage, so an empty slot list after the second
    // proves replacement and not just an untouched start.
    protocol::GameserverMessageImbuingDialogRefresh Kept;
    Kept.set_object_type(TAppearancesFileBuilder::PlainObject);
    Kept.add_slots();
    m_Handler.handleImbuingDialogRefreshMessage(Kept);
    // Made after the first message, so each spy counts only what the second one causes.
    QSignalSpy Data(m_pStorage.get(), &TImbuingStorage::imbuingDataChanged);
    QSignalSpy Show(&m_Handler, &TImbuingProtocolMessageHandler::requestShowOrRefreshImbuingDialog);

    protocol::GameserverMessageImbuingDialogRefresh Slotless;
    Slotless.set_object_type(TAppearancesFileBuilder::UpgradeableObject);
    emberWard(*Slotless.add_available_imbuements());
    m_Handler.handleImbuingDialogRefreshMessage(Slotless);

    EXPECT_EQ(Data.count(), 1);
    EXPECT_EQ(Show.count(), 1);
    EXPECT_EQ(m_pStorage->imbuedItemTypeId(), TAppearancesFileBuilder::UpgradeableObject);
    EXPECT_TRUE(m_pStorage->slotData().isEmpty());
    ASSERT_EQ(m_pStorage->availableImbuements().size(), 1);
}

TEST_F(ImbuingProtocolMessageHandlerTest, OnlyTheImbuingResultTextsReachTheDialog)
{
    QSignalSpy Results(&m_Handler, &TImbuingProtocolMessageHandler::requestShowResultDialog);
    const struct
    {
        protocol::EMessageDialogType Type;
        bool Shown;
    } Cases[] = {
        { protocol::MESSAGE_IMBUMENT_SUCCESS, true },
        { protocol::MESSAGE_IMBUEMENT_ERROR, true },
        { protocol::MESSAGE_IMBUEMENT_CHANCE_FAILED, true },
        { protocol::MESSAGE_IMBUEMENT_STATION_GONE, true },
        { protocol::MESSAGE_CLEARING_SUCCESS, true },
        { protocol::MESSAGE_CLEARING_ERROR, true },
        { protocol::MESSAGE_PREY_MESSAGE, false },
        { protocol::MESSAGE_RETRIEVE_ERROR, false },
        { protocol::MESSAGE_EXALTATION_ERROR, false },
        { protocol::MESSAGE_CAPACITY_WARNING, false },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Type);
        // One spy serves the whole table and has to be emptied, or the counts would add up from
        // case to case.
        Results.clear();
        protocol::GameserverMessageShowMessageDialog Message;
        Message.set_dialog_type(Case.Type);
        // The two escaped bytes are one letter in UTF-8. Text read byte by byte as Latin-1 would
        // show two characters there and fail the comparison below.
        Message.set_message("Die Glut h\xC3\xA4lt.");
        m_Handler.handleShowMessageDialogMessage(Message);
        // An assertion and not an expectation, because at(0) on an empty spy would be out of
        // range.
        ASSERT_EQ(Results.count(), Case.Shown ? 1 : 0);
        if (Case.Shown) {
            EXPECT_EQ(Results.at(0).at(0).toString(), QString::fromUtf8("Die Glut h\xC3\xA4lt."));
        }
    }
}

TEST_F(ImbuingProtocolMessageHandlerTest, TheServersCloseAndTheDeathCloseTheDialogAlike)
{
    QSignalSpy Close(&m_Handler, &TImbuingProtocolMessageHandler::requestCloseImbuingDialog);
    // Both messages are built from {}, so their content plays no part. The second close is
    // signalled although the first has just been, which means the handler does not track whether
    // the dialog is open.
    m_Handler.handleCloseImbuingDialogMessage({});
    m_Handler.handleDeadMessage({});
    EXPECT_EQ(Close.count(), 2);
}

TEST_F(ImbuingProtocolMessageHandlerTest, TheWornObjectsReportReplacesTheTrackersList)
{
    QSignalSpy Changed(m_pDurations.get(), &TImbuementDurationsStorage::imbuedObjectsChanged);
    protocol::GameserverMessageImbuementDurations Message;
    auto& Helmet = *Message.add_items();
    Helmet.set_inventory_position(protocol::INVENTORY_POSITION_HEAD);
    Helmet.mutable_object()->set_id(TAppearancesFileBuilder::PlainObject);
    auto& Running = *Helmet.add_slots();
    Running.set_occupied(true);
    Running.set_name("Ember Ward");
    Running.set_icon_id(9);
    // In milliseconds this is 4000000000000, far beyond the 32-bit limit of 4294967295, so the
    // value has to be widened before it is multiplied by 1000.
    Running.set_remaining_seconds(4000000000u);
    Running.set_visualization(true);
    // This slot never sets occupied but still carries a name and a time, and both must be dropped.
    auto& Free = *Helmet.add_slots();
    Free.set_name("left over");
    Free.set_remaining_seconds(5);
    auto& Ring = *Message.add_items();
    // An item with neither object nor slots still gets its own row in the list, with its position
    // stored as 13.
    Ring.set_inventory_position(protocol::INVENTORY_POSITION_BLESSINGS);

    m_Handler.handleImbuementDurationsMessage(Message);

    ASSERT_EQ(Changed.count(), 1);
    const auto& Objects = m_pDurations->imbuedObjects();
    ASSERT_EQ(Objects.size(), 2);
    EXPECT_EQ(Objects[0].inventoryPosition, 1u);
    // The next two lines go through this pointer, so the test has to stop here if no object was
    // created.
    ASSERT_NE(Objects[0].object, nullptr);
    EXPECT_EQ(Objects[0].object->appearanceType().id, TAppearancesFileBuilder::PlainObject);
    EXPECT_EQ(Objects[0].object->animationInfo().startTimestamp, 9000) << "created at the session clock's time";
    ASSERT_EQ(Objects[0].imbuements.size(), 2);
    EXPECT_TRUE(Objects[0].imbuements[0].isUsed);
    EXPECT_EQ(Objects[0].imbuements[0].name, "Ember Ward");
    EXPECT_EQ(Objects[0].imbuements[0].iconId, 9u);
    EXPECT_EQ(Objects[0].imbuements[0].remainingTimeMs, 4000000000000ull) << "seconds become 64-bit milliseconds";
    // The running flag comes from the visualization field of the message and is not worked out
    // from the remaining time.
    EXPECT_TRUE(Objects[0].imbuements[0].running);
    EXPECT_FALSE(Objects[0].imbuements[1].isUsed);
    EXPECT_TRUE(Objects[0].imbuements[1].name.isEmpty()) << "a free slot keeps nothing of what it carried";
    EXPECT_EQ(Objects[0].imbuements[1].remainingTimeMs, 0u);
    EXPECT_EQ(Objects[1].inventoryPosition, 13u);

    // A report with no objects empties the tracker and is still announced.
    m_Handler.handleImbuementDurationsMessage({});
    EXPECT_EQ(Changed.count(), 2);
    EXPECT_TRUE(m_pDurations->imbuedObjects().isEmpty());
}

TEST_F(ImbuingProtocolMessageHandlerTest, AnUnknownInventorySlotKeepsThePreviousList)
{
    protocol::GameserverMessageImbuementDurations Known;
    Known.add_items()->set_inventory_position(protocol::INVENTORY_POSITION_NECK);
    m_Handler.handleImbuementDurationsMessage(Known);
    // Made after the known list is stored, so a count of 0 means the refused report was not
    // announced.
    QSignalSpy Changed(m_pDurations.get(), &TImbuementDurationsStorage::imbuedObjectsChanged);

    protocol::GameserverMessageImbuementDurations Unknown;
    // A report is taken whole or not at all: although two items are sent, neither may replace or
    // join the one at the neck.
    Unknown.add_items()->set_inventory_position(protocol::INVENTORY_POSITION_TORSO);
    Unknown.add_items()->set_inventory_position(protocol::INVENTORY_POSITION_ANY);
    // This refusal is silent. A caller can notice it only by the missing signal and the unchanged
    // list, so the handler must not let an exception out.
    EXPECT_NO_THROW(m_Handler.handleImbuementDurationsMessage(Unknown));

    EXPECT_EQ(Changed.count(), 0);
    ASSERT_EQ(m_pDurations->imbuedObjects().size(), 1);
    EXPECT_EQ(m_pDurations->imbuedObjects()[0].inventoryPosition, 2u);
}

TEST_F(ImbuingProtocolMessageHandlerTest, EachRequestSendsExactlyItsFields)
{
    // The messages are copied into the vectors because the signal hands out references. The
    // lambdas hold these locals by reference while m_Handler outlives them, so no request may be
    // made once the test body has ended.
    std::vector<protocol::GameclientMessageApplyImbuement> Applied;
    std::vector<protocol::GameclientMessageApplyClearingCharm> Cleared;
    int Closed = 0;
    QObject::connect(&m_Handler, &TImbuingProtocolMessageHandler::sendApplyImbuement,
        [&](const protocol::GameclientMessageApplyImbuement& Message) { Applied.push_back(Message); });
    QObject::connect(&m_Handler, &TImbuingProtocolMessageHandler::sendApplyClearingCharm,
        [&](const protocol::GameclientMessageApplyClearingCharm& Message) { Cleared.push_back(Message); });
    QObject::connect(&m_Handler, &TImbuingProtocolMessageHandler::sendCloseImbuingDialog,
        [&](const protocol::GameclientMessageCloseImbuingDialog& Message) {
            // A serialized size of 0 means that no field is set: the close request is the bare
            // message.
            EXPECT_EQ(Message.ByteSizeLong(), 0u);
            ++Closed;
        });

    // Slot 2, imbuement 21, no protection charm. The first two are both plain numbers, and their
    // different values would reveal a swap.
    m_Handler.applyImbuement(2, 21, false);
    m_Handler.applyClearingCharm(0);
    m_Handler.closeImbuingDialog();

    ASSERT_EQ(Applied.size(), 1u);
    EXPECT_TRUE(Applied[0].has_slot());
    EXPECT_EQ(Applied[0].slot(), 2u);
    EXPECT_EQ(Applied[0].imbuement_id(), 21u);
    // Presence is checked apart from the value, since the getter returns false for an unset flag
    // too; the same goes for slot 0 below.
    EXPECT_TRUE(Applied[0].has_use_protection_charm()) << "a false flag is sent as well";
    EXPECT_FALSE(Applied[0].use_protection_charm());
    ASSERT_EQ(Cleared.size(), 1u);
    EXPECT_TRUE(Cleared[0].has_slot()) << "slot 0 is sent as well";
    EXPECT_EQ(Closed, 1);
}
