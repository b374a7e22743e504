/*
 * Checks how server messages for the player's dialogs become the records that the dialogs show,
 * and how an answer becomes a message again. The outfit tests fill a message and convert it with
 * fromMessage, changing the same message between conversions to see one rule at a time. The modal
 * and blessings handlers are given messages directly, and lambdas connected to their signals
 * collect the outcome. Values outside the known tables are a common theme: a look is replaced, a
 * colour turns white, and a blessing message is refused.
 */
#include "player/dialogs/NormalizeOutfitColors.h"
#include "player/dialogs/TOutfitDialogStorage.h"
#include "player/dialogs/TSelectOutfitDialogData.h"
#include "player/dialogs/TServerModalDialogProtocolMessageHandler.h"
#include "player/premium/TBlessingsProtocolMessageHandler.h"
#include "protobuf/creature.pb.h"
#include "protobuf/gameclient_market_store.pb.h"
#include "protobuf/gameserver_features.pb.h"
#include "protobuf/gameserver_market_store.pb.h"
#include "protobuf/gameserver_player_chat.pb.h"
#include "protobuf/payload_chat_market.pb.h"
#include "protobuf/payload_objects.pb.h"
#include "protobuf/payload_store.pb.h"
#include "shared/text/ColorCodes.h"
#include "support/TLogCapture.h"

#include <QJsonArray>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <stdexcept>

using zarno::game::TSelectOutfitDialogData;

namespace {

void addOutfit(zarno::protobuf::protocol::GameserverMessageOutfit& Message, quint32 LookType, const char* Name)
{
    auto* pOutfit = Message.add_available_outfits();
    pOutfit->set_id(LookType);
    pOutfit->set_name(Name);
    pOutfit->set_availability(zarno::protobuf::protocol::OWNED);
}

} // namespace

TEST(OutfitDialogRecords, TheCurrentOutfitIsOneTheDialogCanSelect)
{
    zarno::protobuf::protocol::GameserverMessageOutfit Message;
    // The character wears the female look 137; the list offers the male 129, paired with 137.
    Message.mutable_current_outfit()->set_outfit_id(137);
    Message.mutable_current_outfit()->set_addons(3);
    // The pair is added twice so that the size of 1 below proves the second was dropped. pPair
    // stays usable while the second is added, because a repeated message field keeps its elements
    // in place.
    auto* pPair = Message.add_show_off_socket_outfits();
    pPair->set_male_outfit_id(129);
    pPair->set_female_outfit_id(137);
    *Message.add_show_off_socket_outfits() = *pPair;
    addOutfit(Message, 129, "Hunter");
    Message.set_dialog_mode(zarno::protobuf::protocol::REGULAR_SELECTION);
    Message.set_random_mount(true);

    // 137 itself is not on offer, but its partner 129 is, so the worn look and its addons are
    // kept.
    const TSelectOutfitDialogData Kept = TSelectOutfitDialogData::fromMessage(Message);
    EXPECT_EQ(Kept.CurrentOutfit.LookType, 137);
    EXPECT_EQ(Kept.CurrentOutfit.Addons, 3);
    EXPECT_EQ(Kept.GenderPairs.size(), 1U) << "duplicates are skipped";
    EXPECT_TRUE(Kept.RandomMount);
    EXPECT_EQ(Kept.Socket.LookDirection, 2) << "outside the socket mode the direction stays south";

    // 500 is neither on offer nor part of a pair. The offered 129 takes its place, and the addons
    // chosen for the old look are reset from 3 to 0.
    Message.mutable_current_outfit()->set_outfit_id(500);
    const TSelectOutfitDialogData Replaced = TSelectOutfitDialogData::fromMessage(Message);
    EXPECT_EQ(Replaced.CurrentOutfit.LookType, 129);
    EXPECT_EQ(Replaced.CurrentOutfit.Addons, 0);

    // The pairs are still in the message, but with nothing on offer there is no look to fall back
    // on, and the type becomes 0.
    Message.clear_available_outfits();
    EXPECT_EQ(TSelectOutfitDialogData::fromMessage(Message).CurrentOutfit.LookType, 0) << "an empty list";
}

TEST(OutfitDialogRecords, TheSocketModeReadsItsPlace)
{
    zarno::protobuf::protocol::GameserverMessageOutfit Message;
    Message.set_dialog_mode(zarno::protobuf::protocol::CONFIGURE_SHOW_OFF_SOCKET);
    // Set on purpose, so that the false below shows that the mode decides and not a missing field.
    Message.set_random_mount(true);
    const TSelectOutfitDialogData Absent = TSelectOutfitDialogData::fromMessage(Message);
    EXPECT_EQ(Absent.Mode, 6);
    EXPECT_FALSE(Absent.RandomMount) << "only the regular selection takes the random mount";
    EXPECT_EQ(Absent.Socket.LookDirection, 0) << "an absent socket gives zeros";

    // Calling a mutable accessor creates the submessage, so from here on the socket counts as
    // present.
    auto* pSocket = Message.mutable_show_off_socket_configuration();
    pSocket->mutable_target()->mutable_coordinate()->set_x(32100);
    pSocket->mutable_target()->set_type_id(3400);
    pSocket->set_show_outfit(true);
    pSocket->set_direction(zarno::protobuf::protocol::CREATURE_DIRECTION_WEST);
    const TSelectOutfitDialogData Data = TSelectOutfitDialogData::fromMessage(Message);
    EXPECT_EQ(Data.Socket.Position.x, 32100);
    EXPECT_EQ(Data.Socket.ObjectTypeId, 3400);
    EXPECT_EQ(Data.Socket.ShowOutfit, 1);
    // Directions are kept as numbers: west is 3, where south was 2 in the test above.
    EXPECT_EQ(Data.Socket.LookDirection, 3);
}

TEST(OutfitDialogRecords, PresetsKeepOnlyObjectsAndAlwaysAnnounce)
{
    zarno::game::TOutfitDialogStorage Storage;
    QSignalSpy Characters(&Storage, &zarno::game::TOutfitDialogStorage::customizeCharacterPresetsChanged);
    QSignalSpy Sockets(&Storage, &zarno::game::TOutfitDialogStorage::configureShowOffSocketPresetsChanged);
    // Of the two array entries the number 5 is dropped and the empty object is kept, which leaves
    // one preset. A string in place of a list gives an empty list and no error.
    Storage.fromJson(QJsonObject { { "customiseCharacterPresets", QJsonArray { 5, QJsonObject() } },
        { "configureShowOffSocketPresets", "no list" } });
    EXPECT_EQ(Storage.CharacterPresets.size(), 1);
    EXPECT_TRUE(Storage.ShowOffSocketPresets.isEmpty());
    EXPECT_EQ(Storage.toJson().value("customiseCharacterPresets").toArray().size(), 1);

    // Missing keys clear what was loaded before. Both signals fire on each load, even for the
    // socket presets, which were empty already, so each count is 2 after two loads.
    Storage.fromJson(QJsonObject());
    EXPECT_TRUE(Storage.CharacterPresets.isEmpty());
    EXPECT_EQ(Characters.count(), 2);
    EXPECT_EQ(Sockets.count(), 2);
}

TEST(ServerModalDialog, EnterAndEscapeComeFromTheirOwnFields)
{
    zarno::game::TServerModalDialogProtocolMessageHandler Handler;
    std::vector<zarno::game::TServerModalDialogData> Opened;
    QObject::connect(&Handler, &zarno::game::TServerModalDialogProtocolMessageHandler::openModalDialog,
        [&](const zarno::game::TServerModalDialogData& Data) { Opened.push_back(Data); });
    zarno::protobuf::protocol::GameserverMessageShowModalDialog Message;
    Message.set_dialog_id(77);
    Message.set_title("Ferry");
    auto* pButton = Message.add_buttons();
    pButton->set_label("Yes");
    pButton->set_value(4);
    // Escape and enter get different numbers so that a mix-up would show. Neither is the value of
    // a button in the message, whose single button has 4; they are passed on as they are.
    Message.set_default_escape_button(6);
    Message.set_default_enter_button(7);
    Handler.handleShowModalDialogMessage(Message);
    ASSERT_EQ(Opened.size(), 1U);
    EXPECT_EQ(Opened[0].DefaultEnterButton, 7);
    EXPECT_EQ(Opened[0].DefaultEscapeButton, 6);
    ASSERT_EQ(Opened[0].Buttons.size(), 1U);
    EXPECT_EQ(Opened[0].Buttons[0].Identifier, 4);
    EXPECT_EQ(Opened[0].Buttons[0].Text, "Yes");

    std::vector<zarno::protobuf::protocol::GameclientMessageAnswerModalDialog> Answers;
    QObject::connect(&Handler, &zarno::game::TServerModalDialogProtocolMessageHandler::sendAnswerModalDialog,
        [&](const zarno::protobuf::protocol::GameclientMessageAnswerModalDialog& Answer) {
            Answers.push_back(Answer);
        });
    // The arguments are the dialog, the button's value and the choice; 255 must arrive unchanged
    // as the choice.
    Handler.answerModalDialog(77, 4, 255);
    ASSERT_EQ(Answers.size(), 1U);
    EXPECT_EQ(Answers[0].dialog_id(), 77U);
    EXPECT_EQ(Answers[0].choice_id(), 255U);
}

TEST(BlessingsDialog, HistoryKindsOutsideTheTableAreRefused)
{
    try {
        // 7 is the first number past the table and throws, while 6, checked below, is returned as
        // itself.
        zarno::game::convertBlessingHistoryKind(7);
        ADD_FAILURE() << "no exception";
    } catch (const std::invalid_argument& Error) {
        EXPECT_STREQ(Error.what(), "invalid enum value");
    }
    EXPECT_EQ(zarno::game::convertBlessingHistoryKind(6), 6);

    zarno::game::TBlessingsProtocolMessageHandler Handler;
    std::vector<zarno::game::TBlessingDialogData> Dialogs;
    QObject::connect(&Handler, &zarno::game::TBlessingsProtocolMessageHandler::requestBlessingsDialog,
        [&](const zarno::game::TBlessingDialogData& Data) { Dialogs.push_back(Data); });
    zarno::protobuf::protocol::GameserverMessageBlessingsDialog Message;
    auto* pBlessing = Message.add_blessings();
    pBlessing->set_blessing(zarno::protobuf::protocol::BLESSING_TWIST_OF_FATE);
    pBlessing->set_charges(2);
    auto* pEntry = Message.add_history();
    pEntry->set_usage(zarno::protobuf::protocol::BLESSING_USAGE_GIVEN_BY_STORE);
    pEntry->set_description("Bought");
    // These two message fields are read back below as BackpackLossPvp and ItemsLossPvp; 100 and 10
    // differ so that the two cannot be confused.
    Message.set_container_loss_pve(100);
    Message.set_item_loss_pve(10);
    Handler.handleBlessingsDialogMessage(Message);
    ASSERT_EQ(Dialogs.size(), 1U);
    EXPECT_EQ(Dialogs[0].Blessings.at(0).BlessingId, 2);
    EXPECT_EQ(Dialogs[0].History.at(0).EventType, 3);
    EXPECT_EQ(Dialogs[0].BackpackLossPvp, 100) << "the first backpack figure";
    EXPECT_EQ(Dialogs[0].ItemsLossPvp, 10) << "the first items figure";

    // A blessing kind outside the table: logged at the slot, no dialog.
    testsupport::TLogCapture Log;
    // The message still holds the valid blessing and the history entry, so one unknown kind is
    // enough to refuse the whole dialog. The entry's text also gives the log check below something
    // to find.
    Message.add_blessings()->set_blessing(zarno::protobuf::protocol::BLESSING_NONE);
    // The conversion throws when called directly, as above; here the handler catches it, logs it
    // and opens nothing.
    EXPECT_NO_THROW(Handler.handleBlessingsDialogMessage(Message));
    EXPECT_EQ(Dialogs.size(), 1U);
    EXPECT_TRUE(Log.contains("Invalid enum value")) << Log.messages().join('\n').toStdString();
    EXPECT_FALSE(Log.contains("Bought")) << "the server's texts stay out of the log";
}

TEST(OutfitDialogRecords, ColoursOutsideThePaletteBecomeWhite)
{
    TSelectOutfitDialogData::TOutfit Outfit;
    // 200 and 134 lie outside the palette, 94 and 0 inside it.
    Outfit.Head = 200;
    Outfit.Torso = 94;
    Outfit.Legs = 0;
    Outfit.Detail = 134;
    // The addons are bits: 2 is binary 10, so the first addon is off and the second on.
    Outfit.Addons = 2;
    const auto Normalized = zarno::game::normalizeOutfitColors(Outfit);
    const quint8 White = zarno::shared::eightBitHSVFromColor(Qt::white);
    EXPECT_EQ(Normalized.Head, White);
    EXPECT_EQ(Normalized.Detail, White);
    // A colour inside the palette is converted to a real colour and back, so the expected number
    // is computed by the same round trip instead of being written down as 94.
    EXPECT_EQ(Normalized.Torso, zarno::shared::eightBitHSVFromColor(zarno::shared::createColorFromEightBitHSV(94)));
    EXPECT_EQ(Normalized.Legs, 0);
    EXPECT_FALSE(Normalized.FirstAddon);
    EXPECT_TRUE(Normalized.SecondAddon);
}
