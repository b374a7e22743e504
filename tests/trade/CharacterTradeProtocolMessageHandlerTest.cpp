/*
 * Runs the character trade handler against a real storage and checks both directions. Incoming
 * configuration messages carry a data type that decides which part of the storage is replaced, and
 * the storage announces each replacement with that part's type. Values are converted before
 * anything is stored, so a message with an undeclared enum value throws and leaves the storage as
 * it was. Outgoing requests first empty the parts that their answer will bring anew, then send one
 * message. The last test covers the hash for highlighted items by itself.
 */
#include "protobuf/UnknownEnumValue.h"
#include "protobuf/creature.pb.h"
#include "protobuf/gameclient_objects_trade_metatypes.h"
#include "protobuf/gameserver_container_trade_social_metatypes.h"
#include "protobuf/payload_trade_progression.pb.h"
#include "protobuf/protocol_enums.pb.h"
#include "shared/text/DisplayNames.h"
#include "trade/TCharacterAuctionConfigurationData.h"
#include "trade/TCharacterTradeProtocolMessageHandler.h"
#include "trade/TCharacterTradeStorage.h"
#include "trade/THighlightedObjectHash.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <array>
#include <stdexcept>
#include <string>
#include <unordered_set>

using namespace zarno::protobuf::protocol;
using zarno::trade::ECharacterTradeDataType;
using zarno::trade::TCharacterTradeProtocolMessageHandler;
using zarno::trade::TCharacterTradeStorage;

namespace {

class CharacterTradeProtocolMessageHandlerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Collects the outgoing messages as typed copies. The lambda is called directly, so a
        // message is in the list by the time the request function returns.
        QObject::connect(&m_Handler, &TCharacterTradeProtocolMessageHandler::sendCharacterTradeConfigurationAction,
            [this](const GameclientMessageCharacterTradeConfigurationAction& Message) { m_Sent.push_back(Message); });
    }

    std::shared_ptr<TCharacterTradeStorage> m_pStorage = std::make_shared<TCharacterTradeStorage>();
    TCharacterTradeProtocolMessageHandler m_Handler { m_pStorage };
    // Listens to the storage and not to the handler, so filling the storage directly from a test
    // is counted too. That is why tests clear the spy after preparing their data.
    QSignalSpy m_Updated { m_pStorage.get(), &TCharacterTradeStorage::infoUpdated };
    std::vector<GameclientMessageCharacterTradeConfigurationAction> m_Sent;
};

TEST_F(CharacterTradeProtocolMessageHandlerTest, EachMessagePartIsStoredAndAnnouncedWithItsType)
{
    GameserverMessageCharacterTradeConfiguration Base;
    Base.set_data_type(BASE_DATA);
    auto& Data = *Base.mutable_base_data();
    Data.set_character_name("Hesper Vale");
    Data.set_level(70000); // beyond 16 bits: the largest level
    Data.set_vocation(static_cast<EVocation>(4));
    Data.set_promoted(true);
    Data.mutable_outfit()->set_outfit_id(136);
    Data.mutable_outfit()->mutable_colors()->set_head(78);
    // The add-ons are a bit mask: 1 is the first and 2 the second. A value of 2 therefore turns on
    // the second alone.
    Data.mutable_outfit()->set_addons(2);
    Data.set_minimum_auction_end_timestamp(1000);
    Data.set_maximum_auction_end_timestamp(4000000000U); // beyond int32: kept whole
    Data.set_lowest_minimum_bid(57);
    auto& Condition = *Data.add_sell_conditions();
    Condition.set_text("No house");
    Condition.set_fulfilled(false);
    m_Handler.handleCharacterTradeConfigurationMessage(Base);

    const auto& Stored = m_pStorage->baseData();
    EXPECT_EQ(Stored.CharacterName, QStringLiteral("Hesper Vale"));
    // The level is capped: 70000 becomes 65535, where keeping the low 16 bits would have given
    // 4464. The auction fee further below is treated the other way.
    EXPECT_EQ(Stored.Level, 65535);
    EXPECT_EQ(Stored.Outfit.OutfitId, 136);
    EXPECT_EQ(Stored.Outfit.Head, 78);
    EXPECT_FALSE(Stored.Outfit.FirstAddOn);
    EXPECT_TRUE(Stored.Outfit.SecondAddOn);
    EXPECT_EQ(Stored.MinimumAuctionEnd, 1000U);
    EXPECT_EQ(Stored.MaximumAuctionEnd, 4000000000U);
    EXPECT_EQ(Stored.MinimumBid, 57U);
    ASSERT_EQ(Stored.Conditions.size(), 1U);
    EXPECT_FALSE(Stored.Conditions[0].Fulfilled);

    GameserverMessageCharacterTradeConfiguration Store;
    Store.set_data_type(HIGHLIGHTS_STORE_ITEMS_DATA);
    auto& StoreItem = *Store.mutable_highlights_items_data()->add_items();
    StoreItem.set_appearance_type_id(42);
    StoreItem.set_count(1500);
    m_Handler.handleCharacterTradeConfigurationMessage(Store);
    // Type 2 changes only the second list.
    ASSERT_EQ(m_pStorage->secondItemList().size(), 1U);
    EXPECT_EQ(m_pStorage->secondItemList()[0].ObjectTypeId, 42);
    EXPECT_EQ(m_pStorage->secondItemList()[0].Amount, 1500U);
    EXPECT_TRUE(m_pStorage->firstItemList().empty());

    GameserverMessageCharacterTradeConfiguration Textual;
    Textual.set_data_type(HIGHLIGHTS_TEXTUAL_DATA);
    auto& Category = *Textual.mutable_highlights_textual_data()->add_categories();
    Category.set_category(CHARACTERTRADE_HIGHLIGHT_CATEGORY_QUESTS);
    Category.set_category_name("Quests");
    Category.add_highlights()->set_highlight_id(7);
    m_Handler.handleCharacterTradeConfigurationMessage(Textual);
    ASSERT_EQ(m_pStorage->textualHighlights().size(), 1U);
    // The category is stored as its protocol number, and quests are 6.
    EXPECT_EQ(m_pStorage->textualHighlights()[0].CategoryType, 6);
    EXPECT_EQ(m_pStorage->textualHighlights()[0].Highlights[0].HighlightId, 7U);

    GameserverMessageCharacterTradeConfiguration Summary;
    Summary.set_data_type(SUMMARY);
    Summary.mutable_summary_data()->set_auction_fee(250);
    Summary.mutable_summary_data()->add_lines("Bid too low");
    m_Handler.handleCharacterTradeConfigurationMessage(Summary);
    EXPECT_EQ(m_pStorage->summary().AuctionFee, 250);
    EXPECT_EQ(m_pStorage->summary().ErrorTexts, QStringList({ "Bid too low" }));

    // Four messages make four announcements, in the order they were handled. Their type is the
    // signal's first argument, so a part stored under the wrong type fails here even if its
    // content is right.
    ASSERT_EQ(m_Updated.count(), 4);
    const ECharacterTradeDataType Types[]
        = { ECharacterTradeDataType::BaseData, ECharacterTradeDataType::SecondItemList,
              ECharacterTradeDataType::TextualHighlights, ECharacterTradeDataType::Summary };
    for (int Index = 0; Index < 4; ++Index) {
        EXPECT_EQ(m_Updated.at(Index).at(0).value<ECharacterTradeDataType>(), Types[Index]);
    }
}

// A base-data message for the table below: an undeclared vocation or world type is kept among the record's unknown
// fields, as the reader keeps it.
GameserverMessageCharacterTradeConfiguration tradeBaseData(int Vocation, int WorldType, std::array<quint32, 4> Colors)
{
    // Protobuf keeps an enum number it does not know among the unknown fields when it parses a
    // message, and its setters assert on such a number in debug builds. Writing the raw varint
    // gives the handler what it would get from the wire.
    GameserverMessageCharacterTradeConfiguration Message;
    Message.set_data_type(BASE_DATA);
    auto& Data = *Message.mutable_base_data();
    Data.set_character_name("Tamsin Orrow");
    Data.set_promoted(true);
    if (EVocation_IsValid(Vocation)) {
        Data.set_vocation(static_cast<EVocation>(Vocation));
    } else {
        appendUnknownVarint(*Data.mutable_unknown_fields(), CharacterTradeBaseData::kVocationFieldNumber, Vocation);
    }
    if (WORLD_TYPE_IsValid(WorldType)) {
        Data.set_world_type(static_cast<WORLD_TYPE>(WorldType));
    } else {
        appendUnknownVarint(*Data.mutable_unknown_fields(), CharacterTradeBaseData::kWorldTypeFieldNumber, WorldType);
    }
    auto& Palette = *Data.mutable_outfit()->mutable_colors();
    // The four colours are given in the order head, torso, legs, detail, the same order in which
    // the test reads them back.
    Palette.set_head(Colors[0]);
    Palette.set_torso(Colors[1]);
    Palette.set_legs(Colors[2]);
    Palette.set_detail(Colors[3]);
    return Message;
}

TEST_F(CharacterTradeProtocolMessageHandlerTest, BaseDataConvertsItsValuesOrIsDroppedWhole)
{
    // Colours are corrected while enum values are refused. 300 and 140 are outside the palette and
    // become 0, while 78 and 133 are kept. Vocation 0 and world type 0 are valid numbers and must
    // not be mistaken for missing ones. The two refusals carry different texts, which shows which
    // value was turned down.
    const struct
    {
        const char* pName;
        int Vocation;
        int WorldType;
        std::array<quint32, 4> Colors;
        // Empty: stored.
        const char* pError;
        // Left empty for refused rows, which end before the colours are compared.
        std::array<quint8, 4> StoredColors;
    } Cases[] = {
        { "colours beyond the palette become white", 4, 2, { 300, 140, 78, 133 }, "", { 0, 0, 78, 133 } },
        { "no vocation and the lowest world type", 0, 0, { 0, 0, 0, 0 }, "", { 0, 0, 0, 0 } },
        { "vocation 7 is refused", 7, 2, { 1, 1, 1, 1 }, "unhandled enum value", {} },
        { "world type 5 is refused", 1, 5, { 1, 1, 1, 1 }, "invalid protocol world type enum value", {} },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.pName);
        // Stores a valid character first, so that each row has something to lose. Its own
        // announcement is cleared and does not count below.
        auto Earlier = tradeBaseData(1, 1, { 0, 0, 0, 0 });
        Earlier.mutable_base_data()->set_character_name("Earlier Name");
        m_Handler.handleCharacterTradeConfigurationMessage(Earlier);
        m_Updated.clear();

        // Stays empty when nothing is thrown, which matches the empty text of the rows that expect
        // storing.
        std::string Error;
        try {
            m_Handler.handleCharacterTradeConfigurationMessage(
                tradeBaseData(Case.Vocation, Case.WorldType, Case.Colors));
        } catch (const std::exception& Thrown) {
            Error = Thrown.what();
        }
        EXPECT_EQ(Error, Case.pError);
        const auto& Stored = m_pStorage->baseData();
        // A refused message must not leave half a record behind: the old name is still there and
        // no listener was told of a change.
        if (!Error.empty()) {
            EXPECT_EQ(Stored.CharacterName, QStringLiteral("Earlier Name")) << "the storage keeps what it had";
            EXPECT_EQ(m_Updated.count(), 0);
            continue;
        }
        EXPECT_EQ(Stored.CharacterName, QStringLiteral("Tamsin Orrow"));
        // The expected texts come from the shared display functions, so this checks that the right
        // numbers and the promotion reach them, not the wording.
        EXPECT_EQ(Stored.VocationText, zarno::shared::vocationDisplayName(true, quint8(Case.Vocation)));
        EXPECT_EQ(Stored.WorldTypeText, zarno::shared::worldPvpTypeDisplayName(quint32(Case.WorldType)));
        const std::array<quint8, 4> Colors
            = { Stored.Outfit.Head, Stored.Outfit.Torso, Stored.Outfit.Legs, Stored.Outfit.Detail };
        EXPECT_EQ(Colors, Case.StoredColors);
        EXPECT_EQ(m_Updated.count(), 1);
    }
}

TEST_F(CharacterTradeProtocolMessageHandlerTest, TheThreeNumbersStayUnsignedBeyondTheSignedRange)
{
    auto Message = tradeBaseData(1, 1, { 0, 0, 0, 0 });
    // 2147483653 is 2^31 + 5 and would turn into -2147483643 in a signed 32-bit number, and
    // 4294967295 would turn into -1. Passing through a signed type on the way to a wider one would
    // spoil them.
    Message.mutable_base_data()->set_minimum_auction_end_timestamp(2147483653U);
    Message.mutable_base_data()->set_maximum_auction_end_timestamp(4294967295U);
    Message.mutable_base_data()->set_lowest_minimum_bid(2147483648U);
    m_Handler.handleCharacterTradeConfigurationMessage(Message);
    const auto& Stored = m_pStorage->baseData();
    EXPECT_EQ(Stored.MinimumAuctionEnd, 2147483653U);
    EXPECT_EQ(Stored.MaximumAuctionEnd, 4294967295U);
    EXPECT_EQ(Stored.MinimumBid, 2147483648U);
}

// Every part of the storage filled once, so that a refused message can be seen to change none of them.
void fillEveryPartOfTradeStorage(TCharacterTradeStorage& Storage)
{
    // The values are picked up again by the checks: the name "Earlier Name", one entry in each
    // list, the category "Gold" and a fee of 10. Each setter also makes the storage announce its
    // part.
    TCharacterTradeStorage::TCharacterTradeRecord Base;
    Base.CharacterName = QStringLiteral("Earlier Name");
    Storage.setBaseData(Base);
    Storage.setFirstItemList({ { 3031, 0, 1 } });
    Storage.setSecondItemList({ { 42, 0, 1 } });
    Storage.setTextualHighlights({ { 1, QStringLiteral("Gold"), { { 3, QStringLiteral("much") } } } });
    Storage.setSummary({ { QStringLiteral("old") }, 10 });
}

TEST_F(CharacterTradeProtocolMessageHandlerTest, UndeclaredDataTypesAndHighlightKindsAreRefusedAndNothingChanges)
{
    // The data type is present just as an unknown field, so data_type() itself would answer with
    // the default. The handler has to notice the unknown number to refuse the message.
    const auto undeclaredDataType = [](int Type) {
        GameserverMessageCharacterTradeConfiguration Message;
        appendUnknownVarint(*Message.mutable_unknown_fields(),
            GameserverMessageCharacterTradeConfiguration::kDataTypeFieldNumber, Type);
        // A base data record beside it, as an empty one would be taken for the character if the type read as 0.
        Message.mutable_base_data()->set_character_name("Intruder");
        return Message;
    };
    const auto highlightKind = [](int Kind) {
        GameserverMessageCharacterTradeConfiguration Message;
        Message.set_data_type(HIGHLIGHTS_TEXTUAL_DATA);
        auto& Textual = *Message.mutable_highlights_textual_data();
        // A valid category comes first. If the handler stored categories while still converting,
        // this one would already be in the storage when the second is refused.
        Textual.add_categories()->set_category(CHARACTERTRADE_HIGHLIGHT_CATEGORY_SKILLS);
        auto& Category = *Textual.add_categories();
        // Kind 14 is declared and goes through the setter; 15 and 255 are not, and go in as raw
        // varints.
        if (EProtocolCharacterTradeHighlightCategory_IsValid(Kind)) {
            Category.set_category(static_cast<EProtocolCharacterTradeHighlightCategory>(Kind));
        } else {
            appendUnknownVarint(
                *Category.mutable_unknown_fields(), HighlightsCategoryTextual::kCategoryFieldNumber, Kind);
        }
        Category.set_category_name("Odd");
        return Message;
    };
    const struct
    {
        const char* pName;
        GameserverMessageCharacterTradeConfiguration Message;
        bool Refused;
    } Cases[] = {
        { "data type 5", undeclaredDataType(5), true },
        { "data type 255", undeclaredDataType(255), true },
        { "highlight kind 15", highlightKind(15), true },
        { "highlight kind 255", highlightKind(255), true },
        { "highlight kind 14 is the last one stored", highlightKind(14), false },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.pName);
        // Filled again for each row, since the accepted one replaces the highlights. The clearing
        // has to follow the filling, which makes announcements of its own.
        fillEveryPartOfTradeStorage(*m_pStorage);
        m_Updated.clear();
        std::string Error;
        try {
            m_Handler.handleCharacterTradeConfigurationMessage(Case.Message);
        } catch (const std::runtime_error& Thrown) {
            Error = Thrown.what();
        }
        // These four parts stay the same in every row, since even the accepted message brings
        // nothing but textual highlights.
        EXPECT_EQ(m_pStorage->baseData().CharacterName, QStringLiteral("Earlier Name"));
        EXPECT_EQ(m_pStorage->firstItemList().size(), 1U);
        EXPECT_EQ(m_pStorage->secondItemList().size(), 1U);
        EXPECT_EQ(m_pStorage->summary().AuctionFee, 10);
        if (!Case.Refused) {
            EXPECT_EQ(Error, "");
            // Two categories and not three: the new list replaces "Gold" and is not added to it.
            ASSERT_EQ(m_pStorage->textualHighlights().size(), 2U);
            EXPECT_EQ(m_pStorage->textualHighlights()[1].CategoryType, 14);
            EXPECT_EQ(m_Updated.count(), 1);
            continue;
        }
        EXPECT_EQ(Error, "unhandled enum value");
        ASSERT_EQ(m_pStorage->textualHighlights().size(), 1U);
        EXPECT_EQ(m_pStorage->textualHighlights()[0].CategoryName, QStringLiteral("Gold"));
        EXPECT_EQ(m_Updated.count(), 0);
    }
}

TEST_F(CharacterTradeProtocolMessageHandlerTest, TheSummaryNumberKeepsItsLow16Bits)
{
    // The fee wraps where the level is capped: 70000 - 65536 = 4464, and 65536 leaves 0. 65535 is
    // the largest fee that arrives unchanged.
    const struct
    {
        quint32 Sent;
        quint16 Stored;
    } Cases[] = { { 250, 250 }, { 65535, 65535 }, { 70000, 4464 }, { 65536, 0 } };
    for (const auto& Case : Cases) {
        GameserverMessageCharacterTradeConfiguration Summary;
        Summary.set_data_type(SUMMARY);
        Summary.mutable_summary_data()->set_auction_fee(Case.Sent);
        m_Handler.handleCharacterTradeConfigurationMessage(Summary);
        EXPECT_EQ(m_pStorage->summary().AuctionFee, Case.Stored) << Case.Sent;
    }
}

TEST_F(CharacterTradeProtocolMessageHandlerTest, RequestsForgetWhatTheAnswerWillReplace)
{
    // Fills the storage directly, then forgets the announcements, so the counts below belong to
    // the requests alone.
    m_pStorage->setFirstItemList({ { 3031, 0, 1 } });
    m_pStorage->setSecondItemList({ { 42, 0, 1 } });
    m_pStorage->setTextualHighlights({ { 1, QStringLiteral("Gold"), { { 3, QStringLiteral("much") } } } });
    m_pStorage->setSummary({ { QStringLiteral("old") }, 10 });
    m_Updated.clear();

    // Asking for the conditions sends a request for the base data and empties nothing, as the
    // lists and the unchanged count show.
    m_Handler.requestConditions();
    EXPECT_FALSE(m_pStorage->firstItemList().empty());
    EXPECT_EQ(m_Updated.count(), 0);
    // The answer to this request brings the two item lists and the textual highlights, so these
    // are emptied and announced one after the other. The summary belongs to a different request
    // and keeps its fee of 10.
    m_Handler.requestConfigurationData();
    EXPECT_TRUE(m_pStorage->firstItemList().empty());
    EXPECT_TRUE(m_pStorage->secondItemList().empty());
    EXPECT_TRUE(m_pStorage->textualHighlights().empty());
    EXPECT_EQ(m_pStorage->summary().AuctionFee, 10);
    const ECharacterTradeDataType Emptied[] = { ECharacterTradeDataType::FirstItemList,
        ECharacterTradeDataType::SecondItemList, ECharacterTradeDataType::TextualHighlights };
    ASSERT_EQ(m_Updated.count(), 3);
    for (int Index = 0; Index < 3; ++Index) {
        EXPECT_EQ(m_Updated.at(Index).at(0).value<ECharacterTradeDataType>(), Emptied[Index]);
    }
    m_Updated.clear();

    zarno::trade::TCharacterAuctionConfigurationData Configuration;
    Configuration.MinimumBid = 3000000000U; // past 2^31 - 1, sent whole
    Configuration.AuctionEndTimestamp = 2147483653U; // past 2^31 - 1, sent whole
    Configuration.Items = { { 3031, 2 } };
    // Tier 0 is a real value here and has to arrive in the message, as the check on the store
    // item's tier shows.
    Configuration.StoreItems = { { 42, 0 } };
    Configuration.TextualHighlightIds = { 7, 9 };
    // The check resets the summary before it sends, so an old error text cannot be taken for the
    // new answer. This is the single announcement of the step.
    m_Handler.requestCheckConfiguration(Configuration);
    EXPECT_EQ(m_pStorage->summary().AuctionFee, 0);
    EXPECT_TRUE(m_pStorage->summary().ErrorTexts.isEmpty());
    ASSERT_EQ(m_Updated.count(), 1);
    EXPECT_EQ(m_Updated.at(0).at(0).value<ECharacterTradeDataType>(), ECharacterTradeDataType::Summary);
    // Confirming sends the same configuration but leaves the summary alone. The spy was not
    // cleared in between, so a count that is still 1 means no further announcement.
    m_Handler.requestConfirmConfiguration(Configuration);
    EXPECT_EQ(m_Updated.count(), 1);

    // Four requests were made and four messages sent, in call order. The first carries no
    // configuration; the last two carry the same one and differ in their action.
    ASSERT_EQ(m_Sent.size(), 4U);
    EXPECT_EQ(m_Sent[0].action(), REQUEST_BASE_DATA);
    EXPECT_FALSE(m_Sent[0].has_request());
    EXPECT_EQ(m_Sent[1].action(), REQUEST_HIGHLIGHTS);
    for (const auto& Message : { m_Sent[2], m_Sent[3] }) {
        const auto& Request = Message.request();
        EXPECT_EQ(Request.minimum_bid(), 3000000000U);
        EXPECT_EQ(Request.auction_end_timestamp(), 2147483653U);
        ASSERT_EQ(Request.selected_items_size(), 1);
        EXPECT_EQ(Request.selected_items(0).upgrade_tier(), 2U);
        ASSERT_EQ(Request.selected_item_highlights_size(), 1);
        EXPECT_EQ(Request.selected_item_highlights(0).appearance_type_id(), 42U);
        EXPECT_EQ(Request.selected_item_highlights(0).upgrade_tier(), 0U);
        EXPECT_EQ(Request.selected_highlight_ids_size(), 2);
    }
    EXPECT_EQ(m_Sent[2].action(), CHECK_CONFIGURATION);
    EXPECT_EQ(m_Sent[3].action(), CONFIRM_CONFIGURATION);
}

TEST(HighlightedObjectHash, TellsTiersOfOneItemApart)
{
    // Of the four inserts one is a repeat, { 3031, 2 }, which leaves three entries. Equality has
    // to look at both the item and the tier, and equal objects must have equal hashes, or the set
    // could keep the repeat. The lookup with tier 0 shows that the item number alone is no match.
    std::unordered_set<zarno::trade::THighlightedObject, zarno::trade::THighlightedObjectHash> Set;
    Set.insert({ 3031, 1 });
    Set.insert({ 3031, 2 });
    Set.insert({ 3031, 2 });
    Set.insert({ 3032, 1 });
    EXPECT_EQ(Set.size(), 3U);
    EXPECT_EQ(Set.count({ 3031, 0 }), 0U);
}

} // namespace
