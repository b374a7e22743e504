/*
 * Links the chat part of a QML scene to C++: QML can read four notifying properties and call the
 * public slots, while the plain getters are reachable from C++ only. Game actions come in through
 * handleGameAction and go out through the publishGameAction signal. Typed text is classified by
 * parseChatInput, which splits a leading command or recipient from the message. The two indicators
 * share one pair of helpers, and the input history shares one cursor between its slots.
 */
#pragma once

#include "gameactions/chat/TChatChannelIdentifierBase.h"
#include "gameactions/IGameAction.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QTimer>

#include <deque>
#include <memory>
#include <vector>

class QQmlEngine;

namespace shared {
// This is the global shared namespace, not zarno::shared. Inside zarno a plain shared:: finds
// zarno::shared first, so uses of this type need the leading ::.
class IClockService;
}
namespace zarno::chat {
class TChatChannelStorage;
class TChatModeManager;
class TChatProtocolMessageHandler;
} // namespace zarno::chat
namespace zarno::config {
class TClientOptions;
}
namespace zarno::game {
class IGameSession;
}
namespace zarno::input {
class TMouseInputToGameActionMapper;
}
namespace zarno::shared {
class TZarnoFileSystemHelper;
class TZarnoUrlTools;
} // namespace zarno::shared

namespace zarno::gamewindow {

// A declaration is enough for the pointers below. Code that connects to these objects, deletes
// them or converts them to QObject* needs their full headers.
class TChatChannelController;
class TChatChannelTabController;
class TGenericEnterTextDialogController;
class TMessageDialogController;
class TOpenChatChannelDialogController;

// The chat console in the game window's lower pane: tabs and two channel views over the primary session's channels,
// the input line with its history and routing, the console's game actions, the stored open channels and the
// flashing indicators.
class TChatController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool messageIgnoredFlash READ messageIgnoredFlash NOTIFY messageIgnoredFlashChanged)
    Q_PROPERTY(bool exivaSuppressedFlash READ exivaSuppressedFlash NOTIFY exivaSuppressedFlashChanged)
    Q_PROPERTY(bool exivaOptionsAvailable READ exivaOptionsAvailable NOTIFY exivaOptionsAvailableChanged)
    Q_PROPERTY(int chatMode READ chatMode NOTIFY chatModeChanged)

public:
    // An indicator stays lit this long after its last cause.
    static constexpr int FlashMilliseconds = 1000;
    // Channels the server opens while the player logs in do not take the current tab.
    static constexpr int TabFocusDelayMilliseconds = 2000;

    TChatController(quint32 MaxChatInputHistoryLength, QQuickItem* pDialogPlaceholder, QQuickItem* pChatItem,
        QQmlEngine* pQmlEngine, std::shared_ptr<zarno::config::TClientOptions> pClientOptions,
        std::shared_ptr<zarno::input::TMouseInputToGameActionMapper> pMouseInputToGameActionMapper,
        std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> pFileSystemHelper,
        std::shared_ptr<::shared::IClockService> pClockService,
        std::shared_ptr<zarno::shared::TZarnoUrlTools> pUrlTools,
        std::shared_ptr<zarno::chat::TChatModeManager> pChatModeManager);
    ~TChatController() override;

    // The primary session, or none.
    void setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession);
    // Returned by value, so a caller that keeps the result keeps the session alive after this
    // controller has let go of it.
    std::shared_ptr<zarno::game::IGameSession> gameSession() const { return m_pGameSession; }

    quint32 maxChatInputHistoryLength() const { return m_MaxChatInputHistoryLength; }
    // Backed by a QPointer, so it turns null by itself once the item is destroyed; test it on each
    // use instead of storing the result.
    QQuickItem* chatItem() const { return m_pChatItem; }
    QQuickItem* dialogPlaceholder() const { return m_pDialogPlaceholder; }
    bool messageIgnoredFlash() const { return m_MessageIgnoredFlash; }
    bool exivaSuppressedFlash() const { return m_ExivaSuppressedFlash; }
    bool exivaOptionsAvailable() const;
    int chatMode() const;

    TChatChannelController* primaryView() const { return m_pPrimaryView; }
    TChatChannelController* secondaryView() const { return m_pSecondaryView; }
    TChatChannelTabController* tabModel() const { return m_pTabModel; }
    bool channelsRestored() const { return m_ChannelsRestored; }
    // Refers to the live history, not a copy. Iterators taken from it do not survive a call that
    // adds or drops entries.
    const std::deque<QString>& chatInputHistory() const { return m_InputHistory; }
    // A base name for a channel's log file that stays one file inside the log directory.
    static QString safeChatLogFileName(const QString& ChannelName);

Q_SIGNALS:
    // The action travels as a shared pointer by value, so a receiver on a queued connection still
    // has a live object after the sender has dropped its own.
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void selectAllChatInput();
    // QML bindings reread the flag only on this signal, so a change to the flag without it leaves
    // the display stale.
    void messageIgnoredFlashChanged();
    void exivaSuppressedFlashChanged();
    void exivaOptionsAvailableChanged();
    void chatModeChanged();

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void openChannelsFromConfig();
    // The white and black list kept a message from the console.
    void onMessageFiltered();
    // The server suppressed an exiva the player would have received.
    void onExivaSuppressed();
    QString sendChatMessage(QString ChatMessage, int ChatVolume);
    void sendKeyword(QString Keyword);
    QString getOlderChatInputHistoryEntry();
    QString getNewerChatInputHistoryEntry();
    void addEntryToChatInputHistory(QString ChatInputText);
    void requestChannelList();
    void openWhiteBlacklistDialog();
    void openExivaOptionsDialog();
    void onChatModeButtonClicked();
    void onChatInputClicked();
    // Both arguments are the integer values of Qt flags and need a cast back to Qt::MouseButton
    // and Qt::KeyboardModifiers. A right click with Shift arrives as 2 and 33554432 (0x02000000).
    void onSecondaryChannelClicked(int MouseButtonRaw, int KeyboardModifiersRaw);
    void onSelectTabAsSecondaryChannel(int RowId);

private Q_SLOTS:
    void closeMessageDialog();
    void onRequestOpenChanel(std::shared_ptr<zarno::chat::TChatChannelIdentifierBase> pChannelToOpen);
    void onRequestCloseChannel(std::shared_ptr<zarno::chat::TChatChannelIdentifierBase> pChannelToClose);
    void onRequestSubscribeToServerLog(
        bool Subscribe, std::shared_ptr<zarno::chat::TChatChannelIdentifierBase> pChannelToClose);
    void onChatChannelTabClicked(std::shared_ptr<zarno::chat::TChatChannelIdentifierBase> pIdentifier,
        Qt::MouseButton MouseButton, Qt::KeyboardModifiers KeyboardModifiers);
    void onPlayerNameToInviteToChatChannelReceived(QString PlayerName);
    void onPlayerNameToExcludeFromChatChannelReceived(QString PlayerName);
    void onChatChannelRemoved(std::shared_ptr<zarno::chat::TChatChannelIdentifierBase> pIdentifier);

private:
    // Flag, Timer and Changed must belong to the same indicator; a mixed set would light one and
    // notify for the other. With the 1000 ms duration, causes at 0 ms and 600 ms keep an indicator
    // lit until 1600 ms.
    void raiseFlash(bool& Flag, QTimer& Timer, void (TChatController::*Changed)());
    void lowerFlash(bool& Flag, void (TChatController::*Changed)());
    // Qt does not support exceptions leaving a slot that was invoked by a signal, so whatever is
    // thrown here has to be caught before control returns to Qt.
    void handleGameActionOrThrow(const std::shared_ptr<zarno::input::IGameAction>& pGameAction);
    void publish(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    // Type is a plain int, so the compiler accepts a constant from the wrong enumeration.
    void publishChannelAction(int Type, std::shared_ptr<zarno::chat::TChatChannelIdentifierBase> pIdentifier);
    TChatChannelController* viewOfIndex(int ViewIndex) const;
    std::shared_ptr<zarno::chat::TChatChannelIdentifierBase> currentIdentifier() const;
    void attachPrimaryView(const std::shared_ptr<zarno::chat::TChatChannelIdentifierBase>& pIdentifier);
    void showSecondary(const std::shared_ptr<zarno::chat::TChatChannelIdentifierBase>& pIdentifier);
    void hideSecondary();
    void saveOpenChannels();
    void saveChannelToFile(int ViewIndex);
    void copySelection();
    void openModerationDialog(int ViewIndex, bool Invite);
    void answerModeration(const QString& PlayerName, bool Invite);
    void showNotice(const QString& Caption, const QString& Text);
    // What a typed line asks for, by its leading command or recipient.
    enum class EChatInputKind {
        // A recipient form without its closing mark: nothing is sent.
        MalformedRecipient = 0,
        Plain = 1,
        Say = 2,
        Yell = 3,
        Whisper = 4,
        GamemasterBroadcast = 5,
        GamemasterChannel = 6,
        // The message stays in Text and the name comes back through Recipient, so both outputs of
        // parseChatInput are needed here.
        PrivateMessage = 7,
        GamemasterPrivateMessage = 8,
        InviteToOwnChannel = 9,
        ExcludeFromOwnChannel = 10,
    };
    // Cuts a leading command or recipient off Text.
    static EChatInputKind parseChatInput(QString& Text, QString& Recipient);
    // Text is read-only here while parseChatInput cuts its argument in place, so parsing takes a
    // copy.
    QString routeChatInput(const QString& Text, int ChatVolume, bool ForceLocalChat);
    void sendInputLineFromItem();
    // Signal and function are given as strings, which also reaches signals declared in QML that
    // have no C++ member pointer. A wrong or renamed signature compiles and fails only at run
    // time.
    void connectToChatItem(QObject* pSender, const char* pSignal, const char* pFunction);
    void setItemProperty(const char* pName, const QVariant& Value);
    // Properties are looked up by name, so a misspelled one gives an invalid QVariant, not a
    // compile error; converted with toInt it reads as 0.
    QVariant itemProperty(const char* pName) const;

    quint32 m_MaxChatInputHistoryLength;
    std::deque<QString> m_InputHistory;
    // The older and newer slots share this cursor, so their results depend on earlier calls. It is
    // signed while the maximum length is unsigned: compared directly, -1 would become 4294967295.
    int m_InputHistoryPosition = 0;
    QPointer<QQuickItem> m_pDialogPlaceholder;
    QPointer<QQuickItem> m_pChatItem;
    // A plain pointer that is not cleared when the engine goes away, so the engine must outlive
    // its use here.
    QQmlEngine* m_pQmlEngine;
    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<zarno::input::TMouseInputToGameActionMapper> m_pMouseInputToGameActionMapper;
    std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> m_pFileSystemHelper;
    std::shared_ptr<::shared::IClockService> m_pClockService;
    std::shared_ptr<zarno::shared::TZarnoUrlTools> m_pUrlTools;
    std::shared_ptr<zarno::chat::TChatModeManager> m_pChatModeManager;
    TChatChannelController* m_pPrimaryView = nullptr;
    TChatChannelController* m_pSecondaryView = nullptr;
    TChatChannelTabController* m_pTabModel = nullptr;
    TOpenChatChannelDialogController* m_pOpenChannelDialog = nullptr;
    TGenericEnterTextDialogController* m_pInviteDialog = nullptr;
    TGenericEnterTextDialogController* m_pExcludeDialog = nullptr;
    // Unlike the QPointer members, this does not reset itself when the dialog is destroyed; code
    // that deletes the dialog must also null the pointer.
    TMessageDialogController* m_pMessageDialog = nullptr;
    // answerModeration receives only a player name and the invite flag, so the channel concerned
    // has to be remembered from the opening of the dialog until the answer.
    std::shared_ptr<zarno::chat::TChatChannelIdentifierBase> m_pModerationTarget;
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    std::shared_ptr<zarno::chat::TChatProtocolMessageHandler> m_pProtocolHandler;
    // Shares ownership, so the storage can outlive m_pGameSession. On a session change both have
    // to be replaced together, or the views would work on the old channels.
    std::shared_ptr<zarno::chat::TChatChannelStorage> m_pChannelStorage;
    // Destroying or clearing these handles does not disconnect anything. Each must go through
    // QObject::disconnect first, or an old session that is still alive keeps calling in.
    std::vector<QMetaObject::Connection> m_SessionConnections;
    // Covers the 2000 ms after login: a channel the server opens at 500 ms leaves the current tab
    // alone, one opened at 2500 ms is past the delay.
    QTimer m_TabFocusTimer;
    bool m_ChannelsRestored = false;
    QTimer m_IgnoreFlashTimer;
    bool m_MessageIgnoredFlash = false;
    // Separate from the ignore timer, so one indicator can go dark while the other stays lit.
    QTimer m_ExivaFlashTimer;
    bool m_ExivaSuppressedFlash = false;
};

} // namespace zarno::gamewindow
