/*
 * Runs highscores replies and requests through the protocol handler and checks what lands in the
 * storage, which signals fire and what is refused with an exception. A reply goes from handler to
 * storage: a good one replaces the page and announces it, an error changes only the result, and a
 * reply with an unlisted enumeration value changes nothing. Requests go the other way, from plain
 * numbers to a protocol message carried by a signal. The last test covers the list model that
 * presents the entries through numbered roles.
 */
#include "highscores/THighscoresData.h"
#include "highscores/THighscoresEntriesModel.h"
#include "highscores/THighscoresProtocolMessageHandler.h"
#include "highscores/THighscoresStorage.h"
#include "protobuf/UnknownEnumValue.h"
#include "protobuf/gameclient_features.pb.h"
#include "protobuf/gameclient_features_metatypes.h"
#include "protobuf/gameserver_features.pb.h"
#include "protobuf/payload_social.pb.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <memory>
#include <stdexcept>

namespace {

using namespace zarno::highscores;
using namespace zarno::protobuf::protocol;

// The baseline page for the storage tests. Several values are picked to expose a conversion: the
// world types are not in ascending order, the level needs more than 16 bits, and the second entry
// leaves nearly all its fields unset.
GameserverMessageHighscores goodReply()
{
    GameserverMessageHighscores Reply;
    Reply.set_error(HIGHSCORES_NO_ERROR);
    Reply.add_worlds("Amberfall");
    Reply.add_worlds("Mossfen");
    Reply.set_selected_world("Mossfen");
    Reply.add_world_types(RETRO_HARDCORE_PVP);
    Reply.add_world_types(OPEN_PVP);
    auto* pAny = Reply.add_vocation_filters();
    pAny->set_vocation_filter(VOCATION_FILTER_ANY);
    pAny->set_name("All vocations");
    auto* pDruid = Reply.add_vocation_filters();
    pDruid->set_vocation_filter(VOCATION_FILTER_DRUID);
    pDruid->set_name("Druids");
    Reply.set_selected_vocation_filter(VOCATION_FILTER_DRUID);
    auto* pCategory = Reply.add_categories();
    pCategory->set_category_id(6);
    pCategory->set_name("Lantern lighting");
    Reply.set_selected_category(6);
    auto* pEntry = Reply.add_entries();
    pEntry->set_rank(1);
    pEntry->set_character_name("Ilva Brightwater");
    pEntry->set_loyalty_title("Keeper");
    pEntry->set_vocation(VOCATION_SORCERER);
    pEntry->set_promoted(true);
    pEntry->set_world_name("Mossfen");
    pEntry->set_level(70000);
    pEntry->set_is_own_character(true);
    pEntry->set_score(1234567);
    auto* pSecond = Reply.add_entries();
    pSecond->set_rank(2);
    pSecond->set_vocation(VOCATION_NONE);
    Reply.set_page(2);
    Reply.set_total_pages(9);
    Reply.set_selected_entry_index(0);
    Reply.set_show_loyalty_title(true);
    Reply.set_value_type(HIGHSCORES_POINTS);
    // lastUpdateTime() is expected to return this same number, so the handler must not add it to a
    // clock or subtract it from one.
    Reply.set_seconds_since_update(1797206400);
    return Reply;
}

// The storage has to be declared before the handler, since members are built in declaration order
// and the handler's initializer reads m_pStorage. Both share the one storage object, so the tests
// look at it directly after a message.
class HighscoresStorageTest : public ::testing::Test
{
protected:
    std::shared_ptr<THighscoresStorage> m_pStorage = std::make_shared<THighscoresStorage>();
    THighscoresProtocolMessageHandler m_Handler { m_pStorage };
};

TEST_F(HighscoresStorageTest, AGoodReplyFillsEveryField)
{
    QSignalSpy Updated(m_pStorage.get(), &THighscoresStorage::highScoresUpdated);
    m_Handler.handleHighscoresMessage(goodReply());
    ASSERT_EQ(Updated.count(), 1);
    EXPECT_EQ(m_pStorage->result(), THighscoresStorage::HIGHSCORES_NO_ERROR);
    EXPECT_EQ(m_pStorage->worlds(), (std::vector<QString> { "Amberfall", "Mossfen" }));
    EXPECT_EQ(m_pStorage->selectedWorld(), QStringLiteral("Mossfen"));
    // The order of the reply is kept and not sorted: RETRO_HARDCORE_PVP becomes 4 and stays in
    // front of OPEN_PVP, which becomes 0.
    EXPECT_EQ(m_pStorage->worldTypes(), (std::vector<EWorldType> { EWorldType(4), EWorldType(0) }));
    ASSERT_EQ(m_pStorage->vocationFilters().size(), 2u);
    // The filter for any vocation is stored as -1, so the number is signed; the druid filter below
    // is 4.
    EXPECT_EQ(m_pStorage->vocationFilters()[0].first, -1);
    EXPECT_EQ(m_pStorage->selectedVocation(), 4);
    EXPECT_EQ(m_pStorage->categories()[0].second, QStringLiteral("Lantern lighting"));
    EXPECT_EQ(m_pStorage->selectedCategory(), 6u);
    ASSERT_EQ(m_pStorage->entries().size(), 2u);
    const THighscoreEntry& First = m_pStorage->entries()[0];
    // The promoted flag picks a different text id, here sorcerer plus promoted. Going through
    // qtTrId() on both sides keeps the comparison valid with or without a loaded translation, as
    // an unknown id is returned as it is.
    EXPECT_EQ(First.vocation, qtTrId("sorcerer_promoted"));
    // The level is cut to 16 bits.
    EXPECT_EQ(First.level, 70000 & 0xFFFF);
    EXPECT_TRUE(First.isOwnCharacter);
    EXPECT_EQ(First.value, 1234567);
    EXPECT_EQ(m_pStorage->entries()[1].vocation, qtTrId("none"));
    EXPECT_EQ(m_pStorage->currentPage(), 2u);
    EXPECT_EQ(m_pStorage->pageCount(), 9u);
    EXPECT_EQ(m_pStorage->selectedIndex(), 0);
    EXPECT_TRUE(m_pStorage->showLoyaltyTitle());
    EXPECT_EQ(m_pStorage->valueType(), THighscoresStorage::HIGHSCORES_POINTS);
    EXPECT_EQ(m_pStorage->lastUpdateTime(), 1797206400u);
}

TEST_F(HighscoresStorageTest, AnErrorAfterAGoodReplyChangesOnlyTheResult)
{
    m_Handler.handleHighscoresMessage(goodReply());
    // The spies are made after the good reply, so its own update is not counted and Updated must
    // stay at 0 through the failure.
    QSignalSpy Updated(m_pStorage.get(), &THighscoresStorage::highScoresUpdated);
    QSignalSpy Error(m_pStorage.get(), &THighscoresStorage::highScoresError);
    GameserverMessageHighscores Failure;
    Failure.set_error(HIGHSCORES_CONNECTION_OR_DATABASE_ERROR);
    m_Handler.handleHighscoresMessage(Failure);
    EXPECT_EQ(m_pStorage->result(), THighscoresStorage::HIGHSCORES_CONNECTION_OR_DATABASE_ERROR);
    EXPECT_EQ(Error.count(), 1);
    EXPECT_EQ(Updated.count(), 0);
    EXPECT_EQ(m_pStorage->worlds().size(), 2u);
    EXPECT_EQ(m_pStorage->entries().size(), 2u);
    EXPECT_EQ(m_pStorage->pageCount(), 9u);

    // An empty page still updates.
    GameserverMessageHighscores Empty;
    m_Handler.handleHighscoresMessage(Empty);
    EXPECT_EQ(Updated.count(), 1);
    EXPECT_TRUE(m_pStorage->entries().empty());
}

// The reader keeps a value type or selected vocation that the enumeration lacks; the handler refuses such a reply
// before it changes anything, so the last good page stays whole.
TEST_F(HighscoresStorageTest, ARefusedReplyLeavesTheLastPageWhole)
{
    m_Handler.handleHighscoresMessage(goodReply());
    QSignalSpy Updated(m_pStorage.get(), &THighscoresStorage::highScoresUpdated);
    const struct
    {
        const char* what;
        int field;
        int value;
    } Cases[] = {
        { "value type 7", GameserverMessageHighscores::kValueTypeFieldNumber, 7 },
        { "selected vocation 9", GameserverMessageHighscores::kSelectedVocationFilterFieldNumber, 9 },
        { "selected vocation -2", GameserverMessageHighscores::kSelectedVocationFilterFieldNumber, -2 },
    };
    // The good page is not loaded again between cases, so damage done by one case would also show
    // in the next.
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.what);
        GameserverMessageHighscores Bad;
        // These values differ from the good reply, so anything stored before the refusal would
        // show: pageCount() would read 6 instead of 9, and entries() would hold one row instead of
        // two.
        Bad.add_worlds("Elsewhere");
        Bad.set_selected_world("Elsewhere");
        Bad.add_entries()->set_rank(99);
        Bad.set_page(5);
        Bad.set_total_pages(6);
        // The field itself must be absent, so that the number added to the unknown fields is the
        // only value the handler can find for it.
        Bad.clear_value_type();
        Bad.clear_selected_vocation_filter();
        // Parsing a closed enumeration moves an unlisted number to the unknown fields, so adding
        // it there under the real field number gives the state of a message that came over the
        // wire.
        appendUnknownVarint(*Bad.mutable_unknown_fields(), Case.field, Case.value);
        try {
            m_Handler.handleHighscoresMessage(Bad);
            // ADD_FAILURE() does not leave the function, unlike FAIL(), so the storage checks and
            // the remaining cases still run.
            ADD_FAILURE() << "the reply was taken";
        } catch (const std::runtime_error& Error) {
            EXPECT_STREQ(Error.what(), "unhandled enum value");
        }
        EXPECT_EQ(m_pStorage->worlds(), (std::vector<QString> { "Amberfall", "Mossfen" }));
        EXPECT_EQ(m_pStorage->selectedWorld(), QStringLiteral("Mossfen"));
        EXPECT_EQ(m_pStorage->vocationFilters().size(), 2u);
        EXPECT_EQ(m_pStorage->selectedVocation(), 4);
        EXPECT_EQ(m_pStorage->entries().size(), 2u);
        EXPECT_EQ(m_pStorage->pageCount(), 9u);
        EXPECT_EQ(m_pStorage->valueType(), THighscoresStorage::HIGHSCORES_POINTS);
        EXPECT_EQ(Updated.count(), 0);
    }
}

TEST_F(HighscoresStorageTest, RequestsCarryTwentyPerPageAndRefuseBadValues)
{
    QSignalSpy Sent(&m_Handler, &THighscoresProtocolMessageHandler::sendHighscoresMessage);
    // Page 3, category 6 and vocation 2 are passed as plain numbers and must arrive in their own
    // fields, with 2 becoming the paladin filter. The page size is not an argument; the handler
    // supplies the 20.
    m_Handler.requestHighscores(THighscoresProtocolMessageHandler::HIGHSCORES_REQUEST_OWNCHARACTER, 3, 6,
        QStringLiteral("Mossfen"), 2, { 4, 0, 2 });
    ASSERT_EQ(Sent.count(), 1);
    // QSignalSpy keeps the argument as a QVariant, so the message has to be known as a metatype.
    // Otherwise value() would return an empty message and the checks below would fail.
    const auto Request = Sent.at(0).at(0).value<GameclientMessageHighscores>();
    EXPECT_EQ(Request.request_type(), HIGHSCORES_REQUEST_OWNCHARACTER);
    EXPECT_EQ(Request.page(), 3u);
    EXPECT_EQ(Request.entries_per_page(), 20u);
    EXPECT_EQ(Request.world(), "Mossfen");
    EXPECT_EQ(Request.vocation(), VOCATION_FILTER_PALADIN);
    EXPECT_EQ(Request.category(), 6);
    ASSERT_EQ(Request.world_types_size(), 3);
    EXPECT_EQ(Request.world_types(0), RETRO_HARDCORE_PVP);
    EXPECT_EQ(Request.world_types(2), HARDCORE_PVP);

    // The valid 0 ahead of the 5 shows that one bad world type refuses the whole request. The
    // catch is written out because EXPECT_THROW would check the type of the exception but not its
    // text.
    try {
        m_Handler.requestHighscores(
            THighscoresProtocolMessageHandler::HIGHSCORES_REQUEST_REGULAR, 1, 0, QString(), -1, { 0, 5 });
        FAIL() << "a world type of 5 was sent";
    } catch (const std::invalid_argument& Error) {
        EXPECT_STREQ(Error.what(), "invalid game world type enum value");
    }
    // The list of world types is empty, so only vocation 5 can cause this refusal. It throws
    // std::runtime_error, which is not a base of the std::invalid_argument above; a caller
    // catching one misses the other.
    EXPECT_THROW(m_Handler.requestHighscores(
                     THighscoresProtocolMessageHandler::HIGHSCORES_REQUEST_REGULAR, 1, 0, QString(), 5, {}),
        std::runtime_error);
    // Still the one message from the valid request: a refusal must throw before anything is sent.
    EXPECT_EQ(Sent.count(), 1);
}

TEST(HighscoresEntriesModel, RolesShowTheRowsWithGroupedScores)
{
    THighscoresData Data;
    auto& Model = Data.model();
    // The tester follows the model's signals from here on and aborts on a broken one, so it has to
    // exist before setItems() for the resets below to be checked.
    QAbstractItemModelTester Tester(&Model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(Data.highscoreEntryModel(), &Model);
    // Qt::UserRole is 256, so the model's own roles start at 257. Views bind to the names while
    // data() below is asked by number, so moving a role breaks both sets of checks.
    const QHash<int, QByteArray> Roles = Model.roleNames();
    EXPECT_EQ(Roles.value(257), "rank");
    EXPECT_EQ(Roles.value(260), "score");
    EXPECT_EQ(Roles.value(264), "isOwnCharacter");

    THighscoreEntry Big;
    Big.rank = 1;
    Big.character = QStringLiteral("Ilva Brightwater");
    Big.level = 312;
    Big.value = 1234567;
    // Only one member is set; the score of "0" further down relies on the entry starting with a
    // value of zero.
    THighscoreEntry Zero;
    Zero.isOwnCharacter = true;
    Model.setItems({ Big, Zero });
    EXPECT_EQ(Model.data(Model.index(0), 260).toString(), QStringLiteral("1,234,567"));
    EXPECT_EQ(Model.data(Model.index(1), 260).toString(), QStringLiteral("0"));
    EXPECT_EQ(Model.data(Model.index(0), 258).toString(), QStringLiteral("Ilva Brightwater"));
    EXPECT_EQ(Model.data(Model.index(0), 262).toInt(), 312);
    EXPECT_TRUE(Model.data(Model.index(1), 264).toBool());
    // 300 matches no role and must give an invalid QVariant, not an empty text.
    EXPECT_FALSE(Model.data(Model.index(0), 300).isValid());
    Model.setItems({});
    EXPECT_EQ(Model.rowCount(), 0);
}

} // namespace
