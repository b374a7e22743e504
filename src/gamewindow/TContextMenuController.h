#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <memory>

class QQuickItem;

namespace zarno::gamewindow {

class TContextMenuEntryItem;

// The shared right-click menu: a caller clears it, fills it with entries whose triggered() it connects, and shows
// it. One instance serves the whole client.
class TContextMenuController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> entries READ entryObjects NOTIFY entriesChanged)

public:
    explicit TContextMenuController(QObject* pParent = nullptr);
    ~TContextMenuController() override;

    static void setInstance(std::shared_ptr<TContextMenuController> pInstance);
    static std::shared_ptr<TContextMenuController> instance();

    void clearEntries();
    // The new entry's triggered() also closes the menu.
    TContextMenuEntryItem* addEntry(const QString& Text, const QString& ShortcutString = QString());
    void addSeparator();
    // Opens the menu when it has entries.
    void show();

    bool hasEntries() const { return !m_Entries.isEmpty(); }
    bool isOpen() const { return m_Open; }
    const QList<TContextMenuEntryItem*>& entries() const { return m_Entries; }
    QList<QObject*> entryObjects() const;

    // The item that shows the menu, once the game window made it; it may be destroyed with its window.
    void setMenuItem(QQuickItem* pItem);
    QQuickItem* menuItem() const;
    // The menu's item exists and is visible: the map keeps the highlight of the object the menu belongs to.
    bool isMenuItemVisible() const;

public Q_SLOTS:
    void onRequestClose();

Q_SIGNALS:
    void entriesChanged();
    void contextMenuOpened();
    void contextMenuClosed();

private:
    QList<TContextMenuEntryItem*> m_Entries;
    bool m_Open = false;
    QPointer<QQuickItem> m_pMenuItem;
};

} // namespace zarno::gamewindow
