/*
 * Follows an offer's description from the first read to the shown text. Reading it from a
 * TQmlStoreOffer makes the description manager ask through the session's store handler, where the
 * fixture records the offer id; answer() then feeds a reply into the same handler, and the manager
 * keeps the text by offer id. A manual clock and a test translator fix the time and the wording,
 * so whole strings can be compared.
 */
#include "TStoreTextTranslator.h"
#include "support/TIdleGameSession.h"
#include "support/TManualClock.h"

#include "protobuf/gameclient_market_store.pb.h"
#include "protobuf/gameserver_cyclopedia_rewards.pb.h"
#include "store/TQmlStoreOffer.h"
#include "store/TStoreDescriptionManager.h"
#include "store/TStoreProtocolMessageHandler.h"
#include "store/TStoreStorage.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

namespace pp = zarno::protobuf::protocol;
using namespace zarno::store;

// A session that holds nothing but a store handler.
class TStoreOnlySession : public testsupport::TIdleGameSession
{
public:
    TStoreOnlySession()
    {
        // The storage comes first because the handler is built on it.
        m_pStoreStorage = std::make_shared<TStoreStorage>();
        m_pStoreProtocolMessageHandler = std::make_shared<TStoreProtocolMessageHandler>(m_pStoreStorage, nullptr);
    }
};

class StoreDescriptionTest : public ::testing::Test
{
protected:
    // The translator and the clock are process-wide, so TearDown takes both back. The recorder is
    // connected before the manager joins the session, so no request can go unrecorded.
    void SetUp() override
    {
        QCoreApplication::installTranslator(&m_Translator);
        m_pClock->dateTime = QDateTime::fromSecsSinceEpoch(1800000000);
        ::shared::IClockService::setInstance(m_pClock);
        QObject::connect(m_pSession->getStoreProtocolMessageHandler().get(),
            &TStoreProtocolMessageHandler::sendGetOfferDescription,
            [this](pp::GameclientMessageGetOfferDescription Message) { m_Requested.push_back(Message.offer_id()); });
        m_pManager->connectToGameSession(m_pSession);
    }
    void TearDown() override
    {
        ::shared::IClockService::setInstance(nullptr);
        QCoreApplication::removeTranslator(&m_Translator);
    }

    // Goes in through the handler instead of straight to the manager, so the link between the two
    // is tested as well.
    void answer(TOfferID OfferID, const char* pText)
    {
        pp::GameserverMessageOfferDescription Message;
        Message.set_offer_id(OfferID);
        Message.set_description(pText);
        m_pSession->getStoreProtocolMessageHandler()->handleOfferDescriptionMessage(Message);
    }

    // An offer with a single quantity, whose id 31 is the one descriptions are requested and
    // answered under.
    static TStoreOffer lamp()
    {
        TStoreOffer Offer;
        Offer.name = QStringLiteral("Lamp");
        Offer.quantities.resize(1);
        Offer.quantities[0].offerId = 31;
        return Offer;
    }

    storetest::TStoreTextTranslator m_Translator;
    std::shared_ptr<testsupport::TManualClock> m_pClock = std::make_shared<testsupport::TManualClock>();
    std::shared_ptr<TStoreOnlySession> m_pSession = std::make_shared<TStoreOnlySession>();
    std::shared_ptr<TStoreDescriptionManager> m_pManager = std::make_shared<TStoreDescriptionManager>();
    // Repeated ids are kept, so the tests can count how often an offer asked.
    std::vector<TOfferID> m_Requested;
};

TEST_F(StoreDescriptionTest, PlaceholderExpansion)
{
    // In "{bonus|50}" the part before the bar selects the translation "%1 more" and the part after
    // it fills %1, giving "50 more". Only the argument is escaped, and a line break becomes
    // "<br/>".
    const struct
    {
        const char* name;
        const char* text;
        const char* expected;
    } Rows[] = {
        { "argument filled, line break", "Gives {bonus|50}\nfor a day", "Gives 50 more<br/>for a day" },
        { "no translation stays literal, later ones still expand", "{unknown|3} and {bonus|2}",
            "{unknown|3} and 2 more" },
        { "inserted text is not expanded again", "{loop}", "{bonus|1}" },
        { "the server's argument cannot add markup", "{bonus|<img src=x>}", "&lt;img src=x&gt; more" },
        { "no argument leaves the number sign", "{bonus}", "%1 more" },
        { "plain text", "Nothing to do", "Nothing to do" },
    };
    for (const auto& Row : Rows) {
        EXPECT_EQ(expandDescriptionPlaceholders(QString::fromUtf8(Row.text)), QString::fromUtf8(Row.expected))
            << Row.name;
    }
}

TEST_F(StoreDescriptionTest, OfferAsksUntilTheAnswerComes)
{
    TQmlStoreOffer Offer(lamp(), m_pManager);
    QSignalSpy Changed(&Offer, &TQmlStoreOffer::descriptionChanged);
    EXPECT_EQ(Offer.description(), QStringLiteral("Loading"));
    EXPECT_EQ(Offer.description(), QStringLiteral("Loading"));
    // Each read without a stored text asks again, so two reads leave two entries.
    EXPECT_EQ(m_Requested, (std::vector<TOfferID> { 31, 31 }));

    // A reply for another offer must not make this one announce a change.
    answer(99, "Someone else's");
    EXPECT_EQ(Changed.count(), 0);
    answer(31, "A {bonus|3} bright lamp");
    EXPECT_EQ(Changed.count(), 1);
    EXPECT_EQ(Offer.description(), QStringLiteral("A 3 more bright lamp"));
    EXPECT_EQ(Offer.description(), QStringLiteral("A 3 more bright lamp"));
    // Still the two requests from before the answer: once the text is stored, reading it asks
    // nothing.
    EXPECT_EQ(m_Requested.size(), 2U);

    // Closing the store forgets them all; another session keeps them.
    m_pManager->connectToGameSession(std::make_shared<TStoreOnlySession>());
    EXPECT_NE(m_pManager->findDescription(31), nullptr);
    m_pManager->clearDescriptions();
    EXPECT_EQ(m_pManager->findDescription(31), nullptr);
}

TEST_F(StoreDescriptionTest, SaleNotesComeBeforeTheDescription)
{
    // The answer arrives before the offer object exists; the manager holds it, so the first read
    // already shows "Bright." instead of "Loading".
    answer(31, "Bright.");
    TStoreOffer Offer = lamp();
    // The markup must come out escaped, and "%3" must survive: with chained QString::arg calls it
    // would be replaced by a later argument.
    Offer.name = QStringLiteral("<Lamp> %3");
    for (TStoreOfferQuantityConfiguration& Quantity : Offer.quantities) {
        Quantity.highlightState = 2;
        Quantity.price = 80;
        Quantity.basePrice = 100;
        Quantity.quantity = 1;
        // 90000 seconds are one day and one hour; the note shows "1 day".
        Quantity.saleEnd = 1800000000 + 90000;
    }
    // Copied after the loop, so the second quantity inherits the sale settings and only its amount
    // and prices differ. The discounts follow from the prices: 80 of 100 is -20%, 1 of 2 is -50%.
    Offer.quantities.push_back(Offer.quantities[0]);
    Offer.quantities[1].quantity = 5;
    Offer.quantities[1].price = 1;
    Offer.quantities[1].basePrice = 2;
    TQmlStoreOffer Shown(Offer, m_pManager);
    EXPECT_EQ(Shown.description(),
        QStringLiteral("[1x &lt;Lamp&gt; %3: 80 Coins not 100 Coins, -20%, 1 day]"
                       "[5x &lt;Lamp&gt; %3: 1 Coin not 2 Coins, -50%, 1 day]Bright."));
}

TEST_F(StoreDescriptionTest, WithoutSessionNothingIsAsked)
{
    // Never connected to a session, so there is no handler to ask; the read still returns the
    // loading text.
    auto pLonely = std::make_shared<TStoreDescriptionManager>();
    TQmlStoreOffer Offer(lamp(), pLonely);
    EXPECT_EQ(Offer.description(), QStringLiteral("Loading"));
    TStoreOffer Empty;
    // Without quantities there is no offer id to ask for, so the text is empty instead of
    // "Loading", even though this manager has a session.
    EXPECT_TRUE(TQmlStoreOffer(Empty, m_pManager).description().isEmpty());
    EXPECT_TRUE(m_Requested.empty());
}

} // namespace
