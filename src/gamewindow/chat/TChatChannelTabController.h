/*
 * Declares a Qt list model with one row per tab, open to QML through two roles, three notifying
 * properties and the invokable methods. setChannelStorage starts the work; from then on slots
 * follow the storage's signals. Rows shift when tabs move or close, so the storage and the tabs
 * speak of channels by identifier, and rowOfIdentifier and identifierOfRow translate between the
 * two.
 */
#pragma once

#include "gameactions/chat/TChatChannelIdentifierBase.h"
#include "gamewindow/chat/TChatChannelTabRenderInfo.h"

#include <QAbstractListModel>
#include <QMetaObject>

#include <memory>
#include <vector>

namespace zarno::chat {
// A forward declaration is enough, since a shared_ptr member can be declared on an incomplete
// type.
class TChatChannelStorage;
}

namespace zarno::gamewindow {

// The tab bar of the chat console: one tab per open channel of the session's storage, the current tab, flashing
// tabs of channels with unread lines, reordering and the highlight of the scroll buttons over hidden tabs.
class TChatChannelTabController : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int currentRowId READ currentRowId NOTIFY currentRowIdChanged)
    Q_PROPERTY(unsigned leftButtonHighlight READ leftButtonHighlight NOTIFY leftButtonHighlightChanged)
    Q_PROPERTY(unsigned rightButtonHighlight READ rightButtonHighlight NOTIFY rightButtonHighlightChanged)

public:
    enum ERole
    {
        // Starts above Qt::UserRole to stay clear of the roles Qt defines itself.
        ChannelNameRole = Qt::UserRole + 1,
        TabHighlightRole
    };

    explicit TChatChannelTabController(QObject* pParent = nullptr);
    ~TChatChannelTabController() override;

    int rowCount(const QModelIndex& Parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& Index, int Role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int currentRowId() const { return m_CurrentRow; }
    unsigned leftButtonHighlight() const;
    unsigned rightButtonHighlight() const;

    void setChannelStorage(std::shared_ptr<zarno::chat::TChatChannelStorage> pStorage);
    // While off, tabs of newly opened channels are added in the background. While on, the
    // channel's own activateOnOpen still has to agree.
    void setFocusNewTabs(bool Focus) { m_FocusNewTabs = Focus; }
    int rowOfIdentifier(const std::shared_ptr<zarno::chat::TChatChannelIdentifierBase>& pIdentifier) const;
    std::shared_ptr<zarno::chat::TChatChannelIdentifierBase> identifierOfRow(int Row) const;
    std::shared_ptr<TChatChannelTabRenderInfo> tabOfRow(int Row) const;

    Q_INVOKABLE void onChannelTabClicked(int RowId, int MouseButtonRaw, int KeyboardModifiersRaw);
    // The view has to report these counts, as the model cannot see which tabs are scrolled out.
    Q_INVOKABLE void setNumberOfHiddenTabs(uint HiddenLeft, uint HiddenRight);
    Q_INVOKABLE void moveTab(int SourceIndex, int TargetIndex);

Q_SIGNALS:
    void currentRowIdChanged();
    void leftButtonHighlightChanged();
    void rightButtonHighlightChanged();
    void currentChatChannelChanged(std::shared_ptr<zarno::chat::TChatChannelIdentifierBase> pIdentifier);
    void chatChannelTabClicked(std::shared_ptr<zarno::chat::TChatChannelIdentifierBase> pIdentifier,
        Qt::MouseButton MouseButton, Qt::KeyboardModifiers KeyboardModifiers);

public Q_SLOTS:
    void onAddNewChatChannelTab(std::shared_ptr<zarno::chat::TChatChannelIdentifierBase> pIdentifier);
    void onChatChannelReopend(std::shared_ptr<zarno::chat::TChatChannelIdentifierBase> pIdentifier);
    void onMakeChannelWithRowIdCurrent(int RowId);
    void onMakeNextChannelCurrent();
    void onMakePreviousChannelCurrent();
    void onMakeChannelWithChatChannelIdentifierCurrent(
        std::shared_ptr<zarno::chat::TChatChannelIdentifierBase> pIdentifier);
    void onChatChannelRemoved(std::shared_ptr<zarno::chat::TChatChannelIdentifierBase> pIdentifier);
    void onEntryAddedToChatChannel(std::shared_ptr<zarno::chat::TChatChannelIdentifierBase> pIdentifier);
    void onTabHighlightChanged(std::shared_ptr<zarno::chat::TChatChannelIdentifierBase> pIdentifier);

private:
    void clearTabs();
    std::shared_ptr<TChatChannelTabRenderInfo> makeTab(
        const std::shared_ptr<zarno::chat::TChatChannelIdentifierBase>& pIdentifier);
    unsigned buttonHighlight(int FromRow, int ToRow) const;
    bool activatesOnOpen(const std::shared_ptr<zarno::chat::TChatChannelIdentifierBase>& pIdentifier) const;

    std::vector<std::shared_ptr<TChatChannelTabRenderInfo>> m_Tabs;
    std::shared_ptr<zarno::chat::TChatChannelStorage> m_pStorage;
    // -1 while no tab is current; otherwise an index into m_Tabs, to be corrected whenever tabs
    // move or close.
    int m_CurrentRow = -1;
    // Clamped to the tab count when set, but not when tabs close later, so the button ranges are
    // bounded again when read.
    unsigned m_HiddenLeft = 0;
    unsigned m_HiddenRight = 0;
    bool m_FocusNewTabs = false;
    // Kept apart from the tabs' own connections, so that clearTabs can cut the link to the storage
    // alone.
    std::vector<QMetaObject::Connection> m_StorageConnections;
};

} // namespace zarno::gamewindow
