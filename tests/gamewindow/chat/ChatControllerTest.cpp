/*
 * Exercises the chat console controller through gtest, first as a bare object and then bound to a
 * session with real chat storage. The fixture records what the controller publishes, so most
 * checks drive the console with a typed line, a game action or a tab change and then read the
 * recorded action types. Lines and channels are put straight into the session's storage, and the
 * controller's tab model and views are expected to follow. Binding a session reads and rebinding
 * it writes shared state, the client options and the chat mode manager, so the order of those
 * calls matters in many tests. The last test puts the controller behind the real QML document and
 * sends key events to it.
 */
#include "ClientStageDir.h"
#include "chat/TChatModeManager.h"
#include "chat/TChatProtocolMessageHandler.h"
#include "gameactions/chat/TChannelIDChatChannelIdentifier.h"
#include "chat/channels/TChatChannel.h"
#include "chat/channels/TChatChannelStorage.h"
#include "chat/channels/TClientChatEntryFactory.h"
#include "chat/channels/TLootChannelIdentifier.h"
#include "gameactions/chat/TMessageToChatChannelIdentifier.h"
#include "config/TClientOptions.h"
#include "creatures/TCreature.h"
#include "gamewindow/chat/TChatChannelController.h"
#include "gamewindow/chat/TChatChannelTabController.h"
#include "gamewindow/chat/TChatController.h"
#include "gamewindow/shell/TGenericEnterTextDialogController.h"
#include "chat/TGameActionSendChatMessageWithChannelID.h"
#include "chat/TGameActionSendChatMessageWithRecipient.h"
#include "chat/TGameActionSendChatMessageWithSpeechVolume.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/chat/TGameActionChatChannel.h"
#include "gameactions/actions/chat/TGameActionSetCurrentChatChannelInputText.h"
#include "gameactions/actions/chat/TGameActionVisibleChatChannel.h"
#include "gameactions/actions/client/TGameActionCopyTextToClipboard.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "player/TPlayerData.h"
#include "qmlcomponents/ComponentCreation.h"
#include "client/RegisterQmlTypes.h"
#include "shared/io/TFileSystemHelper.h"
#include "shared/io/TZarnoFileSystemHelper.h"
#include "shared/net/TZarnoUrlTools.h"
#include "support/EventLoop.h"
#include "support/TIdleGameSession.h"
#include "support/TLogCapture.h"
#include "support/TManualClock.h"
#include "support/TTemporaryBaseDirectory.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QResource>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <memory>

namespace {

using zarno::gamewindow::TChatController;

// The English texts, installed for as long as the object lives.
class TChatEnglishTexts
{
public:
    // The member order matters: m_Translator is declared before m_Loaded, because the initialiser
    // of m_Loaded already loads through it.
    TChatEnglishTexts()
        : m_Loaded(m_Translator.load(QStringLiteral(CLIENT_STAGE_DIR "/bin/client.en.qm")))
    {
        // Installed whether or not the load succeeded, so a test has to check loaded() before it
        // relies on a translated text.
        QCoreApplication::installTranslator(&m_Translator);
    }
    ~TChatEnglishTexts() { QCoreApplication::removeTranslator(&m_Translator); }
    bool loaded() const { return m_Loaded; }

private:
    QTranslator m_Translator;
    bool m_Loaded;
};

// The generated pictures the console document names, registered for as long as the object lives.
class TChatConsolePictures
{
public:
    // m_Path has to stay declared before m_Registered, since members are initialised in
    // declaration order and the registration reads the path.
    TChatConsolePictures()
        : m_Registered(QResource::registerResource(m_Path))
    {
    }
    ~TChatConsolePictures()
    {
        // Qt matches an unregistration to its registration by path, so the same m_Path is used,
        // and a registration that failed is not undone.
        if (m_Registered)
            QResource::unregisterResource(m_Path);
    }
    bool registered() const { return m_Registered; }

private:
    const QString m_Path = QStringLiteral(CLIENT_STAGE_DIR "/bin/graphics_resources.rcc");
    bool m_Registered;
};

// Builds a controller with nothing but its number: no session, options, clock or mode manager.
// That is enough for the two indicator tests, which reach the controller only through its slots
// and signals.
std::unique_ptr<TChatController> makeChatController()
{
    return std::make_unique<TChatController>(
        1000, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
}

TEST(ChatController, AFilteredMessageLightsTheIgnoreIndicatorOnceUntilItsPeriodEnds)
{
    const auto pChat = makeChatController();
    QSignalSpy Changed(pChat.get(), &TChatController::messageIgnoredFlashChanged);

    pChat->onMessageFiltered();
    pChat->onMessageFiltered();
    // Two causes arrive while the indicator is lit, yet the change signal has fired once, because
    // the property went from false to true only once.
    EXPECT_TRUE(pChat->messageIgnoredFlash());
    EXPECT_EQ(Changed.count(), 1) << "a further cause only prolongs it";
    EXPECT_FALSE(pChat->exivaSuppressedFlash());

    // The indicator goes out by itself, so the test polls until it does. Going out is the second
    // change of the property, which takes the spy's count from 1 to 2.
    ASSERT_TRUE(testsupport::waitUntil([&pChat] { return !pChat->messageIgnoredFlash(); }));
    EXPECT_EQ(Changed.count(), 2);
}

TEST(ChatController, ASuppressedExivaActionLightsOnlyTheExivaIndicator)
{
    const auto pChat = makeChatController();
    QSignalSpy Changed(pChat.get(), &TChatController::exivaSuppressedFlashChanged);

    // The neighbouring action type and a null action must both be ignored. The spy already listens
    // here, so the final count of 1 also proves that neither of them raised the signal.
    pChat->handleGameAction(
        std::make_shared<zarno::input::gameactions::TGameActionSimple>(zarno::input::GAMEACTION_ExivaSuppressed - 1));
    pChat->handleGameAction(nullptr);
    EXPECT_FALSE(pChat->exivaSuppressedFlash());

    pChat->handleGameAction(
        std::make_shared<zarno::input::gameactions::TGameActionSimple>(zarno::input::GAMEACTION_ExivaSuppressed));
    EXPECT_TRUE(pChat->exivaSuppressedFlash());
    EXPECT_FALSE(pChat->messageIgnoredFlash());
    EXPECT_EQ(Changed.count(), 1);
}

// A session with the real chat storage and message handler and a player creature named Orrin.
class TChatConsoleSession : public testsupport::TIdleGameSession
{
public:
    // With WithChat false the constructor returns early, so pStorage and pHandler stay null and
    // the getters hand out null pointers. The player creature and the player data exist in both
    // variants.
    TChatConsoleSession(std::shared_ptr<testsupport::TManualClock> pClock, bool WithChat)
    {
        pPlayer = std::make_shared<zarno::creatures::TCreature>(1);
        pPlayer->setName(QStringLiteral("Orrin"));
        if (!WithChat)
            return;
        pStorage = std::make_shared<zarno::chat::TChatChannelStorage>(
            50, std::make_shared<zarno::chat::TClientChatEntryFactory>(pClock));
        // Built after the storage because the handler receives pStorage and pPlayer by value here;
        // created earlier it would be given null pointers.
        pHandler = std::make_shared<zarno::chat::TChatProtocolMessageHandler>(nullptr, nullptr, nullptr, pStorage,
            pClock, nullptr, std::make_shared<zarno::shared::TZarnoUrlTools>(), pPlayer);
    }

    std::shared_ptr<zarno::chat::TChatChannelStorage> getChatChannelStorage() const override { return pStorage; }
    std::shared_ptr<zarno::chat::TChatProtocolMessageHandler> getChatProtocolMessageHandler() const override
    {
        return pHandler;
    }
    // Converted from pPlayer on each call, so once a test resets pPlayer the caller gets an empty
    // weak pointer.
    std::weak_ptr<zarno::creatures::TCreature> getPlayerCreature() const override { return pPlayer; }
    std::shared_ptr<zarno::game::TPlayerData> getPlayerData() const override { return pPlayerData; }

    std::shared_ptr<zarno::creatures::TCreature> pPlayer;
    std::shared_ptr<zarno::game::TPlayerData> pPlayerData = std::make_shared<zarno::game::TPlayerData>();
    std::shared_ptr<zarno::chat::TChatChannelStorage> pStorage;
    std::shared_ptr<zarno::chat::TChatProtocolMessageHandler> pHandler;
};

// Binds one console to one session before each test body runs. The collaborators are members, so a
// test can change the options, mode manager or storage that the console was given and watch the
// effect.
class ChatConsoleTest : public ::testing::Test
{
protected:
    ChatConsoleTest()
    {
        Console = std::make_unique<TChatController>(2, nullptr, nullptr, nullptr, Options, nullptr, FileSystem, Clock,
            std::make_shared<zarno::shared::TZarnoUrlTools>(), ModeManager);
        // Connected before the session is bound, so an action published during the binding would
        // be recorded as well. The actions are kept in the order they were published.
        QObject::connect(Console.get(), &TChatController::publishGameAction,
            [this](std::shared_ptr<zarno::input::IGameAction> pAction) { Published.push_back(pAction); });
        Console->setGameSession(Session);
    }

    // Reduces the recorded actions to their type numbers, in publishing order, so that one
    // comparison checks the count, the order and the kind.
    std::vector<int> publishedTypes() const
    {
        std::vector<int> Types;
        for (const auto& pAction : Published)
            Types.push_back(pAction->type());
        return Types;
    }
    // Switches tabs through the tab model's own slot, by identifier, so the console reacts as it
    // does to a tab change and no test depends on a row number here.
    void makeCurrent(const std::shared_ptr<zarno::chat::TChatChannel>& pChannel)
    {
        Console->tabModel()->onMakeChannelWithChatChannelIdentifierCurrent(pChannel->identifier());
    }

    // The declaration order is a rule: FileSystem's initialiser reads Base, and Session's reads
    // Clock, so both must come after what they use. Console is filled in by the constructor body,
    // when all the others exist.
    testsupport::TTemporaryBaseDirectory Base;
    std::shared_ptr<testsupport::TManualClock> Clock = std::make_shared<testsupport::TManualClock>();
    std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> FileSystem
        = std::make_shared<zarno::shared::TZarnoFileSystemHelper>(
            Base.baseDirectory(), std::make_shared<::shared::TFileSystemHelper>());
    std::shared_ptr<zarno::config::TClientOptions> Options = std::make_shared<zarno::config::TClientOptions>();
    std::shared_ptr<zarno::chat::TChatModeManager> ModeManager = std::make_shared<zarno::chat::TChatModeManager>();
    std::shared_ptr<TChatConsoleSession> Session = std::make_shared<TChatConsoleSession>(Clock, true);
    std::unique_ptr<TChatController> Console;
    std::vector<std::shared_ptr<zarno::input::IGameAction>> Published;
};

TEST_F(ChatConsoleTest, StoredChannelsReopenInOrderAndOnlyPublicOnesAreStored)
{
    // The three values are the open channel numbers, the chat mode flag and the loot channel flag,
    // in that order. Here {5, 7}, false, true must give three open requests: 5, 7 and then the
    // loot channel.
    Options->setChatOptions({{5, 7}, false, true});
    Console->openChannelsFromConfig();
    ASSERT_EQ(publishedTypes(),
        (std::vector<int> { zarno::input::GAMEACTION_OpenChatChannel, zarno::input::GAMEACTION_OpenChatChannel,
            zarno::input::GAMEACTION_OpenChatChannel }));
    // The static casts are unchecked, so the type list is asserted first; it guarantees that three
    // actions of the expected type exist at indexes 0 to 2.
    const auto channelOf = [this](size_t Index) {
        return std::static_pointer_cast<zarno::input::TGameActionChatChannel>(Published[Index])->channel();
    };
    EXPECT_EQ(std::static_pointer_cast<zarno::chat::TChannelIDChatChannelIdentifier>(channelOf(0))->channelId(), 5);
    EXPECT_EQ(std::static_pointer_cast<zarno::chat::TChannelIDChatChannelIdentifier>(channelOf(1))->channelId(), 7);
    EXPECT_EQ(channelOf(2)->kind(), zarno::chat::TLootChannelIdentifier::Kind);

    // Restoring only published requests, and nothing here carries them out, so the storage holds
    // neither 5 nor 7. The channels opened now are what the save sees: 3 is kept, while 12, opened
    // with the flag set to true, is left out.
    Session->pStorage->openChannelById(3, QStringLiteral("Market"), false, {}, {}, Clock->dateTime);
    Session->pStorage->openChannelById(12, QStringLiteral("Orrin's"), true, {}, {}, Clock->dateTime);
    ModeManager->setChatMode(zarno::chat::CHAT_ON);
    // Unbinding the session is what writes the options. The stored loot flag turns from true to
    // false because no loot channel was opened in the storage, and the chat mode flag follows the
    // mode manager.
    Console->setGameSession(nullptr);
    const auto Stored = Options->getChatOptions();
    EXPECT_EQ(Stored.openChannels, (std::vector<uint16_t>{3}));
    EXPECT_FALSE(Stored.lootChannelOpen);
    EXPECT_TRUE(Stored.chatModeOn);
}

TEST_F(ChatConsoleTest, ASessionWithoutStorageLeavesTheConsoleEmptyAndTheNextRebindingSavesNothing)
{
    Console->openChannelsFromConfig();
    // The session without storage clears the tabs and resets channelsRestored(), although the
    // channels of the previous session had been restored.
    Console->setGameSession(std::make_shared<TChatConsoleSession>(Clock, false));
    EXPECT_EQ(Console->tabModel()->rowCount(), 0);
    EXPECT_FALSE(Console->channelsRestored());
    // Set after the rebinding, so whatever that step wrote is replaced first. If unbinding the
    // empty session saved its state, the 6 would be overwritten by an empty list.
    Options->setChatOptions({{6}, true, false});
    Console->setGameSession(nullptr);
    EXPECT_EQ(Options->getChatOptions().openChannels, (std::vector<uint16_t>{6}));
}

TEST_F(ChatConsoleTest, ClosingTheCurrentChannelSparesTheLocalChatAndTheServerLog)
{
    // Clears the record before each request, so the returned types belong to this one close alone.
    const auto close = [this] {
        Published.clear();
        Console->handleGameAction(std::make_shared<zarno::input::gameactions::TGameActionSimple>(
            zarno::input::GAMEACTION_CloseCurrentChatChannel));
        return publishedTypes();
    };
    // No tab has been chosen yet, so this covers the channel that is current right after binding.
    EXPECT_TRUE(close().empty());
    makeCurrent(Session->pStorage->serverLogChannel());
    EXPECT_TRUE(close().empty());
    makeCurrent(Session->pStorage->openChannelById(5, QStringLiteral("Trade"), false, {}, {}, Clock->dateTime));
    EXPECT_EQ(close(), (std::vector<int> { zarno::input::GAMEACTION_CloseChatChannel }));
}

// Given an exclude dialog opened for a channel of one session, when the session changes, then the dialog is closed
// and a name that still arrives excludes nobody from the new session's channel of the same number.
TEST_F(ChatConsoleTest, AnExcludeDialogClosesWithItsSessionAndALateNameActsOnNothing)
{
    zarno::gamewindow::TGenericEnterTextDialogController* pExclude = nullptr;
    // The console owns several dialogs of the same type, so the right one is found by its caption.
    // Both sides of the comparison use the same translation lookup, so the match works with or
    // without a language file installed.
    for (auto* pDialog : Console->findChildren<zarno::gamewindow::TGenericEnterTextDialogController*>()) {
        if (pDialog->caption() == qtTrId("chat_exclude_player_caption"))
            pExclude = pDialog;
    }
    ASSERT_NE(pExclude, nullptr);
    const auto openExclude = [this] {
        Console->handleGameAction(std::make_shared<zarno::input::TGameActionVisibleChatChannel>(
            zarno::input::GAMEACTION_ExcludeFromVisibleChatChannel, 0));
    };
    // The exclude action names no channel number; it applies to the channel on view, so channel 12
    // has to be current before the dialog opens.
    makeCurrent(Session->pStorage->openChannelById(12, QStringLiteral("Orrin's"), true, {}, {}, Clock->dateTime));
    openExclude();
    pExclude->onOkClicked(QStringLiteral("Mallory"));
    EXPECT_EQ(publishedTypes(), (std::vector<int> { zarno::input::GAMEACTION_ExcludePlayerFromChatChannel }));

    openExclude();
    // The spy is created after the dialog was confirmed once and opened again, so its count covers
    // only the closing caused by the session change.
    QSignalSpy Closed(pExclude, &zarno::gamewindow::TDialogControllerBase::dialogClosed);
    const auto pNext = std::make_shared<TChatConsoleSession>(Clock, true);
    Console->setGameSession(pNext);
    EXPECT_EQ(Closed.count(), 1) << "the exclude dialog closes with its session";
    // The new session gets a channel with the same number on purpose. A dialog that had merely
    // remembered 12 would find a match here and publish an action.
    pNext->pStorage->openChannelById(12, QStringLiteral("Orrin's"), true, {}, {}, Clock->dateTime);
    Published.clear();
    pExclude->onOkClicked(QStringLiteral("Mallory"));
    EXPECT_TRUE(Published.empty());
}

TEST_F(ChatConsoleTest, SavingAChannelAppendsToItsLogFileAndConfirmsIt)
{
    // Without an installed translation Qt returns the bare text id, which could not carry the file
    // name that is looked for in the confirmation below.
    const TChatEnglishTexts English;
    ASSERT_TRUE(English.loaded());
    const auto pTrade = Session->pStorage->openChannelById(5, QStringLiteral("Trade"), false, {}, {}, Clock->dateTime);
    makeCurrent(pTrade);
    Console->handleGameAction(
        std::make_shared<zarno::input::TGameActionVisibleChatChannel>(zarno::input::GAMEACTION_SaveChatChannel, 0));
    EXPECT_TRUE(Base.exists(QStringLiteral("log/Trade.txt")));
    const auto pLog = Session->pStorage->serverLogChannel();
    // Guards the next lookup: afterLastId() - 1 is the id of the newest entry only if the log
    // holds an entry at all.
    ASSERT_GT(pLog->entryCount(), 0) << "the server log shows server messages";
    EXPECT_TRUE(pLog->entry(pLog->afterLastId() - 1).text.contains(QStringLiteral("Trade.txt")));

    struct TCase
    {
        QString name;
        QString file;
    };
    // Both kinds of slash become underscores. A name that is just two dots is replaced as a whole,
    // while dots beside other characters stay, as in the "../x" case further down, which gives
    // ".._x".
    for (const auto& Case : {TCase{"a/b", "a_b"}, TCase{"..", "__"}, TCase{"x\\y", "x_y"}, TCase{"", "chat"}})
        EXPECT_EQ(TChatController::safeChatLogFileName(Case.name), Case.file) << Case.name.toStdString();

    // A channel named like a path is saved beside the others, never outside the log folder.
    makeCurrent(Session->pStorage->openChannelById(6, QStringLiteral("../x"), false, {}, {}, Clock->dateTime));
    Console->handleGameAction(
        std::make_shared<zarno::input::TGameActionVisibleChatChannel>(zarno::input::GAMEACTION_SaveChatChannel, 0));
    EXPECT_TRUE(Base.exists(QStringLiteral("log/.._x.txt")));

    // A file that cannot be written is no saved channel: nothing confirms it, and the failure is reported instead
    // (unlike a confirmation posted whatever the write did).
    ASSERT_TRUE(QDir(Base.baseDirectory()).mkpath(QStringLiteral("log/Market.txt")));
    // The mkpath call above made a directory called Market.txt where the log file would go, so
    // opening it for writing fails whatever rights the test runs with.
    makeCurrent(Session->pStorage->openChannelById(7, QStringLiteral("Market"), false, {}, {}, Clock->dateTime));
    // Counted after the channel is open and current, so only the save itself could change the
    // number of lines.
    const auto LinesBefore = pLog->entryCount();
    testsupport::TLogCapture Log;
    Console->handleGameAction(
        std::make_shared<zarno::input::TGameActionVisibleChatChannel>(zarno::input::GAMEACTION_SaveChatChannel, 0));
    EXPECT_EQ(pLog->entryCount(), LinesBefore);
    EXPECT_TRUE(Log.contains(QStringLiteral("could not be saved"))) << Log.messages().join('\n').toStdString();
}

TEST_F(ChatConsoleTest, TheInputHistoryKeepsTheNewestDistinctLines)
{
    // The console was built with 2 as its first argument, and two lines survive. The second "b"
    // directly after the first adds nothing, and "c" then pushes out "a", leaving c, b with the
    // newest in front.
    for (const char* pLine : {"a", "b", "b", "c"})
        Console->addEntryToChatInputHistory(QString::fromLatin1(pLine));
    EXPECT_EQ(Console->chatInputHistory(), (std::deque<QString>{"c", "b"}));
    // Stepping starts in front of the newest line: older gives c, then b, and stays on b at the
    // end. Stepping back gives c again before it leaves the list.
    EXPECT_EQ(Console->getOlderChatInputHistoryEntry(), "c");
    EXPECT_EQ(Console->getOlderChatInputHistoryEntry(), "b");
    EXPECT_EQ(Console->getOlderChatInputHistoryEntry(), "b");
    EXPECT_EQ(Console->getNewerChatInputHistoryEntry(), "c");
    EXPECT_EQ(Console->getNewerChatInputHistoryEntry(), "");
}

TEST_F(ChatConsoleTest, TypedLinesAreRoutedByTheirPrefixAndTheCurrentTab)
{
    // The record is emptied for each line, so front() is the action of the line just sent. The
    // return value is the text handed back to the caller, such as the recipient prefix without the
    // message.
    const auto send = [this](const QString& Line) {
        Published.clear();
        return Console->sendChatMessage(Line, 0);
    };
    EXPECT_EQ(send("*Anna* hello"), "*Anna* ");
    ASSERT_EQ(publishedTypes(), (std::vector<int> { zarno::input::GAMEACTION_SendChatMessageWithRecipient }));
    const auto pPrivate
        = std::static_pointer_cast<zarno::input::TGameActionSendChatMessageWithRecipient>(Published.front());
    EXPECT_EQ(pPrivate->message(), "hello");

    for (const char* pYell : {"#y help", "#Y help"}) {
        send(pYell);
        // An assertion that ends the test, not an expectation, because front() on an empty list
        // and a static cast to the wrong action type are both undefined.
        ASSERT_EQ(publishedTypes(), (std::vector<int> { zarno::input::GAMEACTION_SendChatMessageWithSpeechVolume }))
            << pYell;
        EXPECT_EQ(std::static_pointer_cast<zarno::input::TGameActionSendChatMessageWithSpeechVolume>(Published.front())
                      ->message(),
            "help");
    }
    // Begins with the command sign but is no known command, so the line goes out whole, "#"
    // included, as ordinary speech.
    send("#help");
    ASSERT_EQ(publishedTypes(), (std::vector<int> { zarno::input::GAMEACTION_SendChatMessageWithSpeechVolume }));
    EXPECT_EQ(std::static_pointer_cast<zarno::input::TGameActionSendChatMessage>(Published.front())->message(), "#help");

    // The private channel is fetched back by the recipient's name, since private channels are
    // identified by name and not by a number.
    Session->pStorage->openPrivateChannel(QStringLiteral("Anna"), true);
    const auto pAnna = Session->pStorage->channelByIdentifier(
        std::make_shared<zarno::chat::TMessageToChatChannelIdentifier>(QStringLiteral("Anna")));
    ASSERT_TRUE(pAnna);
    makeCurrent(pAnna);
    EXPECT_EQ(send("*Anna* hi"), "") << "typed in Anna's own tab";
    // Anna's tab remains the current one and is merely marked closed, so the next line tests the
    // fallback to local chat and not a tab change.
    pAnna->setClosed(true);
    send("still there?");
    EXPECT_EQ(publishedTypes(), (std::vector<int> { zarno::input::GAMEACTION_SendChatMessageWithSpeechVolume }))
        << "a closed private tab writes to the local chat";
    send("#i Bob");
    EXPECT_TRUE(Published.empty()) << "no own channel to invite to";
    // The server log is a tab one can stand in but not write to, so an unprefixed line typed there
    // takes the same route as local chat.
    makeCurrent(Session->pStorage->serverLogChannel());
    send("from the log tab");
    EXPECT_EQ(publishedTypes(), (std::vector<int> { zarno::input::GAMEACTION_SendChatMessageWithSpeechVolume }))
        << "the server log writes to the local chat";

    const auto pTrade = Session->pStorage->openChannelById(5, QStringLiteral("Trade"), false, {}, {}, Clock->dateTime);
    // In a numbered channel the unprefixed line carries the channel's number, so 5 must appear in
    // the published action.
    makeCurrent(pTrade);
    send("wts");
    ASSERT_EQ(publishedTypes(), (std::vector<int> { zarno::input::GAMEACTION_SendChatMessageWithChannelId }));
    EXPECT_EQ(std::static_pointer_cast<zarno::input::TGameActionSendChatMessageWithChannelID>(Published.front())
                  ->channelId(),
        5);
}

TEST_F(ChatConsoleTest, TheStoredChatModeIsSetAtConstructionAndItsChangesReachTheView)
{
    // Options are set before the second controller is built, because its constructor passes the
    // stored mode to the shared mode manager. No session is bound, so the mode does not depend on
    // one.
    Options->setChatOptions({{}, true, false});
    TChatController Stored(2, nullptr, nullptr, nullptr, Options, nullptr, FileSystem, Clock, nullptr, ModeManager);
    EXPECT_EQ(ModeManager->chatMode(), zarno::chat::CHAT_ON);
    EXPECT_EQ(Stored.chatMode(), 1);
    // Created after construction, so the initial mode is not counted: the button takes 1 to 0 and
    // the click into the input line takes 0 back to 1, which makes two changes.
    QSignalSpy Changed(&Stored, &TChatController::chatModeChanged);
    Stored.onChatModeButtonClicked();
    EXPECT_EQ(Stored.chatMode(), 0);
    Stored.onChatInputClicked();
    EXPECT_EQ(Stored.chatMode(), 1);
    EXPECT_EQ(Changed.count(), 2);
}

TEST_F(ChatConsoleTest, CopyTakesTheInputLinesSelectionBeforeTheViews)
{
    // A plain item stands in for the view, as the controller talks to it through named properties.
    // It is declared before the controller so that it is destroyed after it.
    QQuickItem Item;
    TChatController WithView(2, nullptr, &Item, nullptr, Options, nullptr, FileSystem, Clock, nullptr, ModeManager);
    EXPECT_EQ(Item.property("chatController").value<QObject*>(), &WithView);
    std::vector<std::shared_ptr<zarno::input::IGameAction>> Copied;
    QObject::connect(&WithView, &TChatController::publishGameAction,
        [&Copied](std::shared_ptr<zarno::input::IGameAction> pAction) { Copied.push_back(pAction); });
    WithView.setGameSession(Session);
    // One line goes to each of two channels. The local chat is the one in the primary view after
    // binding, so its text "near" is what the second copy must contain.
    Session->pStorage->addServerLogEntry(Clock->dateTime, QColor(240, 240, 240), QStringLiteral("from the log"));
    Session->pStorage->addLocalChatEntry(
        Clock->dateTime, QColor(240, 240, 0), QStringLiteral("near"), QStringLiteral("Maren"), 0, false, 0);
    // Selected only after the lines exist, and before the first copy, so both the view and the
    // input line offer a selection and the test shows which one wins.
    WithView.primaryView()->selectAll();

    // The property name has to match the controller's spelling exactly, lower-case "s" included;
    // on a plain item a different name would quietly create another dynamic property.
    Item.setProperty("currentChatInputselectedText", QStringLiteral("typed"));
    WithView.handleGameAction(std::make_shared<zarno::input::gameactions::TGameActionSimple>(
        zarno::input::GAMEACTION_RequestCopySelectedTextToClipboard));
    ASSERT_EQ(Copied.size(), 1u);
    EXPECT_EQ(std::static_pointer_cast<zarno::input::TGameActionCopyTextToClipboard>(Copied.front())->text(), "typed");

    Item.setProperty("currentChatInputselectedText", QString());
    WithView.handleGameAction(std::make_shared<zarno::input::gameactions::TGameActionSimple>(
        zarno::input::GAMEACTION_RequestCopySelectedTextToClipboard));
    ASSERT_EQ(Copied.size(), 2u);
    EXPECT_TRUE(std::static_pointer_cast<zarno::input::TGameActionCopyTextToClipboard>(Copied.back())
                    ->text()
                    .contains(QStringLiteral("near")))
        << "the primary view's selection";

    WithView.setGameSession(nullptr);
    EXPECT_EQ(Item.property("currentChatInput").toString(), QString());
}

TEST_F(ChatConsoleTest, ASecondaryChannelStopsItsTabFromFlashingAndRowMinusOneOnlyHidesIt)
{
    const auto pTrade = Session->pStorage->openChannelById(5, QStringLiteral("Trade"), false, {}, {}, Clock->dateTime);
    // Trade is open but not current, so a new line makes its tab flash. Without this starting
    // state the later check for no highlight would prove nothing.
    Session->pStorage->addChannelEntry(Clock->dateTime, QColor(240, 240, 240), 5, QStringLiteral("wts"));
    const int Row = Console->tabModel()->rowOfIdentifier(pTrade->identifier());
    ASSERT_EQ(Console->tabModel()->tabOfRow(Row)->highlight(), zarno::gamewindow::FLASH_NEW_ENTRY);

    Console->onSelectTabAsSecondaryChannel(Row);
    EXPECT_EQ(Console->secondaryView()->channel(), pTrade);
    EXPECT_EQ(Console->tabModel()->tabOfRow(Row)->highlight(), zarno::gamewindow::NONE);
    // A second line after the selection separates two effects: choosing the tab clears the
    // existing highlight, and being shown in the secondary view keeps a new one from starting.
    Session->pStorage->addChannelEntry(Clock->dateTime, QColor(240, 240, 240), 5, QStringLiteral("wtb"));
    EXPECT_EQ(Console->tabModel()->tabOfRow(Row)->highlight(), zarno::gamewindow::NONE);

    // Row -1 means no tab. The view lets go of its channel and the channel's own shown flag is
    // cleared too, so both sides of the link must be updated.
    Console->onSelectTabAsSecondaryChannel(-1);
    EXPECT_EQ(Console->secondaryView()->channel(), nullptr);
    EXPECT_FALSE(pTrade->isShownInSecondaryView());
}

TEST_F(ChatConsoleTest, WithoutAnActionProviderOrAPlayerClicksDoNothingAndLinesStillGo)
{
    // The console was constructed with null collaborators, so a click on the secondary channel or
    // on a tab has nowhere to get its actions from and must publish nothing.
    Console->onSecondaryChannelClicked(Qt::RightButton, 0);
    Console->tabModel()->onChannelTabClicked(0, Qt::LeftButton, 0);
    EXPECT_TRUE(Published.empty());

    // From here the session's getter yields an empty weak pointer, yet an ordinary line must still
    // be published.
    Session->pPlayer.reset();
    Console->sendChatMessage(QStringLiteral("hello"), 0);
    EXPECT_EQ(publishedTypes(), (std::vector<int> { zarno::input::GAMEACTION_SendChatMessageWithSpeechVolume }));
}

// The console document over the real controller: the tabs and lines of the bound session, the chat mode button and
// the input history on Shift+Up and Shift+Down.
TEST_F(ChatConsoleTest, TheConsoleViewShowsTheTabsAndLinesAndStepsThroughTheHistory)
{
    // The types have to be registered before the document is loaded, because the QML engine
    // resolves them while creating the item.
    zarno::qmlcomponents::registerQmlTypes();
    const TChatConsolePictures Pictures;
    ASSERT_TRUE(Pictures.registered());
    // Engine, window and controller are declared in this order so that they go away in reverse:
    // the controller first, then the window with its items, and the engine last.
    QQmlEngine Engine;
    QQuickWindow Window;
    Window.resize(800, 220);
    QQuickItem* pChat = zarno::qmlcomponents::createQuickItemFromUrl(
        QUrl(QStringLiteral("qrc:/qml/Chat.qml")), &Engine, Window.contentItem(), nullptr);
    ASSERT_NE(pChat, nullptr);
    pChat->setSize(QSizeF(800, 220));
    Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
    // Looks the item up by object name on each call, so a result is never held while the document
    // changes.
    const auto child = [pChat](const char* pName) { return pChat->findChild<QQuickItem*>(QLatin1String(pName)); };

    // The fixed starting mode makes the first button text predictable. No translation is installed
    // in this test, so the button shows the text ids themselves.
    Options->setChatOptions({{}, false, false});
    TChatController View(2, nullptr, pChat, nullptr, Options, nullptr, FileSystem, Clock, nullptr, ModeManager);
    View.setGameSession(Session);
    for (const char* pLine : {"one", "two"})
        Session->pStorage->addServerLogEntry(Clock->dateTime, QColor(240, 240, 240), QString::fromLatin1(pLine));
    Session->pStorage->openChannelById(5, QStringLiteral("Trade"), false, {}, {}, Clock->dateTime);
    View.tabModel()->onMakeChannelWithChatChannelIdentifierCurrent(Session->pStorage->serverLogChannel()->identifier());
    // The tabs are the local chat, the server log and Trade, which puts the server log at index 1
    // and Trade at row 2, the row used below for the secondary view. Polling lets the view catch
    // up with the model before the index is read.
    ASSERT_TRUE(testsupport::waitUntil([&] { return child("chatTabList")->property("count").toInt() == 3; }));
    EXPECT_EQ(child("chatTabList")->property("currentIndex").toInt(), 1);
    ASSERT_TRUE(testsupport::waitUntil([&] { return child("chatOutput")->property("count").toInt() == 2; }));
    EXPECT_FALSE(child("secondaryChatOutput")->isVisible());
    View.onSelectTabAsSecondaryChannel(2);
    EXPECT_TRUE(child("secondaryChatOutput")->isVisible());

    EXPECT_EQ(child("chatModeButton")->property("text").toString(), QStringLiteral("chat_mode_off"));
    View.onChatModeButtonClicked();
    EXPECT_EQ(child("chatModeButton")->property("text").toString(), QStringLiteral("chat_mode_on"));

    View.addEntryToChatInputHistory(QStringLiteral("older"));
    View.addEntryToChatInputHistory(QStringLiteral("newer"));
    QQuickItem* pInput = child("chatInput");
    // Key events are sent to the window, which hands them to the item with active focus, so
    // without this call the input line would not receive them.
    pInput->forceActiveFocus();
    const auto shifted = [&](Qt::Key Key) {
        QTest::keyClick(&Window, Key, Qt::ShiftModifier);
        return pInput->property("text").toString();
    };
    // The same walk as in the history test, now through the keys: it stops at the oldest line, and
    // going down past the newest empties the input line. The controller's view property must be
    // empty as well.
    EXPECT_EQ(shifted(Qt::Key_Up), QStringLiteral("newer"));
    EXPECT_EQ(shifted(Qt::Key_Up), QStringLiteral("older"));
    EXPECT_EQ(shifted(Qt::Key_Up), QStringLiteral("older"));
    EXPECT_EQ(shifted(Qt::Key_Down), QStringLiteral("newer"));
    EXPECT_EQ(shifted(Qt::Key_Down), QString());
    EXPECT_EQ(pChat->property("currentChatInput").toString(), QString());
    View.handleGameAction(std::make_shared<zarno::input::TGameActionSetCurrentChatChannelInputText>(
        QStringLiteral("hello"), false, false));
    EXPECT_EQ(pInput->property("text").toString(), QStringLiteral("hello"));
}

} // namespace
