/*
 * Drives the character trade dialog controller without a server and checks what it shows and what
 * it asks for. A test plays the server by writing base data, item lists, highlights or a summary
 * into the session's storage, which the controller follows. Results are read from the controller's
 * configuration, its list models or the items of the loaded dialog. Requests travel the other way:
 * the protocol handler emits them as a signal and the fixture collects them in m_Sent. Since new
 * lists empty the selection, a test has to fill the storage before it picks highlights or items.
 */
#include "appearances/TAppearancesManager.h"
#include "gamewindow/store/TStoreAndResourceBalanceHelperController.h"
#include "gamewindow/trade/TCharacterAuctionConfiguration.h"
#include "gamewindow/trade/TCharacterTradeDialogController.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/features/TGameActionOpenTradeCharacterDialog.h"
#include "protobuf/gameclient_objects_trade_metatypes.h"
#include "protobuf/payload_trade_progression.pb.h"
#include "qmlcomponents/QuickItemSearch.h"
#include "client/RegisterQmlTypes.h"
#include "qmlcomponents/appearance/TAppearanceInstanceInfoQmlType.h"
#include "cyclopedia/TAppearanceInstanceRenderer.h"
#include "store/TStoreStorage.h"
#include "support/TIdleGameSession.h"
#include "support/TScopedClientLocale.h"
#include "support/TScopedContextProperty.h"
#include "support/WindowTyping.h"
#include "trade/TCharacterTradeProtocolMessageHandler.h"
#include "trade/TCharacterTradeStorage.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QDateTime>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <map>

using zarno::gamewindow::TCharacterTradeDialogController;
using zarno::protobuf::protocol::GameclientMessageCharacterTradeConfigurationAction;
using zarno::trade::TCharacterTradeStorage;

namespace {

// Object types by id; everything else is unknown.
class TTradeTestAppearancesManager : public zarno::appearances::TAppearancesManager
{
public:
    // Adding an id a second time replaces its entry. Types have to be added before a model looks
    // them up.
    void add(quint16 Id, const QString& Name, const QString& Description)
    {
        zarno::appearances::TAppearanceType Type;
        Type.id = Id;
        Type.name = Name;
        Type.description = Description;
        m_Types[Id] = Type;
    }

    // The kind is not looked at here, and an id that was never added makes at() throw
    // std::out_of_range. Callers therefore have to ask hasAppearanceType first, as the unknown
    // item 999 in one of the tests requires.
    const zarno::appearances::TAppearanceType& appearanceType(
        zarno::appearances::EAppearanceKind Kind, const quint16& Id) const override
    {
        return m_Types.at(Id);
    }
    // Any kind other than OBJECT is reported as unknown, even when an object with the same id
    // exists.
    bool hasAppearanceType(zarno::appearances::EAppearanceKind Kind, const quint16& Id) const override
    {
        return Kind == zarno::appearances::EAppearanceKind::OBJECT && m_Types.count(Id) > 0;
    }

private:
    std::map<quint16, zarno::appearances::TAppearanceType> m_Types;
};

// A session that only carries what the trade dialog reads.
class TTradeTestSession : public testsupport::TIdleGameSession
{
public:
    // Of the twelve services the base class takes, only the appearances are given. The trade and
    // store services come from the overridden getters below, so code that reaches for another
    // service finds the null passed here.
    explicit TTradeTestSession(std::shared_ptr<zarno::appearances::TAppearancesManager> pAppearancesManager)
        : TIdleGameSession(nullptr, std::move(pAppearancesManager), nullptr, nullptr, nullptr, nullptr, nullptr,
            nullptr, nullptr, nullptr, nullptr, nullptr)
    {
    }

    std::shared_ptr<TCharacterTradeStorage> getCharacterTradeStorage() const override { return pStorage; }
    std::shared_ptr<zarno::trade::TCharacterTradeProtocolMessageHandler>
    getCharacterTradeProtocolMessageHandler() const override
    {
        return pHandler;
    }

    std::shared_ptr<zarno::store::TStoreStorage> getStoreStorage() const override { return pStore; }

    // Must stay declared before pHandler: members are initialised in declaration order, and the
    // handler is built from this pointer. Tests write to the same storage that the controller and
    // the handler use.
    std::shared_ptr<TCharacterTradeStorage> pStorage = std::make_shared<TCharacterTradeStorage>();
    std::shared_ptr<zarno::store::TStoreStorage> pStore = std::make_shared<zarno::store::TStoreStorage>();
    std::shared_ptr<zarno::trade::TCharacterTradeProtocolMessageHandler> pHandler
        = std::make_shared<zarno::trade::TCharacterTradeProtocolMessageHandler>(pStorage);
};

// Reads one role of the model's top-level rows, in row order and as strings, so that a whole
// column can be compared in one expectation. The object has to be an item model, because the cast
// result is used unchecked.
QStringList columnOfTradeTest(QObject* pModel, const QByteArray& RoleName)
{
    auto* pItemModel = qobject_cast<QAbstractItemModel*>(pModel);
    // This is a reverse lookup from name to number. A name the model doesn't have yields 0, which
    // is Qt::DisplayRole, so a misspelt role reads the wrong data instead of failing here.
    const int Role = pItemModel->roleNames().key(RoleName);
    QStringList Values;
    for (int Row = 0; Row < pItemModel->rowCount(); ++Row) {
        Values.append(pItemModel->index(Row, 0).data(Role).toString());
    }
    return Values;
}

// Each test gets a fresh fixture, with its own engine, window, session and controller, so
// selections and captured requests don't carry over from one test to the next.
class CharacterTradeDialogControllerTest : public ::testing::Test
{
protected:
    // Type registration is global to the process, so once for the suite is enough. It has to
    // happen before the first dialog is loaded, or its QML could not resolve the registered types.
    static void SetUpTestSuite() { zarno::qmlcomponents::registerQmlTypes(); }

    void SetUp() override
    {
        // Three known types: 3031 and 5120 serve as ordinary items, while 42 also stands in the
        // store item list. Ids not added here, such as 999, count as unknown.
        m_pAppearances->add(3031, QStringLiteral("gold coin"), QStringLiteral("shiny"));
        m_pAppearances->add(5120, QStringLiteral("Fleetfoot Sandals"), QStringLiteral("fast"));
        m_pAppearances->add(42, QStringLiteral("Pebble Doll"), QString());
        // Stands in for the network: each request the handler would send is copied into m_Sent in
        // sending order. The connection is made before the controller gets its session, so no
        // early request is missed.
        QObject::connect(m_pSession->pHandler.get(),
            &zarno::trade::TCharacterTradeProtocolMessageHandler::sendCharacterTradeConfigurationAction,
            [this](const GameclientMessageCharacterTradeConfigurationAction& Message) { m_Sent.push_back(Message); });
        m_Controller.setGameSession(m_pSession);
        m_Controller.setCharacterTradeStorage(m_pSession->pStorage);
    }

    // Builds a record with one fulfilled and one unfulfilled condition, so a test that needs a
    // character without open conditions has to remove the last one. The two ends are in seconds
    // since the epoch and bound the auction end; the bid is the lowest one allowed.
    static TCharacterTradeStorage::TCharacterTradeRecord baseData(
        quint32 MinimumEnd, quint32 MaximumEnd, quint32 MinimumBid)
    {
        TCharacterTradeStorage::TCharacterTradeRecord Base;
        Base.CharacterName = QStringLiteral("Hesper Vale");
        Base.VocationText = QStringLiteral("Druid");
        Base.Level = 120;
        Base.MinimumAuctionEnd = MinimumEnd;
        Base.MaximumAuctionEnd = MaximumEnd;
        Base.MinimumBid = MinimumBid;
        Base.Conditions = { { QStringLiteral("Level 50 reached"), true }, { QStringLiteral("No house"), false } };
        return Base;
    }

    // Gives two categories and one store item. The categories are handed over as Skills, then
    // Gold, which differs from the sorted order, so the tests can tell sorting from mere copying.
    // Calling it again counts as new data and empties the highlight selection.
    void giveTextualHighlights()
    {
        TCharacterTradeStorage::TTextualCategory Skills { 0, QStringLiteral("Skills"),
            { { 7, QStringLiteral("Magic level 80") }, { 8, QStringLiteral("Shielding 90") } } };
        TCharacterTradeStorage::TTextualCategory Gold { 1, QStringLiteral("Gold"),
            { { 3, QStringLiteral("12 million gold") } } };
        m_pSession->pStorage->setSecondItemList({ { 42, 0, 1500 } });
        m_pSession->pStorage->setTextualHighlights({ Skills, Gold });
    }

    // Reaches the models through the property system, as QML does. A wrong property name yields a
    // null pointer, which columnOfTradeTest would then dereference.
    QObject* model(const char* pName) const { return m_Controller.property(pName).value<QObject*>(); }

    // The order of these members matters. The controller takes the engine and the window's content
    // item, and the session takes the appearances, so those have to be built first. Destruction
    // runs in reverse, so the controller goes before the window and the engine it points to.
    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    std::shared_ptr<TTradeTestAppearancesManager> m_pAppearances = std::make_shared<TTradeTestAppearancesManager>();
    std::shared_ptr<TTradeTestSession> m_pSession = std::make_shared<TTradeTestSession>(m_pAppearances);
    TCharacterTradeDialogController m_Controller { &m_Engine, m_Window.contentItem() };
    std::vector<GameclientMessageCharacterTradeConfigurationAction> m_Sent;
};

// Fills every part of the dialog's state first, so that the zeros expected after opening prove a
// reset and not just an untouched default.
TEST_F(CharacterTradeDialogControllerTest, OpeningAsksForConditionsThenConfigurationDataAndResets)
{
    m_pSession->pStorage->setFirstItemList({ { 3031, 0, 100 } });
    m_Controller.configuration()->setMinimumBid(900);
    m_Controller.addHighlight(7);
    m_Controller.addItem(3031, 0);
    // Created after the preparations, so it counts only the changes that opening causes.
    QSignalSpy Conditions(&m_Controller, &TCharacterTradeDialogController::hasUnfulfilledConditionsChanged);

    m_Controller.handleGameAction(std::make_shared<zarno::input::TGameActionOpenTradeCharacterDialog>());

    ASSERT_NE(m_Controller.dialogItem(), nullptr);
    ASSERT_EQ(m_Sent.size(), 2U);
    EXPECT_EQ(m_Sent[0].action(), zarno::protobuf::protocol::REQUEST_BASE_DATA);
    // The order counts as well as the number: base data is asked for first, highlights second.
    EXPECT_EQ(m_Sent[1].action(), zarno::protobuf::protocol::REQUEST_HIGHLIGHTS);
    EXPECT_TRUE(m_pSession->pStorage->firstItemList().empty());
    EXPECT_EQ(m_Controller.configuration()->minimumBid(), 0U);
    EXPECT_EQ(m_Controller.configuration()->selectedHighlightCount(), 0);
    EXPECT_EQ(m_Controller.configuration()->selectedItemCount(), 0);
    // Until the server has answered, the dialog assumes the worst: conditions count as unfulfilled
    // and the configuration as unconfirmed. That keeps both flags from reporting success on
    // missing data.
    EXPECT_TRUE(m_Controller.hasUnfulfilledConditions());
    EXPECT_TRUE(m_Controller.hasConfirmationError());
    EXPECT_EQ(Conditions.count(), 1);

    // Other actions leave an open dialog alone.
    QQuickItem* pItem = m_Controller.dialogItem();
    m_Controller.handleGameAction(
        std::make_shared<zarno::input::gameactions::TGameActionSimple>(zarno::input::GAMEACTION_OpenHighscoresDialog));
    EXPECT_EQ(m_Controller.dialogItem(), pItem);
    EXPECT_EQ(m_Sent.size(), 2U);
}

TEST_F(CharacterTradeDialogControllerTest, WithoutASessionOpeningOnlyShowsAndStorageUpdatesAreIgnored)
{
    // Takes away the session that SetUp gave while leaving the storage alive, so the update below
    // comes from a storage the controller knew before.
    m_Controller.setGameSession(nullptr);
    m_Controller.showDialog();
    EXPECT_NE(m_Controller.dialogItem(), nullptr);
    EXPECT_TRUE(m_Sent.empty());

    m_pSession->pStorage->setBaseData(baseData(100, 200, 50));
    // A controller still listening to the old storage would show 50 here.
    EXPECT_EQ(m_Controller.configuration()->minimumMinimumBid(), 0U);
    m_Controller.requestCheckConfiguration();
    m_Controller.requestConditions();
    EXPECT_TRUE(m_Sent.empty());
}

TEST_F(CharacterTradeDialogControllerTest, BaseDataBringsAuctionEndAndBidIntoTheAllowedRange)
{
    struct TCase
    {
        quint32 AuctionEndBefore;
        quint32 BidBefore;
        quint32 AuctionEndAfter;
        quint32 BidAfter;
    };
    // Each row gives the end and bid before the base data arrives and those expected after it, for
    // ends from 1000 to 5000 and a lowest bid of 57. An end of 0 lies before the range but becomes
    // 5000, not 1000: an end outside the range goes to the latest one in both directions. A bid of
    // 10 is raised to 57, while 80 stays.
    const TCase Cases[] = {
        { 0, 0, 5000, 57 }, // fresh dialog: the latest end, the lowest bid
        { 3000, 80, 3000, 80 }, // inside the range: kept
        { 6000, 10, 5000, 57 }, // after the latest end
    };
    for (const TCase& Case : Cases) {
        // The old values have to be set before the base data, since it is the arrival of the data
        // that brings them into range.
        m_Controller.configuration()->setAuctionEndTimestamp(Case.AuctionEndBefore);
        m_Controller.configuration()->setMinimumBid(Case.BidBefore);
        m_pSession->pStorage->setBaseData(baseData(1000, 5000, 57));
        EXPECT_EQ(m_Controller.configuration()->auctionEndTimestamp(), Case.AuctionEndAfter);
        EXPECT_EQ(m_Controller.configuration()->minimumBid(), Case.BidAfter);
        EXPECT_EQ(m_Controller.configuration()->minimumMinimumBid(), 57U);
        EXPECT_EQ(m_Controller.configuration()->maximumAuctionEndTimestamp(), 5000U);
    }
    EXPECT_EQ(m_Controller.characterData()->property("characterName").toString(), QStringLiteral("Hesper Vale"));
    // The first condition is fulfilled and gives status 0, the second is not and gives 1.
    EXPECT_EQ(columnOfTradeTest(model("conditionsModel"), "status"), QStringList({ "0", "1" }));
    EXPECT_TRUE(m_Controller.hasUnfulfilledConditions());

    auto Fulfilled = baseData(1000, 5000, 57);
    // Removes the only unfulfilled condition. What remains is fulfilled, so the flag has to turn
    // false.
    Fulfilled.Conditions.pop_back();
    m_pSession->pStorage->setBaseData(Fulfilled);
    EXPECT_FALSE(m_Controller.hasUnfulfilledConditions());
}

// Auction ends after 2038 are past 2^31 - 1: the range, the chosen end and the request keep them whole.
TEST_F(CharacterTradeDialogControllerTest, AuctionEndsBeyondTheSignedRangeReachTheViewAndTheServerWhole)
{
    // This is 2^31 + 5. Stored in a signed 32-bit number it would become -2147483643, and the
    // comparisons below would fail.
    constexpr quint32 Earliest = 2147483653U;
    constexpr quint32 Latest = 2147483653U + 7U * 86400U;
    m_Controller.showDialog();
    // Opening has already sent its own requests. Dropping them lets the later check expect exactly
    // one message.
    m_Sent.clear();
    m_pSession->pStorage->setBaseData(baseData(Earliest, Latest, 57));

    const QObject* pConfiguration = m_Controller.configuration();
    // Read by property name and as a 64-bit number, because this is the way the view gets the
    // value. The C++ getter alone would not reveal a property declared with a narrower or signed
    // type.
    EXPECT_EQ(pConfiguration->property("minimumAuctionEndTimestamp").toULongLong(), Earliest);
    EXPECT_EQ(pConfiguration->property("maximumAuctionEndTimestamp").toULongLong(), Latest);
    EXPECT_EQ(pConfiguration->property("auctionEndTimestamp").toULongLong(), Latest) << "a fresh dialog: the latest";
    EXPECT_EQ(pConfiguration->property("minimumMinimumBid").toULongLong(), 57U);

    // A later end the view picks inside the range stays as picked.
    ASSERT_TRUE(m_Controller.configuration()->setProperty("auctionEndTimestamp", QVariant(Earliest + 900U)));
    // The same range arrives a second time. The picked end, 900 seconds after the earliest, lies
    // inside it and must not jump back to the latest.
    m_pSession->pStorage->setBaseData(baseData(Earliest, Latest, 57));
    EXPECT_EQ(m_Controller.configuration()->auctionEndTimestamp(), Earliest + 900U);
    m_Controller.requestCheckConfiguration();
    ASSERT_EQ(m_Sent.size(), 1U);
    EXPECT_EQ(m_Sent[0].request().auction_end_timestamp(), Earliest + 900U);
}

// The view shows an end after January 2038 in local and server time, and takes a bid from the floor up to the
// largest unsigned 32-bit number also when the floor lies past 2^31 - 1; the server is asked about the bid typed.
TEST_F(CharacterTradeDialogControllerTest, TheViewShowsEndsAndBidFloorsPastTheSignedRange)
{
    // The local time is nine hours ahead of UTC, whatever the machine's zone.
    const testsupport::TScopedClientLocale ClientLocale("Asia/Tokyo");
    // This is 2038-01-19 03:14:13 UTC, six seconds past the largest signed 32-bit time. Nine hours
    // ahead that is 12:14, and in CET, one hour ahead, it is 04:14, which gives the two times in
    // the text expected below.
    constexpr quint32 End = 2147483653U;
    m_Controller.showDialog();
    QQuickItem* pDialog = m_Controller.dialogItem();
    ASSERT_NE(pDialog, nullptr);
    m_pSession->pStorage->setBaseData(baseData(End - 86400U, End, 57));
    ASSERT_EQ(m_Controller.configuration()->auctionEndTimestamp(), End);
    auto* pEnd = pDialog->findChild<QQuickItem*>(QStringLiteral("auctionEndText"));
    ASSERT_NE(pEnd, nullptr);
    EXPECT_EQ(pEnd->property("text").toString(), QStringLiteral("2038-01-19, 12:14 / 2038-01-19, 04:14 CET"));
    m_Controller.closeDialog();

    // The floors lie far below the signed limit, exactly on it and well past it. With 2147483647
    // the next higher bid, 2147483648, is the first that no longer fits a signed 32-bit number.
    for (const quint64 Floor : { 57ULL, 2147483647ULL, 3000000000ULL }) {
        SCOPED_TRACE(Floor);
        m_Controller.showDialog();
        // The item is fetched again after each opening, so no pointer from the dialog closed in
        // the round before is used.
        pDialog = m_Controller.dialogItem();
        ASSERT_NE(pDialog, nullptr);
        auto* pBid = pDialog->findChild<QQuickItem*>(QStringLiteral("minimumBidField"));
        ASSERT_NE(pBid, nullptr);
        m_pSession->pStorage->setBaseData(baseData(End - 86400U, End, static_cast<quint32>(Floor)));
        EXPECT_EQ(m_Controller.configuration()->minimumBid(), Floor) << "a lower bid is raised to the floor";
        EXPECT_EQ(pBid->property("text").toString(), QString::number(Floor));
        EXPECT_TRUE(pDialog->property("minimumBidValid").toBool());

        const struct
        {
            // Has to be 64 bits wide: 4294967296 is one more than a quint32 holds and would wrap
            // to 0, so the upper limit would not be tested.
            quint64 typed;
            bool valid;
        } Bids[] = { { Floor - 1, false }, { Floor + 1, true }, { 4294967295ULL, true }, { 4294967296ULL, false } };
        for (const auto& Bid : Bids) {
            // Changing the text is enough to update the validity. Both limits are inclusive: for a
            // floor of 57, 56 is refused and 58 accepted, while 4294967295 is accepted and
            // 4294967296 refused.
            pBid->setProperty("text", QString::number(Bid.typed));
            EXPECT_EQ(pDialog->property("minimumBidValid").toBool(), Bid.valid) << Bid.typed;
        }
        pBid->setProperty("text", QString::number(Floor + 1));
        // Invoking a signal by name emits it. This replaces the Return key or the loss of focus
        // that would normally end an edit, so this test needs no visible window.
        ASSERT_TRUE(QMetaObject::invokeMethod(pBid, "editingFinished"));
        EXPECT_EQ(m_Controller.configuration()->minimumBid(), Floor + 1);
        m_Sent.clear();
        m_Controller.requestCheckConfiguration();
        ASSERT_EQ(m_Sent.size(), 1U);
        EXPECT_EQ(m_Sent[0].request().minimum_bid(), Floor + 1);
        m_Controller.closeDialog();
    }
}

// Typed and confirmed, the starting bid field shows the bid the auction keeps: a bid below the floor, one past the
// largest the server takes and an emptied field change nothing and show the kept bid again, also when left.
TEST_F(CharacterTradeDialogControllerTest, TheBidFieldShowsTheBidKeptAfterAnEdit)
{
    m_Controller.showDialog();
    QQuickItem* pDialog = m_Controller.dialogItem();
    ASSERT_NE(pDialog, nullptr);
    m_pSession->pStorage->setBaseData(baseData(1780000000, 1780000000 + 86400, 57));
    // Sets the state directly instead of clicking through the dialog's steps to reach it.
    ASSERT_TRUE(pDialog->setProperty("dialogState", QStringLiteral("Configuration")));
    auto* pBid = pDialog->findChild<QQuickItem*>(QStringLiteral("minimumBidField"));
    ASSERT_NE(pBid, nullptr);
    m_Window.resize(900, 700);
    m_Window.show();
    // Real key events and active focus need a window that is shown and active, so both are waited
    // for. Without this the focus assertions below would depend on how fast the platform's window
    // system is.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_Window));
    m_Window.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_Window));

    // The rows build on each other: 80 is accepted, and the next four entries are measured against
    // it. 56 is below the floor of 57, the empty text is no number and 4294967296 is one too
    // large, so 80 stays. 4294967295 is the largest bid taken, and 120 shows that the bid can be
    // lowered again afterwards.
    const struct
    {
        const char* typed;
        quint32 kept;
    } Edits[] = { { "80", 80 }, { "56", 80 }, { "", 80 }, { "4294967296", 80 }, { "4294967295", 4294967295U },
        { "120", 120 } };
    for (const auto& Edit : Edits) {
        SCOPED_TRACE(Edit.typed);
        pBid->forceActiveFocus();
        ASSERT_TRUE(pBid->hasActiveFocus());
        // With the whole text selected, the typed characters replace the old bid instead of being
        // added to it.
        ASSERT_TRUE(QMetaObject::invokeMethod(pBid, "selectAll"));
        testsupport::typeIntoWindow(m_Window, QString::fromLatin1(Edit.typed));
        // Typing an empty string sends no keys and would leave the selected bid standing, so the
        // selection is deleted explicitly.
        if (*Edit.typed == '\0') {
            QTest::keyClick(&m_Window, Qt::Key_Delete);
        }
        QTest::keyClick(&m_Window, Qt::Key_Return);
        EXPECT_EQ(m_Controller.configuration()->minimumBid(), Edit.kept);
        // Compares the text with the kept bid, not with what was typed: after 56 the field has to
        // read 80 again.
        EXPECT_EQ(pBid->property("text").toString(), QString::number(Edit.kept));
        EXPECT_TRUE(pDialog->property("minimumBidValid").toBool());
    }
    // Emptied and left for another control.
    pBid->forceActiveFocus();
    ASSERT_TRUE(QMetaObject::invokeMethod(pBid, "selectAll"));
    QTest::keyClick(&m_Window, Qt::Key_Delete);
    // Makes sure the field really is empty before it loses focus. Otherwise the 120 expected below
    // could be text that was never deleted.
    ASSERT_EQ(pBid->property("text").toString(), QString());
    auto* pNext = pDialog->findChild<QQuickItem*>(QStringLiteral("nextButton"));
    ASSERT_NE(pNext, nullptr);
    // Moving the focus ends the edit without Return. The field then shows 120, the last bid
    // accepted in the loop above.
    pNext->forceActiveFocus();
    ASSERT_FALSE(pBid->hasActiveFocus());
    EXPECT_EQ(pBid->property("text").toString(), QStringLiteral("120"));
    EXPECT_TRUE(pNext->isEnabled());
    m_Controller.closeDialog();
}

TEST_F(CharacterTradeDialogControllerTest, PickedHighlightsMoveFromTheListToTheOverviewAndBack)
{
    giveTextualHighlights();
    // Sorted by category, rows of one category in the server's order; store items last here ("charactertrade...").
    EXPECT_EQ(columnOfTradeTest(model("highlightsModel"), "highlightid"), QStringList({ "65577", "3", "7", "8" }));

    m_Controller.addHighlight(7);
    // The picked row leaves the list, and the others keep their order. In the overview it appears
    // under the same id.
    EXPECT_EQ(columnOfTradeTest(model("highlightsModel"), "highlightid"), QStringList({ "65577", "3", "8" }));
    EXPECT_EQ(columnOfTradeTest(model("characterOverviewHighlightsModel"), "highlightid"), QStringList({ "7" }));
    EXPECT_EQ(m_Controller.configuration()->selectedHighlightCount(), 1);

    m_Controller.removeHighlight(7);
    EXPECT_EQ(columnOfTradeTest(model("highlightsModel"), "highlightid").size(), 4);
    EXPECT_TRUE(columnOfTradeTest(model("characterOverviewHighlightsModel"), "highlightid").isEmpty());

    // New textual data empties the selection.
    m_Controller.addHighlight(8);
    giveTextualHighlights();
    EXPECT_EQ(m_Controller.configuration()->selectedHighlightCount(), 0);
    EXPECT_EQ(columnOfTradeTest(model("highlightsModel"), "highlightid").size(), 4);
}

TEST_F(CharacterTradeDialogControllerTest, APickedItemHidesOnlyItsOwnTier)
{
    // The triples are item id, tier and amount. They are given unsorted, with two tiers of 3031
    // and an id without an appearance type, to show how rows are ordered, told apart and named.
    m_pSession->pStorage->setFirstItemList({ { 5120, 0, 1 }, { 3031, 2, 40 }, { 3031, 1, 7 }, { 999, 0, 3 } });
    // The order is numeric by id. As text, 999 would come last, and sorted by name, Fleetfoot
    // Sandals would stand before gold coin. The unknown 999 keeps its row but has an empty name.
    EXPECT_EQ(columnOfTradeTest(model("itemsModel"), "id"), QStringList({ "999", "3031", "3031", "5120" }));
    EXPECT_EQ(columnOfTradeTest(model("itemsModel"), "name"),
        QStringList({ "", "gold coin", "gold coin", "Fleetfoot Sandals" }));

    m_Controller.addItem(3031, 2);
    // The tiers left belong to 999, 3031 and 5120. Only tier 2 of 3031 is gone, so a row is
    // identified by id and tier together, not by id alone.
    EXPECT_EQ(columnOfTradeTest(model("itemsModel"), "upgradetier"), QStringList({ "0", "1", "0" }));
    EXPECT_EQ(columnOfTradeTest(model("characterOverviewItemsModel"), "amount"), QStringList({ "40" }));

    // New item data empties the selection, so the same item at the same tier is back in the list
    // instead of staying hidden.
    m_pSession->pStorage->setFirstItemList({ { 3031, 2, 40 } });
    EXPECT_EQ(m_Controller.configuration()->selectedItemCount(), 0);
    EXPECT_EQ(columnOfTradeTest(model("itemsModel"), "amount"), QStringList({ "40" }));
}

// The overview draws the character's outfit and each chosen item in its slot; the end is picked on a calendar with
// quarter hours and stays between the earliest and latest end.
TEST_F(CharacterTradeDialogControllerTest, TheOverviewDrawsOutfitAndItemsAndTheCalendarPicksTheEnd)
{
    m_Controller.showDialog();
    QQuickItem* pDialog = m_Controller.dialogItem();
    ASSERT_NE(pDialog, nullptr);
    // Given in local time, as are the days and hours picked below. The range runs from March 1,
    // 10:00 to March 8, 10:00.
    const QDateTime Earliest(QDate(2027, 3, 1), QTime(10, 0));
    auto Base = baseData(quint32(Earliest.toSecsSinceEpoch()), quint32(Earliest.addDays(7).toSecsSinceEpoch()), 57);
    // The first number is the outfit's type and the first flag its first add-on; both are looked
    // up again in the drawn appearance below.
    Base.Outfit = { 130, 10, 20, 30, 40, true, false };
    m_pSession->pStorage->setBaseData(Base);
    m_pSession->pStorage->setFirstItemList({ { 3031, 2, 40 } });
    m_Controller.addItem(3031, 2);

    auto* pOutfit = pDialog->findChild<zarno::qmlcomponents::TAppearanceInstanceRenderer*>(QStringLiteral("characterOutfit"));
    ASSERT_NE(pOutfit, nullptr);
    ASSERT_EQ(pOutfit->appearanceInstanceInfos().size(), 1U);
    EXPECT_EQ(pOutfit->appearanceInstanceInfos().front()->property("typeid").toInt(), 130);
    EXPECT_TRUE(pOutfit->appearanceInstanceInfos().front()->property("firstAddOn").toBool());
    // A repeater's rows are items of the visual tree only.
    QQuickItem* pItem = zarno::qmlcomponents::findDescendantItem(pDialog, QStringLiteral("overviewItem"));
    ASSERT_NE(pItem, nullptr);
    auto* pPicture = pItem->findChild<QQuickItem*>(QStringLiteral("itemPicture"));
    ASSERT_NE(pPicture, nullptr);
    EXPECT_EQ(pPicture->property("typeid").toInt(), 3031);

    struct TCase {
        const char* what;
        QDate day;
        int hourIndex;
        int minuteIndex;
        QDateTime end;
    };
    // The indexes are positions in the hour and minute lists. Minute positions count quarter
    // hours, so hour 17 with position 3 means 17:45. March 1 at 9:30 is before the earliest end
    // and becomes 10:00; March 8 at 23:00 is past the latest end and becomes 10:00 of that day.
    const TCase Cases[] = {
        { "inside the range", QDate(2027, 3, 3), 17, 3, QDateTime(QDate(2027, 3, 3), QTime(17, 45)) },
        { "before the earliest end", QDate(2027, 3, 1), 9, 2, Earliest },
        { "after the latest end", QDate(2027, 3, 8), 23, 0, Earliest.addDays(7) },
    };
    QQuickItem* pCalendar = pDialog->findChild<QQuickItem*>(QStringLiteral("auctionEndCalendar"));
    ASSERT_NE(pCalendar, nullptr);
    // Goes through one whole pick as a user would: open the calendar, choose day, hour and
    // quarter, accept. A failed ASSERT in here leaves only this lambda, which is why the callers
    // wrap it in ASSERT_NO_FATAL_FAILURE to stop the test.
    const auto pick = [&](const TCase& Case) {
        ASSERT_TRUE(QMetaObject::invokeMethod(pDialog, "pickAuctionEnd"));
        EXPECT_EQ(pDialog->property("pickingState").toString(), QStringLiteral("AuctionEnd"));
        // The noon given here must not show up in the result, since the time of day comes only
        // from the two lists.
        pCalendar->setProperty("selectedDate", QDateTime(Case.day, QTime(12, 0)));
        pDialog->findChild<QObject*>(QStringLiteral("auctionEndHour"))->setProperty("currentIndex", Case.hourIndex);
        pDialog->findChild<QObject*>(QStringLiteral("auctionEndMinute"))->setProperty("currentIndex", Case.minuteIndex);
        ASSERT_TRUE(QMetaObject::invokeMethod(pDialog->findChild<QObject*>(QStringLiteral("acceptAuctionEndButton")), "clicked"));
        // Widened to a signed 64-bit number to match what toSecsSinceEpoch returns. Ends past 2038
        // are still positive after this, because the stored value is unsigned.
        EXPECT_EQ(qint64(m_Controller.configuration()->auctionEndTimestamp()), Case.end.toSecsSinceEpoch())
            << Case.what;
        EXPECT_EQ(pDialog->property("pickingState").toString(), QStringLiteral("None"));
    };
    for (const TCase& Case : Cases) {
        ASSERT_NO_FATAL_FAILURE(pick(Case));
    }

    // Past 2^31 - 1 seconds (after January 2038) the picked ends stay unsigned.
    const QDateTime Later(QDate(2040, 3, 1), QTime(10, 0));
    // Moves the allowed range to 2040 while the dialog stays open, so the following picks have to
    // be limited by the new range and not by the one from 2027.
    m_pSession->pStorage->setBaseData(
        baseData(quint32(Later.toSecsSinceEpoch()), quint32(Later.addDays(7).toSecsSinceEpoch()), 57));
    const TCase LaterCases[] = {
        { "inside a range after 2038", QDate(2040, 3, 3), 17, 3, QDateTime(QDate(2040, 3, 3), QTime(17, 45)) },
        { "after the latest end after 2038", QDate(2040, 3, 8), 23, 0, Later.addDays(7) },
    };
    for (const TCase& Case : LaterCases) {
        ASSERT_NO_FATAL_FAILURE(pick(Case));
    }
    m_Controller.closeDialog();
}

TEST_F(CharacterTradeDialogControllerTest, TheCheckedConfigurationCarriesItemsStoreItemsAndTextualIds)
{
    giveTextualHighlights();
    m_pSession->pStorage->setFirstItemList({ { 3031, 2, 40 } });
    m_pSession->pStorage->setBaseData(baseData(1000, 5000, 57));
    // 65577 is the list id of the store item 42. In the request it has to appear as an item
    // highlight with type 42 and must not be among the plain highlight ids, where only 7 belongs.
    m_Controller.addHighlight(65577);
    m_Controller.addHighlight(7);
    m_Controller.addItem(3031, 2);
    // A summary without errors and with a fee of 30 clears the confirmation error. That gives the
    // check below a verdict to forget.
    m_pSession->pStorage->setSummary({ {}, 30 });

    m_Controller.requestCheckConfiguration();
    ASSERT_EQ(m_Sent.size(), 1U);
    const auto& Request = m_Sent[0].request();
    EXPECT_EQ(m_Sent[0].action(), zarno::protobuf::protocol::CHECK_CONFIGURATION);
    // Neither the bid nor the end was chosen in this test. Both come from the base data, as the
    // lowest bid and the latest end.
    EXPECT_EQ(Request.minimum_bid(), 57U);
    EXPECT_EQ(Request.auction_end_timestamp(), 5000U);
    ASSERT_EQ(Request.selected_items_size(), 1);
    EXPECT_EQ(Request.selected_items(0).appearance_type_id(), 3031U);
    EXPECT_EQ(Request.selected_items(0).upgrade_tier(), 2U);
    ASSERT_EQ(Request.selected_item_highlights_size(), 1);
    EXPECT_EQ(Request.selected_item_highlights(0).appearance_type_id(), 42U);
    ASSERT_EQ(Request.selected_highlight_ids_size(), 1);
    EXPECT_EQ(Request.selected_highlight_ids(0), 7U);
    // Checking forgets the previous verdict.
    EXPECT_EQ(m_pSession->pStorage->summary().AuctionFee, 0);
    EXPECT_TRUE(m_Controller.hasConfirmationError());

    // Confirming sends the full selection again, so the check in between must not have emptied it.
    m_Controller.requestConfirmConfiguration();
    ASSERT_EQ(m_Sent.size(), 2U);
    EXPECT_EQ(m_Sent[1].action(), zarno::protobuf::protocol::CONFIRM_CONFIGURATION);
    EXPECT_EQ(m_Sent[1].request().selected_item_highlights(0).appearance_type_id(), 42U);
}

TEST_F(CharacterTradeDialogControllerTest, TheFilterMatchesCategoryOrTextInAnyLetterCase)
{
    giveTextualHighlights();
    QObject* pHighlights = model("highlightsModel");
    struct TCase
    {
        const char* Filter;
        QStringList Ids;
    };
    // The cases run on the same model one after another, so each filter has to replace the one
    // before. The empty filter at the end brings all four rows back, even straight after one that
    // matched nothing.
    const TCase Cases[] = {
        { "SKILLS", { "7", "8" } }, // the category
        { "shield", { "8" } }, // the text
        { "MiLlIoN", { "3" } },
        { "nothing like it", {} },
        { "", { "65577", "3", "7", "8" } },
    };
    for (const TCase& Case : Cases) {
        pHighlights->setProperty("filterString", QString::fromLatin1(Case.Filter));
        EXPECT_EQ(columnOfTradeTest(pHighlights, "highlightid"), Case.Ids) << Case.Filter;
    }
    // New rows start unfiltered.
    pHighlights->setProperty("filterString", QStringLiteral("gold"));
    // The model is known here only as a QObject, so the signal is named by its text form. The
    // count is checked with at least one, because refilling may announce the change more than
    // once.
    QSignalSpy FilterChanged(pHighlights, SIGNAL(filterStringChanged()));
    giveTextualHighlights();
    EXPECT_EQ(pHighlights->property("filterString").toString(), QString());
    EXPECT_GE(FilterChanged.count(), 1);
}

TEST_F(CharacterTradeDialogControllerTest, TheSummaryListsErrorsThenTheTermsAndAZeroFeeEmptiesIt)
{
    m_pSession->pStorage->setBaseData(baseData(1000, 5000, 57));
    m_pSession->pStorage->setSummary({ { QStringLiteral("<b>Too low</b> {#ff0000|bid}") }, 250 });

    const QStringList Statuses = columnOfTradeTest(model("confirmationsModel"), "status");
    // One row for the error comes first with status 1, followed by three rows with 0 and three
    // with 2. Without the error the same summary gives the six rows expected further down.
    EXPECT_EQ(Statuses, QStringList({ "1", "0", "0", "0", "2", "2", "2" }));
    EXPECT_TRUE(m_Controller.hasConfirmationError());
    // The server's markup is shown as typed; only its colour coding becomes markup.
    const QString Error = columnOfTradeTest(model("confirmationsModel"), "notification").at(0);
    // Escaping has to come before the colour codings are replaced. The other way round, the markup
    // made for the colours would be escaped too and shown as text.
    EXPECT_TRUE(Error.startsWith(QStringLiteral("&lt;b&gt;Too low&lt;/b&gt; "))) << Error.toStdString();
    EXPECT_FALSE(Error.contains(QStringLiteral("{#ff0000|"))) << Error.toStdString();
    EXPECT_TRUE(Error.contains(QStringLiteral("bid"))) << Error.toStdString();

    m_pSession->pStorage->setSummary({ {}, 250 });
    EXPECT_FALSE(m_Controller.hasConfirmationError());
    EXPECT_EQ(columnOfTradeTest(model("confirmationsModel"), "status").size(), 6);

    // The summary before this one had no error, so the flag is false when the spy starts. A fee of
    // 0 counts as no verdict: the error text is not listed, and the flag turns true once.
    QSignalSpy ErrorChanged(&m_Controller, &TCharacterTradeDialogController::hasConfirmationErrorChanged);
    m_pSession->pStorage->setSummary({ { QStringLiteral("ignored") }, 0 });
    EXPECT_EQ(columnOfTradeTest(model("confirmationsModel"), "status").size(), 0);
    EXPECT_EQ(ErrorChanged.count(), 1);
}

TEST_F(CharacterTradeDialogControllerTest, ServerConditionTextsAreEscapedBeforeColourCodings)
{
    auto Base = baseData(1000, 5000, 57);
    // The condition is marked as fulfilled, so its text is treated this way whatever its status.
    // It goes through the same order of steps as the errors of the summary.
    Base.Conditions = { { QStringLiteral("<img src=x> {#00ff00|ok}"), true } };
    m_pSession->pStorage->setBaseData(Base);
    const QString Text = columnOfTradeTest(model("conditionsModel"), "notification").at(0);
    EXPECT_TRUE(Text.startsWith(QStringLiteral("&lt;img src=x&gt; "))) << Text.toStdString();
    EXPECT_FALSE(Text.contains(QStringLiteral("{#00ff00|"))) << Text.toStdString();
}

// The overview's four item places: each chosen item fills one, every free one holds an add button that opens the
// item list.
TEST_F(CharacterTradeDialogControllerTest, EveryFreeItemPlaceOfTheOverviewHoldsAnAddButton)
{
    m_Controller.showDialog();
    QQuickItem* pDialog = m_Controller.dialogItem();
    ASSERT_NE(pDialog, nullptr);
    m_pSession->pStorage->setBaseData(baseData(1780000000, 1780000000 + 86400, 57));
    m_pSession->pStorage->setFirstItemList({ { 3031, 0, 40 }, { 5120, 0, 1 }, { 42, 0, 3 }, { 3031, 1, 7 } });
    pDialog->setProperty("dialogState", QStringLiteral("Configuration"));

    // The first step adds nothing and checks the empty overview with four buttons. Each later step
    // fills one more place, until four items leave no button. The last item is 3031 at tier 1,
    // which takes a place of its own beside tier 0.
    const struct
    {
        int itemId;
        int upgradeTier;
        int chosen;
    } Steps[] = { { 0, 0, 0 }, { 3031, 0, 1 }, { 5120, 0, 2 }, { 42, 0, 3 }, { 3031, 1, 4 } };
    for (const auto& Step : Steps) {
        SCOPED_TRACE(Step.chosen);
        if (Step.itemId != 0) {
            m_Controller.addItem(Step.itemId, Step.upgradeTier);
        }
        // Searched again in each step, because picking an item changes which items the overview
        // holds. The search follows the visual tree, where a repeater's rows are found.
        const auto Chosen = zarno::qmlcomponents::findDescendantItems(pDialog, QStringLiteral("overviewItem"));
        const auto AddButtons = zarno::qmlcomponents::findDescendantItems(pDialog, QStringLiteral("addItemButton"));
        EXPECT_EQ(Chosen.size(), Step.chosen);
        ASSERT_EQ(AddButtons.size(), 4 - Step.chosen);
        for (QQuickItem* pAdd : AddButtons) {
            EXPECT_TRUE(pAdd->isVisible());
            EXPECT_TRUE(pAdd->isEnabled());
        }
    }

    // Frees one of the four places again, so exactly one add button has to come back.
    m_Controller.removeItem(42, 0);
    const auto AddButtons = zarno::qmlcomponents::findDescendantItems(pDialog, QStringLiteral("addItemButton"));
    ASSERT_EQ(AddButtons.size(), 1);
    ASSERT_TRUE(QMetaObject::invokeMethod(AddButtons.front(), "clicked"));
    EXPECT_EQ(pDialog->property("pickingState").toString(), QStringLiteral("Items"));
    m_Controller.closeDialog();
}

// Beside the buttons the dialog shows the transferable coins the store reports, grouped by thousands.
TEST_F(CharacterTradeDialogControllerTest, TheTransferableCoinsStandBesideTheButtons)
{
    // Declared before the context property that points to it, so it is destroyed after that
    // property's scope has ended. The property has to be published before the dialog opens, so
    // that the dialog's QML finds it while loading.
    zarno::gamewindow::TStoreAndResourceBalanceHelperController Balance(nullptr);
    const testsupport::TScopedContextProperty Published(
        *m_Engine.rootContext(), QStringLiteral("storeAndResourceBalanceHelper"), &Balance);
    Balance.connectToGameSession(m_pSession);
    // The second number is the one the dialog has to show. The other two amounts differ from it,
    // so showing the wrong one would be noticed.
    m_pSession->pStore->setBalance({ 14800, 1400, 80, true });
    m_Controller.showDialog();
    QQuickItem* pDialog = m_Controller.dialogItem();
    ASSERT_NE(pDialog, nullptr);

    auto* pBalance = pDialog->findChild<QQuickItem*>(QStringLiteral("transferableBalance"));
    ASSERT_NE(pBalance, nullptr);
    EXPECT_TRUE(pBalance->isVisible());
    auto* pAmount = pBalance->findChild<QQuickItem*>(QStringLiteral("amount"));
    ASSERT_NE(pAmount, nullptr);
    EXPECT_EQ(pAmount->property("text").toString(), QStringLiteral("1,400"));
    // Left of the buttons, on their row.
    auto* pPrevious = pDialog->findChild<QQuickItem*>(QStringLiteral("previousButton"));
    ASSERT_NE(pPrevious, nullptr);
    // The two items may have different parents, so their rectangles are compared in scene
    // coordinates.
    const QRectF BalanceRect = pBalance->mapRectToScene(QRectF(0, 0, pBalance->width(), pBalance->height()));
    const QRectF PreviousRect = pPrevious->mapRectToScene(QRectF(0, 0, pPrevious->width(), pPrevious->height()));
    EXPECT_LT(BalanceRect.right(), PreviousRect.left());
    // Together with the next check this asks only that the two overlap vertically. They share a
    // row even if their heights or exact positions differ.
    EXPECT_GT(BalanceRect.bottom(), PreviousRect.top());
    EXPECT_LT(BalanceRect.top(), PreviousRect.bottom());

    // Changes the balance while the dialog is open: the shown amount has to follow the store
    // without reopening.
    m_pSession->pStore->setBalance({ 14800, 2250, 80, true });
    pAmount = pBalance->findChild<QQuickItem*>(QStringLiteral("amount"));
    EXPECT_EQ(pAmount->property("text").toString(), QStringLiteral("2,250"));
    m_Controller.closeDialog();
}

} // namespace
