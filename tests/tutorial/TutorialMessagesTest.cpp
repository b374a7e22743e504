/*
 * Feeds hint messages to the protocol handler and progress steps to the uploader, and checks what
 * comes out: published game actions on one side, HTTP posts on the other. The hint half is
 * synchronous, so its helper returns whatever was published while one message was handled. The
 * upload half talks to a fake server through the event loop, so it has to wait for requests and
 * signals before it judges them.
 */
#include "gameactions/actions/client/TGameActionShowTutorialHint.h"
#include "gameactions/actions/features/TGameActionLoadDefaultMinimapTilesFromResources.h"
#include "protobuf/gameserver_cyclopedia_rewards.pb.h"
#include "shared/net/TJsonDocumentHttpPostSender.h"
#include "support/EventLoop.h"
#include "support/TFakeHttpServer.h"
#include "tutorial/TTutorialProgressUploader.h"
#include "tutorial/TTutorialProtocolMessageHandler.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

#include <algorithm>

#include <vector>

namespace {

using ActionPointer = std::shared_ptr<zarno::input::IGameAction>;

// Makes a new handler for each call, so no hint can influence the next one. The lambda is
// connected without a receiver object and runs inside the emit, so the list holds what was
// published by the time the handler returns.
std::vector<ActionPointer> actionsForHint(quint32 HintId)
{
    zarno::tutorial::TTutorialProtocolMessageHandler Handler;
    std::vector<ActionPointer> Published;
    QObject::connect(&Handler, &zarno::tutorial::TTutorialProtocolMessageHandler::publishGameAction,
        [&Published](ActionPointer pAction) { Published.push_back(pAction); });
    zarno::protobuf::protocol::GameserverMessageTutorialHint Message;
    Message.set_hint_id(HintId);
    Handler.handleTutorialHintMessage(Message);
    return Published;
}

} // namespace

TEST(TutorialProtocolMessageHandler, ArrivalHintsLoadTheMinimapTilesBeforeTheDialog)
{
    // Hint 7 must give two actions, the tile load and then the dialog; hint 6 just the dialog.
    const struct
    {
        quint32 hint;
        bool loadsMinimap;
    } Cases[] = { { 1, false }, { 6, false }, { 7, true }, { 10, true } };
    for (const auto& Case : Cases) {
        const auto Published = actionsForHint(Case.hint);
        // Has to stop the test on a wrong count: front() and back() below are undefined on an
        // empty vector.
        ASSERT_EQ(Published.size(), Case.loadsMinimap ? 2u : 1u) << Case.hint;
        if (Case.loadsMinimap) {
            const auto* pLoad = dynamic_cast<const zarno::input::TGameActionLoadDefaultMinimapTilesFromResources*>(
                Published.front().get());
            ASSERT_NE(pLoad, nullptr) << Case.hint;
            EXPECT_EQ(pLoad->directory(), QStringLiteral(":/minimap/default"));
        }
        const auto* pShow = dynamic_cast<const zarno::input::TGameActionShowTutorialHint*>(Published.back().get());
        ASSERT_NE(pShow, nullptr) << Case.hint;
        EXPECT_EQ(pShow->hintId(), qint32(Case.hint));
    }
    // 0 and 11 lie just outside the lowest and highest hints above; 4294967295 is the largest
    // quint32 and would become -1 as a qint32.
    for (quint32 Unknown : { 0u, 11u, 4294967295u })
        EXPECT_TRUE(actionsForHint(Unknown).empty()) << Unknown;
}

TEST(TutorialProgressUploader, EachReportIsAPostOfItsOwnAndAFailureIsSignalled)
{
    testsupport::TFakeHttpServer Server;
    ASSERT_TRUE(Server.listen());
    testsupport::TFakeHttpResponse Accepted;
    Accepted.body = R"({"errorCode":0})";
    Server.setRoute("POST", "/tutorial/progress", Accepted);
    testsupport::TFakeHttpResponse Broken;
    Broken.status = 500;
    Server.setRoute("POST", "/tutorial/broken", Broken);

    zarno::tutorial::TTutorialProgressUploader Uploader(Server.url("/tutorial/progress"), QStringLiteral("run-5c1e"),
        QStringLiteral("Mira Quell"), nullptr, std::make_shared<shared::TJsonDocumentHttpPostSender>(nullptr));
    QSignalSpy Errors(&Uploader, &zarno::tutorial::TTutorialProgressUploader::onTutorialProgressError);
    Uploader.upload(QStringLiteral("Boat"));
    Uploader.upload(QStringLiteral("TutorialEnd"));
    // upload() does not wait for the server, so the requests can be read only after both have
    // arrived.
    ASSERT_TRUE(Server.waitForRequests(2));

    std::vector<QString> Progress;
    for (const auto& Request : Server.requests()) {
        EXPECT_EQ(Request.header("Content-Type"), "application/json");
        const QJsonObject Report = QJsonDocument::fromJson(Request.body).object();
        EXPECT_EQ(Report.size(), 3);
        EXPECT_EQ(Report.value("clientsessionid").toString(), QStringLiteral("run-5c1e"));
        EXPECT_EQ(Report.value("charactername").toString(), QStringLiteral("Mira Quell"));
        Progress.push_back(Report.value("progress").toString());
    }
    // The two posts are independent and may arrive in either order; sorting makes the comparison
    // independent of that.
    std::sort(Progress.begin(), Progress.end());
    EXPECT_EQ(Progress, (std::vector<QString> { "Boat", "TutorialEnd" }));
    // Leaves time for a late error signal; without it a count of 0 could just mean that the
    // replies are still on their way.
    testsupport::processEventsFor(50);
    EXPECT_EQ(Errors.count(), 0);

    // The address is fixed at construction, so the failing route needs an uploader of its own.
    zarno::tutorial::TTutorialProgressUploader Failing(Server.url("/tutorial/broken"), QStringLiteral("run-5c1e"),
        QStringLiteral("Mira Quell"), nullptr, std::make_shared<shared::TJsonDocumentHttpPostSender>(nullptr));
    QSignalSpy FailingErrors(&Failing, &zarno::tutorial::TTutorialProgressUploader::onTutorialProgressError);
    Failing.upload(QStringLiteral("Boat"));
    EXPECT_TRUE(testsupport::waitUntil([&FailingErrors]() { return FailingErrors.count() == 1; }));
    EXPECT_EQ(Server.requestCount("/tutorial/broken"), 1);
}
