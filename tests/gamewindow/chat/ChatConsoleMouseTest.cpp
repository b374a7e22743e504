#include "MenuEntries.h"

#include "ClientStageDir.h"
#include "chat/TChatGameActionHandler.h"
#include "chat/TChatGameActionProvider.h"
#include "chat/TChatModeManager.h"
#include "chat/TChatProtocolMessageHandler.h"
#include "chat/TGameActionSendChatMessageToNpc.h"
#include "chat/TGenericChatGameActionProvider.h"
#include "chat/channels/TChatChannel.h"
#include "chat/channels/TChatChannelStorage.h"
#include "chat/channels/TClientChatEntryFactory.h"
#include "chat/channels/TNpcChatChannelIdentifier.h"
#include "client/RegisterQmlTypes.h"
#include "config/TClientOptions.h"
#include "creatures/TCreature.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/chat/TGameActionSetCurrentChatChannelInputText.h"
#include "gamewindow/chat/TChatChannelController.h"
#include "gamewindow/chat/TChatChannelTabController.h"
#include "gamewindow/chat/TChatController.h"
#include "gamewindow/shell/TContextMenuController.h"
#include "gamewindow/shell/TContextMenuEntryItem.h"
#include "gamewindow/shell/TMessageDialogController.h"
#include "input/keyboard/MouseControlSchemes.h"
#include "input/keyboard/TMouseInputToGameActionMapper.h"
#include "player/TPlayerData.h"
#include "protobuf/gameclient_chat_combat.pb.h"
#include "qmlcomponents/ComponentCreation.h"
#include "shared/io/TFileSystemHelper.h"
#include "shared/io/TZarnoFileSystemHelper.h"
#include "shared/net/TZarnoUrlTools.h"
#include "support/EventLoop.h"
#include "support/PointerMoves.h"
#include "support/TIdleGameSession.h"
#include "support/TManualClock.h"
#include "support/TTemporaryBaseDirectory.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QColor>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QResource>
#include <QTest>
#include <QTranslator>

#include <memory>
#include <string>
#include <vector>

// The console as the player uses it: real clicks and drags on the console document over the real controller, with
// the built-in mouse bindings, so that the paths from a click to a menu or a game action run as in the game.
namespace {

using zarno::gamewindow::TChatController;
using zarno::gamewindow::TContextMenuController;

// Shows which text a menu entry asked for: "[id]", or "[id name]" for the entries that name a channel or a player.
class TChatMouseBracketTexts : public QTranslator
{
public:
    QString translate(const char*, const char* SourceText, const char*, int) const override
    {
        const QString Id = QString::fromLatin1(SourceText);
        const bool Named = Id == QLatin1String("context_select_as_secondary_chat")
            || Id == QLatin1String("context_message_to") || Id == QLatin1String("context_add_player_to_vip");
        return Named ? QStringLiteral("[%1 %2]").arg(Id, QStringLiteral("%1")) : QStringLiteral("[%1]").arg(Id);
    }
    bool isEmpty() const override { return false; }
};

// A session with the real channel storage, message handler and chat action provider; the player is Orrin.
class TChatMouseSession : public testsupport::TIdleGameSession
{
public:
    explicit TChatMouseSession(std::shared_ptr<testsupport::TManualClock> pClock)
    {
        pPlayer->setName(QStringLiteral("Orrin"));
        pStorage = std::make_shared<zarno::chat::TChatChannelStorage>(
            50, std::make_shared<zarno::chat::TClientChatEntryFactory>(pClock));
        pHandler = std::make_shared<zarno::chat::TChatProtocolMessageHandler>(nullptr, nullptr, nullptr, pStorage,
            pClock, nullptr, std::make_shared<zarno::shared::TZarnoUrlTools>(), pPlayer);
        pProvider = std::make_shared<zarno::chat::TChatGameActionProvider>(pStorage,
            std::make_shared<zarno::input::TGenericChatGameActionProvider>(pStorage, nullptr),
            std::make_shared<zarno::config::TClientOptions>());
    }

    std::shared_ptr<zarno::chat::TChatChannelStorage> getChatChannelStorage() const override { return pStorage; }
    std::shared_ptr<zarno::chat::TChatProtocolMessageHandler> getChatProtocolMessageHandler() const override
    {
        return pHandler;
    }
    std::shared_ptr<zarno::chat::TChatGameActionProvider> getChatGameActionProvider() const override
    {
        return pProvider;
    }
    std::weak_ptr<zarno::creatures::TCreature> getPlayerCreature() const override { return pPlayer; }
    std::shared_ptr<zarno::game::TPlayerData> getPlayerData() const override { return pPlayerData; }
    // An optional-PvP world, where the exiva options button is enabled.
    int getWorldType() const override { return 1; }

    std::shared_ptr<zarno::creatures::TCreature> pPlayer = std::make_shared<zarno::creatures::TCreature>(1);
    std::shared_ptr<zarno::game::TPlayerData> pPlayerData = std::make_shared<zarno::game::TPlayerData>();
    std::shared_ptr<zarno::chat::TChatChannelStorage> pStorage;
    std::shared_ptr<zarno::chat::TChatProtocolMessageHandler> pHandler;
    std::shared_ptr<zarno::chat::TChatGameActionProvider> pProvider;
};

class ChatConsoleMouseTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        zarno::qmlcomponents::registerQmlTypes();
    }

    void SetUp() override
    {
        ASSERT_TRUE(m_PicturesRegistered);
        QCoreApplication::installTranslator(&m_Texts);
        TContextMenuController::setInstance(m_pMenu);
        m_pMouse->registerControlScheme(1, zarno::input::classicMouseControlScheme());
        m_Window.resize(800, 220);
        m_pChat = zarno::qmlcomponents::createQuickItemFromUrl(
            QUrl(QStringLiteral("qrc:/qml/Chat.qml")), &m_Engine, m_Window.contentItem(), nullptr);
        ASSERT_NE(m_pChat, nullptr);
        m_pChat->setSize(QSizeF(800, 220));
        m_pConsole = std::make_unique<TChatController>(2, nullptr, m_pChat, nullptr, m_pOptions, m_pMouse,
            m_pFileSystem, m_pClock, std::make_shared<zarno::shared::TZarnoUrlTools>(), m_pModeManager);
        const auto keep = [this](std::shared_ptr<zarno::input::IGameAction> pAction) { m_Published.push_back(pAction); };
        QObject::connect(m_pConsole.get(), &TChatController::publishGameAction, keep);
        QObject::connect(m_pMenu.get(), &TContextMenuController::publishGameAction, keep);
        m_pConsole->setGameSession(m_pSession);
        m_Window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_Window));
    }

    void TearDown() override
    {
        m_pConsole.reset();
        TContextMenuController::setInstance(nullptr);
        QCoreApplication::removeTranslator(&m_Texts);
        if (m_PicturesRegistered)
            QResource::unregisterResource(m_PicturesPath);
    }

    QQuickItem* child(const char* pName) const { return m_pChat->findChild<QQuickItem*>(QLatin1String(pName)); }
    int tabWidth() const { return m_pChat->property("tabWidth").toInt(); }
    // The middle of a tab of the bar, in the window.
    QPoint tabCentre(int Row) const
    {
        QQuickItem* pList = child("chatTabList");
        return pList->mapToScene(QPointF(Row * tabWidth() + tabWidth() / 2.0, pList->height() / 2)).toPoint();
    }
    QPoint centreOf(QQuickItem* pItem) const
    {
        return pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2)).toPoint();
    }
    // The line delegate of a row of the primary output.
    QQuickItem* lineOfRow(int Row) const
    {
        for (QQuickItem* pItem : child("chatOutput")->property("contentItem").value<QQuickItem*>()->childItems()) {
            const QVariant ItemRow = pItem->property("row");
            if (ItemRow.isValid() && ItemRow.toInt() == Row)
                return pItem;
        }
        return nullptr;
    }
    // A row's selection as the model holds it: start and end in the line's plain text.
    std::pair<int, int> selectionOfRow(int Row) const
    {
        const auto* pModel
            = qobject_cast<QAbstractItemModel*>(child("chatOutput")->property("chatChannelModel").value<QObject*>());
        if (pModel == nullptr)
            return { -1, -1 };
        const QModelIndex Index = pModel->index(Row, 0);
        return { pModel->data(Index, 258).toInt(), pModel->data(Index, 259).toInt() };
    }
    // The point of the window over a character of a row's line.
    QPoint pointOfCharacter(int Row, int Position) const
    {
        QQuickItem* pLine = lineOfRow(Row);
        QRectF Box;
        if (pLine == nullptr
            || !QMetaObject::invokeMethod(
                pLine, "positionToRectangle", Q_RETURN_ARG(QRectF, Box), Q_ARG(int, Position)))
            return {};
        return pLine->mapToScene(QPointF(Box.left() + 1, Box.center().y())).toPoint();
    }
    void addNpcLines(int Count, const char* pText)
    {
        for (int Line = 0; Line < Count; ++Line) {
            m_pSession->pStorage->addNpcEntry(m_pClock->dateTime, QColor(95, 247, 247),
                QString::fromLatin1(pText).arg(Line), QStringLiteral("Tamsin"));
        }
        const auto pNpc
            = m_pSession->pStorage->channelByIdentifier(std::make_shared<zarno::chat::TNpcChatChannelIdentifier>());
        if (pNpc)
            m_pConsole->tabModel()->onMakeChannelWithChatChannelIdentifierCurrent(pNpc->identifier());
    }
    QStringList menuTexts() const { return gamewindowtest::menuEntryTexts(*m_pMenu, QStringLiteral("---")); }
    void rightClick(QPoint Point)
    {
        m_pMenu->clearEntries();
        testsupport::heldClick(&m_Window, Qt::RightButton, Qt::NoModifier, Point);
    }

    const QString m_PicturesPath = QStringLiteral(CLIENT_STAGE_DIR "/bin/graphics_resources.rcc");
    const bool m_PicturesRegistered = QResource::registerResource(m_PicturesPath);
    TChatMouseBracketTexts m_Texts;
    testsupport::TTemporaryBaseDirectory m_Base;
    std::shared_ptr<testsupport::TManualClock> m_pClock = std::make_shared<testsupport::TManualClock>();
    std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> m_pFileSystem
        = std::make_shared<zarno::shared::TZarnoFileSystemHelper>(
            m_Base.baseDirectory(), std::make_shared<::shared::TFileSystemHelper>());
    std::shared_ptr<zarno::config::TClientOptions> m_pOptions = std::make_shared<zarno::config::TClientOptions>();
    std::shared_ptr<zarno::chat::TChatModeManager> m_pModeManager = std::make_shared<zarno::chat::TChatModeManager>();
    std::shared_ptr<zarno::input::TMouseInputToGameActionMapper> m_pMouse = std::make_shared<zarno::input::TMouseInputToGameActionMapper>();
    std::shared_ptr<TContextMenuController> m_pMenu = std::make_shared<TContextMenuController>();
    std::shared_ptr<TChatMouseSession> m_pSession = std::make_shared<TChatMouseSession>(m_pClock);
    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    QQuickItem* m_pChat = nullptr;
    std::unique_ptr<TChatController> m_pConsole;
    std::vector<std::shared_ptr<zarno::input::IGameAction>> m_Published;
};

// A right click on a tab offers what the channel allows, grouped as the console orders it, with one separator between
// groups that gave entries; the click also makes the tab current.
TEST_F(ChatConsoleMouseTest, ARightClickOnATabOpensItsMenuInTheConsolesOrder)
{
    m_pSession->pStorage->openChannelById(5, QStringLiteral("Trade"), false, {}, {}, m_pClock->dateTime);
    m_pSession->pStorage->openChannelById(10'020, QStringLiteral("Orrin's Guild"), true, {}, {}, m_pClock->dateTime);
    ASSERT_TRUE(testsupport::waitUntil([this] { return child("chatTabList")->property("count").toInt() == 4; }));

    struct TRow
    {
        const char* pName;
        int row;
        QStringList menu;
    };
    const TRow Rows[] = {
        { "local chat", 0,
            { "[context_show_as_secondary_chat]", "---", "[context_mute_chat_channel]", "---",
                "[context_save_channel]", "[context_clear_chat]" } },
        { "server log", 1, { "[context_show_as_secondary_chat]", "---", "[context_save_channel]", "[context_clear_chat]" } },
        { "a public channel", 2,
            { "[context_close_chat]", "[context_show_server_messages]", "---", "[context_show_as_secondary_chat]", "---",
                "[context_mute_chat_channel]", "---", "[context_save_channel]", "[context_clear_chat]" } },
        { "the player's own guild channel", 3,
            { "[context_invite]", "[context_exclude]", "---", "[context_edit_guild_message]",
                "[context_hide_join_leave_messages]", "---", "[context_close_chat]", "[context_show_server_messages]",
                "---", "[context_show_as_secondary_chat]", "---", "[context_mute_chat_channel]", "---",
                "[context_save_channel]", "[context_clear_chat]" } },
    };
    for (const TRow& Row : Rows) {
        SCOPED_TRACE(Row.pName);
        rightClick(tabCentre(Row.row));
        EXPECT_EQ(menuTexts(), Row.menu);
        EXPECT_EQ(m_pConsole->tabModel()->currentRowId(), Row.row);
    }
    EXPECT_TRUE(m_Published.empty());
}

// The empty secondary area offers one entry per channel, by name code unit by code unit (upper case first); once it
// shows a channel it offers that channel's own menu, with hiding instead of showing.
TEST_F(ChatConsoleMouseTest, ARightClickOnTheSecondaryAreaOffersTheChannelsOrTheShownChannelsMenu)
{
    m_pSession->pStorage->openChannelById(5, QStringLiteral("help"), false, {}, {}, m_pClock->dateTime);
    m_pSession->pStorage->openChannelById(6, QStringLiteral("Trade"), false, {}, {}, m_pClock->dateTime);
    QQuickItem* pArea = child("chatSecondaryChannelArea");
    ASSERT_NE(pArea, nullptr);

    rightClick(centreOf(pArea));
    EXPECT_EQ(menuTexts(),
        (QStringList { "[context_select_as_secondary_chat Trade]",
            "[context_select_as_secondary_chat [chat_channel_name_local_chat]]",
            "[context_select_as_secondary_chat [chat_channel_name_server_log]]",
            "[context_select_as_secondary_chat help]" }));

    // Choosing "help" shows it beside the current channel.
    Q_EMIT m_pMenu->entries().at(3)->triggered();
    ASSERT_EQ(m_Published.size(), 1u);
    m_pConsole->handleGameAction(m_Published.back());
    ASSERT_NE(m_pConsole->secondaryView()->channel(), nullptr);
    EXPECT_EQ(m_pConsole->secondaryView()->channelName(), QStringLiteral("help"));
    EXPECT_TRUE(child("secondaryChatOutput")->isVisible());

    rightClick(centreOf(pArea));
    EXPECT_EQ(menuTexts(),
        (QStringList { "[context_close_chat]", "[context_show_server_messages]", "---",
            "[context_hide_as_secondary_chat]", "---", "[context_mute_chat_channel]", "---", "[context_save_channel]",
            "[context_clear_chat]" }));
}

// A right click on a line a traded player said offers his name's actions, the line's actions and the traded notice;
// a line the player said himself offers neither name nor report entries.
TEST_F(ChatConsoleMouseTest, ARightClickOnALineOfATradedPlayerEndsWithTheTradedNotice)
{
    m_pSession->pStorage->addLocalChatEntry(m_pClock->dateTime, QColor(240, 240, 0), QStringLiteral("fine sword"),
        QStringLiteral("Orrin"), 90, false, 0);
    m_pSession->pStorage->addLocalChatEntry(
        m_pClock->dateTime, QColor(240, 240, 0), QStringLiteral("wts sword"), QStringLiteral("Bob"), 80, true, 77);
    ASSERT_TRUE(testsupport::waitUntil([this] { return lineOfRow(0) != nullptr && lineOfRow(1) != nullptr; }));

    rightClick(centreOf(lineOfRow(0)));
    EXPECT_EQ(menuTexts(),
        (QStringList { "[context_message_to Bob]", "[context_add_player_to_vip Bob]", "---", "[context_select_all]",
            "[context_copy_message]", "---", "[context_report_statement]", "[context_report_name]", "---",
            "[context_recently_traded]", "---", "[context_copy_name]" }));

    // The traded notice opens the console's message dialog through the game action it publishes.
    Q_EMIT m_pMenu->entries().at(9)->triggered();
    ASSERT_EQ(m_Published.size(), 1u);
    EXPECT_EQ(m_Published.back()->type(), zarno::input::GAMEACTION_RecentlyTraded);

    rightClick(centreOf(lineOfRow(1)));
    EXPECT_EQ(menuTexts(),
        (QStringList { "[context_select_all]", "[context_copy_message]", "---", "[context_copy_name]" }));
}

// A left click on an NPC's keyword asks the console to say it, which reaches the NPCs as their talk; the click finds
// no other action on the line.
TEST_F(ChatConsoleMouseTest, ALeftClickOnAKeywordTalksToTheNpcs)
{
    QObject::connect(m_pConsole.get(), &TChatController::publishGameAction, m_pConsole.get(),
        [this](std::shared_ptr<zarno::input::IGameAction> pAction) {
            if (pAction->type() == zarno::input::GAMEACTION_SetCurrentChatChannelInputText)
                m_pConsole->handleGameAction(pAction);
        });
    m_pSession->pStorage->addNpcEntry(
        m_pClock->dateTime, QColor(95, 247, 247), QStringLiteral("Ask me about {rope}."), QStringLiteral("Tamsin"));
    const auto pNpc = m_pSession->pStorage->channelByIdentifier(std::make_shared<zarno::chat::TNpcChatChannelIdentifier>());
    ASSERT_NE(pNpc, nullptr);
    m_pConsole->tabModel()->onMakeChannelWithChatChannelIdentifierCurrent(pNpc->identifier());
    ASSERT_TRUE(testsupport::waitUntil([this] { return lineOfRow(0) != nullptr; }));

    QQuickItem* pLine = lineOfRow(0);
    QString Plain;
    ASSERT_TRUE(QMetaObject::invokeMethod(pLine, "getText", Q_RETURN_ARG(QString, Plain), Q_ARG(int, 0),
        Q_ARG(int, pLine->property("length").toInt())));
    const int Keyword = Plain.indexOf(QStringLiteral("rope"));
    ASSERT_GE(Keyword, 0) << Plain.toStdString();
    QRectF Box;
    ASSERT_TRUE(QMetaObject::invokeMethod(
        pLine, "positionToRectangle", Q_RETURN_ARG(QRectF, Box), Q_ARG(int, Keyword + 2)));
    const QPoint OnKeyword = pLine->mapToScene(Box.center()).toPoint();

    testsupport::heldClick(&m_Window, Qt::LeftButton, Qt::NoModifier, OnKeyword);
    std::vector<int> Types;
    for (const auto& pAction : m_Published)
        Types.push_back(pAction->type());
    ASSERT_EQ(Types,
        (std::vector<int> { zarno::input::GAMEACTION_SetCurrentChatChannelInputText,
            zarno::input::GAMEACTION_SendChatMessageToNpc }));
    const auto& Say = static_cast<const zarno::input::TGameActionSetCurrentChatChannelInputText&>(*m_Published[0]);
    EXPECT_EQ(Say.text(), QStringLiteral("rope"));
    EXPECT_TRUE(Say.sendAutomatically());
    EXPECT_EQ(static_cast<const zarno::input::TGameActionSendChatMessageToNpc&>(*m_Published[1]).message(),
        QStringLiteral("rope"));
    EXPECT_TRUE(m_pChat->property("currentChatInput").toString().isEmpty());
    EXPECT_TRUE(m_pMenu->entries().isEmpty());
}

// Dragging a tab past the middle of its right neighbour swaps the two; pulled on over the end of the bar it reaches
// the secondary area, and dropped there its channel shows beside the current one.
TEST_F(ChatConsoleMouseTest, ADraggedTabPassesItsNeighbourAndDropsOntoTheSecondaryArea)
{
    const auto pTrade = m_pSession->pStorage->openChannelById(5, QStringLiteral("Trade"), false, {}, {}, m_pClock->dateTime);
    ASSERT_TRUE(testsupport::waitUntil([this] { return child("chatTabList")->property("count").toInt() == 3; }));
    const int TradeRow = m_pConsole->tabModel()->rowOfIdentifier(pTrade->identifier());
    ASSERT_EQ(TradeRow, 2);

    // Drag the local chat (row 0) right past the server log's middle.
    const QPoint LocalChat = tabCentre(0);
    const QPoint PastNeighbour(tabCentre(1).x() + 10, LocalChat.y());
    testsupport::heldDrag(m_Window, LocalChat, PastNeighbour, (PastNeighbour.x() - LocalChat.x()) / 4 + 1);
    EXPECT_EQ(m_pConsole->tabModel()->rowOfIdentifier(m_pSession->pStorage->localChatChannel()->identifier()), 1);
    EXPECT_EQ(m_pConsole->tabModel()->rowOfIdentifier(m_pSession->pStorage->serverLogChannel()->identifier()), 0);
    EXPECT_EQ(m_pConsole->secondaryView()->channel(), nullptr);
    testsupport::processEventsFor(100);

    // Drag Trade over the end of the bar and onto the secondary area at the bar's right end.
    QQuickItem* pArea = child("chatSecondaryChannelArea");
    const QPoint Trade = tabCentre(TradeRow);
    const QPoint OverArea(centreOf(pArea).x(), Trade.y());
    testsupport::heldDrag(m_Window, Trade, OverArea, (OverArea.x() - Trade.x()) / 4 + 1);
    ASSERT_TRUE(testsupport::waitUntil([this] { return m_pConsole->secondaryView()->channel() != nullptr; }));
    EXPECT_EQ(m_pConsole->secondaryView()->channel(), pTrade);
    EXPECT_TRUE(child("secondaryChatOutput")->isVisible());
}

// The close button stays in place for the tab that takes the closed one's place: a double click on it closes the
// channel shown at its press once, and the server hears one leave.
TEST_F(ChatConsoleMouseTest, ADoubleClickOnTheCloseButtonClosesOneChannel)
{
    zarno::chat::TChatGameActionHandler Handler(m_pSession->pStorage, nullptr, m_pOptions, m_pClock);
    QObject::connect(m_pConsole.get(), &TChatController::publishGameAction, &Handler,
        &zarno::chat::TChatGameActionHandler::handleGameAction);
    std::vector<quint32> Left;
    QObject::connect(&Handler, &zarno::chat::TChatGameActionHandler::sendLeaveChannel,
        [&Left](const zarno::protobuf::protocol::GameclientMessageLeaveChannel& Leave) {
            Left.push_back(Leave.channel_id());
        });
    const auto pTrade
        = m_pSession->pStorage->openChannelById(5, QStringLiteral("Trade"), false, {}, {}, m_pClock->dateTime);
    const auto pHelp
        = m_pSession->pStorage->openChannelById(7, QStringLiteral("Help"), false, {}, {}, m_pClock->dateTime);
    ASSERT_TRUE(testsupport::waitUntil([this] { return child("chatTabList")->property("count").toInt() == 4; }));
    const auto isOpen = [this](const std::shared_ptr<zarno::chat::TChatChannel>& pChannel) {
        return m_pSession->pStorage->channelByIdentifier(pChannel->identifier()) != nullptr;
    };
    QQuickItem* pClose = child("chatCloseChannelButton");
    ASSERT_NE(pClose, nullptr);

    m_pConsole->tabModel()->onMakeChannelWithChatChannelIdentifierCurrent(pTrade->identifier());
    ASSERT_TRUE(pClose->isVisible());
    // The buttons' row places the shown close button on the next polish.
    m_Window.grabWindow();
    testsupport::heldDoubleClick(&m_Window, Qt::LeftButton, Qt::NoModifier, centreOf(pClose));
    EXPECT_FALSE(isOpen(pTrade));
    EXPECT_TRUE(isOpen(pHelp)) << "the tab that moved into its place stays";
    EXPECT_EQ(Left, std::vector<quint32> { 5 });
}

// A button that opens a dialog or toggles a state acts once for a double click: the server hears one channel-list
// request, the server messages are switched on and stay on, and the ignore list and the exiva options are asked for
// once each.
TEST_F(ChatConsoleMouseTest, ADoubleClickOnAButtonThatOpensOrTogglesActsOnce)
{
    zarno::chat::TChatGameActionHandler Handler(m_pSession->pStorage, nullptr, m_pOptions, m_pClock);
    QObject::connect(m_pConsole.get(), &TChatController::publishGameAction, &Handler,
        &zarno::chat::TChatGameActionHandler::handleGameAction);
    int ListRequests = 0;
    QObject::connect(&Handler, &zarno::chat::TChatGameActionHandler::sendGetChanneList,
        [&ListRequests](const zarno::protobuf::protocol::GameclientMessageGetChannels&) { ++ListRequests; });
    const auto pTrade
        = m_pSession->pStorage->openChannelById(5, QStringLiteral("Trade"), false, {}, {}, m_pClock->dateTime);
    ASSERT_TRUE(testsupport::waitUntil([this] { return child("chatTabList")->property("count").toInt() == 3; }));
    m_pConsole->tabModel()->onMakeChannelWithChatChannelIdentifierCurrent(pTrade->identifier());
    ASSERT_FALSE(pTrade->isSubscribedToServerLog());
    // The buttons' row places the buttons shown for the channel on the next polish.
    m_Window.grabWindow();

    const struct
    {
        const char* button;
        int action;
    } Buttons[] = {
        { "chatOpenChannelButton", zarno::input::GAMEACTION_GetChatChannelList },
        { "chatServerMessagesButton", zarno::input::GAMEACTION_ShowServerMessages },
        { "chatIgnoreListButton", zarno::input::GAMEACTION_ShowIgnoreList },
        { "chatExivaOptionsButton", zarno::input::GAMEACTION_ShowExivaOptions },
    };
    for (const auto& Button : Buttons) {
        SCOPED_TRACE(Button.button);
        QQuickItem* pButton = child(Button.button);
        ASSERT_NE(pButton, nullptr);
        ASSERT_TRUE(pButton->isVisible() && pButton->isEnabled());
        m_Published.clear();
        testsupport::heldDoubleClick(&m_Window, Qt::LeftButton, Qt::NoModifier, centreOf(pButton));
        std::vector<int> Types;
        for (const auto& pAction : m_Published) {
            Types.push_back(pAction->type());
        }
        EXPECT_EQ(Types, std::vector<int> { Button.action });
    }
    EXPECT_EQ(ListRequests, 1);
    EXPECT_TRUE(pTrade->isSubscribedToServerLog()) << "switched on, not on and off again";
    EXPECT_TRUE(child("chatServerMessagesButton")->property("checked").toBool());
}

// The tab arrows and the volume button stay what they were after a click: each click of a double click counts, so
// two quick clicks scroll by two tabs and step the volume twice.
TEST_F(ChatConsoleMouseTest, EachClickOfADoubleClickOnTheTabArrowsAndTheVolumeCounts)
{
    for (quint32 Id = 5; Id < 13; ++Id) {
        m_pSession->pStorage->openChannelById(
            Id, QStringLiteral("Guild hall %1").arg(Id), false, {}, {}, m_pClock->dateTime);
    }
    QQuickItem* pList = child("chatTabList");
    ASSERT_TRUE(testsupport::waitUntil([pList] { return pList->property("count").toInt() == 10; }));
    // The list and the buttons' row are placed on the next polish.
    m_Window.grabWindow();
    ASSERT_LT(pList->width(), 10 * tabWidth() - 2 * tabWidth()) << "room to scroll by two tabs";

    const struct
    {
        const char* button;
        qreal contentX;
    } Arrows[] = { { "chatScrollRightButton", 2 * tabWidth() }, { "chatScrollLeftButton", 0 } };
    for (const auto& Arrow : Arrows) {
        SCOPED_TRACE(Arrow.button);
        QQuickItem* pArrow = child(Arrow.button);
        ASSERT_NE(pArrow, nullptr);
        ASSERT_TRUE(pArrow->isVisible() && pArrow->isEnabled());
        testsupport::heldDoubleClick(&m_Window, Qt::LeftButton, Qt::NoModifier, centreOf(pArrow));
        EXPECT_EQ(pList->property("contentX").toReal(), Arrow.contentX);
    }

    QQuickItem* pVolume = child("chatSpeechVolumeButton");
    ASSERT_NE(pVolume, nullptr);
    testsupport::heldDoubleClick(&m_Window, Qt::LeftButton, Qt::NoModifier, centreOf(pVolume));
    EXPECT_EQ(m_pChat->property("currentSpeechVolume").toInt(), -1) << "say, yell, whisper";
}

// A dialog that opens while a tab is dragged ends the drag: released over the secondary area, the tab drops nothing
// under the dialog, and goes back to its place.
TEST_F(ChatConsoleMouseTest, ATabDraggedWhenADialogOpensDropsNothingUnderIt)
{
    const auto pTrade
        = m_pSession->pStorage->openChannelById(5, QStringLiteral("Trade"), false, {}, {}, m_pClock->dateTime);
    ASSERT_TRUE(testsupport::waitUntil([this] { return child("chatTabList")->property("count").toInt() == 3; }));
    zarno::gamewindow::TMessageDialogController Box(&m_Engine, m_Window.contentItem(), nullptr);
    const int TradeRow = m_pConsole->tabModel()->rowOfIdentifier(pTrade->identifier());
    // The list places its tabs on the next polish.
    m_Window.grabWindow();
    QPoint Mouse = tabCentre(TradeRow);
    QTest::mousePress(&m_Window, Qt::LeftButton, Qt::NoModifier, Mouse);
    const int OverArea = centreOf(child("chatSecondaryChannelArea")).x();
    const int Halfway = (Mouse.x() + OverArea) / 2;
    while (Mouse.x() < Halfway) {
        Mouse.rx() += 4;
        QTest::mouseMove(&m_Window, Mouse);
    }

    Box.showMessage(QStringLiteral("Sealed door"), QStringLiteral("The door of the crypt is sealed."),
        zarno::gamewindow::okMessageDialogButtons());
    while (Mouse.x() < OverArea) {
        Mouse.rx() += 4;
        QTest::mouseMove(&m_Window, Mouse);
    }
    QTest::mouseRelease(&m_Window, Qt::LeftButton, Qt::NoModifier, Mouse);
    testsupport::processEventsFor(0);
    EXPECT_EQ(m_pConsole->secondaryView()->channel(), nullptr);
    EXPECT_EQ(m_pConsole->tabModel()->rowOfIdentifier(pTrade->identifier()), TradeRow);
}

// The chat mode button ends a message typed in temporary mode as chat off; a lost session ends only the temporary
// mode, so chat that was on stays on.
TEST_F(ChatConsoleMouseTest, TheChatModeButtonEndsTheTemporaryModeAndADisconnectKeepsChatOn)
{
    QQuickItem* pButton = child("chatModeButton");
    ASSERT_NE(pButton, nullptr);
    struct TRow
    {
        const char* pName;
        zarno::chat::EChatMode before;
        bool click;
        QString shown;
    };
    const TRow Rows[] = {
        { "button in temporary mode", zarno::chat::CHAT_TEMPORARY_ON, true, "[chat_mode_off]" },
        { "button with chat off", zarno::chat::CHAT_OFF, true, "[chat_mode_on]" },
        { "disconnect with chat on", zarno::chat::CHAT_ON, false, "[chat_mode_on]" },
        { "disconnect in temporary mode", zarno::chat::CHAT_TEMPORARY_ON, false, "[chat_mode_off]" },
    };
    for (const TRow& Row : Rows) {
        SCOPED_TRACE(Row.pName);
        m_pModeManager->setChatMode(Row.before);
        if (Row.click)
            testsupport::heldClick(&m_Window, Qt::LeftButton, Qt::NoModifier, centreOf(pButton));
        else
            m_pModeManager->onCurrentGamesessionDisconnected();
        EXPECT_EQ(pButton->property("text").toString(), Row.shown);
    }
}

// Shift with an arrow drops the input line's selection and puts the cursor one letter beyond its edge on that side,
// never past either end of the line; a plain arrow moves the cursor as in any line.
TEST_F(ChatConsoleMouseTest, ShiftWithAnArrowPutsTheCursorOneLetterPastTheSelection)
{
    QQuickItem* pInput = child("chatInput");
    ASSERT_NE(pInput, nullptr);
    pInput->setProperty("text", QStringLiteral("abcdef"));
    struct TRow
    {
        int selectionStart;
        int selectionEnd;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int cursor;
    };
    const TRow Rows[] = {
        { 2, 4, Qt::Key_Left, Qt::ShiftModifier, 1 },
        { 2, 4, Qt::Key_Right, Qt::ShiftModifier, 5 },
        { 0, 3, Qt::Key_Left, Qt::ShiftModifier, 0 },
        { 3, 6, Qt::Key_Right, Qt::ShiftModifier, 6 },
        { 3, 3, Qt::Key_Left, Qt::NoModifier, 2 },
        { 3, 3, Qt::Key_Right, Qt::NoModifier, 4 },
    };
    for (const TRow& Row : Rows) {
        SCOPED_TRACE(testing::Message() << "selection " << Row.selectionStart << "-" << Row.selectionEnd << ", key "
                                        << Row.key << ", modifiers " << Row.modifiers);
        pInput->forceActiveFocus();
        ASSERT_TRUE(pInput->hasActiveFocus());
        QMetaObject::invokeMethod(pInput, "select", Q_ARG(int, Row.selectionStart), Q_ARG(int, Row.selectionEnd));
        QTest::keyClick(&m_Window, Row.key, Row.modifiers);
        EXPECT_EQ(pInput->property("cursorPosition").toInt(), Row.cursor);
        EXPECT_EQ(pInput->property("selectedText").toString(), QString());
    }
}

// The scroll button on each side of the tab bar shows what the tabs hidden on that side hold: plain, flashing after a
// new line, marked while a line is unread; pressed, it shows the down picture of the same mark.
TEST_F(ChatConsoleMouseTest, EachScrollButtonShowsTheMarkOfTheTabsHiddenOnItsSide)
{
    for (int Id = 10; Id < 22; ++Id)
        m_pSession->pStorage->openChannelById(
            Id, QStringLiteral("Guild %1").arg(Id), false, {}, {}, m_pClock->dateTime);
    const auto pTabs = m_pConsole->tabModel();
    QQuickItem* pList = child("chatTabList");
    ASSERT_TRUE(testsupport::waitUntil([this, pList] {
        return pList->property("contentWidth").toReal() > pList->width() + 3 * tabWidth();
    })) << "no tab is hidden";
    const int Current = pTabs->currentRowId();
    ASSERT_TRUE(Current != 1 && Current != pTabs->rowCount() - 1) << "the tab to mark is the current one";
    struct TRow
    {
        const char* pSide;
        zarno::gamewindow::EChatChannelTabHighlight highlight;
        const char* pPicture;
    };
    const TRow Rows[] = {
        { "left", zarno::gamewindow::NONE, "console-buttonleft" },
        { "left", zarno::gamewindow::FLASH_NEW_ENTRY, "console-buttonleft-flash" },
        { "left", zarno::gamewindow::NEW_ENTRY, "console-buttonleft-update" },
        { "right", zarno::gamewindow::NONE, "console-buttonright" },
        { "right", zarno::gamewindow::FLASH_NEW_ENTRY, "console-buttonright-flash" },
        { "right", zarno::gamewindow::NEW_ENTRY, "console-buttonright-update" },
    };
    for (const TRow& Row : Rows) {
        SCOPED_TRACE(testing::Message() << Row.pSide << " " << Row.highlight);
        const bool Left = QLatin1String(Row.pSide) == QLatin1String("left");
        // The bar scrolled to its far end hides the first tabs on the left, at its start the last ones on the right.
        pList->setProperty("contentX", Left ? pList->property("contentWidth").toReal() - pList->width() : 0.0);
        for (int Tab = 0; Tab < pTabs->rowCount(); ++Tab) {
            if (Tab != Current)
                pTabs->tabOfRow(Tab)->setHighlight(zarno::gamewindow::NONE);
        }
        pTabs->tabOfRow(Left ? 1 : pTabs->rowCount() - 1)->setHighlight(Row.highlight);
        QQuickItem* pButton = child(Left ? "chatScrollLeftButton" : "chatScrollRightButton");
        ASSERT_TRUE(pButton->isVisible() && pButton->opacity() > 0);
        const auto shown = [pButton] { return pButton->property("source").toUrl().path().toStdString(); };
        const std::string Picture = std::string("/images/") + Row.pPicture;
        EXPECT_EQ(shown(), Picture + "-up.png");
        QTest::mousePress(&m_Window, Qt::LeftButton, Qt::NoModifier, centreOf(pButton));
        EXPECT_EQ(shown(), Picture + "-down.png");
        QTest::mouseRelease(&m_Window, Qt::LeftButton, Qt::NoModifier, QPoint(1, 200));
    }
}

// The output does not follow a drag, which selects text: a notch of the wheel moves it by three lines towards the
// older ones and back, never past the newest, and while a selection is dragged the wheel leaves the lines alone.
TEST_F(ChatConsoleMouseTest, TheWheelMovesTheLinesByThreeANotchExceptWhileASelectionIsDragged)
{
    for (int Line = 0; Line < 40; ++Line) {
        m_pSession->pStorage->addNpcEntry(m_pClock->dateTime, QColor(95, 247, 247),
            QStringLiteral("The ferry leaves at dusk, line %1.").arg(Line), QStringLiteral("Tamsin"));
    }
    const auto pNpc
        = m_pSession->pStorage->channelByIdentifier(std::make_shared<zarno::chat::TNpcChatChannelIdentifier>());
    ASSERT_NE(pNpc, nullptr);
    m_pConsole->tabModel()->onMakeChannelWithChatChannelIdentifierCurrent(pNpc->identifier());
    ASSERT_TRUE(testsupport::waitUntil([this] { return lineOfRow(39) != nullptr; }));
    m_Window.grabWindow();
    QQuickItem* pOutput = child("chatOutput");
    ASSERT_FALSE(pOutput->property("interactive").toBool());
    const auto contentY = [pOutput] { return pOutput->property("contentY").toReal(); };
    const qreal Newest = contentY();

    testsupport::turnWheelOver(m_Window, *pOutput, 1);
    EXPECT_EQ(contentY(), Newest - 42) << "a notch towards the older lines";
    testsupport::turnWheelOver(m_Window, *pOutput, -3);
    EXPECT_EQ(contentY(), Newest) << "never past the newest line";

    QTest::mousePress(&m_Window, Qt::LeftButton, Qt::NoModifier, centreOf(pOutput));
    ASSERT_EQ(contentY(), Newest);
    testsupport::turnWheelOver(m_Window, *pOutput, 1);
    EXPECT_EQ(contentY(), Newest) << "while a selection is dragged";
    QTest::mouseRelease(&m_Window, Qt::LeftButton, Qt::NoModifier, centreOf(pOutput));
}

// After the wheel has shown older lines, a press selects where it lands and a drag selects along that older line,
// and so does a second selection after the first: nothing moves the view back to the newest line, neither at once nor
// once the event loop, the list's own layout and a frame have run.
TEST_F(ChatConsoleMouseTest, APressOnAnOlderLineSelectsThereWithoutMovingTheView)
{
    addNpcLines(40, "The ferry leaves at dusk, line %1.");
    ASSERT_TRUE(testsupport::waitUntil([this] { return lineOfRow(39) != nullptr; }));
    m_Window.grabWindow();
    QQuickItem* pOutput = child("chatOutput");
    testsupport::processEventsFor(50);
    testsupport::turnWheelOver(m_Window, *pOutput, 4);
    const qreal Scrolled = pOutput->property("contentY").toReal();
    const int Width = pOutput->property("chatWidth").toInt();
    // The view once what a step left pending has run: posted calls, the list's layout and a frame. Only a change of
    // the line width lays the list out anew from a timer, and that scrolls to the end, so the width must stay too.
    const auto expectViewKept = [this, pOutput, Scrolled, Width](const char* pStep) {
        EXPECT_EQ(pOutput->property("contentY").toReal(), Scrolled) << pStep;
        m_Window.grabWindow();
        testsupport::processEventsFor(0);
        m_Window.grabWindow();
        EXPECT_EQ(pOutput->property("contentY").toReal(), Scrolled) << pStep << ", after the event loop and a frame";
        EXPECT_EQ(pOutput->property("chatWidth").toInt(), Width) << pStep;
    };
    expectViewKept("the wheel");
    // An older line in the middle of the view.
    int Row = -1;
    for (int Candidate = 5; Candidate < 40 && Row < 0; ++Candidate) {
        const QPoint At = pointOfCharacter(Candidate, 0);
        const QPointF InOutput = pOutput->mapFromScene(At);
        if (!At.isNull() && InOutput.y() > 20 && InOutput.y() < pOutput->height() - 20)
            Row = Candidate;
    }
    ASSERT_GE(Row, 5) << "the wheel shows older lines";

    const QPoint From = pointOfCharacter(Row, 4);
    const QPoint To = pointOfCharacter(Row, 10);
    QTest::mousePress(&m_Window, Qt::LeftButton, Qt::NoModifier, From);
    expectViewKept("the press");
    QTest::mouseMove(&m_Window, To);
    expectViewKept("the drag");
    QTest::mouseRelease(&m_Window, Qt::LeftButton, Qt::NoModifier, To);
    expectViewKept("the release");
    EXPECT_EQ(selectionOfRow(Row), std::make_pair(4, 10));
    EXPECT_EQ(selectionOfRow(0), std::make_pair(0, 0));

    // A second selection, on the line above, clears the first and again leaves the view where it is.
    const QPoint SecondFrom = pointOfCharacter(Row + 1, 2);
    const QPoint SecondTo = pointOfCharacter(Row + 1, 8);
    ASSERT_FALSE(SecondFrom.isNull());
    QTest::mousePress(&m_Window, Qt::LeftButton, Qt::NoModifier, SecondFrom);
    expectViewKept("the second press");
    QTest::mouseMove(&m_Window, SecondTo);
    QTest::mouseRelease(&m_Window, Qt::LeftButton, Qt::NoModifier, SecondTo);
    expectViewKept("the second release");
    EXPECT_EQ(selectionOfRow(Row), std::make_pair(0, 0));
    EXPECT_EQ(selectionOfRow(Row + 1), std::make_pair(2, 8));
}

// A selection dragged from the start of a line onto a keyword selects and sends nothing; a click on the keyword
// still talks to the NPCs.
TEST_F(ChatConsoleMouseTest, ADragThatEndsOnAKeywordSelectsAndSendsNothing)
{
    addNpcLines(1, "Ask me about {rope}, line %1.");
    ASSERT_TRUE(testsupport::waitUntil([this] { return lineOfRow(0) != nullptr; }));
    QQuickItem* pLine = lineOfRow(0);
    QString Plain;
    ASSERT_TRUE(QMetaObject::invokeMethod(
        pLine, "getText", Q_RETURN_ARG(QString, Plain), Q_ARG(int, 0), Q_ARG(int, pLine->property("length").toInt())));
    const int Keyword = Plain.indexOf(QStringLiteral("rope"));
    ASSERT_GT(Keyword, 0) << Plain.toStdString();
    const QPoint OnKeyword = pointOfCharacter(0, Keyword + 2);

    QTest::mousePress(&m_Window, Qt::LeftButton, Qt::NoModifier, pointOfCharacter(0, 0));
    QTest::mouseMove(&m_Window, OnKeyword);
    QTest::mouseRelease(&m_Window, Qt::LeftButton, Qt::NoModifier, OnKeyword);
    EXPECT_TRUE(m_Published.empty()) << m_Published.front()->type();
    EXPECT_EQ(selectionOfRow(0), std::make_pair(0, Keyword + 2));

    // A later plain click on the keyword is a click again.
    testsupport::heldClick(&m_Window, Qt::LeftButton, Qt::NoModifier, OnKeyword);
    ASSERT_FALSE(m_Published.empty());
    EXPECT_EQ(m_Published.front()->type(), zarno::input::GAMEACTION_SetCurrentChatChannelInputText);
}

} // namespace
