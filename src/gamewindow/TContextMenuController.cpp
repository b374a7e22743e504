/*
 * Keeps the entries of the shared context menu and reports by signals when it opens and closes. A
 * caller clears the old entries, adds new ones and calls show(); a picked entry closes the menu
 * through onRequestClose(). The entries are children of the controller, and the shared instance is
 * held in a function-local static that setInstance() fills.
 */
#include "gamewindow/TContextMenuController.h"

#include "gamewindow/TContextMenuEntryItem.h"

#include <QQuickItem>

namespace zarno::gamewindow {

namespace {

// Returns a reference, so that setInstance() and instance() work on the same pointer. It is null
// until the first setInstance().
std::shared_ptr<TContextMenuController>& contextMenuInstanceSlot()
{
    static std::shared_ptr<TContextMenuController> pInstance;
    return pInstance;
}

} // namespace

TContextMenuController::TContextMenuController(QObject* pParent)
    : QObject(pParent)
{
}

TContextMenuController::~TContextMenuController() = default;

void TContextMenuController::setInstance(std::shared_ptr<TContextMenuController> pInstance)
{
    contextMenuInstanceSlot() = std::move(pInstance);
}

std::shared_ptr<TContextMenuController> TContextMenuController::instance()
{
    return contextMenuInstanceSlot();
}

void TContextMenuController::setMenuItem(QQuickItem* pItem)
{
    m_pMenuItem = pItem;
}

QQuickItem* TContextMenuController::menuItem() const
{
    // The QPointer turns null by itself when the item is destroyed, so callers must expect null
    // here.
    return m_pMenuItem.data();
}

bool TContextMenuController::isMenuItemVisible() const
{
    return m_pMenuItem && m_pMenuItem->isVisible();
}

void TContextMenuController::clearEntries()
{
    // Entries go later: the view may still hold the one whose pick led here.
    for (TContextMenuEntryItem* pEntry : qAsConst(m_Entries)) {
        pEntry->deleteLater();
    }
    // Emptied before the signal, so that a view which reads the list again finds no entry that is
    // about to be deleted.
    m_Entries.clear();
    Q_EMIT entriesChanged();
}

TContextMenuEntryItem* TContextMenuController::addEntry(const QString& Text, const QString& ShortcutString)
{
    auto* pEntry = new TContextMenuEntryItem(Text, ShortcutString, false, this);
    // Connected before the caller gets the entry, so the menu closes before the caller's own slot
    // runs. That slot may therefore fill and show the menu again without this pick closing it.
    connect(pEntry, &TContextMenuEntryItem::triggered, this, &TContextMenuController::onRequestClose);
    m_Entries.append(pEntry);
    return pEntry;
}

void TContextMenuController::addSeparator()
{
    // A separator is not connected to onRequestClose(), as it is not meant to be picked.
    m_Entries.append(new TContextMenuEntryItem(QString(), QString(), true, this));
}

void TContextMenuController::show()
{
    if (m_Entries.isEmpty()) {
        return;
    }
    m_Open = true;
    // Adding entries emits nothing, so this is where the view learns of them, before it is told to
    // open.
    Q_EMIT entriesChanged();
    Q_EMIT contextMenuOpened();
}

// The entries property needs a list of QObject pointers, so the typed list is copied element by
// element.
QList<QObject*> TContextMenuController::entryObjects() const
{
    QList<QObject*> Objects;
    for (TContextMenuEntryItem* pEntry : m_Entries) {
        Objects.append(pEntry);
    }
    return Objects;
}

void TContextMenuController::onRequestClose()
{
    // A second request while the menu is closed emits nothing.
    if (m_Open) {
        m_Open = false;
        Q_EMIT contextMenuClosed();
    }
}

} // namespace zarno::gamewindow
