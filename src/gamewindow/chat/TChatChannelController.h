/*
 * Declares the list model behind a chat view together with the row record it stores. Invokable
 * methods take selection, size and click input from QML, slots take changes of the options and of
 * the channel's entries, and signals pass requests outward, so subscribing and closing are carried
 * out by whoever is connected. The selection is kept twice, as positions in each row and as row
 * numbers in the controller, and both must change together.
 */
#pragma once

#include "gameactions/chat/TChatChannelIdentifierBase.h"
#include "chat/channels/TChatEntryID.h"
#include "gameactions/IGameAction.h"

#include <QAbstractListModel>
#include <QFont>
#include <QMetaObject>
#include <QSize>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

namespace zarno::chat {
class TChatChannel;
struct TChatEntry;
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

namespace zarno::gamewindow {

// One chat channel shown in the console: a list model of formatted lines, newest first, with the selection across
// lines, cached line heights, the tutorial marker and the flags of the console buttons; clicks on lines become game
// actions or the context menu.
class TChatChannelController : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(bool canSubscribeToServerLog READ canSubscribeToServerLog NOTIFY chatChannelPropertyChanged)
    Q_PROPERTY(bool isSubscribedToServerLog READ isSubscribedToServerLog NOTIFY chatChannelPropertyChanged)
    Q_PROPERTY(bool writesToLocalChat READ writesToLocalChat NOTIFY chatChannelPropertyChanged)
    Q_PROPERTY(bool canBeClosed READ canBeClosed NOTIFY chatChannelPropertyChanged)
    Q_PROPERTY(QString channelName READ channelName NOTIFY chatChannelChanged)

public:
    enum ERole
    {
        ChatTextRole = Qt::UserRole + 1,
        SelectionStartIndexRole,
        SelectionEndIndexRole,
        TutorialMarkerRole
    };
    // Wrapped lines are indented this far under their first line.
    static constexpr int LineIndentPixels = 10;
    // Used for finding the action bound to a click as well as for showing the menu, so both work
    // in the same context.
    static constexpr int ChatLineInteractionContext = 5;

    TChatChannelController(std::shared_ptr<zarno::config::TClientOptions> pClientOptions,
        std::shared_ptr<zarno::input::TMouseInputToGameActionMapper> pMouseInputToGameActionMapper, quint8 ViewIndex,
        QObject* pParent = nullptr);
    ~TChatChannelController() override;

    int rowCount(const QModelIndex& Parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& Index, int Role) const override;
    Qt::ItemFlags flags(const QModelIndex& Index) const override;
    QHash<int, QByteArray> roleNames() const override;

    bool canSubscribeToServerLog() const;
    bool isSubscribedToServerLog() const;
    bool writesToLocalChat() const;
    // Follows the same rule as the server log button: a set channel with an identifier that is
    // neither local chat nor the server log.
    bool canBeClosed() const { return canSubscribeToServerLog(); }
    QString channelName() const;

    void setChannel(std::shared_ptr<zarno::chat::TChatChannel> pChannel);
    std::shared_ptr<zarno::chat::TChatChannel> channel() const { return m_pChannel; }
    void setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession);
    bool isSelectionEmpty() const;
    QString selectedText() const;
    void copySelection();
    QString wholeText() const;
    quint8 viewIndex() const { return m_ViewIndex; }

    Q_INVOKABLE void startNewSelection(int EntryIndex, int CursorPosition);
    Q_INVOKABLE void updateSelection(int EntryIndex, int CursorPosition);
    Q_INVOKABLE void selectAll();
    Q_INVOKABLE void selectTextPassage(int EntryIndex, int PassageStart, int PassageEnd);
    Q_INVOKABLE void setChatWidth(int NewWidth);
    Q_INVOKABLE void setChatFont(const QFont& NewFont);
    // Affects only single lines being added or trimmed; clearing the list or filling it from empty
    // scrolls in any case.
    Q_INVOKABLE void setAutoScrollToEnd(bool AutoScroll) { m_AutoScroll = AutoScroll; }
    Q_INVOKABLE void setSubscribeToServerLog(bool Subscribe);
    Q_INVOKABLE void closeChannel();
    Q_INVOKABLE void onChannelClicked(int EntryId, int MouseButtonRaw, int KeyboardModifiersRaw);

Q_SIGNALS:
    void scrollViewToEnd();
    void chatChannelPropertyChanged();
    void chatChannelChanged();
    void requestCloseChannel(std::shared_ptr<zarno::chat::TChatChannelIdentifierBase> pChannelToClose);
    // Here the identifier names the channel whose subscription should change; nothing is closed,
    // whatever the parameter is called.
    void requestSubscribeToServerLog(
        bool Subscribe, std::shared_ptr<zarno::chat::TChatChannelIdentifierBase> pChannelToClose);
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

public Q_SLOTS:
    void onChatChannelControllerOptionsChanged();
    void onEntryFormatChanged(bool ShowTimestamp, bool ShowTimestampSeconds, bool ShowLevel);
    // AfterLastId is one past the newest entry, so equal values mean an empty channel.
    void onIdRangeChanged(zarno::chat::TChatEntryID FirstId, zarno::chat::TChatEntryID AfterLastId);

private:
    // One formatted line. The positions and plainLength count characters of the visible text,
    // never of the HTML in text.
    struct TRow
    {
        QString text;
        int selectionStart = 0;
        int selectionEnd = 0;
        // Where the selection began; it has a meaning only in the row that is the fixed end of the
        // selection.
        int anchor = 0;
        int plainLength = 0;
        zarno::chat::TChatEntryID entryId = 0;
        // A cache filled by the const sizeHintOf, hence mutable; (-1, -1) means not measured yet.
        mutable QSize sizeHint{-1, -1};
    };

    TRow makeRow(zarno::chat::TChatEntryID Id) const;
    void formatRow(TRow& Row, const zarno::chat::TChatEntry& Entry) const;
    void clearRows();
    void insertAllRows(zarno::chat::TChatEntryID FirstId, zarno::chat::TChatEntryID AfterLastId);
    QSize sizeHintOf(const TRow& Row) const;
    QVariant tutorialMarkerOf(const TRow& Row) const;
    void resetSizeHints();
    // The selection of Row when the span runs from the anchor to the moving end (MovingRow, MovingPosition).
    std::pair<int, int> selectionFor(int Row, int MovingRow, int MovingPosition) const;
    void emitSelectionChanged(int FromRow, int ToRow);
    static QString plainTextOf(const QString& RichText);

    // Newest line first, with entry ids falling by one from row to row; adding and trimming rely
    // on this order.
    std::vector<TRow> m_Rows;
    std::shared_ptr<zarno::chat::TChatChannel> m_pChannel;
    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<zarno::input::TMouseInputToGameActionMapper> m_pMouseInputToGameActionMapper;
    quint8 m_ViewIndex = 0;
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    bool m_ShowTimestamps = false;
    bool m_ShowSeconds = false;
    bool m_ShowLevels = false;
    // The high row is the older end and the low row the newer one. The moving row equals one of
    // them, and the other then holds the anchor. New lines shift all three; trimming does not, so
    // the high row can lie past the last row.
    int m_SelectionHighRow = 0;
    int m_SelectionLowRow = 0;
    int m_MovingRow = 0;
    int m_ChatWidth = 0;
    QFont m_Font;
    bool m_AutoScroll = true;
    // Connections to the current channel only, kept so that setChannel can cut exactly these
    // before it takes another one.
    std::vector<QMetaObject::Connection> m_ChannelConnections;
};

} // namespace zarno::gamewindow
