/*
 * Edits a working copy of the chat white and black list. openDialog copies the switches and
 * entries into this controller, the view changes the copies, and only onOkClicked writes them
 * back; Cancel just drops them. Each entry is a row object owned by the controller, and every
 * change of a row list is followed by publishRows, which gives the view the whole list again. The
 * view item has to exist before rows are published, because publishing without one does nothing.
 */
#include "gamewindow/options/TWhiteBlacklistDialogController.h"

#include "chat/TWhiteBlacklist.h"
#include "chat/TWhiteBlacklistEntry.h"
#include "gamewindow/GamewindowLogging.h"
#include "gamewindow/options/TWhiteBlacklistQmlEntry.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/IGameAction.h"

#include <QQuickItem>
#include <QUrl>
#include <QVariant>

#include <exception>
#include <utility>
#include <vector>

namespace zarno::gamewindow {

namespace {

// These names must match properties declared by the dialog's QML document. For an unknown name
// setProperty would only create a dynamic property, and the view would show no rows.
constexpr const char* BlacklistSourceProperty = "blacklistSource";
constexpr const char* WhitelistSourceProperty = "whitelistSource";

// The rows that name somebody: empty and never-renamed rows are left out.
std::vector<zarno::chat::TWhiteBlacklistEntry> namedWhiteBlacklistEntries(
    const QList<TWhiteBlacklistQmlEntry*>& Rows)
{
    std::vector<zarno::chat::TWhiteBlacklistEntry> Entries;
    for (const auto* pRow : Rows) {
        // The comparison is exact. Rows named "", "new entry" and "abc" give one stored entry,
        // "abc".
        if (!pRow->name().isEmpty() && pRow->name() != TWhiteBlacklistDialogController::NewEntryName) {
            Entries.push_back({ pRow->name(), pRow->permanently() });
        }
    }
    return Entries;
}

} // namespace

// Serves both as the text of a fresh row and as the mark of a row nobody renamed, so a changed
// text takes effect in both places.
const QString TWhiteBlacklistDialogController::NewEntryName = QStringLiteral("new entry");

TWhiteBlacklistDialogController::TWhiteBlacklistDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
    std::shared_ptr<zarno::chat::TWhiteBlacklist> pWhiteBlacklist, QObject* pParent)
    : TDialogControllerBase(pQmlEngine, pParentItem, pParent)
    , m_pWhiteBlacklist(std::move(pWhiteBlacklist))
{
}

TWhiteBlacklistDialogController::~TWhiteBlacklistDialogController() = default;

// The five switch setters change only the copies in this controller. The list itself is untouched
// until OK.
void TWhiteBlacklistDialogController::setBlacklistActive(bool Active)
{
    setSwitch(m_BlacklistActive, Active);
}

void TWhiteBlacklistDialogController::setWhitelistActive(bool Active)
{
    setSwitch(m_WhitelistActive, Active);
}

void TWhiteBlacklistDialogController::setIgnoreYelling(bool Ignore)
{
    setSwitch(m_IgnoreYelling, Ignore);
}

void TWhiteBlacklistDialogController::setIgnorePrivateMessages(bool Ignore)
{
    setSwitch(m_IgnorePrivateMessages, Ignore);
}

void TWhiteBlacklistDialogController::setAllowVips(bool Allow)
{
    setSwitch(m_AllowVips, Allow);
}

void TWhiteBlacklistDialogController::openDialog()
{
    // Without a list the switches keep their present values, and the row lists below start empty.
    if (m_pWhiteBlacklist) {
        setBlacklistActive(m_pWhiteBlacklist->blacklistActive());
        setWhitelistActive(m_pWhiteBlacklist->whitelistActive());
        setIgnoreYelling(m_pWhiteBlacklist->ignoreYelling());
        setIgnorePrivateMessages(m_pWhiteBlacklist->ignorePrivateMessages());
        setAllowVips(m_pWhiteBlacklist->allowVips());
    }
    if (m_pQmlEngine == nullptr) {
        return;
    }
    // Comes before the rows are copied, since publishRows needs the item to set the lists on.
    createDialogItem();
    const auto copyRows = [this](QList<TWhiteBlacklistQmlEntry*>& Rows,
                              const std::vector<zarno::chat::TWhiteBlacklistEntry>& Entries, const char* pSource) {
        // Rows from an earlier opening are dropped first, otherwise each opening would add the
        // entries again.
        deleteRows(Rows);
        for (const auto& Entry : Entries) {
            // The controller is the parent, so rows still in a list are deleted with it. Stored
            // entries start outside edit mode, unlike a row added by hand.
            Rows.append(new TWhiteBlacklistQmlEntry(Entry.name, Entry.permanently, false, this));
        }
        publishRows(Rows, pSource);
    };
    using TEntries = std::vector<zarno::chat::TWhiteBlacklistEntry>;
    copyRows(m_BlacklistRows, m_pWhiteBlacklist ? m_pWhiteBlacklist->blacklistEntries() : TEntries(),
        BlacklistSourceProperty);
    copyRows(m_WhitelistRows, m_pWhiteBlacklist ? m_pWhiteBlacklist->whitelistEntries() : TEntries(),
        WhitelistSourceProperty);
    showDialog();
}

void TWhiteBlacklistDialogController::closeDialog()
{
    deleteRows(m_BlacklistRows);
    deleteRows(m_WhitelistRows);
    // The view gets empty lists before it is destroyed, so it holds no pointers to rows that are
    // about to be deleted.
    publishRows(m_BlacklistRows, BlacklistSourceProperty);
    publishRows(m_WhitelistRows, WhitelistSourceProperty);
    destroyDialogItem();
    Q_EMIT dialogClosed();
}

void TWhiteBlacklistDialogController::addNewBlacklistEntry()
{
    addNewRow(m_BlacklistRows, BlacklistSourceProperty);
}

void TWhiteBlacklistDialogController::addNewWhitelistEntry()
{
    addNewRow(m_WhitelistRows, WhitelistSourceProperty);
}

void TWhiteBlacklistDialogController::removeEntryAtIndexFromBlacklist(int RowIndex)
{
    removeRow(m_BlacklistRows, RowIndex, BlacklistSourceProperty);
}

void TWhiteBlacklistDialogController::removeEntryAtIndexFromWhitelist(int RowIndex)
{
    removeRow(m_WhitelistRows, RowIndex, WhitelistSourceProperty);
}

void TWhiteBlacklistDialogController::onCancelClicked()
{
    // Receivers see dialogClosed first and abort second; OK gives them dialogClosed alone.
    closeDialog();
    Q_EMIT abort();
}

void TWhiteBlacklistDialogController::onOkClicked()
{
    // Exceptions must not travel on into Qt's event handling, so a failure ends here in the log.
    try {
        if (m_pWhiteBlacklist) {
            m_pWhiteBlacklist->setBlacklistActive(m_BlacklistActive);
            m_pWhiteBlacklist->setWhitelistActive(m_WhitelistActive);
            m_pWhiteBlacklist->setIgnoreYelling(m_IgnoreYelling);
            m_pWhiteBlacklist->setIgnorePrivateMessages(m_IgnorePrivateMessages);
            m_pWhiteBlacklist->setAllowVips(m_AllowVips);
            // The whitelist is the first argument and the blacklist the second. Both have the same
            // type, so the compiler would not notice a swap.
            m_pWhiteBlacklist->setEntries(
                namedWhiteBlacklistEntries(m_WhitelistRows), namedWhiteBlacklistEntries(m_BlacklistRows));
        }
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "The white and black list could not be stored:" << Error.what();
    }
    // Closing comes last because it empties the row lists that setEntries has just been given.
    closeDialog();
}

void TWhiteBlacklistDialogController::onControllerFinished()
{
    // Removes only the view. The rows stay until the next opening or close clears them, and
    // dialogClosed is not emitted.
    destroyDialogItem();
}

void TWhiteBlacklistDialogController::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    // Null and all other action types are ignored, so this can be connected to a general stream of
    // actions.
    if (!pGameAction || pGameAction->type() != zarno::input::GAMEACTION_ShowIgnoreList) {
        return;
    }
    try {
        openDialog();
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "The white and black list dialog could not open:" << Error.what();
        // Opening may have failed halfway, with an item created and some rows filled; the close
        // clears both.
        closeDialog();
    }
}

void TWhiteBlacklistDialogController::createDialogItem()
{
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/WhiteBlacklistDialog.qml")));
}

void TWhiteBlacklistDialogController::setSwitch(bool& Stored, bool Value)
{
    // The signal goes out only for a real change, which keeps a view that writes back the value it
    // has just read from causing an endless round.
    if (Stored == Value) {
        return;
    }
    Stored = Value;
    Q_EMIT displayDataChanged();
}

void TWhiteBlacklistDialogController::deleteRows(QList<TWhiteBlacklistQmlEntry*>& Rows)
{
    // Later: a delegate of the view may still be reading the row in this pass of the event loop.
    for (auto* pRow : Rows) {
        pRow->deleteLater();
    }
    Rows.clear();
}

void TWhiteBlacklistDialogController::addNewRow(QList<TWhiteBlacklistQmlEntry*>& Rows, const char* pSourceProperty)
{
    // Ends editing in all other rows, so that the new one is the only row in edit mode.
    for (auto* pRow : Rows) {
        pRow->setEditmodeEnabled(false);
    }
    Rows.append(new TWhiteBlacklistQmlEntry(NewEntryName, false, true, this));
    publishRows(Rows, pSourceProperty);
}

void TWhiteBlacklistDialogController::removeRow(
    QList<TWhiteBlacklistQmlEntry*>& Rows, int RowIndex, const char* pSourceProperty)
{
    // With three rows the valid indices are 0 to 2. For -1 or 3 nothing is removed, and the
    // unchanged list is published again.
    if (RowIndex >= 0 && RowIndex < Rows.size()) {
        // Taken out of the list at once but deleted later, because the view still refers to the
        // row until the new list is published.
        Rows.takeAt(RowIndex)->deleteLater();
    }
    publishRows(Rows, pSourceProperty);
}

void TWhiteBlacklistDialogController::publishRows(
    const QList<TWhiteBlacklistQmlEntry*>& Rows, const char* pSourceProperty)
{
    if (m_pDialogItem == nullptr) {
        return;
    }
    // QML accepts a list of QObject pointers as a model, so the rows are converted to the base
    // type. Such a list does not report its own changes, which is why each change has to set the
    // whole list again.
    QList<QObject*> Objects;
    for (auto* pRow : Rows) {
        Objects.append(pRow);
    }
    m_pDialogItem->setProperty(pSourceProperty, QVariant::fromValue(Objects));
}

} // namespace zarno::gamewindow
