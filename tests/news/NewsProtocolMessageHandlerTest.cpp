/*
 * Drives the handler that stands between protocol messages and the news storage: messages go in
 * through its handle functions, and the outcome is read from signal spies or from the storage. The
 * fixture creates both objects but does not connect them, so a test that needs entries or the
 * login value has to call setNewsStorage itself. Outgoing messages are observed as signals too, so
 * no connection to a server is needed.
 */
#include "news/NewsJson.h"
#include "news/TNewsData.h"
#include "news/TNewsProtocolMessageHandler.h"
#include "news/TNewsStorage.h"
#include "protobuf/gameclient_progression.pb.h"
#include "protobuf/gameclient_progression_metatypes.h"
#include "protobuf/gameserver_player_chat.pb.h"
#include "protobuf/gameserver_player_chat_metatypes.h"
#include "protobuf/gameserver_session.pb.h"
#include "protobuf/gameserver_session_metatypes.h"
#include "support/TManualClock.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QSignalSpy>

#include <memory>

namespace {

using namespace zarno::news;
using zarno::protobuf::protocol::GameclientMessageMarkGameNewsAsRead;
using zarno::protobuf::protocol::GameserverMessageShowGameNews;

// The type is a plain number, as in the message, so that tests can also send values outside
// ENewsType.
GameserverMessageShowGameNews showGameNews(quint32 Type, bool NotificationOnly)
{
    GameserverMessageShowGameNews Message;
    Message.set_news_type(Type);
    Message.set_notification_only(NotificationOnly);
    return Message;
}

class NewsProtocolMessageHandlerTest : public ::testing::Test
{
protected:
    NewsProtocolMessageHandlerTest()
        : m_pStorage(std::make_shared<TNewsStorage>(std::make_shared<testsupport::TManualClock>()))
    {
    }

    // Entries has to be a complete JSON array, since it is spliced into the document as text. The
    // entries pass through the real parser and get its defaults.
    void deliver(const QByteArray& Entries)
    {
        m_pStorage->handleReceivedNewsData(
            newsDataFromJson(QJsonDocument::fromJson(R"({"maxeditdate": 1, "gamenews": )" + Entries + "}")));
    }

    std::shared_ptr<TNewsStorage> m_pStorage;
    TNewsProtocolMessageHandler m_Handler;
};

TEST_F(NewsProtocolMessageHandlerTest, RegularNewsPassWithoutEntriesAndOtherKindsNeedOne)
{
    QSignalSpy Shown(&m_Handler, &TNewsProtocolMessageHandler::showGameNewsMessage);

    // Before any storage is attached only regular news pass.
    m_Handler.handleShowGameNewsMessage(showGameNews(Returner, false));
    m_Handler.handleShowGameNewsMessage(showGameNews(Regular, true));
    ASSERT_EQ(Shown.count(), 1);
    EXPECT_EQ(Shown.at(0).at(0).value<ENewsType>(), Regular);
    EXPECT_TRUE(Shown.at(0).at(1).toBool());

    m_Handler.setNewsStorage(m_pStorage);
    // The attached storage is still empty, so of these three messages only the regular one passes
    // and the count goes from 1 to 2. The unknown type 9 is refused here, whereas an unknown type
    // name in JSON reads as Regular.
    m_Handler.handleShowGameNewsMessage(showGameNews(Regular, false));
    m_Handler.handleShowGameNewsMessage(showGameNews(Tutorial, false));
    m_Handler.handleShowGameNewsMessage(showGameNews(9, false));
    ASSERT_EQ(Shown.count(), 2);

    // A returner entry whose reward mark does not match still counts.
    deliver(R"([{"id": 4, "type": "RETURNER", "campaignid": 3}, {"id": 5, "type": "TUTORIAL"}])");
    m_Handler.handleShowGameNewsMessage(showGameNews(Returner, false));
    m_Handler.handleShowGameNewsMessage(showGameNews(Tutorial, true));
    ASSERT_EQ(Shown.count(), 4);
    // The first two signals came from regular news, so the returner message is at position 2 and
    // the tutorial at 3.
    EXPECT_EQ(Shown.at(2).at(0).value<ENewsType>(), Returner);
    EXPECT_FALSE(Shown.at(2).at(1).toBool());
    EXPECT_EQ(Shown.at(3).at(0).value<ENewsType>(), Tutorial);
}

TEST_F(NewsProtocolMessageHandlerTest, MarkingAsReadSendsBothFields)
{
    QSignalSpy Sent(&m_Handler, &TNewsProtocolMessageHandler::sendMarkGameNewsAsRead);
    m_Handler.markGameNewsAsRead(7, false);
    m_Handler.markGameNewsAsRead(8, true);
    ASSERT_EQ(Sent.count(), 2);
    const auto First = Sent.at(0).at(0).value<GameclientMessageMarkGameNewsAsRead>();
    // False is also what an unset field reads as, so the value alone could not show that it was
    // sent. The has_ functions tell the two apart.
    EXPECT_TRUE(First.has_news_id());
    EXPECT_TRUE(First.has_selected_actively());
    EXPECT_EQ(First.news_id(), 7u);
    EXPECT_FALSE(First.selected_actively());
    EXPECT_TRUE(Sent.at(1).at(0).value<GameclientMessageMarkGameNewsAsRead>().selected_actively());
}

TEST_F(NewsProtocolMessageHandlerTest, TheLoginValueReachesAnAttachedStorageOnly)
{
    zarno::protobuf::protocol::GameserverMessageLoginSuccess Login;
    Login.set_news_parameter(23);
    // The same message is handled twice. Without a storage it must pass without harm and leave the
    // value at 0; with one attached it sets 23. The storage therefore has to be attached before
    // the login message is handled for its value to arrive.
    m_Handler.handleLoginSuccessMessage(Login);
    EXPECT_EQ(m_pStorage->loginNewsValue(), 0u);
    m_Handler.setNewsStorage(m_pStorage);
    m_Handler.handleLoginSuccessMessage(Login);
    EXPECT_EQ(m_pStorage->loginNewsValue(), 23u);
}

} // namespace
