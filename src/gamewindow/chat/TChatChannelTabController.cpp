/*
 * Keeps a Qt list model in step with a channel storage: signals of the storage add, remove, select
 * and flash rows, and views read name and highlight through data(). The current row is held twice,
 * as m_CurrentRow and as the CURRENT mark of a tab, and onMakeChannelWithRowIdCurrent sets both. A
 * tab reports a changed highlight by its identifier, which onTabHighlightChanged turns back into a
 * row for dataChanged and the scroll button signals. Changes of m_Tabs stand between the matching
 * begin and end calls of QAbstractListModel, on which attached views depend.
 */
#include "gamewindow/chat/TChatChannelTabController.h"

#include "chat/channels/TChatChannel.h"
#include "chat/channels/TChatChannelStorage.h"

#include <algorithm>
#include <utility>

namespace zarno::gamewindow {

using zarno::chat::TChatChannelIdentifierBase;

TChatChannelTabController::TChatChannelTabController(QObject* pParent)
    : QAbstractListModel(pParent)
{
}

TChatChannelTabController::~TChatChannelTabController() = default;

int TChatChannelTabController::rowCount(const QModelIndex& Parent) const
{
    return Parent.isValid() ? 0 : static_cast<int>(m_Tabs.size());
}

QVariant TChatChannelTabController::data(const QModelIndex& Index, int Role) const
{
    const auto pTab = Index.isValid() ? tabOfRow(Index.row()) : nullptr;
    if (!pTab)
        return {};
    if (Role == ChannelNameRole)
        return pTab->identifier() ? pTab->identifier()->displayName() : QString();
    if (Role == TabHighlightRole)
        return static_cast<unsigned>(pTab->highlight());
    return {};
}

QHash<int, QByteArray> TChatChannelTabController::roleNames() const
{
    return {{ChannelNameRole, "channelName"}, {TabHighlightRole, "tabHighlight"}};
}

unsigned TChatChannelTabController::leftButtonHighlight() const
{
    // Tabs may have been removed since the view last reported its hidden counts, so the range is
    // cut to the rows that exist.
    return buttonHighlight(0, std::min<int>(static_cast<int>(m_HiddenLeft), rowCount()));
}

unsigned TChatChannelTabController::rightButtonHighlight() const
{
    // With 6 tabs and 2 hidden on the right this asks for rows 4 and 5.
    return buttonHighlight(std::max(0, rowCount() - static_cast<int>(m_HiddenRight)), rowCount());
}

unsigned TChatChannelTabController::buttonHighlight(int FromRow, int ToRow) const
{
    // A flash outranks a steady unread mark, so the loop may stop at the first flash but has to
    // see the whole range before it settles for NEW_ENTRY. CURRENT counts as NONE here.
    bool NewEntry = false;
    for (int Row = FromRow; Row < ToRow; ++Row) {
        const auto Highlight = m_Tabs[static_cast<size_t>(Row)]->highlight();
        if (Highlight == FLASH_NEW_ENTRY)
            return FLASH_NEW_ENTRY;
        NewEntry = NewEntry || Highlight == NEW_ENTRY;
    }
    return NewEntry ? NEW_ENTRY : NONE;
}

void TChatChannelTabController::setChannelStorage(std::shared_ptr<zarno::chat::TChatChannelStorage> pStorage)
{
    clearTabs();
    if (!pStorage)
        return;
    const auto Identifiers = pStorage->channelIdentifiers();
    clearTabs();
    m_pStorage = std::move(pStorage);
    if (!Identifiers.empty()) {
        // The last row is inclusive, hence the -1 and the check for an empty list, which would
        // give the range 0 to -1.
        beginInsertRows({}, 0, static_cast<int>(Identifiers.size()) - 1);
        for (const auto& pIdentifier : Identifiers)
            m_Tabs.push_back(makeTab(pIdentifier));
        endInsertRows();
        onMakeChannelWithRowIdCurrent(0);
    }
    const auto* pRaw = m_pStorage.get();
    // Connected after the existing channels have their tabs; the handles are kept so that
    // clearTabs can cut these connections.
    m_StorageConnections = {
        connect(pRaw, &zarno::chat::TChatChannelStorage::newChatChannelOpened, this,
            &TChatChannelTabController::onAddNewChatChannelTab),
        connect(pRaw, &zarno::chat::TChatChannelStorage::chatChannelReopend, this,
            &TChatChannelTabController::onChatChannelReopend),
        connect(pRaw, &zarno::chat::TChatChannelStorage::chatChannelRemoved, this,
            &TChatChannelTabController::onChatChannelRemoved),
        connect(pRaw, &zarno::chat::TChatChannelStorage::entryAddedToChatChannel, this,
            &TChatChannelTabController::onEntryAddedToChatChannel),
    };
}

// Disconnects from the storage first so that no signal adds rows to a list being emptied, then
// reports that no channel is current, and removes the rows last. On an empty model just the two
// current-row signals go out.
void TChatChannelTabController::clearTabs()
{
    if (m_pStorage) {
        for (const auto& Connection : m_StorageConnections)
            disconnect(Connection);
        m_StorageConnections.clear();
        m_pStorage.reset();
    }
    onMakeChannelWithRowIdCurrent(-1);
    if (!m_Tabs.empty()) {
        beginRemoveRows({}, 0, rowCount() - 1);
        m_Tabs.clear();
        endRemoveRows();
    }
}

std::shared_ptr<TChatChannelTabRenderInfo> TChatChannelTabController::makeTab(
    const std::shared_ptr<TChatChannelIdentifierBase>& pIdentifier)
{
    auto pTab = std::make_shared<TChatChannelTabRenderInfo>(pIdentifier);
    // The connection ends by itself when the tab is destroyed, so removing a tab from m_Tabs needs
    // no disconnect.
    connect(pTab.get(), &TChatChannelTabRenderInfo::tabHighlightChanged, this,
        &TChatChannelTabController::onTabHighlightChanged);
    return pTab;
}

int TChatChannelTabController::rowOfIdentifier(const std::shared_ptr<TChatChannelIdentifierBase>& pIdentifier) const
{
    // Matching is left to sameChatChannel rather than to pointer equality. The -1 for no match can
    // go straight into tabOfRow, which answers null for it.
    for (size_t Row = 0; Row < m_Tabs.size(); ++Row) {
        if (zarno::chat::sameChatChannel(m_Tabs[Row]->identifier(), pIdentifier))
            return static_cast<int>(Row);
    }
    return -1;
}

std::shared_ptr<TChatChannelIdentifierBase> TChatChannelTabController::identifierOfRow(int Row) const
{
    const auto pTab = tabOfRow(Row);
    return pTab ? pTab->identifier() : nullptr;
}

std::shared_ptr<TChatChannelTabRenderInfo> TChatChannelTabController::tabOfRow(int Row) const
{
    if (Row < 0 || Row >= rowCount())
        return nullptr;
    return m_Tabs[static_cast<size_t>(Row)];
}

void TChatChannelTabController::onChannelTabClicked(int RowId, int MouseButtonRaw, int KeyboardModifiersRaw)
{
    // The view passes only rows of its delegates; a stale row is dropped rather than trusted.
    const auto pIdentifier = identifierOfRow(RowId);
    if (!pIdentifier)
        return;
    Q_EMIT chatChannelTabClicked(pIdentifier, static_cast<Qt::MouseButton>(MouseButtonRaw),
        Qt::KeyboardModifiers(KeyboardModifiersRaw));
}

void TChatChannelTabController::setNumberOfHiddenTabs(uint HiddenLeft, uint HiddenRight)
{
    const auto Count = static_cast<uint>(rowCount());
    const uint Left = std::min(HiddenLeft, Count);
    const uint Right = std::min(HiddenRight, Count);
    if (Left != m_HiddenLeft) {
        m_HiddenLeft = Left;
        Q_EMIT leftButtonHighlightChanged();
    }
    if (Right != m_HiddenRight) {
        m_HiddenRight = Right;
        Q_EMIT rightButtonHighlightChanged();
    }
}

void TChatChannelTabController::moveTab(int SourceIndex, int TargetIndex)
{
    if (SourceIndex == TargetIndex || !tabOfRow(SourceIndex) || !tabOfRow(TargetIndex))
        return;
    // beginMoveRows wants the row in front of which the tab lands, counted before the move. Moving
    // row 0 to 2 therefore passes 3; moving 2 to 0 passes 0.
    const int Destination = SourceIndex < TargetIndex ? TargetIndex + 1 : TargetIndex;
    beginMoveRows({}, SourceIndex, SourceIndex, {}, Destination);
    // The rotation shifts the tabs in between by one place: for A B C D, 0 to 2 gives B C A D and
    // 2 to 0 gives C A B D.
    const auto Begin = m_Tabs.begin();
    if (SourceIndex < TargetIndex)
        std::rotate(Begin + SourceIndex, Begin + SourceIndex + 1, Begin + TargetIndex + 1);
    else
        std::rotate(Begin + TargetIndex, Begin + SourceIndex, Begin + SourceIndex + 1);
    endMoveRows();
    // The moved tab keeps its CURRENT mark when it was current; the old current row now names another tab.
    for (const auto& pTab : m_Tabs) {
        if (pTab->highlight() == CURRENT && pTab != m_Tabs[static_cast<size_t>(TargetIndex)])
            pTab->setHighlight(NONE);
    }
    // The stored row predates the rotation, so it is dropped before the moved tab is made current.
    m_CurrentRow = -1;
    onMakeChannelWithRowIdCurrent(TargetIndex);
}

void TChatChannelTabController::onAddNewChatChannelTab(std::shared_ptr<TChatChannelIdentifierBase> pIdentifier)
{
    const int Row = rowCount();
    beginInsertRows({}, Row, Row);
    m_Tabs.push_back(makeTab(pIdentifier));
    endInsertRows();
    if (m_FocusNewTabs && activatesOnOpen(pIdentifier))
        onMakeChannelWithRowIdCurrent(Row);
}

bool TChatChannelTabController::activatesOnOpen(const std::shared_ptr<TChatChannelIdentifierBase>& pIdentifier) const
{
    // Without a storage there is no channel to ask, so opening activates; a channel the storage
    // cannot find does not.
    if (!m_pStorage)
        return true;
    const auto pChannel = m_pStorage->channelByIdentifier(pIdentifier);
    return pChannel && pChannel->activateOnOpen();
}

void TChatChannelTabController::onChatChannelReopend(std::shared_ptr<TChatChannelIdentifierBase> pIdentifier)
{
    if (!m_pStorage || !activatesOnOpen(pIdentifier))
        return;
    onMakeChannelWithChatChannelIdentifierCurrent(pIdentifier);
}

void TChatChannelTabController::onMakeChannelWithRowIdCurrent(int RowId)
{
    // A row without a tab, such as -1, means that no tab is current; both signals still go out,
    // the second with a null identifier.
    if (!tabOfRow(RowId)) {
        m_CurrentRow = -1;
    } else {
        // The old tab is reset before the new one is marked, so selecting the current row again
        // ends with CURRENT and not NONE.
        if (const auto pOld = tabOfRow(m_CurrentRow))
            pOld->setHighlight(NONE);
        m_CurrentRow = RowId;
        m_Tabs[static_cast<size_t>(RowId)]->makeCurrent();
    }
    Q_EMIT currentRowIdChanged();
    Q_EMIT currentChatChannelChanged(identifierOfRow(m_CurrentRow));
}

void TChatChannelTabController::onMakeNextChannelCurrent()
{
    if (m_CurrentRow < 0 || m_Tabs.empty())
        return;
    onMakeChannelWithRowIdCurrent((m_CurrentRow + 1) % rowCount());
}

void TChatChannelTabController::onMakePreviousChannelCurrent()
{
    if (m_CurrentRow < 0 || m_Tabs.empty())
        return;
    // Adding rowCount() keeps the left operand of % from going negative: from row 0 of 4 tabs, (0
    // + 4 - 1) % 4 is 3.
    onMakeChannelWithRowIdCurrent((m_CurrentRow + rowCount() - 1) % rowCount());
}

void TChatChannelTabController::onMakeChannelWithChatChannelIdentifierCurrent(
    std::shared_ptr<TChatChannelIdentifierBase> pIdentifier)
{
    const int Row = rowOfIdentifier(pIdentifier);
    if (Row >= 0)
        onMakeChannelWithRowIdCurrent(Row);
}

void TChatChannelTabController::onChatChannelRemoved(std::shared_ptr<TChatChannelIdentifierBase> pIdentifier)
{
    const int Row = rowOfIdentifier(pIdentifier);
    if (Row < 0)
        return;
    beginRemoveRows({}, Row, Row);
    m_Tabs.erase(m_Tabs.begin() + Row);
    endRemoveRows();
    // The right neighbour moves into the freed row and becomes current. Removing the last of 3
    // tabs gives row 1 instead, and removing the only tab gives -1, so none is current.
    if (Row == m_CurrentRow) {
        m_CurrentRow = -1;
        onMakeChannelWithRowIdCurrent(Row < rowCount() ? Row : Row - 1);
    } else if (Row < m_CurrentRow) {
        // Same tab, one place further left; it is still marked CURRENT.
        const int NewRow = m_CurrentRow - 1;
        m_CurrentRow = -1;
        onMakeChannelWithRowIdCurrent(NewRow);
    }
}

void TChatChannelTabController::onEntryAddedToChatChannel(std::shared_ptr<TChatChannelIdentifierBase> pIdentifier)
{
    const auto pTab = tabOfRow(rowOfIdentifier(pIdentifier));
    if (!pTab)
        return;
    // A channel shown in the secondary view is already visible there, so its tab does not flash.
    if (m_pStorage) {
        const auto pChannel = m_pStorage->channelByIdentifier(pIdentifier);
        if (pChannel && pChannel->isShownInSecondaryView())
            return;
    }
    pTab->setHighlight(FLASH_NEW_ENTRY);
}

void TChatChannelTabController::onTabHighlightChanged(std::shared_ptr<TChatChannelIdentifierBase> pIdentifier)
{
    const int Row = rowOfIdentifier(pIdentifier);
    if (Row < 0)
        return;
    const auto Index = index(Row);
    Q_EMIT dataChanged(Index, Index, {TabHighlightRole});
    if (Row < static_cast<int>(m_HiddenLeft))
        Q_EMIT leftButtonHighlightChanged();
    if (Row >= rowCount() - static_cast<int>(m_HiddenRight))
        Q_EMIT rightButtonHighlightChanged();
}

} // namespace zarno::gamewindow
