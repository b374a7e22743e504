/*
 * Keeps a list of formatted chat lines in step with the id range of the current channel.
 * setChannel attaches a channel and fills the rows through onIdRangeChanged; later range signals
 * trim old lines at the end of the list and put new ones at row 0. Each line is built by formatRow
 * as HTML, while selection positions count characters of its plain text. Heights are measured only
 * when a view asks and are dropped when text, width or font changes. Clicks are resolved against
 * the actions offered for the line.
 */
#include "gamewindow/chat/TChatChannelController.h"

#include "chat/TChatGameActionProvider.h"
#include "chat/THtmlFormattingHelper.h"
#include "chat/channels/EChatEntryType.h"
#include "chat/channels/TChatChannel.h"
#include "chat/channels/TChatEntry.h"
#include "chat/channels/TKeywordGuiTutorialMarkerInfo.h"
#include "config/TClientOptions.h"
#include "creatures/TCreature.h"
#include "gamewindow/GamewindowLogging.h"
#include "gamewindow/chat/TChatTutorialMarkerRenderInfo.h"
#include "worldmap/ContextMenuGameActions.h"
#include "gamewindow/shell/TContextMenuController.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/client/TGameActionCopyTextToClipboard.h"
#include "input/keyboard/TMouseInputToGameActionMapper.h"
#include "sessioninterface/IGameSession.h"
#include "shared/text/DateTimeFormatting.h"
#include "shared/text/RichTextMarkup.h"

#include <QAbstractTextDocumentLayout>
#include <QColor>
#include <QQmlEngine>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <exception>
#include <tuple>
#include <utility>

namespace zarno::gamewindow {

using zarno::chat::EChatEntryType;
using zarno::chat::TChatEntryID;

namespace {

const QColor ChatKeywordLinkColor(0x20, 0xA0, 0xFF);
// The order in which the actions offered for a line are arranged before its context menu is shown;
// used by onChannelClicked.
const std::vector<int> ChatLineMenuOrder { input::GAMEACTION_OpenMessageToChatChannel,
    input::GAMEACTION_InvitePlayerToPrivateChatChannel, input::GAMEACTION_AddNewVip, input::GAMEACTION_IgnoreName,
    input::GAMEACTION_UnignoreName, input::GAMEACTION_ContextMenuSeparator, input::GAMEACTION_SelectAllInChatChannel,
    input::GAMEACTION_CopyTextToClipboard, input::GAMEACTION_CopyChatEntryToClipboard,
    input::GAMEACTION_ContextMenuSeparator, input::GAMEACTION_ReportStatement, input::GAMEACTION_ReportName,
    input::GAMEACTION_ContextMenuSeparator, input::GAMEACTION_ReportTypo, input::GAMEACTION_RecentlyTraded,
    input::GAMEACTION_ContextMenuSeparator, input::GAMEACTION_ContextMenuSeparator,
    input::GAMEACTION_CopyCreatureNameToClipboard };

// Shared by the height measurement and the marker search, so both work on the same layout. The
// margin is set to zero because Qt's default document margin would otherwise be added to every
// measured line.
void layOutChatLine(QTextDocument& Document, const QString& Text, int Width, const QFont& Font)
{
    Document.setDocumentMargin(0);
    Document.setUseDesignMetrics(false);
    Document.setDefaultFont(Font);
    Document.setTextWidth(Width);
    Document.setHtml(Text);
}

// These kinds can neither be closed nor subscribed to the server log, and text typed in them goes
// to local chat.
bool isFixedChatChannelKind(zarno::chat::EChatChannelKind Kind)
{
    return Kind == zarno::chat::EChatChannelKind::LocalChat || Kind == zarno::chat::EChatChannelKind::ServerLog;
}

} // namespace

TChatChannelController::TChatChannelController(std::shared_ptr<zarno::config::TClientOptions> pClientOptions,
    std::shared_ptr<zarno::input::TMouseInputToGameActionMapper> pMouseInputToGameActionMapper, quint8 ViewIndex,
    QObject* pParent)
    : QAbstractListModel(pParent)
    , m_pClientOptions(std::move(pClientOptions))
    , m_pMouseInputToGameActionMapper(std::move(pMouseInputToGameActionMapper))
    , m_ViewIndex(ViewIndex)
    , m_Font(QStringLiteral("Verdana"), 8, QFont::Bold, false)
{
    // Takes over the current options before listening for changes. There are no rows yet, so this
    // only sets the flags that later lines are formatted with; without options all three stay
    // false.
    onChatChannelControllerOptionsChanged();
    if (m_pClientOptions) {
        connect(m_pClientOptions.get(), &zarno::config::TClientOptions::chatChannelControllerOptionsChanged, this,
            &TChatChannelController::onChatChannelControllerOptionsChanged);
    }
}

TChatChannelController::~TChatChannelController() = default;

int TChatChannelController::rowCount(const QModelIndex& Parent) const
{
    // A list has no children, so a valid parent must report zero rows; otherwise a view could take
    // each line for the root of another list.
    return Parent.isValid() ? 0 : static_cast<int>(m_Rows.size());
}

QVariant TChatChannelController::data(const QModelIndex& Index, int Role) const
{
    if (!Index.isValid() || Index.row() < 0 || Index.row() >= rowCount())
        return {};
    const TRow& Row = m_Rows[static_cast<size_t>(Index.row())];
    switch (Role) {
    case ChatTextRole:
        return Row.text;
    case SelectionStartIndexRole:
        return Row.selectionStart;
    case SelectionEndIndexRole:
        return Row.selectionEnd;
    case Qt::SizeHintRole:
        return sizeHintOf(Row);
    case TutorialMarkerRole:
        return tutorialMarkerOf(Row);
    default:
        return {};
    }
}

Qt::ItemFlags TChatChannelController::flags(const QModelIndex& Index) const
{
    // The root of a list has no flags: views and the model checks rely on it.
    return QAbstractListModel::flags(Index);
}

QHash<int, QByteArray> TChatChannelController::roleNames() const
{
    auto Names = QAbstractListModel::roleNames();
    Names.insert(ChatTextRole, "chatText");
    Names.insert(SelectionStartIndexRole, "selectionStartIndex");
    Names.insert(SelectionEndIndexRole, "selectionEndIndex");
    Names.insert(Qt::SizeHintRole, "sizeHint");
    Names.insert(TutorialMarkerRole, "tutorialMarker");
    return Names;
}

bool TChatChannelController::canSubscribeToServerLog() const
{
    // Also decides canBeClosed, so a change here affects both buttons of the console.
    return m_pChannel && m_pChannel->identifier() && !isFixedChatChannelKind(m_pChannel->identifier()->kind());
}

bool TChatChannelController::isSubscribedToServerLog() const
{
    return m_pChannel && m_pChannel->isSubscribedToServerLog();
}

bool TChatChannelController::writesToLocalChat() const
{
    // Without a channel or an identifier there is no other target, so text falls back to local
    // chat.
    if (!m_pChannel || !m_pChannel->identifier())
        return true;
    const auto Kind = m_pChannel->identifier()->kind();
    if (isFixedChatChannelKind(Kind) || Kind == zarno::chat::EChatChannelKind::Loot)
        return true;
    // An otherwise writable channel falls back to local chat once it is closed; isClosedChanged
    // makes QML read this again.
    return m_pChannel->isClosed();
}

QString TChatChannelController::channelName() const
{
    return m_pChannel && m_pChannel->identifier() ? m_pChannel->identifier()->displayName() : QString();
}

// Replaces the shown channel; null just detaches the current one. Setting the same channel again
// keeps rows and selection and only scrolls to the end.
void TChatChannelController::setChannel(std::shared_ptr<zarno::chat::TChatChannel> pChannel)
{
    if (pChannel == m_pChannel) {
        Q_EMIT scrollViewToEnd();
        return;
    }
    if (m_pChannel) {
        // The old channel may live on elsewhere. Were its connections kept, its range signals
        // would change the rows of the channel that follows.
        for (const auto& Connection : m_ChannelConnections)
            disconnect(Connection);
        m_ChannelConnections.clear();
        // Cleared before the signals, so that QML reading the properties in response sees the
        // state without a channel.
        m_pChannel.reset();
        Q_EMIT chatChannelPropertyChanged();
        Q_EMIT chatChannelChanged();
    }
    clearRows();
    if (!pChannel)
        return;
    // The member must be set before the rows are filled, because makeRow reads the entries through
    // it.
    m_pChannel = std::move(pChannel);
    onIdRangeChanged(m_pChannel->firstId(), m_pChannel->afterLastId());
    const auto* pRaw = m_pChannel.get();
    m_ChannelConnections = {
        connect(pRaw, &zarno::chat::TChatChannel::idRangeChanged, this, &TChatChannelController::onIdRangeChanged),
        connect(pRaw, &zarno::chat::TChatChannel::serverLogSubscriptionChanged, this,
            &TChatChannelController::chatChannelPropertyChanged),
        connect(pRaw, &zarno::chat::TChatChannel::isClosedChanged, this,
            &TChatChannelController::chatChannelPropertyChanged),
        connect(pRaw, &zarno::chat::TChatChannel::tutorialMarkerChanged, this,
            [this] {
                // With no rows, the first and last index would be invalid and must not be
                // announced as changed.
                if (!m_Rows.empty())
                    Q_EMIT dataChanged(index(0), index(rowCount() - 1), {TutorialMarkerRole});
            }),
    };
    Q_EMIT chatChannelPropertyChanged();
    Q_EMIT chatChannelChanged();
}

void TChatChannelController::setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    m_pGameSession = std::move(pGameSession);
}

void TChatChannelController::clearRows()
{
    // Reset even when there are no rows, so that no selection row of the previous channel carries
    // over to the next one.
    m_SelectionHighRow = m_SelectionLowRow = m_MovingRow = 0;
    if (m_Rows.empty())
        return;
    beginRemoveRows({}, 0, rowCount() - 1);
    m_Rows.clear();
    endRemoveRows();
    Q_EMIT scrollViewToEnd();
}

// Needs an empty list and AfterLastId greater than FirstId, which onIdRangeChanged ensures. Each
// entry goes in at the front, so the newest ends up at row 0: ids 5 up to but not including 8
// announce rows 0 to 2 and give the order 7, 6, 5. It scrolls to the end whatever the auto-scroll
// setting.
void TChatChannelController::insertAllRows(TChatEntryID FirstId, TChatEntryID AfterLastId)
{
    beginInsertRows({}, 0, static_cast<int>(AfterLastId - FirstId) - 1);
    for (TChatEntryID Id = FirstId; Id < AfterLastId; ++Id)
        m_Rows.insert(m_Rows.begin(), makeRow(Id));
    endInsertRows();
    Q_EMIT scrollViewToEnd();
}

// Brings the rows in line with the half-open range from FirstId to before AfterLastId, touching
// only what changed. Rows 7, 6, 5 with the range 6 to 10 lose 5 at the back and gain 8 and 9 at
// the front, giving 9, 8, 7, 6. An empty range clears the list.
void TChatChannelController::onIdRangeChanged(TChatEntryID FirstId, TChatEntryID AfterLastId)
{
    if (!m_pChannel || AfterLastId <= FirstId) {
        clearRows();
        return;
    }
    if (m_Rows.empty()) {
        insertAllRows(FirstId, AfterLastId);
        return;
    }
    // The oldest line is last, so trimming moves no other row. The selection rows are left alone
    // and can then point past the end, which is why their readers compare them with rowCount().
    while (!m_Rows.empty() && m_Rows.back().entryId < FirstId) {
        const int Last = rowCount() - 1;
        beginRemoveRows({}, Last, Last);
        m_Rows.pop_back();
        endRemoveRows();
        if (m_AutoScroll)
            Q_EMIT scrollViewToEnd();
    }
    // If every old line has dropped out of the range, there is no front row to continue from and
    // the list is filled anew.
    if (m_Rows.empty()) {
        insertAllRows(FirstId, AfterLastId);
        return;
    }
    for (TChatEntryID Id = m_Rows.front().entryId + 1; Id < AfterLastId; ++Id) {
        beginInsertRows({}, 0, 0);
        m_Rows.insert(m_Rows.begin(), makeRow(Id));
        // The selection stays with its lines, which a new line moves one row down; left behind, a later selection
        // would clear other rows and the old one would stay lit.
        ++m_SelectionLowRow;
        // All three move together, so the moving row stays one of the two ends of the selection.
        ++m_SelectionHighRow;
        ++m_MovingRow;
        endInsertRows();
        if (m_AutoScroll)
            Q_EMIT scrollViewToEnd();
    }
}

// Needs a channel to be set, since the entry is read from it without a check.
TChatChannelController::TRow TChatChannelController::makeRow(TChatEntryID Id) const
{
    TRow Row;
    Row.entryId = Id;
    formatRow(Row, m_pChannel->entry(Id));
    return Row;
}

// Rebuilds everything in the row except its id, both for new lines and after a change of the
// format options. The cached size is dropped first, since another text may wrap differently.
void TChatChannelController::formatRow(TRow& Row, const zarno::chat::TChatEntry& Entry) const
{
    Row.sizeHint = QSize(-1, -1);
    QString Prefix;
    Prefix.reserve(m_ShowSeconds ? 49 : 46);
    if (m_ShowTimestamps) {
        Prefix += zarno::shared::formatNumericDateTime(
            Entry.time, m_ShowSeconds ? QStringLiteral("hh:mm:ss") : QStringLiteral("hh:mm"));
        Prefix += QLatin1Char(' ');
    }
    // A talk line with all options but the seconds on starts like "14:05 Knight (Traded) [20]: ",
    // a line of the other speaker type like "14:05 Knight: ". Other types get at most the time.
    if (Entry.type == EChatEntryType::WITH_SPEAKER || Entry.type == EChatEntryType::TALK) {
        Prefix += Entry.speaker;
        if (Entry.type == EChatEntryType::TALK) {
            if (Entry.traded)
                Prefix += QStringLiteral(" (Traded)");
            if (m_ShowLevels)
                Prefix += QStringLiteral(" [") + QString::number(Entry.level) + QLatin1Char(']');
        }
        Prefix += QStringLiteral(": ");
    }
    // Escaping has to come before the steps below, which add real tags; done afterwards, it would
    // turn those tags into visible text.
    QString Message = Entry.text.toHtmlEscaped();
    zarno::shared::newlinesToHtmlBreaks(Message);
    if (Entry.type == EChatEntryType::WITH_SPEAKER)
        zarno::shared::replaceKeywordsWithLinks(Message, ChatKeywordLinkColor);
    else if (Entry.type == EChatEntryType::LOOT)
        zarno::chat::THtmlFormattingHelper::replaceColorCodingsWithHtmlTags(Message);
    // Counts visible characters, not markup, because selection positions refer to plain text. The
    // prefix "14:05 " has 6 characters and the message "a & b" has 5, although its escaped form is
    // longer, so the length is 11.
    Row.plainLength = Prefix.length() + plainTextOf(Message).length();
    // The prefix holds names from other players: it is escaped like the message.
    QString Text = Prefix.toHtmlEscaped() + Message;
    zarno::shared::wrapInFontColor(Text, Entry.color);
    Row.text = zarno::shared::INDENTED_PARAGRAPH_OPENING_TAG.arg(LineIndentPixels) + Text
        + zarno::shared::INDENTED_PARAGRAPH_CLOSING_TAG;
    // Old positions mean nothing in the new text, whose prefix may have grown or shrunk.
    Row.selectionStart = Row.selectionEnd = Row.anchor = 0;
}

// Lets Qt parse the markup, so entities and line breaks each count as the one character that is
// shown. Every call builds a whole document, which makes it costly over many rows.
QString TChatChannelController::plainTextOf(const QString& RichText)
{
    QTextDocument Document;
    Document.setHtml(RichText);
    return Document.toPlainText();
}

void TChatChannelController::onChatChannelControllerOptionsChanged()
{
    if (!m_pClientOptions)
        return;
    using zarno::config::EClientOption;
    onEntryFormatChanged(m_pClientOptions->getBoolOption(EClientOption::consoleShowTimestamps),
        m_pClientOptions->getBoolOption(EClientOption::consoleShowTimestampsSeconds),
        m_pClientOptions->getBoolOption(EClientOption::consoleShowLevels));
}

void TChatChannelController::onEntryFormatChanged(bool ShowTimestamp, bool ShowTimestampSeconds, bool ShowLevel)
{
    // Unchanged flags end here, which spares formatting every line again and keeps the line
    // selections.
    if (ShowTimestamp == m_ShowTimestamps && ShowTimestampSeconds == m_ShowSeconds && ShowLevel == m_ShowLevels)
        return;
    m_ShowTimestamps = ShowTimestamp;
    m_ShowSeconds = ShowTimestampSeconds;
    m_ShowLevels = ShowLevel;
    // The flags are already stored at this point, so lines that arrive later use them even if
    // there is nothing to format now.
    if (m_Rows.empty() || !m_pChannel)
        return;
    for (auto& Row : m_Rows)
        formatRow(Row, m_pChannel->entry(Row.entryId));
    Q_EMIT dataChanged(index(0), index(rowCount() - 1), {ChatTextRole, Qt::SizeHintRole});
}

// Measures the line on first request and then answers from the row until the size is reset to (-1,
// -1). Adding 0.5 before the cast rounds to the nearest pixel: 41.4 gives 41 and 41.5 gives 42.
QSize TChatChannelController::sizeHintOf(const TRow& Row) const
{
    if (Row.sizeHint == QSize(-1, -1)) {
        QTextDocument Document;
        layOutChatLine(Document, Row.text, m_ChatWidth, m_Font);
        const QSizeF Size = Document.size();
        Row.sizeHint = QSize(static_cast<int>(Size.width() + 0.5), static_cast<int>(Size.height() + 0.5));
    }
    return Row.sizeHint;
}

// Only the row whose entry carries the marker gets a value. The line is laid out again and its
// first block searched for a link whose target equals the keyword; the first match supplies the
// start position, and the length is that of the link target.
QVariant TChatChannelController::tutorialMarkerOf(const TRow& Row) const
{
    const auto pMarker = m_pChannel ? m_pChannel->tutorialMarker() : nullptr;
    if (!pMarker || pMarker->entryId != Row.entryId)
        return {};
    QTextDocument Document;
    layOutChatLine(Document, Row.text, m_ChatWidth, m_Font);
    for (const auto& Range : Document.firstBlock().textFormats()) {
        const QString Link = Range.format.anchorHref();
        if (!Link.isEmpty() && Link == pMarker->keyword) {
            auto* pInfo = new TChatTutorialMarkerRenderInfo(pMarker->markerId, Range.start, Link.length());
            // Made per request: the view's engine owns and deletes it.
            QQmlEngine::setObjectOwnership(pInfo, QQmlEngine::JavaScriptOwnership);
            return QVariant::fromValue<QObject*>(pInfo);
        }
    }
    return {};
}

// Called after a change of width or font, since both affect wrapping. The sizes are only marked as
// unknown here; the signal makes views ask again, and sizeHintOf then measures line by line.
void TChatChannelController::resetSizeHints()
{
    for (auto& Row : m_Rows)
        Row.sizeHint = QSize(-1, -1);
    if (!m_Rows.empty())
        Q_EMIT dataChanged(index(0), index(rowCount() - 1), {Qt::SizeHintRole});
}

void TChatChannelController::setChatWidth(int NewWidth)
{
    if (NewWidth == m_ChatWidth)
        return;
    m_ChatWidth = NewWidth;
    resetSizeHints();
}

void TChatChannelController::setChatFont(const QFont& NewFont)
{
    if (NewFont == m_Font)
        return;
    m_Font = NewFont;
    resetSizeHints();
}

// The anchor row is the end of the stored selection that did not move last. Row 0 is the newest
// line, so dragging to a smaller row selects forward in time. With the anchor at row 3, position
// 4, and the moving end at row 1, position 2, row 3 is selected from 4 to its end, row 2 whole and
// row 1 from 0 to 2. Rows outside the span get (0, 0).
std::pair<int, int> TChatChannelController::selectionFor(int Row, int MovingRow, int MovingPosition) const
{
    const int AnchorRow = m_MovingRow == m_SelectionLowRow ? m_SelectionHighRow : m_SelectionLowRow;
    const TRow& Line = m_Rows[static_cast<size_t>(Row)];
    const int Anchor = m_Rows[static_cast<size_t>(AnchorRow)].anchor;
    if (MovingRow == AnchorRow) {
        if (Row != AnchorRow)
            return {0, 0};
        return {std::min(Anchor, MovingPosition), std::max(Anchor, MovingPosition)};
    }
    const int High = std::max(AnchorRow, MovingRow);
    const int Low = std::min(AnchorRow, MovingRow);
    if (Row > High || Row < Low)
        return {0, 0};
    const bool Newer = MovingRow < AnchorRow;
    if (Row == AnchorRow)
        return Newer ? std::make_pair(Anchor, Line.plainLength) : std::make_pair(0, Anchor);
    if (Row == MovingRow)
        return Newer ? std::make_pair(0, MovingPosition) : std::make_pair(MovingPosition, Line.plainLength);
    return {0, Line.plainLength};
}

void TChatChannelController::emitSelectionChanged(int FromRow, int ToRow)
{
    Q_EMIT dataChanged(index(std::min(FromRow, ToRow)), index(std::max(FromRow, ToRow)),
        {SelectionStartIndexRole, SelectionEndIndexRole});
}

// Clears the old selection and places an empty one at the cursor, which becomes the anchor for
// updateSelection. An index outside the list is ignored and leaves the old selection in place.
void TChatChannelController::startNewSelection(int EntryIndex, int CursorPosition)
{
    if (m_Rows.empty() || EntryIndex < 0 || EntryIndex >= rowCount())
        return;
    // Trimming may have removed lines under the selection, so both ends are limited to the rows
    // that exist.
    const int Low = std::min(m_SelectionLowRow, rowCount() - 1);
    const int High = std::min(m_SelectionHighRow, rowCount() - 1);
    for (int Row = Low; Row <= High; ++Row) {
        auto& Line = m_Rows[static_cast<size_t>(Row)];
        Line.selectionStart = Line.selectionEnd = 0;
    }
    emitSelectionChanged(Low, High);
    auto& Line = m_Rows[static_cast<size_t>(EntryIndex)];
    Line.selectionStart = Line.selectionEnd = Line.anchor = CursorPosition;
    m_SelectionHighRow = m_SelectionLowRow = m_MovingRow = EntryIndex;
}

void TChatChannelController::updateSelection(int EntryIndex, int CursorPosition)
{
    if (m_Rows.empty() || EntryIndex < 0 || EntryIndex >= rowCount())
        return;
    const int AnchorRow = m_MovingRow == m_SelectionLowRow ? m_SelectionHighRow : m_SelectionLowRow;
    // Covers the old span as well as the new one, so that lines leaving the selection are cleared.
    // With the anchor at row 3 and the moving end going from row 1 to row 2, rows 1 to 3 are
    // computed and row 1 becomes (0, 0).
    const int From = std::min({m_SelectionLowRow, EntryIndex, AnchorRow});
    const int To = std::min(std::max({m_SelectionHighRow, EntryIndex, AnchorRow}), rowCount() - 1);
    std::vector<std::pair<int, int>> Selections;
    for (int Row = From; Row <= To; ++Row)
        Selections.push_back(selectionFor(Row, EntryIndex, CursorPosition));
    for (int Row = From; Row <= To; ++Row) {
        auto& Line = m_Rows[static_cast<size_t>(Row)];
        std::tie(Line.selectionStart, Line.selectionEnd) = Selections[static_cast<size_t>(Row - From)];
    }
    // Stored only after the spans are computed, because selectionFor finds the anchor row from the
    // previous values of these members.
    m_SelectionHighRow = std::max(AnchorRow, EntryIndex);
    m_SelectionLowRow = std::min(AnchorRow, EntryIndex);
    m_MovingRow = EntryIndex;
    emitSelectionChanged(From, To);
}

void TChatChannelController::selectAll()
{
    if (!m_pChannel || m_pChannel->entryCount() == 0 || m_Rows.empty())
        return;
    // The last row is the oldest line, so the selection runs from its start to the end of the
    // newest line at row 0.
    startNewSelection(rowCount() - 1, 0);
    updateSelection(0, m_Rows.front().plainLength);
}

// The two positions may come in either order, since a selection within one line is sorted by
// selectionFor.
void TChatChannelController::selectTextPassage(int EntryIndex, int PassageStart, int PassageEnd)
{
    startNewSelection(EntryIndex, PassageStart);
    updateSelection(EntryIndex, PassageEnd);
}

bool TChatChannelController::isSelectionEmpty() const
{
    if (m_Rows.empty())
        return true;
    // A selection over several lines counts as filled without a look at its positions, but one
    // whose high row has been trimmed away counts as empty.
    if (m_SelectionHighRow != m_SelectionLowRow || m_SelectionHighRow >= rowCount())
        return m_SelectionHighRow >= rowCount();
    const auto& Line = m_Rows[static_cast<size_t>(m_SelectionHighRow)];
    return Line.selectionStart == Line.selectionEnd;
}

// Goes from the high row down to the low one, so the pieces come out oldest first, joined by
// newlines. Within a line, start 4 and end 9 take the 5 characters from position 4.
QString TChatChannelController::selectedText() const
{
    QStringList Pieces;
    const int High = std::min(m_SelectionHighRow, rowCount() - 1);
    for (int Row = High; Row >= m_SelectionLowRow && Row >= 0; --Row) {
        const auto& Line = m_Rows[static_cast<size_t>(Row)];
        Pieces << plainTextOf(Line.text).mid(Line.selectionStart, Line.selectionEnd - Line.selectionStart);
    }
    return Pieces.join(QLatin1Char('\n'));
}

void TChatChannelController::copySelection()
{
    // The clipboard is not touched here; the text travels in the action to whoever handles the
    // signal.
    Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionCopyTextToClipboard>(
        input::GAMEACTION_CopyTextToClipboard, selectedText()));
}

// Rows are stored newest first, so each is put in front to get the order of time. The text ends
// with a newline, and an empty list gives just that newline.
QString TChatChannelController::wholeText() const
{
    QStringList Lines;
    for (const auto& Row : m_Rows)
        Lines.push_front(plainTextOf(Row.text));
    return Lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// Only asks for the change. The flag shown to QML follows the channel, which reports it through
// serverLogSubscriptionChanged.
void TChatChannelController::setSubscribeToServerLog(bool Subscribe)
{
    if (m_pChannel)
        Q_EMIT requestSubscribeToServerLog(Subscribe, m_pChannel->identifier());
}

void TChatChannelController::closeChannel()
{
    if (m_pChannel)
        Q_EMIT requestCloseChannel(m_pChannel->identifier());
}

// EntryId is the row in the list, not the id of the chat entry; that one is taken from the row. An
// exception thrown on the way is logged here, so it does not escape into the Qt event handling
// that made the call.
void TChatChannelController::onChannelClicked(int EntryId, int MouseButtonRaw, int KeyboardModifiersRaw)
{
    try {
        if (EntryId < 0 || EntryId >= rowCount() || !m_pChannel || !m_pGameSession)
            return;
        const TRow Row = m_Rows[static_cast<size_t>(EntryId)];
        const auto Entry = m_pChannel->entry(Row.entryId);
        const auto pProvider = m_pGameSession->getChatGameActionProvider();
        const auto pPlayer = m_pGameSession->getPlayerCreature().lock();
        // Without a player or a provider there is nothing to offer.
        if (!pProvider || !pPlayer || !m_pMouseInputToGameActionMapper)
            return;
        // The selected text is passed only when there is a selection, otherwise an empty string
        // stands for none.
        const auto Offered = pProvider->gameActionsForChatEntry(
            Row.text, Entry, isSelectionEmpty() ? QString() : selectedText(), pPlayer->getName(), m_ViewIndex);
        const auto pAction = m_pMouseInputToGameActionMapper->firstAvailableMouseBoundAction(
            ChatLineInteractionContext, MouseButtonRaw, KeyboardModifiersRaw, Offered);
        if (!pAction)
            return;
        // An action bound directly to this button and these modifiers is published at once; only
        // the context menu action goes on to collect and order the offered ones.
        if (pAction->type() != input::GAMEACTION_ContextMenu) {
            Q_EMIT publishGameAction(pAction);
            return;
        }
        const auto Ordered = orderGameActionsForContextMenu(Offered, ChatLineMenuOrder);
        const auto pMenu = TContextMenuController::instance();
        if (!Ordered.empty() && pMenu)
            pMenu->showForGameActionProvider(Ordered, ChatLineInteractionContext, m_pMouseInputToGameActionMapper);
    } catch (const std::exception& Error) {
        qCWarning(lcGamewindow) << "A click on a chat line failed:" << Error.what();
    }
}

} // namespace zarno::gamewindow
