/*
 * Drives four small controllers of the game window and checks what they publish or show: the
 * warning before a link is copied, the hireling name dialog, the dialog that opens a chat channel,
 * and the FPS and latency indicator. The tests call a controller directly or go through its loaded
 * QML document, while signal spies record what comes back. Engine and window belong to the
 * fixture; each controller is a local of its test and is gone before them. Several requests are
 * often sent in a row, because a later one must fully replace an earlier one.
 */
#include "gameactions/chat/TChatChannelIdentifierBase.h"
#include "gameactions/chat/TMessageToChatChannelIdentifier.h"
#include "config/EClientOption.h"
#include "config/TClientOptions.h"
#include "gamewindow/window/TFPSLatencyIndicatorController.h"
#include "gamewindow/shell/TGenericEnterTextDialogController.h"
#include "gamewindow/store/THirelingNameChangeController.h"
#include "gamewindow/shell/TLinkCopyWarningDialogController.h"
#include "gamewindow/chat/TOpenChatChannelDialogController.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/client/TGameActionCopyTrustedTextToClipboard.h"
#include "gameactions/actions/client/TGameActionRequestConformationForCopyingTextToClipboard.h"
#include "gameactions/actions/features/TGameActionSetHirelingName.h"
#include "qmlcomponents/ComponentCreation.h"
#include "client/RegisterQmlTypes.h"
#include "support/EventLoop.h"

#include <gtest/gtest.h>

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

namespace {

using zarno::gamewindow::TMessageDialogButton;

// Members are destroyed in reverse order, so the window and what it owns go while the engine that
// runs their QML still exists. Keep the engine declared first.
class SmallGameWindowDialogsTest : public ::testing::Test
{
protected:
    // Runs once, before the first test of the suite, because the QML types must be registered
    // before a controller loads a document that uses them.
    static void SetUpTestSuite()
    {
        zarno::qmlcomponents::registerQmlTypes();
        // QSignalSpy keeps signal arguments as QVariant, which needs the meta type of the shared
        // pointer.
        qRegisterMetaType<std::shared_ptr<zarno::input::IGameAction>>();
    }

    // Picks the recorded actions that really are of type TAction, in the order they were emitted.
    // Others are dropped silently, so the result can be shorter than Spy.count(). The spied signal
    // must carry the action as its first argument.
    template <typename TAction> static std::vector<std::shared_ptr<TAction>> actionsOf(const QSignalSpy& Spy)
    {
        std::vector<std::shared_ptr<TAction>> Actions;
        for (const auto& Arguments : Spy) {
            const auto pAction = Arguments.at(0).value<std::shared_ptr<zarno::input::IGameAction>>();
            if (const auto pTyped = std::dynamic_pointer_cast<TAction>(pAction)) {
                Actions.push_back(pTyped);
            }
        }
        return Actions;
    }

    QQmlEngine m_Engine;
    QQuickWindow m_Window;
};

// The dialog receives these channels by shared pointer, which lets a test check that the pointer
// it gets back is the one it put in.
class TSmallDialogsChannel : public zarno::chat::TChatChannelIdentifierBase
{
public:
    explicit TSmallDialogsChannel(const QString& Name)
        : TChatChannelIdentifierBase(Name)
    {
    }
    // Listed like a channel the server runs.
    zarno::chat::EChatChannelKind kind() const override { return zarno::chat::EChatChannelKind::ServerChannel; }
};

TEST_F(SmallGameWindowDialogsTest, LinkCopyYesCopiesTheLatestAskedTextAndNoCopiesNothing)
{
    using zarno::input::TGameActionRequestConformationForCopyingTextToClipboard;
    zarno::gamewindow::TLinkCopyWarningDialogController Controller(&m_Engine, m_Window.contentItem());
    QSignalSpy Published(&Controller, &zarno::gamewindow::TLinkCopyWarningDialogController::publishGameAction);

    Controller.handleGameAction(std::make_shared<zarno::input::TGameActionCopyTextToClipboard>(
        zarno::input::GAMEACTION_CopyTextToClipboard, "not asked"));
    EXPECT_EQ(Controller.messageDialog().dialogItem(), nullptr) << "only a confirmation request is answered";

    Controller.handleGameAction(
        std::make_shared<TGameActionRequestConformationForCopyingTextToClipboard>("https://first.zarno.example"));
    // Asked again before the first question is answered. One YES must then give exactly one copy,
    // with the second text, and close the dialog; the first text must not follow later.
    Controller.handleGameAction(
        std::make_shared<TGameActionRequestConformationForCopyingTextToClipboard>("https://second.zarno.example"));
    ASSERT_NE(Controller.messageDialog().dialogItem(), nullptr);
    // No translator is installed by this fixture, so the caption is the bare text identifier.
    EXPECT_EQ(Controller.messageDialog().dialogItem()->property("caption").toString(), "link_copy_warning_caption");
    Controller.messageDialog().onDialogButtonClicked(TMessageDialogButton::YES, false);
    EXPECT_EQ(Controller.messageDialog().dialogItem(), nullptr);
    const auto Copies = actionsOf<zarno::input::TGameActionCopyTrustedTextToClipboard>(Published);
    ASSERT_EQ(Copies.size(), 1u);
    EXPECT_EQ(Copies[0]->type(), zarno::input::GAMEACTION_CopyTrustedTextToClipboard);
    EXPECT_EQ(Copies[0]->text(), "https://second.zarno.example");

    Controller.handleGameAction(
        std::make_shared<TGameActionRequestConformationForCopyingTextToClipboard>("https://third.zarno.example"));
    // Escape counts as a No. The count of 1 still comes from the YES above, and the third text
    // must not stay pending.
    Controller.messageDialog().onDialogEscapeKeyPressed();
    EXPECT_EQ(Published.count(), 1);
    EXPECT_EQ(Controller.pendingText(), QString());
}

TEST_F(SmallGameWindowDialogsTest, AHirelingNameAnswersTheLastRequestAndAnEmptyNameSendsNothing)
{
    zarno::gamewindow::THirelingNameChangeController Controller(&m_Engine, m_Window.contentItem());
    QSignalSpy Published(&Controller, &zarno::gamewindow::THirelingNameChangeController::publishGameAction);
    // The same dialog object serves the whole test, through several requests, and its length limit
    // holds even before the first one.
    auto* pDialog = Controller.enterTextDialog();
    EXPECT_EQ(pDialog->maxInputLength(), 30);

    Controller.showHirelingNameChangeDialog(1001, 7001);
    // Both ids must come from this second request. A mix such as 1002 with 7001 would rename the
    // wrong hireling.
    Controller.showHirelingNameChangeDialog(1002, 7002);
    pDialog->onOkClicked(QStringLiteral("Brannoc"));
    auto Names = actionsOf<zarno::input::TGameActionSetHirelingName>(Published);
    ASSERT_EQ(Names.size(), 1u);
    EXPECT_EQ(Names[0]->name(), "Brannoc");
    EXPECT_EQ(Names[0]->creatureId(), 1002);
    EXPECT_EQ(Names[0]->objectId(), 7002u);

    Controller.showHirelingNameChangeDialog(1003, 7003);
    // An empty name publishes nothing, so the count stays at 1, and enteredName() still gives the
    // last accepted name.
    pDialog->onOkClicked(QString());
    EXPECT_EQ(Published.count(), 1);
    EXPECT_EQ(Controller.enteredName(), "Brannoc");

    // A session change closes a dialog that is still open.
    Controller.showHirelingNameChangeDialog(1004, 7004);
    ASSERT_NE(pDialog->dialogItem(), nullptr);
    Controller.connectToGameSession(nullptr);
    EXPECT_EQ(pDialog->dialogItem(), nullptr);
}

TEST_F(SmallGameWindowDialogsTest, OpenChannelReturnNameRowAndRowsOutsideTheList)
{
    using zarno::gamewindow::TOpenChatChannelDialogController;
    TOpenChatChannelDialogController Controller(&m_Engine, m_Window.contentItem());
    QSignalSpy Requests(&Controller, &TOpenChatChannelDialogController::requestOpenChanel);
    QSignalSpy Aborts(&Controller, &TOpenChatChannelDialogController::abort);
    const TOpenChatChannelDialogController::TChannelList Channels { std::make_shared<TSmallDialogsChannel>("Trade"),
        std::make_shared<TSmallDialogsChannel>("Help"), std::make_shared<TSmallDialogsChannel>("Quellhaven Guild") };
    // Looked up anew on each call, because the item is null after the dialog closes and a stored
    // pointer would go stale. The child lookup dereferences it, so it may be used only while the
    // dialog is open.
    const auto view = [&Controller]() { return Controller.dialogItem(); };
    const auto child = [&view](const char* pName) { return view()->findChild<QQuickItem*>(QLatin1String(pName)); };

    m_Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_Window));
    // Return with nothing chosen is a Cancel.
    Controller.showChannels(Channels);
    ASSERT_NE(view(), nullptr);
    EXPECT_EQ(m_Window.activeFocusItem(), child("nameField")) << "the name field has the keyboard";
    EXPECT_EQ(view()->property("channelsModel").toStringList(), QStringList({ "Trade", "Help", "Quellhaven Guild" }));
    // Calls the document's own function, as its Return key would, so the path from the view to the
    // controller is tested too. With no name and no row it must abort once, request nothing and
    // close.
    QMetaObject::invokeMethod(view(), "open");
    EXPECT_EQ(Aborts.count(), 1);
    EXPECT_EQ(Requests.count(), 0);
    EXPECT_EQ(view(), nullptr);

    // A typed name wins over a chosen row.
    Controller.showChannels(Channels);
    // Row 1 is "Help". The typed name must still win and produce an identifier for a private
    // message instead of a listed channel.
    view()->setProperty("selectedRow", 1);
    child("nameField")->setProperty("text", "Orla Fenwick");
    QMetaObject::invokeMethod(view(), "open");
    ASSERT_EQ(Requests.count(), 1);
    const auto pPrivate = std::dynamic_pointer_cast<zarno::chat::TMessageToChatChannelIdentifier>(
        Requests.at(0).at(0).value<std::shared_ptr<zarno::chat::TChatChannelIdentifierBase>>());
    ASSERT_NE(pPrivate, nullptr);
    EXPECT_EQ(pPrivate->displayName(), "Orla Fenwick");

    // A chosen row opens that very channel.
    Controller.showChannels(Channels);
    view()->setProperty("selectedRow", 2);
    QMetaObject::invokeMethod(view(), "open");
    ASSERT_EQ(Requests.count(), 2);
    // Shared pointers compare by address, so a new channel with the same name would fail here.
    EXPECT_EQ(Requests.at(1).at(0).value<std::shared_ptr<zarno::chat::TChatChannelIdentifierBase>>(), Channels[2]);

    // Rows outside the list are ignored and leave the dialog open.
    Controller.showChannels(Channels);
    // Three channels make rows 0 to 2 valid: -1 lies just below, 3 just past the end and 1000 far
    // beyond. The request count stays at the 2 reached above.
    for (const int Row : { -1, 3, 1000 }) {
        Controller.onOpenChannelFromList(Row);
    }
    EXPECT_EQ(Requests.count(), 2);
    EXPECT_NE(view(), nullptr);

    // A shorter list leaves no name of the earlier one.
    Controller.showChannels({ Channels[1] });
    // The dialog was still open with three names when the new list came, so both the view's model
    // and the controller's own names have to be replaced.
    EXPECT_EQ(view()->property("channelsModel").toStringList(), QStringList({ "Help" }));
    EXPECT_EQ(Controller.channelNames(), QStringList({ "Help" }));
}

TEST_F(SmallGameWindowDialogsTest, TheIndicatorDocumentShowsTheControllersValues)
{
    const auto pOptions = std::make_shared<zarno::config::TClientOptions>();
    pOptions->setBoolOption(zarno::config::EClientOption::showFpsLagIndicator, true);
    zarno::gamewindow::TFPSLatencyIndicatorController Controller(pOptions);
    QQuickItem* pItem = zarno::qmlcomponents::createQuickItemFromUrl(
        QUrl(QStringLiteral("qrc:/qmlcomponents/FpsLatencyIndicator.qml")), &m_Engine, m_Window.contentItem(),
        m_Window.contentItem());
    Controller.setIndicatorItem(pItem);
    Controller.updateWithFrame(59.5, 120, 250, true, true);
    const auto text = [pItem](const char* pName) {
        return pItem->findChild<QQuickItem*>(QLatin1String(pName))->property("text").toString();
    };
    EXPECT_TRUE(pItem->isVisible());
    EXPECT_EQ(text("fpsText"), "fps_text") << "the identifier has no %1 without a translation";
    EXPECT_EQ(pItem->property("latencyState").toString(), "medium");
    EXPECT_TRUE(pItem->findChild<QQuickItem*>(QStringLiteral("optimizationMark"))->property("visible").toBool());

    // The options announce a group's change a moment later.
    pOptions->setBoolOption(zarno::config::EClientOption::showFpsLagIndicator, false);
    // The item is still visible right after the option changes, so the test has to wait for the
    // announcement instead of checking at once.
    EXPECT_TRUE(testsupport::waitUntil([pItem] { return !pItem->isVisible(); }));
    // Detaching must clear the item's pointer to the controller. The item lives on under the
    // window after the local controller is destroyed, and a pointer left in it would dangle.
    Controller.setIndicatorItem(nullptr);
    EXPECT_EQ(pItem->property("controller").value<QObject*>(), nullptr);
}

} // namespace
