#pragma once

#include "gamewindow/shell/TDialogControllerBase.h"

#include <QList>
#include <QString>

#include <memory>

namespace zarno::chat {
class TWhiteBlacklist;
}

namespace zarno::input {
class IGameAction;
}

namespace zarno::gamewindow {

class TWhiteBlacklistQmlEntry;

// Edits the white and black list of chat senders and the five switches. It works on copies: the filter object
// learns of the edits only on OK, and every opening starts again from its state. Closed by the client on
// disconnection.
class TWhiteBlacklistDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(bool blacklistActive READ blacklistActive WRITE setBlacklistActive NOTIFY displayDataChanged)
    Q_PROPERTY(bool whitelistActive READ whitelistActive WRITE setWhitelistActive NOTIFY displayDataChanged)
    Q_PROPERTY(bool ignoreYelling READ ignoreYelling WRITE setIgnoreYelling NOTIFY displayDataChanged)
    Q_PROPERTY(bool ignorePrivateMessages READ ignorePrivateMessages WRITE setIgnorePrivateMessages NOTIFY
            displayDataChanged)
    Q_PROPERTY(bool allowVips READ allowVips WRITE setAllowVips NOTIFY displayDataChanged)

public:
    // The name of a row that was added and never renamed; such rows are not stored.
    static const QString NewEntryName;

    TWhiteBlacklistDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
        std::shared_ptr<zarno::chat::TWhiteBlacklist> pWhiteBlacklist, QObject* pParent);
    ~TWhiteBlacklistDialogController() override;

    bool blacklistActive() const { return m_BlacklistActive; }
    void setBlacklistActive(bool Active);
    bool whitelistActive() const { return m_WhitelistActive; }
    void setWhitelistActive(bool Active);
    bool ignoreYelling() const { return m_IgnoreYelling; }
    void setIgnoreYelling(bool Ignore);
    bool ignorePrivateMessages() const { return m_IgnorePrivateMessages; }
    void setIgnorePrivateMessages(bool Ignore);
    bool allowVips() const { return m_AllowVips; }
    void setAllowVips(bool Allow);

    const QList<TWhiteBlacklistQmlEntry*>& blacklistRows() const { return m_BlacklistRows; }
    const QList<TWhiteBlacklistQmlEntry*>& whitelistRows() const { return m_WhitelistRows; }

    // Copies the switches and both lists of the filter object into the dialog and shows it.
    virtual void openDialog();
    // Deletes the rows, detaches them from the view, destroys the view and tells dialogClosed().
    void closeDialog() override;

    // Each appends a row "new entry" in edit mode, every other row of its list leaving edit mode.
    Q_INVOKABLE void addNewBlacklistEntry();
    Q_INVOKABLE void addNewWhitelistEntry();
    // A row index outside the list (-1 when nothing is selected) changes nothing.
    Q_INVOKABLE void removeEntryAtIndexFromBlacklist(int RowIndex);
    Q_INVOKABLE void removeEntryAtIndexFromWhitelist(int RowIndex);

public Q_SLOTS:
    void onCancelClicked();
    // Writes the switches and the named rows to the filter object, then closes.
    void onOkClicked();
    // Tears the view down without telling anyone.
    virtual void onControllerFinished();
    // Opens the dialog for the "ShowIgnorelist" action (154); other actions are not its business.
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

Q_SIGNALS:
    void displayDataChanged();

protected:
    void createDialogItem() override;

private:
    void setSwitch(bool& Stored, bool Value);
    void deleteRows(QList<TWhiteBlacklistQmlEntry*>& Rows);
    void addNewRow(QList<TWhiteBlacklistQmlEntry*>& Rows, const char* pSourceProperty);
    void removeRow(QList<TWhiteBlacklistQmlEntry*>& Rows, int RowIndex, const char* pSourceProperty);
    // Hands the rows to the view's source property, when there is a view.
    void publishRows(const QList<TWhiteBlacklistQmlEntry*>& Rows, const char* pSourceProperty);

    std::shared_ptr<zarno::chat::TWhiteBlacklist> m_pWhiteBlacklist;
    bool m_BlacklistActive = true;
    bool m_WhitelistActive = true;
    bool m_IgnoreYelling = false;
    bool m_IgnorePrivateMessages = false;
    bool m_AllowVips = false;
    QList<TWhiteBlacklistQmlEntry*> m_BlacklistRows;
    QList<TWhiteBlacklistQmlEntry*> m_WhitelistRows;
};

} // namespace zarno::gamewindow
