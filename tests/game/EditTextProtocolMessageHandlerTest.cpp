/*
 * Checks the handler between the server's edit messages and the edit dialogs. Incoming texts,
 * lists and guild messages must come out as dialog requests, and the player's answers as messages
 * to send, both as signals of the handler. The tests collect those signals and check them right
 * after the call, so the handler has to emit them before it returns. The fixture gives it a manual
 * clock and a factory that records its arguments, which shows what object a text is displayed on.
 */
#include "appearances/TAppearancesManager.h"
#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "appearances/instances/TObjectAppearanceInstance.h"
#include "appearances/sprites/TAnimationInfo.h"
#include "player/dialogs/TEditTextProtocolMessageHandler.h"
#include "protobuf/UnknownEnumValue.h"
#include "protobuf/gameclient_chat_combat.pb.h"
#include "protobuf/gameclient_objects_trade.pb.h"
#include "protobuf/gameserver_player_chat.pb.h"
#include "protobuf/map_base.pb.h"
#include "support/TManualClock.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <stdexcept>
#include <string>

using zarno::game::EEditListType;
using zarno::game::TEditIdentifier;
using zarno::game::TEditTextProtocolMessageHandler;

namespace {

// Keeps what the handler asked for and hands back what the real factory makes of it.
class TCapturingAppearanceInstanceFactory : public zarno::appearances::TAppearanceInstanceFactory
{
public:
    // The base gets a manager of its own, into which the tests load no appearances, so they do not
    // depend on appearance files.
    TCapturingAppearanceInstanceFactory()
        : zarno::appearances::TAppearanceInstanceFactory(std::make_shared<zarno::appearances::TAppearancesManager>())
    {
    }

    std::shared_ptr<zarno::appearances::TObjectAppearanceInstance> createFromRecord(
        const zarno::protobuf::protocol::AppearanceInstance& Record,
        const zarno::worldmap::TWorldMapCoordinate& Position,
        const zarno::appearances::TAnimationInfo& AnimationInfo) override
    {
        // The record is kept as its serialized bytes, which compare by value; a record with no
        // field set becomes an empty string.
        Records.push_back(Record.SerializeAsString());
        Positions.push_back(Position);
        StartTimestamps.push_back(AnimationInfo.startTimestamp);
        // The base still makes the instance. Keeping the pointer lets a test prove that this very
        // object reaches the dialog.
        Made = zarno::appearances::TAppearanceInstanceFactory::createFromRecord(Record, Position, AnimationInfo);
        return Made;
    }

    std::vector<std::string> Records;
    std::vector<zarno::worldmap::TWorldMapCoordinate> Positions;
    std::vector<qint64> StartTimestamps;
    std::shared_ptr<zarno::appearances::TObjectAppearanceInstance> Made;
};

// Holds the arguments of one dialog request. It is filled by position from a braced list, so the
// members must keep the order of the signal's parameters.
struct TEditTextRequest
{
    TEditIdentifier EditIdentifier = 0;
    QString Text;
    size_t MaximumTextLength = 0;
    std::shared_ptr<zarno::appearances::TObjectAppearanceInstance> pInstance;
    QString Author;
    bool RecentlyTraded = false;
    QString Date;
};

class EditTextProtocolMessageHandler : public ::testing::Test
{
protected:
    std::shared_ptr<testsupport::TManualClock> pClock = std::make_shared<testsupport::TManualClock>();
    std::shared_ptr<TCapturingAppearanceInstanceFactory> pFactory
        = std::make_shared<TCapturingAppearanceInstanceFactory>();
    // Built from the two members above, which therefore have to be declared before it.
    TEditTextProtocolMessageHandler Handler { pFactory, pClock };
};

} // namespace

TEST_F(EditTextProtocolMessageHandler, ATextWithoutObjectShowsTheDefaultObjectStampedWithTheClock)
{
    std::vector<TEditTextRequest> Requests;
    QObject::connect(&Handler, &TEditTextProtocolMessageHandler::requestEditTextDialog,
        [&](TEditIdentifier Id, QString Text, size_t MaximumLength,
            std::shared_ptr<zarno::appearances::TObjectAppearanceInstance> pInstance, QString Author, bool Traded,
            QString Date) {
            Requests.push_back({ Id, Text, MaximumLength, pInstance, Author, Traded, Date });
        });
    // Set before the message is handled, as the handler reads the clock while it makes the object.
    pClock->setMilliseconds(98765);
    zarno::protobuf::protocol::GameserverMessageEditText Message;
    Message.set_edit_id(4711);
    Message.set_max_length(512);
    // The last two bytes are one letter in UTF-8. They must arrive as one character, with the line
    // break kept.
    Message.set_text("Dear Brynja,\n\xc3\xa4");
    Message.set_author("Brynja");
    Message.set_date("13.12.2026");
    Message.set_recently_traded(true);
    Handler.handleEditTextMessage(Message);

    ASSERT_EQ(Requests.size(), 1U);
    // The message names no object, yet the factory is asked once, with an empty record at position
    // 0, 0, 0, so the dialog still has something to show.
    EXPECT_EQ(pFactory->Records, std::vector<std::string> { std::string() });
    EXPECT_EQ(pFactory->Positions.front(), zarno::worldmap::TWorldMapCoordinate(0, 0, 0));
    EXPECT_EQ(pFactory->StartTimestamps.front(), 98765);
    const TEditTextRequest& Request = Requests.front();
    EXPECT_EQ(Request.EditIdentifier, 4711U);
    EXPECT_EQ(Request.Text, QString::fromUtf8("Dear Brynja,\n\xc3\xa4"));
    EXPECT_EQ(Request.MaximumTextLength, 512U);
    EXPECT_NE(Request.pInstance, nullptr);
    // The dialog gets the factory's own instance, not a second one made from the same record.
    EXPECT_EQ(Request.pInstance, pFactory->Made);
    EXPECT_EQ(Request.Author, "Brynja");
    EXPECT_TRUE(Request.RecentlyTraded);
    EXPECT_EQ(Request.Date, "13.12.2026");
}

TEST_F(EditTextProtocolMessageHandler, TheObjectOfTheRequestIsMadeFromItsRecord)
{
    zarno::protobuf::protocol::GameserverMessageEditText Message;
    // Only the object is set. Comparing the serialized records shows that it reaches the factory
    // unchanged.
    Message.mutable_object()->set_id(2819);
    Handler.handleEditTextMessage(Message);
    ASSERT_EQ(pFactory->Records.size(), 1U);
    EXPECT_EQ(pFactory->Records.front(), Message.object().SerializeAsString());
}

TEST_F(EditTextProtocolMessageHandler, KnownListTypesPassBothWays)
{
    for (int Value = 0; Value <= 3; ++Value) {
        std::vector<EEditListType> Requested;
        // The lambda writes into a vector of this round, so the connection is cut before the round
        // ends; a leftover one would write into a destroyed vector.
        const auto Connection = QObject::connect(&Handler, &TEditTextProtocolMessageHandler::requestEditListDialog,
            [&](TEditIdentifier, QString, EEditListType ListType) { Requested.push_back(ListType); });
        zarno::protobuf::protocol::GameserverMessageEditList Incoming;
        Incoming.set_list_type(static_cast<zarno::protobuf::protocol::EListType>(Value));
        Incoming.set_edit_id(9);
        Handler.handleEditListMessage(Incoming);
        ASSERT_EQ(Requested.size(), 1U) << Value;
        EXPECT_EQ(static_cast<int>(Requested.front()), Value);
        QObject::disconnect(Connection);

        std::vector<zarno::protobuf::protocol::GameclientMessageEditList> Sent;
        const auto SendConnection = QObject::connect(&Handler, &TEditTextProtocolMessageHandler::sendEditList,
            [&](const zarno::protobuf::protocol::GameclientMessageEditList& Message) { Sent.push_back(Message); });
        // The type that came in is sent straight back, so each number from 0 to 3 has to survive
        // both translations.
        Handler.sendEditListMessage(9, "Eldra\nTorvik", Requested.front());
        ASSERT_EQ(Sent.size(), 1U) << Value;
        EXPECT_EQ(static_cast<int>(Sent.front().list_type()), Value);
        EXPECT_EQ(Sent.front().edit_id(), 9U);
        EXPECT_EQ(Sent.front().text(), "Eldra\nTorvik");
        QObject::disconnect(SendConnection);
    }
}

TEST_F(EditTextProtocolMessageHandler, AnUnknownListTypeIsRefusedAndNothingIsSent)
{
    // Both spies cover the whole loop, so a single signal from any refused value shows in the
    // counts at the end.
    QSignalSpy Sent(&Handler, &TEditTextProtocolMessageHandler::sendEditList);
    QSignalSpy Requested(&Handler, &TEditTextProtocolMessageHandler::requestEditListDialog);
    // The values just outside the known range of 0 to 3, one on either side.
    for (const int Value : { 4, -1 }) {
        try {
            Handler.sendEditListMessage(1, "x", static_cast<EEditListType>(Value));
            // Reached only if nothing was thrown. The catch is written out because the text of the
            // exception is checked too, not just its type.
            ADD_FAILURE() << "no exception for " << Value;
        } catch (const std::invalid_argument& Error) {
            EXPECT_STREQ(Error.what(), "Invalid enum value");
        }
        EXPECT_THROW(zarno::game::editListTypeFromProtocol(Value), std::invalid_argument);

        // The record's enumeration is closed: an undeclared type arrives among its unknown fields, as the server
        // translator and a parse keep it, and must not open a list of the field's default type 0.
        zarno::protobuf::protocol::GameserverMessageEditList Incoming;
        zarno::protobuf::protocol::appendUnknownVarint(*Incoming.mutable_unknown_fields(),
            zarno::protobuf::protocol::GameserverMessageEditList::kListTypeFieldNumber, Value);
        // The other field is valid, so the refusal can come only from the list type.
        Incoming.set_edit_id(9);
        try {
            Handler.handleEditListMessage(Incoming);
            ADD_FAILURE() << "no exception for a received " << Value;
        } catch (const std::invalid_argument& Error) {
            EXPECT_STREQ(Error.what(), "Invalid enum value");
        }
    }
    EXPECT_EQ(Sent.count(), 0);
    EXPECT_EQ(Requested.count(), 0);
}

TEST_F(EditTextProtocolMessageHandler, TextsAndGuildMessagesPassThroughEmptyOrNot)
{
    // Texts and guild messages go into one list, so the order across both signals is checked as
    // well; the guild prefix tells them apart.
    std::vector<std::string> SentTexts;
    QObject::connect(&Handler, &TEditTextProtocolMessageHandler::sendEditText,
        [&](const zarno::protobuf::protocol::GameclientMessageEditText& Message) {
            SentTexts.push_back(std::to_string(Message.edit_id()) + ":" + Message.text());
        });
    QObject::connect(&Handler, &TEditTextProtocolMessageHandler::sendEditGuildMessage,
        [&](const zarno::protobuf::protocol::GameclientMessageEditGuildMessage& Message) {
            SentTexts.push_back("guild:" + Message.text());
        });
    QStringList Requested;
    QObject::connect(&Handler, &TEditTextProtocolMessageHandler::requestEditGuildMessageDialog,
        [&](QString Text) { Requested << Text; });

    // Clearing a text is a valid edit, so the empty one has to be sent with its id and gives "3:".
    Handler.sendEditTextMessage(3, "");
    Handler.sendEditTextMessage(4, QString::fromUtf8("\xc3\xb6l"));
    Handler.sendEditGuildMessageMessage("Hunt at dawn");
    zarno::protobuf::protocol::GameserverMessageEditGuildMessage Incoming;
    // Handled once before any text is set: a guild without a message still gets its dialog, with
    // an empty text to fill in.
    Handler.handleEditGuildMessageMessage(Incoming);
    Incoming.set_text("Meet at the well");
    Handler.handleEditGuildMessageMessage(Incoming);

    EXPECT_EQ(SentTexts, (std::vector<std::string> { "3:", "4:\xc3\xb6l", "guild:Hunt at dawn" }));
    // In Qt a null string equals an empty one, so this accepts either for the first request.
    EXPECT_EQ(Requested, (QStringList { QString(), "Meet at the well" }));
}
